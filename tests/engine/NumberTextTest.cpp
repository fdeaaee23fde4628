// SPDX-License-Identifier: MIT
// Tests of the 15-digit rounding, the standard number text and the leading-number value.
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using modNumberText::LeadingNumberValue;
using modNumberText::NumberText;
using modNumberText::RoundTo15Digits;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// An input and the text NumberText must give for it, compared exactly.
struct TextRow {
    double value;
    const char16_t* text;
};

// At most 15 significant digits are kept, trailing zeros dropped: 123456789.123456789 gives
// 123456789.123457, and the 16-digit 1234567890123456 rounds to 1.23456789012346E+15, switching to
// exponent form.
TEST(NumberText, FormsOfTypicalValues) {
    const TextRow rows[] = {
        {3, u"3"},
        {0.5, u"0.5"},
        {-0.25, u"-0.25"},
        {1.0 / 3, u"0.333333333333333"},
        {2.0 / 3, u"0.666666666666667"},
        {-2.0 / 3, u"-0.666666666666667"},
        {0.1 + 0.2, u"0.3"},
        {100, u"100"},
        {12345.678, u"12345.678"},
        {123456789.123456789, u"123456789.123457"},
        {123456789012345, u"123456789012345"},
        {1234567890123456, u"1.23456789012346E+15"},
        {1.5e-7, u"1.5E-07"},
        {std::pow(2.0, 60), u"1.15292150460685E+18"},
        {1e100, u"1E+100"},
        {-1.5e-100, u"-1.5E-100"},
        {3.14159265358979, u"3.14159265358979"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(NumberText(row.value), row.text) << row.value;
}

// Where plain form gives way to exponent form, from both sides and for both signs.
TEST(NumberText, PlainAndExponentBoundaries) {
    // Plain form covers magnitudes from 1e-4 up to below 1e15, and the exponent has at least two
    // digits: 0.00001 gives 1E-05, 1e15 gives 1E+15.
    const TextRow rows[] = {
        {0.0001, u"0.0001"},
        {0.00012345, u"0.00012345"},
        {0.00001, u"1E-05"},
        {0.000099999, u"9.9999E-05"},
        {-0.0001, u"-0.0001"},
        {-0.00005, u"-5E-05"},
        {1e14, u"100000000000000"},
        {99999999999999.9, u"99999999999999.9"},
        {999999999999999, u"999999999999999"},
        {999999999999999.375, u"999999999999999"},
        {1e15, u"1E+15"},
        {-1e15, u"-1E+15"},
        {-123456789012345, u"-123456789012345"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(NumberText(row.value), row.text) << row.value;
}

// Rounding to 15 digits can carry into a new leading digit and change the form.
TEST(NumberText, RoundingCarriesAcrossPowerOfTen) {
    // 999999999999999.5 rounds to 1000000000000000, which is 1e15 and so takes exponent form;
    // 0.9999999999999999 rounds to 1.
    const TextRow rows[] = {
        {999999999999999.5, u"1E+15"},
        {999999999999999.875, u"1E+15"},
        {0.00009999999999999999, u"0.0001"},
        {9.999999999999999e-6, u"1E-05"},
        {99999999999999.99, u"100000000000000"},
        {-9.9999999999999999e99, u"-1E+100"},
        {0.9999999999999999, u"1"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(NumberText(row.value), row.text) << row.value;
}

// -0.0 shows no sign. In the ties the 15th digit decides: ...344|5 stays 344 and ...345|5 becomes
// 346. DBL_MAX shows its rounded digits although that value itself is beyond the double range.
TEST(NumberText, ZerosExtremesAndTies) {
    const TextRow rows[] = {
        {0.0, u"0"},
        {-0.0, u"0"},
        {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
        // A subnormal keeps few bits: its text shows the value it really holds.
        {-1e-310, u"-9.99999999999997E-311"},
        {DBL_MIN, u"2.2250738585072E-308"},
        {DBL_MAX, u"1.79769313486232E+308"},
        {-DBL_MAX, u"-1.79769313486232E+308"},
        // Exact decimal ties at the 16th digit go to the even neighbour.
        {1234567890123445, u"1.23456789012344E+15"},
        {1234567890123455, u"1.23456789012346E+15"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(NumberText(row.value), row.text) << row.value;
}

TEST(NumberText, NonFiniteInputGivesReadableText) {
    EXPECT_EQ(NumberText(Inf), u"Infinity");
    EXPECT_EQ(NumberText(-Inf), u"-Infinity");
    EXPECT_EQ(NumberText(std::nan("")), u"NaN");
}

struct RoundRow {
    double value;
    double rounded;
};

// The result is the double nearest the 15-digit decimal: 2^60 = 1152921504606846976 gives
// 1.15292150460685e18, and 1.797693134862314e308 rounds down to 1.79769313486231e308, still
// finite.
TEST(RoundTo15Digits, RoundsToNearestFifteenDigitDecimal) {
    const RoundRow rows[] = {
        {0.1 + 0.2, 0.3},
        {1.0 / 3, 0.333333333333333},
        {2.0 / 3, 0.666666666666667},
        {-2.0 / 3, -0.666666666666667},
        {3.141592653589793, 3.14159265358979},
        {std::pow(2.0, 60), 1.15292150460685e18},
        {1e15, 1e15},
        {999999999999999.5, 1e15},
        {1234567890123445, 1234567890123440},
        {1234567890123455, 1234567890123460},
        {1.797693134862314e308, 1.79769313486231e308},
        {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()},
        {DBL_MIN, 2.2250738585072e-308},
        {7, 7},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RoundTo15Digits(row.value), row.rounded) << row.value;
}

// DBL_MAX and the double just below it both round up to 1.79769313486232e308, past DBL_MAX, so the
// result is infinity with the input's sign.
TEST(RoundTo15Digits, BeyondDoubleRangeAfterRoundingIsInfinite) {
    EXPECT_EQ(RoundTo15Digits(DBL_MAX), Inf);
    EXPECT_EQ(RoundTo15Digits(-DBL_MAX), -Inf);
    EXPECT_EQ(RoundTo15Digits(std::nextafter(DBL_MAX, 0.0)), Inf);
}

TEST(RoundTo15Digits, NonFiniteAndZeroPassThrough) {
    EXPECT_EQ(RoundTo15Digits(Inf), Inf);
    EXPECT_EQ(RoundTo15Digits(-Inf), -Inf);
    EXPECT_TRUE(std::isnan(RoundTo15Digits(std::nan(""))));
    EXPECT_EQ(RoundTo15Digits(0.0), 0.0);
    // signbit is checked because == treats -0.0 and 0.0 as equal; rounding keeps the sign that
    // NumberText drops.
    EXPECT_TRUE(std::signbit(RoundTo15Digits(-0.0)));
}

struct LeadingRow {
    const char16_t* text;
    double value;
};

// Reading stops where the number can't go on: E counts only with digits after it, signed or not,
// so 1E+ and 1e-x read 1; a second point or a blank ends it. Leading spaces are skipped.
TEST(LeadingNumberValue, ReadsTheLongestLeadingNumber) {
    const LeadingRow rows[] = {
        {u"12+", 12},
        {u".5", 0.5},
        {u"-.5", -0.5},
        {u"+7", 7},
        {u"-0.25", -0.25},
        {u"1E+15", 1e15},
        {u"1e-3", 0.001},
        {u"1.5E3x", 1500},
        {u"2.5e2.5", 250},
        {u"1E", 1},
        {u"1E+", 1},
        {u"1e-x", 1},
        {u"1.2.3", 1.2},
        {u"12 34", 12},
        {u"   42abc", 42},
        {u"0.", 0},
        {u"007", 7},
        {u"12345678901234567890", 12345678901234567890.0},
        {u"0.333333333333333", 0.333333333333333},
        {u"4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LeadingNumberValue(row.text), row.value)
            << std::string(row.text, row.text + std::char_traits<char16_t>::length(row.text));
}

// Anything that can't start a number gives 0, never negative zero: a sign or point alone, a sign
// before a blank, a leading tab, letters.
TEST(LeadingNumberValue, NoNumberReadsAsZero) {
    const char16_t* const texts[] = {
        u"", u"(", u"-", u"+", u".", u"-.", u"E5", u"- 5", u"\t42", u"abc", u"\uFF15", u"pi",
    };
    for (const char16_t* text : texts) {
        const double value = LeadingNumberValue(text);
        EXPECT_EQ(value, 0.0) << std::string(text, text + std::char_traits<char16_t>::length(text));
        EXPECT_FALSE(std::signbit(value));
    }
}

// The value with its exponent decides: 1000E306 is 1e309 and infinite, 0.001E310 is 1e307 and
// finite; below the least subnormal reads as 0, and 10000E-320 lands among the subnormals at
// 1e-316.
TEST(LeadingNumberValue, OutOfRangeReadsAsInfinityOrZero) {
    const LeadingRow rows[] = {
        {u"1E400", Inf},
        {u"-1E400", -Inf},
        {u"1.79769313486232E+308", Inf},
        {u"1000E306", Inf},
        {u"1e99999999999999999999999", Inf},
        {u"0.001E310", 1e307},
        {u"1E-400", 0},
        {u"2E-324", 0},
        {u"10000E-320", 1e-316},
        {u"0E999999999999999999999", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LeadingNumberValue(row.text), row.value)
            << std::string(row.text, row.text + std::char_traits<char16_t>::length(row.text));

    // Long digit runs: the order of magnitude, not the length, decides.
    const std::u16string nines(400, u'9');
    EXPECT_EQ(LeadingNumberValue(nines), Inf);
    EXPECT_EQ(LeadingNumberValue(u"0." + std::u16string(400, u'0') + u"1"), 0.0);
    // 1e-401 scaled by 10^401 is exactly 1, so the zeros after the point all count.
    EXPECT_EQ(LeadingNumberValue(u"0." + std::u16string(400, u'0') + u"1E401"), 1.0);
    // 400 nines times 1e-400 is 1 minus 1e-400, whose nearest double is 1.
    EXPECT_EQ(LeadingNumberValue(nines + u"E-400"), 1.0);
}

// Doubles spread over the whole range: random bit patterns (every exponent) and values of
// ordinary size at every power of ten.
std::vector<double> SampleDoubles() {
    // The fixed seed gives the same samples on every run, so a failure reproduces.
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    while (values.size() < 100000) {
        const std::uint64_t bits = random();
        double x = 0;
        // The 64 random bits taken as a double reach every sign and exponent; infinities and NaNs
        // are dropped, leaving 100000 finite values.
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) values.push_back(x);
    }
    // Another 100000 values of ordinary size, a number from -10 to 10 times 10^-25 through 10^25,
    // where both text forms occur.
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-25, 25);
    for (int k = 0; k < 100000; ++k)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    return values;
}

// For each sample the text reads back as exactly the rounded value, rounding again changes
// nothing, and the rounded value prints the same text.
TEST(NumberTextProperties, TextReadsBackAsTheRoundedValue) {
    for (const double x : SampleDoubles()) {
        const double rounded = RoundTo15Digits(x);
        const std::u16string text = NumberText(x);
        // For x near DBL_MAX the rounded value is infinite, and the text's 15 digits must read
        // back as infinity too.
        ASSERT_EQ(LeadingNumberValue(text), rounded) << x;
        ASSERT_EQ(RoundTo15Digits(rounded), rounded) << x;
        if (std::isfinite(rounded)) {
            ASSERT_EQ(NumberText(rounded), text) << x;
            const double magnitude = std::fabs(rounded);
            // The form is decided by the rounded magnitude, so 999999999999999.5, rounding to
            // 1e15, counts as exponent form.
            const bool exponentForm = magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e15);
            ASSERT_EQ(text.find(u'E') != std::u16string::npos, exponentForm) << x;
        }
    }
}

} // namespace
