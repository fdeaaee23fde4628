// SPDX-License-Identifier: MIT
#include "RandomText.h"

#include <array>
#include <string_view>

namespace storm {
namespace {

using namespace std::string_view_literals;

constexpr std::u16string_view ExpressionUnits = u"0123456789.+-*/^()!=E ";
constexpr std::array<std::u16string_view, 14> Words = {u"sin",  u"cos", u"ln", u"lg",    u"sqrt",
                                                       u"abs",  u"pi",  u"e",  u"ans",   u"rnd",
                                                       u"help", u"deg", u"x=", u"1E+308"};
// NUL, tab, line breaks, wide digit 1, ideographic space, replacement character, BOM,
// right-to-left mark, and the largest unit.
constexpr std::u16string_view Oddities =
    u"\0\t\r\n\uFF11\u3000\uFFFD\uFEFF\u200F\uFFFF"sv; // the NUL counts

QString From(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

template <typename Sequence> auto Element(Rng& rng, const Sequence& items) {
    return items[std::size_t(Pick(rng, 0, int(items.size()) - 1))];
}

// A text of about `length` units made of many random characters.
QString Mixed(Rng& rng, int length) {
    QString text;
    text.reserve(length + 8);
    while (text.size() < length)
        text += RandomCharacter(rng);
    return text;
}

// A valid sum ("1+1+...") of exactly `length` units, so that only its length can fail it.
QString LongSum(int length) {
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += text.size() % 2 ? u'+' : u'1';
    if (text.endsWith(u'+')) text[text.size() - 1] = u'2';
    return text;
}

} // namespace

int Pick(Rng& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

QString RandomCharacter(Rng& rng) {
    const int kind = Pick(rng, 0, 99);
    if (kind < 45) return QChar(Element(rng, ExpressionUnits));
    if (kind < 55) return From(Element(rng, Words));
    if (kind < 65) return QChar(Element(rng, Oddities));
    if (kind < 72) return QChar(char16_t(Pick(rng, 0xD800, 0xDFFF))); // a lone surrogate
    if (kind < 78) return QChar(char16_t(Pick(rng, 0x4E00, 0x9FFF))); // CJK
    if (kind < 84) {
        const char32_t pair[] = {char32_t(Pick(rng, 0x10000, 0x10FFFF))};
        return QString::fromUcs4(pair, 1);
    }
    return QChar(char16_t(Pick(rng, 0, 0xFFFF))); // any unit at all
}

QString ShortText(Rng& rng) {
    return Mixed(rng, Pick(rng, 0, 12));
}

QByteArray RandomExpression(Rng& rng) {
    QByteArray text;
    const int operands = Pick(rng, 1, 4);
    for (int i = 0; i < operands; ++i) {
        if (i > 0) text += "+-*/^"[Pick(rng, 0, 4)];
        if (Pick(rng, 0, 5) == 0) text += '(';
        text += QByteArray::number(Pick(rng, 0, 999));
        if (Pick(rng, 0, 7) == 0) text += '.' + QByteArray::number(Pick(rng, 0, 99));
    }
    return text;
}

QString RandomText(Rng& rng) {
    const int kind = Pick(rng, 0, 99);
    if (kind < 70) return ShortText(rng);
    if (kind < 90) return Mixed(rng, Pick(rng, 13, 400));
    if (kind < 97) return LongSum(Pick(rng, 32765, 32768));
    if (kind < 99) return Mixed(rng, 100000);
    return QString(100000, u'(');
}

} // namespace storm
