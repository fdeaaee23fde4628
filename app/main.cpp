// SPDX-License-Identifier: MIT
// Starts the calculator: one window, Qt's Chinese standard buttons, the event loop.
// --help and --version answer without a display; with no display to open, it says so in
// one line and exits with status 1 instead of letting Qt abort.
#include "frmCalcSolver.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* Usage =
    "Usage: calcsolver [QT-OPTION...]\n"
    "       calcsolver -h | --help | --version\n"
    "Starts the calculator 计算器 in a window on the desktop's display (DISPLAY or\n"
    "WAYLAND_DISPLAY). Qt's standard options are accepted, such as -platform NAME.\n"
    "For expressions on the command line, see calcsolver-eval.\n"
    "Exit status: 0 when the window was closed, 1 when there was no display to open.\n"
    "  -h, --help  show this text\n"
    "  --version   show the version\n";

constexpr int ExitNoDisplay = 1;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Some display to open: a desktop session's, or a platform chosen for Qt by hand.
bool DisplayGiven(int argc, char** argv) {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

// Qt ends the program with a fatal message when no platform plugin can open the display it
// was given (a display that went away, a wrong DISPLAY). Said in one line, without Qt's
// advice to reinstall, that is no display to open.
QtMessageHandler QtDefaultHandler = nullptr;

void ReportUnopenedDisplay(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtFatalMsg) {
        QtDefaultHandler(type, context, message);
        return;
    }
    std::string shown;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (IsSet(variable))
            shown +=
                std::string(shown.empty() ? "" : ", ") + variable + "=" + std::getenv(variable);
    if (!shown.empty()) shown = " (" + shown + ")";
    std::fprintf(stderr, "calcsolver: cannot open the display%s\n", shown.c_str());
    std::_Exit(ExitNoDisplay);
}

} // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("calcsolver " CALCSOLVER_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    if (!DisplayGiven(argc, argv)) {
        std::fputs("calcsolver: no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return ExitNoDisplay;
    }

    QtDefaultHandler = qInstallMessageHandler(ReportUnopenedDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(QtDefaultHandler);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.calcsolver.CalcSolver"));
    host::InstallQtTranslation();
    frmCalcSolver window;
    window.show();
    return QApplication::exec();
}
