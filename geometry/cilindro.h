// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef GEOMETRY_CILINDRO_H
#define GEOMETRY_CILINDRO_H

#include "geometry/exact_double.h"

#ifdef GEOMETRY_CXX17
#include "geometry/cerchio.h"
#include "geometry/punto.h"

// A right circular cylinder: the inherited circle is its base, and it adds the
// height. Copying a Cilindro into a Cerchio keeps the base and drops altezza.
struct Cilindro : public Cerchio {
    double altezza;

    constexpr Cilindro(Punto centro, double r, double h) noexcept : Cerchio{centro, r}, altezza{h} {}

    // The total surface: the lateral surface plus the two base discs. It hides
    // Cerchio::area(), which stays reachable by that name and gives one disc.
    [[nodiscard]] constexpr double area() const noexcept {
        const double disco = Cerchio::area();
        const double basi = disco + disco;
        const double laterale = circonferenza() * altezza;
        return laterale + basi;
    }
};

#endif  // GEOMETRY_CXX17
#endif  // GEOMETRY_CILINDRO_H
