// SPDX-License-Identifier: MIT
// The digit keys and "=". A digit goes through AppendEntry; "=" hands over to Calculate.
#include "frmCalcSolver.h"

#include <array>

namespace {

// The digit of each element, in the keypad's column order; element 10 is "=".
constexpr std::array<char16_t, 10> Digits = {u'7', u'4', u'1', u'0', u'8',
                                             u'5', u'2', u'9', u'6', u'3'};
constexpr std::int16_t EqualsKey = 10;

} // namespace

void frmCalcSolver::PushButton4_Click(std::int16_t Index) {
    auto& v = Vars;
    if (Index >= 0 && Index < static_cast<std::int16_t>(Digits.size())) {
        AppendEntry(QString(QChar(Digits[Index])));
        v.ResultShown = false;
        return;
    }
    if (Index == EqualsKey) Calculate();
}
