// SPDX-License-Identifier: MIT
// Where typed keys go around the keypad: a click on a key leaves the focus where typing was
// going, and a key reached with Tab is pressed with Space.
#include "KeypadFixture.h"

#include <QApplication>

namespace {

// Every key of the keypad and of the display row, by caption.
const std::vector<std::string_view> allKeys = {
    "MC",  "MR",   "M-",  "M+", "n!", "Ln", "1/x", "Lg", "Sin", "Cos", "Tan",  "Cot", "x^3",
    "x^2", "sqrt", "x^y", "(",  "+",  "*",  "pi",  ")",  "-",   "/",   ".",    "7",   "4",
    "1",   "0",    "8",   "5",  "2",  "9",  "6",   "3",  "=",   "CE",  "Back", "MS"};

TEST_F(KeypadTest, ClicksLeaveTheFocusWhereItWas) {
    auto& c = W().Controls;
    for (const bool scientific : {false, true}) {
        SCOPED_TRACE(scientific ? "scientific" : "formula");
        Click(scientific ? "kx" : "gs");
        QWidget* input = scientific ? static_cast<QWidget*>(c.KxEdit.Widget)
                                    : static_cast<QWidget*>(c.GsEdit.Widget);
        ASSERT_EQ(QApplication::focusWidget(), input);
        for (const auto key : allKeys) {
            Click(key);
            EXPECT_EQ(QApplication::focusWidget(), input) << key;
        }
    }
    c.MSBtn.Widget->setFocus(Qt::TabFocusReason);
    Run({"5", "CE", "sqrt"});
    EXPECT_EQ(QApplication::focusWidget(), c.MSBtn.Widget) << "a key reached by Tab keeps it";
}

// A click on a function key edits the formula; the keys typed next go on editing it.
TEST_F(KeypadTest, TypingGoesOnAfterAClickInFormulaMode) {
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1+2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Display(), "3");
    Click("1/x");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("*2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Formula(), "1/1+2*2");
    EXPECT_EQ(Display(), "5");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, TypingGoesOnAfterAClickInScientificMode) {
    Click("kx");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    Click("+");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3="));
    EXPECT_EQ(Display(), "15");
}

// From the display, Tab passes over the hidden history to "x^y", then "sqrt"; Space presses
// the key the focus is on, as often as it is pressed.
TEST_F(KeypadTest, SpacePressesAKeyReachedWithTab) {
    Click("kx");
    Type("81");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Button("sqrt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Display(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Display(), "3");
}

} // namespace
