// SPDX-License-Identifier: MIT
// Right-click menus built from the window's items, and the clipboard they copy to.
#include "HostMenus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace host {

void CopyText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

namespace menus {

void PopUp(QWidget& owner, const MenuItems& items, const QPoint& globalPos) {
    if (items.empty()) return;
    auto* menu = new QMenu(&owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& item : items) {
        QAction* action = menu->addAction(item.Caption);
        action->setEnabled(bool(item.Action));
        if (item.Action) QObject::connect(action, &QAction::triggered, menu, item.Action);
    }
    // Not exec(): the caller's event returns first, and a test can reach the open menu.
    menu->popup(globalPos);
}

} // namespace menus
} // namespace host
