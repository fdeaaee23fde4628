// SPDX-License-Identifier: MIT
// Starting calcsolver-eval and talking to it: posix_spawn and poll on Linux, CreateProcessW
// and named pipes on Windows.
#include "EvalProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

// Declared here so posix_spawn can hand the child this process's own environment.
extern char** environ;
#endif

namespace clitest {

#ifdef _WIN32

namespace {

// Converts in two passes: the first call, with no buffer, returns the number of UTF-16 units
// needed, and the second fills a string of that size. The length is passed explicitly, so no
// terminating null is read or counted.
std::wstring Wide(std::string_view utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

// One argument quoted so that CommandLineToArgvW gives it back unchanged: backslashes are
// literal except before a quote, where they and the quote are escaped.
std::wstring Quoted(const std::wstring& arg) {
    // Example: a, backslash, quote, b becomes "a\\\"b". The lone backslash before the quote is
    // doubled and one more escapes the quote. Backslashes before an ordinary character stay
    // single.
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

HANDLE OpenFile(const char* path, bool write) {
    // Inheritable, so the child can use the opened file as its standard stream.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(Wide(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
}

// Nulls the handle after closing it, so a second call, such as the destructor after CloseInput,
// closes nothing twice.
void Close(void*& handle) {
    if (handle) CloseHandle(handle);
    handle = nullptr;
}

} // namespace

std::string EvalPath() {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    // Keeps the test binary's directory with its trailing separator, so the evaluator is looked
    // for beside the test binary.
    path.erase(path.find_last_of(L"\\/") + 1);
    path += L"calcsolver-eval.exe";
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    // With a length of -1 the converted size counts the terminating null, which is dropped here.
    utf8.pop_back();
    return utf8;
}

EvalProcess::EvalProcess(const std::vector<std::string>& args, const char* stdinPath,
                         const char* stdoutPath) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childIn = nullptr, childOut = nullptr;
    if (stdinPath) {
        childIn = OpenFile(stdinPath, false);
    } else if (CreatePipe(&childIn, &input_, &inherit, 0)) {
        // Only the child's end of each pipe stays inheritable. If the child also held the parent's
        // write end of its input, it would never see end of input.
        SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    }
    if (stdoutPath) {
        childOut = OpenFile(stdoutPath, true);
    } else if (CreatePipe(&output_, &childOut, &inherit, 0)) {
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    }

    const std::wstring program = Wide(EvalPath());
    std::wstring commandLine = Quoted(program);
    for (const std::string& arg : args)
        commandLine += L" " + Quoted(Wide(arg));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &info)) {
        process_ = info.hProcess;
        CloseHandle(info.hThread);
    } else {
        ADD_FAILURE() << "cannot start " << EvalPath();
    }
    // The parent drops its copies of the child's ends, so the output pipe breaks once the child
    // exits and ReadAll ends.
    CloseHandle(childIn);
    CloseHandle(childOut);
}

EvalProcess::~EvalProcess() {
    // Input is closed first, so a child still reading lines can reach end of input and exit before
    // Wait blocks on it.
    CloseInput();
    Close(output_);
    if (process_) Wait();
}

void EvalProcess::Write(std::string_view text) {
    while (!text.empty() && input_) {
        DWORD written = 0;
        // Writes go out in chunks of at most 65536 bytes, because WriteFile takes a DWORD size;
        // the loop resends whatever a partial write left.
        const auto size = static_cast<DWORD>(std::min<std::size_t>(text.size(), 65536));
        // A failed or empty write, for example after the child has closed its input, ends the
        // whole write silently.
        if (!WriteFile(input_, text.data(), size, &written, nullptr) || written == 0) return;
        text.remove_prefix(written);
    }
}

void EvalProcess::CloseInput() {
    Close(input_);
}

