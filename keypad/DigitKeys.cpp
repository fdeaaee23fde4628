// SPDX-License-Identifier: MIT
#include "frmCalcSolver.h"

// Placeholder body so the window links while the keys are written.
void frmCalcSolver::PushButton4_Click(std::int16_t) {}
