// SPDX-License-Identifier: MIT
// The operator keys "(", "+", "*", "-", "/", ")", the constant pi and the decimal point. In
// formula mode each appends its caption to the formula text; nothing here evaluates except
// pi, and ")" in scientific mode hands over to Calculate.
#include "frmCalcSolver.h"

#include "DisplayText.h"
#include "DisplayValue.h"
#include "modCalculate.h"

namespace {

// Scientific mode: pi goes on the display, and into Expression in place of the operand.
void EnterPi(frmCalcSolver& w) {
    auto& v = w.Vars;
    v.LastStatus = modCalculate::EvaluateExpression(u"pi", v.LastResult);
    modDisplayValue::ShowNumber(w.Controls.KxEdit, v.LastResult);
    w.TakeShownValue();
}

} // namespace

void frmCalcSolver::PushButton3_Click(std::int16_t Index) {
    using modKeys::OperatorKey;
    auto& v = Vars;
    const auto key = modKeys::At<OperatorKey>(Index);
    if (!key) return;
    const QString caption = modKeys::EntryOf(*key);
    if (!v.IsScientific) v.Expression = Controls.GsEdit.Text();
    switch (*key) {
    case OperatorKey::Pi:
        if (v.IsScientific)
            EnterPi(*this);
        else
            v.Expression += caption;
        v.ResultShown = true;
        break;
    case OperatorKey::Close:
        v.Expression += caption;
        v.Operand.End();
        if (v.IsScientific) Calculate();
        break;
    case OperatorKey::Point:
        if (v.IsScientific) {
            // One point per operand; a display too long for the 16-bit scan gets none.
            const auto found = modDisplayText::ScanFor(v.ScanIndex, Controls.KxEdit.Value(), u'.');
            v.ScanIndex = 0;
            if (found != modDisplayText::ScanOutcome::NotFound) break;
        }
        AppendEntry(caption);
        break;
    case OperatorKey::Open:
    case OperatorKey::Plus:
    case OperatorKey::Times:
    case OperatorKey::Minus:
    case OperatorKey::Divide:
        AppendEntry(caption);
        v.ResultShown = true;
        break;
    }
    if (!v.IsScientific) Controls.GsEdit.SetText(v.Expression);
}
