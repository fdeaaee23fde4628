// SPDX-License-Identifier: MIT
// calcsolver's options and its one-line reports of a display it cannot open.
#include "Launch.h"
#include "ParentConsole.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace modLaunch {

namespace {

constexpr const char* Usage =
    "Usage: calcsolver [QT-OPTION...]\n"
    "       calcsolver -h | --help | --version\n"
#ifdef _WIN32
    "Starts the calculator 计算器 in a window on the desktop.\n"
    "Qt's standard options are accepted, such as -platform NAME;\n"
#else
    "Starts the calculator 计算器 in a window on the desktop's display (DISPLAY or\n"
    "WAYLAND_DISPLAY). Qt's standard options are accepted, such as -platform NAME;\n"
#endif
    "any other option or argument is refused. For expressions on the command line,\n"
    "see calcsolver-eval.\n"
    "Exit status: 0 when the window was closed, 1 when there was no display to open,\n"
    "2 for an option or argument it does not know.\n"
    "  -h, --help  show this text\n"
    "  --version   show the version\n";

constexpr int ExitNoDisplay = 1;
constexpr int ExitBadArgument = 2;

// Qt's documented options, which QApplication takes out of the arguments itself; Qt also
// takes each with two dashes. `Glued` ones may carry their value after "=".
struct QtOption {
    std::string_view Name;
    bool TakesValue;
    bool Glued;
};

constexpr QtOption QtOptions[] = {
    {"platform", true, false},        {"platformpluginpath", true, false},
    {"platformtheme", true, false},   {"plugin", true, false},
    {"qwindowgeometry", true, false}, {"qwindowicon", true, false},
    {"qwindowtitle", true, false},    {"reverse", false, false},
    {"session", true, false},         {"display", true, false},
    {"geometry", true, false},        {"style", true, true},
    {"stylesheet", true, true},       {"widgetcount", false, false},
    {"nograb", false, false},         {"dograb", false, false},
    {"sync", false, false},           {"qmljsdebugger", false, true},
    {"dialogs", false, true},         {"fontengine", false, true},
    {"darkmode", false, true},
};

// How many arguments a Qt option starting at `arg` takes: 1, or 2 with its value; 0 when
// `arg` is no Qt option.
int QtOptionLength(std::string_view arg) {
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.size() < 2 || arg[0] != '-') return 0;
    arg.remove_prefix(1);
    const auto equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    for (const QtOption& option : QtOptions) {
        if (option.Name != name) continue;
        if (equals != std::string_view::npos) return option.Glued ? 1 : 0;
        return option.TakesValue ? 2 : 1;
    }
    return 0;
}

// One line on standard error, then the status for a refused command line.
int Refuse(const char* what, const char* arg) {
    UseParentConsole();
    WriteText(
        stderr,
        ("calcsolver: " + std::string(what) + " '" + arg + "' (see calcsolver --help)\n").c_str());
    return ExitBadArgument;
}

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
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return Print(Usage);
        if (arg == "--version") return Print("calcsolver " CALCSOLVER_VERSION "\n");
        const int length = QtOptionLength(arg);
        if (length == 0)
            return Refuse(arg.starts_with('-') ? "unknown option" : "unexpected argument", argv[i]);
        if (i + length > argc) return Refuse("no value after", argv[i]);
        i += length - 1;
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
