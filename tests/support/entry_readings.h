// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_ENTRY_READINGS_H
#define TESTS_SUPPORT_ENTRY_READINGS_H

// The console entry's table of entries: what a user types, and what
// leggiCerchio() makes of it. tests/entry_test.cpp runs each row in the
// process, and the page's test (tests/page/) runs each input in the page.

#include <optional>
#include <ostream>

#include "support/measures.h"

namespace testing_support {

// What the entry makes of an input.
struct Reading {
    double x;
    double y;
    double raggio;
    bool failed;       // the stream is left failed
    bool at_end;       // the stream reached the end of input
    const char* rest;  // what no read took
};

// What the user types, and what the entry makes of it. Each read is the
// platform's own extraction of a double, which the two standard libraries do
// their own ways: libstdc++ takes characters while they can continue a decimal
// number, and converts them; libc++ takes every character that could belong
// to a number of any format (hexadecimal, inf, nan) and then converts them, so
// it eats what it cannot use, reads inf, nan and 0x1p3, gives an infinity for
// a number too large, and fails the stream on a subnormal or vanishing one.
struct Entry {
    const char* name;
    const char* input;
    Reading libstdcxx;
    std::optional<Reading> libcxx;  // where libc++ reads otherwise

    [[nodiscard]] constexpr Reading expected() const {
#ifdef _LIBCPP_VERSION
        return libcxx.value_or(libstdcxx);
#else
        return libstdcxx;
#endif
    }
};

inline void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.name; }

inline constexpr Entry entries[] = {
    {"one_line", "5 7 2\n", {5.0, 7.0, 2.0, false, false, "\n"}, {}},
    {"separate_lines_exponent_and_sign", "1.5e1\n-2\n0.25\n", {15.0, -2.0, 0.25, false, false, "\n"}, {}},
    {"white_space_before_each", " \t\n 8\n\n\t9   10\n", {8.0, 9.0, 10.0, false, false, "\n"}, {}},
    {"plus_sign_bare_point_negative_zero", "+4 .5 -0\n", {4.0, 0.5, -0.0, false, false, "\n"}, {}},
    {"input_ends_after_the_radius", "5 7 2", {5.0, 7.0, 2.0, false, true, ""}, {}},
    {"letter_first", "a 1 2\n", {0.0, 0.0, 0.0, true, false, "a 1 2\n"}, Reading{0.0, 0.0, 0.0, true, false, " 1 2\n"}},
    {"end_of_input_at_once", "", {0.0, 0.0, 0.0, true, true, ""}, {}},
    {"input_ends_before_the_radius", "5 7", {5.0, 7.0, 0.0, true, true, ""}, {}},
    // A read that fails on what it takes can meet the end of the input too.
    {"letters_then_end_of_input", "abc", {0.0, 0.0, 0.0, true, false, "abc"}, Reading{0.0, 0.0, 0.0, true, true, ""}},
    {"letters_then_line_end",
     "abc\n",
     {0.0, 0.0, 0.0, true, false, "abc\n"},
     Reading{0.0, 0.0, 0.0, true, false, "\n"}},
    {"exponent_without_digits_then_end_of_input", "1e", {0.0, 0.0, 0.0, true, true, ""}, {}},
    {"sign_then_end_of_input", "-", {0.0, 0.0, 0.0, true, true, ""}, {}},
    {"letter_in_the_middle",
     "3 x 4\n",
     {3.0, 0.0, 0.0, true, false, "x 4\n"},
     Reading{3.0, 0.0, 0.0, true, false, " 4\n"}},
    {"number_with_trailing_letters",
     "12abc 5 6\n",
     {12.0, 0.0, 0.0, true, false, "abc 5 6\n"},
     Reading{0.0, 0.0, 0.0, true, false, " 5 6\n"}},
    {"decimal_comma", "1,5 2 3\n", {1.0, 0.0, 0.0, true, false, ",5 2 3\n"}, {}},  // the separator is a point
    {"overflow", "1e400 2 3\n", {max, 0.0, 0.0, true, false, " 2 3\n"}, Reading{inf, 0.0, 0.0, true, false, " 2 3\n"}},
    {"negative_overflow",
     "4 -1e400 3\n",
     {4.0, -max, 0.0, true, false, " 3\n"},
     Reading{4.0, -inf, 0.0, true, false, " 3\n"}},
    {"infinity", "inf 1 2\n", {0.0, 0.0, 0.0, true, false, "inf 1 2\n"}, Reading{inf, 1.0, 2.0, false, false, "\n"}},
    {"not_a_number",
     "nan 1 2\n",
     {0.0, 0.0, 0.0, true, false, "nan 1 2\n"},
     Reading{nan, 1.0, 2.0, false, false, "\n"}},
    {"hexadecimal",
     "0x1p3 1 2\n",
     {0.0, 0.0, 0.0, true, false, "x1p3 1 2\n"},
     Reading{8.0, 1.0, 2.0, false, false, "\n"}},
    {"subnormal",
     "4e-320 1 2\n",
     {4e-320, 1.0, 2.0, false, false, "\n"},
     Reading{4e-320, 0.0, 0.0, true, false, " 1 2\n"}},
    {"underflow", "1e-400 1 2\n", {0.0, 1.0, 2.0, false, false, "\n"}, Reading{0.0, 0.0, 0.0, true, false, " 1 2\n"}},
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_ENTRY_READINGS_H
