// SPDX-License-Identifier: MIT
// A seeded random walk over the scientific keypad against a model of what the user can know
// from the keys alone: the pending part (everything up to the last operator or "(") and how
// the number on the display came there. After every key, Expression must be the pending part
// followed by that number; after every "=" or ")" that succeeds, the display must show what
// the engine gives for the same calculation written by the model.
#include "KeypadFixture.h"

#include "NumberText.h"
#include "modCalculate.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace {

// How the number on the display came there.
enum class Shown {
    Nothing, // no number entered since the last operator or "(": the pending part is all
    Typed,   // typed digits and point: Expression holds the display text itself
    Put,     // a value a key put there: Expression holds it in any form that reads the same
};

struct FunctionText {
    std::string_view Key;
    const char* Before;
    const char* After;
};

constexpr FunctionText Functions[] = {
    {"n!", "", "!"},      {"Ln", "ln(", ")"},   {"1/x", "1/", ""},      {"Lg", "lg(", ")"},
    {"Sin", "sin(", ")"}, {"Cos", "cos(", ")"}, {"Tan", "tan(", ")"},   {"Cot", "cot(", ")"},
    {"x^3", "", "^3"},    {"x^2", "", "^2"},    {"sqrt", "", "^(1/2)"},
};

// What the walk presses: clicked captions, and a few keys typed into the display.
constexpr std::string_view Clicked[] = {
    "0",  "1",   "2",   "3",   "4",   "5",   "6",    "7",    "8",  "9",  "0",  "1",
    "2",  "3",   "4",   "5",   "6",   "7",   "8",    "9",    ".",  ".",  "+",  "-",
    "*",  "/",   "+",   "-",   "*",   "/",   "x^y",  "(",    "(",  ")",  "=",  "=",
    "pi", "MC",  "MR",  "M+",  "M-",  "MS",  "Back", "Back", "CE", "n!", "Ln", "1/x",
    "Lg", "Sin", "Cos", "Tan", "Cot", "x^3", "x^2",  "sqrt",
};
constexpr std::string_view Typed[] = {"7", "0", "+", "*",         "^",
                                      "(", ")", "=", "Backspace", "Delete"};

std::optional<double> Evaluate(const QString& text) {
    double value = 0;
    if (!modCalculate::EvaluateExpression(text.toStdU16String(), value)) return std::nullopt;
    return value;
}

QString Text(double value) {
    return QString::fromStdU16String(modNumberText::NumberText(value));
}

bool IsOperator(QChar c) {
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^';
}

// A shown number in exponent form written out by moving the point ("1.5E-07" is
// "0.00000015"), negative ones in parentheses, as the keypad hands them on.
QString PlainDecimal(QString shown) {
    const bool negative = shown.startsWith(u'-');
    if (negative) shown.remove(0, 1);
    qsizetype exponent = 0;
    if (const qsizetype e = shown.indexOf(u'E'); e >= 0) {
        exponent = shown.mid(e + 1).toInt();
        shown.truncate(e);
    }
    qsizetype point = shown.indexOf(u'.');
    if (point < 0)
        point = shown.size();
    else
        shown.remove(point, 1);
    point += exponent;
    if (point <= 0)
        shown = "0." + QString(-point, u'0') + shown;
    else if (point >= shown.size())
        shown += QString(point - shown.size(), u'0');
    else
        shown.insert(point, u'.');
    return negative ? "(-" + shown + ")" : shown;
}

