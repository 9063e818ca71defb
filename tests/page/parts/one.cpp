// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#include <cstdio>

int main() { std::puts("one"); }
