# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Compiles each of UNITS with the command COMPILE and checks that it fails
# with one diagnostic, and only one: an error that matches MESSAGE, a regular
# expression. The compilers go on after an #error, so a header that refuses a
# unit must keep the rest of its code out of it: this counts what else is said.
#
#   cmake "-DCOMPILE=c++;-std=c++14;-fsyntax-only;-I..." "-DUNITS=a.cpp;b.cpp" -DMESSAGE=... -P one_error.cmake
cmake_minimum_required(VERSION 3.25)

foreach(unit IN LISTS UNITS)
    # In English, whatever the caller's locale, so that the diagnostics can be told apart.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C --unset=LANGUAGE ${COMPILE} ${unit}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0)
        message(FATAL_ERROR "${unit} compiles: ${COMPILE}")
    endif()
    string(REGEX MATCHALL "[^\n]*: (fatal error|error|warning): [^\n]*" diagnostics "${output}")
    list(LENGTH diagnostics count)
    if(NOT count EQUAL 1 OR NOT diagnostics MATCHES ": (fatal error|error): [^\n]*${MESSAGE}")
        message(FATAL_ERROR "${unit} gives ${count} diagnostics, not one error that says '${MESSAGE}':\n${output}")
    endif()
endforeach()
list(LENGTH UNITS units)
message(STATUS "each of the ${units} units stops at one error")
