// SPDX-License-Identifier: MIT
// calcsolver's options and its one-line reports of a display it cannot open.
#include "Launch.h"
#include "ParentConsole.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace modLaunch {

namespace {

constexpr const char* Usage =
    "Usage: calcsolver [QT-OPTION...]\n"
    "       calcsolver -h | --help | --version\n"
#ifdef _WIN32
    "Starts the calculator 计算器 in a window on the desktop.\n"
    "Qt's standard options are accepted, such as -platform NAME.\n"
#else
    "Starts the calculator 计算器 in a window on the desktop's display (DISPLAY or\n"
    "WAYLAND_DISPLAY). Qt's standard options are accepted, such as -platform NAME.\n"
#endif
    "For expressions on the command line, see calcsolver-eval.\n"
    "Exit status: 0 when the window was closed, 1 when there was no display to open.\n"
    "  -h, --help  show this text\n"
    "  --version   show the version\n";

constexpr int ExitNoDisplay = 1;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Windows always has its desktop to draw on; only X11 and Wayland need a display named.
#ifdef _WIN32
constexpr bool DisplayServerNeeded = false;
#else
constexpr bool DisplayServerNeeded = true;
#endif

bool DisplayGiven(int argc, char** argv) {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

int Print(const char* text) {
    UseParentConsole();
    return WriteText(stdout, text) ? EXIT_SUCCESS : EXIT_FAILURE;
}

QtMessageHandler QtHandler = nullptr;

// Qt's own fatal message advises reinstalling; the cause is the display, so say that.
void ReportUnopenedDisplay(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtFatalMsg) {
        QtHandler(type, context, message);
        return;
    }
    std::string given;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (IsSet(variable))
            given +=
                std::string(given.empty() ? "" : ", ") + variable + "=" + std::getenv(variable);
    if (!given.empty()) given = " (" + given + ")";
    UseParentConsole();
    WriteText(stderr, ("calcsolver: cannot open the display" + given + "\n").c_str());
    std::_Exit(ExitNoDisplay);
}

} // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return Print(Usage);
        if (std::strcmp(argv[i], "--version") == 0)
            return Print("calcsolver " CALCSOLVER_VERSION "\n");
    }
    if (DisplayServerNeeded && !DisplayGiven(argc, argv)) {
        WriteText(stderr,
                  "calcsolver: no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return ExitNoDisplay;
    }
    return std::nullopt;
}

QtMessageHandler InstallDisplayFailureReport() {
    QtHandler = qInstallMessageHandler(ReportUnopenedDisplay);
    return QtHandler;
}

} // namespace modLaunch
