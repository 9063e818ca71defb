# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that CTest, in TEST_DIR, runs every check script of CHECKS_DIR
# (check-*) on the tree, not only on the fixtures that hold its faults: a test
# labelled release has the script among its words, and no word below FAULTS,
# the folder of those fixtures.
#
#   cmake -DCTEST=... -DTEST_DIR=... -DCHECKS_DIR=... -DFAULTS=... -P release_checks.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
file(GLOB unrun ${CHECKS_DIR}/check-*)
if(NOT unrun)
    message(FATAL_ERROR "release_checks.cmake: ${CHECKS_DIR} has no check-* script")
endif()
run_output(listing ${CTEST} --test-dir ${TEST_DIR} --show-only=json-v1 -L ^release$)
json_indices(tests "${listing}" tests)
foreach(i IN LISTS tests)
    set(words)
    set(on_a_fixture FALSE)
    json_indices(indices "${listing}" tests ${i} command)
    foreach(j IN LISTS indices)
        string(JSON word GET "${listing}" tests ${i} command ${j})
        string(FIND "${word}" "${FAULTS}/" at)
        if(at GREATER_EQUAL 0)
            set(on_a_fixture TRUE)
        endif()
        list(APPEND words "${word}")
    endforeach()
    if(NOT on_a_fixture)
        list(REMOVE_ITEM unrun ${words})
    endif()
endforeach()
if(unrun)
    list(JOIN unrun " " unrun)
    message(FATAL_ERROR "CTest in ${TEST_DIR} runs these checks on no tree but their fixtures: ${unrun}")
endif()
