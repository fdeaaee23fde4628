// SPDX-License-Identifier: MIT
// Builds the window from its stored design, connects every handler, and runs the load step.
// Places nothing by hand: every position, size and caption comes from Design.cpp.
#include "frmCalcSolver.h"

#include "Design.h"

#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <stdexcept>

namespace {

using design::Kind;

QWidget* Create(const design::Control& control, QWidget* container) {
    switch (control.ControlKind) {
    case Kind::TextBox: {
        auto* box = new QPlainTextEdit(container);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setTabChangesFocus(true);
        return box;
    }
    case Kind::FlatEdit: {
        auto* edit = new QLineEdit(container);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter); // numbers line up on the right
        return edit;
    }
    case Kind::PushButton:
        return new QPushButton(design::Text(control.Caption), container);
    case Kind::GroupBox:
        return new QGroupBox(design::Text(control.Caption), container);
    case Kind::Grid:
        return host::NewGridWidget(container);
    }
    throw std::logic_error("unknown control kind");
}

void Paint(QWidget& widget, design::Colours colours) {
    QPalette palette = widget.palette();
    switch (colours) {
    case design::Colours::System:
        return;
    case design::Colours::RedCaption:
        palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        break;
    case design::Colours::DisplayText:
        palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
        break;
    }
    widget.setPalette(palette);
}

// Creates every control of the design inside `client`, containers before their contents.
void BuildControls(QWidget& client) {
    for (const auto& control : design::Controls()) {
        QWidget* container = control.Container.empty()
                                 ? &client
                                 : client.findChild<QWidget*>(design::Text(control.Container));
        if (!container) throw std::logic_error("design: a container follows its contents");
        QWidget* widget = Create(control, container);
        widget->setObjectName(design::ObjectName(control));
        widget->setGeometry(host::TwipsToPixels(control.Left), host::TwipsToPixels(control.Top),
                            host::TwipsToPixels(control.Width),
                            host::TwipsToPixels(control.Height));
        Paint(*widget, control.Colour);
    }
    for (const auto& name : design::AccessibleNames())
        client.findChild<QWidget*>(design::Text(name.Name))
            ->setAccessibleName(design::Text(name.Accessible));
}

template <class W> W* Find(QWidget& client, const QString& name) {
    auto* widget = client.findChild<W*>(name);
    if (!widget) throw std::logic_error("design has no control " + name.toStdString());
    return widget;
}

template <std::size_t N>
void FindArray(QWidget& client, std::array<host::Button, N>& buttons, std::u16string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        buttons[i].Widget = Find<QPushButton>(client, design::ObjectName(name, int(i)));
}

void BindControls(QWidget& client, CalcControls& c) {
    c.GsEdit.Widget = Find<QPlainTextEdit>(client, QStringLiteral("GsEdit"));
    c.KxEdit.Widget = Find<QLineEdit>(client, QStringLiteral("KxEdit"));
    c.JsTable.Widget = Find<QTableWidget>(client, QStringLiteral("JsTable"));
    c.GroupBox1.Widget = Find<QGroupBox>(client, QStringLiteral("GroupBox1"));
    c.GroupBox2.Widget = Find<QGroupBox>(client, QStringLiteral("GroupBox2"));
    c.GroupBox3.Widget = Find<QGroupBox>(client, QStringLiteral("GroupBox3"));
    c.GroupBox4.Widget = Find<QGroupBox>(client, QStringLiteral("GroupBox4"));
    c.GroupBox7.Widget = Find<QGroupBox>(client, QStringLiteral("GroupBox7"));
    c.CEBtn.Widget = Find<QPushButton>(client, QStringLiteral("CEBtn"));
    c.BackBtn.Widget = Find<QPushButton>(client, QStringLiteral("BackBtn"));
    c.MSBtn.Widget = Find<QPushButton>(client, QStringLiteral("MSBtn"));
    FindArray(client, c.PushButton1, u"PushButton1");
    FindArray(client, c.PushButton2, u"PushButton2");
    FindArray(client, c.PushButton3, u"PushButton3");
    FindArray(client, c.PushButton4, u"PushButton4");
}

// Group boxes are listed in the tab order but take no focus, so the chain skips them. The
// first stop is the control that holds the focus when the window first activates, as on
// the platform the design was made for; Qt would pick the first control created.
void SetTabOrder(QWidget& client) {
    QWidget* previous = nullptr;
    for (const auto& stop : design::TabOrder()) {
        auto* widget = Find<QWidget>(client, design::ObjectName(stop.Name, stop.Index));
        if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
    }
}

} // namespace

frmCalcSolver::frmCalcSolver() {
    setObjectName(QStringLiteral("frmCalcSolver"));
    setWindowTitle(design::Text(design::Window().Caption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/calcsolver-40x42.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedWidth(host::TwipsToPixels(design::Window().ClientWidth));

    menuBar()->setNativeMenuBar(false); // the two items belong on the window itself
    for (const auto& item : design::Menu()) {
        QAction* action = menuBar()->addAction(design::Text(item.Caption));
        action->setObjectName(design::Text(item.Name));
        if (item.Name == u"gs") connect(action, &QAction::triggered, this, [this] { gs_Click(); });
        if (item.Name == u"kx") connect(action, &QAction::triggered, this, [this] { kx_Click(); });
    }

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    BuildControls(*client);
    BindControls(*client, Controls);
    SetTabOrder(*client);

    auto& c = Controls;
    c.GsEdit.OnChange([this] { GsEdit_Change(); });
    c.GsEdit.OnKeys([this](std::int16_t& key, std::int16_t shift) { GsEdit_KeyDown(key, shift); },
                    [this](std::int16_t& ch) { GsEdit_KeyPress(ch); });
    c.KxEdit.OnEvents([this] { KxEdit_GotFocus(); },
                      [this](std::int16_t& ch) { KxEdit_KeyPress(ch); },
                      [this](std::int16_t& key, std::int16_t shift) { KxEdit_KeyUp(key, shift); });
    c.CEBtn.OnClick([this] { CEBtn_Click(); });
    c.BackBtn.OnClick([this] { BackBtn_Click(); });
    c.MSBtn.OnClick([this] { MSBtn_Click(); });
    for (std::int16_t i = 0; i < std::int16_t(c.PushButton1.size()); ++i)
        c.PushButton1[std::size_t(i)].OnClick([this, i] { PushButton1_Click(i); });
    for (std::int16_t i = 0; i < std::int16_t(c.PushButton2.size()); ++i)
        c.PushButton2[std::size_t(i)].OnClick([this, i] { PushButton2_Click(i); });
    for (std::int16_t i = 0; i < std::int16_t(c.PushButton3.size()); ++i)
        c.PushButton3[std::size_t(i)].OnClick([this, i] { PushButton3_Click(i); });
    for (std::int16_t i = 0; i < std::int16_t(c.PushButton4.size()); ++i)
        c.PushButton4[std::size_t(i)].OnClick([this, i] { PushButton4_Click(i); });
    c.JsTable.OnDblClick([this] { JsTable_DblClick(); });
    c.JsTable.OnContextMenu([this](int row) { return JsTable_ContextMenu(row); });
    c.KxEdit.OnContextMenu([this] { return KxEdit_ContextMenu(); });
    c.GsEdit.OnMenuShortcuts(&frmCalcSolver::GsEdit_Accepts);

    LoadWindow();
    host::CentreOnScreen(*this);
}

// The formula box's document may announce changes while it is torn down.
frmCalcSolver::~frmCalcSolver() {
    Controls.GsEdit.Widget->blockSignals(true);
}
