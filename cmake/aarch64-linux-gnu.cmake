# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 64-bit ARM, Debian's arm64, with its cross g++; its programs run under qemu-user.
set(cilindro_target arm64)
set(cilindro_target_macros "defined(__aarch64__)")
set(cilindro_triplet aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(cilindro_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
