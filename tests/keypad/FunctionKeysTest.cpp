// SPDX-License-Identifier: MIT
// The function keys: immediate evaluation of the display in scientific mode, "x^y", and the
// editing of the formula text in formula mode.
#include "KeypadFixture.h"

#include <string>

namespace {

// One row of the scientific function-key suite. RunScientific first picks scientific mode from the
// menu, so Keys always start from a fresh display. Shown is compared with Display() and Expression
// with Expr().
struct FunctionCase {
    const char* Name;
    std::vector<std::string_view> Keys; // from a fresh scientific display; the last is the key
    QString Shown;
    QString Expression; // the result as the operand: plain decimals, negatives in parentheses
};

// GoogleTest prints a parameter with this overload, so a failing row is reported by its Name
// alone.
void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << c.Name;
}

// The keypad has no sign key, so a negative operand comes from a subtraction and "=": 1-5= shows
// -4. Exponent-form rows check that the operand goes into Expression as plain decimals. For
// example, 10 x^y 20 = shows 1E+40, and x^2 must then square 10^20, not read the text "1E+40".
const FunctionCase FunctionCases[] = {
    {"Factorial", {"5", "n!"}, "120", "120"},
    {"NaturalLog", {"1", "Ln"}, "0", "0"},
    {"Reciprocal", {"4", "1/x"}, "0.25", "0.25"},
    {"CommonLog", {"1", "0", "0", "0", "Lg"}, "3", "3"},
    {"Sine", {"3", "0", "Sin"}, "0.5", "0.5"},
    {"Cosine", {"6", "0", "Cos"}, "0.5", "0.5"},
    {"Tangent", {"4", "5", "Tan"}, "1", "1"},
    {"Cotangent", {"4", "5", "Cot"}, "1", "1"},
    {"Cube", {"2", "x^3"}, "8", "8"},
    {"Square", {"1", ".", "5", "x^2"}, "2.25", "2.25"},
    {"SquareRoot", {"9", "sqrt"}, "3", "3"},
    // A negative result is one operand: (-4)^2, not -(4^2).
    {"SquareOfNegative", {"1", "-", "5", "=", "x^2"}, "16", "16"},
    {"CubeOfNegative", {"1", "-", "5", "=", "x^3"}, "-64", "(-64)"},
    {"ReciprocalOfNegative", {"1", "-", "5", "=", "1/x"}, "-0.25", "(-0.25)"},
    {"SineOfNegative", {"1", "0", "-", "4", "0", "=", "Sin"}, "-0.5", "(-0.5)"},
    // A result in exponent form is the number it shows, not 1*e+20.
    {"SquareOfExponentForm",
     {"1", "0", "x^y", "2", "0", "=", "x^2"},
     "1E+40",
     "(10000000000000000000000000000000000000000)"},
    {"RootOfExponentForm", {"1", "0", "x^y", "2", "0", "=", "sqrt"}, "10000000000", "10000000000"},
    {"ReciprocalOfSmallExponentForm",
     {"1", "/", "2", "0", "0", "0", "0", "0", "=", "1/x"},
     "200000",
     "200000"},
    {"ReciprocalOfNegativeExponentForm",
     {"0", "-", "1", "/", "2", "0", "0", "0", "0", "0", "=", "1/x"},
     "-200000",
     "(-200000)"},
    {"SquareOfNegativeExponentForm",
     {"0", "-", "1", "/", "2", "0", "0", "0", "0", "0", "=", "x^2"},
     "2.5E-11",
     "(0.000000000025)"},
};

// The keypad window fixture, with a FunctionCase row as the test parameter.
class FunctionKeyTest : public KeypadTest, public ::testing::WithParamInterface<FunctionCase> {};

