// SPDX-License-Identifier: MIT
// The operator keys, the constant pi and the decimal point in both modes, and the 16-bit
// scan of the decimal-point guard.
#include "KeypadFixture.h"

#include <string>

namespace {

struct PiCase {
    const char* Name;
    std::vector<std::string_view> Before; // scientific mode, before "pi"
    QString Expression;                   // right after "pi"
    std::vector<std::string_view> After;  // clicked next
    QString Shown;                        // at the end
};

void PrintTo(const PiCase& c, std::ostream* os) {
    *os << c.Name;
}

const PiCase PiCases[] = {
    {"EmptyExpression", {}, PiText, {"*", "2", "="}, "6.28318530717958"},
    {"AfterOperator", {"2", "*"}, "2*" + PiText, {"="}, "6.28318530717958"},
    {"AfterParenthesis", {"("}, "(" + PiText, {")"}, PiText},
    // pi takes the place of a typed number, and a digit next takes pi's place.
    {"ReplacesATypedNumber", {"2"}, PiText, {"*", "2", "="}, "6.28318530717958"},
    {"ReplacedByADigit", {"2", "*"}, "2*" + PiText, {"5", "="}, "10"},
    {"AfterTypedZero", {"0"}, PiText, {"="}, PiText},
    // Expressions that read as zero but hold more than a number are extended, not replaced.
    {"InsideParenthesis", {"(", "2", "+"}, "(2+" + PiText, {")"}, "5.14159265358979"},
    {"AfterZeroTimes", {"0", "*"}, "0*" + PiText, {"="}, "0"},
    {"AfterMinusFollowingAResult", {"1", "=", "-"}, "1-" + PiText, {"="}, "-2.14159265358979"},
    {"AfterPowerKey", {"2", "x^y"}, "2^" + PiText, {"="}, "8.82497782707627"},
    {"ReplacesAResult", {"1", "+", "1", "="}, PiText, {"+", "1", "="}, "4.14159265358979"},
};

class PiTest : public KeypadTest, public ::testing::WithParamInterface<PiCase> {};

TEST_P(PiTest, ShowsPiAndEntersItWhereAnOperandMayStand) {
    const auto& c = GetParam();
    RunScientific(c.Before);
    Click("pi");
    EXPECT_EQ(Display(), PiText);
    EXPECT_EQ(Expr(), c.Expression);
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_TRUE(W().Vars.LastStatus);
    Run(c.After);
    EXPECT_EQ(Display(), c.Shown);
    EXPECT_TRUE(Asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Scientific, PiTest, ::testing::ValuesIn(PiCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(KeypadTest, ClosingParenthesisCalculatesInScientificMode) {
    RunScientific({"2", "*", "(", "3", ")"});
    EXPECT_EQ(Display(), "6");
    EXPECT_EQ(Expr(), "6");
    EXPECT_TRUE(W().Vars.ResultShown);

    // "(" replaces the result. The last parenthesis is ")", so nothing is asked and nesting is left
    // to the engine.
    Run({"(", "1", "+", "(", "2", ")"});
    EXPECT_EQ(Display(), "3");
    EXPECT_TRUE(Asked.empty());
}

struct FormulaKeyCase {
    const char* Name;
    std::string_view Key;
    QString After; // the formula "1" after the key
    bool ResultShown;
};

void PrintTo(const FormulaKeyCase& c, std::ostream* os) {
    *os << c.Name;
}

const FormulaKeyCase FormulaKeyCases[] = {
    {"OpeningParenthesis", "(", "1(", true},
    {"Plus", "+", "1+", true},
    {"Times", "*", "1*", true},
    {"Pi", "pi", "1pi", true},
    {"ClosingParenthesis", ")", "1)", false},
    {"Minus", "-", "1-", true},
    {"Divide", "/", "1/", true},
    {"Point", ".", "1.", false},
};

class FormulaKeyTest : public KeypadTest, public ::testing::WithParamInterface<FormulaKeyCase> {};

TEST_P(FormulaKeyTest, AppendsItsCaptionToTheFormula) {
    const auto& c = GetParam();
    W().Controls.GsEdit.SetText("1");
    Click(c.Key);
    EXPECT_EQ(Formula(), c.After);
    EXPECT_EQ(Expr(), c.After);
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(W().Vars.ResultShown, c.ResultShown);
    EXPECT_EQ(HistoryRows(), 0);
    EXPECT_TRUE(Asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Formula, FormulaKeyTest, ::testing::ValuesIn(FormulaKeyCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(KeypadTest, FormulaModeHasNoDecimalPointGuard) {
    W().Controls.GsEdit.SetText("1.5");
    Click(".");
    EXPECT_EQ(Formula(), "1.5.");
}

TEST_F(KeypadTest, FormulaBuiltFromKeysEvaluates) {
    Run({"(", "1", "+", "2", ")", "*", "pi", "-", "1", "/", "4", "="});
    EXPECT_EQ(Formula(), "(1+2)*pi-1/4");
    EXPECT_EQ(Display(), "9.17477796076938");
    EXPECT_EQ(HistoryRows(), 1);
}

// The guard scans the display with a 16-bit position up to its last character, 32767.
TEST_F(KeypadTest, DecimalPointGuardAtTheSixteenBitLimit) {
    Click("kx");
    const QString digits(32766, u'1');
    SetTyped(digits + u'.');
    Click(".");
    EXPECT_EQ(Display().size(), 32767);
    EXPECT_EQ(Expr(), digits + u'.');

    SetTyped(digits);
    Click(".");
    EXPECT_EQ(Display().size(), 32767);
    EXPECT_EQ(Display().right(2), "1.");
    EXPECT_EQ(Expr(), Display());
    EXPECT_TRUE(Asked.empty());
}

} // namespace
