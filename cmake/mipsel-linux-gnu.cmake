# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 32-bit little-endian MIPS, Debian's mipsel; its programs run under qemu-user.
set(cilindro_target mipsel)
set(cilindro_target_macros "defined(__mips__) && defined(__MIPSEL__) && _MIPS_SIM == _ABIO32")
set(cilindro_triplet mipsel-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(CMAKE_LIBRARY_ARCHITECTURE mipsel-linux-gnu)
set(cilindro_qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
