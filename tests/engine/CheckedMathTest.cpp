// SPDX-License-Identifier: MIT
// The checked operations: which error each failure throws, and the results that must not fail.
#include "CheckedMath.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using modCalculate::CalcErr;
namespace checked = modCalculate::checked;

// The largest finite double, so that a sum, a product or a quotient by 0.5 on it must leave the
// range.
constexpr double Max = std::numeric_limits<double>::max();

// A failing case: a name for the trace, a call that must throw, and the CalcErr value it must
// throw.
struct FailRow {
    const char* What;
    std::function<double()> Operation;
    CalcErr Expected;
};

TEST(CheckedMathTest, FailuresThrowTheirErrorNumbers) {
    // Results past the double range give Overflow, and 0 / 0 is also expected as Overflow.
    // Dividing by a zero of either sign, or raising a zero to a negative power, gives
    // DivisionByZero. Inputs outside the domain give InvalidArgument, even ones as close to zero
    // as -1e-300. Exp(709.8) fails because e^709.8 is already above the largest double.
    const FailRow rows[] = {
        {"sum beyond the range", [] { return checked::Add(Max, Max); }, CalcErr::Overflow},
        {"difference beyond the range", [] { return checked::Sub(-Max, Max); }, CalcErr::Overflow},
        {"product beyond the range", [] { return checked::Mul(Max, 2); }, CalcErr::Overflow},
        {"quotient beyond the range", [] { return checked::Div(Max, 0.5); }, CalcErr::Overflow},
        {"x / 0", [] { return checked::Div(1, 0); }, CalcErr::DivisionByZero},
        {"x / -0", [] { return checked::Div(-1, -0.0); }, CalcErr::DivisionByZero},
        {"0 / 0", [] { return checked::Div(0, 0); }, CalcErr::Overflow},
        {"power beyond the range", [] { return checked::Pow(10, 309); }, CalcErr::Overflow},
        {"negative power beyond the range", [] { return checked::Pow(-10, 309); },
         CalcErr::Overflow},
        {"negative base, fraction", [] { return checked::Pow(-8, 1.0 / 3); },
         CalcErr::InvalidArgument},
        {"0 to a negative power", [] { return checked::Pow(0, -2); }, CalcErr::DivisionByZero},
        {"-0 to a negative power", [] { return checked::Pow(-0.0, -0.5); },
         CalcErr::DivisionByZero},
        {"exp beyond the range", [] { return checked::Exp(709.8); }, CalcErr::Overflow},
        {"ln 0", [] { return checked::Ln(0); }, CalcErr::InvalidArgument},
        {"ln -0", [] { return checked::Ln(-0.0); }, CalcErr::InvalidArgument},
        {"ln of a negative", [] { return checked::Ln(-1e-300); }, CalcErr::InvalidArgument},
        {"sqrt of a negative", [] { return checked::Sqrt(-1e-300); }, CalcErr::InvalidArgument},
        {"32-bit, just above", [] { return checked::RoundToInt32(2147483647.5); },
         CalcErr::Overflow},
        {"32-bit, below", [] { return checked::RoundToInt32(-2147483649.0); }, CalcErr::Overflow},
        {"16-bit", [] { return checked::ToInt16(32768); }, CalcErr::Overflow},
    };
    // A call that returns normally is reported along with its value. A throw of any other type is
    // not caught here and fails the test.
    for (const FailRow& row : rows) {
        SCOPED_TRACE(row.What);
        try {
            const double v = row.Operation();
            ADD_FAILURE() << "no failure, got " << v;
        } catch (CalcErr error) {
            EXPECT_EQ(error, row.Expected);
        }
    }
}

TEST(CheckedMathTest, EdgesThatSucceed) {
    EXPECT_EQ(checked::Pow(-2, 3), -8);
    EXPECT_EQ(checked::Pow(0, 0), 1);
    EXPECT_EQ(checked::Pow(-0.0, 0.5), 0);
    EXPECT_EQ(checked::Pow(10, -400), 0);
    EXPECT_EQ(checked::Exp(-1000), 0);
    EXPECT_EQ(checked::Div(0, 5), 0);
    EXPECT_EQ(checked::Sqrt(-0.0), 0);
    EXPECT_EQ(checked::Mul(Max, 1), Max);
    EXPECT_EQ(checked::RoundToInt32(-2147483648.5), -2147483648); // tie to even
    EXPECT_EQ(checked::RoundToInt32(2.5), 2);
    EXPECT_EQ(checked::RoundToInt32(3.5), 4);
    EXPECT_EQ(checked::ToInt16(32767), 32767);
    EXPECT_EQ(checked::Sgn(-0.0), 0);
    EXPECT_EQ(checked::Sgn(-3), -1);
}

} // namespace
