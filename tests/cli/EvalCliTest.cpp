// SPDX-License-Identifier: MIT
// The command-line evaluator as a script sees it: the built binary behind real pipes.
#include "EvalLine.h"
#include "EvalProcess.h"
#include "modCalculate.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using clitest::EvalProcess;

const std::string HelpLine = "help: " + modCommandLine::LanguageSummary() + "\n";

struct RunResult {
    std::string output;
    int status;
};

// Feeds `input` from another thread while reading, so long texts cannot deadlock the pipes.
RunResult RunEval(const std::vector<std::string>& args, const std::string& input = "") {
    EvalProcess process(args);
    std::thread writer([&] {
        process.Write(input);
        process.CloseInput();
    });
    std::string output = process.ReadAll();
    writer.join();
    return {output, process.Wait()};
}

RunResult RunLines(const std::string& input) {
    return RunEval({}, input);
}

class EvalCli : public ::testing::Test {
protected:
#ifndef _WIN32
    // A writer to a closed pipe must see EPIPE, not die of SIGPIPE.
    static void SetUpTestSuite() {
        std::signal(SIGPIPE, SIG_IGN);
    }
#endif
};

TEST_F(EvalCli, ArgumentsPrintOneLineEachInOrder) {
    const RunResult r = RunEval({"1/3", "10^15", "2^-20", "1-1.25", "1/0", "0/0", "2*=3", "2)",
                                 "help", "2+help", "1234567890123456"});
    EXPECT_EQ(r.output, "0.333333333333333\n"
                        "1E+15\n"
                        "9.5367431640625E-07\n"
                        "-0.25\n"
                        "error: Error: Division By Zero\n"
                        "error: Error: Overflow\n"
                        "error: Error: Reserved Keyword\n"
                        "error: Calculation Error\n" +
                            HelpLine + HelpLine + "1.23456789012346E+15\n");
    EXPECT_EQ(r.status, 1);
}

TEST_F(EvalCli, ExitStatusTellsWhetherEverythingSucceeded) {
    struct Row {
        std::vector<std::string> args;
        std::string input;
        int status;
    };
    const Row rows[] = {
        {{"1+1", "2*3"}, "", 0},
        {{}, "1+1\n2*3\n", 0},
        {{}, "", 0},
        {{"1+1", "1/0", "2*3"}, "", 1},
        {{"help"}, "", 1},
        {{}, "1/0\n1+1\n", 1},
        {{}, "help\n", 1},
        {{}, "1+1\n\n2*3\n", 0},
        {{}, "\n \t\n", 0},
        {{}, "1/0\n\n", 1},
        {{"--"}, "1+1\n", 0},
        {{"--", "1/0"}, "", 1},
    };
    for (const auto& row : rows) {
        const RunResult r = RunEval(row.args, row.input);
        EXPECT_EQ(r.status, row.status) << r.output;
    }
}

