// SPDX-License-Identifier: MIT
// The window's 1-based character scans with a 16-bit position, as ScanIndex holds it: the
// character at a position and the step to the next one, which stops at 32767 instead of
// wrapping. Holds no state and writes no control.
#pragma once

#include <QString>
#include <cstdint>
#include <limits>

namespace modTextScan {

// The last position a scan can reach.
inline constexpr std::int16_t LastPosition = std::numeric_limits<std::int16_t>::max();

// The character at a 1-based position that lies within the text.
inline QChar CharAt(const QString& text, std::int16_t position) {
    return text.at(position - 1);
}

// Steps the position by one; false, leaving it unchanged, where it would pass 32767.
inline bool Step(std::int16_t& position) {
    if (position == LastPosition) return false;
    ++position;
    return true;
}

} // namespace modTextScan
