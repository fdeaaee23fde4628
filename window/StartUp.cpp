// SPDX-License-Identifier: MIT
// The load step and the two mode switches. Nothing else in the program moves, shows or
// hides a control, or sets the window's height.
#include "frmCalcSolver.h"

#include "DisplayValue.h"
#include "InitGrid.h"

namespace {

// Twips. The formula-mode places are those of the stored design.
constexpr float formulaHeight = 7440, scientificHeight = 4075;
constexpr float formulaDisplayTop = 1200, scientificDisplayTop = 100;
constexpr float formulaKeypadTop = 1800, scientificKeypadTop = 680;
constexpr float historyTop = 4380;

} // namespace

void frmCalcSolver::LoadWindow() {
    auto& v = Vars;
    modMinorParsing::InitGrid(Controls.JsTable, -1);
    v.ResultShown = false;
    v.Expression.clear();
    EnterFormulaMode();
}

// Sets the height before it moves the controls down into the larger window.
void frmCalcSolver::EnterFormulaMode() {
    auto& v = Vars;
    auto& c = Controls;
    v.IsScientific = false;
    v.Expression.clear();
    modDisplayValue::ShowZero(c.KxEdit);
    v.LastResult = 0;
    v.MemoryValue = 0;
    c.KxEdit.SetReadOnly(true);
    if (!c.GsEdit.Visible()) c.GsEdit.SetVisible(true);
    if (!c.JsTable.Visible()) c.JsTable.SetVisible(true);
    SetOuterHeight(formulaHeight);
    c.GroupBox7.SetTop(formulaDisplayTop);
    c.JsTable.SetTop(historyTop);
    for (auto* group : {&c.GroupBox1, &c.GroupBox2, &c.GroupBox3, &c.GroupBox4})
        group->SetTop(formulaKeypadTop);
    c.GsEdit.SetFocus(); // typing goes into the formula at once
}

// Moves the controls up before it shrinks the window around them.
void frmCalcSolver::EnterScientificMode() {
    auto& v = Vars;
    auto& c = Controls;
    v.IsScientific = true;
    v.Expression.clear();
    c.GsEdit.SetText(QString()); // the change handler runs here and copies the empty text
    modDisplayValue::ShowZero(c.KxEdit);
    v.LastResult = 0;
    c.KxEdit.SetReadOnly(false);
    if (c.GsEdit.Visible()) c.GsEdit.SetVisible(false);
    if (c.JsTable.Visible()) c.JsTable.SetVisible(false);
    for (auto* group : {&c.GroupBox1, &c.GroupBox2, &c.GroupBox3, &c.GroupBox4})
        group->SetVisible(true);
    c.KxEdit.SetEnabled(true);
    c.GroupBox7.SetTop(scientificDisplayTop);
    for (auto* group : {&c.GroupBox1, &c.GroupBox2, &c.GroupBox3, &c.GroupBox4})
        group->SetTop(scientificKeypadTop);
    SetOuterHeight(scientificHeight);
    c.KxEdit.SetFocus(); // typing goes into the calculation at once
}

void frmCalcSolver::gs_Click() {
    EnterFormulaMode();
}

void frmCalcSolver::kx_Click() {
    EnterScientificMode();
}
