// SPDX-License-Identifier: MIT
// The formula box as the user types into it: the accepted and refused characters, Enter
// (also held down), the clipboard keys, paste, its right-click menu, input-method text,
// editing keys and Tab.
#include "FormulaFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <memory>

namespace {

// The typed text is mirrored into Vars.Expression on every change, so the two stay equal.
TEST_F(FormulaTest, ExpressionCharactersGoIntoTheBox) {
    Type("(1+2)*3-4/5.6^7890");
    // Keypad keys, marked with KeypadModifier, are accepted like the main-row keys: 7 and + are
    // appended.
    QTest::keyClick(Box(), Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(Box(), Qt::Key_Plus, Qt::KeypadModifier);

    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(BoxText(), "(1+2)*3-4/5.6^78907+");
    EXPECT_EQ(W().Vars.Expression, BoxText());
}

// One key with the text a keyboard gives it; each is refused with the message.
struct RefusedKey {
    const char* Name;
    Qt::Key Key;
    // The text the key delivers is given explicitly, so the filter sees the character itself and
    // not only the key code.
    QString Text;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

// gtest prints the case by its name in test output.
void PrintTo(const RefusedKey& c, std::ostream* os) {
    *os << c.Name;
}

class RefusedKeyTest : public FormulaTest, public testing::WithParamInterface<RefusedKey> {};

TEST_P(RefusedKeyTest, IsDroppedWithTheMessageAndCalculatesNothing) {
    const auto& k = GetParam();
    Type("1+2");
    // sendKeyEvent carries the row's text along with the key, modifiers included.
    QTest::sendKeyEvent(QTest::Click, Box(), k.Key, k.Text, k.Modifiers);

    // Exactly one message, and the box, Expression, display and history are unchanged, so a
    // refused key never triggers a calculation.
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Asked[0].Prompt, InvalidInputText);
    EXPECT_EQ(Asked[0].Buttons, host::MsgButtons::OK);
    EXPECT_EQ(Asked[0].Icon, host::MsgIcon::Information);
    EXPECT_EQ(BoxText(), "1+2");
    EXPECT_EQ(W().Vars.Expression, "1+2");
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(HistoryRows(), 0);
}

// Several of these are characters NextToken reads ("=", "!", "e", a blank), yet the box refuses
// them when typed. Control characters such as those from Ctrl+J, Ctrl+B and Ctrl+Y are refused
// with the message as well.
INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedKeyTest,
    testing::Values(RefusedKey{"Equals", Qt::Key_Equal, "="}, RefusedKey{"Letter", Qt::Key_A, "a"},
                    RefusedKey{"SmallE", Qt::Key_E, "e"},
                    RefusedKey{"CapitalE", Qt::Key_E, "E", Qt::ShiftModifier},
                    RefusedKey{"Space", Qt::Key_Space, " "},
                    RefusedKey{"Comma", Qt::Key_Comma, ","},
                    RefusedKey{"Factorial", Qt::Key_Exclam, "!", Qt::ShiftModifier},
                    RefusedKey{"KeypadComma", Qt::Key_Comma, ",", Qt::KeypadModifier},
                    RefusedKey{"Escape", Qt::Key_Escape, "\x1b"},
                    RefusedKey{"CtrlJLineFeed", Qt::Key_J, "\n", Qt::ControlModifier},
                    RefusedKey{"CtrlB", Qt::Key_B, "\x02", Qt::ControlModifier},
                    RefusedKey{"CtrlYRedo", Qt::Key_Y, "\x19", Qt::ControlModifier},
                    RefusedKey{"Chinese", Qt::Key_unknown, QStringLiteral("你")},
                    RefusedKey{"FullwidthDigit", Qt::Key_unknown, QStringLiteral("１")},
                    RefusedKey{"DivisionSign", Qt::Key_division, QStringLiteral("÷")},
                    RefusedKey{"Emoji", Qt::Key_unknown, QStringLiteral("😀")}),
    [](const auto& row) { return std::string(row.param.Name); });

// Ctrl+C, Ctrl+X, Ctrl+Z, Ctrl+Shift+Z and Ctrl+A each give the message, five in all. Shift+Home
// only selects.
TEST_F(FormulaTest, CopyCutUndoAndSelectAllAreRefused) {
    QGuiApplication::clipboard()->setText("keep");
    Type("12");
    QTest::keyClick(Box(), Qt::Key_Home, Qt::ShiftModifier); // arrows and Home select
    ASSERT_TRUE(Box()->textCursor().hasSelection());

    QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_X, Qt::ControlModifier);
    // The clipboard still holds "keep", so neither copy nor cut ran.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "keep");
    EXPECT_EQ(BoxText(), "12");

