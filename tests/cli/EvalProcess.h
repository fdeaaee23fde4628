// SPDX-License-Identifier: MIT
// One run of calcsolver-eval with pipes on its standard input and output, through the
// system's own process calls (POSIX or Windows). Does not check what the program prints.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clitest {

// The program under test: beside the tests' build folder on Linux, beside the test itself on
// Windows (where the build machine's paths mean nothing to the test).
std::string EvalPath();

class EvalProcess {
public:
    // `stdinPath`/`stdoutPath` replace a pipe with a file opened on that path.
    explicit EvalProcess(const std::vector<std::string>& args, const char* stdinPath = nullptr,
                         const char* stdoutPath = nullptr);
    ~EvalProcess();
    EvalProcess(const EvalProcess&) = delete;
    EvalProcess& operator=(const EvalProcess&) = delete;

    // Stops quietly when the program no longer reads; its output tells the rest.
    void Write(std::string_view text);
    void CloseInput();
    // The next output line, or nothing when none arrives within the timeout or output ends.
    std::optional<std::string> ReadLine(int timeoutMs = 10000);
    std::string ReadAll();
    // The exit status, or -1 when the program did not exit normally.
    int Wait();

private:
    // Reads what is there, waiting at most `timeoutMs`; false at the end of the output or
    // when nothing came in time.
    bool ReadSome(int timeoutMs);

#ifdef _WIN32
    void* process_ = nullptr; // HANDLEs
    void* input_ = nullptr;
    void* output_ = nullptr;
#else
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
#endif
    std::string pending_;
};

} // namespace clitest
