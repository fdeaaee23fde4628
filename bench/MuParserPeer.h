// SPDX-License-Identifier: MIT
// muParser as the benchmark's peer: one parser that knows the constants of the corpus's
// translation, and a one-shot parse and evaluation per text. Knows nothing of our engine.
#pragma once

#include <muParser.h>

#include <optional>
#include <string>

namespace bench {

class MuParserPeer {
public:
    MuParserPeer();

    // Sets the text and evaluates it, so it is parsed from scratch. Empty when muParser
    // refuses the text; Refusal() then says why.
    std::optional<double> Evaluate(const std::string& text);
    const std::string& Refusal() const { return refusal; }
    std::string Version() const { return parser.GetVersion(); }

private:
    mu::Parser parser;
    std::string refusal;
};

} // namespace bench
