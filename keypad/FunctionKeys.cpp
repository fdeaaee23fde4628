// SPDX-License-Identifier: MIT
// The function keys. Scientific mode: an immediate operation on the number on the display,
// which discards any pending calculation and leaves the result as the whole of it; "x^y"
// enters "^" instead. Formula mode: they edit the formula text and evaluate nothing.
#include "frmCalcSolver.h"

#include "DisplayText.h"
#include "MessageTexts.h"
#include "modCalculate.h"

namespace {

using modKeys::FunctionKey;

// The texts joined around the source text s, per mode: before + s + after.
struct Texts {
    const char16_t* ScientificBefore;
    const char16_t* ScientificAfter;
    const char16_t* FormulaBefore;
    const char16_t* FormulaAfter;
};

constexpr Texts TextsOf(FunctionKey key) {
    switch (key) {
    case FunctionKey::Factorial:
        return {u"", u"!", u"", u"!"};
    case FunctionKey::Ln:
        return {u"ln(", u")", u"", u"ln("};
    case FunctionKey::Reciprocal:
        return {u"1/", u"", u"1/", u""};
    case FunctionKey::Lg:
        return {u"lg(", u")", u"", u"lg("};
    case FunctionKey::Sin:
        return {u"sin(", u")", u"", u"sin("};
    case FunctionKey::Cos:
        return {u"cos(", u")", u"", u"cos("};
    case FunctionKey::Tan:
        return {u"tan(", u")", u"", u"tan("};
    case FunctionKey::Cot:
        return {u"cot(", u")", u"", u"cot("};
    case FunctionKey::Cube:
        return {u"", u"^3", u"", u"^3"};
    case FunctionKey::Square:
        return {u"", u"^2", u"", u"^2"};
    case FunctionKey::Sqrt:
        return {u"", u"^(1/2)", u"", u"^(1/2)"};
    case FunctionKey::Power: // no text of its own in scientific mode
        return {u"", u"", u"", u"^"};
    }
    return {u"", u"", u"", u""};
}

} // namespace

void frmCalcSolver::PushButton2_Click(std::int16_t Index) {
    auto& v = Vars;
    const auto key = modKeys::At<FunctionKey>(Index);
    if (!key) return;
    const Texts texts = TextsOf(*key);
    if (!v.IsScientific) {
        v.Expression = QString::fromUtf16(texts.FormulaBefore) + Controls.GsEdit.Text() +
                       QString::fromUtf16(texts.FormulaAfter);
        Controls.GsEdit.SetText(v.Expression);
        return;
    }
    if (*key == FunctionKey::Power) {
        AppendEntry(QStringLiteral("^"));
        v.ResultShown = true;
        return;
    }
    const auto operand = modDisplayText::OperandText(Controls.KxEdit.Value());
    v.LastStatus = false;
    if (operand) {
        const QString t = QString::fromUtf16(texts.ScientificBefore) + *operand +
                          QString::fromUtf16(texts.ScientificAfter);
        v.LastStatus = modCalculate::EvaluateExpression(t.toStdU16String(), v.LastResult);
    }
    if (v.LastStatus) {
        ShowResult();
        ClearExpression(); // the pending calculation goes: the result is the whole of it
        TakeShownValue();
    } else if (!v.Expression.isEmpty()) {
        host::MsgBox(msg::CalcError, host::MsgButtons::OK, host::MsgIcon::Information);
    }
}
