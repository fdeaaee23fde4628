// SPDX-License-Identifier: MIT
// The display's texts for 0 and for a double; see DisplayValue.h.
#include "DisplayValue.h"

#include "NumberText.h"

namespace modDisplayValue {

void ShowZero(host::FlatEdit& display) {
    display.SetValue(QStringLiteral("0"));
}

void ShowNumber(host::FlatEdit& display, double number) {
    display.SetValue(QString::fromStdU16String(modNumberText::NumberText(number)));
}

} // namespace modDisplayValue
