// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// Built in every configuration whose preset names the compiler, the target
// and the standard library it builds for (CILINDRO_EXPECT_COMPILER,
// CILINDRO_EXPECT_TARGET, CILINDRO_EXPECT_STDLIB and CILINDRO_EXPECT_FMA): it
// does not compile unless the compiler in use is that one, targets that and
// uses that library, so that no preset can build something else and still
// pass. A tool that parses the unit without building it (clang-tidy,
// clangd, the analyzer) is not the compiler of any preset, and skips it.

#ifndef __clang_analyzer__

#if defined(CILINDRO_EXPECT_GCC)
#if !defined(__GNUC__) || defined(__clang__)
#error "this preset builds with g++, but the compiler is not g++"
#endif
#elif defined(CILINDRO_EXPECT_CLANG)
#if !defined(__clang__)
#error "this preset builds with clang++, but the compiler is not clang++"
#endif
#else
#error "the preset names no compiler"
#endif

#if defined(CILINDRO_EXPECT_AMD64)
#if !defined(__x86_64__) || !defined(__linux__)
#error "this preset builds for x86-64 Linux, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_I386)
#if !defined(__i386__) || !defined(__linux__)
#error "this preset builds for 32-bit x86 Linux, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_ARM64)
#if !defined(__aarch64__) || !defined(__linux__)
#error "this preset builds for 64-bit ARM Linux, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_ARMHF)
#if !defined(__arm__) || !defined(__ARM_PCS_VFP) || !defined(__linux__)
#error "this preset builds for 32-bit ARM Linux with hardware floating point, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_PPC64EL)
#if !defined(__powerpc64__) || !defined(__LITTLE_ENDIAN__) || !defined(__linux__)
#error "this preset builds for little-endian 64-bit POWER Linux, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_S390X)
#if !defined(__s390x__) || !defined(__linux__)
#error "this preset builds for IBM Z Linux, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_ARMEL)
#if !defined(__arm__) || defined(__ARM_PCS_VFP) || !defined(__linux__)
#error "this preset builds for 32-bit ARM Linux with software floating point, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_RISCV64)
#if !defined(__riscv) || __riscv_xlen != 64 || !defined(__linux__)
#error "this preset builds for 64-bit RISC-V Linux, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_MIPS64EL)
#if !defined(__mips__) || !defined(__MIPSEL__) || _MIPS_SIM != _ABI64 || !defined(__linux__)
#error "this preset builds for little-endian 64-bit MIPS Linux, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_MIPSEL)
#if !defined(__mips__) || !defined(__MIPSEL__) || _MIPS_SIM != _ABIO32 || !defined(__linux__)
#error "this preset builds for little-endian 32-bit MIPS Linux, but the compiler targets something else"
#endif
#elif defined(CILINDRO_EXPECT_WIN64)
#if !defined(_WIN64) || !defined(__x86_64__) || !defined(__MINGW64__)
#error "this preset builds for 64-bit Windows with MinGW-w64, but the compiler targets something else"
#endif
#else
#error "the preset names no target"
#endif

// The C++ standard library: libstdc++, or libc++. Any of its headers tells which.
#include <cstddef>

#if defined(CILINDRO_EXPECT_LIBSTDCXX)
#if !defined(__GLIBCXX__)
#error "this preset builds against libstdc++, but the standard library is another"
#endif
#elif defined(CILINDRO_EXPECT_LIBCXX)
#if !defined(_LIBCPP_VERSION)
#error "this preset builds against libc++, but the standard library is another"
#endif
#else
#error "the preset names no standard library"
#endif

// Fused multiply-add on x86 is an instruction set extension the preset chooses.
#if defined(__x86_64__) || defined(__i386__)
#if defined(CILINDRO_EXPECT_FMA) && !defined(__FMA__)
#error "this preset promises fused multiply-add, but the compiler does not target it"
#elif !defined(CILINDRO_EXPECT_FMA) && defined(__FMA__)
#error "this preset builds without fused multiply-add, but the compiler targets it"
#endif
#elif defined(CILINDRO_EXPECT_FMA)
#error "this preset promises x86's fused multiply-add, but the target is not x86"
#endif

#endif  // __clang_analyzer__