// ans and variables live as long as the run, from line to line; angle units never carry over.
TEST_F(EvalCli, LinesShareOneEngine) {
    struct Row {
        const char* name;
        std::string input;
        std::string output;
    };
    const Row rows[] = {
        {"variables", "x=5\nx*2\nx=x+1\nx\ny\n", "5\n10\n6\n6\nerror: Calculation Error\n"},
        {"ans survives a failure", "2+3\n1/0\nans*2\nans\n",
         "5\nerror: Error: Division By Zero\n10\n10\n"},
        {"angle unit", "sec(60)\nhsin(1)\nsin 1\nsec(60)\nhsin(1)\n",
         "2\n1.1752011936438\n0.0174524064372835\n2\n1.1752011936438\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RunLines(row.input).output, row.output) << row.name;

    EXPECT_EQ(RunEval({"x=4", "x^2", "ans+1"}).output, "4\n16\n17\n");
}

TEST_F(EvalCli, LineEndsAndEmptyLines) {
    struct Row {
        const char* name;
        std::string input;
        std::string output;
    };
    const Row rows[] = {
        {"CR LF", "1+2\r\n2*3\r\n", "3\n6\n"},
        {"last line without a line end", "1+2\n4*5", "3\n20\n"},
        {"last line with CR only", "4*5\r", "20\n"},
        {"only one CR dropped", "1+2\r\r\n", "error: Calculation Error\n"},
        {"CR inside a line", "1\r+2\n", "error: Calculation Error\n"},
        {"empty line", "1+1\n\n2*3\n", "2\n\n6\n"},
        {"blank lines", "1\n \n\t \t\n2\n", "1\n\n\n2\n"},
        {"empty last line", "1\n\n", "1\n\n"},
        {"CR alone is an empty line", "\r\n", "\n"},
        {"a blank line is not evaluated", "2+3\n\nans*2\n", "5\n\n10\n"},
        {"blanks around an expression", " \t1+1\n", "error: Calculation Error\n"},
        {"byte-order mark at the start",
         "\xEF\xBB\xBF"
         "1+2\r\n2*3\n",
         "3\n6\n"},
        {"byte-order mark alone", "\xEF\xBB\xBF\n2\n", "\n2\n"},
        {"byte-order mark later is a character",
         "1\n\xEF\xBB\xBF"
         "2\n",
         "1\nerror: Calculation Error\n"},
        {"second byte-order mark is a character",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "2\n",
         "error: Calculation Error\n"},
        {"Ctrl+Z is a character, not the end", "1\x1A\n2\n", "error: Calculation Error\n2\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RunLines(row.input).output, row.output) << row.name;
}

// Ill-formed UTF-8 reaches the engine as U+FFFD, a character it refuses, and never eats the
// line end or the next line.
TEST_F(EvalCli, InvalidUtf8IsRefusedLikeAnyForeignCharacter) {
    const RunResult r = RunLines("1+\xFF\n2+\xE8\xAE\n\xC0\xAF\n\xED\xA0\x80\n3+3\n");
    EXPECT_EQ(r.output, "error: Calculation Error\nerror: Calculation Error\n"
                        "error: Calculation Error\nerror: Calculation Error\n6\n");
    EXPECT_EQ(r.status, 1);

    EXPECT_EQ(RunEval({"1+\xF4\x90\x80\x80", "\xF0\x9F\x98\x80", "2*2"}).output,
              "error: Calculation Error\nerror: Calculation Error\n4\n");
}

// Windows hands main() its arguments in the code page, where "１" (fullwidth) may become "1";
// the engine must see the characters that were typed, and refuse them.
TEST_F(EvalCli, ArgumentsArriveAsTyped) {
    EXPECT_EQ(RunEval({"\xEF\xBC\x91+\xEF\xBC\x91", "\xE8\xAE\xA1", "2*2"}).output,
              "error: Calculation Error\nerror: Calculation Error\n4\n");
    // Blanks stay inside their argument.
    EXPECT_EQ(RunEval({"2 3", " 1 + 1"}).output, "6\n2\n");
}

TEST_F(EvalCli, ArgumentsStartingWithMinusAreExpressions) {
    EXPECT_EQ(RunEval({"-2^2", "--5", "-", "--help"}).output,
              "-4\n5\nerror: Calculation Error\n" + HelpLine);
    EXPECT_EQ(RunEval({"--version", "1"}).output, "error: Calculation Error\n1\n");
    EXPECT_EQ(RunEval({"--help", "--help"}).output, HelpLine + HelpLine);
    EXPECT_EQ(RunEval({"-1"}).output, "-1\n");
    EXPECT_EQ(RunEval({"-h", "1"}).output, "error: Calculation Error\n1\n");
    // Arguments are never blank lines: an empty one is an expression, and fails.
    EXPECT_EQ(RunEval({"", "1"}).output, "error: Calculation Error\n1\n");
}

// A first "--" ends the options: it is not itself an expression, and what follows is.
TEST_F(EvalCli, DoubleDashEndsTheOptions) {
    EXPECT_EQ(RunEval({"--", "--help"}).output, HelpLine);
    EXPECT_EQ(RunEval({"--", "-h"}).output, "error: Calculation Error\n");
    EXPECT_EQ(RunEval({"--", "--version"}).output, "error: Calculation Error\n");
    EXPECT_EQ(RunEval({"--", "-2^2", "--"}).output, "-4\nerror: Calculation Error\n");
    EXPECT_EQ(RunEval({"--"}, "x=3\nx*2\n").output, "3\n6\n");
    EXPECT_EQ(RunEval({"1", "--"}).output, "1\nerror: Calculation Error\n");
}

TEST_F(EvalCli, HelpAndVersionAsTheOnlyArgument) {
    for (const char* option : {"--help", "-h"}) {
        const RunResult help = RunEval({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.output.rfind("Usage: calcsolver-eval [--] [EXPRESSION...]\n", 0), 0u)
            << help.output;
    }

    const RunResult version = RunEval({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "calcsolver-eval " CALCSOLVER_VERSION "\n");
}

TEST_F(EvalCli, ArgumentsLeaveStandardInputUnread) {
    EXPECT_EQ(RunEval({"7"}, "8\n").output, "7\n");
}

// A coprocess sends a line and waits for its answer before sending the next one.
TEST_F(EvalCli, EachAnswerIsFlushedBeforeTheNextLineIsRead) {
    EvalProcess process({});
    process.Write("1+1\n");
    EXPECT_EQ(process.ReadLine(), "2\n");
    process.Write("ans*3\n");
    EXPECT_EQ(process.ReadLine(), "6\n");
    process.Write("1/0\n");
    EXPECT_EQ(process.ReadLine(), "error: Error: Division By Zero\n");
    process.CloseInput();
    EXPECT_EQ(process.ReadLine(), std::nullopt);
    EXPECT_EQ(process.Wait(), 1);
}

TEST_F(EvalCli, LongLinesArePassedWhole) {
    std::string sum = "1";
    for (int i = 0; i < 16000; ++i)
        sum += "+1";
    const RunResult r = RunLines(sum + "\n" + sum + "\r\n");
    EXPECT_EQ(r.output, "16001\n16001\n");
    EXPECT_EQ(r.status, 0);
}

// Results that cannot be delivered or input that cannot be read must not end in success.
// Linux only: Windows has no device that refuses every write as /dev/full does, and opens no
// folder as a file.
#ifndef _WIN32
TEST_F(EvalCli, StreamFailuresExitWithTwo) {
    {
        EvalProcess process({"1+1"}, nullptr, "/dev/full");
        EXPECT_EQ(process.Wait(), 2);
    }
    {
        EvalProcess process({}, "/");
        EXPECT_EQ(process.ReadAll(), "");
        EXPECT_EQ(process.Wait(), 2);
    }
}
#endif

TEST(LanguageSummary, NamesEveryOperatorConstantFunctionAndKeyword) {
    const std::string summary = modCommandLine::LanguageSummary();
    EXPECT_EQ(summary.find('\n'), std::string::npos);
    std::set<std::string> words;
    std::string word;
    for (const char c : summary + " ") {
        if (c == ' ' || c == ';' || c == ',') {
            if (!word.empty()) words.insert(word);
            word.clear();
        } else {
            word += c;
        }
    }
    for (const char* name : {"+", "-", "*", "/", "^", "!", "pi", "e", "name=value"})
        EXPECT_TRUE(words.count(name)) << name;
    // Every keyword and function the engine knows, from its own table.
    const auto builtins = modCalculate::BuiltinNames();
    ASSERT_FALSE(builtins.empty());
    for (const std::u16string_view name : builtins) {
        const std::string ascii(name.begin(), name.end());
        EXPECT_TRUE(words.count(ascii)) << ascii;
    }
}

} // namespace
