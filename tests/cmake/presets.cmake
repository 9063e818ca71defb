# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The names of the presets of one kind, as CMake lists them (cmake
# --list-presets=KIND, which reads CMakePresets.json and a user's presets
# beside it): the one reading of that listing, for CI's scripts and the tests.
#
#   include(presets.cmake) ... cilindro_presets(VAR KIND [DIRECTORY DIR] [CMAKE COMMAND])
#   cmake -DKIND=KIND [-DCMAKE=COMMAND] -P presets.cmake     prints the names, one a line
#
# KIND is configure, build, test, package or workflow; the names are those of
# the presets of DIR (default: the current directory) that are not hidden, in
# the listing's order. COMMAND is the cmake that lists them (default: the one
# that runs this script). A listing that fails stops the script.
function(cilindro_presets var kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "DIRECTORY;CMAKE" "")
    set(kinds configure build test package workflow)
    list(FIND kinds "${kind}" known)
    if(known LESS 0)
        message(FATAL_ERROR "presets.cmake: KIND is one of ${kinds}, not '${kind}'")
    endif()
    if(NOT arg_CMAKE)
        set(arg_CMAKE ${CMAKE_COMMAND})
    endif()
    if(NOT arg_DIRECTORY)
        set(arg_DIRECTORY .)
    endif()
    execute_process(COMMAND ${arg_CMAKE} --list-presets=${kind} WORKING_DIRECTORY ${arg_DIRECTORY}
        RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${arg_CMAKE} --list-presets=${kind} failed (${status}) in ${arg_DIRECTORY}:\n"
                            "${listing}${error}")
    endif()
    # Each name stands in double quotes, two spaces into its line.
    string(REGEX MATCHALL "(^|\n)  \"[^\"\n]+\"" names "${listing}")
    list(TRANSFORM names REPLACE "^\n?  \"(.+)\"$" "\\1")
    set(${var} "${names}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cilindro_presets(names "${KIND}" CMAKE "${CMAKE}")
    if(names)
        list(JOIN names "\n" lines)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
    endif()
endif()
