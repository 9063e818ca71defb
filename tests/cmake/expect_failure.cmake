# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs a command that must fail, and passes only when it exits with a status
# other than 0 and says MESSAGE on its standard output or error. The tests'
# one way to say "this must fail so", from a test, a CMake script or a shell
# script:
#
#   cmake -DMESSAGE=TEXT [-DREGEX=ON] [-DONE_ERROR=compiler|cmake | -DFIRST_ERROR=compiler]
#         ["-DEACH=ITEM;..."] -P expect_failure.cmake -- COMMAND...
#
# Each argument after -- is one word of the command. In what the command says
# and in MESSAGE, each run of blanks, CRs and newlines counts as one space, so
# that a message matches however CMake, or a Windows program's CR LF, breaks
# its lines. MESSAGE is a literal text that the command says word for word,
# whose first and last words are whole words of what it says (a message "linked
# static" is not said by "linked statically"); with REGEX, a regular
# expression that matches in what it says. With ONE_ERROR, the command runs in
# the C locale, so that its diagnostics are told apart in English, and gives
# one error alone:
#   compiler  exactly one compiler diagnostic in all it says (a line with
#             ": error: ", ": fatal error: " or ": warning: "), an error that
#             says MESSAGE; the line that emscripten's em++ adds when the
#             compiler it ran failed, "em++: error: '<its command>' failed
#             (returned N)", repeats no diagnostic and is not one;
#   cmake     exactly one "CMake Error" heading, and the text of that error
#             (the rest of the heading line after "CMake Error: ", and the lines
#             after it up to the first empty one, rejoined) is MESSAGE, exactly
#             (with REGEX: the whole text matches it).
# With FIRST_ERROR=compiler, in the C locale too, the first compiler diagnostic
# is an error that says MESSAGE, whatever diagnostics follow it (a unit that
# uses what a refusing header left out fails on its own lines after it).
# With EACH, the command runs once for each item, the item appended as its last
# word, and each run must fail so. The command reads nothing: its standard
# input is empty, not the caller's (CTest passes its own to each test).
#
# A CMake script includes this file for the same check, as the function
#   expect_failure(MESSAGE REGEX ERRORS COMMAND...)
# which stops the script, with the command and all it said, unless COMMAND
# fails so (REGEX true or false; ERRORS empty, ONE_ERROR's compiler or cmake,
# or first-compiler for FIRST_ERROR=compiler).
cmake_minimum_required(VERSION 3.25)
include_guard(GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# fold(VAR TEXT): TEXT with each run of white space as one space, and none at its ends.
function(fold var text)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# says(VAR TEXT MESSAGE REGEX): whether TEXT says MESSAGE, both folded: a
# regular expression that matches in TEXT where REGEX is true, else a literal
# text found in TEXT where no letter, digit or _ runs on past its ends.
function(says var text message regex)
    set(${var} FALSE PARENT_SCOPE)
    if(regex)
        if("${text}" MATCHES "${message}")
            set(${var} TRUE PARENT_SCOPE)
        endif()
        return()
    endif()
    set(word "[A-Za-z0-9_]")
    string(LENGTH "${message}" length)
    set(from 0)
    while(TRUE)
        string(SUBSTRING "${text}" ${from} -1 rest)
        string(FIND "${rest}" "${message}" at)
        if(at EQUAL -1)
            return()
        endif()
        math(EXPR at "${from} + ${at}")
        set(before "")
        if(at GREATER 0)
            math(EXPR index "${at} - 1")
            string(SUBSTRING "${text}" ${index} 1 before)
        endif()
        math(EXPR index "${at} + ${length}")
        string(SUBSTRING "${text}" ${index} 1 after)
        if(NOT ("${message}" MATCHES "^${word}" AND "${before}" MATCHES "${word}")
           AND NOT ("${message}" MATCHES "${word}$" AND "${after}" MATCHES "${word}"))
            set(${var} TRUE PARENT_SCOPE)
            return()
        endif()
        math(EXPR from "${at} + 1")
    endwhile()
endfunction()

function(expect_failure message regex errors)
    # The command's words as they were given, a word with a ';' one word still.
    set(command)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 3 ${last})
        string(REPLACE ";" "\\;" word "${ARGV${index}}")
        list(APPEND command "${word}")
    endforeach()
    fold(message "${message}")
    if(message STREQUAL "" OR NOT command OR NOT "${errors}" MATCHES "^(|compiler|cmake|first-compiler)$")
        message(FATAL_ERROR "expect_failure: a MESSAGE, a COMMAND, and ERRORS of compiler, cmake, first-compiler "
                            "or none are required, not '${message}', '${command}' and '${errors}'")
    endif()
    set(locale)
    if(errors)
        set(locale ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C)
    endif()
    execute_process(COMMAND ${locale} ${command} INPUT_FILE /dev/null RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    set(said "${out}\n${err}")
    list(JOIN command " " shown)
    set(as "MESSAGE")
    if(regex)
        set(as "the regular expression")
    endif()
    if(status STREQUAL "0")
        message(FATAL_ERROR "${shown}\nsucceeded, where it must fail saying ${as}\n  ${message}\nIt said:\n${said}")
    endif()

    if(errors MATCHES "compiler$")
        string(REGEX REPLACE "(^|\n)em\\+\\+: error: '[^\n]*' failed \\(returned -?[0-9]+\\)(\n|$)" "\\1"
            diagnostics "${said}")
        # Counted by their marks, which hold no ';' to break the list.
        string(REGEX MATCHALL ": (fatal error|error|warning): " marks "${diagnostics}")
        list(LENGTH marks count)
        string(REGEX MATCH "[^\n]*: (fatal error|error|warning): ([^\n]*)" diagnostic "${diagnostics}")
        set(said_it FALSE)
        if((count EQUAL 1 OR errors STREQUAL "first-compiler") AND NOT CMAKE_MATCH_1 STREQUAL "warning")
            says(said_it "${CMAKE_MATCH_2}" "${message}" "${regex}")
        endif()
        set(expected "one error alone")
        if(errors STREQUAL "first-compiler")
            set(expected "an error first")
        endif()
        if(NOT said_it)
            message(FATAL_ERROR "${shown}\nfailed (${status}) with ${count} compiler diagnostic(s), not ${expected} "
                                "that says ${as}\n  ${message}\nIt said:\n${said}")
        endif()
    elseif(errors STREQUAL "cmake")
        string(REGEX MATCHALL "\nCMake Error" headings "\n${said}")
        list(LENGTH headings count)
        string(REGEX MATCH "\nCMake Error(: ([^\n]*)|[^\n]*)((\n[^\n]+)*)" error "\n${said}")
        fold(text "${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
        if(regex)
            set(is_it FALSE)
            if("${text}" MATCHES "^(${message})$")
                set(is_it TRUE)
            endif()
        else()
            string(COMPARE EQUAL "${text}" "${message}" is_it)
        endif()
        if(NOT count EQUAL 1 OR NOT is_it)
            message(FATAL_ERROR "${shown}\nfailed (${status}) with ${count} CMake error(s), not one alone "
                                "whose text is ${as}\n  ${message}\nThe first's text:\n  ${text}\nIt said:\n${said}")
        endif()
    else()
        fold(text "${said}")
        says(said_it "${text}" "${message}" "${regex}")
        if(NOT said_it)
            message(FATAL_ERROR "${shown}\nfailed (${status}) without saying ${as}\n  ${message}\nIt said:\n${said}")
        endif()
    endif()
    message(STATUS "failed (${status}), saying: ${message}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    command_after_dashes(command)
    if(NOT command OR "${MESSAGE}" STREQUAL "" OR (ONE_ERROR AND FIRST_ERROR)
       OR NOT "${FIRST_ERROR}" MATCHES "^(|compiler)$")
        message(FATAL_ERROR "usage: cmake -DMESSAGE=TEXT [-DREGEX=ON] [-DONE_ERROR=compiler|cmake | "
                            "-DFIRST_ERROR=compiler] [-DEACH=ITEM;...] -P expect_failure.cmake -- COMMAND...")
    endif()
    set(errors "${ONE_ERROR}")
    if(FIRST_ERROR)
        set(errors first-${FIRST_ERROR})
    endif()
    if("${EACH}" STREQUAL "")
        expect_failure("${MESSAGE}" "${REGEX}" "${errors}" ${command})
    else()
        foreach(item IN LISTS EACH)
            expect_failure("${MESSAGE}" "${REGEX}" "${errors}" ${command} ${item})
        endforeach()
    endif()
endif()
