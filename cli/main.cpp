// SPDX-License-Identifier: MIT
// calcsolver-eval: evaluates expressions from the arguments or standard input, one output
// line each, with one engine for the whole run. Knows nothing of the window.
#include "EvalLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/types.h>

namespace {

constexpr std::string_view Usage =
    "Usage: calcsolver-eval [--] [EXPRESSION...]\n"
    "Evaluates each EXPRESSION in order, or each line of standard input (UTF-8) when there\n"
    "is none. One engine serves the whole run: ans and variables carry over.\n"
    "Prints one line per expression: the result, \"error: \" and the reason, or \"help: \"\n"
    "and a summary of the language (try the expression help). An empty input line, or one\n"
    "of spaces and tabs alone, gives an empty line.\n"
    "Numbers may be in exponent form, as results are written: 1.5E+20 and 2e-3 (E or e,\n"
    "a sign, digits); 1e5 is 1*e*5.\n"
    "Exit status: 0 when every evaluation succeeded, 1 when any failed, 2 when standard\n"
    "input could not be read or standard output could not be written.\n"
    "  -h, --help  show this text (only as the sole argument)\n"
    "  --version   show the version (only as the sole argument)\n"
    "  --          as the first argument: every argument after it is an expression\n";

constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// Writes and flushes at once, so that a program talking through a pipe sees each answer
// before it sends the next line. False when the output cannot be written.
bool WriteOut(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

int StreamFailure(const char* what) {
    std::fprintf(stderr, "calcsolver-eval: cannot %s: %s\n", what, std::strerror(errno));
    return ExitUsage;
}

// Prints the line for one expression; false when the output failed.
bool EvaluateAndPrint(std::string_view expression, bool& allSucceeded) {
    auto [line, succeeded] = modCommandLine::EvaluateLine(expression);
    allSucceeded = allSucceeded && succeeded;
    line += '\n';
    return WriteOut(line);
}

// Blank lines space out a file of expressions; they are not expressions.
bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

int EvaluateStandardInput(bool& allSucceeded) {
    char* buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t length = 0;
    int status = EXIT_SUCCESS;
    while ((length = getline(&buffer, &capacity, stdin)) >= 0) {
        std::string_view line(buffer, static_cast<std::size_t>(length));
        if (line.ends_with('\n')) line.remove_suffix(1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const bool written = IsBlank(line) ? WriteOut("\n") : EvaluateAndPrint(line, allSucceeded);
        if (!written) {
            status = StreamFailure("write standard output");
            break;
        }
    }
    if (status == EXIT_SUCCESS && std::ferror(stdin)) status = StreamFailure("read standard input");
    std::free(buffer);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return WriteOut(Usage) ? EXIT_SUCCESS : StreamFailure("write standard output");
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return WriteOut("calcsolver-eval " CALCSOLVER_VERSION "\n")
                   ? EXIT_SUCCESS
                   : StreamFailure("write standard output");

    // A first "--" ends the options: every argument after it is an expression, even "-h";
    // with none after it, standard input is read.
    const int first = argc > 1 && std::strcmp(argv[1], "--") == 0 ? 2 : 1;
    bool allSucceeded = true;
    if (first < argc) {
        for (int i = first; i < argc; ++i)
            if (!EvaluateAndPrint(argv[i], allSucceeded))
                return StreamFailure("write standard output");
    } else if (const int status = EvaluateStandardInput(allSucceeded); status != EXIT_SUCCESS) {
        return status;
    }
    return allSucceeded ? EXIT_SUCCESS : ExitFailed;
}
