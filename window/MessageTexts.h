// SPDX-License-Identifier: MIT
// Every text the calculator shows in a message box, and the boxes' title. Shows nothing
// itself: host::MsgBox does.
#pragma once

#include <QString>

namespace msg {

inline const QString Title = QStringLiteral("Varnix提示");

// Yes/No: Calculate asks before it closes the one "(" left open.
inline const QString InputFinished = QStringLiteral("输入是否结束？");
// Information: an evaluation failed.
inline const QString CalcError = QStringLiteral("计算错误，可能存在无法计算字符");
// Information: a key the formula box or the display does not take.
inline const QString InvalidInput = QStringLiteral("无效输入");

} // namespace msg
