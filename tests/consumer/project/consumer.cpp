// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// A program of another project that uses the model. Its measures are compiled
// here, with this project's flags and whatever the model requires of them: it
// checks that they give the model's own exact doubles, then fills a circle from
// standard input and writes what it read.

#include <geometry/cerchio.h>
#include <geometry/cilindro.h>
#include <geometry/punto.h>

#include <cstdlib>
#include <iostream>

#include "support/bits.h"
#include "support/measures.h"

namespace {

bool check(const testing_support::MeasureCase& c, const char* measure, double actual, double expected) {
    if (testing_support::same_bits(actual, expected)) {
        return true;
    }
    std::cerr << std::hexfloat << c << ": " << measure << " is " << actual << ", expected " << expected << '\n';
    return false;
}

}  // namespace

int main() {
    bool exact = true;
    for (const testing_support::MeasureCase& c : testing_support::measure_cases) {
        // Read at run time, so that the compiler cannot work the measures out itself.
        const volatile double raggio = c.raggio;
        const volatile double altezza = c.altezza;
        const Cilindro cilindro{Punto{}, raggio, altezza};
        exact = check(c, "circonferenza", cilindro.circonferenza(), c.circonferenza) && exact;
        exact = check(c, "Cerchio::area", cilindro.Cerchio::area(), c.disco) && exact;
        exact = check(c, "area", cilindro.area(), c.totale) && exact;
    }

    const Cerchio cerchio;
    std::cout << '\n' << cerchio.x << ' ' << cerchio.y << ' ' << cerchio.raggio << '\n';
    return exact && !std::cin.fail() ? EXIT_SUCCESS : EXIT_FAILURE;
}
