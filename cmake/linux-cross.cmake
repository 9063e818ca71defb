# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# What the Linux cross toolchain files, cmake/<triplet>.cmake, share. Each sets first:
#   cilindro_target             Debian's name of the architecture, as CILINDRO_EXPECT_TARGET has it;
#   cilindro_target_macros      the predefined macros that tell the target (Linux's are added here);
#   cilindro_triplet            the cross g++'s triplet: <triplet>-g++, libraries in /usr/<triplet>;
#   CMAKE_SYSTEM_PROCESSOR, CMAKE_LIBRARY_ARCHITECTURE (where libgtest-dev:<arch> puts GoogleTest);
#   cilindro_qemu               the qemu-user program that runs its programs, or empty;
#   cilindro_clang              true for clang++ --target=<triplet> with the cross g++'s files. The
#                               target is in the compile flags, so a build by hand has it too.
# Nothing is registered with binfmt_misc: every program runs through CMAKE_CROSSCOMPILING_EMULATOR.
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
