// SPDX-License-Identifier: MIT
// The sum, term and factor levels: precedence, unary minus, parentheses, implicit
// multiplication, variables and assignment, and what stands where an operand is expected.
#include "EngineFixture.h"

namespace {

using namespace enginetest;
using modCalculate::Engine;

class GrammarTest : public EngineTest {};

// 2^3^2 is 2^9 = 512, not 8^2; -2^2 is -(2^2) = -4, so unary minus applies to the whole power.
TEST_F(GrammarTest, PrecedenceAndGrouping) {
    ExpectValues({
        {"* before +", u"2+3*4", 14},
        {"- groups to the left", u"2-3-4", -5},
        {"/ groups to the left", u"8/4/2", 1},
        {"^ groups to the right", u"2^3^2", 512},
        {"negative exponent", u"2^-2", 0.25},
        {"unary minus takes the whole power", u"-2^2", -4},
        {"double negation", u"--5", 5},
        {"minus after minus", u"2--3", 5},
        {"minus after times", u"2*-3", -6},
        {"parentheses", u"(2+3)*4", 20},
        {"blanks anywhere", u"  2 *  ( 3 + 4 ) ", 14},
        {"0.1+0.2 rounds to 0.3", u"0.1+0.2", 0.3},
    });
}

// 6/2(3) is 6/6 = 1, not 9; 1.2.3 is 1.2 times .3 = 0.36; 2^3 4 is 2^12 = 4096 since the
// exponent's factor includes its implicit product; 2 3^2 is 2 times 9.
TEST_F(GrammarTest, ImplicitMultiplicationBindsTighterThanDivision) {
    ExpectValues({
        {"number and parenthesis", u"2(3)", 6},
        {"two parentheses", u"(1+2)(3+4)", 21},
        {"number and constant", u"2pi", 6.28318530717959},
        {"two numbers", u"3 4", 12},
        {"tighter than /", u"6/2(3)", 1},
        {"exponent is a whole factor", u"2^3 4", 4096},
        {"second point", u"1.2.3", 0.36},
        {"a number, e and a number", u"1e5", 13.5914091422952},
        {"right operand keeps its own power", u"2 3^2", 18},
    });
}

// A missing ) is accepted only at the end of the text; any other token where ) belongs fails, and
// () fails for want of an operand.
TEST_F(GrammarTest, ParenthesisMayStayOpenAtTheEnd) {
    ExpectValues({
        {"missing ) at the end", u"(2+3", 5},
        {"two missing", u"((2", 2},
        {"inner closed, outer open", u"((1+2)*3", 9},
    });
    ExpectErrors({
        {"extra )", u"(2))", CalcError},
        {"( alone", u"(", CalcError},
        {"() is an empty operand", u"()", CalcError},
        {"something else where ) belongs", u"(2=3", CalcError},
    });
}

// With no unary plus, +5 fails where -5 works; a name never assigned raises CalcError, as does
// text left after a complete expression.
TEST_F(GrammarTest, OperandExpectedButNotThere) {
    ExpectErrors({
        {"nothing after +", u"5+", CalcError},
        {"operator first", u"*2", CalcError},
        {"no unary plus", u"+5", CalcError},
        {"foreign character", u"2+#", CalcError},
        {"foreign character as implicit factor", u"2#", CalcError},
        {"empty text", u"", CalcError},
        {"unknown name", u"y", CalcError},
        {"leftover after the expression", u"2)", CalcError},
    });
}

// = as the very first character raises CalcError, but after a blank, an operator or a function
// name it raises Reserved; after pi or ans it is left over from a finished expression.
TEST_F(GrammarTest, EqualsWhereAnOperandIsExpected) {
    ExpectErrors({
        {"first character", u"=5", CalcError},
        {"after a blank", u" =5", Reserved},
        {"after an operator", u"2*=3", Reserved},
        {"as a function argument", u"sin=1", Reserved},
        {"as abs's argument", u"abs=3", Reserved},
        {"left over after a constant", u"pi=3", CalcError},
        {"left over after ans", u"ans=3", CalcError},
    });
}

// Names are lowercased, so X reads x. In a=b=3 the right side b=3 is stored before a, and 1+(c=2)
// adds the assigned value.
TEST_F(GrammarTest, VariablesKeepTheirValuesAcrossEvaluations) {
    ExpectValues({
        {"assignment gives the value", u"x=5", 5},
        {"read back", u"x*2", 10},
        {"reassigned from itself", u"x=x+1", 6},
        {"names are lowercased", u"X", 6},
        {"chained assignment", u"a=b=3", 3},
        {"both assigned", u"a*b", 9},
        {"assignment inside a sum", u"1+(c=2)", 3},
        {"variable with a postfix part", u"x^2", 36},
        {"variable times a parenthesis", u"x(2)", 12},
    });
    // x appears once though assigned twice; the order is that of first storing, b before a.
    EXPECT_EQ(Engine.VarNames, (std::vector<std::u16string>{u"x", u"b", u"a", u"c"}));
    EXPECT_EQ(Engine.VarValues, (std::vector<double>{6, 3, 3, 2}));
}

// Once a value has been assigned, each level returns its first operand as it is, so what
// follows an assignment in parentheses is left over.
TEST_F(GrammarTest, AssignmentEndsTheLevelsAboveIt) {
    // The levels above return at once, leaving *3 and +1 over, yet the assignments inside were
    // already stored.
    ExpectErrors({{"operator after (x=2)", u"(x=2)*3", CalcError},
                  {"sum after (y=1)", u"(y=1)+1", CalcError}});
    ExpectValues({{"the assignment stayed", u"x", 2}, {"this one too", u"y", 1}});
}

// A name is stored only after its right side succeeds, so z is never added and x keeps 1.
TEST_F(GrammarTest, FailedRightSideAssignsNothing) {
    ExpectValues({{"set", u"x=1", 1}});
    ExpectErrors({
        {"undefined right side", u"x=q", CalcError},
        {"failing right side", u"x=1/0", DivByZero},
        {"new name, failing right side", u"z=ln 0", CalcError},
    });
    ExpectValues({{"unchanged", u"x", 1}});
    EXPECT_EQ(Engine.VarNames, std::vector<std::u16string>{u"x"});
}

// Whatever stands where an operand is expected is looked up as a variable, so operator
// texts can be assigned.
TEST_F(GrammarTest, OperatorTextsCanBeAssignedAsVariables) {
    // Once ) holds 5, 2+) is 2 + 5 = 7; once + holds 3, 2++ is 2 plus the variable named +, which
    // is 5.
    ExpectValues({
        {"assign to )", u")=5", 5},
        {") alone reads it", u")", 5},
        {"after +", u"2+)", 7},
        {"assign to +", u"+=3", 3},
        {"+ as operand after +", u"2++", 5},
    });
    EXPECT_EQ(Engine.VarNames, (std::vector<std::u16string>{u")", u"+"}));
}

// 0/0 reports Overflow where other divisions by zero report DivByZero, and 0^-1 counts as one;
// 10^-400 becomes 0 with no error.
TEST_F(GrammarTest, ArithmeticFailuresCarryTheirErrors) {
    ExpectErrors({
        {"division by zero", u"1/0", DivByZero},
        {"zero by zero", u"0/0", Overflow},
        {"negative by zero", u"-1/0", DivByZero},
        {"sum beyond the range", u"1.5*10^308+1.5*10^308", Overflow},
        {"difference beyond the range", u"-1.5*10^308-1.5*10^308", Overflow},
        {"product beyond the range", u"10^200*10^200", Overflow},
        {"power beyond the range", u"10^309", Overflow},
        {"negative base, fractional exponent", u"(-8)^(1/3)", CalcError},
        {"zero to a negative power", u"0^-1", DivByZero},
    });
    ExpectValues({
        {"negative base, whole exponent", u"(-2)^3", -8},
        {"zero to the zero", u"0^0", 1},
        {"tiny result underflows quietly", u"10^-400", 0},
    });
}

} // namespace
