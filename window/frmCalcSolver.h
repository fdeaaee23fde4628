// SPDX-License-Identifier: MIT
// frmCalcSolver: the calculator's one window, in formula mode or scientific mode.
//
// How one "=" travels: the key is a row of the stored design (Design.cpp), its caption and
// index from keypad/Keys.h (DigitKey::Equals). BuildWindow.cpp makes each row's control
// through the host layer (HostBuild.h, the only code that names Qt widgets) and connects its
// events to the handlers the row names, Control_Event below: a click on "=" calls
// PushButton4_Click with the key's index, and Enter or "=" typed into the display
// KxEdit_KeyPress. Either runs Calculate (formula/Calculate.cpp), which hands
// Vars.Expression to modCalculate::EvaluateExpression, shows the result with ShowResult
// (its text from keypad/DisplayValue.h) and, in formula mode, appends a history row.
// Message boxes go through host::MsgBox.
//
// In scientific mode Expression is the pending part followed by the number the display
// shows (Vars.Operand), so "=" computes what is shown. An operator, "(" or ")" joins the
// pending part; a digit, a result, pi or the memory takes the number's place; whatever
// empties Expression ends the number (ClearExpression). In formula mode Expression follows
// the formula box's text.
//
// window/  builds the controls from the stored design in one pass (BuildWindow.cpp),
//          start-up and mode switching, and the host layer (Host*)
// formula/ Calculate, the history table and the formula box's handlers
// keypad/  the display's handlers, AppendEntry and the four button groups
#pragma once

#include "HostControls.h"
#include "HostWindow.h"
#include "Keys.h"

#include <array>
#include <cstdint>
#include <optional>

// The number at the end of Expression in scientific mode: where it starts, and whether it
// was typed. Only its operations (keypad/Operand.cpp) write it; each that changes the number
// also writes Expression, so the two cannot disagree.
class ScientificOperand {
public:
    // Expression without the number: the pending part.
    QString Pending(const QString& expression) const;
    bool Typed() const; // the latest number was typed, not put there by a key

    // A typed number takes the number's place.
    void Enter(QString& expression, const QString& number);
    // A value a key put on the display takes it, written as the engine reads it back
    // (nothing when the display holds no number).
    void Put(QString& expression, const std::optional<QString>& number);
    // Text that belongs to the pending part takes it: "(" after or in place of the number.
    void EndWith(QString& expression, const QString& text);
    // Expression goes on as all pending: an operator or ")" appended, or Expression emptied.
    void End();
    // Back took an operator or "(" away: the last `length` units are the number again.
    void Resume(qsizetype length, bool typed);

private:
    qsizetype length = 0; // units of the number at Expression's end; 0 while none
    bool typed = false;   // kept over an operator, so that Back can give that number back
};

// The window's working state; the initial values are those at creation.
struct CalcVars {
    bool IsScientific = false;  // the scientific layout is shown
    bool LastStatus = false;    // the most recent evaluation succeeded
    QString Expression;         // the text Calculate evaluates; follows GsEdit in formula mode
    double LastResult = 0;      // result of the most recent evaluation
    std::int16_t ScanIndex = 0; // 1-based position of the current scan; meaningless between scans
    std::int16_t HistoryCount = 0; // history rows appended so far: the newest row's number
    double MemoryValue = 0;        // the keypad's memory register
    bool ResultShown = false;      // the display holds a finished value: the next entry replaces it
    ScientificOperand Operand;     // the number at Expression's end, scientific mode
};

// The controls of the stored design by their design names, filled as the window is built;
// each row of the design says which member or array element it fills.
struct CalcControls {
    host::TextBox GsEdit;
    host::FlatEdit KxEdit;
    host::Grid JsTable;
    host::GroupBox GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox7;
    host::Button CEBtn, BackBtn, MSBtn;
    std::array<host::Button, modKeys::Count<modKeys::MemoryKey>> PushButton1;
    std::array<host::Button, modKeys::Count<modKeys::FunctionKey>> PushButton2;
    std::array<host::Button, modKeys::Count<modKeys::OperatorKey>> PushButton3; // and pi, "."
    std::array<host::Button, modKeys::Count<modKeys::DigitKey>> PushButton4;    // and "="
};

class frmCalcSolver : public host::MainWindow {
public:
    frmCalcSolver(); // builds the stored design and runs LoadWindow
    ~frmCalcSolver() override;

    CalcVars Vars;
    CalcControls Controls;

    // Start-up and mode switching (window/StartUp.cpp).
    void LoadWindow();
    void EnterFormulaMode();
    void EnterScientificMode();
    void gs_Click();
    void kx_Click();

    // The Calculate command (formula/Calculate.cpp).
    void Calculate();
    void ShowResult();

    // The history table (formula/History.cpp).
    void AppendHistoryRow();
    void JsTable_DblClick();
    host::MenuItems JsTable_ContextMenu(int Row);

    // The formula box (formula/FormulaBox.cpp).
    void GsEdit_Change();
    void GsEdit_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
    void GsEdit_KeyPress(std::int16_t& KeyAscii);
    // The characters GsEdit_KeyPress lets into the box without a message.
    static bool IsFormulaCharacter(std::int16_t charCode);

    // The display and its buttons (keypad/Display.cpp).
    void AppendEntry(const QString& piece);
    void KxEdit_GotFocus();
    void KxEdit_KeyPress(std::int16_t& KeyAscii);
    void KxEdit_KeyUp(std::int16_t& KeyCode, std::int16_t Shift);
    host::MenuItems KxEdit_ContextMenu();
    void BackBtn_Click();
    void CEBtn_Click();
    void MSBtn_Click();

    // The display's number as the operand at the end of Expression (keypad/Operand.cpp).
    void TakeShownValue();  // the value a key has just put on the display becomes the operand
    void ClearExpression(); // empties Expression, which ends the operand

    // The four button groups (keypad/MemoryKeys.cpp, FunctionKeys.cpp, OperatorKeys.cpp,
    // DigitKeys.cpp).
    void PushButton1_Click(std::int16_t Index);
    void PushButton2_Click(std::int16_t Index);
    void PushButton3_Click(std::int16_t Index);
    void PushButton4_Click(std::int16_t Index);
};
