# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs a command that must fail: it passes only when the command exits with a
# status other than 0 and says MESSAGE, a regular expression, on its standard
# output or error. CMake breaks a long message into lines at a space: so may
# the words of MESSAGE be.
#
#   cmake -DMESSAGE=... -P expect_failure.cmake -- COMMAND...
#
# Each argument after -- is one word of the command.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

command_after_dashes(command)
if(NOT command OR MESSAGE STREQUAL "")
    message(FATAL_ERROR "usage: cmake -DMESSAGE=... -P expect_failure.cmake -- COMMAND...")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
list(JOIN command " " command_line)
string(REPLACE " " "[ \n]+" pattern "${MESSAGE}")
if(status STREQUAL "0")
    message(FATAL_ERROR "${command_line}\nsucceeded, where it must fail saying '${MESSAGE}':\n${out}\n${err}")
endif()
if(NOT "${out}\n${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${command_line}\nfailed (${status}) without saying '${MESSAGE}':\n${out}\n${err}")
endif()
