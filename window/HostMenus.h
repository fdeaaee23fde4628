// SPDX-License-Identifier: MIT
// Shows the right-click menus of the host controls. Decides nothing about what a menu
// offers: the items come from the window's handlers, or from Qt's own menu of a text box.
#pragma once

#include "HostControls.h"

class QPoint;
class QWidget;

namespace host::menus {

// Shows the items at `globalPos` and returns at once; a chosen item runs its action later.
// The menu belongs to `owner` and deletes itself when it closes. No items, no menu.
void PopUp(QWidget& owner, const MenuItems& items, const QPoint& globalPos);

} // namespace host::menus
