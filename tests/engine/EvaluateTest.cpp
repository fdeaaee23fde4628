// SPDX-License-Identifier: MIT
// The entry: rounding of the result, status, LastAnswer, which error text stays, "help".
#include "EngineFixture.h"
#include "NumberText.h"

#include <cmath>
#include <limits>

namespace {

using namespace enginetest;
using modCalculate::Engine;

class EvaluateTest : public EngineTest {};

// Values are compared after the 15-digit rounding: 1/3 becomes 0.333333333333333 and 2/3 ends in
// ...667, while 2^-20 has only 14 significant digits and comes back exact.
TEST_F(EvaluateTest, ResultsAreRoundedTo15SignificantDigits) {
    ExpectValues({
        {"one third", u"1/3", 0.333333333333333},
        {"two thirds", u"2/3", 0.666666666666667},
        {"pi", u"pi", 3.14159265358979},
        {"0.1+0.2 is the double nearest 0.3", u"0.1+0.2", 0.3},
        {"10^15", u"10^15", 1e15},
        {"2^60", u"2^60", 1.15292150460685e18},
        {"2^-20 is exact", u"2^-20", 9.5367431640625e-07},
        {"negative zero stays a zero", u"-0", 0},
    });
}

TEST_F(EvaluateTest, RoundingBeyondTheDoubleRangeOverflows) {
    // 17976931348623157 followed by 292 zeros is 1.7976931348623157e308; rounded to 15 digits it
    // becomes 1.79769313486232e308, which lies past DBL_MAX, so the evaluation overflows.
    const std::u16string largest = u"17976931348623157" + std::u16string(292, u'0');
    // 15 digits and 294 zeros make 1.79769313486231e308, already a 15-digit value below DBL_MAX,
    // so it comes back unchanged.
    const std::u16string below = u"179769313486231" + std::u16string(294, u'0');
    ExpectValues({{"rounds down, stays in range", below, 1.79769313486231e308}});
    ExpectErrors({{"the largest double rounds up past the range", largest, Overflow}});
    EXPECT_EQ(Engine.LastAnswer, 1.79769313486231e308);
}

// Every result the calculator writes, given back to it, is the same number.
TEST_F(EvaluateTest, ResultTextsReadBackAsTheirValues) {
    const double values[] = {
        std::ldexp(1.0, 60),
        -std::ldexp(1.0, 70),
        1e15,
        1e-5,
        std::ldexp(1.0, -20),
        1.0 / 3e7,
        -2.0 / 3e-19,
        1.5e300,
        1e-300,
        4.9e-324,
        123456789012345678.0,
    };
    for (const double x : values) {
        // The check is against the rounded value because the text carries only 15 digits;
        // 123456789012345678 comes back as 1.23456789012346E+17, not as itself.
        const double shown = modNumberText::RoundTo15Digits(x);
        const std::u16string text = modNumberText::NumberText(shown);
        SCOPED_TRACE(Ascii(text));
        ASSERT_NE(text.find(u'E'), std::u16string::npos) << "an exponent form is tested";
        const Outcome out = Evaluate(text);
        EXPECT_TRUE(out.Ok) << out.Error;
        EXPECT_EQ(out.Value, shown);
    }
}

// E or e is an exponent only with a sign directly after it: 1e5 is 1 times e times 5 =
// 13.5914091422952, and 2e +1 is 2e + 1 = 6.43656365691809.
TEST_F(EvaluateTest, ExponentFormInExpressions) {
    ExpectValues({
        {"half of 2^60 as shown", u"1.15292150460685E+18/2", 5.76460752303425e17},
        {"small number doubled", u"1E-05*2", 2e-05},
        {"without a sign it is e", u"1e5", 13.5914091422952},
        {"lowercase with a sign", u"2e+1", 20},
        {"quotient of two", u"1.5E+20/1E+20", 1.5},
        {"blank after e keeps the constant", u"2e +1", 6.43656365691809},
        {"unary minus in front", u"-1E+20+1E+20", 0},
        {"as an exponent", u"2^1E+1", 1024},
        {"implicit multiplication after it", u"1E+3pi", 3141.59265358979},
        {"too small reads as 0", u"1E-400+1", 1},
        {"assigned to a name with an e", u"xe=2E+1", 20},
        {"read back", u"xe*1E-1", 2},
    });
    ExpectErrors({
        {"beyond the double range", u"1E+400", Overflow},
        {"factorial of it", u"2E+15!", Overflow},
        {"a second point", u"1.2.E+3", CalcError},
    });
}

TEST_F(EvaluateTest, LastAnswerChangesOnlyOnSuccess) {
    ExpectValues({{"a result", u"2+3", 5}});
    ExpectErrors({{"a failure", u"2+", CalcError}});
    // The failed 2+ left LastAnswer at 5, so ans reads 5 in the next row.
    EXPECT_EQ(Engine.LastAnswer, 5);
    ExpectValues({{"ans kept", u"ans*2", 10}});
    EXPECT_EQ(Engine.LastAnswer, 10);
}

// Every raise overwrites ErrorText, so an enclosing level that fails after an inner error
// has the last word.
TEST_F(EvaluateTest, TheLastRaisedErrorStays) {
    // In (1/0) the inner DivByZero is raised first and the parenthesis level raises CalcError
    // after it, overwriting the text; in 0/q the unknown name reads as 0, so 0/0 gives Overflow.
    ExpectErrors({
        {"division by zero alone", u"1/0", DivByZero},
        {"( then raises after the inner error", u"(1/0)", CalcError},
        {"unknown name read as 0, then divided by", u"1/q", DivByZero},
        {"unknown name read as 0, 0/0", u"0/q", Overflow},
        {"malformed first number", u".", CalcError},
        {"malformed later number", u"1+1..5", CalcError},
        {"left over after the expression", u"(1))", CalcError},
        {"overflow in a nested power", u"2^1000^2", Overflow},
    });
}

// The 1/0 before leaves DivByZero in ErrorText and 7 in LastAnswer, so every row can show that
// help altered neither.
TEST_F(EvaluateTest, HelpStopsWithoutRecordingAnError) {
    ExpectErrors({{"an earlier error", u"1/0", DivByZero}});
    ExpectValues({{"an earlier result", u"7", 7}});
    for (const std::u16string_view text : {u"help", u"2+help", u"sin help", u"HELP", u"3 help"}) {
        SCOPED_TRACE(Ascii(text));
        const Outcome out = Evaluate(text);
        EXPECT_FALSE(out.Ok);
        EXPECT_TRUE(Engine.HelpFlag);
        EXPECT_FALSE(Engine.ErrorFlag);
        // Error is the text left by the earlier 1/0, so help writes no text of its own.
        EXPECT_EQ(out.Error, DivByZero);
        EXPECT_EQ(Engine.LastAnswer, 7);
        EXPECT_EQ(Engine.TokenKind, u"help"); // not consumed
    }
    ExpectValues({{"the next evaluation clears it", u"1", 1}});
    EXPECT_FALSE(Engine.HelpFlag);
}

// A failed evaluation must not assign, and "help" fails the evaluation as an error does.
TEST_F(EvaluateTest, AssignmentOfHelpChangesNothing) {
    ExpectValues({{"x set", u"x=4", 4}});
    // Help stops the right side wherever it stands, behind a unary minus or a function too, and
    // the assignment is skipped: x keeps 4 and y is never created.
    for (const std::u16string_view text : {u"x=help", u"x=-help", u"x=sin help", u"y=help"}) {
        SCOPED_TRACE(Ascii(text));
        EXPECT_FALSE(Evaluate(text).Ok);
        EXPECT_TRUE(Engine.HelpFlag);
    }
    EXPECT_EQ(Engine.VarNames, std::vector<std::u16string>{u"x"});
    EXPECT_EQ(Engine.VarValues, std::vector<double>{4});
}

// Both flags are cleared at each start; a stale AssignFlag would make the sum stop after x, as the
// levels do after an assignment.
TEST_F(EvaluateTest, PerEvaluationFlagsStartAfresh) {
    ExpectValues({{"assignment sets AssignFlag", u"x=1", 1}});
    EXPECT_TRUE(Engine.AssignFlag);
    ExpectValues({{"a later sum is not cut short", u"x+1", 2}});
    EXPECT_FALSE(Engine.AssignFlag);
    ExpectErrors({{"an error", u"1/0", DivByZero}});
    ExpectValues({{"no error carried over", u"3", 3}});
    EXPECT_FALSE(Engine.ErrorFlag);
    // Only ErrorFlag is cleared; ErrorText keeps the last raised text until another raise replaces
    // it.
    EXPECT_EQ(Engine.ErrorText, u"Error: Division By Zero"); // the text itself stays
}

TEST_F(EvaluateTest, CallerTextIsUntouchedAndResultHoldsTheValue) {
    const std::u16string text = u"6*7";
    double result = 0;
    // EvaluateExpression reports success through its return value and the value through result;
    // the engine works on its own copy in ExprText.
    EXPECT_TRUE(modCalculate::EvaluateExpression(text, result));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(text, u"6*7");
    EXPECT_EQ(Engine.ExprText, u"6*7");
}

// What a caller sees of each ending; an error text from an earlier evaluation, which the
// engine keeps, never shows in a later outcome.
TEST_F(EvaluateTest, OutcomeNamesTheEndingAndOnlyItsOwnReason) {
    using modCalculate::Ending;
    // Rows run in order on one engine: ans in the sixth row reads the 1/3 of the third, since the
    // error and help rows between leave LastAnswer alone.
    const struct {
        const char* What;
        std::u16string_view Text;
        Ending How;
        double Value;
        std::u16string_view ErrorText;
    } rows[] = {
        {"a value", u"6*7", Ending::Value, 42, u""},
        {"an error", u"1/0", Ending::Error, 0, u"Error: Division By Zero"},
        {"a value after an error", u"1/3", Ending::Value, 0.333333333333333, u""},
        {"a second error", u"2*=3", Ending::Error, 0, u"Error: Reserved Keyword"},
        {"help after an error", u"2+help", Ending::Help, 0, u""},
        {"ans carries over", u"ans", Ending::Value, 0.333333333333333, u""},
        {"help as the argument of lg, which then fails", u"lg help", Ending::Help, 0, u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Trace(row.What, row.Text));
        const modCalculate::Outcome out = modCalculate::Evaluate(std::u16string(row.Text));
        EXPECT_EQ(out.How, row.How);
        EXPECT_EQ(out.Value, row.Value);
        // The outcome's ErrorText is empty unless this evaluation ended in an error, though
        // Engine.ErrorText keeps the earlier text; in lg help the later failure still leaves the
        // ending Help.
        EXPECT_EQ(out.ErrorText, row.ErrorText);
    }
}

} // namespace
