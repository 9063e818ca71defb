# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# For the tests' CMake scripts:
#   run(COMMAND...)              runs a command, and stops the script, with the
#                                command and all it said, unless it succeeds;
#   run_output(VAR COMMAND...)   likewise, and sets VAR to what the command wrote
#                                on standard output, trailing white space removed.
function(run_output var)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}\nfailed (${status}):\n${out}\n${err}")
    endif()
    set(${var} "${out}" PARENT_SCOPE)
endfunction()

function(run)
    run_output(ignored ${ARGV})
endfunction()
