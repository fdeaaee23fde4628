// SPDX-License-Identifier: MIT
// Makes the Qt widgets behind the host wrappers, and the tab order through them.
#include "HostBuild.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace host {
namespace {

void Paint(QWidget& widget, Colours colours) {
    QPalette palette = widget.palette();
    switch (colours) {
    case Colours::System:
        return;
    case Colours::RedCaption:
        palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        break;
    case Colours::DisplayText:
        palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
        break;
    }
    widget.setPalette(palette);
}

// An X11 clipboard that nobody owns hands over data with no format at all, and Qt 6.4's
// box crashes pasting it (Ctrl+V right after login): such a paste inserts nothing.
class FormulaTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (source && !source->formats().isEmpty()) QPlainTextEdit::insertFromMimeData(source);
    }
};

template <class W> W* Place(W* widget, const Look& look) {
    widget->setObjectName(look.Name);
    widget->setGeometry(TwipsToPixels(look.Left), TwipsToPixels(look.Top),
                        TwipsToPixels(look.Width), TwipsToPixels(look.Height));
    Paint(*widget, look.Colour);
    if (!look.AccessibleName.isEmpty()) widget->setAccessibleName(look.AccessibleName);
    return widget;
}

} // namespace

TextBox NewTextBox(AnyControl container, const Look& look) {
    auto* box = new FormulaTextEdit(container.Widget);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return {Place(box, look)};
}

FlatEdit NewFlatEdit(AnyControl container, const Look& look) {
    auto* edit = new QLineEdit(container.Widget);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter); // numbers line up on the right
    return {Place(edit, look)};
}

// A click leaves the focus where typing was going; Tab still reaches the button, and Space
// presses it there.
Button NewButton(AnyControl container, const Look& look) {
    auto* button = new QPushButton(look.Caption, container.Widget);
    button->setFocusPolicy(Qt::TabFocus);
    return {Place(button, look)};
}

GroupBox NewGroupBox(AnyControl container, const Look& look) {
    return {Place(new QGroupBox(look.Caption, container.Widget), look)};
}

Grid NewGrid(AnyControl container, const Look& look, Notification dblClick, RowMenu contextMenu) {
    return {
        Place(NewGridWidget(container.Widget, std::move(dblClick), std::move(contextMenu)), look)};
}

AnyControl Any(const TextBox& control) {
    return {control.Widget};
}
AnyControl Any(const FlatEdit& control) {
    return {control.Widget};
}
AnyControl Any(const Button& control) {
    return {control.Widget};
}
AnyControl Any(const GroupBox& control) {
    return {control.Widget};
}
AnyControl Any(const Grid& control) {
    return {control.Widget};
}

void SetTabOrder(std::span<const AnyControl> order) {
    QWidget* previous = nullptr;
    for (const AnyControl& stop : order) {
        if (!(stop.Widget->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, stop.Widget);
        previous = stop.Widget;
    }
}

} // namespace host
