# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# How this project's C++ is compiled, for its own build and for the tests'
# harness (tests/harness/), which builds for the build machine.
#
# C++17 without the compilers' extensions, named on every compile line even
# where it is the compiler's default, so that the tools that read
# compile_commands.json (clang-tidy, clangd) parse the code as it is built.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The warnings every target of this project is built with; the build is clean under them.
function(cilindro_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
endfunction()
