// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_ENTRY_SESSIONS_H
#define TESTS_SUPPORT_ENTRY_SESSIONS_H

// The console entry program's table of sessions: answers given all at once,
// and what the program writes. tests/entry_program_test.cpp runs each row
// through pipes, and the page's test (tests/page/) runs each input in the page.

#include <ostream>
#include <string>

#include "support/entry_prompts.h"
#include "support/text_mode.h"

namespace testing_support {

// How the program's reads ended.
enum class Reads {
    all_took_a_number,
    one_failed,   // a read failed on its answer
    input_ended,  // a read failed, the input having ended before its answer
};

// What the program writes after the prompts, with this platform's line ends.
inline std::string outcome_line(const char* x, const char* y, const char* raggio, Reads reads) {
    const char* outcome = reads == Reads::input_ended  ? " (fine dell'input)"
                          : reads == Reads::one_failed ? " (lettura non riuscita)"
                                                       : "";
    return text_mode(std::string{"\n Centro: ("} + x + ", " + y + "), raggio: " + raggio + outcome + "\n");
}

// Answers given all at once, the input then ended or left open: whatever they
// are, the program ends without waiting for more.
struct Session {
    const char* name;
    const char* typed;
    bool close_input;  // whether the input then ends
    std::string expected;
};

inline void PrintTo(const Session& session, std::ostream* os) { *os << session.name; }

// On Windows, Ctrl-Z ends the input of a stream in text mode, as the end of a
// file does; elsewhere it is a character like another, and no number.
#ifdef _WIN32
inline constexpr Reads at_ctrl_z = Reads::input_ended;
#else
inline constexpr Reads at_ctrl_z = Reads::one_failed;
#endif

inline const Session sessions[] = {
    {"three_on_one_line", "5 7 2\n", false, all_prompts + outcome_line("5", "7", "2", Reads::all_took_a_number)},
    // Windows's text mode drops the CR; elsewhere it is white space before the next number.
    {"cr_lf_line_ends", "5\r\n7\r\n2\r\n", false, all_prompts + outcome_line("5", "7", "2", Reads::all_took_a_number)},
    {"bad_first_answer", "abc\n", false, all_prompts + outcome_line("0", "0", "0", Reads::one_failed)},
    {"end_of_input", "", true, all_prompts + outcome_line("0", "0", "0", Reads::input_ended)},
    // The radius is read up to the end of the input: every read took a number.
    {"input_ends_with_the_radius", "5 7 2", true, all_prompts + outcome_line("5", "7", "2", Reads::all_took_a_number)},
    {"end_of_input_after_the_centre", "5 7", true, all_prompts + outcome_line("5", "7", "0", Reads::input_ended)},
    // White space is no part of an answer.
    {"end_of_input_after_a_line_end", "5 7\n", true, all_prompts + outcome_line("5", "7", "0", Reads::input_ended)},
    // A read that fails on its answer failed, even where the input ends with it.
    {"letters_then_end_of_input", "abc", true, all_prompts + outcome_line("0", "0", "0", Reads::one_failed)},
    {"letters_then_line_end", "abc\n", true, all_prompts + outcome_line("0", "0", "0", Reads::one_failed)},
    {"exponent_without_digits_then_end_of_input", "1e", true,
     all_prompts + outcome_line("0", "0", "0", Reads::one_failed)},
    {"sign_then_end_of_input", "-", true, all_prompts + outcome_line("0", "0", "0", Reads::one_failed)},
    {"ctrl_z", "4 \x1a 6\n", false, all_prompts + outcome_line("4", "0", "0", at_ctrl_z)},
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_ENTRY_SESSIONS_H
