# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# For the tests' CMake scripts:
#   run([IN DIR] COMMAND...)     runs a command (in the folder DIR, with IN), and
#                                stops the script, with the command and all it
#                                said, unless it succeeds;
#   run_output(VAR [IN DIR] COMMAND...)
#                                likewise, and sets VAR to what the command wrote
#                                on standard output, trailing white space removed;
#   expect_output(PROGRAM INPUT EXPECTED EMULATOR WINDOWS)
#                                runs PROGRAM through EMULATOR (a list, as the
#                                settings' EMULATOR: empty where the build
#                                machine runs the target's programs itself),
#                                with the file INPUT on its standard input, and
#                                stops the script unless it
#                                exits 0, writes nothing on standard error, and
#                                writes the text EXPECTED on standard output, byte
#                                for byte, with the line ends of a text stream of
#                                the target (CR LF where WINDOWS is true). The
#                                outputs are kept beside PROGRAM;
#   expect_output(COMMAND INPUT EXPECTED EMULATOR WINDOWS DIRECTORY)
#                                likewise for COMMAND, a list of words, run in
#                                DIRECTORY, where its outputs are kept;
#   expect_same_items(EXPECTED ACTUAL LACKS HOLDS)
#                                stops the script unless the lists EXPECTED and
#                                ACTUAL hold the same items, saying LACKS before
#                                the items of EXPECTED that ACTUAL lacks, and
#                                HOLDS before those of ACTUAL that EXPECTED has not;
#   command_after_dashes(VAR)    sets VAR to the words of the script's command
#                                line after its --, one list item a word (its
#                                semicolons escaped, so that ${VAR} gives a
#                                command each of these words).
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