// The display as a finite number, or nothing ("(", ".", "2(").
std::optional<double> NumberShown(const QString& shown) {
    bool ok = false;
    const double value = shown.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

class RandomWalkTest : public KeypadTest {
protected:
    QString Pending;
    Shown Operand = Shown::Nothing;
    QString OperandBeforeOperator; // what the latest operator followed, for Back to give back
    Shown KindBeforeOperator = Shown::Nothing;
    double Memory = 0;
    int Calculated = 0; // "=" and ")" that succeeded

    // The number on the display as the model writes it into a calculation.
    QString OperandText(const QString& shown) const {
        switch (Operand) {
        case Shown::Nothing:
            return {};
        case Shown::Typed:
            return shown;
        case Shown::Put:
            return PlainDecimal(shown);
        }
        return {};
    }

    void CheckRule(const std::string& step) {
        SCOPED_TRACE(step);
        const QString e = Expr();
        const QString shown = Display();
        ASSERT_TRUE(e.startsWith(Pending)) << "pending part " << Pending.toStdString();
        const QString operand = e.mid(Pending.size());
        switch (Operand) {
        case Shown::Nothing:
            EXPECT_EQ(operand, "");
            break;
        case Shown::Typed:
            EXPECT_EQ(operand, shown);
            break;
        case Shown::Put:
            EXPECT_FALSE(operand.contains(u'E') || operand.contains(u'e')) << "no exponent form";
            ASSERT_TRUE(Evaluate(operand)) << "operand " << operand.toStdString();
            EXPECT_EQ(*Evaluate(operand), *Evaluate(PlainDecimal(shown)))
                << "operand " << operand.toStdString();
            break;
        }
    }

    // "=" and ")": the engine's result for the model's calculation, the missing ")" completed
    // as the user's Yes does.
    void ExpectCalculation(QString text, const QString& shownBefore) {
        const qsizetype open = text.lastIndexOf(u'('), close = text.lastIndexOf(u')');
        if (open > close) text += u')';
        const auto expected = Evaluate(text);
        if (expected) {
            ++Calculated;
            EXPECT_EQ(Display(), Text(*expected)) << text.toStdString();
        } else {
            EXPECT_EQ(Display(), shownBefore) << text.toStdString();
        }
        Pending.clear();
        Operand = NumberShown(Display()) ? Shown::Put : Shown::Nothing;
    }

    void Press(std::string_view key, bool typed) {
        if (!typed) {
            Click(key);
        } else if (key == "Backspace") {
            Key(Qt::Key_Backspace);
        } else if (key == "Delete") {
            Key(Qt::Key_Delete);
        } else {
            Type(QString::fromLatin1(key.data(), qsizetype(key.size())));
        }
    }

    // Presses the key and moves the model on.
    void Step(std::string_view key, bool typed) {
        const QString before = Display();
        const QString expression = Expr();
        const QString operand = OperandText(before);
        const QChar c = key.size() == 1 ? QChar(key[0]) : QChar();
        if (key == "=" || key == ")") {
            const QString text = key == "=" ? Pending + operand : Pending + operand + u')';
            Press(key, typed);
            ExpectCalculation(text, before);
            return;
        }
        Press(key, typed);
        const QString after = Display();
        if (c.isDigit() || key == ".") {
            if (key == "." && before.contains(u'.'))
                EXPECT_EQ(Expr(), expression);
            else
                Operand = Shown::Typed;
        } else if (key == "(") {
            Pending += Operand == Shown::Typed && after == before + u'(' ? after : QString(u'(');
            Operand = Shown::Nothing;
        } else if (IsOperator(c) || key == "x^y") {
            if (Operand != Shown::Nothing) {
                OperandBeforeOperator = expression.mid(Pending.size());
                KindBeforeOperator = Operand;
            }
            Pending = expression + (key == "x^y" ? QChar(u'^') : c);
            Operand = Shown::Nothing;
        } else if (key == "pi") {
            EXPECT_EQ(after, PiText);
            Operand = Shown::Put;
        } else if (key == "MC" || key == "CE" || key == "Delete") {
            if (key == "MC") Memory = 0;
            EXPECT_EQ(after, "0");
            Pending.clear();
            Operand = Shown::Nothing;
        } else if (key == "MR") {
            EXPECT_EQ(after, Text(Memory));
            Pending.clear();
            Operand = Shown::Put;
        } else if (key == "MS") {
            if (const auto value = NumberShown(before)) Memory = *value;
            EXPECT_EQ(W().Vars.MemoryValue, Memory);
        } else if (key == "M+" || key == "M-") {
            const double leading = modNumberText::LeadingNumberValue(before.toStdU16String());
            const double value = key == "M+" ? leading + Memory : leading - Memory;
            if (std::isfinite(value)) {
                EXPECT_EQ(after, Text(value));
                Operand = Shown::Put;
            }
        } else if (key == "Back" || key == "Backspace") {
            StepBack(before, after);
        } else {
            StepFunction(key, before, expression);
        }
    }

    void StepBack(const QString& before, const QString& after) {
        if (Operand == Shown::Typed) {
            EXPECT_EQ(after, before.size() > 1 ? before.chopped(1) : "0");
        } else if (Operand == Shown::Put) {
            EXPECT_EQ(after, before) << "a value a key put there is left as it is";
        } else if (Pending.isEmpty()) {
            EXPECT_EQ(after, "0");
        } else if (Pending.back() == u'(') {
            Pending.chop(1);
            const QString typedBefore = before.chopped(1);
            EXPECT_EQ(after, typedBefore.isEmpty() ? "0" : typedBefore);
            Pending.chop(typedBefore.size());
            Operand = Shown::Typed;
        } else {
            Pending.chop(1);
            EXPECT_EQ(after, before);
            if (!Pending.isEmpty() && !IsOperator(Pending.back()) && Pending.back() != u'(') {
                Pending.chop(OperandBeforeOperator.size());
                Operand = KindBeforeOperator;
            }
        }
    }

    void StepFunction(std::string_view key, const QString& before, const QString& expression) {
        for (const auto& f : Functions) {
            if (f.Key != key) continue;
            const auto value = NumberShown(before);
            const auto expected =
                value
                    ? Evaluate(f.Before +
                               (Operand == Shown::Typed ? before : PlainDecimal(before)) + f.After)
                    : std::nullopt;
            if (expected) {
                EXPECT_EQ(Display(), Text(*expected));
                Pending.clear();
                Operand = Shown::Put;
            } else {
                EXPECT_EQ(Display(), before);
                EXPECT_EQ(Expr(), expression);
            }
            return;
        }
        FAIL() << "no model for key " << key;
    }
};

TEST_F(RandomWalkTest, EqualsAlwaysComputesWhatTheDisplayShows) {
    constexpr int keys = 3000;
    const char* fromEnvironment = std::getenv("CALCSOLVER_WALK_SEED");
    const unsigned seed =
        fromEnvironment ? unsigned(std::strtoul(fromEnvironment, nullptr, 10)) : 20240610u;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> typedOrClicked(0, 9);
    std::uniform_int_distribution<std::size_t> clicked(0, std::size(Clicked) - 1);
    std::uniform_int_distribution<std::size_t> typed(0, std::size(Typed) - 1);

    Click("kx");
    std::string path;
    for (int i = 0; i < keys && !HasFailure(); ++i) {
        const bool byKeyboard = typedOrClicked(random) == 0;
        const std::string_view key = byKeyboard ? Typed[typed(random)] : Clicked[clicked(random)];
        path += (byKeyboard ? "typed " : "") + std::string(key) + ' ';
        Step(key, byKeyboard);
        CheckRule("seed " + std::to_string(seed) + ", key " + std::to_string(i + 1) + ": " +
                  path.substr(path.size() > 300 ? path.size() - 300 : 0));
    }
    EXPECT_GT(Calculated, keys / 100) << "the walk calculated too rarely to prove anything";
}

} // namespace
