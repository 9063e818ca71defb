#ifndef GEOMETRY_CERCHIO_H
#define GEOMETRY_CERCHIO_H

#include "punto.h"

// A circle: its centre is the inherited point (x, y), and it adds the radius.
// The measures take the radius as it is: no check of sign, zero, infinity or NaN.
struct Cerchio : public Punto {
    double raggio;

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

#endif  // GEOMETRY_CERCHIO_H
