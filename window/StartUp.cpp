// SPDX-License-Identifier: MIT
// The load step and the two mode switches. Nothing else in the program moves, shows or
// hides a control, or sets the window's height; the tops and heights are the stored
// design's (design::Window()).
#include "frmCalcSolver.h"

#include "Design.h"
#include "DisplayValue.h"
#include "InitGrid.h"

void frmCalcSolver::LoadWindow() {
    auto& v = Vars;
    modMinorParsing::InitGrid(Controls.JsTable, -1);
    v.ResultShown = false;
    ClearExpression();
    EnterFormulaMode();
}

// Sets the height before it moves the controls down into the larger window.
void frmCalcSolver::EnterFormulaMode() {
    auto& v = Vars;
    auto& c = Controls;
    const auto& layout = design::Window().FormulaMode;
    v.IsScientific = false;
    ClearExpression();
    modDisplayValue::ShowZero(c.KxEdit);
    v.LastResult = 0;
    v.MemoryValue = 0;
    c.KxEdit.SetReadOnly(true);
    if (!c.GsEdit.Visible()) c.GsEdit.SetVisible(true);
    if (!c.JsTable.Visible()) c.JsTable.SetVisible(true);
    SetOuterHeight(float(layout.OuterHeight));
    c.GroupBox7.SetTop(float(layout.DisplayTop));
    c.JsTable.SetTop(float(layout.HistoryTop));
    for (auto* group : {&c.GroupBox1, &c.GroupBox2, &c.GroupBox3, &c.GroupBox4})
        group->SetTop(float(layout.KeypadTop));
    c.GsEdit.SetFocus(); // typing goes into the formula at once
}

// Moves the controls up before it shrinks the window around them.
void frmCalcSolver::EnterScientificMode() {
    auto& v = Vars;
    auto& c = Controls;
    const auto& layout = design::Window().ScientificMode;
    v.IsScientific = true;
    ClearExpression();
    c.GsEdit.SetText(QString()); // the change handler runs here and copies the empty text
    modDisplayValue::ShowZero(c.KxEdit);
    v.LastResult = 0;
    c.KxEdit.SetReadOnly(false);
    if (c.GsEdit.Visible()) c.GsEdit.SetVisible(false);
    if (c.JsTable.Visible()) c.JsTable.SetVisible(false);
    for (auto* group : {&c.GroupBox1, &c.GroupBox2, &c.GroupBox3, &c.GroupBox4})
        group->SetVisible(true);
    c.KxEdit.SetEnabled(true);
    c.GroupBox7.SetTop(float(layout.DisplayTop));
    for (auto* group : {&c.GroupBox1, &c.GroupBox2, &c.GroupBox3, &c.GroupBox4})
        group->SetTop(float(layout.KeypadTop));
    SetOuterHeight(float(layout.OuterHeight));
    c.KxEdit.SetFocus(); // typing goes into the calculation at once
}

void frmCalcSolver::gs_Click() {
    EnterFormulaMode();
}

void frmCalcSolver::kx_Click() {
    EnterScientificMode();
}
