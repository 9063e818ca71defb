// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The cilindro program, run as a separate process: CILINDRO_REPORT_COMMAND starts it.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/child_process.h"
#include "support/text_mode.h"

namespace {

using testing_support::ChildProcess;
using testing_support::Outcome;
using testing_support::Stdout;
using testing_support::text_mode;
using testing_support::time_limit;

// The expected report's lines, with this platform's line ends. Its path is
// UTF-8, as the build names it; a narrow path on Windows is the ANSI code page's.
std::string expected_report() {
    std::ifstream file{std::filesystem::u8path(CILINDRO_EXPECTED_REPORT), std::ios::binary};
    EXPECT_TRUE(file) << "cannot read " << CILINDRO_EXPECTED_REPORT;
    return text_mode(std::string{std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}});
}

// How the program is started: its arguments, and what waits on its standard input.
struct Invocation {
    const char* name;
    std::vector<std::string> arguments;
    const char* stdin_text;  // written to its standard input
    bool close_stdin;        // whether its standard input then ends, or stays open and silent
};

void PrintTo(const Invocation& invocation, std::ostream* os) { *os << invocation.name; }

class ReportTest : public ::testing::TestWithParam<Invocation> {};

// Whatever it is given, it writes the report, tests/data/report.txt, and
// nothing else, and never waits for its standard input.
TEST_P(ReportTest, PrintsTheReportAndIgnoresItsInputs) {
    const Invocation& invocation = GetParam();
    std::vector<std::string> argv{CILINDRO_REPORT_COMMAND};
    argv.insert(argv.end(), invocation.arguments.begin(), invocation.arguments.end());

    ChildProcess child{argv};
    child.write_stdin(invocation.stdin_text);  // a program that exits unread makes this fail: that is fine
    if (invocation.close_stdin) {
        child.close_stdin();
    }
    const Outcome outcome = child.finish(time_limit);

    EXPECT_EQ(outcome.exit_status, 0) << outcome;
    EXPECT_EQ(outcome.out, expected_report());
    EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(Invocations, ReportTest,
                         ::testing::Values(Invocation{"no_arguments_empty_input", {}, "", true},
                                           Invocation{"arguments", {"--help", "-v", "Cil2"}, "", true},
                                           Invocation{"input_that_ends", {}, "5 7 2\n", true},
                                           Invocation{"input_that_never_ends", {}, "5 7 2\n", false},
                                           Invocation{"silent_open_input", {}, "", false}),
                         testing_support::CaseName{});

// A report that cannot be written is a failure, said on standard error with
// its cause in the C library's words (the program never sets a locale). A
// reader that has gone ends the program as it ends any writer to a pipe no one
// reads, killed by SIGPIPE, as from a shell; Windows has no SIGPIPE, nor
// /dev/full. Node.js, which runs a WebAssembly program, ignores SIGPIPE, so
// the failed write is said; and its standard output cannot be closed: Node.js
// opens /dev/null in its place before the program starts, and the report is
// written there.
struct StdoutEnding {
    const char* name;
    Stdout target;
    std::optional<int> exit_status;
    int signal;
    const char* message;
};

void PrintTo(const StdoutEnding& ending, std::ostream* os) { *os << ending.name; }

class ReportStdoutTest : public ::testing::TestWithParam<StdoutEnding> {};

TEST_P(ReportStdoutTest, EndsAsItsStandardOutputLetsIt) {
    ChildProcess child{{CILINDRO_REPORT_COMMAND}, GetParam().target};
    child.close_stdin();
    const Outcome outcome = child.finish(time_limit);

    EXPECT_EQ(outcome.exit_status, GetParam().exit_status) << outcome;
    EXPECT_EQ(outcome.signal, GetParam().signal) << outcome;
    EXPECT_EQ(outcome.err, text_mode(GetParam().message));
}

constexpr StdoutEnding stdout_endings[] = {
#ifndef _WIN32
    {"dev_full", Stdout::dev_full, 1, 0,
     "cilindro: errore di scrittura sullo standard output: No space left on device\n"},
#endif
#if CILINDRO_TARGET_IS_WASM
    {"closed", Stdout::closed, 0, 0, ""},
    {"reader_gone", Stdout::reader_gone, 1, 0, "cilindro: errore di scrittura sullo standard output: Broken pipe\n"},
#else
    {"closed", Stdout::closed, 1, 0, "cilindro: errore di scrittura sullo standard output: Bad file descriptor\n"},
#ifndef _WIN32
    {"reader_gone", Stdout::reader_gone, std::nullopt, SIGPIPE, ""},
#endif
#endif
};

INSTANTIATE_TEST_SUITE_P(StdoutTargets, ReportStdoutTest, ::testing::ValuesIn(stdout_endings),
                         testing_support::CaseName{});

}  // namespace
