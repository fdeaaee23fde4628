// SPDX-License-Identifier: MIT
// The pass through the "before" engine: compiled with that engine's renamed namespaces, so
// the names below reach it and not the engine of today.
#include "Passes.h"

#include "EngineState.h"
#include "modCalculate.h"

namespace bench {

Digest RunBefore(const CorpusClass& corpus) {
    modCalculate::Engine = {};
    Digest digest;
    for (const CorpusText& text : corpus.Texts) {
        double result = 0;
        if (modCalculate::EvaluateExpression(text.Ours, result)) digest.Add(result);
    }
    return digest;
}

std::optional<double> EvaluateBefore(const std::u16string& text) {
    double result = 0;
    return modCalculate::EvaluateExpression(text, result) ? std::optional(result) : std::nullopt;
}

void ResetBefore() {
    modCalculate::Engine = {};
}

} // namespace bench
