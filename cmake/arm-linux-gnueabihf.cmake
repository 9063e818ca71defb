# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 32-bit ARM with hardware floating point, Debian's armhf; its programs run under qemu-user.
set(cilindro_target armhf)
set(cilindro_target_macros "defined(__arm__) && defined(__ARM_PCS_VFP)")
set(cilindro_triplet arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7-a)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(cilindro_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
