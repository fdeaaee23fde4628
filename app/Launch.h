// SPDX-License-Identifier: MIT
// What calcsolver does before Qt starts: the options that answer without a window, and a
// plain report when there is no display to open. Builds no window itself.
#pragma once

#include <QtGlobal>
#include <optional>

namespace modLaunch {

// Answers --help, -h and --version; refuses, with one line and status 2, any argument that
// is none of these nor one of Qt's own options; or reports that no display is given at all
// (neither DISPLAY nor WAYLAND_DISPLAY, nor a platform chosen by QT_QPA_PLATFORM or
// -platform). Gives the exit status when the program should end here, nothing when the
// window may start.
std::optional<int> AnswerWithoutWindow(int argc, char** argv);

// While installed, a fatal Qt message (no platform plugin could open the display it was
// given) becomes one line on standard error and exit status 1. Gives the handler to put back.
QtMessageHandler InstallDisplayFailureReport();

} // namespace modLaunch
