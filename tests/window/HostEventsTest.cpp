// SPDX-License-Identifier: MIT
// The host layer's key events, on bare widgets with recording handlers: which codes reach
// the handlers, and what the widget does with the key afterwards.
#include "HostControls.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct Press {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    QString Text; // as the platform would report it
};

struct KeyCodes {
    const char* Name;
    Press Key;
    std::int16_t KeyDown;                 // the virtual key code
    std::int16_t Shift;                   // 1 Shift, 2 Ctrl, 4 Alt
    std::optional<std::int16_t> KeyPress; // none: no key-press notification
};

// A formula box with handlers that record every code and keep (or discard) it.
class TextBoxKeys : public ::testing::Test {
protected:
    // Installs recorders for both key events. The key-down handler gets the code by reference and
    // zeroes it when discardDown is set; the key-press handler does the same with discardPress.
    // Each test therefore picks by flag whether the widget acts on the key after the handlers have
    // seen it.
    void SetUp() override {
        box.Widget = &widget;
        box.OnKeys(
            [this](std::int16_t& key, std::int16_t shift) {
                downs.push_back({key, shift});
                if (discardDown) key = 0;
            },
            [this](std::int16_t& ch) {
                presses.push_back(ch);
                if (discardPress) ch = 0;
            });
    }

    // sendEvent delivers straight to the widget, bypassing focus and the event queue, so the
    // handlers have run by the time Send returns.
    void Send(const Press& p) {
        QKeyEvent event(QEvent::KeyPress, p.Key, p.Mods, p.Text);
        QApplication::sendEvent(&widget, &event);
    }

    // Declared before box, so it is built first and destroyed after box, whose Widget is set to
    // its address in SetUp.
    QPlainTextEdit widget;
    host::TextBox box;
    // Every key-down as (code, shift bits) in arrival order; the table test clears it before each
    // row.
    std::vector<std::pair<std::int16_t, std::int16_t>> downs;
    std::vector<std::int16_t> presses;
    bool discardDown = false;
    bool discardPress = false;
};

// Key-down gives the virtual key code, upper case for letters ('A' for both a and A), with shift
// bits 1|2 = 3 for Ctrl+Shift. Key-press gives the character; Ctrl+letter gives the letter's place
// in the alphabet, e.g. Ctrl+V is 'V' - 'A' + 1 = 22. Period's 190 must not be taken for Delete's
// 46, and keypad plus gives 107. Ctrl+Return and Ctrl+A carry empty text yet expect 13 and 1, so
// the codes cannot come from the event text alone.
const KeyCodes textBoxCases[] = {
    {"digit", {Qt::Key_7, Qt::NoModifier, "7"}, '7', 0, '7'},
    {"letter", {Qt::Key_A, Qt::NoModifier, "a"}, 'A', 0, 'a'},
    {"shifted letter", {Qt::Key_A, Qt::ShiftModifier, "A"}, 'A', 1, 'A'},
    {"open parenthesis", {Qt::Key_ParenLeft, Qt::ShiftModifier, "("}, '9', 1, '('},
    {"period is not Delete", {Qt::Key_Period, Qt::NoModifier, "."}, 190, 0, '.'},
    {"keypad plus", {Qt::Key_Plus, Qt::KeypadModifier, "+"}, 107, 0, '+'},
    {"Return", {Qt::Key_Return, Qt::NoModifier, "\r"}, 13, 0, 13},
    {"keypad Enter", {Qt::Key_Enter, Qt::KeypadModifier, "\r"}, 13, 0, 13},
    {"Ctrl+Return", {Qt::Key_Return, Qt::ControlModifier, ""}, 13, 2, 13},
    {"Shift+Return", {Qt::Key_Return, Qt::ShiftModifier, "\r"}, 13, 1, 13},
    {"Backspace", {Qt::Key_Backspace, Qt::NoModifier, "\b"}, 8, 0, 8},
    {"Escape", {Qt::Key_Escape, Qt::NoModifier, "\x1b"}, 27, 0, 27},
    {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier, ""}, 'A', 2, 1},
    {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier, "\x03"}, 'C', 2, 3},
    {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier, "\x16"}, 'V', 2, 22},
    {"Ctrl+X", {Qt::Key_X, Qt::ControlModifier, ""}, 'X', 2, 24},
    {"Ctrl+Shift+Z", {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, ""}, 'Z', 3, 26},
    {"Delete", {Qt::Key_Delete, Qt::NoModifier, "\x7f"}, 46, 0, std::nullopt},
    {"Left", {Qt::Key_Left, Qt::NoModifier, ""}, 37, 0, std::nullopt},
    {"Home", {Qt::Key_Home, Qt::NoModifier, ""}, 36, 0, std::nullopt},
    {"F5", {Qt::Key_F5, Qt::NoModifier, ""}, 116, 0, std::nullopt},
    {"Alt+x types nothing", {Qt::Key_X, Qt::AltModifier, "x"}, 'X', 4, std::nullopt},
    {"Cyrillic letter",
     {Qt::Key(0x410), Qt::NoModifier, QString(QChar(0x430))},
     255,
     0,
     std::int16_t(0x430)},
};

