// SPDX-License-Identifier: MIT
// The history grid's one-time set-up. Lives on the window side of modMinorParsing, since
// the engine's part of that module knows no Qt.
#pragma once

#include "HostControls.h"

#include <cstdint>

namespace modMinorParsing {

// Columns, header texts, widths, alignments, colours, font and behaviour of the history
// grid; `flag` is accepted for the callers' sake and changes nothing.
void InitGrid(host::Grid& grid, std::int16_t flag);

} // namespace modMinorParsing
