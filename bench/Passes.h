// SPDX-License-Identifier: MIT
// One pass over a corpus class: through the engine, through muParser, or reading its bytes
// only; and the check of every result that comes before any timing. Does not time anything.
#pragma once

#include "Corpus.h"
#include "MuParserPeer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bench {

// An order-sensitive fingerprint of the values of one pass, so a timed pass can be shown to
// have computed exactly what the checked pass computed.
struct Digest {
    std::uint64_t Hash = 0;
    int Count = 0; // successful evaluations

    void Add(double value);
    bool operator==(const Digest&) const = default;
};

// Every text through EvaluateExpression, each as a fresh std::u16string, in one engine.
Digest RunOurs(const CorpusClass& corpus);

// The same through the engine as it was before its functions were correctly rounded, and
// that engine's entry and reset (BeforePass.cpp).
Digest RunBefore(const CorpusClass& corpus);
std::optional<double> EvaluateBefore(const std::u16string& text);
void ResetBefore();

// Every translation through one-shot SetExpr and Eval.
Digest RunPeer(const CorpusClass& corpus, MuParserPeer& peer);

// Reads every byte of the UTF-8 corpus: the floor under any parser.
std::uint64_t RunFloor(const CorpusClass& corpus);

struct ClassCheck {
    int OursFailed = 0;   // the engine returned false
    int OursWrong = 0;    // the engine's value differs from the generator's
    int OursVsPeer = 0;   // the engine's value differs from muParser's
    int PeerRefused = 0;  // muParser threw
    int PeerWrong = 0;    // muParser's value differs from the generator's: a translation fault
    int BeforeWrong = 0;  // the engine before differs from the generator's platform value
    int Corrected = 0;    // correct rounding changes the shown result (ours differs from before)
    std::string Refusal;  // muParser's message for its last refusal
    std::string Problems; // the first few faults, one per line
    Digest Ours;
    Digest Before;
    Digest Peer;

    // muParser must take all texts or none: a partial comparison would flatter either side.
    bool PeerRan() const { return PeerRefused == 0; }
    bool Passed(std::size_t texts) const;
};

// Compares, after rounding to 15 significant digits and exactly, the engine's result of every
// text with the generator's value, and the results of the engine before and of muParser with
// the generator's platform value; ours and muParser's may differ only where those two values do.
ClassCheck CheckClass(const CorpusClass& corpus, MuParserPeer& peer);

} // namespace bench