// Each row starts from empty recordings. Every row must produce exactly one key-down, even a key
// that gets no key-press.
TEST_F(TextBoxKeys, EachKeyReachesTheHandlersWithItsCodes) {
    for (const auto& c : textBoxCases) {
        SCOPED_TRACE(c.Name);
        downs.clear();
        presses.clear();
        Send(c.Key);
        // A fatal failure returns from the whole test, so a row with a missing or extra key-down
        // ends the loop before downs[0] is read.
        ASSERT_EQ(downs.size(), 1u);
        EXPECT_EQ(downs[0].first, c.KeyDown);
        EXPECT_EQ(downs[0].second, c.Shift);
        if (c.KeyPress) {
            ASSERT_EQ(presses.size(), 1u);
            EXPECT_EQ(presses[0], *c.KeyPress);
        } else {
            EXPECT_TRUE(presses.empty());
        }
    }
}

// Kept presses type "1+2" as usual. Once presses are discarded, neither letters nor Return change
// the text, yet all six presses (three characters, a, b, Return) still reach the handler.
TEST_F(TextBoxKeys, KeptCharactersAreTypedDiscardedOnesAreNot) {
    QTest::keyClicks(&widget, "1+2");
    EXPECT_EQ(widget.toPlainText(), "1+2");
    discardPress = true;
    QTest::keyClicks(&widget, "ab");
    QTest::keyClick(&widget, Qt::Key_Return);
    EXPECT_EQ(widget.toPlainText(), "1+2");
    EXPECT_EQ(presses.size(), 6u);
}

// Zeroing the code at key-down stops the key entirely: the digit is not typed, Backspace does not
// delete, and the key-press handler is never reached.
TEST_F(TextBoxKeys, AKeyDiscardedOnKeyDownIsNeitherPressedNorTyped) {
    widget.setPlainText("12");
    discardDown = true;
    QTest::keyClick(&widget, Qt::Key_3);
    QTest::keyClick(&widget, Qt::Key_Backspace);
    EXPECT_EQ(widget.toPlainText(), "12");
    EXPECT_TRUE(presses.empty());
}

// Left and Delete get no key-press, yet the widget still applies them. From "123" with the caret
// at the end, Left puts it before "3" and Delete removes that digit, leaving "12".
TEST_F(TextBoxKeys, KeysWithoutCharacterStillEditTheBox) {
    widget.setPlainText("123");
    widget.moveCursor(QTextCursor::End);
    QTest::keyClick(&widget, Qt::Key_Left);
    QTest::keyClick(&widget, Qt::Key_Delete);
    EXPECT_EQ(widget.toPlainText(), "12");
}

// Ctrl+V reaches the key-press handler as 22. Kept, the widget pastes the clipboard; discarded,
// the second paste does not happen, so the text holds one copy.
TEST_F(TextBoxKeys, CtrlVPastesWhenKeptAndNotWhenDiscarded) {
    QApplication::clipboard()->setText("sin(30)");
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(widget.toPlainText(), "sin(30)");
    discardPress = true;
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(widget.toPlainText(), "sin(30)");
}

