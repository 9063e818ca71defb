// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef GEOMETRY_CERCHIO_H
#define GEOMETRY_CERCHIO_H

#include "geometry/exact_double.h"

#ifdef GEOMETRY_CXX17
#include <iosfwd>

#include "geometry/punto.h"

// A circle: its centre is the inherited point (x, y), and it adds the radius.
// The measures take the radius as it is: no check of sign, zero, infinity or NaN.
struct Cerchio : public Punto {
    double raggio;

    // Fills the circle from the console: leggiCerchio(std::cin, std::cout).
    // Whether the entry succeeded is told by the state of std::cin alone.
    Cerchio();

    constexpr Cerchio(Punto centro, double r) noexcept : Punto{centro}, raggio{r} {}

    // 2 * raggio * pi, multiplied left to right.
    [[nodiscard]] constexpr double circonferenza() const noexcept {
        constexpr double pi = 3.141593;
        return 2.0 * raggio * pi;
    }

    // The area of the disc: raggio * raggio * pi, multiplied left to right.
    [[nodiscard]] constexpr double area() const noexcept {
        constexpr double pi = 3.141593;
        return raggio * raggio * pi;
    }
};

// Asks on `out` for the centre and the radius of a circle and reads each from
// `in` with the stream's own extraction of a double, which skips leading white
// space and leaves the first character that cannot continue the number unread.
// No line end follows a prompt; when `in` is tied to `out`, as std::cin is to
// std::cout, each prompt is flushed before its read waits.
//
// A read that finds no number (a letter, the end of input) leaves `in` failed,
// and the reads after it take nothing, though their prompts are still written.
// A field whose read took nothing is 0. Nothing is reported: a caller that
// cares tests `in` afterwards.
Cerchio leggiCerchio(std::istream& in, std::ostream& out);

#endif  // GEOMETRY_CXX17
#endif  // GEOMETRY_CERCHIO_H
