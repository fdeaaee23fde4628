// SPDX-License-Identifier: MIT
// The engine's one state record and its error record. Does not parse or compute.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace modCalculate {

// Failures thrown by checked arithmetic and conversions; caught by the grammar's error traps.
enum class CalcErr : std::int32_t {
    Malformed = 0,         // the engine's own "cannot read this"
    InvalidArgument = 5,   // ln of x <= 0, square root of a negative, (-2)^0.5
    Overflow = 6,          // beyond the double range, 0/0, or past a 16- or 32-bit limit
    DivisionByZero = 11,   // a non-zero number divided by zero
    BadNumberText = 13,    // "." or "1..5"
    ReservedKeyword = -10, // "=" where an operand is expected
};

struct EngineState {
    std::u16string ExprText;              // the expression being evaluated
    std::int16_t CharPos = 0;             // 1-based position of the next character to read
    std::u16string CurChar;               // the character the tokenizer is examining (0 or 1 unit)
    std::u16string TokenKind;             // current token: "EOS", "Number", an operator, a name, ""
    double TokenValue = 0;                // value of the current number token
    std::u16string TokenText;             // characters of the number or name being read
    double Accumulator = 0;               // working value handed between the grammar levels
    double LastAnswer = 0;                // value of "ans"; set only by a successful evaluation
    bool ErrorFlag = false;               // an error has been recorded in this evaluation
    std::u16string ErrorText;             // text of the last recorded error
    bool HelpFlag = false;                // "help" was met in this evaluation
    bool AssignFlag = false;              // an assignment was made in this evaluation
    std::vector<std::u16string> VarNames; // user variables, in order of first assignment
    std::vector<double> VarValues;
    int FactorDepth = 0;          // ParseFactor calls under way; bounded to protect the stack
    bool NestingExceeded = false; // this evaluation went deeper than the nesting limit
};

// The one engine. Tests reset it with `Engine = {};`.
extern EngineState Engine;

// Records an error: its text, ErrorFlag, and TokenKind "TError". Changes nothing else.
void RaiseCalcError(std::int32_t number);

} // namespace modCalculate
