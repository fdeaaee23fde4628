// SPDX-License-Identifier: MIT
// libFuzzer target: a sequence of arbitrary UTF-16 texts through one engine, so that answers
// and variables carry over, checking after each evaluation what must hold whatever the text.
// Does not judge the value of a successful evaluation beyond its form.
//
// Input bytes decode to texts as follows, which keeps seed files readable:
//   '\n'           ends one text and starts the next;
//   0xFF hi lo     the code unit hi * 256 + lo: any unit, lone surrogates and NUL included;
//   0xFE n         repeats the text's last (up to 8) code units n * 64 times, to reach the
//                  length and nesting limits from short inputs (40000 units at most per
//                  text, 50000 per input);
//   any other b    the code unit b.
#include "EngineState.h"
#include "NumberText.h"
#include "modCalculate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using modCalculate::Engine;

constexpr std::size_t MaxTexts = 64;
constexpr std::size_t MaxTextLength = 40000; // past the engine's 32767-character limit
// All texts of one input together: keeps the rate of executions high.
constexpr std::size_t MaxTotalLength = 50000;
// Longer texts are not evaluated twice: the repeat finds stale state just as well when short.
constexpr std::size_t MaxRepeatedLength = 4096;

void Require(bool condition, const char* what, const std::u16string& text) {
    if (condition) return;
    std::fprintf(stderr, "violated: %s\ntext (%zu units):", what, text.size());
    for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), 200); ++i)
        std::fprintf(stderr, " %04x", static_cast<unsigned>(text[i]));
    std::fprintf(stderr, "\n");
    std::abort();
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<std::u16string> DecodeTexts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::u16string> texts(1);
    std::size_t total = 0;
    for (std::size_t i = 0; i < size && texts.size() <= MaxTexts; ++i) {
        const std::uint8_t b = data[i];
        if (b == '\n') {
            texts.emplace_back();
            continue;
        }
        std::u16string& text = texts.back();
        total -= text.size();
        if (b == 0xFF && i + 2 < size) {
            text += static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]);
            i += 2;
        } else if (b == 0xFE && i + 1 < size) {
            const std::size_t period = std::min<std::size_t>(text.size(), 8);
            const std::size_t start = text.size() - period;
            const std::size_t wanted = std::min(
                period * data[i + 1] * 64, MaxTextLength - std::min(MaxTextLength, text.size()));
            // The tail from `start` repeats with the period, so it can copy itself in doublings.
            for (std::size_t added = 0; added < wanted;) {
                const std::size_t chunk = std::min(wanted - added, period + added);
                text.append(text, start, chunk);
                added += chunk;
            }
            ++i;
        } else {
            text += static_cast<char16_t>(b);
        }
        text.resize(std::min({text.size(), MaxTextLength, MaxTotalLength - total}));
        total += text.size();
    }
    if (texts.size() > MaxTexts) texts.resize(MaxTexts);
    return texts;
}

bool IsKnownErrorText(const std::u16string& t) {
    return t == u"Error: Overflow" || t == u"Error: Division By Zero" ||
           t == u"Error: Reserved Keyword" || t == u"Calculation Error";
}

// "rnd" reseeds from the clock, so only texts without it must repeat themselves.
bool MayBeRandom(const std::u16string& text) {
    std::u16string lower(text);
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return lower.find(u"rnd") != std::u16string::npos;
}

struct Outcome {
    bool Ok;
    double Result;
    modCalculate::EngineState State;
};

// Evaluations, successful ones among them, reported when the process ends.
struct Tally {
    std::uint64_t Evaluations = 0;
    std::uint64_t Successes = 0;
    ~Tally() {
        std::fprintf(stderr, "evaluations: %llu, successful: %llu\n",
                     static_cast<unsigned long long>(Evaluations),
                     static_cast<unsigned long long>(Successes));
    }
} tally;

Outcome Evaluate(const std::u16string& text) {
    ++tally.Evaluations;
    double result = 0;
    const bool ok = modCalculate::EvaluateExpression(text, result);
    tally.Successes += ok;
    return {ok, result, Engine};
}

void CheckOne(const std::u16string& text) {
    const modCalculate::EngineState before = Engine;
    const Outcome first = Evaluate(text);
    const auto& s = first.State;

    Require(s.VarNames.size() == s.VarValues.size(), "variable arrays differ in length", text);
    for (const double v : s.VarValues)
        Require(std::isfinite(v), "a variable is not finite", text);
    Require(s.VarNames.size() >= before.VarNames.size(), "a variable disappeared", text);
    if (first.Ok) {
        Require(!s.ErrorFlag && !s.HelpFlag, "success with an error or help recorded", text);
        Require(std::isfinite(first.Result), "success with a result that is not finite", text);
        Require(modNumberText::RoundTo15Digits(first.Result) == first.Result,
                "result not rounded to 15 digits", text);
        Require(SameBits(s.LastAnswer, first.Result), "ans differs from the result", text);
    } else {
        Require(s.ErrorFlag || s.HelpFlag, "failure without an error or help", text);
        Require(SameBits(s.LastAnswer, before.LastAnswer), "a failure changed ans", text);
        if (s.ErrorFlag) Require(IsKnownErrorText(s.ErrorText), "unknown error text", text);
    }

    if (text.size() > MaxRepeatedLength || MayBeRandom(text)) return;
    // The same text from the same state gives the same outcome: nothing stale is read.
    Engine = before;
    const Outcome again = Evaluate(text);
    Require(again.Ok == first.Ok, "status differs on a repeat", text);
    Require(!first.Ok || SameBits(again.Result, first.Result), "result differs on a repeat", text);
    Require(again.State.VarNames == s.VarNames, "variables differ on a repeat", text);
    Require(std::equal(s.VarValues.begin(), s.VarValues.end(), again.State.VarValues.begin(),
                       again.State.VarValues.end(), SameBits),
            "variable values differ on a repeat", text);
    Require(again.State.ErrorText == s.ErrorText, "error text differs on a repeat", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine = {};
    for (const std::u16string& text : DecodeTexts(data, size))
        CheckOne(text);
    return 0;
}
