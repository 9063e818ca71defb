// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The console entry of a circle: leggiCerchio() over any pair of streams, and
// Cerchio() on the standard streams, redirected.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "geometry/cerchio.h"
#include "support/case_name.h"
#include "support/entry_prompts.h"
#include "support/entry_readings.h"
#include "support/same_double.h"

namespace {

using testing_support::all_prompts;
using testing_support::entries;
using testing_support::prompt_x;
using testing_support::prompt_y;
using testing_support::same_double;

// What is left of `in` once its state is cleared.
std::string unread(std::istream& in) {
    in.clear();
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

class EntryTest : public ::testing::TestWithParam<testing_support::Entry> {};

TEST_P(EntryTest, ReadsWhatTheStreamExtractionTakes) {
    std::istringstream in{GetParam().input};
    std::ostringstream out;
    const testing_support::Reading expected = GetParam().expected();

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