// Ctrl+A is delivered as character 1. Discarding it must leave no selection, so the widget's own
// select-all does not run apart from the handler.
TEST_F(TextBoxKeys, CtrlAIsACharacterNotASelectAll) {
    widget.setPlainText("12");
    discardPress = true;
    QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(widget.textCursor().hasSelection());
}

// An input-method commit is passed to the key-press handler one character at a time. The first
// refused character ends the commit, so the '3' after the refused 'a' is neither seen nor typed.
TEST_F(TextBoxKeys, InputMethodCharactersAreTypedOneByOneUntilOneIsRefused) {
    // A box of its own whose handler keeps digits only.
    QPlainTextEdit digitsOnly;
    host::TextBox digitsBox;
    digitsBox.Widget = &digitsOnly;
    std::vector<std::int16_t> seen;
    digitsBox.OnKeys([](std::int16_t&, std::int16_t) {},
                     [&seen](std::int16_t& ch) {
                         seen.push_back(ch);
                         if (ch < '0' || ch > '9') ch = 0;
                     });
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("12a3"));
    QApplication::sendEvent(&digitsOnly, &commit);
    EXPECT_EQ(digitsOnly.toPlainText(), "12");
    EXPECT_EQ(seen, (std::vector<std::int16_t>{'1', '2', 'a'}));
}

// With tabChangesFocus set, Tab and Shift+Backtab move focus forwards and back along the tab order
// set here. The only key-down allowed is Shift's own 16; Tab produces none, and nothing is typed.
TEST_F(TextBoxKeys, TabMovesTheFocusAndReachesNoHandler) {
    QWidget parent;
    QLineEdit before(&parent);
    widget.setParent(&parent);
    widget.setTabChangesFocus(true);
    QLineEdit after(&parent);
    QWidget::setTabOrder(&before, &widget);
    QWidget::setTabOrder(&widget, &after);
    parent.show();
    // Focus changes are only checked once the window is active; the test stops if activation never
    // comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_Tab);
    EXPECT_TRUE(after.hasFocus());
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before.hasFocus());
    for (const auto& [key, shift] : downs)
        EXPECT_EQ(key, 16) << "only Shift itself goes down";
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(widget.toPlainText().isEmpty());
    // Detaches the fixture's widget so that destroying parent, which deletes its children, does
    // not also delete this member.
    widget.setParent(nullptr);
}

// The change handler reads Text() when it fires, so each check shows the notification came after
// the new text was stored. This holds for SetText, for clearing while hidden, and for typing.
TEST_F(TextBoxKeys, EveryChangeOfTheTextIsNotifiedBeforeTheWriteReturns) {
    QString seen;
    box.OnChange([&] { seen = box.Text(); });
    box.SetText("2*(3)");
    EXPECT_EQ(seen, "2*(3)");
    // Hiding the widget shows the notification does not depend on visibility.
    widget.hide();
    box.SetText(QString());
    EXPECT_EQ(seen, "");
    QTest::keyClicks(&widget, "7");
    EXPECT_EQ(seen, "7");
}

// The display: every character goes to the key-press handler and nothing edits the text.
class FlatEditEvents : public ::testing::Test {
protected:
    // Installs recorders for focus-in, key-press and key-up, then sets "12", the value every test
    // checks stays unchanged.
    void SetUp() override {
        edit.Widget = &widget;
        edit.OnEvents([this] { ++focusIns; }, [this](std::int16_t& ch) { presses.push_back(ch); },
                      [this](std::int16_t& key, std::int16_t shift) {
                          ups.push_back({key, shift});
                      });
        edit.SetValue(QStringLiteral("12"));
    }

    // Declared before edit so it outlives the wrapper that points to it.
    QLineEdit widget;
    host::FlatEdit edit;
    int focusIns = 0;
    std::vector<std::int16_t> presses;
    std::vector<std::pair<std::int16_t, std::int16_t>> ups;
};

