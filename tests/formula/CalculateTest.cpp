// SPDX-License-Identifier: MIT
// The Calculate command, driven from the formula box with key events (and, for scientific
// mode, through the window's state as the keypad leaves it).
#include "FormulaFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using host::MsgAnswer;

TEST_F(FormulaTest, WorkedExampleCompletesAsksAndRecords) {
    Type("2*(3+4");
    Enter();

    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Asked[0].Prompt, PromptText);
    EXPECT_EQ(Asked[0].Buttons, host::MsgButtons::YesNo);
    EXPECT_EQ(Asked[0].Icon, host::MsgIcon::None);
    EXPECT_EQ(Asked[0].Title, QStringLiteral("Varnix提示"));
    EXPECT_EQ(Display(), "14");
    EXPECT_EQ(BoxText(), "2*(3+4)");
    ASSERT_EQ(HistoryRows(), 1);
    EXPECT_EQ(Row(1), (HistoryRow{"1", "2*(3+4)", "14"}));
    EXPECT_EQ(W().Controls.JsTable.Row(), 1);
    EXPECT_TRUE(W().Vars.LastStatus);
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_EQ(W().Vars.Expression, "");
}

// After the program completes the text, the user's next keys extend it at its end.
TEST_F(FormulaTest, TypingAfterACompletionContinuesAtTheEnd) {
    TypeAndEnter("2*(3+4");
    Type("+1");

    EXPECT_EQ(BoxText(), "2*(3+4)+1");
    Enter();
    EXPECT_EQ(Display(), "15");
}

TEST_F(FormulaTest, DeclinedPromptChangesNothingElse) {
    TypeAndEnter("5");
    ClearBox();
    W().Vars.ResultShown = false; // as after a digit: a declined prompt must not set it

    Type("2*(3+4");
    Answers.push_back(MsgAnswer::No);
    Enter();

    EXPECT_EQ(Prompts(), QStringList{PromptText});
    EXPECT_EQ(Display(), "5");
    EXPECT_EQ(BoxText(), "2*(3+4");
    EXPECT_EQ(W().Vars.Expression, "2*(3+4");
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_EQ(W().Vars.HistoryCount, 1);
    EXPECT_TRUE(W().Vars.LastStatus);
    EXPECT_FALSE(W().Vars.ResultShown);
    EXPECT_EQ(W().Vars.LastResult, 0.0);

    Enter(); // asked again; the default answer is Yes
    EXPECT_EQ(Display(), "14");
    EXPECT_EQ(Row(2), (HistoryRow{"2", "2*(3+4)", "14"}));
}

// What one Enter does with a typed text, the user answering Yes to any prompt.
struct CompletionCase {
    const char* Name;
    QString Typed;
    QStringList Messages; // prompts of the boxes asked, in order
    QString BoxAfter;     // also the text that was evaluated
    QString DisplayAfter; // "0" (unchanged) when the evaluation failed
};

void PrintTo(const CompletionCase& c, std::ostream* os) {
    *os << c.Name;
}

class CompletionTest : public FormulaTest, public testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, AsksExactlyWhenTheLastParenthesisOpens) {
    const auto& c = GetParam();
    TypeAndEnter(c.Typed);

