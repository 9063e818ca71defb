// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#include "geometry/cerchio.h"

#include <iostream>

#include "geometry/punto.h"

Cerchio::Cerchio() : Cerchio{leggiCerchio(std::cin, std::cout)} {}

Cerchio leggiCerchio(std::istream& in, std::ostream& out) {
    Cerchio cerchio{Punto{}, 0.0};
    // The prompts are the program's own, spelling included: "cordinata" stays
    // as it is, though the report's labels say "coordinata".
    out << " Valore cordinata X: ";
    in >> cerchio.x;
    out << " Valore cordinata Y: ";
    in >> cerchio.y;
    out << " Valore raggio: ";
    in >> cerchio.raggio;
    return cerchio;
}
