// SPDX-License-Identifier: MIT
// The 16-bit scan of the display guards at its limits, where the window cannot bring it.
#include "DisplayText.h"

#include <gtest/gtest.h>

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

} // namespace
