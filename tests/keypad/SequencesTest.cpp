// SPDX-License-Identifier: MIT
// Longer sequences a user clicks and types in scientific mode, across the keypad's groups.
#include "KeypadFixture.h"

namespace {

TEST_F(KeypadTest, MissingParenthesisIsCompletedAfterYes) {
    RunScientific({"2", "*", "(", "3", "="});
    EXPECT_EQ(Prompts(), QStringList{PromptText});
    EXPECT_EQ(Display(), "6");
    EXPECT_EQ(HistoryRows(), 0);
    Click("gs"); // the hidden formula box kept the completed text
    EXPECT_EQ(Formula(), "2*(3)");
}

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

TEST_F(KeypadTest, ClicksAndKeysMix) {
    Click("kx");
    Type("12");
    Click("+");
    Type("3");
    Click("=");
    EXPECT_EQ(Display(), "15");
    Click("x^2");
    Type("+1");
    Key(Qt::Key_Return); // "+1" alone: the squared result is not part of it
    EXPECT_EQ(Prompts(), QStringList{CalcErrorText});
    EXPECT_EQ(Display(), "1");
}

TEST_F(KeypadTest, CorrectionsBeforeEquals) {
    RunScientific({"1", "2", "+", "3", "4", "Back", "="});
    EXPECT_EQ(Display(), "15");
    // Back on a single character shows 0 but leaves Expression as it was: 79*2.
    Run({"7", "Back", "9", "*", "2", "="});
    EXPECT_EQ(Display(), "158");
    Run({"5", "+", "5", "CE", "2", "+", "2", "="});
    EXPECT_EQ(Display(), "4");
}

TEST_F(KeypadTest, DecimalsAndMemoryInOneCalculation) {
    RunScientific({"0", ".", "2", "5", "MS", "CE", "3", ".", "5", "*", "4", "="});
    EXPECT_EQ(Display(), "14");
    Click("M+");
    EXPECT_EQ(Display(), "14.25");
    Run({"MS", "MC", "MR"});
    EXPECT_EQ(Display(), "0");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, NegativeResultThroughFunctionKeys) {
    RunScientific({"3", "-", "5", "=", "x^2", "sqrt"});
    EXPECT_EQ(Display(), "2");
    Run({"3", "-", "5", "=", "n!"}); // a factorial of -2 is no number
    EXPECT_EQ(Display(), "-2");
    EXPECT_FALSE(W().Vars.LastStatus);
    EXPECT_TRUE(Asked.empty());
}

} // namespace
