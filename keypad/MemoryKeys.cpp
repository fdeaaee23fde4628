// SPDX-License-Identifier: MIT
// The memory keys MC, MR, M- and M+, alike in both modes. MS is beside the display
// (Display.cpp); M- and M+ only show a difference or a sum and never store it.
#include "frmCalcSolver.h"

#include "DisplayText.h"

#include <cmath>

void frmCalcSolver::PushButton1_Click(std::int16_t Index) {
    auto& v = Vars;
    auto& display = Controls.KxEdit;
    switch (Index) {
    case 0: // MC
        v.MemoryValue = 0;
        display.SetValue(0);
        v.Expression.clear();
        break;
    case 1: // MR
        display.SetValue(v.MemoryValue);
        v.Expression.clear();
        break;
    case 2:   // M-
    case 3: { // M+
        const double shown = modDisplayText::LeadingValue(display.Value());
        const double value = Index == 3 ? shown + v.MemoryValue : shown - v.MemoryValue;
        // Beyond the double range there is no number to show: the display stays as it is.
        if (std::isfinite(value)) display.SetValue(value);
        break;
    }
    default:
        break;
    }
}
