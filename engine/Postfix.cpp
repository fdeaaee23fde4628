// SPDX-License-Identifier: MIT
// ParsePostfix: "!", "^" and implicit multiplication after an operand. Reads the right
// operand through ParseFactor; knows nothing of sums and terms.
#include "CheckedMath.h"
#include "Parsing.h"

#include <cstdint>

namespace modMinorParsing {
namespace {

using namespace modCalculate;

// The kinds that end the postfix part of an operand.
bool InStopSet(const std::u16string& kind) {
    if (kind.size() == 1) {
        const char16_t c = kind[0];
        return c == u'-' || c == u'+' || c == u'*' || c == u'/' || c == u')' || c == u'=';
    }
    return KindIs(kind, u"EOS");
}

// "!" ["^" factor | factor]: whole numbers up to 170, no repeated "!".
std::optional<double> Factorial() {
    auto& s = Engine;
    const std::int32_t whole = checked::RoundToInt32(s.Accumulator);
    if (s.Accumulator != whole || s.Accumulator < 0) {
        RaiseCalcError(CalcErr::Malformed);
        return std::nullopt;
    }
    const std::int16_t n = checked::ToInt16(whole);
    double f = 1;
    for (std::int32_t i = n; i >= 1; --i)
        f = checked::Mul(i, f);
    NextToken();
    if (InStopSet(s.TokenKind)) return f;
    if (KindIs(s.TokenKind, u'!')) {
        RaiseCalcError(CalcErr::Malformed);
        return std::nullopt;
    }
    if (KindIs(s.TokenKind, u'^')) {
        NextToken();
        return checked::Pow(f, ParseFactor().value_or(0.0));
    }
    return checked::Mul(f, ParseFactor().value_or(0.0));
}

} // namespace

// postfix = [ "!" ["^" factor | factor] | "^" factor | factor ]
std::optional<double> ParsePostfix() {
    auto& s = Engine;
    try {
        if (InStopSet(s.TokenKind)) return s.Accumulator;
        if (KindIs(s.TokenKind, u'!')) return Factorial();
        if (KindIs(s.TokenKind, u'^')) {
            NextToken();
            const double left = s.Accumulator;
            return checked::Pow(left, ParseFactor().value_or(0.0));
        }
        // Implicit multiplication: the current token starts the right operand.
        const double left = s.Accumulator;
        return checked::Mul(left, ParseFactor().value_or(0.0));
    } catch (CalcErr error) {
        RaiseCalcError(error);
        return std::nullopt;
    }
}

} // namespace modMinorParsing
