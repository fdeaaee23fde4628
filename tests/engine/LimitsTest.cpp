// SPDX-License-Identifier: MIT
// The length limit of the 16-bit position and the nesting limit: long and deep texts fail
// with the right text, never crash, and leave the engine fit for the next evaluation.
#include "EngineFixture.h"
#include "Parsing.h"

namespace {

using namespace enginetest;
using modCalculate::Engine;
using modCalculate::MaxNesting;

class LimitsTest : public EngineTest {
protected:
    void TearDown() override {
        EXPECT_EQ(Engine.FactorDepth, 0);
        ExpectValues({{"the engine still works", u"1+1", 2}});
    }
};

std::u16string Repeat(std::u16string_view piece, std::size_t count) {
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// `piece` repeated until the text has exactly `length` characters.
std::u16string Fill(std::u16string_view piece, std::size_t length) {
    std::u16string text = Repeat(piece, length / piece.size() + 1);
    text.resize(length);
    return text;
}

TEST_F(LimitsTest, TextsUpTo32766CharactersAreReadToTheEnd) {
    const std::u16string sum = Repeat(u"1+", 16382) + u"1"; // 32765 characters
    ExpectValues({
        {"a flat sum", sum, 16383},
        {"one blank more", sum + u" ", 16383},
    });
}

TEST_F(LimitsTest, TheCharacterAt32767Overflows) {
    const std::u16string sum = Repeat(u"1+", 16383) + u"1"; // 32767 characters
    ExpectErrors({
        {"a flat sum", sum, Overflow},
        {"blanks", std::u16string(32767, u' '), Overflow},
        {"one long number", std::u16string(32767, u'1'), Overflow},
        {"one long name", std::u16string(32767, u'a'), Overflow},
        {"40000 characters", Repeat(u"1+", 20000), Overflow},
    });
}

TEST_F(LimitsTest, NestingUpToTheLimitWorks) {
    ASSERT_GE(MaxNesting, 1000);
    const std::size_t n = MaxNesting;
    ExpectValues({
        {"parentheses", Repeat(u"(", n) + u"1" + Repeat(u")", n), 1},
        {"open parentheses", Repeat(u"(", n) + u"2", 2},
        {"unary minus", Repeat(u"-", n) + u"3", n % 2 == 0 ? 3 : -3},
        {"function names", Repeat(u"abs ", n) + u"4", 4},
        {"powers", Repeat(u"1^", n) + u"5", 1},
        {"implicit multiplication", Repeat(u"1 ", n) + u"6", 6},
        {"mixed", Repeat(u"(-abs 1^", n / 4) + u"7", -1},
    });
}

TEST_F(LimitsTest, OneLevelDeeperFailsWithCalculationError) {
    const std::size_t n = MaxNesting + 1;
    ExpectErrors({
        {"parentheses", Repeat(u"(", n) + u"1" + Repeat(u")", n), CalcError},
        {"unary minus", Repeat(u"-", n) + u"3", CalcError},
        {"function names", Repeat(u"abs ", n) + u"4", CalcError},
        {"powers", Repeat(u"1^", n) + u"5", CalcError},
        {"implicit multiplication", Repeat(u"1 ", n) + u"6", CalcError},
    });
}

// On the way out, the levels above the limit compute with the failed operand read as 0
// and may raise errors of their own: the text still reports one thing.
TEST_F(LimitsTest, TooDeepReportsCalculationErrorWhateverFollows) {
    const std::size_t n = MaxNesting + 1;
    ExpectErrors({
        {"2^0 ... would overflow", Repeat(u"2^", n) + u"2", CalcError},
        {"1/0 on the way out", Repeat(u"1/(", n) + u"1", CalcError},
        {"lg of 0 on the way out", Repeat(u"lg ", n) + u"10", CalcError},
    });
}

// Texts far beyond both limits, of each kind of nesting and mixed.
TEST_F(LimitsTest, LongDeepTextsNeverCrash) {
    for (const std::size_t length : {32767u, 40000u}) {
        SCOPED_TRACE(length);
        ExpectErrors({
            {"parentheses", Fill(u"(", length), CalcError},
            {"unary minus", Fill(u"-", length), CalcError},
            {"sin", Fill(u"sin ", length), CalcError},
            {"powers", Fill(u"2^", length), CalcError},
            {"mixed", Fill(u"(-sin 2^", length), CalcError},
            {"mixed without blanks", Fill(u"-(2^(sin(", length), CalcError},
            {"implicit multiplication", Fill(u"2 ", length), CalcError},
            {"factorials and powers", Fill(u"3!^", length), CalcError},
            {"lg", Fill(u"lg ", length), CalcError},
            {"divisions", Fill(u"1/(", length), CalcError},
            {"assignments", Fill(u"x=(", length), CalcError},
        });
        EXPECT_TRUE(Engine.VarNames.empty());
    }
}

} // namespace
