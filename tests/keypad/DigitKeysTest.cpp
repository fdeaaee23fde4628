// SPDX-License-Identifier: MIT
// The digit keys and "=" in both modes.
#include "KeypadFixture.h"

namespace {

// A 0 after a nonzero digit is kept rather than replacing it, and no key here puts a result on the
// display, so ResultShown stays false.
TEST_F(KeypadTest, EveryDigitKeyEntersItsDigit) {
    RunScientific({"1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(Display(), "10123456789");
    EXPECT_EQ(Expr(), "10123456789");
    EXPECT_FALSE(W().Vars.ResultShown);
}

TEST_F(KeypadTest, DigitKeysExtendTheFormula) {
    W().Controls.GsEdit.SetText("2*");
    // Set beforehand to show that a digit key clears it.
    W().Vars.ResultShown = true;
    Run({"9", "0"});
    EXPECT_EQ(Formula(), "2*90");
    EXPECT_EQ(Expr(), "2*90");
    // In formula mode the digits go to the box, so the display keeps its 0.
    EXPECT_EQ(Display(), "0");
    EXPECT_FALSE(W().Vars.ResultShown);
    Click("=");
    EXPECT_EQ(Display(), "180");
    EXPECT_EQ(HistoryRows(), 1);
}

// "=" calculates whatever the display shows, a number in exponent form too.
TEST_F(KeypadTest, EqualsCalculatesOnAnExponentDisplay) {
    RunScientific({"1", "0", "0", "0", "0", "0", "x^2", "x^2", "MS", "CE", "2", "*", "3", "M+"});
    ASSERT_EQ(Display(), "1E+20");
    // Cleared first, so the check below proves Calculate ran and succeeded.
    W().Vars.LastStatus = false;
    Click("=");
    // The pending 2* multiplies the 1E+20 shown: 2 × 1E+20 = 2E+20.
    EXPECT_EQ(Display(), "2E+20");
    EXPECT_TRUE(W().Vars.LastStatus);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, EqualsAgainOnAnExponentResult) {
    RunScientific({"1", "0", "x^y", "2", "0", "="});
    ASSERT_EQ(Display(), "1E+20");
    W().Vars.LastStatus = false;
    Click("=");
    EXPECT_EQ(Display(), "1E+20");
    EXPECT_TRUE(W().Vars.LastStatus) << "Calculate ran";
    // 1E+20 / 4 = 2.5E+19, so the repeated "=" left the exponent result as the operand.
    Run({"/", "4", "="});
    EXPECT_EQ(Display(), "2.5E+19");
}

TEST_F(KeypadTest, EqualsInFormulaModeIgnoresTheDisplay) {
    W().Controls.GsEdit.SetText("10^20");
    Click("=");
    ASSERT_EQ(Display(), "1E+20");
    W().Controls.GsEdit.SetText("1+1");
    Click("=");
    EXPECT_EQ(Display(), "2");
    // Each "=" in formula mode adds one history row.
    EXPECT_EQ(HistoryRows(), 2);
}

} // namespace
