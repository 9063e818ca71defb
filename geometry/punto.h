// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef GEOMETRY_PUNTO_H
#define GEOMETRY_PUNTO_H

#include "geometry/exact_double.h"

#ifdef GEOMETRY_CXX17
// A point of the plane. A plain value type: the coordinates are public and
// unitless, and copying copies them.
struct Punto {
    double x;
    double y;

    // The origin, (0, 0).
    constexpr Punto() noexcept : x{0.0}, y{0.0} {}

    constexpr Punto(double ascissa, double ordinata) noexcept : x{ascissa}, y{ordinata} {}
};

#endif  // GEOMETRY_CXX17
#endif  // GEOMETRY_PUNTO_H
