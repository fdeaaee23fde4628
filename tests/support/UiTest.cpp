// SPDX-License-Identifier: MIT
#include "UiTest.h"

#include "EngineState.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTest>

// The engine is reset before each window is built, so no test sees values left by another. Each
// prompt is recorded in Asked and answered from the front of Answers. Once the queue is empty, a
// YesNo prompt gets Yes and any other prompt gets OK.
void UiTest::SetUp() {
    modCalculate::Engine = {};
    host::SetMsgAnswerer([this](const host::MsgRequest& request) {
        Asked.push_back(request);
        if (!Answers.empty()) {
            const host::MsgAnswer answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        return request.Buttons == host::MsgButtons::YesNo ? host::MsgAnswer::Yes
                                                          : host::MsgAnswer::OK;
    });
    // The answerer is installed before the window exists, so prompts raised while it is built also
    // land in Asked.
    window = std::make_unique<frmCalcSolver>();
    window->show();
    // Both waits must succeed before the test sends any input. A failed ASSERT here ends the test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

// The window is destroyed while the answerer that captures this is still installed. Only then is
// the answerer cleared.
void UiTest::TearDown() {
    window.reset();
    host::SetMsgAnswerer({});
}

frmCalcSolver& UiTest::W() {
    return *window;
}

QStringList UiTest::Prompts() const {
    QStringList prompts;
    for (const auto& r : Asked)
        prompts << r.Prompt;
    return prompts;
}

// What the window system delivers for a right-click: the press, then the menu event. The
// release goes to the menu that opened, which takes no choice from it.
QMenu* UiTest::RightClick(QWidget* widget, QPoint pos) {
    // Only the press is sent. The context menu event follows it directly.
    QTest::mousePress(widget, Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    // The result is null when no menu opened.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QMenu* UiTest::MenuKey(QWidget* widget) {
    widget->setFocus();
    const QPoint centre = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList UiTest::ItemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

namespace {

// One clock is shared by every key helper and only moves forward, so each event is stamped later
// than the one before.
quint64 keyClock = 1000; // milliseconds, as the window system stamps key events

void SendKey(QWidget* widget, QEvent::Type type, Qt::Key key, const QString& text,
             Qt::KeyboardModifiers modifiers, bool marked, quint64 timestamp) {
    QKeyEvent event(type, key, modifiers, text, marked);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(widget, &event);
}

// Repeats start 660 ms after the press and follow 40 ms apart. Each is a release and press with
// the same stamp, flagged as auto-repeat when Marked. A final unflagged release comes 10 ms after
// the last repeat. For example, from a clock of 1000, HoldKey with 3 repeats presses at 1100,
// repeats at 1760, 1800 and 1840, and releases at 1890.
void Repeat(QWidget* widget, Qt::Key key, const QString& text, int repeats, UiTest::Repeats how,
            Qt::KeyboardModifiers modifiers) {
    const bool marked = how == UiTest::Repeats::Marked;
    keyClock += 660; // the usual delay before the first repeat
    for (int i = 0; i < repeats; ++i, keyClock += 40) {
        SendKey(widget, QEvent::KeyRelease, key, text, modifiers, marked, keyClock);
        SendKey(widget, QEvent::KeyPress, key, text, modifiers, marked, keyClock);
    }
    SendKey(widget, QEvent::KeyRelease, key, text, modifiers, false, keyClock += 10);
}

} // namespace

void UiTest::HoldKey(QWidget* widget, Qt::Key key, const QString& text, int repeats, Repeats how,
                     Qt::KeyboardModifiers modifiers) {
    SendKey(widget, QEvent::KeyPress, key, text, modifiers, false, keyClock += 100);
    Repeat(widget, key, text, repeats, how, modifiers);
}

// No press is sent, so this goes on with a key the test already holds, always without modifiers.
void UiTest::RepeatAndRelease(QWidget* widget, Qt::Key key, const QString& text, int repeats,
                              Repeats how) {
    Repeat(widget, key, text, repeats, how, Qt::NoModifier);
}

// The first item whose text matches exactly must be enabled. It is clicked at the centre of its
// geometry, and the menu must then be closed. If nothing matches, the test fails and lists the
// menu's items.
void UiTest::Choose(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() != text) continue;
        ASSERT_TRUE(action->isEnabled()) << text.toStdString();
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        ASSERT_FALSE(menu.isVisible()) << "the menu closes once an item is chosen";
        return;
    }
    FAIL() << "no item " << text.toStdString() << " in "
           << ItemTexts(menu).join(", ").toStdString();
}
