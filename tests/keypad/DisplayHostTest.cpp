// SPDX-License-Identifier: MIT
// The display inside the window: its text changes only through the calculator. Its menu
// only copies, no drop or input method reaches it, Tab moves the focus, and no caret is
// shown.
#include "KeypadFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>

namespace {

class DisplayHostTest : public KeypadTest {
protected:
    void SetUp() override {
        KeypadTest::SetUp();
        RunScientific({"1", "2"});
    }

    void ExpectUnchanged() {
        EXPECT_EQ(Display(), "12");
        EXPECT_EQ(Expr(), "12");
    }
};

// The menu offers no paste, undo or delete, and copying leaves the display as it was; a
// selected part of the text does not narrow what is copied.
TEST_F(DisplayHostTest, MenuOnlyCopiesTheWholeShownText) {
    DisplayWidget()->setSelection(0, 1);
    QMenu* menu = RightClick(DisplayWidget(), DisplayWidget()->rect().center());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ItemTexts(*menu), QStringList{"复制"});
    QApplication::clipboard()->setText("99");
    Choose(*menu, "复制");
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    ExpectUnchanged();

    Run({"+", "4", "="}); // the menu key, and a result the calculation put there
    QApplication::clipboard()->setText("99");
    menu = MenuKey(DisplayWidget());
    ASSERT_NE(menu, nullptr);
    Choose(*menu, "复制");
    EXPECT_EQ(QApplication::clipboard()->text(), "16");
    EXPECT_EQ(Display(), "16");
    EXPECT_TRUE(Asked.empty());
}

// In formula mode the display is read-only; its menu copies all the same.
TEST_F(DisplayHostTest, MenuCopiesInFormulaModeToo) {
    Click("gs");
    W().Controls.GsEdit.SetText("1/3");
    W().Calculate();
    QMenu* menu = RightClick(DisplayWidget(), DisplayWidget()->rect().center());
    ASSERT_NE(menu, nullptr);
    Choose(*menu, "复制");
    EXPECT_EQ(QApplication::clipboard()->text(), "0.333333333333333");
    EXPECT_EQ(Display(), "0.333333333333333");
    EXPECT_EQ(HistoryRows(), 1) << "copying calculates nothing";
}

// A held Enter in the display calculates once: in formula mode one row, not one per repeat.
TEST_F(DisplayHostTest, HeldEnterCalculatesOnce) {
    Click("gs");
    W().Controls.GsEdit.SetText("1+1");
    DisplayWidget()->setFocus();
    HoldKey(DisplayWidget(), Qt::Key_Return, "\r", 5, Repeats::Marked);
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_EQ(Display(), "2");
    HoldKey(DisplayWidget(), Qt::Key_Return, "\r", 5, Repeats::Unmarked);
    EXPECT_EQ(HistoryRows(), 2) << "the next press calculates again, its repeats do not";
}

TEST_F(DisplayHostTest, DroppedTextIsRefused) {
    QMimeData dragged;
    dragged.setText("99");
    const QPoint at = DisplayWidget()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(DisplayWidget(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(DisplayWidget(), &drop);
    ExpectUnchanged();
}

// Both modes: the read-only lock changes at every switch and must not bring it back.
TEST_F(DisplayHostTest, NoInputMethodInEitherMode) {
    for (const std::string_view mode : {"gs", "kx", "kx"}) {
        Click(mode);
        EXPECT_FALSE(DisplayWidget()->testAttribute(Qt::WA_InputMethodEnabled)) << mode;
    }
    Run({"1", "2"});
    QInputMethodEvent commit;
    commit.setCommitString("5");
    QApplication::sendEvent(DisplayWidget(), &commit);
    ExpectUnchanged();
    EXPECT_TRUE(Asked.empty());
}

TEST_F(DisplayHostTest, TabAndShiftTabMoveTheFocusAlongTheTabOrder) {
    DisplayWidget()->setFocus();
    ASSERT_TRUE(DisplayWidget()->hasFocus());
    Key(Qt::Key_Tab); // the history table after it is hidden in scientific mode
    EXPECT_EQ(QApplication::focusWidget(), Button("x^y"));

    DisplayWidget()->setFocus();
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), W().Controls.BackBtn.Widget);
    ExpectUnchanged();
    EXPECT_TRUE(Asked.empty());
}

TEST_F(DisplayHostTest, MenuAccessKeysWorkFromTheDisplay) {
    DisplayWidget()->setFocus();
    Key(Qt::Key_G, Qt::AltModifier);
    EXPECT_FALSE(W().Vars.IsScientific);
    Key(Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(W().Vars.IsScientific);
    EXPECT_TRUE(Asked.empty());
}

// A picture of the focused display with a steady caret equals the unfocused one.
TEST_F(DisplayHostTest, FocusedDisplayShowsNoCaret) {
    QApplication::setCursorFlashTime(0);
    const auto picture = [this](bool focused) {
        if (focused)
            DisplayWidget()->setFocus();
        else
            W().Controls.MSBtn.Widget->setFocus();
        QApplication::processEvents();
        return DisplayWidget()->grab().toImage();
    };
    const QImage unfocused = picture(false);
    const QImage focused = picture(true);
    QApplication::setCursorFlashTime(1000);
    ASSERT_TRUE(DisplayWidget()->hasFocus());
    EXPECT_EQ(focused, unfocused);
}

} // namespace
