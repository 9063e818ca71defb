// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// cilindro: prints the measures of the cylinder Cil1, one labelled line each.
// It takes no arguments and reads no input.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "geometry/cilindro.h"
#include "geometry/punto.h"

int main() {
    const Punto centro{2.0, 3.0};
    const Cilindro Cil1{centro, 10.0, 20.0};

    // Whatever errno holds from here on was set by a failing write: once
    // std::cout has failed, the writes after it are skipped and leave it be.
    errno = 0;
    std::cout << " Valore coordinata X di Cil1: " << Cil1.x << std::endl;
    std::cout << " Valore coordinata Y di Cil1: " << Cil1.y << std::endl;
    std::cout << " Valore raggio di Cil1: " << Cil1.raggio << std::endl;
    std::cout << " Valore altezza di Cil1: " << Cil1.altezza << std::endl;
    std::cout << " Valore Area di Cil1: " << Cil1.area() << std::endl;

    // A report that did not reach its destination (a full disk, a closed
    // descriptor) must not look like a success.
    if (!std::cout.flush()) {
        const int cause = errno;
        std::cerr << "cilindro: errore di scrittura sullo standard output";
        if (cause != 0) {
            std::cerr << ": " << std::strerror(cause);
        }
        std::cerr << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
