// SPDX-License-Identifier: MIT
// The display's entry: AppendEntry through the keys and the keyboard, and the display's
// key handlers, in both modes.
#include "KeypadFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>

namespace {

// ---- entry in scientific mode -------------------------------------------------------------

struct EntryCase {
    const char* Name;
    std::vector<std::string_view> Keys; // clicked, from a fresh scientific display
    QString Typed;                      // the same keys typed into the display; empty: none
    QString Display;
    QString Expression;
    bool ResultShown;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.Name;
}

const EntryCase EntryCases[] = {
    {"ZeroDisplayIsReplaced", {"7"}, "7", "7", "7", false},
    {"DigitsExtendTheOperand", {"1", "2", "3"}, "123", "123", "123", false},
    {"TypedZeroIsReplaced", {"0", "7"}, "07", "7", "7", false},
    {"OperatorKeepsTheOperandShown", {"1", "2", "+"}, "12+", "12", "12+", true},
    {"DigitAfterOperatorReplacesTheOperand", {"1", "2", "+", "3"}, "12+3", "3", "12+3", false},
    {"EveryOperatorGoesToExpressionOnly",
     {"9", "-", "8", "*", "7", "/", "6"},
     "9-8*7/6",
     "6",
     "9-8*7/6",
     false},
    {"OpeningParenthesisIsShown", {"2", "*", "("}, "2*(", "(", "2*(", true},
    {"DigitAfterParenthesisReplacesIt", {"2", "*", "(", "3"}, "2*(3", "3", "2*(3", false},
    {"PowerKeyEntersCaret", {"2", "x^y"}, "2^", "2", "2^", true},
    {"ExponentReplacesTheBase", {"2", "x^y", "3"}, "2^3", "3", "2^3", false},
    {"PointAfterDigits", {"1", "2", "."}, "", "12.", "12.", false},
    {"SecondPointIsIgnored", {"1", "2", ".", "5", "."}, "", "12.5", "12.5", false},
    {"PointKeepsATypedZero", {"0", "."}, "", "0.", "0.", false},
    {"DigitExtendsZeroPoint", {"0", ".", "5"}, "", "0.5", "0.5", false},
    {"ZerosAfterThePointStay", {"0", ".", "0", "0", "5"}, "", "0.005", "0.005", false},
    {"PointOnTheStartingZero", {".", "5"}, "", "0.5", "0.5", false},
    {"PointAfterOperatorStandsAlone", {"1", "2", "+", "."}, "", ".", "12+.", true},
    {"DigitExtendsALonePoint", {"1", "2", "+", ".", "5"}, "", ".5", "12+.5", false},
    {"PointAfterParenthesis", {"(", ".", "2", "5"}, "", ".25", "(.25", false},
};

class EntryTest : public KeypadTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, ByClicks) {
    const auto& c = GetParam();
    RunScientific(c.Keys);
    EXPECT_EQ(Display(), c.Display);
    EXPECT_EQ(Expr(), c.Expression);
    EXPECT_EQ(W().Vars.ResultShown, c.ResultShown);
    EXPECT_TRUE(Asked.empty());
}

class TypedEntryTest : public EntryTest {};

TEST_P(TypedEntryTest, ByKeys) {
    const auto& c = GetParam();
    Click("kx");
    Type(c.Typed);
    EXPECT_EQ(Display(), c.Display);
    EXPECT_EQ(Expr(), c.Expression);
    EXPECT_EQ(W().Vars.ResultShown, c.ResultShown);
    EXPECT_TRUE(Asked.empty());
}

std::vector<EntryCase> TypedEntryCases() {
    std::vector<EntryCase> typed;
    for (const auto& c : EntryCases)
        if (!c.Typed.isEmpty()) typed.push_back(c);
    return typed;
}

