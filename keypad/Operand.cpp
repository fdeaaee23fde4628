// SPDX-License-Identifier: MIT
// The display's number as the operand at the end of Expression, scientific mode: Expression
// is the pending part followed by that number, so "=" computes what the display shows.
// Does not evaluate.
#include "frmCalcSolver.h"

#include "DisplayText.h"

#include <algorithm>

// A length left over from an Expression emptied since (CE, Delete, MC, a mode switch)
// covers nothing: all of what is left is pending.
QString frmCalcSolver::PendingPart() const {
    const auto& v = Vars;
    return v.Expression.chopped(std::min(v.OperandLength, v.Expression.size()));
}

// A value a key has just put on the display (a result, pi, the memory, a sum) becomes the
// operand in Expression in a form that reads back as shown; the next digit replaces it.
void frmCalcSolver::TakeShownValue() {
    auto& v = Vars;
    const auto operand = modDisplayText::OperandText(Controls.KxEdit.Value());
    v.Expression = PendingPart() + operand.value_or(QString());
    v.OperandLength = operand ? operand->size() : 0;
    v.OperandTyped = false;
    v.ResultShown = true;
}
