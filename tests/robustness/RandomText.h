// SPDX-License-Identifier: MIT
// Random UTF-16 texts for pasting into the window: expression characters, any 16-bit unit
// (lone surrogates and NUL included), valid pairs, wide and CJK characters, and lengths up
// to 100,000 units and around the 32767-unit limits. Knows nothing of the window.
#pragma once

#include <QByteArray>
#include <QString>
#include <random>

namespace storm {

using Rng = std::mt19937_64;

// A uniformly chosen integer in [low, high].
int Pick(Rng& rng, int low, int high);

// One UTF-16 unit or pair from a mix weighted towards the expression language.
QString RandomCharacter(Rng& rng);

// A text of a random length: mostly short, sometimes near 32767 units, rarely 100,000.
QString RandomText(Rng& rng);

// A text of up to 12 characters of that mix.
QString ShortText(Rng& rng);

// A short calculation in ASCII that may or may not be valid: "12+3*(4", "7/0", "2^3".
QByteArray RandomExpression(Rng& rng);

} // namespace storm
