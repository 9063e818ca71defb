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
#include "support/text_mode.h"

namespace {

using testing_support::all_prompts;
using testing_support::ChildProcess;
using testing_support::Outcome;
using testing_support::prompt_raggio;
using testing_support::prompt_x;
using testing_support::prompt_y;
using testing_support::text_mode;
using testing_support::time_limit;

// Long enough for a program that would not wait to go on.
constexpr std::chrono::milliseconds a_moment{200};

// How the program's reads ended.
enum class Reads {
    all_took_a_number,
    one_failed,   // a read found no number
    input_ended,  // a read found the end of the input
};

// What the program writes after the prompts, with this platform's line ends.
std::string outcome_line(const char* x, const char* y, const char* raggio, Reads reads) {
    const char* outcome = reads == Reads::input_ended  ? " (fine dell'input)"
                          : reads == Reads::one_failed ? " (lettura non riuscita)"
                                                       : "";
    return text_mode(std::string{"\n Centro: ("} + x + ", " + y + "), raggio: " + raggio + outcome + "\n");
}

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

// Answers given all at once, with the input then left open: whatever they
// are, the program ends without waiting for more.
struct Session {
    const char* name;
    const char* typed;
    bool close_input;  // whether the input then ends
    std::string expected;
};

void PrintTo(const Session& session, std::ostream* os) { *os << session.name; }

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

// On Windows, Ctrl-Z ends the input of a stream in text mode, as the end of a
// file does; elsewhere it is a character like another, and no number.
#ifdef _WIN32
constexpr Reads at_ctrl_z = Reads::input_ended;
#else
constexpr Reads at_ctrl_z = Reads::one_failed;
#endif

const Session sessions[] = {
    {"three_on_one_line", "5 7 2\n", false, all_prompts + outcome_line("5", "7", "2", Reads::all_took_a_number)},
    // Windows's text mode drops the CR; elsewhere it is white space before the next number.
    {"cr_lf_line_ends", "5\r\n7\r\n2\r\n", false, all_prompts + outcome_line("5", "7", "2", Reads::all_took_a_number)},
    {"bad_first_answer", "abc\n", false, all_prompts + outcome_line("0", "0", "0", Reads::one_failed)},
    {"end_of_input", "", true, all_prompts + outcome_line("0", "0", "0", Reads::input_ended)},
    // The radius is read up to the end of the input: every read took a number.
    {"input_ends_with_the_radius", "5 7 2", true, all_prompts + outcome_line("5", "7", "2", Reads::all_took_a_number)},
    {"end_of_input_after_the_centre", "5 7", true, all_prompts + outcome_line("5", "7", "0", Reads::input_ended)},
    {"ctrl_z", "4 \x1a 6\n", false, all_prompts + outcome_line("4", "0", "0", at_ctrl_z)},
};

INSTANTIATE_TEST_SUITE_P(Sessions, ConsoleEntryProgramTest, ::testing::ValuesIn(sessions), testing_support::CaseName{});

}  // namespace
