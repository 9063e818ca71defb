// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// cerchio_da_console: fills a Cerchio from the console and prints what it got.
// It is the console entry as a program: what the web page's second part runs,
// what the entry's tests drive through pipes, and a way to try it by hand.
// After the circle it says whether a read took nothing, and whether that was
// because the input had ended.

#include <iostream>

#include "geometry/cerchio.h"

int main() {
    const Cerchio cerchio;
    // A read that ends at the end of the input with a number in hand sets eofbit
    // but does not fail: only a failed read has something to say.
    const char* outcome = "";
    if (std::cin.fail()) {
        outcome = std::cin.eof() ? " (fine dell'input)" : " (lettura non riuscita)";
    }
    std::cout << "\n Centro: (" << cerchio.x << ", " << cerchio.y << "), raggio: " << cerchio.raggio << outcome
              << std::endl;
}
