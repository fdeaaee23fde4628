// SPDX-License-Identifier: MIT
// libFuzzer target: every 8 bytes of the input are a double, any bit pattern; its NumberText
// must have the standard form and read back as its 15-digit rounding. The whole input is also
// a UTF-16 text (each byte a code unit; 0xFF hi lo the unit hi * 256 + lo) whose leading-number
// value must match the C library's reading of the same longest leading number.
#include "NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using modNumberText::IsDigit;
using modNumberText::LeadingNumberValue;
using modNumberText::NumberText;
using modNumberText::RoundTo15Digits;

// "-1.23456789012346E-308" and "-0.000123456789012346" are the longest forms.
constexpr std::size_t MaxTextLength = 22;

void Require(bool condition, const char* what, double x, const std::u16string& text) {
    if (condition) return;
    std::string ascii(text.begin(), text.end());
    std::fprintf(stderr, "violated: %s\nx = %.17g (%a)\ntext = \"%s\"\n", what, x, x,
                 ascii.c_str());
    std::abort();
}

std::size_t CountDigits(std::u16string_view s) {
    std::size_t n = 0;
    for (const char16_t c : s)
        n += IsDigit(c);
    return n;
}

// True when `digits` is a run of digits whose fraction part, if any, is not empty and does
// not end in "0". `plain` allows a leading "0." for magnitudes below 1.
bool WellFormedDigits(std::u16string_view digits, bool plain) {
    const std::size_t point = digits.find(u'.');
    const std::u16string_view whole = digits.substr(0, point);
    if (whole.empty() || CountDigits(whole) != whole.size()) return false;
    if (whole.size() > 1 && whole[0] == u'0') return false;
    if (!plain && whole.size() != 1) return false;
    if (point == std::u16string_view::npos) return true;
    const std::u16string_view fraction = digits.substr(point + 1);
    return !fraction.empty() && CountDigits(fraction) == fraction.size() && fraction.back() != u'0';
}

// Significant digits: all digits but the leading zeros.
std::size_t SignificantDigits(std::u16string_view digits) {
    const std::size_t first = digits.find_first_of(u"123456789");
    return first == std::u16string_view::npos ? 0 : CountDigits(digits.substr(first));
}

void CheckForm(double x, double r, const std::u16string& text) {
    Require(text.size() <= MaxTextLength, "text too long", x, text);
    if (r == 0) {
        Require(text == u"0", "zero is not \"0\"", x, text);
        return;
    }
    Require((text[0] == u'-') == (r < 0), "sign differs", x, text);
    const std::u16string_view body = std::u16string_view(text).substr(r < 0 ? 1 : 0);
    const double magnitude = std::fabs(r);
    const std::size_t e = body.find(u'E');
    const bool plain = magnitude >= 0.0001 && magnitude < 1e15;
    Require(plain == (e == std::u16string_view::npos), "plain and exponent forms mixed up", x,
            text);
    const std::u16string_view digits = body.substr(0, e);
    Require(WellFormedDigits(digits, plain), "malformed digits", x, text);
    Require(SignificantDigits(digits) <= 15, "more than 15 significant digits", x, text);
    if (plain) return;
    const std::u16string_view exponent = body.substr(e + 1);
    Require(exponent.size() >= 3 && exponent.size() <= 4 &&
                (exponent[0] == u'+' || exponent[0] == u'-') &&
                CountDigits(exponent.substr(1)) == exponent.size() - 1,
            "malformed exponent", x, text);
}

void CheckNumber(double x) {
    const std::u16string text = NumberText(x);
    if (!std::isfinite(x)) {
        Require(text == u"NaN" || text == u"Infinity" || text == u"-Infinity",
                "unexpected text for a non-finite number", x, text);
        return;
    }
    const double r = RoundTo15Digits(x);
    Require(!std::isnan(r), "rounding gave NaN", x, text);
    Require(std::isinf(r) || RoundTo15Digits(r) == r, "rounding is not idempotent", x, text);
    Require(LeadingNumberValue(text) == r, "text does not read back as the rounding", x, text);
    const std::string ascii(text.begin(), text.end());
    Require(std::strtod(ascii.c_str(), nullptr) == r, "C library reads the text differently", x,
            text);
    if (std::isinf(r)) return; // beyond the double range: the text is that of x's rounding
    CheckForm(x, r, text);
    Require(NumberText(r) == text, "text depends on more than the rounding", x, text);
}

// The longest leading number by the documented rule: spaces, sign, digits, "." and digits
// (at least one digit in all), then an exponent only if it has a digit.
std::string LeadingNumberPrefix(std::u16string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    std::string s;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) s += static_cast<char>(t[i++]);
    std::size_t digits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i, ++digits)
        s += static_cast<char>(t[i]);
    if (i < t.size() && t[i] == u'.') {
        s += '.';
        for (++i; i < t.size() && IsDigit(t[i]); ++i, ++digits)
            s += static_cast<char>(t[i]);
    }
    if (digits == 0) return "0";
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) ++j;
        if (j < t.size() && IsDigit(t[j])) {
            for (; i < t.size() && (i < j || IsDigit(t[i])); ++i)
                s += static_cast<char>(t[i]);
            while (i < t.size() && IsDigit(t[i]))
                s += static_cast<char>(t[i++]);
        }
    }
    return s;
}

void CheckLeadingNumber(std::u16string_view text) {
    const double value = LeadingNumberValue(text);
    const std::string prefix = LeadingNumberPrefix(text);
    const double expected = std::strtod(prefix.c_str(), nullptr);
    if (value == expected && std::signbit(value) == std::signbit(expected)) return;
    std::fprintf(stderr, "violated: leading number of \"%s...\" read as %.17g, C library %.17g\n",
                 prefix.c_str(), value, expected);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data + i, sizeof x);
        CheckNumber(x);
    }
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 2 < size) {
            text += static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]);
            i += 2;
        } else {
            text += static_cast<char16_t>(data[i]);
        }
    }
    CheckLeadingNumber(text);
    return 0;
}
