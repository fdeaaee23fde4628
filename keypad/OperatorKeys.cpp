// SPDX-License-Identifier: MIT
// The operator keys "(", "+", "*", "-", "/", ")", the constant pi and the decimal point. In
// formula mode each appends its caption to the formula text; nothing here evaluates except
// pi, and ")" in scientific mode hands over to Calculate.
#include "frmCalcSolver.h"

#include "DisplayText.h"
#include "NumberText.h"
#include "modCalculate.h"

#include <array>

namespace {

constexpr std::array<const char16_t*, 8> Captions = {u"(", u"+", u"*", u"pi",
                                                     u")", u"-", u"/", u"."};

// An Expression that is a number being typed and reads as zero ("", "0", "0.", "."): pi
// takes its place. "(2+" or "0*" also read as zero but hold more than a number.
bool IsTypedZero(const QString& expression) {
    for (const QChar c : expression)
        if ((c < u'0' || c > u'9') && c != u'.') return false;
    return modDisplayText::ReadsAsZero(expression);
}

bool EndsWithOperandSlot(const QString& expression) {
    if (expression.isEmpty()) return false;
    const QChar last = expression.back();
    return last == u'+' || last == u'-' || last == u'*' || last == u'/' || last == u'(';
}

// Scientific mode: pi goes on the display, and into Expression where an operand may stand.
void EnterPi(frmCalcSolver& w) {
    auto& v = w.Vars;
    v.LastStatus = modCalculate::EvaluateExpression(u"pi", v.LastResult);
    const QString pi = QString::fromStdU16String(modNumberText::NumberText(v.LastResult));
    if (IsTypedZero(v.Expression))
        v.Expression = pi;
    else if (EndsWithOperandSlot(v.Expression))
        v.Expression += pi;
    w.Controls.KxEdit.SetValue(v.LastResult);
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