    QTest::keyClick(Box(), Qt::Key_End);
    Type("3");
    QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Neither undo nor redo took the "3" back out.
    EXPECT_EQ(BoxText(), "123");

    QTest::keyClick(Box(), Qt::Key_A, Qt::ControlModifier);
    // Select-all was refused, so the cursor stays at the end, and "4" is appended.
    EXPECT_FALSE(Box()->textCursor().hasSelection());
    Type("4");
    EXPECT_EQ(BoxText(), "1234");

    EXPECT_EQ(Prompts(), QStringList(5, InvalidInputText));
}

// sin(30) giving 0.5 shows the angle is taken in degrees.
TEST_F(FormulaTest, KeyboardPasteIsNotFilteredAndIsEvaluated) {
    QGuiApplication::clipboard()->setText("sin(30)");
    QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);

    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(BoxText(), "sin(30)");
    EXPECT_EQ(W().Vars.Expression, "sin(30)");

    Enter();
    EXPECT_EQ(Display(), "0.5");
    EXPECT_EQ(Row(1), (HistoryRow{"1", "sin(30)", "0.5"}));

    // The box's other paste keys, and Ctrl+Shift+V, which types the same code as Ctrl+V.
    QGuiApplication::clipboard()->setText(" x=1");
    // Shift+Insert and Ctrl+Shift+V each paste " x=1", a blank and an "=" that typing would
    // refuse, and no message appears.
    QTest::keyClick(Box(), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_V, "\x16",
                        Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(BoxText(), "sin(30) x=1 x=1");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(FormulaTest, ContextMenuPasteIsNotFiltered) {
    QGuiApplication::clipboard()->setText("a b=c");
    // createStandardContextMenu hands its menu to the caller, so unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(Box()->createStandardContextMenu());
    // "edit-paste" is the object name Qt gives the standard paste action.
    auto* paste = menu->findChild<QAction*>("edit-paste");
    ASSERT_NE(paste, nullptr);
    paste->trigger();

    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(BoxText(), "a b=c");
    EXPECT_EQ(W().Vars.Expression, "a b=c");

    // Evaluation, not the box, is what rejects the text "a b=c".
    Enter(); // the evaluator refuses what it cannot read
    EXPECT_EQ(Prompts(), QStringList{CalcErrorText});
}

// What is pasted reaches the calculation as it is: a character the language refuses is not
// turned into one it accepts.
TEST_F(FormulaTest, PastedTextReachesTheCalculationUnchanged) {
    // Each text holds a character the tokenizer does not read, such as the tab the engine tests
    // give the empty kind for, so every one must fail on Enter.
    const QString texts[] = {
        QStringLiteral("2\u00A0+\u00A03"), // no-break spaces, as web pages give them
        QStringLiteral("2\u3000+3"),       // ideographic space
        QStringLiteral("2\t+3"),
        QStringLiteral("2\u200B+3"), // zero-width space
        QStringLiteral("\uFEFF2+3"), // byte order mark
        QStringLiteral("2\u00AD+3"), // soft hyphen
        QStringLiteral("2\u2028+3"), // line separator
        QStringLiteral("1+\n2"),           QStringLiteral("2+\U0001F600"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ClearBox();
        Asked.clear();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        // No character is replaced or dropped, neither in the box nor in Expression.
        EXPECT_EQ(BoxText(), text);
        EXPECT_EQ(W().Vars.Expression, text);
        Enter();
        EXPECT_EQ(Prompts(), QStringList{CalcErrorText});
        EXPECT_EQ(HistoryRows(), 0);

        W().Controls.GsEdit.SetText(text); // the program's own writes keep it too
        EXPECT_EQ(BoxText(), text);
    }
}

// Enter on either keyboard, with any modifier, calculates once and adds no line break.
struct EnterKey {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

void PrintTo(const EnterKey& c, std::ostream* os) {
    *os << c.Name;
}

class EnterKeyTest : public FormulaTest, public testing::WithParamInterface<EnterKey> {};

// blockCount 1 means no line break was inserted, whatever modifiers came with the key.
TEST_P(EnterKeyTest, CalculatesOnceWithoutLineBreakOrMessage) {
    const auto& k = GetParam();
    Type("1+2");
    QTest::keyClick(Box(), k.Key, k.Modifiers);

    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(Display(), "3");
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_EQ(BoxText(), "1+2");
    EXPECT_EQ(Box()->blockCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EnterKeyTest,
    testing::Values(EnterKey{"Return", Qt::Key_Return, Qt::NoModifier},
                    EnterKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                    EnterKey{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier},
                    EnterKey{"CtrlReturn", Qt::Key_Return, Qt::ControlModifier},
                    EnterKey{"AltReturn", Qt::Key_Return, Qt::AltModifier},
                    EnterKey{"CtrlShiftKeypadEnter", Qt::Key_Enter,
                             Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier}),
    [](const auto& row) { return std::string(row.param.Name); });

// Each test runs once with each UiTest::Repeats value.
class HeldKeyTest : public FormulaTest, public testing::WithParamInterface<UiTest::Repeats> {};

TEST_P(HeldKeyTest, HeldEnterCalculatesOnce) {
    Type("1+1");
    // However many repeats follow the press, the hold yields one calculation and one history row.
    HoldKey(Box(), Qt::Key_Return, "\r", 22, GetParam());
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_EQ(Display(), "2");
    EXPECT_EQ(Box()->blockCount(), 1) << "no line break from a repeat";
    EXPECT_TRUE(Asked.empty());

    HoldKey(Box(), Qt::Key_Enter, "\r", 3, GetParam(), Qt::KeypadModifier);
    EXPECT_EQ(HistoryRows(), 2) << "the next press calculates again";
    QTest::keyClick(Box(), Qt::Key_Return);
    QTest::keyClick(Box(), Qt::Key_Return);
    // Two rows come from the two holds and two from the plain clicks.
    EXPECT_EQ(HistoryRows(), 4) << "presses without timestamps are never taken for repeats";
}

// A repeat is still typed: only Enter counts once however long it is held.
TEST_P(HeldKeyTest, OtherHeldKeysRepeat) {
    // A count of 3 gives four characters, the press plus three repeats. Backspace with 2 removes
    // three, which leaves "1"; the "a" press and its one repeat each give a message.
    HoldKey(Box(), Qt::Key_1, "1", 3, GetParam());
    EXPECT_EQ(BoxText(), "1111");
    HoldKey(Box(), Qt::Key_Backspace, "\b", 2, GetParam());
    EXPECT_EQ(BoxText(), "1");
    HoldKey(Box(), Qt::Key_A, "a", 1, GetParam());
    EXPECT_EQ(Prompts(), QStringList(2, InvalidInputText));
}

// The Enter that asks whether the input is complete is still down while the question shows:
// its repeats must not answer it.
TEST_P(HeldKeyTest, HeldEnterDoesNotAnswerTheQuestionItAsked) {
    // With an empty answerer the question shows as a real modal box, which the timer callback
    // drives.
    host::SetMsgAnswerer({});
    Type("2*(3");
    bool openAfterRepeats = false;
    // keyPress below blocks inside the box's own event loop, and this zero-delay callback runs
    // within that loop.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QWidget* button = box->focusWidget(); // the default button, Yes
        ASSERT_NE(button, nullptr);
        // The repeats go to the Yes button; the box must still be visible after them.
        RepeatAndRelease(button, Qt::Key_Return, "\r", 5, GetParam());
        openAfterRepeats = box->isVisible();
        // A fresh press answers Yes, the box closes, and the completed "2*(3)" is evaluated to 6.
        QTest::keyClick(button, Qt::Key_Return);
    });
    QTest::keyPress(Box(), Qt::Key_Return);
    EXPECT_TRUE(openAfterRepeats);
    EXPECT_EQ(Row(1), (HistoryRow{"1", "2*(3)", "6"}));
}

INSTANTIATE_TEST_SUITE_P(Repeats, HeldKeyTest,
                         testing::Values(UiTest::Repeats::Marked, UiTest::Repeats::Unmarked),
                         [](const auto& test) {
                             return test.param == UiTest::Repeats::Marked ? "Marked" : "Unmarked";
                         });

// Qt's menu of the box, whose items act although the box refuses their keys; beside an item
// it lists only a key that works, here Ctrl+V.
TEST_F(FormulaTest, MenuItemsActAndListNoRefusedKey) {
    // Each call opens a new menu, since choosing an item closes the one before.
    const auto openMenu = [this] {
        return RightClick(Box()->viewport(), Box()->viewport()->rect().center());
    };
    Type("12+3");
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QStringList keys;
    // Qt puts an item's shortcut after a tab in its text, so the part after the tab is the listed
    // key.
    for (const QString& text : ItemTexts(*menu))
        if (text.contains(u'\t')) keys << text.section(u'\t', 1);
    EXPECT_EQ(keys, QStringList{"Ctrl+V"});
    // The item with this label is still in the menu, although its key is not listed.
    EXPECT_FALSE(ItemTexts(*menu).filter(u"复制").isEmpty());

    const auto choose = [&](const char* objectName) {
        QMenu* m = openMenu();
        ASSERT_NE(m, nullptr);
        auto* action = m->findChild<QAction*>(objectName);
        ASSERT_NE(action, nullptr) << objectName;
        Choose(*m, action->text());
    };
    QGuiApplication::clipboard()->setText("keep");
    choose("select-all");
    EXPECT_EQ(Box()->textCursor().selectedText(), "12+3");
    choose("edit-copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12+3");
    choose("edit-cut");
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(W().Vars.Expression, "") << "the change handler follows the menu's edits";
    choose("edit-paste");
    choose("edit-paste");
    // Cut emptied the box, so the two pastes of "12+3" give it twice.
    EXPECT_EQ(BoxText(), "12+312+3");
    EXPECT_EQ(W().Vars.Expression, "12+312+3");
    EXPECT_TRUE(Asked.empty());

    QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier); // the key stays refused
    EXPECT_EQ(Prompts(), QStringList{InvalidInputText});
}

TEST_F(FormulaTest, InputMethodTextIsFilteredLikeTypedText) {
    Type("1");
    // A preedit string is only composition; it gives no message and adds nothing to the box.
    QInputMethodEvent compose("ni", {});
    QApplication::sendEvent(Box(), &compose);
    EXPECT_TRUE(Asked.empty()); // composing is not typing yet
    EXPECT_EQ(BoxText(), "1");

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你好"));
    QApplication::sendEvent(Box(), &commit);
    // The whole committed word gives one message and inserts nothing.
    EXPECT_EQ(Prompts(), QStringList(1, InvalidInputText)); // one box for the whole word
    EXPECT_EQ(BoxText(), "1");

    QInputMethodEvent mixed; // kept up to the full-width "=", which ends the commit
    // "+2" is inserted; the full-width character is refused with one message, and the "3" and the
    // emoji after it are dropped.
    mixed.setCommitString(QStringLiteral("+2＝3😀"));
    QApplication::sendEvent(Box(), &mixed);
    EXPECT_EQ(Prompts(), QStringList(2, InvalidInputText));
    EXPECT_EQ(BoxText(), "1+2");
    EXPECT_EQ(W().Vars.Expression, "1+2");
}

TEST_F(FormulaTest, EditingKeysBelongToTheBox) {
    Type("13");
    QTest::keyClick(Box(), Qt::Key_Left);
    Type("2");
    EXPECT_EQ(BoxText(), "123");
    QTest::keyClick(Box(), Qt::Key_Home);
    QTest::keyClick(Box(), Qt::Key_Delete);
    EXPECT_EQ(BoxText(), "23");
    QTest::keyClick(Box(), Qt::Key_End);
    QTest::keyClick(Box(), Qt::Key_Backspace);
    EXPECT_EQ(BoxText(), "2");
    Type("45");
    // Ctrl+H delivers "\b", which deletes the "5" of "245", leaving "24".
    QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_H, "\b", Qt::ControlModifier);
    EXPECT_EQ(BoxText(), "24"); // Ctrl+H types a backspace
    EXPECT_EQ(W().Vars.Expression, "24");
    EXPECT_TRUE(Asked.empty());
}

