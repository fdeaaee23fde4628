// SPDX-License-Identifier: MIT
// Reading the keypad's texts: the leading-number value, the strict number conversion of
// MS, the display's number written as an operand, and the 16-bit character scan of the "."
// guard. Writes no control and holds no state.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace modDisplayText {

// The value of the longest leading number of `text`; 0 when there is none.
double LeadingValue(const QString& text);

// The leading-number value is 0: "", "0", "0.", ".", "(" and "(2+" all read as zero.
bool ReadsAsZero(const QString& text);

// The whole text is one decimal number (optional sign, digits with an optional ".", at
// least one digit, optional "E"/"e" exponent with optional sign and digits) whose value is
// a finite double; nothing when it is not.
std::optional<double> StrictNumber(const QString& text);

// The display text as an operand that the engine reads back as the number shown. A leading
// minus binds looser than "!" and "^" ("-3^2" is -9), and the engine reads an exponent only
// in the form NumberText writes ("1e5" is 1*e*5), so a negative number or one with an
// exponent is written out in plain decimals, its point moved, inside parentheses; any other
// number is the text as it stands. Nothing when the text is not one number ("(", ".", "2(").
std::optional<QString> OperandText(const QString& text);

// The longest display text: the last position a 16-bit scan can reach.
inline constexpr qsizetype LongestDisplay = 32767;

enum class ScanOutcome { Found, NotFound, TooLong };

// Looks for `wanted` in `text` from position 1 with the window's 16-bit scan position.
// Found leaves the position on that character; otherwise its value means nothing. A text
// longer than 32767 units is not scanned at all: TooLong. The position never wraps.
ScanOutcome ScanFor(std::int16_t& scanIndex, const QString& text, QChar wanted);

} // namespace modDisplayText
