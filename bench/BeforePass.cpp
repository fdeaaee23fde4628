// SPDX-License-Identifier: MIT
// The "before" engine's entry: compiled with that engine's renamed namespaces, so the names
// below reach it and not the engine of today.
#include "Passes.h"

#include "EngineState.h"
#include "modCalculate.h"

namespace bench {

std::optional<double> EvaluateBefore(const std::u16string& text) {
    double result = 0;
    return modCalculate::EvaluateExpression(text, result) ? std::optional(result) : std::nullopt;
}

void ResetBefore() {
    modCalculate::Engine = {};
}

} // namespace bench
