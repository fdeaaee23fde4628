// SPDX-License-Identifier: MIT
// The 16-bit scan of the display guards at its limits, where the window cannot bring it, and
// the display's number written as an operand for the engine.
#include "DisplayText.h"

#include "QtPrinters.h"
#include "modCalculate.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using modDisplayText::ScanFor;
using modDisplayText::ScanOutcome;

TEST(ScanFor, FindsACharacterAtEveryReachablePosition) {
    std::int16_t scanIndex = -5;
    EXPECT_EQ(ScanFor(scanIndex, "", u'.'), ScanOutcome::NotFound);
    EXPECT_EQ(ScanFor(scanIndex, ".", u'.'), ScanOutcome::Found);
    EXPECT_EQ(scanIndex, 1);
    EXPECT_EQ(ScanFor(scanIndex, "12.5", u'.'), ScanOutcome::Found);
    EXPECT_EQ(scanIndex, 3);
    EXPECT_EQ(ScanFor(scanIndex, "1e5", u'E'), ScanOutcome::NotFound);

    const QString longest(32767, u'1');
    EXPECT_EQ(ScanFor(scanIndex, longest, u'.'), ScanOutcome::NotFound);
    EXPECT_GT(scanIndex, 0); // no step past 32767, which would wrap to -32768
    EXPECT_EQ(ScanFor(scanIndex, QString(32766, u'1') + u'.', u'.'), ScanOutcome::Found);
    EXPECT_EQ(scanIndex, 32767);
}

TEST(ScanFor, RefusesATextBeyondTheSixteenBitRange) {
    std::int16_t scanIndex = 0;
    EXPECT_EQ(ScanFor(scanIndex, QString(32768, u'.'), u'.'), ScanOutcome::TooLong);
    EXPECT_EQ(ScanFor(scanIndex, QString(65537, u'.'), u'.'), ScanOutcome::TooLong);
}

// Every number the display can show goes into Expression so that the engine reads it back as
// that number; what is no number gives no operand.
TEST(OperandText, ReadsBackAsTheNumberShown) {
    const struct {
        const char* Shown;
        std::optional<QString> Operand;
    } rows[] = {
        {"15", "15"},
        {"0.333333333333333", "0.333333333333333"},
        {"12.", "12."},
        {".5", ".5"},
        {"007", "007"},
        {"-2", "(-2)"},
        {"-0.25", "(-0.25)"},
        {"1E+20", "(100000000000000000000)"},
        {"1E+40", "(10000000000000000000000000000000000000000)"},
        {"1.23456789012346E+15", "(1234567890123460)"},
        {"1E-05", "(0.00001)"},
        {"1.5E-07", "(0.00000015)"},
        {"-2.5E-11", "(-0.000000000025)"},
        {"1E+052", "(10000000000000000000000000000000000000000000000000000)"},
        {"(", std::nullopt},
        {".", std::nullopt},
        {"2(", std::nullopt},
        {"1E+", std::nullopt},
        {"1E+400", std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Shown);
        const auto operand = modDisplayText::OperandText(r.Shown);
        EXPECT_EQ(operand, r.Operand);
        if (!operand) continue;
        double read = 0;
        ASSERT_TRUE(modCalculate::EvaluateExpression(operand->toStdU16String(), read));
        EXPECT_EQ(read, *modDisplayText::StrictNumber(r.Shown));
    }
}

} // namespace
