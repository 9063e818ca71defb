# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that every configure preset of PRESETS (CMakePresets.json) that has
# tests names, itself or through what it inherits, the compiler, the target,
# the standard library and the linkage it builds for (CILINDRO_EXPECT_COMPILER,
# CILINDRO_EXPECT_TARGET, CILINDRO_EXPECT_STDLIB, CILINDRO_EXPECT_LINKAGE): a
# build that expects nothing checks none of them, and passes its tests on
# whatever compiler and target it finds. Each also has a workflow preset of
# its name, which CI runs (CI runs every workflow preset): one that has none
# is built and tested by nobody. What each package preset packs is checked
# by the release's checks: a workflow's test step of a test preset that
# includes the label release (itself or through what it inherits), for the
# configure preset of the package preset's name, comes after the step that
# packs it, in its workflow or a later one (dist, the last, checks the
# default build's). CMake itself lists the presets and what each gives the
# cache (presets.cmake), from a copy of PRESETS in WORK_DIR, so that a user's
# own CMakeUserPresets.json beside the sources counts for nothing; the
# workflows' steps and the test presets' filters, which no listing gives, are
# read from PRESETS. It writes WORK_DIR/CMakePresets.json, nothing else.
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

# member(VAR PATH...): the member PATH of PRESETS, empty where it has none.
file(READ ${PRESETS} presets)
function(member var)
    string(JSON value ERROR_VARIABLE error GET "${presets}" ${ARGN})
    if(error)
        set(value "")
    endif()
    set(${var} "${value}" PARENT_SCOPE)
endfunction()
# items(VAR PATH...): the indices of the array PATH of PRESETS, empty where it has none.
function(items var)
    string(JSON count ERROR_VARIABLE error LENGTH "${presets}" ${ARGN})
    set(${var} "" PARENT_SCOPE)
    if(NOT error AND count GREATER 0)
        math(EXPR last "${count} - 1")
        set(indices)
        foreach(i RANGE ${last})
            list(APPEND indices ${i})
        endforeach()
        set(${var} ${indices} PARENT_SCOPE)
    endif()
endfunction()
# test_preset(VAR NAME): the index of the test preset NAME in PRESETS, or -1.
function(test_preset var name)
    set(${var} -1 PARENT_SCOPE)
    items(tests testPresets)
    foreach(i IN LISTS tests)
        member(found testPresets ${i} name)
        if(found STREQUAL name)
            set(${var} ${i} PARENT_SCOPE)
            break()
        endif()
    endforeach()
endfunction()
# release_checks(VAR NAME): whether the test preset NAME includes the label
# release, itself or through what it inherits (a name, or an array of them).
function(release_checks var name)
    set(${var} FALSE PARENT_SCOPE)
    test_preset(i ${name})
    if(i EQUAL -1)
        return()
    endif()
    member(label testPresets ${i} filter include label)
    member(inherits testPresets ${i} inherits)
    if(inherits MATCHES "^\\[")
        string(REGEX REPLACE "[][\" \t\n]" "" inherits "${inherits}")
        string(REPLACE "," ";" inherits "${inherits}")
    endif()
    set(checks FALSE)
    if(label STREQUAL "^release$")
        set(checks TRUE)
    endif()
    foreach(parent IN LISTS inherits)
        release_checks(parent_checks ${parent})
        if(parent_checks)
            set(checks TRUE)
        endif()
    endforeach()
    set(${var} ${checks} PARENT_SCOPE)
endfunction()
cilindro_presets(packages package DIRECTORY ${WORK_DIR})
set(packed)
set(checked)
items(flows workflowPresets)
foreach(w IN LISTS flows)
    items(steps workflowPresets ${w} steps)
    foreach(step IN LISTS steps)
        member(type workflowPresets ${w} steps ${step} type)
        member(name workflowPresets ${w} steps ${step} name)
        if(type STREQUAL "package")
            list(APPEND packed ${name})
        elseif(type STREQUAL "test")
            release_checks(checks ${name})
            test_preset(i ${name})
            member(configure testPresets ${i} configurePreset)
            if(checks AND configure IN_LIST packed)
                list(APPEND checked ${configure})
            endif()
        endif()
    endforeach()
endforeach()
foreach(preset IN LISTS packages)
    if(NOT preset IN_LIST checked)
        list(APPEND faults "the package preset ${preset} packs, but no test step of the release's checks of its \
build comes after its package step")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}")
endif()
list(LENGTH tested count)
message(STATUS "each of the ${count} configure presets with tests names what it builds for, and has a workflow")
