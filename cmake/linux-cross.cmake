# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# What the toolchain files of the Linux cross targets share. Each sets, before
# including this file:
#   cilindro_triplet            Debian's GNU triplet of the target: its cross
#                               compiler is <triplet>-g++, from g++-<triplet>,
#                               and its libraries are in /usr/<triplet>;
#   CMAKE_SYSTEM_PROCESSOR      the target's processor;
#   CMAKE_LIBRARY_ARCHITECTURE  Debian's multiarch directory of the target,
#                               where libgtest-dev:<arch> puts GoogleTest;
#   cilindro_qemu               the qemu-user program that runs the target's
#                               programs, or nothing where the build machine
#                               runs them itself.
# Nothing is registered with binfmt_misc: CTest starts every program of the
# target through CMAKE_CROSSCOMPILING_EMULATOR, and so do the tests.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${cilindro_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cilindro_triplet}-g++)
if(cilindro_qemu)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${cilindro_qemu} -L /usr/${cilindro_triplet})
endif()
