// SPDX-License-Identifier: MIT
// The one engine state and the error record. Does not parse or compute.
#include "EngineState.h"

namespace modCalculate {

EngineState Engine;

void RaiseCalcError(std::int32_t number) {
    auto& s = Engine;
    switch (number) {
    case static_cast<std::int32_t>(CalcErr::Overflow):
        s.ErrorText = u"Error: Overflow";
        break;
    case static_cast<std::int32_t>(CalcErr::DivisionByZero):
        s.ErrorText = u"Error: Division By Zero";
        break;
    case static_cast<std::int32_t>(CalcErr::ReservedKeyword):
        s.ErrorText = u"Error: Reserved Keyword";
        break;
    default:
        s.ErrorText = u"Calculation Error";
        break;
    }
    s.ErrorFlag = true;
    s.TokenKind = u"TError";
}

} // namespace modCalculate
