// SPDX-License-Identifier: MIT
// The sum, term and factor levels of the grammar, computing while they parse, and the user
// variables. Built-in names and the postfix part are dispatched to, not handled, here.
#include "CheckedMath.h"
#include "Parsing.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace modCalculate {
namespace {

using modMinorParsing::ParsePostfix;

// Counts the ParseFactor calls under way for as long as one of them runs.
class NestingGuard {
public:
    NestingGuard() { ++Engine.FactorDepth; }
    ~NestingGuard() { --Engine.FactorDepth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// "(" sum [")" postfix]: a missing ")" at the end of the text is accepted.
std::optional<double> Parenthesis() {
    auto& s = Engine;
    NextToken();
    s.Accumulator = ParseSum().value_or(0.0);
    if (!KindIs(s.TokenKind, u"EOS") && !KindIs(s.TokenKind, u')')) {
        RaiseCalcError(CalcErr::Malformed);
        return std::nullopt;
    }
    if (KindIs(s.TokenKind, u')')) {
        NextToken();
        return ParsePostfix();
    }
    return s.Accumulator;
}

// name postfix | name "=" sum. Any kind that reaches here is taken as a name, operators too.
std::optional<double> Variable() {
    auto& s = Engine;
    const auto found = std::find(s.VarNames.begin(), s.VarNames.end(), s.TokenKind);
    const bool known = found != s.VarNames.end();
    const auto index = static_cast<std::size_t>(found - s.VarNames.begin());
    std::u16string newName;
    if (!known) newName = s.TokenKind;
    NextToken();
    if (!KindIs(s.TokenKind, u'=')) {
        if (!known) {
            RaiseCalcError(CalcErr::Malformed);
            return std::nullopt;
        }
        s.Accumulator = s.VarValues[index];
        return ParsePostfix();
    }
    NextToken();
    const std::optional<double> value = ParseSum();
    // "help" ends the evaluation as a failure, so it must not assign any more than an error.
    if (s.ErrorFlag || s.HelpFlag) return std::nullopt;
    if (known) {
        s.VarValues[index] = value.value_or(0.0);
    } else {
        s.VarNames.push_back(std::move(newName));
        s.VarValues.push_back(value.value_or(0.0));
    }
    s.AssignFlag = true;
    return value.value_or(0.0);
}

} // namespace

// sum = term { ("+" | "-") term }
std::optional<double> ParseSum() {
    auto& s = Engine;
    try {
        s.Accumulator = ParseTerm().value_or(0.0);
        if (s.ErrorFlag || s.HelpFlag) return std::nullopt;
        if (s.AssignFlag) return s.Accumulator;
        while (KindIs(s.TokenKind, u'+') || KindIs(s.TokenKind, u'-')) {
            const bool add = KindIs(s.TokenKind, u'+');
            NextToken();
            const double left = s.Accumulator;
            const double right = ParseTerm().value_or(0.0);
            s.Accumulator = add ? checked::Add(left, right) : checked::Sub(left, right);
        }
        return s.Accumulator;
    } catch (CalcErr error) {
        RaiseCalcError(error);
        return std::nullopt;
    }
}

// term = factor { ("*" | "/") factor }
std::optional<double> ParseTerm() {
    auto& s = Engine;
    try {
        s.Accumulator = ParseFactor().value_or(0.0);
        if (s.ErrorFlag || s.HelpFlag) return std::nullopt;
        if (s.AssignFlag) return s.Accumulator;
        while (KindIs(s.TokenKind, u'*') || KindIs(s.TokenKind, u'/')) {
            const bool multiply = KindIs(s.TokenKind, u'*');
            NextToken();
            const double left = s.Accumulator;
            const double right = ParseFactor().value_or(0.0);
            s.Accumulator = multiply ? checked::Mul(left, right) : checked::Div(left, right);
        }
        return s.Accumulator;
    } catch (CalcErr error) {
        RaiseCalcError(error);
        return std::nullopt;
    }
}

// factor = number postfix | "-" factor | "(" sum [")" postfix] | keyword | function factor
//        | name postfix | name "=" sum
std::optional<double> ParseFactor() {
    auto& s = Engine;
    const NestingGuard nesting;
    try {
        if (s.FactorDepth > MaxNesting + 1) {
            s.NestingExceeded = true;
            throw CalcErr::Malformed;
        }
        if (KindIs(s.TokenKind, u"Number")) {
            s.Accumulator = s.TokenValue;
            NextToken();
            return ParsePostfix();
        }
        if (KindIs(s.TokenKind, u'-')) {
            NextToken();
            return -ParseFactor().value_or(0.0);
        }
        if (KindIs(s.TokenKind, u'(')) return Parenthesis();
        // Built-in names are distinct, so a lookup gives the branch an ordered test would.
        if (const BuiltinBranch branch = FindBuiltin(s.TokenKind)) return branch();
        if (KindIs(s.TokenKind, u'=')) {
            // Only the first character of the text cannot be a misplaced keyword.
            RaiseCalcError(s.CharPos == 2 ? CalcErr::Malformed : CalcErr::ReservedKeyword);
            return std::nullopt;
        }
        return Variable();
    } catch (CalcErr error) {
        RaiseCalcError(error);
        return std::nullopt;
    }
}

} // namespace modCalculate
