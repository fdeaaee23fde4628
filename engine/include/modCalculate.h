// SPDX-License-Identifier: MIT
// The expression engine's interface: everything a caller may use. The engine keeps its own
// state (ans, the user variables) from one evaluation to the next for the life of the
// program; callers hold none of it and cannot reset it. Does not format results: see
// NumberText.h.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace modCalculate {

// Evaluates one expression text. True when the whole text was read as one expression and
// computed without error; `result` then holds the value rounded to 15 significant digits.
// On false, `result` means nothing and ans is unchanged. The window calls only this: it
// reports every failure with its own message.
bool EvaluateExpression(std::u16string text, double& result);

// How an evaluation ended.
enum class Ending {
    Value, // computed: Outcome::Value holds the result
    Error, // failed: Outcome::ErrorText says why, in one of the engine's four texts
    Help,  // "help" was met: no value and no error
};

struct Outcome {
    Ending How = Ending::Error;
    double Value = 0;         // the result rounded to 15 significant digits, for Ending::Value
    std::u16string ErrorText; // "Calculation Error", "Error: Overflow", ... for Ending::Error
};

// EvaluateExpression, with the reason when there is no value.
Outcome Evaluate(std::u16string text);

// The keywords and function names the engine knows, lowercase ("ans", "sin", ...); the
// constants pi and e are numbers to the tokenizer and are not among them.
std::span<const std::u16string_view> BuiltinNames();

} // namespace modCalculate
