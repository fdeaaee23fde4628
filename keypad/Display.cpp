// SPDX-License-Identifier: MIT
// The display's entry: AppendEntry, the display's key and focus handlers and the Back, CE
// and MS buttons beside it. Does not evaluate: "=", Enter and ")" hand over to Calculate.
#include "frmCalcSolver.h"

#include "DisplayText.h"
#include "DisplayValue.h"
#include "KeyCodes.h"
#include "MessageTexts.h"
#include "NumberText.h"

#include <optional>

namespace {

bool IsOperator(const QString& piece) {
    return piece == u"-" || piece == u"+" || piece == u"*" || piece == u"/" || piece == u"^";
}

// The pending part ends here: no number follows yet.
bool EndsPending(const QString& expression) {
    const QChar last = expression.back();
    return last == u'(' || IsOperator(QString(last));
}

bool IsOneDigit(const QString& piece) {
    return piece.size() == 1 && modNumberText::IsDigit(piece.at(0).unicode());
}

// A decimal point typed into the operand: "." alone, which only the "." key shows once it has
// replaced a finished value, or a zero with a point while an operand is being typed ("0.",
// "0.00"). No result reads as zero with a point: zero shows as "0".
bool HoldsTypedPoint(const QString& shown, bool resultShown) {
    if (shown == u".") return true;
    return !resultShown && shown.contains(u'.') && modDisplayText::ReadsAsZero(shown);
}

// Whether a non-operator piece replaces the display instead of extending it: after a
// finished value, or on a display that reads as zero, except that a typed decimal point
// stays ("0" "." "5" shows "0.", then "0.5").
bool StartsNewOperand(const QString& piece, const QString& shown, bool resultShown) {
    if (IsOneDigit(piece) && HoldsTypedPoint(shown, resultShown)) return false;
    if (piece == u"." && !resultShown && shown == u"0") return false;
    return resultShown || modDisplayText::ReadsAsZero(shown);
}

// Back on a typed number removes its last character from the display and Expression; a
// number of one character becomes 0 in both. A value a key put there (a result, pi, the
// memory) is left as it is: its digits were never typed. With no number entered, Back takes
// the last operator or "(" back, and the number before it is the operand again.
void BackScientific(frmCalcSolver& w) {
    auto& v = w.Vars;
    auto& display = w.Controls.KxEdit;
    const QString shown = display.Value();
    if (v.Operand.Pending(v.Expression).size() < v.Expression.size()) {
        if (!v.Operand.Typed()) return;
        const QString kept = shown.size() > 1 ? shown.chopped(1) : QStringLiteral("0");
        display.SetValue(kept);
        v.Operand.Enter(v.Expression, kept);
        return;
    }
    if (v.Expression.isEmpty()) {
        modDisplayValue::ShowZero(display);
        return;
    }
    const QChar taken = v.Expression.back();
    v.Expression.chop(1);
    if (taken == u'(') {
        // The display shows the "(" after the number typed before it, or alone.
        const QString kept = shown.endsWith(u'(') ? shown.chopped(1) : QString();
        if (kept.isEmpty()) {
            v.Operand.Enter(v.Expression, QStringLiteral("0"));
            modDisplayValue::ShowZero(display);
        } else {
            v.Operand.Resume(kept.size(), true);
            display.SetValue(kept);
        }
        v.ResultShown = false;
        return;
    }
    if (v.Expression.isEmpty() || EndsPending(v.Expression)) return;
    const bool typed = v.Operand.Typed();
    const auto operand = typed ? std::optional(shown) : modDisplayText::OperandText(shown);
    v.Operand.Resume(operand ? operand->size() : 0, typed);
    v.ResultShown = !typed;
}

} // namespace

void frmCalcSolver::AppendEntry(const QString& piece) {
    auto& v = Vars;
    auto& display = Controls.KxEdit;
    if (!v.IsScientific) {
        Controls.GsEdit.SetText(Controls.GsEdit.Text() + piece);
        return;
    }
    // An operator goes into Expression only: the display keeps the operand before it.
    if (IsOperator(piece)) {
        v.Expression += piece;
        v.Operand.End();
        return;
    }
    const QString shown = display.Value();
    const QString entered = StartsNewOperand(piece, shown, v.ResultShown) ? piece : shown + piece;
    // The display holds no more than its 16-bit scans can walk; a piece beyond that is
    // not entered at all, so the display and Expression stay in step.
    if (entered.size() > modDisplayText::LongestDisplay) return;
    display.SetValue(entered);
    // What the display shows is the operand: a new number takes the old one's place.
    if (piece == u"(")
        v.Operand.EndWith(v.Expression, entered); // the display keeps the "(" as typed
    else
        v.Operand.Enter(v.Expression, entered);
}

void frmCalcSolver::KxEdit_GotFocus() {
    Controls.KxEdit.HideCaret();
}

void frmCalcSolver::KxEdit_KeyPress(std::int16_t& KeyAscii) {
    auto& v = Vars;
    const char16_t c = static_cast<char16_t>(KeyAscii);
    const QString typed(QChar{c});
    if (modNumberText::IsDigit(c)) {
        AppendEntry(typed);
        v.ResultShown = false;
    } else if (c == u'(') {
        AppendEntry(typed);
        v.ResultShown = true;
    } else if (c == u')') {
        v.Expression += typed;
        v.Operand.End();
        if (v.IsScientific) Calculate();
    } else if (c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^') {
        AppendEntry(typed);
        v.ResultShown = true;
    } else if (c == u'=' || KeyAscii == charcode::Enter) {
        Calculate();
    } else if (KeyAscii == charcode::Backspace) {
        if (v.IsScientific) BackBtn_Click();
    } else {
        // The decimal point lands here too: on the display only the "." key enters it.
        host::MsgBox(msg::InvalidInput, host::MsgButtons::OK, host::MsgIcon::Information);
    }
    KeyAscii = 0;
}

void frmCalcSolver::KxEdit_KeyUp(std::int16_t& KeyCode, std::int16_t) {
    if (KeyCode != vkey::Delete || !Vars.IsScientific) return;
    ClearExpression();
    modDisplayValue::ShowZero(Controls.KxEdit);
}

// The display's only menu item copies the text shown; nothing in the menu edits it.
host::MenuItems frmCalcSolver::KxEdit_ContextMenu() {
    return {{QStringLiteral("复制"), [shown = Controls.KxEdit.Value()] { host::CopyText(shown); }}};
}

void frmCalcSolver::BackBtn_Click() {
    if (Vars.IsScientific) {
        BackScientific(*this);
        return;
    }
    QString formula = Controls.GsEdit.Text();
    // A pasted character outside the BMP is two units: never leave half of it behind.
    const qsizetype last = formula.size() >= 2 && formula.back().isLowSurrogate() &&
                                   formula.at(formula.size() - 2).isHighSurrogate()
                               ? 2
                               : 1;
    formula.chop(last);
    Controls.GsEdit.SetText(formula);
}

void frmCalcSolver::CEBtn_Click() {
    Controls.GsEdit.SetText(QString());
    modDisplayValue::ShowZero(Controls.KxEdit);
    ClearExpression();
}

// A display that is not one finite number as a whole ("." or "(" alone, "1E+" after Back,
// digits beyond the double range) leaves the memory as it was, without a message.
void frmCalcSolver::MSBtn_Click() {
    if (const auto value = modDisplayText::StrictNumber(Controls.KxEdit.Value()))
        Vars.MemoryValue = *value;
}
