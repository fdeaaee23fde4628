// SPDX-License-Identifier: MIT
#include "frmCalcSolver.h"

// Placeholder bodies so the window links while the display is written.
void frmCalcSolver::AppendEntry(const QString&) {}
void frmCalcSolver::KxEdit_GotFocus() {}
void frmCalcSolver::KxEdit_KeyPress(std::int16_t&) {}
void frmCalcSolver::KxEdit_KeyUp(std::int16_t&, std::int16_t) {}
void frmCalcSolver::BackBtn_Click() {}
void frmCalcSolver::CEBtn_Click() {}
void frmCalcSolver::MSBtn_Click() {}
