// Fills a Cerchio from the console and prints what it got: a way to try the
// console entry by hand, and the program the entry's pipe test drives.

#include <iostream>

#include "geometry/cerchio.h"

int main() {
    const Cerchio cerchio;
    std::cout << "\n Centro: (" << cerchio.x << ", " << cerchio.y << "), raggio: " << cerchio.raggio
              << (std::cin.fail() ? " (lettura non riuscita)" : "") << std::endl;
}
