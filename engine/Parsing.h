// SPDX-License-Identifier: MIT
// The engine's internal routines: tokenizer, grammar levels, angle conversion and built-in
// names. Only the engine calls them; everyone else goes through EvaluateExpression.
#pragma once

#include "EngineState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace modCalculate {

// A ParseFactor call may run inside at most this many others; one more fails with
// "Calculation Error" instead of exhausting the stack.
constexpr int MaxNesting = 1000;

// Reads the next token into TokenKind and TokenValue. No trap: failures fly to the caller's.
void NextToken();

// Each grammar level starts at the current token and leaves the first token it did not use
// current. Empty means the level stopped early: an error was recorded or "help" was met.
std::optional<double> ParseSum();
std::optional<double> ParseTerm();
std::optional<double> ParseFactor();

// Accumulator from degrees to radians. No trap.
void ToRadians();

// The branch of ParseFactor for a keyword or function name; null for any other name.
using BuiltinBranch = std::optional<double> (*)();
BuiltinBranch FindBuiltin(std::u16string_view name);

// TokenKind tests, kept inline: the grammar makes several for every token.
inline bool KindIs(const std::u16string& kind, char16_t op) {
    return kind.size() == 1 && kind[0] == op;
}
// The word's length is known when compiled, so the test unrolls to a few compares.
template <std::size_t N> bool KindIs(const std::u16string& kind, const char16_t (&word)[N]) {
    if (kind.size() != N - 1) return false;
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (kind[i] != word[i]) return false;
    return true;
}

inline void RaiseCalcError(CalcErr error) {
    RaiseCalcError(static_cast<std::int32_t>(error));
}

} // namespace modCalculate

namespace modMinorParsing {

// What may follow an operand held in Accumulator: "!", "^" or an implicit multiplication.
std::optional<double> ParsePostfix();

} // namespace modMinorParsing
