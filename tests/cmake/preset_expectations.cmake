# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks the presets of PRESETS (CMakePresets.json). Every configure preset
# with tests names, itself or through what it inherits, the compiler, target,
# standard library and linkage it builds for (CILINDRO_EXPECT_COMPILER,
# _TARGET, _STDLIB, _LINKAGE): a build that expects nothing passes its tests on
# whatever it finds. Each has a workflow preset of its name, which CI runs:
# else nobody builds and tests it. What each package preset packs is checked
# by the release's checks: a workflow's test step of a test preset that
# includes the label release, itself or through what it inherits, for the
# configure preset of the package preset's name, comes after the step that
# packs it, in its workflow or a later one (dist, the last, checks the default
# build's). CMake lists the presets and their caches (presets.cmake) from a
# copy of PRESETS in WORK_DIR, so that a user's CMakeUserPresets.json counts
# for nothing; the workflows' steps and the test presets' filters, which no
# listing gives, are read from PRESETS. It writes WORK_DIR/CMakePresets.json alone.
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
# test_preset(VAR NAME): the index of the test preset NAME in PRESETS, or -1,
# which member() finds nothing at.
function(test_preset var name)
    set(${var} -1 PARENT_SCOPE)
    json_indices(tests "${presets}" testPresets)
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
    test_preset(i ${name})
    member(label testPresets ${i} filter include label)
    member(inherits testPresets ${i} inherits)
    if(inherits MATCHES "^\\[")
        string(REGEX REPLACE "[][\" \t\n]" "" inherits "${inherits}")
        string(REPLACE "," ";" inherits "${inherits}")
    endif()
    string(COMPARE EQUAL "${label}" "^release$" checks)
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
json_indices(flows "${presets}" workflowPresets)
foreach(w IN LISTS flows)
    json_indices(steps "${presets}" workflowPresets ${w} steps)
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
