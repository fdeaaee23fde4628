// SPDX-License-Identifier: MIT
// The keywords, the functions with their formulas as written, and their angle units.
#include "EngineFixture.h"
#include "Parsing.h"

#include <set>
#include <string_view>

namespace {

using namespace enginetest;
using modCalculate::Engine;

// SetUp gives each test a fresh engine, but the rows inside one test share it, which the ans and
// angle-unit tests rely on.
class BuiltinsTest : public EngineTest {};

// One text, one answer: the circular functions always take degrees and the hyperbolic ones a
// plain number, whatever was evaluated before.
TEST_F(BuiltinsTest, AngleUnitsDoNotDependOnEarlierEvaluations) {
    // The same table runs three times: on a fresh engine, after a successful sin, and after a
    // failed cos. Any angle unit left behind by either call would therefore change a value here.
    // The rows also show that hcos 0 gives 1 while hcos 710 overflows.
    const auto expectUnits = [] {
        ExpectValues({
            {"sec in degrees", u"sec 60", 2},
            {"csc in degrees", u"csc 30", 2},
            {"tan in degrees", u"tan 45", 1},
            {"cot in degrees", u"cot 45", 1},
            {"hsin of a plain number", u"hsin 1", 1.1752011936438},
            {"htan of a plain number", u"htan 1", 0.761594155955765},
            {"hsec of a plain number", u"hsec 1", 0.648054273663885},
            {"hcot of a plain number", u"hcot 1", 1.31303528549933},
            {"hcsc of a plain number", u"hcsc 1", 0.850918128239322},
            {"hcos of 0", u"hcos 0", 1},
            {"inverse functions answer in radians", u"isin 0.5", 0.523598775598299},
            {"icos in radians", u"icos 0.5", 1.0471975511966},
        });
        ExpectErrors({{"hcos overflows", u"hcos 710", Overflow}});
    };
    {
        SCOPED_TRACE("fresh engine");
        expectUnits();
    }
    ExpectValues({{"sin", u"sin 30", 0.5}});
    {
        SCOPED_TRACE("after sin");
        expectUnits();
    }
    ExpectErrors({{"cos without argument", u"cos", CalcError}});
    {
        SCOPED_TRACE("after a failed cos");
        expectUnits();
    }
}

// The expected 114.59301348013 is the cosecant of half a degree, which shows that both the inner
// and the outer function read their argument in degrees.
TEST_F(BuiltinsTest, NestedCircularFunctionsBothTakeDegrees) {
    // sin 30 is 0.5, and csc takes that as 0.5 degrees.
    ExpectValues({{"csc of sin", u"csc(sin 30)", 114.59301348013}});
}

// tan 90 and sec 90 give about 1.633e16 rather than an error, because 90 degrees converts to a
// value that is not exactly pi/2. The cosine is therefore tiny but not zero. Only cot 0, where the
// tangent is exactly 0, divides by zero.
TEST_F(BuiltinsTest, CircularFunctionsInDegrees) {
    ExpectValues({
        {"sin", u"sin 30", 0.5},
        {"cos", u"cos 60", 0.5},
        {"tan", u"tan 45", 1},
        {"cot", u"cot 45", 1},
        {"tan 90 is large, not an error", u"tan 90", 1.63312393531954e16},
        {"sec 90 likewise", u"sec 90", 1.63312393531954e16},
        {"negative argument", u"sin -30", -0.5},
        {"names in capitals", u"SIN 30", 0.5},
    });
    ExpectErrors({{"cot 0", u"cot 0", DivByZero}});
}

// Degrees convert as x * (pi / 180); (x * pi) / 180 rounds differently in the last place
// (0.731353701619171 and 0.869286737816226).
TEST_F(BuiltinsTest, DegreesConvertByOneProductWithPiOver180) {
    // The values are compared exactly, so computing (x * pi) / 180 instead would fail on the last
    // digit shown in the comment above.
    ExpectValues({
        {"cos 43", u"cos 43", 0.73135370161917},
        {"tan 41", u"tan 41", 0.869286737816227},
    });
}

// The argument is one whole factor, including its power and any implicit products. So sin(30)^2 is
// the sine of 900 degrees, not the square of sin 30, and abs 3 4 is abs of 12. An explicit + or *
// ends the argument, while a trailing ! is taken into it, which makes abs(-3)! fail.
TEST_F(BuiltinsTest, ArgumentIsOneWholeFactor) {
    ExpectValues({
        {"power belongs to the argument", u"sin(30)^2", 6.12323399573677e-16},
        {"abs of a square", u"abs(-2)^2", 4},
        {"product after the function", u"abs(-2)*3", 6},
        {"sum after the function", u"sin 30 + 1", 1.5},
        {"function as implicit factor", u"2sin30", 1},
        {"no parentheses needed", u"sin30", 0.5},
        {"implicit multiplication in the argument", u"abs 3 4", 12},
        {"nested functions", u"abs -sr 16", 4},
    });
    ExpectErrors({{"factorial belongs to the argument", u"abs(-3)!", CalcError}});
}

// The inverse formulas are kept as written, not as textbooks give them.
TEST_F(BuiltinsTest, InverseFormulasAsWritten) {
    // These rows fix the engine's own formulas. For example, icot 1 gives 3pi/4, isec -2 gives the
    // negative of isec 2, and icsc -2 gives about -4.0. Rewriting any formula in another form
    // would change these values.
    ExpectValues({
        {"isin", u"isin 0.5", 0.523598775598299},
        {"icos", u"icos 0.5", 1.0471975511966},
        {"icos of a negative", u"icos -0.5", 2.0943951023932},
        {"itan", u"itan 1", 0.785398163397448},
        {"icot 1 is 3 pi / 4", u"icot 1", 2.35619449019234},
        {"icot 0", u"icot 0", 1.5707963267949},
        {"isec 2", u"isec 2", 2.42786827464503},
        {"isec -2", u"isec -2", -2.42786827464503},
        {"icsc 2", u"icsc 2", 0.857071947850131},
        {"icsc -2", u"icsc -2", -3.99866460143992},
        {"ihsin", u"ihsin 1", 0.881373587019543},
        {"ihcsc", u"ihcsc 1", 0.881373587019543},
        {"ihcsc of a negative", u"ihcsc -1", -0.881373587019543},
        {"ihcos", u"ihcos 2", 1.31695789692482},
        {"ihsec", u"ihsec 0.5", 1.31695789692482},
        {"ihcot", u"ihcot 2", 0.549306144334055},
        {"ihtan", u"ihtan 0.5", 0.549306144334055},
    });
}

// One function can fail in two ways. Where its formula divides by zero it gives the division
// error, as with isin 1 and ihtan 1. Outside its domain it gives the general calculation error, as
// with isin 2 and ihtan -1. Squaring a huge argument, as in icsc 10^200, overflows instead.
TEST_F(BuiltinsTest, DomainErrors) {
    ExpectErrors({
        {"isin at 1", u"isin 1", DivByZero},
        {"icos at 1", u"icos 1", DivByZero},
        {"isin beyond 1", u"isin 2", CalcError},
        {"icsc at 1", u"icsc 1", DivByZero},
        {"isec at -1", u"isec -1", DivByZero},
        {"icsc inside 1", u"icsc 0.5", CalcError},
        {"ihtan at 1", u"ihtan 1", DivByZero},
        {"ihtan at -1", u"ihtan -1", CalcError},
        {"ihcot at 1", u"ihcot 1", DivByZero},
        {"ihcot inside 1", u"ihcot 0", CalcError},
        {"ihcos below 1", u"ihcos 0.5", CalcError},
        {"ihcos at -1", u"ihcos -1", CalcError},
        {"ihsec at 0", u"ihsec 0", DivByZero},
        {"ihsec beyond 1", u"ihsec 2", CalcError},
        {"ihsec of a negative", u"ihsec -0.5", CalcError},
        {"ihcsc at 0", u"ihcsc 0", DivByZero},
        {"ihsin where x + root comes out 0", u"ihsin -100000000", CalcError},
        {"square of the argument overflows", u"icsc 10^200", Overflow},
        {"hcsc at 0", u"hcsc 0", DivByZero},
        {"hcot at 0", u"hcot 0", DivByZero},
        {"hsin overflows", u"hsin -710", Overflow},
        {"csc at 0", u"csc 0", DivByZero},
        {"sr of a negative", u"sr(-1)", CalcError},
        {"ln of 0", u"ln 0", CalcError},
        {"ln of a negative", u"ln -1", CalcError},
        {"lg of 0", u"lg 0", CalcError},
    });
}

TEST_F(BuiltinsTest, LogarithmsAndRoots) {
    ExpectValues({
        {"lg", u"lg 1000", 3},
        {"lg of 2", u"lg 2", 0.301029995663981},
        {"ln of e", u"ln e", 1},
        {"ln of a power", u"ln e^2", 2},
        {"sr", u"sr 16", 4},
        {"abs", u"abs -3", 3},
    });
}

// lg does not check for a failed argument: it reads as 0, whose logarithm then fails and
// leaves the last word.
TEST_F(BuiltinsTest, LgComputesEvenAfterItsArgumentFailed) {
    // Both rows share the argument 0^-1, which divides by zero. ln stops with that error, while lg
    // still takes the logarithm of 0, and its own calculation error replaces the first.
    ExpectErrors({
        {"ln keeps its argument's error", u"ln 0^-1", DivByZero},
        {"lg's own error comes last", u"lg 0^-1", CalcError},
    });
}

// The names a caller is given are exactly those the grammar dispatches to a built-in.
TEST_F(BuiltinsTest, BuiltinNamesAreTheDispatchedNames) {
    // Duplicates are caught by comparing the set's size with the list's size. The set must then
    // equal these 31 names exactly, and FindBuiltin must return an entry for each listed name.
    const auto names = modCalculate::BuiltinNames();
    const std::set<std::u16string_view> listed(names.begin(), names.end());
    EXPECT_EQ(listed.size(), names.size()) << "a name is listed twice";
    const std::set<std::u16string_view> language = {
        u"ans",  u"rnd",   u"help",  u"abs",   u"sr",    u"lg",    u"ln",   u"sin",
        u"cos",  u"tan",   u"cot",   u"sec",   u"csc",   u"hsin",  u"hcos", u"htan",
        u"hcot", u"hsec",  u"hcsc",  u"isin",  u"icos",  u"itan",  u"icot", u"isec",
        u"icsc", u"ihsin", u"ihcos", u"ihtan", u"ihcot", u"ihsec", u"ihcsc"};
    EXPECT_EQ(listed, language);
    for (const std::u16string_view name : names)
        EXPECT_NE(modCalculate::FindBuiltin(name), nullptr) << Ascii(name);
}

TEST_F(BuiltinsTest, Constants) {
    // Constant names ignore case, as u"E" giving e shows. A number directly before a constant
    // multiplies it, as in 2pi.
    ExpectValues({
        {"pi", u"pi", 3.14159265358979},
        {"e", u"E", 2.71828182845905},
        {"two pi", u"2pi", 6.28318530717959},
        {"e squared", u"e^2", 7.38905609893065},
    });
}

TEST_F(BuiltinsTest, AnsIsTheLastSuccessfulResult) {
    // ans starts at 0 on a fresh engine and changes only on success, so the 1/0 failure leaves it
    // at 50 from ans*2.
    ExpectValues({
        {"0 before any success", u"ans", 0},
        {"a result", u"2+3", 5},
        {"ans", u"ans", 5},
        {"ans with a power", u"ans^2", 25},
        {"ans is now 25", u"ans*2", 50},
    });
    ExpectErrors({{"a failure", u"1/0", DivByZero}});
    ExpectValues({{"unchanged by the failure", u"ans", 50}});
}

TEST_F(BuiltinsTest, RndLiesInTheUnitIntervalAndReseedsEachTime) {
    // All 200 draws must lie in [0, 1), and at least two of them must differ.
    std::set<double> seen;
    for (int i = 0; i < 200; ++i) {
        const Outcome out = Evaluate(u"rnd");
        ASSERT_TRUE(out.Ok);
        EXPECT_GE(out.Value, 0.0);
        EXPECT_LT(out.Value, 1.0);
        seen.insert(out.Value);
    }
    EXPECT_GT(seen.size(), 1u);

    ExpectValues({{"times zero", u"rnd*0", 0}});
    // No argument: what follows is an implicit factor.
    const Outcome scaled = Evaluate(u"rnd(5)");
    ASSERT_TRUE(scaled.Ok);
    EXPECT_GE(scaled.Value, 0.0);
    EXPECT_LT(scaled.Value, 5.0);
}

} // namespace
