# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs PROGRAM, as a user would, with the file INPUT on its standard input
# (/dev/null if none is given), and checks that it prints what EXPECTED
# holds, byte for byte, with the platform's line ends, with nothing on
# standard error and exit status 0: the model's example, the README's console
# entry, or a packaged cilindro. It runs it as the build whose settings are
# given runs the target's programs: through the settings' EMULATOR, with CR LF
# line ends where WINDOWS is true (a build's tests/settings.cmake). The
# outputs are kept beside PROGRAM.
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
