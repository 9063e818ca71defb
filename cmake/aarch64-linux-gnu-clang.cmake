# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 64-bit ARM, Debian's arm64, with clang++ --target=aarch64-linux-gnu and the cross g++'s headers,
# libraries and binutils.
set(cilindro_clang TRUE)
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu.cmake)
