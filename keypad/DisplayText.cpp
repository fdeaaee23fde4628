// SPDX-License-Identifier: MIT
// Reading the keypad's texts; see DisplayText.h.
#include "DisplayText.h"

#include "NumberText.h"
#include "TextScan.h"

#include <QStringView>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace modDisplayText {

namespace {

// Moves `pos` over a run of digits; true when there was at least one.
bool SkipDigits(const QString& text, qsizetype& pos) {
    const auto start = pos;
    while (pos < text.size() && modNumberText::IsDigit(text.at(pos).unicode()))
        ++pos;
    return pos > start;
}

bool SkipSign(const QString& text, qsizetype& pos) {
    if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        ++pos;
        return true;
    }
    return false;
}

// <number> = [sign] (digits ["." [digits]] | "." digits) [("E" | "e") [sign] digits]
bool IsWholeNumber(const QString& text) {
    qsizetype pos = 0;
    SkipSign(text, pos);
    bool mantissaDigits = SkipDigits(text, pos);
    if (pos < text.size() && text.at(pos) == u'.') {
        ++pos;
        mantissaDigits = SkipDigits(text, pos) || mantissaDigits;
    }
    if (!mantissaDigits) return false;
    if (pos < text.size() && (text.at(pos) == u'E' || text.at(pos) == u'e')) {
        ++pos;
        SkipSign(text, pos);
        if (!SkipDigits(text, pos)) return false;
    }
    return pos == text.size();
}

} // namespace

double LeadingValue(const QString& text) {
    const QStringView view(text);
    return modNumberText::LeadingNumberValue(std::u16string_view(view.utf16(), view.size()));
}

bool ReadsAsZero(const QString& text) {
    return LeadingValue(text) == 0;
}

std::optional<double> StrictNumber(const QString& text) {
    if (!IsWholeNumber(text)) return std::nullopt;
    const double value = LeadingValue(text);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<QString> OperandText(const QString& text) {
    if (!IsWholeNumber(text)) return std::nullopt;
    // Digits typed beyond the double range stay as typed: the engine reads them the same way.
    if (!text.contains(u'E') && !text.startsWith(u'-')) return text;
    if (!StrictNumber(text)) return std::nullopt;
    const bool negative = text.startsWith(u'-');
    const qsizetype e = text.indexOf(u'E');
    QString digits = text.mid(negative ? 1 : 0, e < 0 ? -1 : e - (negative ? 1 : 0));
    // The digits shown, with the point moved by the exponent: exactly the number shown.
    qsizetype point = digits.indexOf(u'.');
    if (point < 0)
        point = digits.size();
    else
        digits.remove(point, 1);
    if (e >= 0) point += text.mid(e + 1).toInt();
    if (point <= 0)
        digits = QStringLiteral("0.") + QString(-point, u'0') + digits;
    else if (point < digits.size())
        digits.insert(point, u'.');
    else
        digits += QString(point - digits.size(), u'0');
    return negative ? QStringLiteral("(-") + digits + u')' : u'(' + digits + u')';
}

ScanOutcome ScanFor(std::int16_t& scanIndex, const QString& text, QChar wanted) {
    static_assert(LongestDisplay == modTextScan::LastPosition);
    if (text.size() > LongestDisplay) return ScanOutcome::TooLong;
    const auto n = static_cast<std::int16_t>(text.size());
    scanIndex = 1;
    while (scanIndex <= n) {
        if (modTextScan::CharAt(text, scanIndex) == wanted) return ScanOutcome::Found;
        if (scanIndex == n) break; // the last character: no step past it, which 32767 forbids
        modTextScan::Step(scanIndex);
    }
    return ScanOutcome::NotFound;
}

} // namespace modDisplayText
