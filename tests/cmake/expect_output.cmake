# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs PROGRAM (the model's example, the README's console entry, or a packaged
# cilindro) as a user would, with the file INPUT (default /dev/null) on its
# standard input, as expect_output() of run.cmake checks, through the EMULATOR
# and with the line ends (WINDOWS) of the build whose SETTINGS are given.
#
#   cmake -DPROGRAM=... [-DINPUT=FILE] -DEXPECTED=FILE -DSETTINGS=FILE -P expect_output.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${SETTINGS})
if(NOT DEFINED INPUT)
    set(INPUT /dev/null)
endif()
file(READ ${EXPECTED} expected)
expect_output(${PROGRAM} "${INPUT}" "${expected}" "${EMULATOR}" "${WINDOWS}")
