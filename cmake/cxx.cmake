# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# How this project's C++ is compiled, for its own build and the tests' harness (tests/harness/).
# C++17 is named on every compile line, even where it is the default, so that the tools that read
# compile_commands.json parse the code as it is built.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

function(cilindro_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
endfunction()