// Chords that type no character, or a carriage return that is dropped: no message, no
// calculation, nothing typed.
TEST_F(FormulaTest, ChordsWithoutACharacterTypeNothing) {
    // Alt+X, Alt+2, Ctrl+M delivering "\r", Ctrl+1 and Ctrl+Tab each type nothing and give no
    // message.
    Type("1+2");
    QTest::keyClick(Box(), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(Box(), Qt::Key_2, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_M, "\r", Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_Tab, Qt::ControlModifier);

    EXPECT_EQ(BoxText(), "1+2");
    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(HistoryRows(), 0);
}

TEST_F(FormulaTest, TabMovesTheFocusAndTypesNothing) {
    Type("1");
    // Tab moves focus away instead of inserting a character; Shift+Tab brings it back.
    QTest::keyClick(Box(), Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, Box());
    ASSERT_NE(next, nullptr);

    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Box());
    EXPECT_EQ(BoxText(), "1");
    EXPECT_TRUE(Asked.empty());
}

// kx_Click hides the box, as the scientific-mode test shows, yet SetText still updates Expression.
TEST_F(FormulaTest, ProgramWritesReachExpressionAlsoWhileHidden) {
    W().Controls.GsEdit.SetText("4*5");
    EXPECT_EQ(W().Vars.Expression, "4*5");

    W().kx_Click();
    W().Controls.GsEdit.SetText("6/7");
    EXPECT_EQ(W().Vars.Expression, "6/7");
}

} // namespace
