// SPDX-License-Identifier: MIT
// A storm of random input on the whole window: key presses with random text and modifiers,
// clicks on every button, menu switches, clicks and double-clicks on the history grid, and
// pastes of random Unicode (lone surrogates, NUL, 100,000-unit texts) by keyboard, by the
// box's own paste and by an input method. The window must not crash or hang, its state must
// stay consistent after every event, and afterwards it must still calculate correctly.
//
// CALCSOLVER_STORM_SEED and CALCSOLVER_STORM_EVENTS change the seed and the event count.
#include "RandomText.h"
#include "UiTest.h"
#include "Watchdog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using storm::Pick;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

struct Tally {
    std::map<std::string, long> Events;
    std::map<std::string, double> Seconds;
    long Boxes = 0;
};

class Storm : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        seed = EnvNumber("CALCSOLVER_STORM_SEED", 20240611);
        events = long(EnvNumber("CALCSOLVER_STORM_EVENTS", 4000));
        rng.seed(seed);
        // Answers at random: a declined prompt is a path of its own.
        host::SetMsgAnswerer([this](const host::MsgRequest& request) {
            ++tally.Boxes;
            if (request.Buttons == host::MsgButtons::OK) return host::MsgAnswer::OK;
            return Pick(rng, 0, 1) ? host::MsgAnswer::Yes : host::MsgAnswer::No;
        });
        for (auto* button : W().findChildren<QPushButton*>())
            buttons.push_back(button);
    }

    QAction* Menu(const char* name) {
        return W().menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    }

    QWidget* AnyControl() {
        auto& c = W().Controls;
        const int which = Pick(rng, 0, 4);
        if (which == 0) return c.GsEdit.Widget;
        if (which == 1) return c.KxEdit.Widget;
        if (which == 2) return c.JsTable.Widget;
        if (which == 3 && QApplication::focusWidget()) return QApplication::focusWidget();
        return buttons[std::size_t(Pick(rng, 0, int(buttons.size()) - 1))];
    }

    void PressKey() {
        static constexpr std::array<Qt::Key, 16> special = {
            Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Backspace, Qt::Key_Delete,
            Qt::Key_Tab,    Qt::Key_Escape, Qt::Key_Left,      Qt::Key_Right,
            Qt::Key_Home,   Qt::Key_End,    Qt::Key_Up,        Qt::Key_PageDown,
            Qt::Key_A,      Qt::Key_Z,      Qt::Key_G,         Qt::Key_K};
        Qt::KeyboardModifiers mods;
        const int m = Pick(rng, 0, 9);
        if (m == 7) mods = Qt::ShiftModifier;
        if (m == 8) mods = Qt::ControlModifier;
        if (m == 9) mods = Qt::AltModifier;
        QWidget* target = AnyControl();
        if (Pick(rng, 0, 2) == 0) {
            const Qt::Key key = special[std::size_t(Pick(rng, 0, int(special.size()) - 1))];
            QTest::keyClick(target, key, mods);
            return;
        }
        // A key that types a random character, as an unknown layout would report it.
        const QString text = storm::RandomCharacter(rng);
        const auto key = Qt::Key(text.isEmpty() ? 0 : text.front().toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, target, key, text, mods);
        QTest::sendKeyEvent(QTest::Release, target, key, text, mods);
    }

    // A calculation typed from scratch, so that the storm also makes history rows.
    void TypeCalculation() {
        auto& c = W().Controls;
        QTest::mouseClick(c.CEBtn.Widget, Qt::LeftButton);
        QWidget* target =
            W().Vars.IsScientific ? static_cast<QWidget*>(c.KxEdit.Widget) : c.GsEdit.Widget;
        target->setFocus();
        QTest::keyClicks(target, storm::RandomExpression(rng));
        QTest::keyClick(target, Qt::Key_Return);
    }

    void ClickButton() {
        auto* button = buttons[std::size_t(Pick(rng, 0, int(buttons.size()) - 1))];
        if (button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
    }

    void SwitchMode() {
        if (Pick(rng, 0, 3) == 0)
            QTest::keyClick(&W(), Pick(rng, 0, 1) ? Qt::Key_G : Qt::Key_K, Qt::AltModifier);
        else
            Menu(Pick(rng, 0, 1) ? "gs" : "kx")->trigger();
    }

    void ClickGrid() {
        QTableWidget* grid = W().Controls.JsTable.Widget;
        if (!grid->isVisible()) return;
        QWidget* area = Pick(rng, 0, 5) ? grid->viewport() : grid->horizontalHeader()->viewport();
        const QPoint at(Pick(rng, 0, area->width() - 1), Pick(rng, 0, area->height() - 1));
        if (Pick(rng, 0, 1))
            QTest::mouseDClick(area, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(area, Qt::LeftButton, {}, at);
    }

    void Paste() {
        auto& c = W().Controls;
        const int how = Pick(rng, 0, 4);
        // An input method commits a few characters at a time, each one filtered as if typed.
        const QString text = how == 3 ? storm::ShortText(rng) : storm::RandomText(rng);
        if (how == 3) {
            QInputMethodEvent event(QString(), {});
            event.setCommitString(text);
            QApplication::sendEvent(
                Pick(rng, 0, 1) ? static_cast<QWidget*>(c.GsEdit.Widget) : c.KxEdit.Widget, &event);
            return;
        }
        QGuiApplication::clipboard()->setText(text);
        if (how == 4)
            c.GsEdit.Widget->paste(); // the context menu's paste: unfiltered
        else
            QTest::keyClick(how == 2 ? static_cast<QWidget*>(c.KxEdit.Widget) : c.GsEdit.Widget,
                            Qt::Key_V, Qt::ControlModifier);
    }

    // What must hold after every event.
    void CheckState(long step) {
        auto& w = W();
        auto& v = w.Vars;
        auto& c = w.Controls;
        ASSERT_EQ(v.HistoryCount, c.JsTable.Rows() - 1) << "step " << step;
        ASSERT_EQ(v.IsScientific, !c.GsEdit.Visible()) << "step " << step;
        ASSERT_EQ(v.IsScientific, !c.JsTable.Visible()) << "step " << step;
        ASSERT_FALSE(c.KxEdit.Value().isEmpty()) << "step " << step;
        if (v.IsScientific) return;
        // Formula mode: Expression follows the box, except that Calculate, CE and the memory
        // keys empty it and ")" from the keypad or the display is appended to it alone.
        QString expression = v.Expression;
        const QString box = c.GsEdit.Text();
        while (expression != box && expression.endsWith(u')'))
            expression.chop(1);
        ASSERT_TRUE(expression.isEmpty() || expression == box)
            << "step " << step << ": Expression " << v.Expression.left(80).toStdString() << " box "
            << box.left(80).toStdString();
    }

    struct Action {
        const char* Name;
        int Weight; // out of 100
        void (Storm::*Do)();
    };

    void Run() {
        static constexpr std::array<Action, 6> actions = {{
            {"key", 40, &Storm::PressKey},
            {"button", 22, &Storm::ClickButton},
            {"mode", 6, &Storm::SwitchMode},
            {"grid", 12, &Storm::ClickGrid},
            {"typed", 8, &Storm::TypeCalculation},
            {"paste", 12, &Storm::Paste},
        }};
        storm::Watchdog watchdog(seed, std::chrono::seconds(20));
        for (long step = 0; step < events; ++step) {
            int roll = Pick(rng, 0, 99);
            const Action* action = actions.data();
            while (roll >= action->Weight)
                roll -= (action++)->Weight;
            watchdog.Step(step, action->Name);
            QElapsedTimer timer;
            timer.start();
            (this->*action->Do)();
            QCoreApplication::processEvents();
            ++tally.Events[action->Name];
            tally.Seconds[action->Name] += double(timer.nsecsElapsed()) * 1e-9;
            CheckState(step);
            if (HasFatalFailure()) return;
        }
    }

    std::uint64_t seed = 0;
    long events = 0;
    storm::Rng rng;
    Tally tally;
    std::vector<QPushButton*> buttons;
};

QPushButton* Caption(frmCalcSolver& w, const QString& caption) {
    for (auto* button : w.findChildren<QPushButton*>())
        if (button->text() == caption) return button;
    return nullptr;
}

TEST_F(Storm, WindowSurvivesRandomInputAndStillCalculates) {
    std::printf("storm: seed %llu, %ld events\n", static_cast<unsigned long long>(seed), events);
    ASSERT_NO_FATAL_FAILURE(Run()) << "seed " << seed;
    std::printf("storm: %ld message boxes, %d history rows;", tally.Boxes,
                int(W().Vars.HistoryCount));
    for (const auto& [what, count] : tally.Events)
        std::printf(" %s %ld (%.1f s)", what.c_str(), count, tally.Seconds[what]);
    std::printf("\n");
    if (events >= 1000) { // a storm this long that never reached the window is itself a fault
        EXPECT_GT(tally.Boxes, 0);
        EXPECT_GT(W().Vars.HistoryCount, 0);
    }

    auto& w = W();
    auto& c = w.Controls;
    host::SetMsgAnswerer([](const host::MsgRequest& request) {
        return request.Buttons == host::MsgButtons::YesNo ? host::MsgAnswer::Yes
                                                          : host::MsgAnswer::OK;
    });

    // Formula mode: a completed parenthesis, then typed keys and Enter.
    Menu("gs")->trigger();
    const int rows = c.JsTable.Rows();
    c.GsEdit.SetText(QStringLiteral("2*(3+4"));
    EXPECT_EQ(w.Vars.Expression, "2*(3+4");
    w.Calculate();
    EXPECT_EQ(c.GsEdit.Text(), "2*(3+4)");
    EXPECT_EQ(c.KxEdit.Value(), "14");
    if (rows <= 32767) {
        ASSERT_EQ(c.JsTable.Rows(), rows + 1);
        EXPECT_EQ(c.JsTable.TextMatrix(rows, 1), "2*(3+4)");
        EXPECT_EQ(c.JsTable.TextMatrix(rows, 2), "14");
    }
    c.GsEdit.SetText(QString());
    c.GsEdit.Widget->setFocus();
    QTest::keyClicks(c.GsEdit.Widget, "1/4*4");
    EXPECT_EQ(w.Vars.Expression, "1/4*4");
    QTest::keyClick(c.GsEdit.Widget, Qt::Key_Return);
    EXPECT_EQ(c.GsEdit.Text(), "1/4*4");
    EXPECT_EQ(c.KxEdit.Value(), "1");
    EXPECT_EQ(w.Vars.HistoryCount, c.JsTable.Rows() - 1);

    // Scientific mode: the keypad, then the display's keys.
    Menu("kx")->trigger();
    const int rowsBefore = c.JsTable.Rows();
    for (const char* caption : {"1", "2", "+", "3", "="}) {
        QPushButton* button = Caption(w, QString::fromLatin1(caption));
        ASSERT_NE(button, nullptr) << caption;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(c.KxEdit.Value(), "15");
    c.KxEdit.Widget->setFocus();
    QTest::keyClicks(c.KxEdit.Widget, "9-4");
    QTest::keyClick(c.KxEdit.Widget, Qt::Key_Return);
    EXPECT_EQ(c.KxEdit.Value(), "5");
    EXPECT_EQ(w.Vars.Expression, "5") << "the result is the operand of what follows";
    EXPECT_EQ(c.JsTable.Rows(), rowsBefore) << "scientific mode adds no history row";
}

} // namespace
