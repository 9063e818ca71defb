# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 64-bit RISC-V, riscv64; its programs run under qemu-user. Debian 12 has no GoogleTest for it:
# the tests build their own.
set(cilindro_target riscv64)
set(cilindro_target_macros "defined(__riscv) && __riscv_xlen == 64")
set(cilindro_triplet riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CMAKE_LIBRARY_ARCHITECTURE riscv64-linux-gnu)
set(cilindro_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
