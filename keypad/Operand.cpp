// SPDX-License-Identifier: MIT
// The scientific operand: the number at the end of Expression, which the display shows.
// Does not evaluate and reads no key: the handlers call these operations.
#include "frmCalcSolver.h"

#include "DisplayText.h"

QString ScientificOperand::Pending(const QString& expression) const {
    return expression.chopped(length);
}

bool ScientificOperand::Typed() const {
    return typed;
}

void ScientificOperand::Enter(QString& expression, const QString& number) {
    expression = Pending(expression) + number;
    length = number.size();
    typed = true;
}

void ScientificOperand::Put(QString& expression, const std::optional<QString>& number) {
    expression = Pending(expression) + number.value_or(QString());
    length = number ? number->size() : 0;
    typed = false;
}

void ScientificOperand::EndWith(QString& expression, const QString& text) {
    expression = Pending(expression) + text;
    length = 0;
}

void ScientificOperand::End() {
    length = 0;
}

void ScientificOperand::Resume(qsizetype numberLength, bool wasTyped) {
    length = numberLength;
    typed = wasTyped;
}

// A value a key has just put on the display (a result, pi, the memory, a sum) becomes the
// operand in a form that reads back as shown; the next digit replaces it.
void frmCalcSolver::TakeShownValue() {
    auto& v = Vars;
    v.Operand.Put(v.Expression, modDisplayText::OperandText(Controls.KxEdit.Value()));
    v.ResultShown = true;
}

void frmCalcSolver::ClearExpression() {
    Vars.Expression.clear();
    Vars.Operand.End();
}
