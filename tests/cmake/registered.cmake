# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that CTest has tests of every GoogleTest program of the build: a
# program whose tests were never registered would be built and never run.
#
#   cmake -DCTEST=... -DTEST_DIR=... -DSELF=... -DPROGRAMS=FILE -P registered.cmake
#
# PROGRAMS is a file that names the programs, one a line. SELF is the name of
# the test that runs this check, which is not one of those tests.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
run_output(listing ${CTEST} --test-dir ${TEST_DIR} --show-only=json-v1)

# Every file that some other test's command starts, or hands to an emulator.
set(started)
string(JSON tests LENGTH "${listing}" tests)
if(tests GREATER 0)
    math(EXPR last "${tests} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${listing}" tests ${i} name)
        if(name STREQUAL SELF)
            continue()
        endif()
        string(JSON words ERROR_VARIABLE no_command LENGTH "${listing}" tests ${i} command)
        if(no_command OR words EQUAL 0)
            continue()
        endif()
        math(EXPR last_word "${words} - 1")
        foreach(j RANGE ${last_word})
            string(JSON word GET "${listing}" tests ${i} command ${j})
            list(APPEND started "${word}")
        endforeach()
    endforeach()
endif()

file(STRINGS ${PROGRAMS} programs)
if(NOT programs)
    message(FATAL_ERROR "no test program was named")
endif()
foreach(program IN LISTS programs)
    if(NOT program IN_LIST started)
        message(FATAL_ERROR "CTest has no test of ${program}: its tests were never registered")
    endif()
endforeach()
list(LENGTH programs count)
message(STATUS "CTest has tests of each of the ${count} test programs, among ${tests} tests")
