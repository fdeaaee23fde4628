// SPDX-License-Identifier: MIT
// What the engine tests share: a fixture that starts each test from a fresh engine, and an
// evaluation that reports status, value and error text together.
#pragma once

#include "EngineState.h"
#include "modCalculate.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace enginetest {

// The engine's texts in the tests are ASCII; this makes them readable in failure messages.
inline std::string Ascii(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

struct Outcome {
    bool Ok = false;
    double Value = 0;
    std::string Error; // ErrorText after the evaluation
};

inline Outcome Evaluate(std::u16string_view text) {
    Outcome out;
    out.Ok = modCalculate::EvaluateExpression(std::u16string(text), out.Value);
    out.Error = Ascii(modCalculate::Engine.ErrorText);
    return out;
}

// A row of a table: what it shows, the text, and the value it must give.
struct ValueRow {
    const char* What;
    std::u16string_view Text;
    double Expected;
};

// A row whose text must fail with this error text.
struct ErrorRow {
    const char* What;
    std::u16string_view Text;
    const char* Error;
};

inline std::string Trace(const char* what, std::u16string_view text) {
    return std::string(what) + ": \"" + Ascii(text) + "\"";
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { modCalculate::Engine = {}; }

    // Each row evaluated in turn on the same engine.
    static void ExpectValues(std::initializer_list<ValueRow> rows) {
        for (const ValueRow& row : rows) {
            SCOPED_TRACE(Trace(row.What, row.Text));
            const Outcome out = Evaluate(row.Text);
            EXPECT_TRUE(out.Ok) << "error: " << out.Error;
            if (out.Ok) {
                EXPECT_EQ(out.Value, row.Expected);
            }
        }
    }

    static void ExpectErrors(std::initializer_list<ErrorRow> rows) {
        for (const ErrorRow& row : rows) {
            SCOPED_TRACE(Trace(row.What, row.Text));
            const Outcome out = Evaluate(row.Text);
            EXPECT_FALSE(out.Ok) << "value: " << out.Value;
            EXPECT_EQ(out.Error, row.Error);
            EXPECT_TRUE(modCalculate::Engine.ErrorFlag);
        }
    }
};

inline constexpr const char* CalcError = "Calculation Error";
inline constexpr const char* Overflow = "Error: Overflow";
inline constexpr const char* DivByZero = "Error: Division By Zero";
inline constexpr const char* Reserved = "Error: Reserved Keyword";

} // namespace enginetest
