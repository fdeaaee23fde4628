// SPDX-License-Identifier: MIT
// What may follow an operand: factorial, power and implicit multiplication.
#include "EngineFixture.h"

namespace {

using namespace enginetest;

class PostfixTest : public EngineTest {};

// -3! is -(3!) = -6; 2^3! is 2^6 = 64 since the exponent takes its factorial; 3!2^2 is 6 times 4 =
// 24. (2.5+0.5)! works because the sum is exactly 3.
TEST_F(PostfixTest, Factorial) {
    ExpectValues({
        {"zero", u"0!", 1},
        {"small", u"5!", 120},
        {"negative zero is zero", u"(-0)!", 1},
        {"unary minus applies after", u"-3!", -6},
        {"then a sum", u"5!+3", 123},
        {"in parentheses", u"(5!)", 120},
        {"exponent takes the factorial", u"2^3!", 64},
        {"factorial then power", u"3!^2", 36},
        {"factorial then implicit factor", u"3!2", 12},
        {"implicit factor keeps its postfix", u"3!2^2", 24},
        {"largest that fits", u"170!", 7.257415615308e306},
        {"whole value from a sum", u"(2.5+0.5)!", 6},
    });
}

// Past 32 bits a number overflows before its sign is looked at, so (-3000000000)! is Overflow, not
// CalcError.
TEST_F(PostfixTest, FactorialFailures) {
    ExpectErrors({
        {"repeated", u"5!!", CalcError},
        {"repeated after blanks", u"3! !", CalcError},
        {"fraction", u"2.5!", CalcError},
        {"negative", u"(-1)!", CalcError},
        {"beyond the double range", u"171!", Overflow},
        {"beyond 16 bits", u"32768!", Overflow},
        {"beyond 32 bits", u"3000000000!", Overflow},
        {"beyond 32 bits, negative too", u"(-3000000000)!", Overflow},
        {"nothing after the ^", u"3!^", CalcError},
    });
}

// The 32-bit range check comes before the whole-number check, and rounds ties to even.
TEST_F(PostfixTest, FactorialRangeCheckRoundsToEven) {
    // 2147483647.5 rounds to even 2147483648, outside the 32-bit range, so Overflow; -2147483648.5
    // rounds to -2147483648, inside, so a later check gives CalcError.
    ExpectErrors({
        {"just outside rounds out", u"2147483647.5!", Overflow},
        {"just inside rounds in", u"(-2147483648.5)!", CalcError},
        {"fraction inside the range", u"2147483646.5!", CalcError},
        {"whole, past 16 bits", u"2147483647!", Overflow},
    });
}

// ans is 256, from 2^2^3 = 2^8 the row before; sin30 is 0.5, so the argument is in degrees.
TEST_F(PostfixTest, PowerAndImplicitMultiplication) {
    ExpectValues({
        {"power of a parenthesis", u"(1+1)^10", 1024},
        {"power takes a unary minus", u"2^-1", 0.5},
        {"power of a power", u"2^2^3", 256},
        {"implicit with ans, 256 from the row before", u"2ans", 512},
        {"implicit with a function", u"2sin30", 1},
        {"implicit chain", u"2 3 4", 24},
    });
    ExpectErrors({{"nothing after ^", u"2^", CalcError}});
}

} // namespace
