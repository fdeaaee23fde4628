// SPDX-License-Identifier: MIT
// The standard text of a number, the reading of a number back from display text, and the
// digit test they and the keypad share. Plain C++: shared by the engine, the window and the
// command line; does not evaluate.
#pragma once

#include <string>
#include <string_view>

namespace modNumberText {

// "0" to "9": the only digits of numbers and of typed entries; no other script's digits.
constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// v rounded to 15 significant digits, to nearest (ties to even on exact decimal ties).
// Infinite when the rounded decimal lies beyond the double range. NaN, infinities and zeros
// come back as they are.
double RoundTo15Digits(double v);

// "3", "0.5", "-0.25", "0.333333333333333", "1E-05", "1.23456789012346E+15", "0".
// Plain form when -5 < decimal exponent < 15, exponent form otherwise. Callers pass finite
// numbers only; a non-finite one gives "NaN", "Infinity" or "-Infinity".
std::u16string NumberText(double x);

// The value of the longest leading part of `text` that forms a decimal number: spaces (not
// tabs) skipped, optional sign, digits, optional "." and digits, optional "E"/"e" exponent
// with optional sign and digits. 0 when there is none; ".5" reads as 0.5; a number beyond the
// double range reads as an infinity of its sign, for the caller to refuse.
double LeadingNumberValue(std::u16string_view text);

} // namespace modNumberText