std::string CaseName(const ::testing::TestParamInfo<EntryCase>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Scientific, EntryTest, ::testing::ValuesIn(EntryCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Scientific, TypedEntryTest, ::testing::ValuesIn(TypedEntryCases()),
                         CaseName);

TEST_F(KeypadTest, TypicalSequenceShowsFifteen) {
    RunScientific({"1", "2", "+", "3", "="});
    EXPECT_EQ(Display(), "15");
    EXPECT_EQ(Expr(), "15");
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_TRUE(Asked.empty());
}

// A result is the operand of what follows: a digit replaces it, and an operator goes on from it.
TEST_F(KeypadTest, EntryAfterAResult) {
    RunScientific({"2", "*", "3", "=", "4"});
    EXPECT_EQ(Display(), "4");
    EXPECT_EQ(Expr(), "4");

    Run({"=", "+"});
    EXPECT_EQ(Display(), "4");
    EXPECT_EQ(Expr(), "4+");
    EXPECT_TRUE(W().Vars.ResultShown);

    Run({"5", "="});
    EXPECT_EQ(Display(), "9");
    Run({"(", "1", "+", "2", ")"}); // "(" replaces the result too
    EXPECT_EQ(Display(), "3");
    EXPECT_TRUE(Asked.empty());
}

// After a failed calculation the number still shown is the operand, as a result would be.
TEST_F(KeypadTest, EntryAfterAFailedCalculation) {
    RunScientific({"8", "/", "0", "="});
    EXPECT_EQ(Prompts(), QStringList{CalcErrorText});
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Expr(), "0");
    Run({"+", "2", "="});
    EXPECT_EQ(Display(), "2");

    Run({"(", "="}); // nothing to calculate: "(" is no number, and nothing goes on from it
    EXPECT_EQ(Display(), "(");
    EXPECT_EQ(Expr(), "");
    Run({"7", "="});
    EXPECT_EQ(Display(), "7");
}

// A result replaced by "." leaves a lone point that the next digits extend.
TEST_F(KeypadTest, PointAfterAResult) {
    RunScientific({"1", "+", "1", "4", "=", "."});
    EXPECT_EQ(Display(), ".");
    EXPECT_EQ(Expr(), ".");
    Run({"5", "="});
    EXPECT_EQ(Display(), "0.5");

    Click("."); // a result that holds a point takes no second one
    EXPECT_EQ(Display(), "0.5");
    EXPECT_EQ(Expr(), "0.5");
    EXPECT_TRUE(Asked.empty());
}

// The display holds at most 32767 characters; an entry that would pass that is refused as a
// whole, so the display and Expression stay in step.
TEST_F(KeypadTest, DisplayStopsAtTheSixteenBitLimit) {
    Click("kx");
    const QString ones(32765, u'1');
    SetTyped(ones);
    Run({"5", "6"});
    EXPECT_EQ(Display().size(), 32767);
    EXPECT_EQ(Display().right(2), "56");
    EXPECT_EQ(Expr(), ones + "56");
    Run({"7", "."});
    EXPECT_EQ(Display().size(), 32767);
    EXPECT_EQ(Expr(), ones + "56");

    Run({"+", "7"}); // an operator still goes on, and the next operand starts afresh
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(Expr(), ones + "56+7");
    EXPECT_TRUE(Asked.empty());
}

// ---- the display's keys ------------------------------------------------------------------

struct RefusedKey {
    const char* Name;
    char Character; // typed as this character, or as Key with Modifiers when 0
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

void PrintTo(const RefusedKey& k, std::ostream* os) {
    *os << k.Name;
}

const RefusedKey RefusedKeys[] = {
    {"Point", '.', {}, {}},
    {"Letter", 'a', {}, {}},
    {"CapitalE", 'E', {}, {}},
    {"Space", ' ', {}, {}},
    {"Comma", ',', {}, {}},
    {"Percent", '%', {}, {}},
    {"Escape", 0, Qt::Key_Escape, Qt::NoModifier},
    {"CtrlV", 0, Qt::Key_V, Qt::ControlModifier},
    {"CtrlC", 0, Qt::Key_C, Qt::ControlModifier},
    {"KeypadPoint", 0, Qt::Key_Period, Qt::KeypadModifier},
};

class RefusedKeyTest : public KeypadTest, public ::testing::WithParamInterface<RefusedKey> {
protected:
    void Press() {
        QGuiApplication::clipboard()->setText("99"); // Ctrl+V must not paste it
        const auto& k = GetParam();
        if (k.Character != 0)
            QTest::keyClick(DisplayWidget(), k.Character);
        else
            Key(k.Key, k.Modifiers);
    }
};

TEST_P(RefusedKeyTest, ScientificModeAnswersInvalidInputAndChangesNothing) {
    RunScientific({"1", "2", "+"});
    Press();
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Asked[0].Prompt, InvalidInputText);
    EXPECT_EQ(Asked[0].Buttons, host::MsgButtons::OK);
    EXPECT_EQ(Asked[0].Icon, host::MsgIcon::Information);
    EXPECT_EQ(Asked[0].Title, QStringLiteral("Varnix提示"));
    EXPECT_EQ(Display(), "12");
    EXPECT_EQ(Expr(), "12+");
    EXPECT_TRUE(W().Vars.ResultShown);
}

