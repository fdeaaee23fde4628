// SPDX-License-Identifier: MIT
// The error record: four texts for all error numbers, and nothing else touched.
#include "EngineFixture.h"

namespace {

using namespace enginetest;
using modCalculate::Engine;
using modCalculate::RaiseCalcError;

class EngineStateTest : public EngineTest {};

// Numbers 6, 11 and -10 each have a text of their own; every other number in the table, including
// 0, 5, 13, 7 and -1, falls back to CalcError.
TEST_F(EngineStateTest, RaiseCalcErrorRecordsOneOfFourTexts) {
    const struct {
        std::int32_t Number;
        const char* Text;
    } rows[] = {
        {6, Overflow},  {11, DivByZero}, {-10, Reserved}, {0, CalcError},
        {5, CalcError}, {13, CalcError}, {7, CalcError},  {-1, CalcError},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Number);
        // Reset per row so nothing carries over; the three preset fields then show that the raise
        // leaves them as they were.
        Engine = {};
        Engine.TokenKind = u"Number";
        Engine.Accumulator = 3;
        Engine.CharPos = 4;
        RaiseCalcError(row.Number);
        EXPECT_EQ(Ascii(Engine.ErrorText), row.Text);
        EXPECT_TRUE(Engine.ErrorFlag);
        EXPECT_EQ(Engine.TokenKind, u"TError");
        EXPECT_EQ(Engine.Accumulator, 3);
        EXPECT_EQ(Engine.CharPos, 4);
    }
}

} // namespace
