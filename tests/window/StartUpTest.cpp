// SPDX-License-Identifier: MIT
// The window right after start-up, and the two mode switches with their resets.
#include "UiTest.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace {

using StartUp = UiTest;
using ModeSwitch = UiTest;

// Pixels of what the user sees of the layout.
struct Layout {
    int Height;         // the window's outer height
    bool FormulaShown;  // GsEdit and JsTable
    int DisplayTop;     // GroupBox7
    int KeypadTop;      // GroupBox1 to GroupBox4
    bool DisplayLocked; // KxEdit read-only
};

// Formula mode is 496 px tall, with the formula box and grid shown, the display at 80, the keypads
// at 120 and a read-only display. Scientific mode is 272 px tall, with both hidden, the display at
// 7, the keypads at 45 and an editable display.
constexpr Layout formulaLayout{496, true, 80, 120, true};
constexpr Layout scientificLayout{272, false, 7, 45, false};

// Also checks what no mode changes: the formula box stays at y 8, the grid at y 292, all four
// keypads stay visible, and the display reads "0".
void ExpectLayout(frmCalcSolver& w, const Layout& expected) {
    const auto& c = w.Controls;
    EXPECT_EQ(w.frameGeometry().height(), expected.Height);
    EXPECT_EQ(c.GsEdit.Widget->isVisible(), expected.FormulaShown);
    EXPECT_EQ(c.JsTable.Widget->isVisible(), expected.FormulaShown);
    EXPECT_EQ(c.GroupBox7.Widget->y(), expected.DisplayTop);
    for (const auto* g : {&c.GroupBox1, &c.GroupBox2, &c.GroupBox3, &c.GroupBox4}) {
        EXPECT_EQ(g->Widget->y(), expected.KeypadTop);
        EXPECT_TRUE(g->Widget->isVisible());
    }
    EXPECT_EQ(c.KxEdit.Widget->isReadOnly(), expected.DisplayLocked);
    EXPECT_EQ(c.GsEdit.Widget->y(), 8) << "the formula box never moves";
    EXPECT_EQ(c.JsTable.Widget->y(), 292) << "hidden or not, the grid keeps its designed place";
    EXPECT_EQ(c.KxEdit.Value(), "0");
}

// A fresh window must be in formula mode with zeroed state, an empty formula box, a grid holding
// only its header, and the formula layout.
TEST_F(StartUp, StateAndControlsAreThoseOfFormulaMode) {
    const auto& v = W().Vars;
    EXPECT_FALSE(v.IsScientific);
    EXPECT_FALSE(v.LastStatus);
    EXPECT_TRUE(v.Expression.isEmpty());
    EXPECT_EQ(v.LastResult, 0);
    EXPECT_EQ(v.ScanIndex, 0);
    EXPECT_EQ(v.HistoryCount, 0);
    EXPECT_EQ(v.MemoryValue, 0);
    EXPECT_FALSE(v.ResultShown);

    const auto& c = W().Controls;
    EXPECT_TRUE(c.GsEdit.Text().isEmpty());
    EXPECT_EQ(c.JsTable.Rows(), 1) << "the header row only";
    ExpectLayout(W(), formulaLayout);
}

