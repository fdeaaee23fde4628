// SPDX-License-Identifier: MIT
// Longer sequences a user clicks and types in scientific mode, across the keypad's groups.
#include "KeypadFixture.h"

#include <string>

namespace {

// "=" computes the number the display shows: sequences a user clicks, each with the display
// just before "=" and the result.
struct ShownCase {
    const char* Name;
    std::vector<std::string_view> Keys; // from a fresh scientific display, "=" not included
    QString Shown;                      // just before "="
    QString Result;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.Name;
}

const ShownCase ShownCases[] = {
    {"BackThenNewDigit", {"2", "+", "5", "Back", "3"}, "3", "5"},
    {"BackOnOneDigitLeavesZero", {"2", "+", "5", "Back"}, "0", "2"},
    {"BackTakesTheOperatorBack", {"1", "2", "+", "Back", "3"}, "123", "123"},
    {"DigitAfterAFunctionResult", {"3", "0", "Sin", "5"}, "5", "5"},
    {"FunctionResultIsTheWholeCalculation", {"2", "+", "3", "0", "Sin"}, "0.5", "0.5"},
    {"DigitAfterRecall", {"5", "MS", "CE", "MR", "3"}, "3", "3"},
    {"DigitAfterPi", {"pi", "2", "*", "3"}, "3", "6"},
    {"DigitReplacesPiAfterOperator", {"2", "*", "pi", "5"}, "5", "10"},
    {"PiReplacesATypedNumber", {"2", "pi", "*", "2"}, "2", "6.28318530717958"},
    {"PiAfterZeroTimes", {"0", "*", "pi"}, PiText, "0"},
    {"MemoryPlusKeepsThePendingPart", {"3", "MS", "CE", "2", "+", "3", "M+"}, "6", "8"},
    {"OperatorAfterAFunctionResult", {"3", "0", "Sin", "+", "1"}, "1", "1.5"},
    {"OperatorAfterAResult", {"1", "2", "+", "3", "=", "*", "2"}, "2", "30"},
    {"ExponentFormResultGoesOnAsPlainDecimals",
     {"1", "0", "x^y", "2", "0", "=", "/", "4"},
     "4",
     "2.5E+19"},
    {"SmallResultGoesOnAsPlainDecimals",
     {"1", "/", "8", "0", "0", "0", "0", "=", "*", "2"},
     "2",
     "2.5E-05"},
    {"NegativeResultIsOneOperand", {"1", "-", "4", "=", "x^y", "2"}, "2", "9"},
};

class ShownTest : public KeypadTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTest, EqualsUsesTheNumberShown) {
    const auto& c = GetParam();
    RunScientific(c.Keys);
    EXPECT_EQ(Display(), c.Shown);
    Click("=");
    EXPECT_EQ(Display(), c.Result);
    EXPECT_TRUE(W().Vars.LastStatus);
    EXPECT_TRUE(Asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Scientific, ShownTest, ::testing::ValuesIn(ShownCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// No answer is queued, so the answerer from UiTest::SetUp replies Yes. The window closes the
// parenthesis and computes 2*(3)=6, and scientific mode adds no history row.
TEST_F(KeypadTest, MissingParenthesisIsCompletedAfterYes) {
    RunScientific({"2", "*", "(", "3", "="});
    EXPECT_EQ(Prompts(), QStringList{PromptText});
    EXPECT_EQ(Display(), "6");
    EXPECT_EQ(HistoryRows(), 0);
    Click("gs"); // the hidden formula box kept the completed text
    EXPECT_EQ(Formula(), "2*(3)");
}

// The queued No answers the one prompt. The entry then stays open as "2*(3" with 3 shown, so "+1)"
// completes 2*(3+1)=8 without asking again.
TEST_F(KeypadTest, DeclinedPromptLetsTheEntryGoOn) {
    Answers.push_back(host::MsgAnswer::No);
    RunScientific({"2", "*", "(", "3", "="});
    EXPECT_EQ(Display(), "3");
    EXPECT_EQ(Expr(), "2*(3");
    EXPECT_FALSE(W().Vars.ResultShown);
    Run({"+", "1", ")"});
    EXPECT_EQ(Display(), "8");
    EXPECT_EQ(Prompts(), QStringList{PromptText});
}

// Clicks on the keypad and typed keys feed one entry, and Return acts as "=".
TEST_F(KeypadTest, ClicksAndKeysMix) {
    Click("kx");
    Type("12");
    Click("+");
    Type("3");
    Click("=");
    EXPECT_EQ(Display(), "15");
    Click("x^2");
    Type("+1");
    Key(Qt::Key_Return); // the squared result goes on: 225+1
    EXPECT_EQ(Display(), "226");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, CorrectionsBeforeEquals) {
    // Back takes the 4 off 34, so this is 12+3=15.
    RunScientific({"1", "2", "+", "3", "4", "Back", "="});
    EXPECT_EQ(Display(), "15");
    // Back on a single character leaves 0, which the next digit replaces: 9*2.
    Run({"7", "Back", "9", "*", "2", "="});
    EXPECT_EQ(Display(), "18");
    // CE drops the whole pending 5+5, so only 2+2 counts.
    Run({"5", "+", "5", "CE", "2", "+", "2", "="});
    EXPECT_EQ(Display(), "4");
}

TEST_F(KeypadTest, DecimalsAndMemoryInOneCalculation) {
    // 0.25 goes into memory, CE clears the entry, and 3.5*4 gives 14.
    RunScientific({"0", ".", "2", "5", "MS", "CE", "3", ".", "5", "*", "4", "="});
    EXPECT_EQ(Display(), "14");
    // M+ adds the shown 14 to the stored 0.25 and shows the sum.
    Click("M+");
    EXPECT_EQ(Display(), "14.25");
    // The sum is stored, MC clears memory, and MR then recalls 0.
    Run({"MS", "MC", "MR"});
    EXPECT_EQ(Display(), "0");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, NegativeResultThroughFunctionKeys) {
    // (-2)^2=4 and its square root is 2, with no prompt on the way.
    RunScientific({"3", "-", "5", "=", "x^2", "sqrt"});
    EXPECT_EQ(Display(), "2");
    EXPECT_TRUE(Asked.empty());
    Run({"3", "-", "5", "=", "n!"}); // a factorial of -2 is no number
    // The failed factorial leaves the display at -2 and wraps the operand in parentheses. It sets
    // LastStatus false and raises the only prompt of the whole test.
    EXPECT_EQ(Display(), "-2");
    EXPECT_EQ(Expr(), "(-2)");
    EXPECT_FALSE(W().Vars.LastStatus);
    EXPECT_EQ(Prompts(), QStringList{CalcErrorText});
}

} // namespace
