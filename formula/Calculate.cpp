// SPDX-License-Identifier: MIT
#include "frmCalcSolver.h"

// Placeholder bodies so the window links while the command is written.
void frmCalcSolver::Calculate() {}
void frmCalcSolver::ShowResult() {}
