// SPDX-License-Identifier: MIT
// The digit keys and "=". A digit goes through AppendEntry; "=" hands over to Calculate.
#include "frmCalcSolver.h"

void frmCalcSolver::PushButton4_Click(std::int16_t Index) {
    using modKeys::DigitKey;
    const auto key = modKeys::At<DigitKey>(Index);
    if (!key) return;
    if (*key == DigitKey::Equals) {
        Calculate();
        return;
    }
    AppendEntry(modKeys::EntryOf(*key));
    Vars.ResultShown = false;
}
