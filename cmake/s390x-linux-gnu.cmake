# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# IBM Z, Debian's s390x; its programs run under qemu-user.
set(cilindro_target s390x)
set(cilindro_target_macros "defined(__s390x__)")
set(cilindro_triplet s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(cilindro_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
