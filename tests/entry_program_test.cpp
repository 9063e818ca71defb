// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The console entry of a circle run as a program: the real Cerchio() on the
// real standard streams, through pipes, in the program that
// CILINDRO_CERCHIO_DA_CONSOLE_COMMAND starts.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ostream>
#include <string>

#include "support/case_name.h"
#include "support/child_process.h"
#include "support/entry_prompts.h"
#include "support/entry_sessions.h"

namespace {

using testing_support::ChildProcess;
using testing_support::Outcome;
using testing_support::outcome_line;
using testing_support::prompt_raggio;
using testing_support::prompt_x;
using testing_support::prompt_y;
using testing_support::Reads;
using testing_support::Session;
using testing_support::sessions;
using testing_support::time_limit;

// Long enough for a program that would not wait to go on.
constexpr std::chrono::milliseconds a_moment{200};

// Each prompt reaches the pipe before the program waits for its answer, and
// the program does wait.
TEST(ConsoleEntryProgram, ShowsEachPromptThenWaitsForItsAnswer) {
    ChildProcess child{{CILINDRO_CERCHIO_DA_CONSOLE_COMMAND}};

    ASSERT_EQ(child.read_stdout(std::strlen(prompt_x), time_limit), prompt_x);
    EXPECT_EQ(child.read_stdout(1, a_moment), "") << "went on before the first answer";
    ASSERT_TRUE(child.write_stdin("5\n"));

    ASSERT_EQ(child.read_stdout(std::strlen(prompt_y), time_limit), prompt_y);
    EXPECT_EQ(child.read_stdout(1, a_moment), "") << "went on before the second answer";
    ASSERT_TRUE(child.write_stdin("7 2\n"));  // the radius comes with it: no wait for a third

    const Outcome outcome = child.finish(time_limit);
    EXPECT_EQ(outcome.exit_status, 0) << outcome;
    EXPECT_EQ(outcome.out, prompt_raggio + outcome_line("5", "7", "2", Reads::all_took_a_number));
}

class ConsoleEntryProgramTest : public ::testing::TestWithParam<Session> {};

TEST_P(ConsoleEntryProgramTest, AnswersAllAtOnce) {
    const Session& session = GetParam();
    ChildProcess child{{CILINDRO_CERCHIO_DA_CONSOLE_COMMAND}};
    ASSERT_TRUE(child.write_stdin(session.typed));
    if (session.close_input) {
        child.close_stdin();
    }

    const Outcome outcome = child.finish(time_limit);
    EXPECT_EQ(outcome.exit_status, 0) << outcome;
    EXPECT_EQ(outcome.out, session.expected);
    EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, ConsoleEntryProgramTest, ::testing::ValuesIn(sessions), testing_support::CaseName{});

}  // namespace
