// SPDX-License-Identifier: MIT
#include "frmCalcSolver.h"

// Placeholder body so the window links while the keys are written.
void frmCalcSolver::PushButton1_Click(std::int16_t) {}
