// SPDX-License-Identifier: MIT
// Tests of the UTF-8 conversions of the command line.
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

using modCommandLine::DecodeUtf8;
using modCommandLine::EncodeUtf8;

namespace {

// One table row: a name printed when the row fails, the input bytes, and the UTF-16 text that
// DecodeUtf8 must return for them.
struct DecodeRow {
    const char* name;
    std::string bytes;
    std::u16string text;
};

TEST(DecodeUtf8, WellFormedText) {
    // The rows cover each encoded length at its edges: one to four bytes, the code points on
    // either side of the surrogate range, and U+10FFFF. The NUL row is built with an explicit
    // length of 3 because a plain literal would end at the NUL.
    const DecodeRow rows[] = {
        {"ascii", "sin(30)+2", u"sin(30)+2"},
        {"empty", "", u""},
        {"nul kept",
         std::string("1\0"
                     "2",
                     3),
         std::u16string(u"1\0"
                        u"2",
                        3)},
        {"two bytes", "\xC2\xA0\xDF\xBF", u"\u00A0\u07FF"},
        {"three bytes", "\xE0\xA0\x80\xE8\xAE\xA1\xEF\xBF\xBF", u"\u0800\u8BA1\uFFFF"},
        {"last before surrogates", "\xED\x9F\xBF", u"\uD7FF"},
        {"first after surrogates", "\xEE\x80\x80", u"\uE000"},
        {"four bytes to a pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"smallest four-byte", "\xF0\x90\x80\x80", u"\U00010000"},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    // EXPECT_EQ does not stop the test, so every failing row is reported with its name, not just
    // the first.
    for (const auto& row : rows)
        EXPECT_EQ(DecodeUtf8(row.bytes), row.text) << row.name;
}

// One U+FFFD for each maximal ill-formed subpart; the next byte that could start a
// character is read again, so nothing valid after a fault is lost.
TEST(DecodeUtf8, IllFormedBytesBecomeReplacementCharacters) {
    // Where a lead byte is followed by a byte outside the range that lead allows, as with the
    // overlong, surrogate and above-U+10FFFF rows, the lead stands alone and each later byte is
    // judged again, giving one U+FFFD per byte. A truncated sequence whose bytes were valid so far
    // gives a single U+FFFD. In "\xE8\xC2\xA0", for example, E8 ends at C2, and C2 A0 then decodes
    // as U+00A0.
    const DecodeRow rows[] = {
        {"stray continuation",
         "1\x80"
         "2",
         u"1\uFFFD2"},
        {"two stray continuations", "\x80\xBF", u"\uFFFD\uFFFD"},
        {"invalid bytes", "\xFE\xFF", u"\uFFFD\uFFFD"},
        {"overlong two-byte lead",
         "\xC0\xAF"
         "1",
         u"\uFFFD\uFFFD"
         "1"},
        {"overlong slash C1", "\xC1\xBF", u"\uFFFD\uFFFD"},
        {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"encoded high surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded low surrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead F5", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at end", "2+\xE8\xAE", u"2+\uFFFD"},
        {"truncated four-byte at end", "\xF0\x9F\x98", u"\uFFFD"},
        {"truncated before ascii",
         "\xE8\xAE"
         "1",
         u"\uFFFD"
         "1"},
        {"truncated before a lead", "\xE8\xC2\xA0", u"\uFFFD\u00A0"},
        {"lead then lead", "\xC2\xC2\xA0", u"\uFFFD\u00A0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DecodeUtf8(row.bytes), row.text) << row.name;
}

// The round-trip string holds a character of each encoded length, so it checks that encoding
// undoes decoding at every length.
TEST(EncodeUtf8, RoundTripsAndReplacesUnpairedSurrogates) {
    const std::string wellFormed = "x=1 \xC2\xA0\xE8\xAE\xA1\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(wellFormed)), wellFormed);
    EXPECT_EQ(EncodeUtf8(u"Error: Overflow"), "Error: Overflow");

    // A surrogate is kept only as a high one directly followed by a low one. Any other surrogate
    // becomes U+FFFD, written as the three bytes EF BF BD. A low surrogate before a high one, as
    // in reversed, therefore counts as two lone surrogates.
    const std::u16string lone{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
    EXPECT_EQ(EncodeUtf8(lone), "a\xEF\xBF\xBD"
                                "b\xEF\xBF\xBD");
    const std::u16string reversed{char16_t(0xDC00), char16_t(0xD800)};
    EXPECT_EQ(EncodeUtf8(reversed), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
