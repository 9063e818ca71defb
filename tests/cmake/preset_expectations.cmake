# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that every configure preset of PRESETS (CMakePresets.json) that has
# tests names, itself or through what it inherits, the compiler, the target,
# the standard library and the linkage it builds for (CILINDRO_EXPECT_COMPILER,
# CILINDRO_EXPECT_TARGET, CILINDRO_EXPECT_STDLIB, CILINDRO_EXPECT_LINKAGE): a
# build that expects nothing checks none of them, and passes its tests on
# whatever compiler and target it finds. Each also has a workflow preset of
# its name, which CI runs (CI runs every workflow preset): one that has none
# is built and tested by nobody. CMake itself lists the presets and
# what each gives the cache (presets.cmake), from a copy of PRESETS in
# WORK_DIR, so that a user's own CMakeUserPresets.json beside the sources
# counts for nothing. It writes WORK_DIR/CMakePresets.json, nothing else.
#
#   cmake -DPRESETS=... -DWORK_DIR=... -P preset_expectations.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/presets.cmake)
cilindro_presets_alone(tested tested ${WORK_DIR} ${PRESETS})
cilindro_presets(workflows workflow DIRECTORY ${WORK_DIR})
set(faults)
foreach(preset IN LISTS tested)
    if(NOT preset IN_LIST workflows)
        list(APPEND faults "the configure preset ${preset} has tests, but no workflow preset of its name runs them")
    endif()
    cilindro_preset_cache(cache ${preset} DIRECTORY ${WORK_DIR})
    set(unnamed)
    foreach(expectation COMPILER TARGET STDLIB LINKAGE)
        if("${cache_CILINDRO_EXPECT_${expectation}}" STREQUAL "")
            list(APPEND unnamed CILINDRO_EXPECT_${expectation})
        endif()
    endforeach()
    if(unnamed)
        list(JOIN unnamed ", " unnamed)
        list(APPEND faults "the configure preset ${preset} has tests, but names no ${unnamed}")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}")
endif()
list(LENGTH tested count)
message(STATUS "each of the ${count} configure presets with tests names what it builds for, and has a workflow")
