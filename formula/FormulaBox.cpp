// SPDX-License-Identifier: MIT
// The formula box's handlers: it keeps Expression equal to its text, lets only the
// characters of an arithmetic expression through, and calculates on Enter. Does not edit
// the text itself: caret movement, deletion and paste are the box's own.
#include "frmCalcSolver.h"

#include "KeyCodes.h"
#include "MessageTexts.h"
#include "NumberText.h"

// Backspace, Enter, Ctrl+V (paste), ( ) * + - . / 0-9 ^.
bool frmCalcSolver::IsFormulaCharacter(std::int16_t code) {
    switch (code) {
    case charcode::Backspace:
    case charcode::Enter:
    case charcode::Paste:
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u'-':
    case u'.':
    case u'/':
    case u'^':
        return true;
    default:
        return modNumberText::IsDigit(static_cast<char16_t>(code));
    }
}

// Every write of the box, by the user or the program, also while it is hidden. Expression
// becomes the box's text as a whole, which ends no number of the display's.
void frmCalcSolver::GsEdit_Change() {
    Vars.Expression = Controls.GsEdit.Text();
    Vars.Operand.End();
}

// Enter, main or numeric keypad and with any shift state, calculates; no line break follows.
void frmCalcSolver::GsEdit_KeyDown(std::int16_t& KeyCode, std::int16_t /*Shift*/) {
    if (KeyCode != vkey::Enter) return;
    KeyCode = 0;
    Calculate();
}

void frmCalcSolver::GsEdit_KeyPress(std::int16_t& KeyAscii) {
    if (IsFormulaCharacter(KeyAscii)) {
        // The key-down of the same Enter has already calculated.
        if (KeyAscii == charcode::Enter) KeyAscii = 0;
        return;
    }
    // Dropped before the message, so the box never holds a refused typed character.
    KeyAscii = 0;
    host::MsgBox(msg::InvalidInput, host::MsgButtons::OK, host::MsgIcon::Information);
}
