#ifndef TESTS_SUPPORT_SAME_DOUBLE_H
#define TESTS_SUPPORT_SAME_DOUBLE_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace testing_support {

inline std::uint64_t bits(double value) {
    std::uint64_t word = 0;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

// For EXPECT_PRED_FORMAT2: equal to the bit, so that -0 differs from 0 and a
// last-place difference shows; any NaN matches any other.
inline ::testing::AssertionResult same_double(const char* actual_text, const char* /*expected_text*/, double actual,
                                              double expected) {
    if ((std::isnan(actual) && std::isnan(expected)) || bits(actual) == bits(expected)) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream message;
    message << std::hexfloat << actual_text << " is " << actual << ", expected " << expected;
    return ::testing::AssertionFailure() << message.str();
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SAME_DOUBLE_H
