// SPDX-License-Identifier: MIT
// The function keys. Scientific mode: an immediate operation on the number on the display,
// which discards any pending calculation; "x^y" enters "^" instead. Formula mode: they
// edit the formula text and evaluate nothing.
#include "frmCalcSolver.h"

#include "DisplayText.h"
#include "modCalculate.h"

#include <array>
#include <charconv>
#include <optional>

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

// The display's number as one operand that the engine reads as that same number. The
// engine has no exponent notation ("1E+20" would read as 1*e+20), and a leading minus binds
// looser than "!" and "^" ("-3^2" is -9), so such a number is written out in plain decimals
// inside parentheses. Any other display text is the operand as it stands; a text with an
// "E" that is not a number as a whole has no operand.
std::optional<QString> OperandOf(const QString& shown) {
    const bool exponent = shown.contains(u'E');
    if (!exponent && !shown.startsWith(u'-')) return shown;
    const auto value = modDisplayText::StrictNumber(shown);
    if (!value) {
        if (exponent) return std::nullopt;
        return shown;
    }
    // Shortest plain digits that read back as the same double; 1E-308 needs about 330.
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), *value,
                                       std::chars_format::fixed);
    return u'(' + QString::fromLatin1(digits.data(), written.ptr - digits.data()) + u')';
}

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
    const auto operand = OperandOf(Controls.KxEdit.Value());
    v.LastStatus = false;
    if (operand) {
        const QString t = QString::fromUtf16(key.ScientificBefore) + *operand +
                          QString::fromUtf16(key.ScientificAfter);
        v.LastStatus = modCalculate::EvaluateExpression(t.toStdU16String(), v.LastResult);
    }
    if (v.LastStatus) {
        ShowResult();
        v.Expression.clear();
    } else if (!v.Expression.isEmpty()) {
        host::MsgBox(QStringLiteral("计算错误，可能存在无法计算字符"), host::MsgButtons::OK,
                     host::MsgIcon::Information);
    }
}
