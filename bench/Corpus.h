// SPDX-License-Identifier: MIT
// A deterministic generated corpus of expressions in the language's common subset, each with
// its muParser translation and the values the generator computed for it. Does not call the
// engine (only its functions) or muParser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct CorpusText {
    std::u16string Ours; // the text as a user types it
    std::string Utf8;    // the same text in UTF-8: its bytes are the corpus bytes
    std::string Peer;    // the muParser translation
    double Value = 0;    // the generator's own value, computed with the engine's operations
    double Platform = 0; // the same with the platform's functions, as muParser computes
    int Depth = 0;       // deepest parenthesis nesting of the text
};

struct ClassPlan {
    const char* Name;
    int Count;             // texts in the class
    int Length;            // target length of each text, in characters
    int MaxNesting;        // deepest parenthesis nesting allowed in a text
    bool Deep;             // a chain of nested parentheses whose depth grows to MaxNesting
    std::size_t PeerLimit; // muParser's texts must stay below this length; 0: no limit
    std::uint64_t Seed;
};

struct CorpusClass {
    ClassPlan Plan;
    std::vector<CorpusText> Texts;
    std::size_t Bytes = 0;     // UTF-8 bytes of all texts
    std::size_t PeerBytes = 0; // bytes of all muParser translations
    int MaxDepth = 0;
};

// The same plan always yields the same texts, on every platform.
CorpusClass MakeCorpus(const ClassPlan& plan);

} // namespace bench
