// SPDX-License-Identifier: MIT
// The function keys. Scientific mode: an immediate operation on the number on the display,
// which discards any pending calculation and leaves the result as the whole of it; "x^y"
// enters "^" instead. Formula mode: they edit the formula text and evaluate nothing.
#include "frmCalcSolver.h"

#include "DisplayText.h"
#include "MessageTexts.h"
#include "modCalculate.h"

#include <array>

namespace {

// The texts joined around the source text s, per mode: before + s + after.
struct FunctionKey {
    const char16_t* ScientificBefore;
    const char16_t* ScientificAfter;
    const char16_t* FormulaBefore;
    const char16_t* FormulaAfter;
};

constexpr std::int16_t PowerKey = 11; // "x^y": no text of its own in scientific mode

constexpr std::array<FunctionKey, 12> Keys = {{
    {u"", u"!", u"", u"!"},           // n!
    {u"ln(", u")", u"", u"ln("},      // Ln
    {u"1/", u"", u"1/", u""},         // 1/x
    {u"lg(", u")", u"", u"lg("},      // Lg
    {u"sin(", u")", u"", u"sin("},    // Sin
    {u"cos(", u")", u"", u"cos("},    // Cos
    {u"tan(", u")", u"", u"tan("},    // Tan
    {u"cot(", u")", u"", u"cot("},    // Cot
    {u"", u"^3", u"", u"^3"},         // x^3
    {u"", u"^2", u"", u"^2"},         // x^2
    {u"", u"^(1/2)", u"", u"^(1/2)"}, // sqrt
    {u"", u"", u"", u"^"},            // x^y
}};

} // namespace

void frmCalcSolver::PushButton2_Click(std::int16_t Index) {
    auto& v = Vars;
    if (Index < 0 || Index >= static_cast<std::int16_t>(Keys.size())) return;
    const FunctionKey& key = Keys[Index];
    if (!v.IsScientific) {
        v.Expression = QString::fromUtf16(key.FormulaBefore) + Controls.GsEdit.Text() +
                       QString::fromUtf16(key.FormulaAfter);
        Controls.GsEdit.SetText(v.Expression);
        return;
    }
    if (Index == PowerKey) {
        AppendEntry(QStringLiteral("^"));
        v.ResultShown = true;
        return;
    }
    const auto operand = modDisplayText::OperandText(Controls.KxEdit.Value());
    v.LastStatus = false;
    if (operand) {
        const QString t = QString::fromUtf16(key.ScientificBefore) + *operand +
                          QString::fromUtf16(key.ScientificAfter);
        v.LastStatus = modCalculate::EvaluateExpression(t.toStdU16String(), v.LastResult);
    }
    if (v.LastStatus) {
        ShowResult();
        v.Expression.clear(); // the pending calculation goes: the result is the whole of it
        TakeShownValue();
    } else if (!v.Expression.isEmpty()) {
        host::MsgBox(msg::CalcError, host::MsgButtons::OK, host::MsgIcon::Information);
    }
}