// LastStatus is true because the evaluation succeeded. ResultShown is true so that the next digit
// starts afresh. No message may be asked on success.
TEST_P(FunctionKeyTest, EvaluatesTheDisplayAtOnce) {
    const auto& c = GetParam();
    RunScientific(c.Keys);
    EXPECT_EQ(Display(), c.Shown);
    EXPECT_EQ(Expr(), c.Expression);
    EXPECT_TRUE(W().Vars.LastStatus);
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_TRUE(Asked.empty());
}

// Each row's Name becomes the test's suffix, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Scientific, FunctionKeyTest, ::testing::ValuesIn(FunctionCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The operand is the display alone: a pending calculation is discarded, the result is the
// whole calculation, and the next digit replaces it.
TEST_F(KeypadTest, FunctionKeyDiscardsThePendingCalculation) {
    // Sin applies only to the 30 on the display. It gives 0.5 and drops the pending "2+".
    RunScientific({"2", "+", "3", "0", "Sin"});
    EXPECT_EQ(Display(), "0.5");
    EXPECT_EQ(Expr(), "0.5");
    Click("5");
    EXPECT_EQ(Display(), "5");
    EXPECT_EQ(Expr(), "5");
    // Angles are in degrees: sin 5° is about 0.0871557, and plus 1 shows 1.08715574274766.
    Run({"Sin", "+", "1", "="});
    EXPECT_EQ(Display(), "1.08715574274766");
}

TEST_F(KeypadTest, FunctionKeysChainOnTheirResults) {
    // The chain runs 3, 9, 81, 9, 1/9. Ln of 0.111111111111111 is -ln 9, about -2.19722457733622.
    RunScientific({"3", "x^2", "x^2", "sqrt", "1/x"});
    EXPECT_EQ(Display(), "0.111111111111111");
    Click("Ln");
    EXPECT_EQ(Display(), "-2.19722457733622");
}

TEST_F(KeypadTest, SineOfAResult) {
    // 12+3= gives 15, and sin 15° shows 0.258819045102521.
    RunScientific({"1", "2", "+", "3", "=", "Sin"});
    EXPECT_EQ(Display(), "0.258819045102521");
    EXPECT_TRUE(W().Vars.ResultShown);
    Click("4"); // after "=" the next digit starts afresh
    EXPECT_EQ(Display(), "4");
}

// A failing function key must leave Shown and Expression exactly as they were before the key.
struct FailureCase {
    const char* Name;
    std::vector<std::string_view> Keys; // the last is the function key
    QString Shown;                      // kept after the failure
    QString Expression;                 // kept after the failure
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.Name;
}

// The message comes only while Expression holds something.
const FailureCase FailureCases[] = {
    {"LogOfTypedZero", {"0", "Ln"}, "0", "0"},
    {"LogOfTheStartingZero", {"Ln"}, "0", ""},
    {"FactorialOfParenthesis", {"(", "n!"}, "(", "("},
    {"RootOfNegativeResult", {"1", "-", "5", "=", "sqrt"}, "-4", "(-4)"},
    {"FactorialOfNegativeResult", {"1", "-", "5", "=", "n!"}, "-4", "(-4)"},
    {"RootOfNegativeAfterMMinus", {"5", "MS", "CE", "2", "M-", "sqrt"}, "-3", "(-3)"},
    {"LonePoint", {"1", "+", ".", "Sin"}, ".", "1+."},
    {"DigitsThenParenthesis", {"2", "(", "Sin"}, "2(", "2("},
};

// The keypad window fixture, with a FailureCase row as the test parameter.
class FunctionFailureTest : public KeypadTest, public ::testing::WithParamInterface<FailureCase> {};

// LastStatus turns false on every failure, including the silent one on the starting zero.
TEST_P(FunctionFailureTest, KeepsDisplayAndExpression) {
    const auto& c = GetParam();
    RunScientific(c.Keys);
    EXPECT_EQ(Display(), c.Shown);
    EXPECT_EQ(Expr(), c.Expression);
    EXPECT_FALSE(W().Vars.LastStatus);
    if (c.Expression.isEmpty()) {
        EXPECT_TRUE(Asked.empty());
    } else {
        // ASSERT stops the test before Asked[0] is read if no message was recorded.
        ASSERT_EQ(Prompts(), QStringList{CalcErrorText});
        EXPECT_EQ(Asked[0].Icon, host::MsgIcon::Information);
        EXPECT_EQ(Asked[0].Buttons, host::MsgButtons::OK);
    }
}

