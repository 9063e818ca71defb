// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_MEASURES_H
#define TESTS_SUPPORT_MEASURES_H

#include <limits>
#include <ostream>

namespace testing_support {

// One cylinder and the exact doubles of its measures, worked out
// independently in IEEE double arithmetic with pi = 3.141593, multiplying left
// to right and adding the lateral surface to the doubled disc last.
struct MeasureCase {
    const char* name;
    double raggio;
    double altezza;
    double circonferenza;
    double disco;
    double totale;
};

inline std::ostream& operator<<(std::ostream& os, const MeasureCase& c) { return os << c.name; }

// The doubles of the tests' tables that have no literal.
inline constexpr double inf = std::numeric_limits<double>::infinity();
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double max = std::numeric_limits<double>::max();

inline constexpr MeasureCase measure_cases[] = {
    {"report", 10.0, 20.0, 0x1.f6a7a63736cdfp+5, 0x1.3a28c7e28240bp+8, 0x1.d73d2bd3c3610p+10},
    {"radius_zero", 0.0, 20.0, 0.0, 0.0, 0.0},
    {"height_zero", 10.0, 0.0, 0x1.f6a7a63736cdfp+5, 0x1.3a28c7e28240bp+8, 0x1.3a28c7e28240bp+9},
    {"negative_radius", -3.0, 5.0, -0x1.2d97ca2120e1fp+4, 0x1.c463af31b152fp+4, -0x1.2d97ca2120e1fp+5},
    {"negative_height", 4.0, -7.0, 0x1.921fb82c2bd7fp+4, 0x1.921fb82c2bd7fp+5, -0x1.2d97ca2120e1fp+6},
    {"fractions", 1.1, 2.3, 0x1.ba561763c9d40p+2, 0x1.e691e6875e02dp+1, 0x1.77fc60ae6b8ddp+4},
    {"small_radius_tall", 1e-3, 1e6, 0x1.9bc65e627ab84p-8, 0x1.a5a85044132b4p-19, 0x1.88b2f9e1b9722p+12},
    {"seven_by_three", 7.0, 3.0, 0x1.5fdbc126a65cfp+5, 0x1.33e04901d1915p+7, 0x1.b7d2b1704ff42p+8},
    {"infinite_radius", inf, 20.0, inf, inf, inf},
    {"minus_infinite_radius", -inf, 20.0, -inf, inf, nan},   // -inf lateral + inf bases
    {"infinite_radius_no_height", inf, 0.0, inf, inf, nan},  // inf * 0
    {"infinite_height", 10.0, inf, 0x1.f6a7a63736cdfp+5, 0x1.3a28c7e28240bp+8, inf},
    {"nan_radius", nan, 20.0, nan, nan, nan},
    {"nan_height", 10.0, nan, 0x1.f6a7a63736cdfp+5, 0x1.3a28c7e28240bp+8, nan},
    // The disc is finite and its double is not: inf bases, inf total. Fused as
    // disco * 2 + laterale, the overflow would vanish into a finite 1.13e308.
    {"doubled_disc_overflows", 6e153, -3e153, 0x1.67e6b863c1784p+513, 0x1.421ca80c2a3dep+1023, inf},
    // A subnormal radius, 2^-1070, where rounding comes after each product:
    // 2.0 * raggio * pi is 101 units of 2^-1074, and 2.0 * (raggio * pi) would
    // be 100. The disc underflows to 0.
    {"subnormal_radius", 0x1p-1070, 3.0, 0x65p-1074, 0.0, 0x12fp-1074},
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_MEASURES_H
