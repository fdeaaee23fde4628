// SPDX-License-Identifier: MIT
// The formula box's handlers: it keeps Expression equal to its text and calculates on Enter.
#include "frmCalcSolver.h"

// Every write of the box, by the user or the program, also while it is hidden.
void frmCalcSolver::GsEdit_Change() { Vars.Expression = Controls.GsEdit.Text(); }

// Placeholder bodies so the window links while the key handlers are written.
void frmCalcSolver::GsEdit_KeyDown(std::int16_t&, std::int16_t) {}
void frmCalcSolver::GsEdit_KeyPress(std::int16_t&) {}
