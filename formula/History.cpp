// SPDX-License-Identifier: MIT
#include "frmCalcSolver.h"

// Placeholder bodies so the window links while the history is written.
void frmCalcSolver::AppendHistoryRow() {}
void frmCalcSolver::JsTable_DblClick() {}
