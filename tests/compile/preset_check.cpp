// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// Built in every configuration whose preset names the compiler, the target,
// the standard library and the fused multiply-add it builds for (the macros
// CILINDRO_EXPECT_*): it does not compile unless the compiler in use is that
// one, so that no preset can build something else and still pass. A tool that
// parses the unit without building it (clang-tidy, clangd, the analyzer) is
// not the compiler of any preset, and skips it.

#ifndef __clang_analyzer__

#if defined(CILINDRO_EXPECT_GCC) && (!defined(__GNUC__) || defined(__clang__))
#error "this preset builds with g++, but the compiler is not g++"
#elif defined(CILINDRO_EXPECT_CLANG) && !defined(__clang__)
#error "this preset builds with clang++, but the compiler is not clang++"
#elif !defined(CILINDRO_EXPECT_GCC) && !defined(CILINDRO_EXPECT_CLANG)
#error "the preset names no compiler"
#endif

// The target: a branch for each, generated from the toolchain files by the configure.
#include "preset_check_targets.h"

// The standard library: any of its headers tells which it is.
#include <cstddef>

#if defined(CILINDRO_EXPECT_LIBSTDCXX) && !defined(__GLIBCXX__)
#error "this preset builds against libstdc++, but the standard library is another"
#elif defined(CILINDRO_EXPECT_LIBCXX) && !defined(_LIBCPP_VERSION)
#error "this preset builds against libc++, but the standard library is another"
#elif !defined(CILINDRO_EXPECT_LIBSTDCXX) && !defined(CILINDRO_EXPECT_LIBCXX)
#error "the preset names no standard library"
#endif

// Fused multiply-add is an extension of x86 that the preset chooses; whether
// the target is x86, the model's configure found (CILINDRO_TARGET_IS_X86).
#if !defined(CILINDRO_TARGET_IS_X86)
#error "the build does not say whether the target is x86 (CILINDRO_TARGET_IS_X86)"
#elif CILINDRO_TARGET_IS_X86
#if defined(CILINDRO_EXPECT_FMA) && !defined(__FMA__)
#error "this preset promises fused multiply-add, but the compiler does not target it"
#elif !defined(CILINDRO_EXPECT_FMA) && defined(__FMA__)
#error "this preset builds without fused multiply-add, but the compiler targets it"
#endif
#elif defined(CILINDRO_EXPECT_FMA)
#error "this preset promises x86's fused multiply-add, but the target is not x86"
#endif

#endif  // __clang_analyzer__
