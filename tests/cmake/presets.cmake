# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The one reading of the presets' listings, for CI's scripts and the tests:
# cmake --list-presets=KIND, and cmake -N --preset NAME for the cache a
# configure preset gives (both read CMakePresets.json and a user's presets
# beside it, inheritance resolved). A listing that fails stops the script.
#
# cilindro_presets(VAR KIND [DIRECTORY DIR] [CMAKE COMMAND]), or
# cmake -DKIND=KIND [-DCMAKE=COMMAND] -P presets.cmake, which prints them one a line:
#   the names of the presets of KIND of DIR (default: the current directory)
#   that are not hidden, in the listing's order, as COMMAND (default: this
#   cmake) lists them. KIND is configure, build, test, package or workflow, or
#   tested: the configure presets whose BUILD_TESTING, if given, is not false.
# cilindro_preset_cache(VAR PRESET [DIRECTORY DIR] [CMAKE COMMAND]), or
# cmake -DPRESET=NAME -DVARIABLE=NAME [-DCMAKE=COMMAND] -P presets.cmake, which prints its value:
#   VAR, the names of the cache variables that PRESET gives, and VAR_<NAME>,
#   each one's value, listed with its type or without; a VAR_<NAME> of an
#   earlier call that PRESET does not give is unset. The script prints an
#   empty line for a VARIABLE that PRESET does not give.
# cilindro_presets_alone(VAR KIND DIR FILE): copies FILE as DIR's
#   CMakePresets.json, so that a user's presets beside FILE count for nothing,
#   and sets VAR to its presets of KIND, or stops where it has none.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# list_presets(VAR DIR CMAKE ARGS...): what CMAKE ARGS prints in DIR (empty: the defaults).
function(list_presets var dir cmake)
    if(dir STREQUAL "")
        set(dir .)
    endif()
    if(cmake STREQUAL "")
        set(cmake ${CMAKE_COMMAND})
    endif()
    run_output(listing IN ${dir} ${cmake} ${ARGN})
    set(${var} "${listing}" PARENT_SCOPE)
endfunction()

function(cilindro_preset_cache var preset)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "DIRECTORY;CMAKE" "")
    list_presets(listing "${arg_DIRECTORY}" "${arg_CMAKE}" -N --preset ${preset})
    foreach(name IN LISTS ${var})
        unset(${var}_${name} PARENT_SCOPE)
    endforeach()
    # Each variable stands two spaces into its line, its value in double
    # quotes; a value's semicolons stay in it.
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REGEX MATCHALL "(^|\n)  [^\n]+" lines "${listing}")
    set(names)
    foreach(line IN LISTS lines)
        if(line MATCHES "^\n?  ([A-Za-z0-9_.+-]+)(:[A-Z]+)?=\"(.*)\"$")
            list(APPEND names ${CMAKE_MATCH_1})
            set(${var}_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}" PARENT_SCOPE)
        endif()
    endforeach()
    set(${var} "${names}" PARENT_SCOPE)
endfunction()

function(cilindro_presets var kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "DIRECTORY;CMAKE" "")
    set(kinds configure build test package workflow tested)
    if(NOT kind IN_LIST kinds)
        message(FATAL_ERROR "presets.cmake: KIND is one of ${kinds}, not '${kind}'")
    endif()
    string(REPLACE "tested" "configure" listed "${kind}")
    list_presets(listing "${arg_DIRECTORY}" "${arg_CMAKE}" --list-presets=${listed})
    # Each name stands in double quotes, two spaces into its line.
    string(REGEX MATCHALL "(^|\n)  \"[^\"\n]+\"" names "${listing}")
    list(TRANSFORM names REPLACE "^\n?  \"(.+)\"$" "\\1")
    if(kind STREQUAL "tested")
        set(tested)
        foreach(name IN LISTS names)
            cilindro_preset_cache(cache ${name} DIRECTORY "${arg_DIRECTORY}" CMAKE "${arg_CMAKE}")
            if(NOT "BUILD_TESTING" IN_LIST cache OR cache_BUILD_TESTING)
                list(APPEND tested ${name})
            endif()
        endforeach()
        set(names ${tested})
    endif()
    set(${var} "${names}" PARENT_SCOPE)
endfunction()

function(cilindro_presets_alone var kind dir file)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${file} ${dir}/CMakePresets.json)
    cilindro_presets(names ${kind} DIRECTORY ${dir})
    if(NOT names)
        message(FATAL_ERROR "cmake --list-presets names no ${kind} preset of ${file}")
    endif()
    set(${var} "${names}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(DEFINED PRESET)
        cilindro_preset_cache(cache "${PRESET}" CMAKE "${CMAKE}")
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${cache_${VARIABLE}}")
    else()
        cilindro_presets(names "${KIND}" CMAKE "${CMAKE}")
        if(names)
            list(JOIN names "\n" lines)
            execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
        endif()
    endif()
endif()
