# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 64-bit little-endian MIPS, Debian's mips64el; its programs run under qemu-user.
set(cilindro_target mips64el)
set(cilindro_target_macros "defined(__mips__) && defined(__MIPSEL__) && _MIPS_SIM == _ABI64")
set(cilindro_triplet mips64el-linux-gnuabi64)
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(CMAKE_LIBRARY_ARCHITECTURE mips64el-linux-gnuabi64)
set(cilindro_qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
