// SPDX-License-Identifier: MIT
// NextToken: splits the expression text into numbers, names and one-character operators.
// Knows nothing of the grammar and has no error trap of its own.
#include "NumberText.h"
#include "Parsing.h"
#include "TextPos.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <system_error>

namespace modCalculate {
namespace {

using modNumberText::IsDigit;

enum class CharClass : std::uint8_t { Other, Blank, Operator, Digit, Point, Letter };

constexpr std::array<CharClass, 128> AsciiClasses = [] {
    std::array<CharClass, 128> classes{};
    classes[u' '] = CharClass::Blank;
    for (const char16_t c : std::u16string_view(u"-+*/^()!="))
        classes[c] = CharClass::Operator;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        classes[c] = CharClass::Digit;
    classes[u'.'] = CharClass::Point;
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        classes[c] = CharClass::Letter;
        classes[c - u'a' + u'A'] = CharClass::Letter;
    }
    return classes;
}();

// Classes are tested on single code units: nothing outside ASCII belongs to any of them.
CharClass ClassOf(char16_t c) {
    return c < AsciiClasses.size() ? AsciiClasses[c] : CharClass::Other;
}

bool IsLetter(char16_t c) {
    return ClassOf(c) == CharClass::Letter;
}

char16_t ToLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? c - u'A' + u'a' : c;
}

// Sets a text to a word whose length is known when compiled, sparing the run-time length
// count of an assignment from a bare literal.
template <std::size_t N> void SetWord(std::u16string& text, const char16_t (&word)[N]) {
    text.clear();
    text.append(word, N - 1);
}

// Sets a text to one character. CurChar is set for nearly every token and after the first
// one already holds one character: then it is a single store.
void SetUnit(std::u16string& text, char16_t c) {
    if (text.size() == 1)
        text[0] = c;
    else
        text.assign(1, c);
}

// The 1-based position of the first character from `pos` on that `fits` rejects, or one past
// the end of the text.
template <typename Fits>
std::int64_t SkipWhile(const std::u16string& text, std::int64_t pos, Fits fits) {
    while (!PastEnd(text, pos) && fits(CharAt(text, pos)))
        ++pos;
    return pos;
}

// Takes the characters from CharPos up to `end` as TokenText, stepping CharPos to `end` and
// CurChar to the character there (empty past the end). Each step is one 16-bit advance, so
// reading the character at 32767 fails with error 6.
void Consume(EngineState& s, std::int64_t end) {
    if (end > std::numeric_limits<std::int16_t>::max()) {
        s.CharPos = std::numeric_limits<std::int16_t>::max();
        StepPos(s.CharPos); // fails
    }
    const auto first = static_cast<std::size_t>(s.CharPos) - 1;
    s.TokenText.clear();
    s.TokenText.append(s.ExprText, first, static_cast<std::size_t>(end) - 1 - first);
    s.CharPos = static_cast<std::int16_t>(end);
    if (PastEnd(s.ExprText, s.CharPos)) {
        s.CurChar.clear();
    } else {
        SetUnit(s.CurChar, CharAt(s.ExprText, s.CharPos));
    }
}

constexpr std::array<double, 23> PowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Longer number texts than this are converted through a heap copy.
constexpr std::size_t ShortNumberText = 64;

// Exponents are read up to this magnitude and held there: beyond it, whatever the digits of
// a text of at most 32767 characters, the number lies outside the double range.
constexpr long long ExponentCap = 1'000'000'000;

// A number text split at its "E": digits with at most one point, and the exponent, 0 when
// the text has none.
struct NumberParts {
    std::u16string_view Mantissa;
    long long Exponent = 0;
};

NumberParts SplitNumber(std::u16string_view text) {
    const auto e = text.find_first_of(u"Ee");
    if (e == std::u16string_view::npos) return {text, 0};
    long long exponent = 0;
    for (const char16_t c : text.substr(e + 2))
        exponent = std::min(exponent * 10 + (c - u'0'), ExponentCap);
    return {text.substr(0, e), text[e + 1] == u'-' ? -exponent : exponent};
}

// The decimal order of the leading non-zero digit: 2 for "123.4", -3 for "0.001".
long long DecimalOrder(NumberParts number) {
    const auto digits = number.Mantissa;
    const auto point = std::min(digits.find(u'.'), digits.size());
    const auto first = std::min(digits.find_first_not_of(u"0."), digits.size());
    const auto order = first < point ? static_cast<long long>(point - first) - 1
                                     : -static_cast<long long>(first - point);
    return order + number.Exponent;
}

// The general conversion, correctly rounded. A number too small for a double reads as 0, as
// a result too small does; one too large fails. Kept out of line: inlined, it slows the
// short numbers' path through NextToken (callgrind: about 2% more instructions on medium texts).
[[gnu::noinline]] double ConvertDecimal(std::u16string_view text) {
    const NumberParts number = SplitNumber(text);
    // "e", a sign and the capped exponent's ten digits.
    constexpr std::size_t ExponentRoom = 12;
    const std::size_t room = number.Mantissa.size() + ExponentRoom;
    std::string longText;
    char shortText[ShortNumberText + ExponentRoom];
    char* ascii = shortText;
    if (room > sizeof shortText) {
        longText.resize(room);
        ascii = longText.data();
    }
    char* last = std::transform(number.Mantissa.begin(), number.Mantissa.end(), ascii,
                                [](char16_t c) { return static_cast<char>(c); });
    if (number.Exponent != 0) {
        *last++ = 'e';
        last = std::to_chars(last, ascii + room, number.Exponent).ptr;
    }
    double value = 0;
    if (std::from_chars(ascii, last, value).ec == std::errc::result_out_of_range) {
        if (DecimalOrder(number) > 0) throw CalcErr::Overflow;
        return 0;
    }
    return value;
}

