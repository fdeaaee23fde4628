// SPDX-License-Identifier: MIT
// The passes over a corpus class and the check of their results.
#include "Passes.h"

#include "EngineState.h"
#include "NumberText.h"
#include "modCalculate.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace bench {
namespace {

// Only the first five faults of each counter get text; the counters keep counting past them.
constexpr int ProblemsShown = 5;

// ASCII units pass through; every other UTF-16 unit, each half of a surrogate pair included,
// becomes one '?'.
std::string Utf8Of(const std::u16string& text) {
    std::string s;
    for (const char16_t c : text)
        s += c < 0x80 ? static_cast<char>(c) : '?';
    return s;
}

std::string Shorten(const std::string& text) {
    constexpr std::size_t Shown = 100;
    return text.size() <= Shown ? text : text.substr(0, Shown) + "...";
}

void Note(ClassCheck& check, int count, std::size_t index, const CorpusText& text,
          const std::string& what) {
    // The caller passes its counter after the increment, so the sixth fault of a kind and all
    // later ones add no text.
    if (count > ProblemsShown) return;
    char line[256];
    std::snprintf(line, sizeof line, "  text %zu (%zu chars): ", index, text.Utf8.size());
    check.Problems += line + what + "\n    ours: " + Shorten(text.Utf8) +
                      "\n    muParser: " + Shorten(text.Peer) + "\n";
}

std::string Exact(double v) {
    char text[32];
    // Seventeen significant digits tell any two distinct doubles apart, so the expected and actual
    // values never print alike.
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

} // namespace

void Digest::Add(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // The hash folds in the raw bits, so 0.0 and -0.0 differ, and each step builds on the one
    // before, so the same values in another order give another hash.
    Hash = (Hash ^ bits) * 0x100000001b3ULL;
    ++Count;
}

namespace {

std::optional<double> EvaluateOurs(const std::u16string& text) {
    double result = 0;
    // The by-value parameter copies the text: a fresh string per evaluation.
    return modCalculate::EvaluateExpression(text, result) ? std::optional(result) : std::nullopt;
}

// Both engines run through the same loop, so that they are timed alike.
template <typename Evaluate> Digest RunEngine(const CorpusClass& corpus, Evaluate evaluate) {
    Digest digest;
    for (const CorpusText& text : corpus.Texts)
        if (const std::optional<double> result = evaluate(text.Ours)) digest.Add(*result);
    return digest;
}

} // namespace

Digest RunOurs(const CorpusClass& corpus) {
    // Reset before each pass so that it starts from the same engine state as CheckClass, and the
    // digests can match.
    modCalculate::Engine = {};
    return RunEngine(corpus, EvaluateOurs);
}

Digest RunBefore(const CorpusClass& corpus) {
    ResetBefore();
    return RunEngine(corpus, EvaluateBefore);
}

Digest RunPeer(const CorpusClass& corpus, MuParserPeer& peer) {
    Digest digest;
    for (const CorpusText& text : corpus.Texts)
        if (const std::optional<double> v = peer.Evaluate(text.Peer)) digest.Add(*v);
    return digest;
}

std::uint64_t RunFloor(const CorpusClass& corpus) {
    std::uint64_t sum = 0;
    for (const CorpusText& text : corpus.Texts)
        for (const char c : text.Utf8)
            sum += static_cast<unsigned char>(c);
    // The sum is returned so that the reads cannot be dropped.
    return sum;
}

bool ClassCheck::Passed(std::size_t texts) const {
    // muParser must refuse either none of the texts or all of them.
    const bool peerConsistent = PeerRefused == 0 || PeerRefused == static_cast<int>(texts);
    return OursFailed == 0 && OursWrong == 0 && OursVsPeer == 0 && PeerWrong == 0 &&
           BeforeWrong == 0 && peerConsistent;
}

ClassCheck CheckClass(const CorpusClass& corpus, MuParserPeer& peer) {
    using modNumberText::RoundTo15Digits;
    // Both engines start fresh, as RunOurs and RunBefore do, so the digests built here can be
    // compared with theirs.
    modCalculate::Engine = {};
    ResetBefore();
    ClassCheck check;
    for (std::size_t i = 0; i < corpus.Texts.size(); ++i) {
        const CorpusText& text = corpus.Texts[i];
        const double expected = RoundTo15Digits(text.Value);
        const double expectedBefore = RoundTo15Digits(text.Platform);

        const std::optional<double> before = EvaluateBefore(text.Ours);
        if (before) check.Before.Add(*before);
        if (!before || *before != expectedBefore)
            Note(check, ++check.BeforeWrong, i, text,
                 "engine before gave " + (before ? Exact(*before) : "an error") + ", expected " +
                     Exact(expectedBefore));
        // Counts texts whose shown result, at 15 digits, changes under correct rounding.
        if (expected != expectedBefore) ++check.Corrected;

        double ours = 0;
        const bool ok = modCalculate::EvaluateExpression(text.Ours, ours);
        if (!ok) {
            Note(check, ++check.OursFailed, i, text,
                 "engine failed with \"" + Utf8Of(modCalculate::Engine.ErrorText) +
                     "\", expected " + Exact(expected));
        } else {
            check.Ours.Add(ours);
            if (ours != expected)
                Note(check, ++check.OursWrong, i, text,
                     "engine gave " + Exact(ours) + ", expected " + Exact(expected));
        }

        const std::optional<double> theirs = peer.Evaluate(text.Peer);
        if (!theirs) {
            ++check.PeerRefused;
            check.Refusal = peer.Refusal();
            // A refused text skips both muParser comparisons; Refusal keeps only the last message.
            continue;
        }
        check.Peer.Add(*theirs);
        const double theirsRounded = RoundTo15Digits(*theirs);
        if (theirsRounded != expectedBefore)
            Note(check, ++check.PeerWrong, i, text,
                 "muParser gave " + Exact(theirsRounded) + ", expected " + Exact(expectedBefore));
        // Where the correctly rounded and platform values differ at 15 digits, the engine is
        // expected to differ from muParser, so only agreeing texts count.
        if (ok && ours != theirsRounded && expected == expectedBefore)
            Note(check, ++check.OursVsPeer, i, text,
                 "engine gave " + Exact(ours) + ", muParser " + Exact(theirsRounded));
    }
    return check;
}

} // namespace bench
