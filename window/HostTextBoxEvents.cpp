// SPDX-License-Identifier: MIT
// The formula box's key events as the window's handlers take them: key down for every key,
// then key press for a key that types a character; a handler that sets its code to 0
// swallows the key. Characters an input method commits are typed too. Paste from the
// context menu, a middle click and drops are left to the box unfiltered; the context menu
// is the box's own, without the keys the handlers refuse.
#include "HostControls.h"

#include "HostKeys.h"
#include "KeyCodes.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace host {
namespace {

class TextBoxKeys : public QObject {
public:
    TextBoxKeys(QPlainTextEdit* textBox, KeyDownHandler onKeyDown, KeyPressHandler onKeyPress)
        : QObject(textBox), box(textBox), keyDown(std::move(onKeyDown)),
          keyPress(std::move(onKeyPress)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return Swallow(static_cast<const QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            enterRepeats.IsRepeat(static_cast<const QKeyEvent&>(*event));
            return false;
        case QEvent::InputMethod:
            return Filter(static_cast<const QInputMethodEvent&>(*event));
        default:
            return false;
        }
    }

private:
    // True when the box must not see the key.
    bool Swallow(const QKeyEvent& event) {
        if (keys::MovesFocus(event)) return false;
        if (enterRepeats.IsRepeat(event)) return true;
        std::int16_t keyCode = keys::VirtualKey(event);
        keyDown(keyCode, keys::ShiftState(event));
        if (keyCode == 0) return true;
        if (keys::IsAltChord(event)) return true; // the box would type the letter of Alt+letter
        const auto character = keys::CharacterCode(event);
        if (!character) return false;
        std::int16_t charCode = *character;
        keyPress(charCode);
        return charCode == 0 || EditFromChord(event, charCode);
    }

    // The two control characters the box accepts are edits whatever chord typed them;
    // Qt's box binds them to its own keys only, so Ctrl+H and Ctrl+Shift+V are done here.
    bool EditFromChord(const QKeyEvent& event, std::int16_t charCode) {
        if (charCode == charcode::Paste && !event.matches(QKeySequence::Paste)) {
            box->paste();
            return true;
        }
        if (charCode == charcode::Backspace && event.key() != Qt::Key_Backspace) {
            QTextCursor cursor = box->textCursor();
            cursor.deletePreviousChar();
            box->setTextCursor(cursor);
            return true;
        }
        return false;
    }

    // Passes each committed character through the key-press handler; the box receives those
    // it keeps up to the first it refuses. The rest of that commit is dropped with it, so one
    // commit (a Chinese word, a pasted sentence) asks one box, not one per character. A
    // surrogate pair is one character, seen by its first unit.
    bool Filter(const QInputMethodEvent& event) {
        const QString& commit = event.commitString();
        if (forwarding || commit.isEmpty()) return false;
        QString kept;
        for (qsizetype i = 0; i < commit.size();) {
            const bool pair = commit[i].isHighSurrogate() && i + 1 < commit.size() &&
                              commit[i + 1].isLowSurrogate();
            const QStringView character = QStringView(commit).mid(i, pair ? 2 : 1);
            auto charCode = static_cast<std::int16_t>(character.front().unicode());
            keyPress(charCode);
            if (charCode == 0) break;
            kept += character;
            i += character.size();
        }
        if (kept == commit) return false;
        QInputMethodEvent filtered(event.preeditString(), event.attributes());
        filtered.setCommitString(kept, event.replacementStart(), event.replacementLength());
        forwarding = true;
        QCoreApplication::sendEvent(box, &filtered);
        forwarding = false;
        return true;
    }

    QPlainTextEdit* box;
    KeyDownHandler keyDown;
    KeyPressHandler keyPress;
    keys::EnterRepeats enterRepeats;
    bool forwarding = false;
};

// Qt's standard menu shows an item's key after a tab in its text ("复制(&C)\tCtrl+C"). The
// key stays when it types no character (it is the box's own) or one the box accepts.
void DropRefusedKey(QAction& action, const std::function<bool(std::int16_t)>& accepted) {
    const QString text = action.text();
    const qsizetype tab = text.indexOf(u'\t');
    if (tab < 0) return;
    const QKeySequence keySequence =
        QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText);
    if (keySequence.isEmpty()) return;
    const QKeyEvent chord(QEvent::KeyPress, keySequence[0].key(),
                          keySequence[0].keyboardModifiers());
    const auto character = keys::CharacterCode(chord);
    if (character && !accepted(*character)) action.setText(text.left(tab));
}

} // namespace

void TextBox::OnKeys(KeyDownHandler keyDown, KeyPressHandler keyPress) {
    new TextBoxKeys(Widget, std::move(keyDown), std::move(keyPress));
}

void TextBox::OnMenuShortcuts(std::function<bool(std::int16_t charCode)> accepted) {
    Widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Widget, &QWidget::customContextMenuRequested, Widget,
                     [box = Widget, accepted = std::move(accepted)](const QPoint& pos) {
                         QMenu* menu = box->createStandardContextMenu(pos);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         for (QAction* action : menu->actions())
                             DropRefusedKey(*action, accepted);
                         // The position is the viewport's, as for every scroll area.
                         menu->popup(box->viewport()->mapToGlobal(pos));
                     });
}

} // namespace host
