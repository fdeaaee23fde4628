// SPDX-License-Identifier: MIT
// calcsolver-eval: evaluates expressions from the arguments or standard input, one output
// line each, with one engine for the whole run. Knows nothing of the window.
#include "Console.h"
#include "EvalLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The next line of `in` without its line end ("\n", "\r\n" or a last "\r"), or nothing at the
// end of the input. A line may hold any byte, NUL included.
std::optional<std::string> ReadLine(std::FILE* in) {
    std::string line;
    int c = 0;
    while ((c = std::getc(in)) != EOF && c != '\n')
        line += static_cast<char>(c);
    if (c == EOF && line.empty()) return std::nullopt;
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

// Windows editors start a UTF-8 file with a byte-order mark; it is not part of the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

int EvaluateStandardInput(bool& allSucceeded) {
    bool first = true;
    while (std::optional<std::string> line = ReadLine(stdin)) {
        std::string_view text = *line;
        if (first && text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
        first = false;
        const bool written = IsBlank(text) ? WriteOut("\n") : EvaluateAndPrint(text, allSucceeded);
        if (!written) return StreamFailure("write standard output");
    }
    return std::ferror(stdin) ? StreamFailure("read standard input") : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    modCommandLine::UseBinaryStreams();
    const std::vector<std::string> args = modCommandLine::Utf8Arguments(argc, argv);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
        return WriteOut(Usage) ? EXIT_SUCCESS : StreamFailure("write standard output");
    if (args.size() == 1 && args[0] == "--version")
        return WriteOut("calcsolver-eval " CALCSOLVER_VERSION "\n")
                   ? EXIT_SUCCESS
                   : StreamFailure("write standard output");

    // A first "--" ends the options: every argument after it is an expression, even "-h";
    // with none after it, standard input is read.
    const std::size_t first = !args.empty() && args[0] == "--" ? 1 : 0;
    bool allSucceeded = true;
    if (first < args.size()) {
        for (std::size_t i = first; i < args.size(); ++i)
            if (!EvaluateAndPrint(args[i], allSucceeded))
                return StreamFailure("write standard output");
    } else if (const int status = EvaluateStandardInput(allSucceeded); status != EXIT_SUCCESS) {
        return status;
    }
    return allSucceeded ? EXIT_SUCCESS : ExitFailed;
}
