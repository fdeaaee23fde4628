// SPDX-License-Identifier: MIT
// One expression in, its output line out, through the one engine. Does no input or output.
#pragma once

#include <string>
#include <string_view>

namespace modCommandLine {

// What "help" prints after "help: ": the whole language on one line, the built-in names
// as the engine knows them.
const std::string& LanguageSummary();

struct LineResult {
    std::string line; // without the line end
    bool succeeded = false;
};

// Evaluates one UTF-8 expression with the engine's current state (ans and variables carry
// over) and gives the result text, "error: " and the error text, or "help: " and the summary.
LineResult EvaluateLine(std::string_view utf8Expression);

} // namespace modCommandLine