// The length of an exponent part at the start of `rest`: "E" or "e", at once a sign, at once
// at least one digit, as NumberText writes it ("E+15", "E-07"); 0 when there is none, so that
// "2e", "2e+", "2e +1" and "1e5" keep the constant e.
std::size_t ExponentLength(std::u16string_view rest) {
    if (rest.size() < 3 || (rest[0] != u'E' && rest[0] != u'e') ||
        (rest[1] != u'+' && rest[1] != u'-') || !IsDigit(rest[2]))
        return 0;
    std::size_t n = 3;
    while (n < rest.size() && IsDigit(rest[n]))
        ++n;
    return n;
}

// Digits, then points, then digits, then an optional exponent part; no sign in front. Valid
// with at most one point and at least one digit; rounded to the nearest double.
void ReadNumber(EngineState& s) {
    // One pass finds the end and, while the digits fit, the exact shortcut: an integer up to
    // 2^53 divided by an exact power of ten is one correctly rounded operation.
    constexpr std::uint64_t ExactLimit = std::uint64_t{1} << 53;
    std::uint64_t mantissa = 0;
    bool exact = true;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    const auto readDigits = [&](std::int64_t pos, bool fraction) {
        for (; !PastEnd(s.ExprText, pos) && IsDigit(CharAt(s.ExprText, pos)); ++pos) {
            ++digits;
            if (fraction) ++fractionDigits;
            if (exact) {
                mantissa =
                    mantissa * 10 + static_cast<std::uint64_t>(CharAt(s.ExprText, pos) - u'0');
                exact = mantissa <= ExactLimit;
            }
        }
        return pos;
    };
    const std::int64_t pointsStart = readDigits(s.CharPos, false);
    const std::int64_t pointsEnd =
        SkipWhile(s.ExprText, pointsStart, [](char16_t c) { return c == u'.'; });
    std::int64_t end = readDigits(pointsEnd, true);
    const bool valid = pointsEnd - pointsStart <= 1 && digits > 0;
    std::size_t exponent = 0;
    // Most numbers end at an operator or at the end: only an "E" or "e" is looked at further.
    if (valid && !PastEnd(s.ExprText, end) && ToLower(CharAt(s.ExprText, end)) == u'e')
        exponent = ExponentLength(std::u16string_view(s.ExprText).substr(std::size_t(end) - 1));
    end += static_cast<std::int64_t>(exponent);
    Consume(s, end);
    SetWord(s.TokenKind, u"Number");
    if (!valid) throw CalcErr::BadNumberText;
    if (!exact || exponent > 0 || fractionDigits >= PowersOfTen.size())
        s.TokenValue = ConvertDecimal(s.TokenText);
    else if (fractionDigits == 0)
        s.TokenValue = static_cast<double>(mantissa); // spares a slow division by 1
    else
        s.TokenValue = static_cast<double>(mantissa) / PowersOfTen[fractionDigits];
}

// Names hold letters only; "pi" and "e" in any letter case are numbers.
void ReadName(EngineState& s) {
    Consume(s, SkipWhile(s.ExprText, s.CharPos, IsLetter));
    s.TokenKind = s.TokenText;
    std::transform(s.TokenKind.begin(), s.TokenKind.end(), s.TokenKind.begin(), ToLower);
    if (KindIs(s.TokenKind, u"pi")) {
        SetWord(s.TokenKind, u"Number");
        s.TokenValue = std::numbers::pi;
    } else if (KindIs(s.TokenKind, u'e')) {
        SetWord(s.TokenKind, u"Number");
        s.TokenValue = std::numbers::e;
    }
}

} // namespace

void NextToken() {
    auto& s = Engine;
    s.TokenValue = 0;
    s.TokenText.clear();
    for (;;) {
        if (PastEnd(s.ExprText, s.CharPos)) {
            SetWord(s.TokenKind, u"EOS");
            return;
        }
        const char16_t c = CharAt(s.ExprText, s.CharPos);
        SetUnit(s.CurChar, c);
        // Tested by how often each class starts a token.
        const CharClass kind = ClassOf(c);
        if (kind == CharClass::Operator) {
            StepPos(s.CharPos);
            SetUnit(s.TokenKind, c);
        } else if (kind == CharClass::Digit || kind == CharClass::Point) {
            ReadNumber(s);
        } else if (kind == CharClass::Letter) {
            ReadName(s);
        } else if (kind == CharClass::Blank) {
            StepPos(s.CharPos);
            continue;
        } else {
            // The empty kind, and CharPos stays on the character.
            s.TokenKind.clear();
        }
        return;
    }
}

} // namespace modCalculate
