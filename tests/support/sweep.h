// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_SWEEP_H
#define TESTS_SUPPORT_SWEEP_H

#include <array>
#include <cstddef>

#include "geometry/cilindro.h"
#include "geometry/punto.h"
#include "support/bits.h"
#include "support/measures.h"

namespace testing_support {

// A sweep of cylinders measured twice: by the compiler, which evaluates a
// constant expression in IEEE double arithmetic whatever the target, and at
// run time. Where the run-time arithmetic keeps intermediates in wider
// registers, as x87 does, the two part in the last place for many of them.
inline constexpr std::size_t sweep_radii = 40;
inline constexpr std::size_t sweep_heights = 30;
inline constexpr std::size_t sweep_size = sweep_radii * sweep_heights;

// The measures of a cylinder of the sweep.
constexpr MeasureCase measure(const Cilindro& cilindro) {
    return {"sweep",  // one name for all: a failure counts them
            cilindro.raggio, cilindro.altezza, cilindro.circonferenza(), cilindro.Cerchio::area(), cilindro.area()};
}

constexpr std::array<MeasureCase, sweep_size> sweep_at_compile_time() {
    std::array<MeasureCase, sweep_size> sweep{};
    for (std::size_t i = 0; i < sweep_radii; ++i) {
        for (std::size_t j = 0; j < sweep_heights; ++j) {
            sweep[i * sweep_heights + j] =
                measure(Cilindro{Punto{}, 0.25 + 0.37 * static_cast<double>(i), 0.05 + 1.3 * static_cast<double>(j)});
        }
    }
    return sweep;
}

// How the measures of the sweep at run time compare with the compiler's: how
// many cylinders differ in any measure, and the first that does, as the
// compiler measured it and as the run did.
struct SweepComparison {
    std::size_t differing = 0;
    MeasureCase first_expected{};
    MeasureCase first_measured{};
};

// Measures each cylinder of the sweep at run time, its radius and height
// multiplied by `scale` first (1: the sweep itself; any other scale must make
// cylinders differ), and compares each measure with the compiler's to the bit.
inline SweepComparison compare_sweep_at_run_time(double scale) {
    static constexpr std::array<MeasureCase, sweep_size> sweep = sweep_at_compile_time();
    const volatile double factor = scale;  // keeps the run-time measures at run time
    SweepComparison comparison;
    for (const MeasureCase& c : sweep) {
        const MeasureCase measured = measure(Cilindro{Punto{}, c.raggio * factor, c.altezza * factor});
        if (!same_bits(measured.circonferenza, c.circonferenza) || !same_bits(measured.disco, c.disco) ||
            !same_bits(measured.totale, c.totale)) {
            if (comparison.differing++ == 0) {
                comparison.first_expected = c;
                comparison.first_measured = measured;
            }
        }
    }
    return comparison;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SWEEP_H
