// SPDX-License-Identifier: MIT
// The expression engine's entry. The window and the command line call nothing else in it.
#pragma once

#include <string>

namespace modCalculate {

// Evaluates one expression text. True when the whole text was read as one expression and
// computed without error; `result` then holds the value rounded to 15 significant digits.
// On false, `result` means nothing and LastAnswer is unchanged.
bool EvaluateExpression(std::u16string text, double& result);

} // namespace modCalculate
