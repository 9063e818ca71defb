// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_BITS_H
#define TESTS_SUPPORT_BITS_H

#include <cmath>
#include <cstdint>
#include <cstring>

namespace testing_support {

inline std::uint64_t bits(double value) {
    std::uint64_t word = 0;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

// Equal to the bit, so that -0 differs from 0 and a last-place difference
// shows; any NaN matches any other.
inline bool same_bits(double actual, double expected) {
    return (std::isnan(actual) && std::isnan(expected)) || bits(actual) == bits(expected);
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_BITS_H
