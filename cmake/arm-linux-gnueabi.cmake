# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 32-bit ARM with floating point in software, Debian's armel; its programs run under qemu-user.
set(cilindro_target armel)
set(cilindro_target_macros "defined(__arm__) && !defined(__ARM_PCS_VFP)")
set(cilindro_triplet arm-linux-gnueabi)
set(CMAKE_SYSTEM_PROCESSOR armv5te)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)
set(cilindro_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
