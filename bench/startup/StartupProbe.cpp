// SPDX-License-Identifier: MIT
// Starts one program on the current X display and measures it: the time from just before
// exec until the X server reports that the program's top-level window is mapped (MapNotify
// on the root window), and the program's resident memory one second later. Prints
// "<milliseconds> <kilobytes>" and ends the program. Judges nothing itself.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MapTimeout = std::chrono::seconds(20);

// The process id the window carries in _NET_WM_PID, if any.
std::optional<pid_t> WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// Waits for the MapNotify of a top-level window of `child`; false on timeout or exit.
bool WaitForMap(Display* display, pid_t child, Clock::time_point deadline) {
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            // Only the program under test maps windows on this display, but a stray client
            // must not be timed in its place.
            if (WindowPid(display, event.xmap.window) == child) return true;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) return false;
        poll(&fd, 1, 50);
    }
    return false;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::fprintf(stderr, "cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    const bool mapped = WaitForMap(display, child, start + MapTimeout);
    const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start);
    long rss = -1;
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        rss = ResidentKilobytes(child);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!mapped || rss < 0) {
        std::fprintf(stderr, "%s: no window mapped within %lld s\n", argv[1],
                     static_cast<long long>(MapTimeout.count()));
        return 1;
    }
    std::printf("%.3f %ld\n", elapsed.count(), rss);
    return 0;
}
