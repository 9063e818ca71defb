# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# clang-tidy finds nothing in a build's compilation database: every unit, as
# the build compiles it, parsed by a tool that reads the database, as an
# editor's would. run-clang-tidy exits 0 after warnings, and even after some
# errors, so what it says is read too: a line with "warning:" or "error:"
# fails the check as a failure of its own does.
#
#   cmake -DRUN_CLANG_TIDY=PROGRAM -DBUILD_DIR=DIR -P clang_tidy.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${RUN_CLANG_TIDY} -p ${BUILD_DIR} -quiet RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
# Without the colours it writes on a terminal's behalf.
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}[[][0-9;]*m" "" out "${out}")
string(REGEX MATCHALL "[^\n]*(warning|error):[^\n]*" findings "${out}\n${err}")
if(NOT status EQUAL 0 OR findings)
    list(JOIN findings "\n" findings)
    message(FATAL_ERROR "clang-tidy on ${BUILD_DIR}'s compilation database failed (${status}), or found:\n"
                        "${findings}\nAll it said:\n${out}${err}")
endif()
