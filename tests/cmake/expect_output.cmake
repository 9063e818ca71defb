# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs PROGRAM, as a user would, and checks that it prints what EXPECTED holds,
# byte for byte, with the platform's line ends, with nothing on standard error
# and exit status 0: the README's example, or a packaged cilindro.
#
#   cmake -DPROGRAM=... -DEXPECTED=FILE -DEMULATOR=... -DWINDOWS=1|0 -P expect_output.cmake
#
# EMULATOR is the command line that runs the target's programs here (empty
# where the build machine runs them itself). The outputs are kept beside
# PROGRAM.
cmake_minimum_required(VERSION 3.25)

separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
get_filename_component(work ${PROGRAM} DIRECTORY)
execute_process(COMMAND ${emulator} ${PROGRAM} INPUT_FILE /dev/null
    RESULT_VARIABLE status OUTPUT_FILE ${work}/stdout.txt ERROR_FILE ${work}/stderr.txt)
file(READ ${EXPECTED} expected)
if(WINDOWS)  # a stream in text mode ends its lines as the platform does
    string(REPLACE "\n" "\r\n" expected "${expected}")
endif()
string(HEX "${expected}" expected_bytes)
# Compared in hexadecimal: CMake would turn CR LF into LF in text it reads.
file(READ ${work}/stdout.txt out_bytes HEX)
file(READ ${work}/stderr.txt err)
if(NOT status EQUAL 0 OR NOT out_bytes STREQUAL expected_bytes OR NOT err STREQUAL "")
    file(READ ${work}/stdout.txt out)
    message(FATAL_ERROR "${PROGRAM}: exit status ${status}\nstdout [${out}] (${out_bytes})\n"
                        "expected [${expected}] (${expected_bytes})\nstderr [${err}]")
endif()
