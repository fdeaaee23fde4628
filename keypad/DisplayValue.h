// SPDX-License-Identifier: MIT
// The text the display shows for each kind of value the calculator writes to it: the
// integer 0 as "0", a double as its NumberText. The host's display takes text as it is; the
// form of a number is the calculator's own. Reads nothing back.
#pragma once

#include "HostControls.h"

namespace modDisplayValue {

void ShowZero(host::FlatEdit& display);
void ShowNumber(host::FlatEdit& display, double number);

} // namespace modDisplayValue
