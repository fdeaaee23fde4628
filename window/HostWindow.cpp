// SPDX-License-Identifier: MIT
// The main window's settings, menu items, outer height and place on the screen.
#include "HostWindow.h"

#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace host {

MainWindow::MainWindow(const QString& name, const QString& caption, int clientWidth) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/calcsolver-40x42.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedWidth(TwipsToPixels(clientWidth));
    menuBar()->setNativeMenuBar(false); // the items belong on the window itself

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
}

AnyControl MainWindow::ClientArea() const {
    return {centralWidget()};
}

void MainWindow::AddMenuItem(const QString& name, const QString& caption, Notification click) {
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [click = std::move(click)] { click(); });
}

void MainWindow::SetOuterHeight(float twips) {
    keeper.OuterHeight = TwipsToPixels(twips);
    ApplyOuterHeight();
}

void MainWindow::CentreOnScreen() {
    const QScreen* current = screen();
    if (!current) return;
    const QRect outer = frameGeometry();
    keeper.CentredAt = current->availableGeometry().center() - outer.center() + outer.topLeft();
    move(*keeper.CentredAt);
}

bool MainWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (FrameSize() != keeper.Frame) {
            ApplyOuterHeight();
            // Centred once more, unless the user has moved the window meanwhile.
            if (keeper.CentredAt && pos() == *keeper.CentredAt) CentreOnScreen();
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

QSize MainWindow::FrameSize() const {
    return frameGeometry().size() - size();
}

void MainWindow::ApplyOuterHeight() {
    keeper.Frame = FrameSize();
    if (keeper.OuterHeight)
        setFixedHeight(std::max(0, *keeper.OuterHeight - keeper.Frame.height()));
}

} // namespace host
