# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs PROGRAM, as a user would, and checks that it prints what EXPECTED holds,
# byte for byte, with the platform's line ends, with nothing on standard error
# and exit status 0: the README's example, or a packaged cilindro.
#
#   cmake -DPROGRAM=... -DEXPECTED=FILE -DEMULATOR=... -DWINDOWS=1|0 -P expect_output.cmake
#   cmake -DPROGRAM=... -DEXPECTED=FILE -DSETTINGS=FILE -P expect_output.cmake
#
# EMULATOR is the command line that runs the target's programs here (empty
# where the build machine runs them itself); WINDOWS, true for a Windows
# target. SETTINGS, a build's tests/consumer/settings.cmake, gives both as
# that build has them. The outputs are kept beside PROGRAM.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
if(SETTINGS)
    include(${SETTINGS})
endif()
file(READ ${EXPECTED} expected)
expect_output(${PROGRAM} /dev/null "${expected}" "${EMULATOR}" "${WINDOWS}")
