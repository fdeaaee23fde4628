// SPDX-License-Identifier: MIT
// Turns one expression into the line the command line prints for it.
#include "EvalLine.h"

#include "NumberText.h"
#include "Utf8.h"
#include "modCalculate.h"

namespace modCommandLine {

const std::string_view LanguageSummary =
    "operators + - * / ^ (power) ! (factorial) and parentheses; implicit multiplication "
    "(2pi, 3(4+1), 2^3 4); constants pi e; functions abs sr (square root) lg (base 10) ln "
    "sin cos tan cot sec csc hsin hcos htan hcot hsec hcsc isin icos itan icot isec icsc "
    "ihsin ihcos ihtan ihcot ihsec ihcsc; keywords ans (last result) rnd (random in [0,1)) "
    "help; variables name=value";

LineResult EvaluateLine(std::string_view utf8Expression) {
    using modCalculate::Ending;
    const modCalculate::Outcome out = modCalculate::Evaluate(DecodeUtf8(utf8Expression));
    switch (out.How) {
    case Ending::Value:
        return {EncodeUtf8(modNumberText::NumberText(out.Value)), true};
    case Ending::Help:
        return {"help: " + std::string(LanguageSummary), false};
    case Ending::Error:
        break;
    }
    return {"error: " + EncodeUtf8(out.ErrorText), false};
}

} // namespace modCommandLine
