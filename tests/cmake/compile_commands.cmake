# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that every entry of a build's compile_commands.json names the C++
# standard (C++17 or later), so that a tool that reads the database, such as
# clang-tidy or clangd, parses each unit as the compiler builds it, and not in
# its own default standard.
#
#   cmake -DDATABASE=.../compile_commands.json -P compile_commands.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(READ ${DATABASE} database)
json_indices(entries "${database}")
if(entries STREQUAL "")
    message(FATAL_ERROR "${DATABASE} has no entry")
endif()
foreach(i IN LISTS entries)
    string(JSON command GET "${database}" ${i} command)
    if(NOT command MATCHES "(^| )-std=(c|gnu)\\+\\+(17|1z|20|2a|23|2b|26|2c)( |$)")
        string(JSON file GET "${database}" ${i} file)
        message(FATAL_ERROR "${DATABASE}: the command for ${file} names no C++ standard from C++17 on:\n${command}")
    endif()
endforeach()
list(LENGTH entries count)
message(STATUS "each of the ${count} commands names the standard")
