# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 32-bit x86, Debian's i386, with the cross g++ that installs beside the others; an x86-64
# kernel runs its programs itself.
set(cilindro_target i386)
set(cilindro_target_macros "defined(__i386__)")
set(cilindro_triplet i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(cilindro_qemu "")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
