// SPDX-License-Identifier: MIT
// 1-based positions into the expression text, stepped as 16-bit counters that fail rather
// than wrap. Keeps every 0-based index out of the tokenizer's rules.
#pragma once

#include "EngineState.h"

#include <cstdint>
#include <limits>
#include <string>

namespace modCalculate {

// Positions are 64-bit here so that a scan may look past 32767 before CharPos steps there.
inline bool PastEnd(const std::u16string& text, std::int64_t pos) {
    return pos > static_cast<std::int64_t>(text.size());
}

// The character at a 1-based position that lies within the text.
inline char16_t CharAt(const std::u16string& text, std::int64_t pos) {
    return text[static_cast<std::size_t>(pos - 1)];
}

// pos + 1; error 6 past 32767.
inline void StepPos(std::int16_t& pos) {
    if (pos == std::numeric_limits<std::int16_t>::max()) throw CalcErr::Overflow;
    pos = static_cast<std::int16_t>(pos + 1);
}

} // namespace modCalculate
