// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_SAME_DOUBLE_H
#define TESTS_SUPPORT_SAME_DOUBLE_H

#include <gtest/gtest.h>

#include <sstream>

#include "support/bits.h"

namespace testing_support {

// For EXPECT_PRED_FORMAT2: same_bits(), with both values in hexadecimal when they differ.
inline ::testing::AssertionResult same_double(const char* actual_text, const char* /*expected_text*/, double actual,
                                              double expected) {
    if (same_bits(actual, expected)) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream message;
    message << std::hexfloat << actual_text << " is " << actual << ", expected " << expected;
    return ::testing::AssertionFailure() << message.str();
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SAME_DOUBLE_H
