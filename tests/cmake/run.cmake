# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The tests' scripts' ways to run a command and check what it did:
#
# run([IN DIR] COMMAND...): runs COMMAND (in DIR), and stops the script, with
#   the command and all it said, unless it succeeds.
# run_output(VAR [IN DIR] COMMAND...): likewise, and sets VAR to its standard
#   output, trailing white space removed.
# expect_output(PROGRAM INPUT EXPECTED EMULATOR WINDOWS [DIRECTORY]): runs
#   PROGRAM (a list of words) through EMULATOR (the settings' list, empty where
#   this machine runs the target's programs itself), in DIRECTORY where given,
#   with the file INPUT as standard input, and stops the script unless it exits
#   0, writes nothing on standard error, and writes EXPECTED, byte for byte,
#   with CR LF line ends where WINDOWS is true. Its outputs are kept in
#   DIRECTORY, else beside PROGRAM.
# expect_same_items(EXPECTED ACTUAL LACKS HOLDS): stops the script unless the
#   lists hold the same items, naming after LACKS those that ACTUAL lacks, and
#   after HOLDS those that EXPECTED has not.
# command_after_dashes(VAR): VAR, the script's arguments after --, a list item
#   a word (its semicolons escaped).
# json_indices(VAR JSON PATH...): VAR, the indices of the array at PATH in
#   JSON, empty where there is none.
function(command_after_dashes var)
    set(command)
    set(after_dashes FALSE)
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(i RANGE ${last})
        if(after_dashes)
            string(REPLACE ";" "\\;" word "${CMAKE_ARGV${i}}")
            list(APPEND command "${word}")
        elseif(CMAKE_ARGV${i} STREQUAL "--")
            set(after_dashes TRUE)
        endif()
    endforeach()
    set(${var} "${command}" PARENT_SCOPE)
endfunction()

function(run_output var)
    set(command "${ARGN}")
    set(folder)
    list(GET command 0 first)
    if(first STREQUAL "IN")
        list(GET command 1 directory)
        list(SUBLIST command 2 -1 command)
        set(folder WORKING_DIRECTORY ${directory})
    endif()
    execute_process(COMMAND ${command} ${folder} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        list(JOIN command " " shown)
        if(folder)
            string(APPEND shown " (in ${directory})")
        endif()
        message(FATAL_ERROR "${shown}\nfailed (${status}):\n${out}\n${err}")
    endif()
    set(${var} "${out}" PARENT_SCOPE)
endfunction()

function(run)
    run_output(ignored ${ARGV})
endfunction()

function(expect_output program input expected emulator windows)
    set(in "")
    if(ARGC GREATER 5)
        set(work "${ARGV5}")
        set(in WORKING_DIRECTORY "${work}")
    else()
        get_filename_component(work ${program} DIRECTORY)
    endif()
    execute_process(COMMAND ${emulator} ${program} INPUT_FILE ${input} ${in}
        RESULT_VARIABLE status OUTPUT_FILE ${work}/stdout.txt ERROR_FILE ${work}/stderr.txt)
    if(windows)
        string(REPLACE "\n" "\r\n" expected "${expected}")
    endif()
    # Compared in hexadecimal: CMake turns CR LF into LF in an OUTPUT_VARIABLE,
    # and in what file(READ) reads as text.
    string(HEX "${expected}" expected_bytes)
    file(READ ${work}/stdout.txt out_bytes HEX)
    file(READ ${work}/stderr.txt err)
    if(NOT status EQUAL 0 OR NOT out_bytes STREQUAL expected_bytes OR NOT err STREQUAL "")
        file(READ ${work}/stdout.txt out)
        message(FATAL_ERROR "${program}: exit status ${status}\nstdout [${out}] (${out_bytes})\n"
                            "expected [${expected}] (${expected_bytes})\nstderr [${err}]")
    endif()
endfunction()

function(expect_same_items expected actual lacks holds)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${actual})
    set(extra ${actual})
    list(REMOVE_ITEM extra ${expected})
    set(faults)
    if(missing)
        list(JOIN missing ", " missing)
        string(APPEND faults "\n${lacks}: ${missing}")
    endif()
    if(extra)
        list(JOIN extra ", " extra)
        string(APPEND faults "\n${holds}: ${extra}")
    endif()
    if(faults)
        message(FATAL_ERROR "${faults}")
    endif()
endfunction()

function(json_indices var json)
    string(JSON count ERROR_VARIABLE missing LENGTH "${json}" ${ARGN})
    set(indices)
    if(NOT missing AND count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            list(APPEND indices ${i})
        endforeach()
    endif()
    set(${var} "${indices}" PARENT_SCOPE)
endfunction()
