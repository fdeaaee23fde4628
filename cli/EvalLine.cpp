// SPDX-License-Identifier: MIT
// Turns one expression into the line the command line prints for it.
#include "EvalLine.h"

#include "NumberText.h"
#include "Utf8.h"
#include "modCalculate.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace modCommandLine {

namespace {

// What the summary says beside a built-in name; the names themselves are the engine's.
struct Note {
    std::u16string_view Name;
    std::string_view Text; // empty: the name alone
    bool Keyword;          // listed as a keyword, not as a function
};

constexpr Note Notes[] = {
    {u"sr", "square root", false},     {u"lg", "base 10", false}, {u"ans", "last result", true},
    {u"rnd", "random in [0,1)", true}, {u"help", "", true},
};

// The engine's functions, or its keywords, in alphabetical order, each with its note.
std::string BuiltinList(bool keywords) {
    std::vector<std::u16string_view> names;
    for (const std::u16string_view name : modCalculate::BuiltinNames()) {
        const auto note = std::ranges::find(Notes, name, &Note::Name);
        if ((note != std::end(Notes) && note->Keyword) == keywords) names.push_back(name);
    }
    std::ranges::sort(names);
    std::string list;
    for (const std::u16string_view name : names) {
        list += ' ' + EncodeUtf8(name);
        const auto note = std::ranges::find(Notes, name, &Note::Name);
        if (note != std::end(Notes) && !note->Text.empty())
            list += " (" + std::string(note->Text) + ')';
    }
    return list;
}

} // namespace

const std::string& LanguageSummary() {
    static const std::string summary =
        "operators + - * / ^ (power) ! (factorial) and parentheses; implicit multiplication "
        "(2pi, 3(4+1), 2^3 4); constants pi e; functions" +
        BuiltinList(false) + "; keywords" + BuiltinList(true) + "; variables name=value";
    return summary;
}

LineResult EvaluateLine(std::string_view utf8Expression) {
    using modCalculate::Ending;
    const modCalculate::Outcome out = modCalculate::Evaluate(DecodeUtf8(utf8Expression));
    switch (out.How) {
    case Ending::Value:
        return {EncodeUtf8(modNumberText::NumberText(out.Value)), true};
    case Ending::Help:
        return {"help: " + LanguageSummary(), false};
    case Ending::Error:
        break;
    }
    return {"error: " + EncodeUtf8(out.ErrorText), false};
}

} // namespace modCommandLine
