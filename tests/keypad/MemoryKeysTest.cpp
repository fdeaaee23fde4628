// SPDX-License-Identifier: MIT
// The memory keys MC, MR, M- and M+ in both modes, and the memory across mode switches.
#include "KeypadFixture.h"

namespace {

TEST_F(KeypadTest, McClearsMemoryDisplayAndExpression) {
    RunScientific({"2", ".", "5", "MS", "+", "3", "MC"});
    EXPECT_EQ(W().Vars.MemoryValue, 0);
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Expr(), "");
    EXPECT_FALSE(W().Vars.ResultShown);
    Click("MR");
    EXPECT_EQ(Display(), "0");
}

TEST_F(KeypadTest, MrShowsMemoryAndDropsThePendingCalculation) {
    RunScientific({"0", ".", "5", "MS", "CE", "2", "+", "MR"});
    EXPECT_EQ(Display(), "0.5");
    EXPECT_EQ(Expr(), "0.5");
    EXPECT_TRUE(W().Vars.ResultShown);
    Run({"4", "="}); // the digit replaces the recalled value
    EXPECT_EQ(Display(), "4");
    Run({"MR", "*", "4", "="}); // an operator goes on from it
    EXPECT_EQ(Display(), "2");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, MrShowsTheStandardNumberText) {
    Click("kx");
    const struct {
        double Memory;
        const char* Shown;
    } rows[] = {{0.5, "0.5"},    {-0.25, "-0.25"},   {1.0 / 3, "0.333333333333333"},
                {1e20, "1E+20"}, {0.00001, "1E-05"}, {123456789012345, "123456789012345"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Shown);
        W().Vars.MemoryValue = r.Memory;
        Click("MR");
        EXPECT_EQ(Display(), r.Shown);
    }
}

// The sum or difference takes the operand's place; the pending part stays.
TEST_F(KeypadTest, MPlusAndMMinusShowButNeverStore) {
    RunScientific({"2", "MS", "CE", "1", "0", "-", "3", "M+"});
    EXPECT_EQ(Display(), "5");
    EXPECT_EQ(W().Vars.MemoryValue, 2);
    EXPECT_EQ(Expr(), "10-5");
    EXPECT_TRUE(W().Vars.ResultShown);
    Click("M-");
    EXPECT_EQ(Display(), "3");
    Run({"M-", "M-"});
    EXPECT_EQ(Display(), "-1");
    EXPECT_EQ(W().Vars.MemoryValue, 2);
    EXPECT_EQ(Expr(), "10-(-1)");
    Click("M+"); // the leading number of the display: -1 + 2
    EXPECT_EQ(Display(), "1");
    Click("=");
    EXPECT_EQ(Display(), "9");
}

TEST_F(KeypadTest, MPlusOnADisplayThatReadsAsZeroShowsTheMemory) {
    RunScientific({"7", "MS", "+", ".", "M+"});
    EXPECT_EQ(Display(), "7");
    Run({"(", "M+"});
    EXPECT_EQ(Display(), "7");
    Run({"CE", "M-"});
    EXPECT_EQ(Display(), "-7");
}

// Beyond the double range there is no number to show: the display keeps its text.
TEST_F(KeypadTest, MPlusAndMMinusBeyondTheDoubleRangeLeaveTheDisplay) {
    Click("kx");
    W().Controls.KxEdit.SetValue(QStringLiteral("1E+308"));
    Click("MS");
    ASSERT_EQ(W().Vars.MemoryValue, 1e308);
    Click("M+");
    EXPECT_EQ(Display(), "1E+308");
    Click("M-");
    EXPECT_EQ(Display(), "0");

    W().Controls.KxEdit.SetValue(QStringLiteral("-1E+308"));
    Click("M-");
    EXPECT_EQ(Display(), "-1E+308");

    const QString huge(350, u'9'); // digits typed beyond the range read as an infinity
    W().Controls.KxEdit.SetValue(huge);
    Run({"M+", "M-"});
    EXPECT_TRUE(Display() == huge);
    EXPECT_EQ(W().Vars.MemoryValue, 1e308);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, MemoryKeysWorkAlikeInFormulaMode) {
    W().Controls.GsEdit.SetText("1+2");
    Click("=");
    ASSERT_EQ(Display(), "3");
    Run({"MS", "M+"});
    EXPECT_EQ(Display(), "6");
    EXPECT_EQ(W().Vars.MemoryValue, 3);
    Click("M-");
    EXPECT_EQ(Display(), "3");
    W().Controls.GsEdit.SetText("1+2"); // Expression follows the box again
    ASSERT_EQ(Expr(), "1+2");
    W().Vars.MemoryValue = 0.5;
    Click("MR");
    EXPECT_EQ(Display(), "0.5");
    EXPECT_EQ(Expr(), "");
    EXPECT_EQ(Formula(), "1+2");
    Click("MC");
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(W().Vars.MemoryValue, 0);
    EXPECT_EQ(Formula(), "1+2");

    Click("="); // Calculate reads the formula box again
    EXPECT_EQ(Display(), "3");
    EXPECT_EQ(HistoryRows(), 2);
}

// The memory survives a switch to scientific mode, also from scientific mode, and is lost by
// a switch to formula mode.
TEST_F(KeypadTest, MemoryAcrossModeSwitches) {
    RunScientific({"4", "2", "MS", "kx"});
    EXPECT_EQ(Display(), "0");
    Click("MR");
    EXPECT_EQ(Display(), "42");

    Run({"gs", "MR"});
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(W().Vars.MemoryValue, 0);

    W().Controls.GsEdit.SetText("6*7");
    Run({"=", "MS", "kx", "MR"});
    EXPECT_EQ(Display(), "42");
}

} // namespace
