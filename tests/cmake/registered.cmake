# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that CTest has tests of every GoogleTest program of the build: a
# program whose tests were never registered would be built and never run.
# With FIXTURE, the fixture of a Windows build's wineserver, it also checks
# that every test that starts a program under Wine (a word of its command is
# the emulator's wine, by name or by path) requires that fixture, as the test
# functions of tests/CMakeLists.txt attach it.
#
#   cmake -DCTEST=... -DTEST_DIR=... -DSELF=... -DPROGRAMS=FILE [-DFIXTURE=NAME] -P registered.cmake
#
# PROGRAMS is a file that names the programs, one a line. SELF is the name of
# the test that runs this check, which is not one of those tests.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
run_output(listing ${CTEST} --test-dir ${TEST_DIR} --show-only=json-v1)

# Every file that some other test's command starts, or hands to an emulator;
# and the tests that start a program under Wine without the fixture.
set(started)
set(unserved)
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
        set(windows_program FALSE)
        foreach(j RANGE ${last_word})
            string(JSON word GET "${listing}" tests ${i} command ${j})
            list(APPEND started "${word}")
            if(word MATCHES "^(/.*/)?wine$")
                set(windows_program TRUE)
            endif()
        endforeach()
        if(FIXTURE AND windows_program)
            set(required)
            string(JSON properties ERROR_VARIABLE no_properties LENGTH "${listing}" tests ${i} properties)
            if(NOT no_properties AND properties GREATER 0)
                math(EXPR last_property "${properties} - 1")
                foreach(j RANGE ${last_property})
                    string(JSON property GET "${listing}" tests ${i} properties ${j} name)
                    if(property STREQUAL "FIXTURES_REQUIRED")
                        string(JSON fixtures GET "${listing}" tests ${i} properties ${j} value)
                        string(JSON count LENGTH "${fixtures}")
                        math(EXPR last_fixture "${count} - 1")
                        foreach(k RANGE ${last_fixture})
                            string(JSON fixture GET "${fixtures}" ${k})
                            list(APPEND required "${fixture}")
                        endforeach()
                    endif()
                endforeach()
            endif()
            if(NOT FIXTURE IN_LIST required)
                list(APPEND unserved "${name}")
            endif()
        endif()
    endforeach()
endif()
if(unserved)
    list(JOIN unserved "\n  " unserved)
    message(FATAL_ERROR "these tests start a program under Wine, but do not require the fixture ${FIXTURE} "
                        "of the wineserver:\n  ${unserved}")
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