TEST_F(StartUp, WindowIsCentredOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel per axis allows for rounding when the integer centres are computed.
    const QPoint offset = W().frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

// Typing at once, without a click first, reaches the formula.
TEST_F(StartUp, TypedKeysGoIntoTheFormulaBox) {
    // Focus must already be on the formula box. Typing "1+2" and Return must then evaluate it,
    // showing 3 and adding one row under the header.
    ASSERT_EQ(QApplication::focusWidget(), W().Controls.GsEdit.Widget);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1+2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(W().Controls.KxEdit.Value(), "3");
    EXPECT_EQ(W().Controls.JsTable.Rows(), 2);
}

// A window in the middle of some work, to see what each switch resets and what it keeps.
void Dirty(frmCalcSolver& w) {
    // Sets every field a switch might touch to a non-start value, so each check shows whether the
    // switch reset it or kept it.
    auto& v = w.Vars;
    auto& c = w.Controls;
    c.GsEdit.SetText(QStringLiteral("1+2"));
    v.Expression = QStringLiteral("4*5");
    v.LastResult = 7;
    v.MemoryValue = 2.5;
    v.LastStatus = true;
    v.ResultShown = true;
    v.ScanIndex = 9;
    c.KxEdit.SetValue(QStringLiteral("42"));
}

struct SwitchCase {
    const char* Name;
    std::vector<bool> Before; // earlier switches: true for scientific
    bool ToScientific;
};

// Before lists earlier clicks. The rows cover switching into the mode already shown and long
// alternations ending in either mode.
const SwitchCase switchCases[] = {
    {"formula to scientific", {}, true},
    {"scientific to formula", {true}, false},
    {"formula again", {}, false},
    {"scientific again", {true}, true},
    {"back and forth, then scientific", {true, false, true, false}, true},
    {"back and forth, then formula", {false, true, false, true}, false},
};

// After the earlier clicks, dirties the window and switches once. Both switches clear Expression
// and LastResult and apply their layout. Going to scientific keeps MemoryValue 2.5 and empties the
// formula box; going to formula zeroes MemoryValue and keeps "1+2". LastStatus, ResultShown and
// ScanIndex survive both.
TEST_F(ModeSwitch, EachSwitchResetsItsStateAndKeepsTheRest) {
    for (const auto& s : switchCases) {
        SCOPED_TRACE(s.Name);
        for (bool scientific : s.Before)
            scientific ? W().kx_Click() : W().gs_Click();
        Dirty(W());
        s.ToScientific ? W().kx_Click() : W().gs_Click();

        const auto& v = W().Vars;
        EXPECT_EQ(v.IsScientific, s.ToScientific);
        EXPECT_TRUE(v.Expression.isEmpty());
        EXPECT_EQ(v.LastResult, 0);
        EXPECT_EQ(v.MemoryValue, s.ToScientific ? 2.5 : 0) << "only formula mode clears it";
        EXPECT_EQ(W().Controls.GsEdit.Text(), s.ToScientific ? "" : "1+2");
        EXPECT_TRUE(v.LastStatus);
        EXPECT_TRUE(v.ResultShown);
        EXPECT_EQ(v.ScanIndex, 9);
        ExpectLayout(W(), s.ToScientific ? scientificLayout : formulaLayout);
    }
}

// Records each top-level control's designed rectangle in formula mode, then goes to scientific and
// back; every rectangle must match exactly.
TEST_F(ModeSwitch, FormulaModeRestoresTheDesignedLayout) {
    auto& c = W().Controls;
    std::vector<QRect> designed;
    const std::vector<QWidget*> topLevel = {
        c.GsEdit.Widget,    c.JsTable.Widget,   c.GroupBox7.Widget, c.GroupBox4.Widget,
        c.GroupBox3.Widget, c.GroupBox2.Widget, c.GroupBox1.Widget};
    for (auto* w : topLevel)
        designed.push_back(w->geometry());
    W().kx_Click();
    W().gs_Click();
    for (std::size_t i = 0; i < topLevel.size(); ++i)
        EXPECT_EQ(topLevel[i]->geometry(), designed[i]) << topLevel[i]->objectName().toStdString();
}

// A formula switch leaves keypad visibility and the display's enabled state alone; a scientific
// switch shows GroupBox3 and enables the display.
TEST_F(ModeSwitch, ScientificModeShowsTheKeypadAndEnablesTheDisplay) {
    auto& c = W().Controls;
    c.GroupBox3.SetVisible(false);
    c.KxEdit.SetEnabled(false);
    W().gs_Click();
    EXPECT_FALSE(c.GroupBox3.Widget->isVisible()) << "formula mode leaves the keypad alone";
    EXPECT_FALSE(c.KxEdit.Widget->isEnabled());
    W().kx_Click();
    EXPECT_TRUE(c.GroupBox3.Widget->isVisible());
    EXPECT_TRUE(c.KxEdit.Widget->isEnabled());
}

// The formula box keeps feeding Expression while it is hidden, and formula mode then shows the
// text written meanwhile.
TEST_F(ModeSwitch, TheHiddenFormulaBoxStillFeedsExpression) {
    W().kx_Click();
    W().Controls.GsEdit.SetText(QStringLiteral("2*(3)"));
    EXPECT_EQ(W().Vars.Expression, "2*(3)");
    W().gs_Click();
    EXPECT_EQ(W().Controls.GsEdit.Text(), "2*(3)") << "formula mode shows what was written";
}

// After every switch typing goes on in the mode's own input: the formula box or the display,
// wherever the focus was before.
TEST_F(ModeSwitch, EachSwitchPutsTheFocusWhereTypingGoes) {
    // Focus is moved away before the final switch: to MSBtn after each earlier click, then to the
    // grid. The switch must still focus the display in scientific mode or the formula box in
    // formula mode. A typed "7" then shows as the display's value or as the formula's last
    // character.
    auto& c = W().Controls;
    for (const auto& s : switchCases) {
        SCOPED_TRACE(s.Name);
        for (bool scientific : s.Before) {
            scientific ? W().kx_Click() : W().gs_Click();
            c.MSBtn.Widget->setFocus(Qt::TabFocusReason);
        }
        c.JsTable.Widget->setFocus(Qt::TabFocusReason);
        s.ToScientific ? W().kx_Click() : W().gs_Click();
        QWidget* expected = s.ToScientific ? static_cast<QWidget*>(c.KxEdit.Widget)
                                           : static_cast<QWidget*>(c.GsEdit.Widget);
        EXPECT_EQ(QApplication::focusWidget(), expected);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        EXPECT_EQ(s.ToScientific ? c.KxEdit.Value() : c.GsEdit.Text().right(1), "7");
    }
}

// Pixel position of a menu item on the bar.
QPoint MenuItemCentre(frmCalcSolver& w, int index) {
    // Centre of the action's rectangle in menu-bar coordinates, as mouseClick expects.
    return w.menuBar()->actionGeometry(w.menuBar()->actions().at(index)).center();
}

// Clicking item 1 switches to scientific and item 0 switches back. Alt+K and Alt+G do the same
// from the keyboard, and the formula switch clears the MemoryValue of 3 and restores the 496 px
// height.
TEST_F(ModeSwitch, MenuItemsSwitchWhenClickedOrChosenWithAlt) {
    QTest::mouseClick(W().menuBar(), Qt::LeftButton, {}, MenuItemCentre(W(), 1));
    EXPECT_TRUE(W().Vars.IsScientific);
    EXPECT_EQ(W().frameGeometry().height(), 272);
    QTest::mouseClick(W().menuBar(), Qt::LeftButton, {}, MenuItemCentre(W(), 0));
    EXPECT_FALSE(W().Vars.IsScientific);

    QTest::keyClick(&W(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(W().Vars.IsScientific);
    W().Vars.MemoryValue = 3;
    QTest::keyClick(&W(), Qt::Key_G, Qt::AltModifier);
    EXPECT_FALSE(W().Vars.IsScientific);
    EXPECT_EQ(W().Vars.MemoryValue, 0);
    EXPECT_EQ(W().frameGeometry().height(), 496);
}

} // namespace
