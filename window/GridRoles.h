// SPDX-License-Identifier: MIT
// Where the grid's header items keep their column's key and cell alignment, so that the
// host grid finds columns by key. Shared by the host grid's set-up and its operations only.
#pragma once

#include <Qt>

namespace gridroles {

constexpr int Key = Qt::UserRole;           // QString: "id", "jss", "jg"
constexpr int Alignment = Qt::UserRole + 1; // int: Centred or General
constexpr int General = 0;                  // text to the left, numbers to the right
constexpr int Centred = 1;

} // namespace gridroles
