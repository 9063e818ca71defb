// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The console entry of a circle: leggiCerchio() over any pair of streams, and
// Cerchio() on the standard streams, redirected; entry_program_test.cpp runs
// it as a program.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "geometry/cerchio.h"
#include "support/case_name.h"
#include "support/entry_prompts.h"
#include "support/measures.h"
#include "support/same_double.h"

namespace {

using testing_support::inf;
using testing_support::max;
using testing_support::nan;
using testing_support::same_double;

using testing_support::all_prompts;
using testing_support::prompt_x;
using testing_support::prompt_y;

// What is left of `in` once its state is cleared.
std::string unread(std::istream& in) {
    in.clear();
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

// What the entry makes of the input: the fields, the stream's state, and what
// no read took.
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

void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.name; }

constexpr Entry entries[] = {
    {"one_line", "5 7 2\n", {5.0, 7.0, 2.0, false, false, "\n"}, {}},
    {"separate_lines_exponent_and_sign", "1.5e1\n-2\n0.25\n", {15.0, -2.0, 0.25, false, false, "\n"}, {}},
    {"white_space_before_each", " \t\n 8\n\n\t9   10\n", {8.0, 9.0, 10.0, false, false, "\n"}, {}},
    {"plus_sign_bare_point_negative_zero", "+4 .5 -0\n", {4.0, 0.5, -0.0, false, false, "\n"}, {}},
    {"input_ends_after_the_radius", "5 7 2", {5.0, 7.0, 2.0, false, true, ""}, {}},
    {"letter_first", "a 1 2\n", {0.0, 0.0, 0.0, true, false, "a 1 2\n"}, Reading{0.0, 0.0, 0.0, true, false, " 1 2\n"}},
    {"end_of_input_at_once", "", {0.0, 0.0, 0.0, true, true, ""}, {}},
    {"input_ends_before_the_radius", "5 7", {5.0, 7.0, 0.0, true, true, ""}, {}},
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

class EntryTest : public ::testing::TestWithParam<Entry> {};

TEST_P(EntryTest, ReadsWhatTheStreamExtractionTakes) {
    std::istringstream in{GetParam().input};
    std::ostringstream out;
    const Reading expected = GetParam().expected();

    const Cerchio cerchio = leggiCerchio(in, out);

    EXPECT_PRED_FORMAT2(same_double, cerchio.x, expected.x);
    EXPECT_PRED_FORMAT2(same_double, cerchio.y, expected.y);
    EXPECT_PRED_FORMAT2(same_double, cerchio.raggio, expected.raggio);
    EXPECT_EQ(out.str(), all_prompts);  // all three, whatever the reads found
    EXPECT_EQ(in.fail(), expected.failed);
    EXPECT_EQ(in.eof(), expected.at_end);
    EXPECT_EQ(unread(in), expected.rest);
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryTest, ::testing::ValuesIn(entries), testing_support::CaseName{});

// Each prompt is written before its read, so that a tied stream shows it
// before it waits: a stream buffer that records, at each read from it, what
// had been written so far.
class RecordingInput : public std::streambuf {
public:
    RecordingInput(std::string input, const std::ostringstream& out) : input_{std::move(input)}, out_{out} {}
    [[nodiscard]] const std::vector<std::string>& written_at_each_read() const { return seen_; }

protected:
    int_type underflow() override {
        seen_.push_back(out_.str());
        if (next_ == input_.size()) {
            return traits_type::eof();
        }
        // One character at a time, so that every read of a number comes here.
        char* const at = &input_[next_++];
        setg(at, at, at + 1);
        return traits_type::to_int_type(*at);
    }

private:
    std::string input_;
    std::size_t next_ = 0;
    const std::ostringstream& out_;
    std::vector<std::string> seen_;
};

TEST(EntryOrder, EachPromptComesBeforeItsRead) {
    std::ostringstream out;
    RecordingInput buffer{"5\n7\n2\n", out};
    std::istream in{&buffer};

    const Cerchio cerchio = leggiCerchio(in, out);

    EXPECT_EQ(cerchio.raggio, 2.0);
    const std::vector<std::string>& seen = buffer.written_at_each_read();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), prompt_x);  // nothing was read before the first prompt
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::string{prompt_x} + prompt_y), seen.end());
    EXPECT_EQ(seen.back(), all_prompts);
}

// Cerchio() reads std::cin and writes std::cout: here both are redirected to
// strings for the length of a test.
class ConsoleTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::cin.rdbuf(saved_in_);
        std::cout.rdbuf(saved_out_);
        std::cin.clear();
    }

    void type(const std::string& text) {
        in_.str(text);
        std::cin.rdbuf(&in_);
        std::cout.rdbuf(&out_);
    }
    [[nodiscard]] std::string written() const { return out_.str(); }

private:
    std::stringbuf in_;
    std::stringbuf out_;
    std::streambuf* saved_in_ = std::cin.rdbuf();
    std::streambuf* saved_out_ = std::cout.rdbuf();
};

TEST_F(ConsoleTest, FillsTheCircleFromTheConsole) {
    type("5 7 2\n");
    const Cerchio cerchio;

    EXPECT_EQ(cerchio.x, 5.0);
    EXPECT_EQ(cerchio.y, 7.0);
    EXPECT_EQ(cerchio.raggio, 2.0);
    EXPECT_FALSE(std::cin.fail());
    EXPECT_EQ(written(), all_prompts);
}

// A field whose read took nothing is 0, not whatever the storage held before.
TEST_F(ConsoleTest, FieldsNotReadAreZeroWhateverTheStorageHeld) {
    for (const auto& [input, x] : {std::pair{"7", 7.0}, std::pair{"", 0.0}}) {
        SCOPED_TRACE(input);
        type(input);
        alignas(Cerchio) unsigned char storage[sizeof(Cerchio)];
        std::memset(storage, 0xA5, sizeof storage);

        const Cerchio* cerchio = ::new (static_cast<void*>(storage)) Cerchio;

        EXPECT_EQ(cerchio->x, x);
        EXPECT_EQ(cerchio->y, 0.0);
        EXPECT_EQ(cerchio->raggio, 0.0);
        EXPECT_TRUE(std::cin.fail());
        std::cin.clear();
    }
}

}  // namespace
