// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The model's sweep of cylinders (support/sweep.h) measured at run time by the
// engine that runs this module, against the compiler's own bits, as
// model.Measures.AtRunTimeAreTheCompilersOwnOverASweep does on every target.
// It prints how many cylinders differ and, if any does, the first, as the
// compiler and as the run measured it; it exits 0 when none differs. Its
// argument, if given (strtod's reading), scales every radius and height before
// they are measured, so that a scale other than 1 shows the comparison failing.

#include <cstdlib>
#include <iostream>

#include "support/measures.h"
#include "support/sweep.h"

namespace {

void print(const char* what, const testing_support::MeasureCase& c) {
    std::cout << what << ": raggio " << c.raggio << ", altezza " << c.altezza << ", circonferenza " << c.circonferenza
              << ", disco " << c.disco << ", totale " << c.totale << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const double scale = argc > 1 ? std::strtod(argv[1], nullptr) : 1.0;
    const testing_support::SweepComparison comparison = testing_support::compare_sweep_at_run_time(scale);
    std::cout << comparison.differing << " of " << testing_support::sweep_size << " cylinders differ\n";
    if (comparison.differing == 0) {
        return EXIT_SUCCESS;
    }
    std::cout << std::hexfloat;
    print("expected", comparison.first_expected);
    print("measured", comparison.first_measured);
    return EXIT_FAILURE;
}
