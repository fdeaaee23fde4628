// SPDX-License-Identifier: MIT
// EvaluateExpression: one expression text to one rounded double, or false; Evaluate adds the
// reason. The grammar and the built-ins do the reading and computing; these routines frame
// and check the result.
#include "modCalculate.h"

#include "NumberText.h"
#include "Parsing.h"

#include <cmath>
#include <optional>
#include <utility>

namespace modCalculate {

bool EvaluateExpression(std::u16string text, double& result) {
    auto& s = Engine;
    try {
        s.CharPos = 1;
        s.HelpFlag = false;
        s.ErrorFlag = false;
        s.ExprText = std::move(text);
        s.AssignFlag = false;
        s.NestingExceeded = false;
        NextToken();
        const std::optional<double> v = ParseSum();
        if (s.HelpFlag) return false;
        // The expression ended before the text did.
        if (!KindIs(s.TokenKind, u"EOS") && !s.ErrorFlag) RaiseCalcError(CalcErr::Malformed);
        if (s.ErrorFlag) {
            // On the way out, the levels above the nesting limit compute with the failed
            // operand read as 0 and may raise errors of their own (1/0, 2^2^...^0 growing
            // past the range); a text too deep reports that and nothing else.
            if (s.NestingExceeded) RaiseCalcError(CalcErr::Malformed);
            return false;
        }
        const double r = modNumberText::RoundTo15Digits(v.value_or(0.0));
        if (!std::isfinite(r)) throw CalcErr::Overflow;
        s.LastAnswer = r;
        result = r;
        return true;
    } catch (CalcErr error) {
        RaiseCalcError(error);
        return false;
    }
}

Outcome Evaluate(std::u16string text) {
    Outcome out;
    double value = 0;
    if (EvaluateExpression(std::move(text), value))
        out = {Ending::Value, value, {}};
    else if (Engine.HelpFlag)
        out.How = Ending::Help;
    else
        out.ErrorText = Engine.ErrorText;
    return out;
}

} // namespace modCalculate
