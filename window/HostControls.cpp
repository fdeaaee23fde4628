// SPDX-License-Identifier: MIT
// The host layer's controls over Qt widgets: texts, values, visibility and places.
// Key events live in HostTextBoxEvents.cpp and HostFlatEditEvents.cpp, the grid in
// HostGrid.cpp, message boxes in HostMessageBox.cpp.
#include "HostControls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace host {

int TwipsToPixels(double twips) {
    return int(std::lround(twips / 15.0));
}

// ---- TextBox ----------------------------------------------------------------------------
// The document's plain text would turn a no-break space into a space, which the engine reads
// as a blank; its raw text keeps every character and marks each line break as a paragraph
// separator, which the box holds for any line break typed or pasted.
QString TextBox::Text() const {
    QString text = Widget->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void TextBox::SetText(const QString& text) {
    Widget->setPlainText(text);
    // The user goes on typing where the program's text ends, not in front of it.
    Widget->moveCursor(QTextCursor::End);
}

bool TextBox::Visible() const {
    return Widget->isVisibleTo(Widget->parentWidget());
}

void TextBox::SetVisible(bool visible) {
    Widget->setVisible(visible);
}

void TextBox::SetFocus() {
    Widget->setFocus(Qt::OtherFocusReason);
}

void TextBox::OnChange(Notification handler) {
    QObject::connect(Widget, &QPlainTextEdit::textChanged, Widget, std::move(handler));
}

void TextBox::StopNotifications() {
    Widget->blockSignals(true);
}

// ---- FlatEdit ---------------------------------------------------------------------------
QString FlatEdit::Value() const {
    return Widget->text();
}

void FlatEdit::SetValue(const QString& text) {
    Widget->setText(text);
}

void FlatEdit::SetReadOnly(bool on) {
    Widget->setReadOnly(on);
}

void FlatEdit::SetEnabled(bool enabled) {
    Widget->setEnabled(enabled);
}

void FlatEdit::SetFocus() {
    Widget->setFocus(Qt::OtherFocusReason);
}

// ---- GroupBox, Button -------------------------------------------------------------------
void GroupBox::SetTop(float twips) {
    Widget->move(Widget->x(), TwipsToPixels(twips));
}

void GroupBox::SetVisible(bool visible) {
    Widget->setVisible(visible);
}

void Button::OnClick(Notification handler) {
    QObject::connect(Widget, &QPushButton::clicked, Widget,
                     [handler = std::move(handler)] { handler(); });
}

} // namespace host