TEST_P(RefusedKeyTest, FormulaModeAnswersInvalidInputAndChangesNothing) {
    W().Controls.GsEdit.SetText("1+");
    Press();
    EXPECT_EQ(Prompts(), QStringList{InvalidInputText});
    EXPECT_EQ(Formula(), "1+");
    EXPECT_EQ(Expr(), "1+");
    EXPECT_EQ(Display(), "0");
}

INSTANTIATE_TEST_SUITE_P(Display, RefusedKeyTest, ::testing::ValuesIn(RefusedKeys),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(KeypadTest, ClosingParenthesisTypedCalculatesInScientificMode) {
    Click("kx");
    Type("2*(3)");
    EXPECT_EQ(Display(), "6");
    EXPECT_EQ(Expr(), "6");
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_TRUE(Asked.empty());
}

// In formula mode ")" only extends Expression; Calculate reads the formula box again.
TEST_F(KeypadTest, ClosingParenthesisTypedOnlyExtendsExpressionInFormulaMode) {
    W().Controls.GsEdit.SetText("2*(3");
    Type(")");
    EXPECT_EQ(Expr(), "2*(3)");
    EXPECT_EQ(Formula(), "2*(3");
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(HistoryRows(), 0);

    Type("=");
    EXPECT_EQ(Prompts(), QStringList{PromptText});
    EXPECT_EQ(Display(), "6");
    EXPECT_EQ(Formula(), "2*(3)");
    EXPECT_EQ(HistoryRows(), 1);
}

TEST_F(KeypadTest, EqualsAndEnterTypedCalculateInBothModes) {
    Click("kx");
    Type("12+3=");
    EXPECT_EQ(Display(), "15");
    Type("4*5");
    Key(Qt::Key_Return);
    EXPECT_EQ(Display(), "20");
    Type("6/3");
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Display(), "2");

    Click("gs");
    W().Controls.GsEdit.SetText("1+2");
    Key(Qt::Key_Return);
    EXPECT_EQ(Display(), "3");
    EXPECT_EQ(HistoryRows(), 1);
    Type("=");
    EXPECT_EQ(HistoryRows(), 2);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, KeysTypedInFormulaModeEditTheFormula) {
    Type("(1+2*3^2-4/5");
    EXPECT_EQ(Formula(), "(1+2*3^2-4/5");
    EXPECT_EQ(Expr(), "(1+2*3^2-4/5");
    EXPECT_EQ(Display(), "0");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, BackspaceTypedIsBackInScientificModeOnly) {
    RunScientific({"4", "+", "1", "2", "3"});
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Display(), "12");
    EXPECT_EQ(Expr(), "4+12");

    Click("gs");
    W().Controls.GsEdit.SetText("12");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Formula(), "12");
    EXPECT_EQ(Expr(), "12");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, DeleteClearsTheEntryInScientificModeOnly) {
    RunScientific({"2", "+", "3"});
    Key(Qt::Key_Delete);
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Expr(), "");
    EXPECT_FALSE(W().Vars.ResultShown);
    Run({"4", "="}); // a fresh expression: the 2+ is gone
    EXPECT_EQ(Display(), "4");

    Click("gs");
    W().Controls.GsEdit.SetText("12");
    Key(Qt::Key_Delete);
    EXPECT_EQ(Formula(), "12");
    EXPECT_EQ(Expr(), "12");
    EXPECT_EQ(Display(), "0");
    EXPECT_TRUE(Asked.empty());
}

} // namespace