// Characters, Ctrl+V (22), Escape (27), Backspace (8) and Return (13) all reach the key-press
// handler, in order; Delete and Left have no key-press. The text stays "12": no typing, paste or
// deletion reaches the widget.
TEST_F(FlatEditEvents, CharactersReachTheHandlerAndNeverTheText) {
    QApplication::clipboard()->setText("99");
    QTest::keyClicks(&widget, "3.a");
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Escape);
    QTest::keyClick(&widget, Qt::Key_Backspace);
    QTest::keyClick(&widget, Qt::Key_Return);
    QTest::keyClick(&widget, Qt::Key_Delete);
    QTest::keyClick(&widget, Qt::Key_Left);
    EXPECT_EQ(presses, (std::vector<std::int16_t>{'3', '.', 'a', 22, 27, 8, 13}));
    EXPECT_EQ(widget.text(), "12");
}

// Key-up carries the virtual key code and shift bits: Delete 46, period 190, and Shift+5 as '5'
// with bit 1.
TEST_F(FlatEditEvents, KeyUpCarriesTheVirtualKey) {
    QTest::keyRelease(&widget, Qt::Key_Delete);
    QTest::keyRelease(&widget, Qt::Key_Period);
    QTest::keyRelease(&widget, Qt::Key_5, Qt::ShiftModifier);
    // Releasing Shift after "5" is a key up of its own.
    EXPECT_EQ(ups, (std::vector<std::pair<std::int16_t, std::int16_t>>{
                       {46, 0}, {190, 0}, {'5', 1}, {16, 0}}));
}

// Neither an input-method commit nor a dropped "99" changes "12", and the commit is not routed to
// the key-press handler.
TEST_F(FlatEditEvents, NeitherAnInputMethodNorADropChangesTheText) {
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("7"));
    QApplication::sendEvent(&widget, &commit);
    QMimeData dragged;
    dragged.setText(QStringLiteral("99"));
    QDropEvent drop(QPointF(widget.rect().center()), Qt::CopyAction, &dragged, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&widget, &drop);
    EXPECT_EQ(widget.text(), "12");
    EXPECT_TRUE(presses.empty());
}

// Waits for an active window so that setFocus really delivers focus; exactly one focus-in must be
// counted.
TEST_F(FlatEditEvents, FocusInIsNotified) {
    QWidget parent;
    widget.setParent(&parent);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    widget.setFocus();
    EXPECT_EQ(focusIns, 1);
    widget.setParent(nullptr);
}

} // namespace

namespace {

// Two pictures of a focused, editable display with a steady caret: with the caret hidden
// they match the picture of the unfocused display.
QImage Focused(QLineEdit& widget, bool focused) {
    // Sets or clears focus and lets pending events, including the repaint, run before grabbing, so
    // the two images differ only by what focus draws.
    if (focused)
        widget.setFocus();
    else
        widget.clearFocus();
    QApplication::processEvents();
    return widget.grab().toImage();
}

// shown and hidden are identical frameless edits, and only hidden is wrapped with its caret
// hidden. shown proves a caret is drawn at all, so the equal pair for hidden is meaningful.
TEST(FlatEditCaret, HiddenCaretLeavesTheFocusedDisplayUnchanged) {
    QApplication::setCursorFlashTime(0); // a caret that does not blink
    QWidget parent;
    QLineEdit shown(&parent), hidden(&parent);
    for (QLineEdit* w : {&shown, &hidden}) {
        w->setFrame(false);
        w->setText(QStringLiteral("12"));
    }
    host::FlatEdit display{&hidden};
    display.HideCaret();
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));

    EXPECT_NE(Focused(shown, true), Focused(shown, false)) << "the control: a caret is drawn";
    EXPECT_EQ(Focused(hidden, true), Focused(hidden, false));
    // Sets the flash time back to 1000 ms so later tests in the same process get a blinking caret.
    QApplication::setCursorFlashTime(1000);
}

} // namespace