    EXPECT_EQ(Prompts(), c.Messages);
    EXPECT_EQ(BoxText(), c.BoxAfter);
    EXPECT_EQ(Display(), c.DisplayAfter);
    const bool succeeded = !c.Messages.contains(CalcErrorText);
    ASSERT_EQ(HistoryRows(), succeeded ? 1 : 0);
    if (succeeded) {
        EXPECT_EQ(Row(1), (HistoryRow{"1", c.BoxAfter, c.DisplayAfter}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parentheses, CompletionTest,
    testing::Values(CompletionCase{"Balanced", "(1+2)*3", {}, "(1+2)*3", "9"},
                    CompletionCase{"OneMissing", "2*(3+4", {PromptText}, "2*(3+4)", "14"},
                    // The last parenthesis is ")": sent unbalanced, the engine closes it.
                    CompletionCase{"NestedLastCloses", "((1+2)", {}, "((1+2)", "3"},
                    // Nesting is not counted: only one ")" is added.
                    CompletionCase{"TwoMissing", "(1+(2", {PromptText}, "(1+(2)", "3"},
                    CompletionCase{
                        "CloseBeforeOpen", "1)+(2", {PromptText, CalcErrorText}, "1)+(2)", "0"},
                    CompletionCase{"ThreeOpen", "(((", {PromptText, CalcErrorText}, "((()", "0"},
                    CompletionCase{"OpenAtEnd", "2*(", {PromptText, CalcErrorText}, "2*()", "0"}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(FormulaTest, FailureShowsTheMessageOnlyForANonEmptyExpression) {
    TypeAndEnter("7");
    ClearBox();

    TypeAndEnter("1+");
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Asked[0].Prompt, CalcErrorText);
    EXPECT_EQ(Asked[0].Buttons, host::MsgButtons::OK);
    EXPECT_EQ(Asked[0].Icon, host::MsgIcon::Information);
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_FALSE(W().Vars.LastStatus);
    EXPECT_EQ(W().Vars.Expression, "");

    ClearBox();
    W().Vars.ResultShown = false;
    Enter();
    EXPECT_EQ(Asked.size(), 1u); // the empty box fails without a message
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_FALSE(W().Vars.LastStatus);
    EXPECT_TRUE(W().Vars.ResultShown);
}

TEST_F(FormulaTest, EnterTwiceEvaluatesTheKeptTextTwice) {
    Type("1+2");
    Enter();
    Enter();

    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(BoxText(), "1+2");
    ASSERT_EQ(HistoryRows(), 2);
    EXPECT_EQ(Row(1), (HistoryRow{"1", "1+2", "3"}));
    EXPECT_EQ(Row(2), (HistoryRow{"2", "1+2", "3"}));
    EXPECT_EQ(W().Controls.JsTable.Row(), 2);
}

TEST_F(FormulaTest, HistoryNumbersOnlySuccessfulFormulaCalculations) {
    TypeAndEnter("1+1");
    ClearBox();
    TypeAndEnter("1+"); // fails
    ClearBox();
    Answers.push_back(MsgAnswer::No);
    TypeAndEnter("(2"); // declined
    ClearBox();
    TypeAndEnter("2*3");
    EXPECT_EQ(Prompts(), (QStringList{CalcErrorText, PromptText}));

    W().kx_Click();
    W().Vars.Expression = "4";
    W().Calculate();
    EXPECT_EQ(Display(), "4");
    W().gs_Click();

    ClearBox();
    TypeAndEnter("9");

    EXPECT_EQ(W().Vars.HistoryCount, 3);
    ASSERT_EQ(HistoryRows(), 3);
    EXPECT_EQ(Row(1), (HistoryRow{"1", "1+1", "2"}));
    EXPECT_EQ(Row(2), (HistoryRow{"2", "2*3", "6"}));
    EXPECT_EQ(Row(3), (HistoryRow{"3", "9", "9"}));
}

// The display and the history show a result as its standard number text.
struct ResultTextCase {
    const char* Name;
    QString Typed;
    QString Shown;
};

void PrintTo(const ResultTextCase& c, std::ostream* os) {
    *os << c.Name;
}

class ResultTextTest : public FormulaTest, public testing::WithParamInterface<ResultTextCase> {};

TEST_P(ResultTextTest, DisplayAndHistoryShowTheNumberText) {
    const auto& c = GetParam();
    TypeAndEnter(c.Typed);

    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(Display(), c.Shown);
    ASSERT_EQ(HistoryRows(), 1);
    EXPECT_EQ(Row(1), (HistoryRow{"1", c.Typed, c.Shown}));
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultTextTest,
    testing::Values(ResultTextCase{"Half", "1/2", "0.5"},
                    ResultTextCase{"NegativeFraction", "1-1.25", "-0.25"},
                    ResultTextCase{"OneThird", "1/3", "0.333333333333333"},
                    ResultTextCase{"TwoThirdsRoundsUp", "2/3", "0.666666666666667"},
                    ResultTextCase{"BackToWhole", "1/4*4", "1"},
                    ResultTextCase{"TrailingZeroDropped", "2^0.5", "1.4142135623731"},
                    ResultTextCase{"SmallestPlain", "1/10000", "0.0001"},
                    ResultTextCase{"SmallExponent", "1/100000", "1E-05"},
                    ResultTextCase{"NegativeSmallExponent", "-15/100000000", "-1.5E-07"},
                    ResultTextCase{"LargestPlain", "10^15-1", "999999999999999"},
                    ResultTextCase{"LargeExponent", "10^15", "1E+15"},
                    ResultTextCase{"RoundedExponent", "1234567890123456", "1.23456789012346E+15"},
                    ResultTextCase{"NegativeLargeExponent", "0-10^20", "-1E+20"},
                    ResultTextCase{"NegativeZero", "0*(0-1)", "0"}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(FormulaTest, FormulaModeEvaluatesTheBoxNotAStaleExpression) {
    Type("1+2");
    W().Vars.Expression = "1+2)"; // as the display's ")" leaves it in formula mode
    W().Calculate();

    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(Display(), "3");
    EXPECT_EQ(Row(1), (HistoryRow{"1", "1+2", "3"}));
}

TEST_F(FormulaTest, ScientificModeUsesExpressionAndKeepsNoHistory) {
    W().kx_Click();
    W().Vars.Expression = "2*(3";
    W().Calculate();

    EXPECT_EQ(Prompts(), QStringList{PromptText});
    EXPECT_EQ(Display(), "6");
    EXPECT_EQ(W().Controls.GsEdit.Text(), "2*(3)"); // the hidden box keeps the completion
    EXPECT_FALSE(W().Controls.GsEdit.Visible());
    EXPECT_EQ(HistoryRows(), 0);
    EXPECT_EQ(W().Vars.Expression, "6"); // the result is the operand of what follows
    EXPECT_TRUE(W().Vars.ResultShown);

    W().Calculate(); // "=" again right after a result calculates the result itself
    EXPECT_EQ(Asked.size(), 1u);
    EXPECT_TRUE(W().Vars.LastStatus);
    EXPECT_EQ(Display(), "6");

    W().Vars.Expression = "(5";
    Answers.push_back(MsgAnswer::No);
    W().Calculate();
    EXPECT_EQ(Asked.size(), 2u);
    EXPECT_EQ(W().Vars.Expression, "(5");
    EXPECT_EQ(W().Controls.GsEdit.Text(), "2*(3)");
    EXPECT_EQ(Display(), "6");

    W().gs_Click();
    EXPECT_EQ(BoxText(), "2*(3)");
    EXPECT_EQ(HistoryRows(), 0);
}

// Texts near the 16-bit limit of the scan, pasted as a user would.
struct LongTextCase {
    const char* Name;
    QString Text;
    QStringList Messages;
    QString DisplayAfter;
    QString Appended; // what the completion added to the box
};

void PrintTo(const LongTextCase& c, std::ostream* os) {
    *os << c.Name;
}

QString Repeat(const QString& piece, int times) {
    return piece.repeated(times);
}

class LongTextTest : public FormulaTest, public testing::WithParamInterface<LongTextCase> {};

TEST_P(LongTextTest, EndsWithAClearOutcomeAndTheWindowKeepsWorking) {
    const auto& c = GetParam();
    QGuiApplication::clipboard()->setText(c.Text);
    QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(BoxText().size(), c.Text.size());
    Enter();

    EXPECT_EQ(Prompts(), c.Messages);
    EXPECT_EQ(Display(), c.DisplayAfter);
    EXPECT_EQ(BoxText(), c.Text + c.Appended);
    const bool succeeded = !c.Messages.contains(CalcErrorText);
    EXPECT_EQ(W().Vars.LastStatus, succeeded);
    EXPECT_EQ(HistoryRows(), succeeded ? 1 : 0);
    EXPECT_EQ(W().Vars.Expression, "");
    EXPECT_TRUE(W().Vars.ResultShown);

    ClearBox();
    Asked.clear();
    TypeAndEnter("1+1");
    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(Display(), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Limit, LongTextTest,
    testing::Values(
        // The longest text the scan can walk, evaluated as usual.
        LongTextCase{"Longest", "10" + Repeat("+0", 16382), {}, "10", ""},
        // Its completion makes it one unit too long for the engine.
        LongTextCase{"LongestCompleted",
                     "(" + Repeat("0+", 16382) + "0",
                     {PromptText, CalcErrorText},
                     "0",
                     ")"},
        // Too long to scan: refused without a prompt, however plain.
        LongTextCase{"OneTooLong", "1" + Repeat("+0", 16383), {CalcErrorText}, "0", ""},
        LongTextCase{"OpenAtTheLimit", Repeat("0+", 16383) + "(", {CalcErrorText}, "0", ""},
        LongTextCase{"OpenParentheses", Repeat("(", 40000), {CalcErrorText}, "0", ""},
        LongTextCase{
            "ForeignCharacters", Repeat(QStringLiteral("你"), 40000), {CalcErrorText}, "0", ""}),
    [](const auto& row) { return std::string(row.param.Name); });

} // namespace
