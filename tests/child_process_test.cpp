// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The tests' child processes (support/child_process.h): how a child ended, told
// as soon as it has, and what writing to one that has ended does.

#include "support/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "support/case_name.h"

namespace {

#ifndef _WIN32
// How a child ended: the exit status it gave, or none when a signal killed it,
// as when a program aborts after writing all it should. finish() tells as soon
// as the child has ended, long before its limit.
struct Ending {
    const char* name;
    const char* script;  // for /bin/sh -c
    std::optional<int> exit_status;
};

void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }

class ChildEndingTest : public ::testing::TestWithParam<Ending> {};

TEST_P(ChildEndingTest, HasTheExitStatusOnlyOfAChildThatExited) {
    constexpr std::chrono::seconds limit{30};
    const auto started = std::chrono::steady_clock::now();
    testing_support::ChildProcess child{{"/bin/sh", "-c", GetParam().script}};
    child.close_stdin();

    const testing_support::Outcome outcome = child.finish(limit);

    EXPECT_EQ(outcome.exit_status, GetParam().exit_status) << outcome;
    EXPECT_LT(std::chrono::steady_clock::now() - started, limit / 3) << "finish() waited for the limit";
}

const Ending endings[] = {
    {"exits_0", "exit 0", 0},
    {"exits_3", "exit 3", 3},
    {"aborted", "echo written; kill -ABRT $$", std::nullopt},
    {"killed", "kill -KILL $$", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Endings, ChildEndingTest, ::testing::ValuesIn(endings), testing_support::CaseName{});
#endif

// Writing to a child that has ended without reading its input fails, and at
// once: the report reads none of its input, and its end is the end of its
// output. More than any pipe holds is written, so that nothing is left in a
// buffer.
TEST(ChildProcess, WritingToAChildThatHasEndedFailsAtOnce) {
    const auto started = std::chrono::steady_clock::now();
    testing_support::ChildProcess child{{CILINDRO_REPORT_COMMAND}};
    EXPECT_NE(child.read_stdout(std::string::npos, testing_support::time_limit), "");

    EXPECT_FALSE(child.write_stdin(std::string(std::size_t{1} << 22, 'x')));
    EXPECT_LT(std::chrono::steady_clock::now() - started, testing_support::time_limit / 3)
        << "writing waited for the time limit";
}

}  // namespace
