// SPDX-License-Identifier: MIT
// The Calculate command: completes one missing ")", evaluates, shows the result and, in
// formula mode, records it. Does not parse or compute: the engine does.
#include "frmCalcSolver.h"

#include "DisplayValue.h"
#include "MessageTexts.h"
#include "TextScan.h"
#include "modCalculate.h"

#include <cstdint>

namespace {

// The scan must be able to step one past the end of the text, so the longest text its
// 16-bit index can walk is one unit shorter than the largest index.
constexpr qsizetype LongestScannableText = modTextScan::LastPosition - 1;

// Walks Expression: a ")" anywhere after a "(" is its partner, nesting is not counted, so
// the user is asked exactly when the last parenthesis is "(". False when the user declines.
// Expression holds at most LongestScannableText units, so every step inside the text fits
// and only the step past a completed text can be refused.
bool CompleteParenthesis(frmCalcSolver& w) {
    auto& v = w.Vars;
    const auto n = static_cast<std::int16_t>(v.Expression.size());
    v.ScanIndex = 1;
    while (v.ScanIndex <= n) {
        if (modTextScan::CharAt(v.Expression, v.ScanIndex) == u'(') {
            while (v.ScanIndex <= v.Expression.size() &&
                   modTextScan::CharAt(v.Expression, v.ScanIndex) != u')')
                modTextScan::Step(v.ScanIndex);
            if (v.ScanIndex == v.Expression.size() + 1) {
                const auto answer =
                    host::MsgBox(msg::InputFinished, host::MsgButtons::YesNo, host::MsgIcon::None);
                if (answer == host::MsgAnswer::No) return false;
                v.Expression += u')';
                // Also in scientific mode: the hidden box keeps the completed text.
                w.Controls.GsEdit.SetText(v.Expression);
            }
        }
        if (!modTextScan::Step(v.ScanIndex)) break; // past a completed text: the scan is over
    }
    return true;
}

} // namespace

void frmCalcSolver::Calculate() {
    auto& v = Vars;
    v.LastResult = 0;
    if (!v.IsScientific) v.Expression = Controls.GsEdit.Text();

    // A text the 16-bit scan cannot walk is refused as a failed calculation; the engine's
    // own 16-bit position could not read it to the end either.
    if (v.Expression.size() > LongestScannableText) {
        v.LastStatus = false;
    } else {
        if (!CompleteParenthesis(*this)) return;
        v.LastStatus =
            modCalculate::EvaluateExpression(v.Expression.toStdU16String(), v.LastResult);
    }

    if (v.LastStatus) {
        ShowResult();
        if (!v.IsScientific) AppendHistoryRow();
    } else if (!v.Expression.isEmpty()) {
        host::MsgBox(msg::CalcError, host::MsgButtons::OK, host::MsgIcon::Information);
    }
    v.ResultShown = true;
    ClearExpression();
    // Scientific mode goes on from the number shown, the result or what stood before a failure.
    if (v.IsScientific) TakeShownValue();
}

void frmCalcSolver::ShowResult() {
    modDisplayValue::ShowNumber(Controls.KxEdit, Vars.LastResult);
}
