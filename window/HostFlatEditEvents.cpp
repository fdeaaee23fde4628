// SPDX-License-Identifier: MIT
// The display's events as the window's handlers take them. Every key that types a character
// goes to the key-press handler and is swallowed; other keys are swallowed too, except Tab
// and Shift+Tab, which move the focus. The text changes only through FlatEdit::SetValue:
// no middle-click paste, drop or input method reaches the line edit, and its right-click
// menu is the window's, never the line edit's own.
#include "HostControls.h"

#include "HostKeys.h"
#include "HostMenus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>

namespace host {
namespace {

class FlatEditEvents : public QObject {
public:
    FlatEditEvents(QLineEdit* edit, Notification onGotFocus, KeyPressHandler onKeyPress,
                   KeyUpHandler onKeyUp)
        : QObject(edit), gotFocus(std::move(onGotFocus)), keyPress(std::move(onKeyPress)),
          keyUp(std::move(onKeyUp)) {
        edit->setAcceptDrops(false);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        // Without an input method the keys arrive as plain key presses; the line edit turns
        // it back on whenever its read-only lock changes.
        case QEvent::ReadOnlyChange:
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_InputMethodEnabled, false);
            return false;
        case QEvent::KeyPress:
            return KeyPress(static_cast<const QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            return KeyRelease(static_cast<const QKeyEvent&>(*event));
        case QEvent::FocusIn:
            gotFocus();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton;
        // The line edit's own menu would offer paste, undo and delete.
        case QEvent::ContextMenu:
            return static_cast<QWidget*>(watched)->contextMenuPolicy() != Qt::CustomContextMenu;
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

private:
    bool KeyPress(const QKeyEvent& event) {
        if (keys::MovesFocus(event)) return false;
        if (enterRepeats.IsRepeat(event)) return true;
        if (const auto character = keys::CharacterCode(event)) {
            std::int16_t charCode = *character;
            keyPress(charCode);
        }
        return true;
    }

    bool KeyRelease(const QKeyEvent& event) {
        enterRepeats.IsRepeat(event);
        if (!event.isAutoRepeat()) {
            std::int16_t keyCode = keys::VirtualKey(event);
            keyUp(keyCode, keys::ShiftState(event));
        }
        return true;
    }

    Notification gotFocus;
    KeyPressHandler keyPress;
    KeyUpHandler keyUp;
    keys::EnterRepeats enterRepeats;
};

// The line edit draws its caret as wide as this style says: nothing.
class NoCaretStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void FlatEdit::OnEvents(Notification gotFocus, KeyPressHandler keyPress, KeyUpHandler keyUp) {
    new FlatEditEvents(Widget, std::move(gotFocus), std::move(keyPress), std::move(keyUp));
}

void FlatEdit::OnContextMenu(std::function<MenuItems()> menu) {
    Widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Widget, &QWidget::customContextMenuRequested, Widget,
                     [edit = Widget, menu = std::move(menu)](const QPoint& pos) {
                         menus::PopUp(*edit, menu(), edit->mapToGlobal(pos));
                     });
}

void FlatEdit::HideCaret() {
    if (Widget->style()->parent() == Widget) return; // the display's own style: caret gone
    auto* style = new NoCaretStyle(QApplication::style()->name());
    style->setParent(Widget);
    Widget->setStyle(style);
}

} // namespace host
