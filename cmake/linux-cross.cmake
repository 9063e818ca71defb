# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# What the toolchain files of the Linux cross targets share. Each, named
# cmake/<triplet>.cmake, sets before including this file:
#   cilindro_target             the target's name, as CILINDRO_EXPECT_TARGET
#                               and the preset that builds for it name it:
#                               Debian's name of the architecture;
#   cilindro_target_macros      the compiler's predefined macros that tell the
#                               target, as a condition of the preprocessor;
#                               this file adds Linux's own;
#   cilindro_triplet            Debian's GNU triplet of the target: its cross
#                               compiler is <triplet>-g++, from g++-<triplet>,
#                               and its libraries are in /usr/<triplet>;
#   CMAKE_SYSTEM_PROCESSOR      the target's processor;
#   CMAKE_LIBRARY_ARCHITECTURE  Debian's multiarch directory of the target,
#                               where libgtest-dev:<arch> puts GoogleTest;
#   cilindro_qemu               the qemu-user program that runs the target's
#                               programs, or nothing where the build machine
#                               runs them itself;
# and, to build with clang++ rather than the cross g++,
#   cilindro_clang              true: clang++ --target=<triplet>, with the
#                               cross g++'s headers, libraries and binutils. The
#                               target is one of the compile flags, so that a
#                               build by hand with CMAKE_CXX_FLAGS has it too.
# Nothing is registered with binfmt_misc: CTest starts every program of the
# target through CMAKE_CROSSCOMPILING_EMULATOR, and so do the tests.
set(CMAKE_SYSTEM_NAME Linux)
set(cilindro_target_macros "defined(__linux__) && ${cilindro_target_macros}")
if(cilindro_clang)
    set(CMAKE_C_COMPILER clang)
    set(CMAKE_CXX_COMPILER clang++)
    set(CMAKE_C_FLAGS_INIT --target=${cilindro_triplet})
    set(CMAKE_CXX_FLAGS_INIT --target=${cilindro_triplet})
    set(CMAKE_EXE_LINKER_FLAGS_INIT --target=${cilindro_triplet})
else()
    set(CMAKE_C_COMPILER ${cilindro_triplet}-gcc)
    set(CMAKE_CXX_COMPILER ${cilindro_triplet}-g++)
endif()
if(cilindro_qemu)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${cilindro_qemu} -L /usr/${cilindro_triplet})
endif()
