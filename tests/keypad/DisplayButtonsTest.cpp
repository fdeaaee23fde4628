// SPDX-License-Identifier: MIT
// The Back, CE and MS buttons beside the display, in both modes.
#include "KeypadFixture.h"

#include <string>

namespace {

struct BackCase {
    const char* Name;
    std::vector<std::string_view> Keys; // scientific mode; the last key is Back
    QString Display;
    QString Expression;
    bool ResultShown;
};

void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.Name;
}

const BackCase BackCases[] = {
    {"DropsLastDigitOfBoth", {"4", "+", "1", "2", "3", "Back"}, "12", "4+12", false},
    {"SingleCharacterLeavesZeroInBoth", {"2", "+", "5", "Back"}, "0", "2+0", false},
    {"PointGoes", {"1", "2", ".", "Back"}, "12", "12", false},
    {"ZeroStaysZero", {"Back", "Back"}, "0", "", false},
    // A value a key put there was never typed: Back leaves it as it is.
    {"ResultIsLeft", {"1", "2", "+", "3", "=", "Back"}, "15", "15", true},
    {"PiIsLeft", {"2", "+", "pi", "Back"}, PiText, "2+" + PiText, true},
    {"NegativeResultIsLeft", {"1", "-", "3", "=", "Back"}, "-2", "(-2)", true},
    // Right after an operator Back takes it back, and the number before it is the operand
    // again: typed, the next digit extends it; put there by a key, the next digit replaces it.
    {"AfterOperatorTakesTheOperatorBack", {"1", "2", "+", "Back"}, "12", "12", false},
    {"AfterTwoOperatorsTakesOneBack", {"1", "2", "+", "*", "Back"}, "12", "12+", true},
    {"AfterOperatorFollowingAResult", {"5", "+", "1", "=", "*", "Back"}, "6", "6", true},
    // "(" is taken back too; what the display showed before it comes back, or 0.
    {"AfterParenthesisAloneLeavesZero", {"2", "*", "(", "Back"}, "0", "2*0", false},
    {"AfterParenthesisFollowingDigits", {"1", "2", "(", "Back"}, "12", "12", false},
};

class BackTest : public KeypadTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackTest, Scientific) {
    const auto& c = GetParam();
    RunScientific(c.Keys);
    EXPECT_EQ(Display(), c.Display);
    EXPECT_EQ(Expr(), c.Expression);
    EXPECT_EQ(W().Vars.ResultShown, c.ResultShown);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(KeypadTest, BackThenDigitsGoOnFromWhatIsShown) {
    RunScientific({"1", "2", "+", "Back", "3", "="});
    EXPECT_EQ(Display(), "123");
    Run({"+", "Back", "4", "="}); // a result: the digit replaces it
    EXPECT_EQ(Display(), "4");
    Run({"2", "+", "5", "Back", "3", "="});
    EXPECT_EQ(Display(), "5");
    Run({"2", "*", "(", "Back", "3", "="});
    EXPECT_EQ(Display(), "6");
    EXPECT_TRUE(Asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Keypad, BackTest, ::testing::ValuesIn(BackCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(KeypadTest, BackInFormulaModeShortensTheFormula) {
    W().Controls.GsEdit.SetText("12");
    Click("Back");
    EXPECT_EQ(Formula(), "1");
    EXPECT_EQ(Expr(), "1");
    Run({"Back", "Back"});
    EXPECT_EQ(Formula(), "");
    EXPECT_EQ(Expr(), "");
    EXPECT_EQ(Display(), "0");

    // A pasted character outside the BMP goes as a whole, never half of it.
    W().Controls.GsEdit.SetText(QStringLiteral("1+\U0001F600"));
    Click("Back");
    EXPECT_EQ(Formula(), "1+");
}

TEST_F(KeypadTest, CeClearsEntryAndFormulaButNotMemory) {
    RunScientific({"2", ".", "5", "MS", "+", "3", "CE"});
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Expr(), "");
    EXPECT_FALSE(W().Vars.ResultShown);
    EXPECT_EQ(W().Vars.MemoryValue, 2.5);
    Run({"4", "="});
    EXPECT_EQ(Display(), "4");

    Click("gs");
    W().Controls.GsEdit.SetText("1+2");
    Click("=");
    EXPECT_EQ(Display(), "3");
    Run({"MS", "CE"});
    EXPECT_EQ(Formula(), "");
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Expr(), "");
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_EQ(W().Vars.MemoryValue, 3);
}

struct StoreCase {
    const char* Name;
    QString Shown;
    double Stored; // MemoryValue after MS, which starts at 7
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr double Unchanged = 7;

const StoreCase StoreCases[] = {
    {"Decimal", "2.5", 2.5},
    {"TrailingPoint", "12.", 12},
    {"LeadingPoint", ".5", 0.5},
    {"Negative", "-0.25", -0.25},
    {"Zero", "0", 0},
    {"ExponentForm", "1.5E-07", 1.5e-7},
    {"LargeExponentForm", "1.23456789012346E+15", 1.23456789012346e15},
    {"LonePoint", ".", Unchanged},
    {"Parenthesis", "(", Unchanged},
    {"ExponentWithoutDigits", "1E+", Unchanged},
    {"ExponentWithDigitsAfterIt", "1E+052", 1e52},
    {"BeyondTheDoubleRange", "1E+400", Unchanged},
    {"ThreeHundredFiftyDigits", QString(350, u'9'), Unchanged},
};

class StoreTest : public KeypadTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreTest, StoresTheWholeDisplayTextOrNothing) {
    const auto& c = GetParam();
    RunScientific({"1", "+"});
    W().Vars.MemoryValue = Unchanged;
    W().Controls.KxEdit.SetValue(c.Shown);
    Click("MS");
    EXPECT_EQ(W().Vars.MemoryValue, c.Stored);
    EXPECT_EQ(Display(), c.Shown);
    EXPECT_EQ(Expr(), "1+");
    EXPECT_TRUE(W().Vars.ResultShown);
    EXPECT_TRUE(Asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Keypad, StoreTest, ::testing::ValuesIn(StoreCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
