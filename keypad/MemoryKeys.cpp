// SPDX-License-Identifier: MIT
// The memory keys MC, MR, M- and M+. MS is beside the display (Display.cpp); M- and M+ only
// show a difference or a sum and never store it. In scientific mode the value shown by MR,
// M- or M+ is also the operand in Expression; otherwise the keys work alike in both modes.
#include "frmCalcSolver.h"

#include "DisplayText.h"
#include "DisplayValue.h"

#include <cmath>

void frmCalcSolver::PushButton1_Click(std::int16_t Index) {
    using modKeys::MemoryKey;
    auto& v = Vars;
    auto& display = Controls.KxEdit;
    const auto key = modKeys::At<MemoryKey>(Index);
    if (!key) return;
    switch (*key) {
    case MemoryKey::MC:
        v.MemoryValue = 0;
        modDisplayValue::ShowZero(display);
        ClearExpression();
        break;
    case MemoryKey::MR:
        modDisplayValue::ShowNumber(display, v.MemoryValue);
        ClearExpression(); // the pending calculation goes: the memory is the whole of it
        if (v.IsScientific) TakeShownValue();
        break;
    case MemoryKey::MMinus:
    case MemoryKey::MPlus: {
        const double shown = modDisplayText::LeadingValue(display.Value());
        const double value =
            *key == MemoryKey::MPlus ? shown + v.MemoryValue : shown - v.MemoryValue;
        // Beyond the double range there is no number to show: the display stays as it is.
        if (!std::isfinite(value)) break;
        modDisplayValue::ShowNumber(display, value);
        if (v.IsScientific) TakeShownValue(); // in place of the operand; the pending part stays
        break;
    }
    }
}
