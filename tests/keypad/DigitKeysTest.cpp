// SPDX-License-Identifier: MIT
// The digit keys and "=" in both modes, with the exponent guard and its 16-bit scan.
#include "KeypadFixture.h"

namespace {

TEST_F(KeypadTest, EveryDigitKeyEntersItsDigit) {
    RunScientific({"1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(Display(), "10123456789");
    EXPECT_EQ(Expr(), "10123456789");
    EXPECT_FALSE(W().Vars.ResultShown);
}

TEST_F(KeypadTest, DigitKeysExtendTheFormula) {
    W().Controls.GsEdit.SetText("2*");
    W().Vars.ResultShown = true;
    Run({"9", "0"});
    EXPECT_EQ(Formula(), "2*90");
    EXPECT_EQ(Expr(), "2*90");
    EXPECT_EQ(Display(), "0");
    EXPECT_FALSE(W().Vars.ResultShown);
    Click("=");
    EXPECT_EQ(Display(), "180");
    EXPECT_EQ(HistoryRows(), 1);
}

// "=" is ignored while the display holds an "E", also with a calculation pending.
TEST_F(KeypadTest, EqualsIsIgnoredOnAnExponentDisplay) {
    RunScientific({"1", "0", "x^y", "2", "0", "=", "MS", "CE", "2", "*", "0", "M+"});
    ASSERT_EQ(Display(), "1E+20");
    ASSERT_EQ(Expr(), "2*(100000000000000000000)");
    W().Vars.LastStatus = false;
    Click("=");
    EXPECT_EQ(Display(), "1E+20");
    EXPECT_EQ(Expr(), "2*(100000000000000000000)");
    EXPECT_FALSE(W().Vars.LastStatus); // Calculate did not run
    EXPECT_TRUE(Asked.empty());

    Run({"*", "3", "="}); // the number shown goes on in plain decimals
    EXPECT_EQ(Display(), "6E+20");
}

TEST_F(KeypadTest, EqualsAfterAnExponentResultDoesNothing) {
    RunScientific({"1", "0", "x^y", "2", "0", "="});
    ASSERT_EQ(Display(), "1E+20");
    W().Vars.LastStatus = false;
    Click("=");
    EXPECT_EQ(Display(), "1E+20");
    EXPECT_FALSE(W().Vars.LastStatus); // Calculate did not run
}

TEST_F(KeypadTest, EqualsInFormulaModeIgnoresTheDisplay) {
    W().Controls.GsEdit.SetText("10^20");
    Click("=");
    ASSERT_EQ(Display(), "1E+20");
    W().Controls.GsEdit.SetText("1+1");
    Click("=");
    EXPECT_EQ(Display(), "2");
    EXPECT_EQ(HistoryRows(), 2);
}

// The exponent guard scans the display up to its last character, 32767.
TEST_F(KeypadTest, ExponentGuardAtTheSixteenBitLimit) {
    Click("kx");
    const QString ones(32766, u'1');

    W().Controls.KxEdit.SetValue(ones + u'E');
    W().Vars.Expression = "1+1";
    Click("=");
    EXPECT_EQ(Expr(), "1+1");
    EXPECT_FALSE(W().Vars.ResultShown);

    W().Controls.KxEdit.SetValue(ones + u'1');
    Click("=");
    EXPECT_EQ(Display(), "2");
    EXPECT_EQ(Expr(), "2");
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_TRUE(Asked.empty());
}

} // namespace