INSTANTIATE_TEST_SUITE_P(Scientific, FunctionFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// x^y evaluates nothing and only appends "^". ResultShown makes the next "1" replace the 2 rather
// than extend it, so 1 0 = computes 2^10 = 1024.
TEST_F(KeypadTest, PowerKeyWaitsForTheExponent) {
    RunScientific({"2", "x^y"});
    EXPECT_EQ(Display(), "2");
    EXPECT_EQ(Expr(), "2^");
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_FALSE(W().Vars.LastStatus); // nothing was evaluated
    Run({"1", "0", "="});
    EXPECT_EQ(Display(), "1024");
}

// Before goes straight into the formula box. After is expected both in the box and in Expression.
struct FormulaCase {
    const char* Name;
    QString Before;
    std::string_view Key;
    QString After;
};

void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << c.Name;
}

// In formula mode the keys only edit text. Prefix functions add "name(" and leave the parenthesis
// open, while postfix ones append "!" or "^n". "1/x" puts "1/" before the whole text, so "2+3"
// becomes "1/2+3", not 1/(2+3).
const FormulaCase FormulaCases[] = {
    {"Factorial", "4", "n!", "4!"},       {"NaturalLog", "1+", "Ln", "1+ln("},
    {"Reciprocal", "4", "1/x", "1/4"},    {"ReciprocalOfSum", "2+3", "1/x", "1/2+3"},
    {"CommonLog", "1+", "Lg", "1+lg("},   {"Sine", "1+", "Sin", "1+sin("},
    {"Cosine", "1+", "Cos", "1+cos("},    {"Tangent", "1+", "Tan", "1+tan("},
    {"Cotangent", "1+", "Cot", "1+cot("}, {"Cube", "4", "x^3", "4^3"},
    {"Square", "4", "x^2", "4^2"},        {"SquareRoot", "4", "sqrt", "4^(1/2)"},
    {"Power", "4", "x^y", "4^"},          {"SineOnEmpty", "", "Sin", "sin("},
};

class FormulaFunctionTest : public KeypadTest, public ::testing::WithParamInterface<FormulaCase> {};

// Nothing is calculated: the display stays "0", ResultShown is false and no history row is added.
TEST_P(FormulaFunctionTest, EditsTheFormulaAndEvaluatesNothing) {
    const auto& c = GetParam();
    W().Controls.GsEdit.SetText(c.Before);
    Click(c.Key);
    EXPECT_EQ(Formula(), c.After);
    EXPECT_EQ(Expr(), c.After);
    EXPECT_EQ(Display(), "0");
    EXPECT_FALSE(W().Vars.LastStatus);
    EXPECT_FALSE(W().Vars.ResultShown);
    EXPECT_EQ(HistoryRows(), 0);
    EXPECT_TRUE(Asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Formula, FormulaFunctionTest, ::testing::ValuesIn(FormulaCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(KeypadTest, FormulaBuiltWithFunctionKeysEvaluates) {
    // The fresh window is in formula mode, so no menu choice precedes these clicks. Sin after "30"
    // yields "30sin(". Then sin 180° is 0 and 9^(1/2) is 3, so the display reads 3. The single "="
    // adds one history row.
    Run({"3", "0", "Sin", "1", "8", "0", ")", "+", "9", "sqrt", "="});
    EXPECT_EQ(Formula(), "30sin(180)+9^(1/2)");
    EXPECT_EQ(Display(), "3");
    EXPECT_EQ(HistoryRows(), 1);
}

} // namespace
