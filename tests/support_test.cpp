// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The tests' own helpers in the process: their comparisons of doubles, since
// one that accepts too much would let every measure test pass; and, under
// Wine, the prefix and the home the Windows programs run in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>
#include <ostream>
#include <string>

#include "support/bits.h"
#include "support/case_name.h"
#include "support/measures.h"
#include "support/same_double.h"

#ifdef CILINDRO_WINEPREFIX
#include <windows.h>
#endif

namespace {

using testing_support::inf;
using testing_support::max;
using testing_support::nan;

double from_bits(std::uint64_t word) {
    double value = 0.0;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

struct Comparison {
    const char* name;
    double actual;
    double expected;
    bool same;
};

void PrintTo(const Comparison& comparison, std::ostream* os) { *os << comparison.name; }

const Comparison comparisons[] = {
    {"equal", 1884.9558, 1884.9558, true},
    {"zero_and_negative_zero", 0.0, -0.0, false},
    {"negative_zero_and_zero", -0.0, 0.0, false},
    {"neighbours", 1.0, 0x1.0000000000001p+0, false},
    {"neighbours_in_the_last_bit_of_a_large_value", 0x1.d73d2bd3c3610p+10, 0x1.d73d2bd3c3611p+10, false},
    {"smallest_subnormal_and_zero", 0x1p-1074, 0.0, false},
    {"top_bit", from_bits(0x4000000000000000), from_bits(0xc000000000000000), false},
    {"infinity_and_largest", inf, max, false},
    {"infinities", inf, inf, true},
    {"infinities_of_either_sign", inf, -inf, false},
    {"nan_and_nan", nan, nan, true},
    {"nan_and_negative_nan", nan, -nan, true},
    {"nan_and_nan_with_payload", nan, from_bits(0x7ff0000000000001), true},
    {"signalling_and_quiet_nan", std::numeric_limits<double>::signaling_NaN(), nan, true},
    {"nan_and_a_number", nan, 0.0, false},
    {"a_number_and_nan", 0.0, nan, false},
    {"nan_and_infinity", nan, inf, false},
};

class ComparisonTest : public ::testing::TestWithParam<Comparison> {};

TEST_P(ComparisonTest, SameBitsTellsDoublesApartToTheBit) {
    const Comparison& c = GetParam();
    EXPECT_EQ(testing_support::same_bits(c.actual, c.expected), c.same);
    EXPECT_EQ(static_cast<bool>(testing_support::same_double("actual", "expected", c.actual, c.expected)), c.same);
}

INSTANTIATE_TEST_SUITE_P(Comparisons, ComparisonTest, ::testing::ValuesIn(comparisons), testing_support::CaseName{});

#ifdef CILINDRO_WINEPREFIX
// Wine runs the tests in the build tree's own prefix and home, never the
// user's ~/.wine or home. A Windows program sees the home as Wine does, a path
// of its drive Z:, which is the Unix root.
// The paths are compared in UTF-8, as the build names them: the environment
// is read wide, since its narrow form is in the ANSI code page.
std::string environment_utf8(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    if (value == nullptr) {
        return "(not set)";
    }
    // UTF-8 takes at most three bytes for a unit of UTF-16.
    const auto units = static_cast<int>(std::wcslen(value));
    std::string converted(3 * static_cast<std::size_t>(units), '\0');
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, value, units, converted.data(), 3 * units, nullptr, nullptr);
    converted.resize(static_cast<std::size_t>(size));
    return converted;
}

TEST(Wine, RunsTheTestsInTheBuildTreesPrefixAndHome) {
    EXPECT_EQ(environment_utf8(L"WINEPREFIX"), CILINDRO_WINEPREFIX);

    std::string home = std::string{"\\??\\Z:"} + CILINDRO_WINE_HOME;
    std::replace(home.begin(), home.end(), '/', '\\');
    EXPECT_EQ(environment_utf8(L"WINEHOMEDIR"), home);
}
#endif

}  // namespace
