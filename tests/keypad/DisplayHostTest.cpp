// SPDX-License-Identifier: MIT
// The display inside the window: its text changes only through the calculator. No context
// menu, drop or input method reaches it, Tab moves the focus, and no caret is shown.
#include "KeypadFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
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

TEST_F(DisplayHostTest, NoContextMenuOffersAPaste) {
    QApplication::clipboard()->setText("99");
    QTest::mouseClick(DisplayWidget(), Qt::RightButton);
    const QPoint centre = DisplayWidget()->rect().center();
    QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, centre,
                                 DisplayWidget()->mapToGlobal(centre));
    QApplication::sendEvent(DisplayWidget(), &byKeyboard);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ExpectUnchanged();
    EXPECT_TRUE(Asked.empty());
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
    EXPECT_EQ(QApplication::focusWidget(), W().Controls.PushButton2[11].Widget);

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