bool EvalProcess::ReadSome(int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    DWORD available = 0;
    // Peeks and sleeps 1 ms at a time until data arrives or the deadline passes, so ReadFile is
    // only called when it will not block.
    for (;;) {
        // An ended program's pipe fails to peek: that is the end of the output.
        if (!PeekNamedPipe(output_, nullptr, 0, nullptr, &available, nullptr)) return false;
        if (available > 0) break;
        if (GetTickCount64() >= deadline) return false;
        Sleep(1);
    }
    char buffer[4096];
    DWORD n = 0;
    if (!ReadFile(output_, buffer, sizeof buffer, &n, nullptr) || n == 0) return false;
    pending_.append(buffer, n);
    return true;
}

std::string EvalProcess::ReadAll() {
    char buffer[65536];
    DWORD n = 0;
    // Reads until ReadFile fails or returns nothing, which happens once the child's end is closed.
    // Anything ReadLine left in pending_ comes first. A null output_ means stdout went to a file,
    // and nothing is read.
    while (output_ && ReadFile(output_, buffer, sizeof buffer, &n, nullptr) && n > 0)
        pending_.append(buffer, n);
    return std::exchange(pending_, {});
}

int EvalProcess::Wait() {
    WaitForSingleObject(process_, INFINITE);
    DWORD status = 0;
    const bool known = GetExitCodeProcess(process_, &status);
    // Closing the handle makes the destructor skip a second wait; -1 means the exit code could not
    // be read.
    Close(process_);
    return known ? static_cast<int>(status) : -1;
}

#else

std::string EvalPath() {
    return CALCSOLVER_EVAL_PATH;
}

EvalProcess::EvalProcess(const std::vector<std::string>& args, const char* stdinPath,
                         const char* stdoutPath) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) ADD_FAILURE() << "pipe failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdinPath)
        posix_spawn_file_actions_addopen(&actions, 0, stdinPath, O_RDONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    if (stdoutPath)
        posix_spawn_file_actions_addopen(&actions, 1, stdoutPath, O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // File actions run in order, so these closes follow the dup2 calls. They leave the child only
    // fds 0 and 1, so it sees end of input once CloseInput runs.
    for (const int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    // argv[0] is the program path. The strings in args outlive the spawn call.
    std::vector<char*> argv{const_cast<char*>(CALCSOLVER_EVAL_PATH)};
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The program starts with SIGPIPE at its default, as from a shell.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    // The suite ignores SIGPIPE, and an ignored signal would carry over into the child; here it is
    // reset to default.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    if (posix_spawn(&pid_, CALCSOLVER_EVAL_PATH, &actions, &attributes, argv.data(), environ) != 0)
        ADD_FAILURE() << "cannot start " << CALCSOLVER_EVAL_PATH;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

EvalProcess::~EvalProcess() {
    CloseInput();
    if (output_ >= 0) close(output_);
    if (pid_ > 0) Wait();
}

void EvalProcess::Write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(input_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        // Any other failure ends the write silently. This includes EPIPE once the child has closed
        // its input, which the test sees instead of dying because SIGPIPE is ignored.
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void EvalProcess::CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
}

bool EvalProcess::ReadSome(int timeoutMs) {
    pollfd fd{output_, POLLIN, 0};
    // A timeout or poll error both report no data.
    if (poll(&fd, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string EvalProcess::ReadAll() {
    char buffer[65536];
    ssize_t n = 0;
    // Reads until end of file, retrying on EINTR and stopping at any other error.
    while ((n = read(output_, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
    return std::exchange(pending_, {});
}

int EvalProcess::Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // pid_ is reset so the destructor does not wait again; a child killed by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

// Returns one whole line with its '\n' and keeps the rest in pending_: with "2\n6" pending it
// returns "2\n" and leaves "6". A last line without '\n' is never returned here, only by ReadAll;
// a timeout or end of output gives nullopt.
std::optional<std::string> EvalProcess::ReadLine(int timeoutMs) {
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end + 1);
            pending_.erase(0, end + 1);
            return line;
        }
        if (!ReadSome(timeoutMs)) return std::nullopt;
    }
}

} // namespace clitest
