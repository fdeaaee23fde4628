// SPDX-License-Identifier: MIT
// Rounding to 15 significant digits, the standard text of a number, and the leading-number
// value of a text. Locale-independent (std::to_chars / std::from_chars); does not evaluate.
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace modNumberText {
namespace {

constexpr int SignificantDigits = 15;

// "-d.ddddddddddddde+XXX" fits with room to spare.
constexpr std::size_t ScientificBufferSize = 32;

// Writes the finite x in scientific form with 15 significant digits, correctly rounded from
// its exact binary value (exact decimal ties go to even). Returns the end of the text.
char* WriteScientific15(char* buffer, double x) {
    return std::to_chars(buffer, buffer + ScientificBufferSize, x, std::chars_format::scientific,
                         SignificantDigits - 1)
        .ptr;
}

// Reads an ASCII decimal number. `order` is the decimal order of magnitude of its leading
// digit: from_chars leaves the value untouched when it is out of range, so the order decides
// between an infinity (too large) and a zero (too small), each with the number's sign.
double ReadDecimal(const char* first, const char* last, long long order) {
    double value = 0;
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
        const double sign = (*first == '-') ? -1.0 : 1.0;
        return order > 0 ? sign * std::numeric_limits<double>::infinity() : sign * 0.0;
    }
    return value;
}

} // namespace

double RoundTo15Digits(double v) {
    if (!std::isfinite(v) || v == 0) return v;
    char buffer[ScientificBufferSize];
    char* end = WriteScientific15(buffer, v);
    // The exponent follows the 'e'; it is the order of the leading digit.
    long long order = 0;
    const char* e = end;
    while (*(e - 1) != 'e')
        --e;
    std::from_chars(*e == '+' ? e + 1 : e, end, order);
    return ReadDecimal(buffer, end, order);
}

std::u16string NumberText(double x) {
    if (std::isnan(x)) return u"NaN";
    if (std::isinf(x)) return x < 0 ? u"-Infinity" : u"Infinity";
    if (x == 0) return u"0"; // also negative zero

    char buffer[ScientificBufferSize];
    const char* end = WriteScientific15(buffer, x);
    // buffer holds "[-]d.ddddddddddddde(+|-)XX[X]".
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[SignificantDigits];
    int count = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const char* exponentText = p + 1; // sign and at least two digits
    int exponent = 0;
    std::from_chars(*exponentText == '+' ? exponentText + 1 : exponentText, end, exponent);

    std::u16string text;
    text.reserve(24);
    if (negative) text += u'-';
    if (exponent > -5 && exponent < 15) {
        if (exponent < 0) {
            text += u"0.";
            text.append(static_cast<std::size_t>(-exponent - 1), u'0');
            text.append(digits, digits + count);
        } else {
            for (int k = 0; k <= exponent; ++k)
                text += k < count ? char16_t(digits[k]) : u'0';
            if (count > exponent + 1) {
                text += u'.';
                text.append(digits + exponent + 1, digits + count);
            }
        }
    } else {
        text += char16_t(digits[0]);
        if (count > 1) {
            text += u'.';
            text.append(digits + 1, digits + count);
        }
        text += u'E';
        text.append(exponentText, end);
    }
    return text;
}

double LeadingNumberValue(std::u16string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == u' ')
        ++i;

    std::string ascii;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') ascii += '-';
        ++i;
    }
    // The order of the leading non-zero digit, counted as digits pass by.
    long long order = 0;
    bool seenNonZero = false;
    std::size_t mantissaDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++mantissaDigits) {
        ascii += static_cast<char>(text[i]);
        if (seenNonZero)
            ++order;
        else if (text[i] != u'0')
            seenNonZero = true;
    }
    if (i < n && text[i] == u'.') {
        ascii += '.';
        for (++i; i < n && IsDigit(text[i]); ++i, ++mantissaDigits) {
            ascii += static_cast<char>(text[i]);
            if (!seenNonZero) {
                --order;
                seenNonZero = text[i] != u'0';
            }
        }
    }
    if (mantissaDigits == 0) return 0.0;

    // The exponent counts only with at least one digit: "1E" and "1E+" read as 1.
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < n && text[j] == u'-';
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        if (j < n && IsDigit(text[j])) {
            ascii += 'e';
            if (negativeExponent) ascii += '-';
            // Saturate: any exponent this large is out of range whatever the digits.
            constexpr long long ExponentCap = 1'000'000'000;
            long long exponent = 0;
            for (; j < n && IsDigit(text[j]); ++j) {
                ascii += static_cast<char>(text[j]);
                if (exponent < ExponentCap) exponent = exponent * 10 + (text[j] - u'0');
            }
            order += negativeExponent ? -exponent : exponent;
        }
    }
    return ReadDecimal(ascii.data(), ascii.data() + ascii.size(), order);
}

} // namespace modNumberText
