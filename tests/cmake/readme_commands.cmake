# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs every command that an archive's README gives, as its user would, in
# DIR, the archive unpacked, and stops at the first that does not do what the
# README says. Each line indented by four spaces (but the lines of the report
# it shows, so indented) is run by sh, or, for a Windows build (the settings'
# WINDOWS), by cmd /c under the EMULATOR, and must print the report, EXPECTED,
# as expect_output() checks; each "man -l PAGE" it names must render, with
# exit status 0 and nothing on standard error. The outputs are kept in DIR.
#
#   cmake -DDIR=ARCHIVE -DREADME=NAME -DEXPECTED=FILE -DSETTINGS=FILE -P readme_commands.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
if(NOT IS_DIRECTORY "${DIR}" OR "${README}" STREQUAL "" OR NOT EXISTS "${EXPECTED}" OR NOT EXISTS "${SETTINGS}")
    message(FATAL_ERROR "readme_commands.cmake: DIR, an archive unpacked, its README's NAME, EXPECTED and "
                        "SETTINGS are required")
endif()
include("${SETTINGS}")
file(READ "${EXPECTED}" expected)
string(REGEX REPLACE "\n$" "" shown "${expected}")
string(REPLACE "\n" ";" shown "${shown}")
list(TRANSFORM shown PREPEND "    ")
file(STRINGS "${DIR}/${README}" lines)
set(commands "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line MATCHES "^    [^ ]" AND NOT line IN_LIST shown)
        string(SUBSTRING "${line}" 4 -1 command)
        list(APPEND commands "${command}")
    endif()
endforeach()
if(NOT commands)
    message(FATAL_ERROR "readme_commands.cmake: ${DIR}/${README} gives no command")
endif()
set(shell sh -c)
if(WINDOWS)
    set(shell ${EMULATOR} cmd /c)
endif()
foreach(command IN LISTS commands)
    message(STATUS "${README}: ${command}")
    expect_output("${shell};${command}" /dev/null "${expected}" "" "${WINDOWS}" "${DIR}")
endforeach()
file(READ "${DIR}/${README}" text)
string(REGEX MATCHALL "man -l [^ \r\n]+" pages "${text}")
foreach(command IN LISTS pages)
    message(STATUS "${README}: ${command}")
    execute_process(COMMAND sh -c "${command}" WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE status
        OUTPUT_VARIABLE page ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR page STREQUAL "")
        message(FATAL_ERROR "${DIR}/${README}: ${command} exited ${status}, saying\n${err}\nand rendering\n${page}")
    endif()
endforeach()
