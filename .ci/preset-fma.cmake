# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Prints ON if the workflow preset WORKFLOW builds for fused multiply-add: if
# its configure preset, or one it inherits, sets CILINDRO_EXPECT_FMA on;
# otherwise OFF.
#
#   cmake -DWORKFLOW=NAME -P .ci/preset-fma.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json presets)

# index_of(VAR KIND NAME): where the preset NAME stands in the list KIND.
function(index_of var kind name)
    string(JSON count LENGTH "${presets}" ${kind})
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON this GET "${presets}" ${kind} ${i} name)
        if(this STREQUAL name)
            set(${var} ${i} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "CMakePresets.json has no ${kind} named ${name}")
endfunction()

# expects_fma(VAR PRESET): the configure preset's own CILINDRO_EXPECT_FMA, or
# that of the first preset it inherits that sets one.
function(expects_fma var preset)
    index_of(i configurePresets ${preset})
    string(JSON value ERROR_VARIABLE none GET "${presets}" configurePresets ${i} cacheVariables CILINDRO_EXPECT_FMA)
    if(NOT none)
        set(${var} ${value} PARENT_SCOPE)
        return()
    endif()
    string(JSON parents ERROR_VARIABLE none GET "${presets}" configurePresets ${i} inherits)
    if(none)
        set(${var} OFF PARENT_SCOPE)
        return()
    endif()
    string(JSON type TYPE "${presets}" configurePresets ${i} inherits)
    if(type STREQUAL "STRING")
        set(parents "[\"${parents}\"]")
    endif()
    string(JSON count LENGTH "${parents}")
    math(EXPR last "${count} - 1")
    foreach(j RANGE ${last})
        string(JSON parent GET "${parents}" ${j})
        expects_fma(value ${parent})
        if(value)
            set(${var} ${value} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${var} OFF PARENT_SCOPE)
endfunction()

index_of(w workflowPresets ${WORKFLOW})
string(JSON configure GET "${presets}" workflowPresets ${w} steps 0 name)
expects_fma(fma ${configure})
if(NOT fma)
    set(fma OFF)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${fma})
