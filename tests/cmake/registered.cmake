# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that CTest has tests of every GoogleTest program of the build, named
# one a line in PROGRAMS: a program whose tests were never registered would be
# built and never run. With FIXTURE, the fixture of a Windows build's
# wineserver, every test that starts a program under Wine requires it: each
# test one of whose words is wine, by name or by path, and each that
# PROGRAM_TESTS names so (cilindro_add_program_test()'s, whose scripts may
# start the programs). SELF, the test that runs this check, is none of them.
#
#   cmake -DCTEST=... -DTEST_DIR=... -DSELF=... -DPROGRAMS=FILE [-DPROGRAM_TESTS=FILE -DFIXTURE=NAME]
#         -P registered.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
run_output(listing ${CTEST} --test-dir ${TEST_DIR} --show-only=json-v1)
set(program_tests)
if(PROGRAM_TESTS)
    file(STRINGS ${PROGRAM_TESTS} program_tests ENCODING UTF-8)
endif()

# Every file that some other test's command starts, or hands to an emulator;
# and the tests that start a program under Wine without the fixture.
set(started)
set(unserved)
json_indices(tests "${listing}" tests)
foreach(i IN LISTS tests)
    string(JSON name GET "${listing}" tests ${i} name)
    if(name STREQUAL SELF)
        continue()
    endif()
    set(windows_program FALSE)
    if(name IN_LIST program_tests)
        set(windows_program TRUE)
    endif()
    json_indices(words "${listing}" tests ${i} command)
    foreach(j IN LISTS words)
        string(JSON word GET "${listing}" tests ${i} command ${j})
        list(APPEND started "${word}")
        if(word MATCHES "^(/.*/)?wine$")
            set(windows_program TRUE)
        endif()
    endforeach()
    if(FIXTURE AND windows_program)
        set(required)
        json_indices(properties "${listing}" tests ${i} properties)
        foreach(j IN LISTS properties)
            string(JSON property GET "${listing}" tests ${i} properties ${j} name)
            if(property STREQUAL "FIXTURES_REQUIRED")
                string(JSON fixtures GET "${listing}" tests ${i} properties ${j} value)
                json_indices(fixture_indices "${fixtures}")
                foreach(k IN LISTS fixture_indices)
                    string(JSON fixture GET "${fixtures}" ${k})
                    list(APPEND required "${fixture}")
                endforeach()
            endif()
        endforeach()
        if(NOT FIXTURE IN_LIST required)
            list(APPEND unserved "${name}")
        endif()
    endif()
endforeach()
if(unserved)
    list(JOIN unserved "\n  " unserved)
    message(FATAL_ERROR "these tests start a program under Wine, but do not require the fixture ${FIXTURE} "
                        "of the wineserver:\n  ${unserved}")
endif()

file(STRINGS ${PROGRAMS} programs ENCODING UTF-8)
if(NOT programs)
    message(FATAL_ERROR "no test program was named")
endif()
foreach(program IN LISTS programs)
    if(NOT program IN_LIST started)
        message(FATAL_ERROR "CTest has no test of ${program}: its tests were never registered")
    endif()
endforeach()
list(LENGTH programs count)
list(LENGTH tests tests)
message(STATUS "CTest has tests of each of the ${count} test programs, among ${tests} tests")
