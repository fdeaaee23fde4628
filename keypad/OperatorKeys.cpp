// SPDX-License-Identifier: MIT
// The operator keys "(", "+", "*", "-", "/", ")", the constant pi and the decimal point. In
// formula mode each appends its caption to the formula text; nothing here evaluates except
// pi, and ")" in scientific mode hands over to Calculate.
#include "frmCalcSolver.h"

#include "DisplayText.h"
#include "DisplayValue.h"
#include "modCalculate.h"

#include <array>

namespace {

constexpr std::array<const char16_t*, 8> Captions = {u"(", u"+", u"*", u"pi",
                                                     u")", u"-", u"/", u"."};

// Scientific mode: pi goes on the display, and into Expression in place of the operand.
void EnterPi(frmCalcSolver& w) {
    auto& v = w.Vars;
    v.LastStatus = modCalculate::EvaluateExpression(u"pi", v.LastResult);
    modDisplayValue::ShowNumber(w.Controls.KxEdit, v.LastResult);
    w.TakeShownValue();
}

} // namespace

void frmCalcSolver::PushButton3_Click(std::int16_t Index) {
    auto& v = Vars;
    if (Index < 0 || Index >= static_cast<std::int16_t>(Captions.size())) return;
    const QString caption = QString::fromUtf16(Captions[Index]);
    if (!v.IsScientific) v.Expression = Controls.GsEdit.Text();
    switch (Index) {
    case 3: // pi
        if (v.IsScientific)
            EnterPi(*this);
        else
            v.Expression += caption;
        v.ResultShown = true;
        break;
    case 4: // ")"
        v.Expression += caption;
        if (v.IsScientific) Calculate();
        break;
    case 7: // "."
        if (v.IsScientific) {
            // One point per operand; a display too long for the 16-bit scan gets none.
            const auto found = modDisplayText::ScanFor(v.ScanIndex, Controls.KxEdit.Value(), u'.');
            v.ScanIndex = 0;
            if (found != modDisplayText::ScanOutcome::NotFound) break;
        }
        AppendEntry(caption);
        break;
    default: // "(", "+", "*", "-", "/"
        AppendEntry(caption);
        v.ResultShown = true;
        break;
    }
    if (!v.IsScientific) Controls.GsEdit.SetText(v.Expression);
}
