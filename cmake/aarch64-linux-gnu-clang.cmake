# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# 64-bit ARM, Debian's arm64, as aarch64-linux-gnu.cmake builds for it, but with
# clang++ --target=aarch64-linux-gnu and the headers, libraries and binutils of
# Debian's cross g++ (g++-aarch64-linux-gnu).
set(cilindro_clang TRUE)
include(${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu.cmake)
