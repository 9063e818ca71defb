# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 64-bit little-endian POWER, Debian's ppc64el; its programs run under qemu-user.
set(cilindro_target ppc64el)
set(cilindro_target_macros "defined(__powerpc64__) && defined(__LITTLE_ENDIAN__)")
set(cilindro_triplet powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_LIBRARY_ARCHITECTURE powerpc64le-linux-gnu)
set(cilindro_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
