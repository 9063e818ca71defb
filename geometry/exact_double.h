// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef GEOMETRY_EXACT_DOUBLE_H
#define GEOMETRY_EXACT_DOUBLE_H

// The model is C++17. A unit of an older standard gets this error first, and
// none of the model's code: each model header holds its code only where
// GEOMETRY_CXX17 is defined, after it includes this one, so what the unit uses
// of the model fails after it. MSVC's __cplusplus stays 199711L without
// /Zc:__cplusplus; its _MSVC_LANG names the standard.
#if __cplusplus < 201703L && !(defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
#error "the model needs C++17: build with -std=c++17 (MSVC: /std:c++17), as cilindro::geometry does"
#else
#define GEOMETRY_CXX17

#include <cfloat>

// The measures are exact only where every operation on doubles is rounded to
// double as it is done, and no multiply and add are fused. cilindro::geometry's
// usage requirements see to both (-ffp-contract=off; on 32-bit x86, SSE2
// arithmetic in place of x87's wider registers), so a unit must link that
// target, not just include these headers. What a compiler announces is
// checked here, for every unit that uses the model: excess precision,
// value-unsafe math, and WebAssembly's relaxed SIMD. The model's build checks its compiler with this header
// too, when it is configured.
static_assert(FLT_EVAL_METHOD == 0,
              "double arithmetic here keeps excess precision: build with the usage "
              "requirements of cilindro::geometry (on 32-bit x86, -msse2 -mfpmath=sse)");

// Fast or finite-only math lets the compiler reassociate, take reciprocals and
// assume that no infinity or NaN occurs, and flushes subnormal results to 0:
// the measures would change without a word, and an infinite or NaN radius,
// which they pass through, would have no defined result.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) || \
    defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__)
#error "fast or finite-only math breaks the model's IEEE doubles: build without -ffast-math, -Ofast, -ffinite-math-only"
#endif

// WebAssembly's relaxed SIMD (-mrelaxed-simd) has a fused multiply-add whose
// rounding each engine chooses: the measures could differ from one host to
// another.
#ifdef __wasm_relaxed_simd__
#error "WebAssembly's relaxed SIMD may fuse multiply and add as the engine chooses: build without -mrelaxed-simd"
#endif

#endif  // GEOMETRY_CXX17
#endif  // GEOMETRY_EXACT_DOUBLE_H
