# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs a command that must fail, and passes only when it exits with a status
# other than 0 and says MESSAGE on its standard output or error: the tests'
# one way to say "this must fail so", from a test, a CMake script or a shell:
#
#   cmake -DMESSAGE=TEXT [-DREGEX=ON] [-DONE_ERROR=compiler|cmake | -DFIRST_ERROR=compiler]
#         ["-DEACH=ITEM;..."] -P expect_failure.cmake -- COMMAND...
#
# Each argument after -- is a word of the command, which reads nothing (its
# standard input is empty, not CTest's). In what it says and in MESSAGE, each
# run of blanks, CRs and newlines counts as one space, however CMake or a
# Windows program's CR LF breaks the lines. MESSAGE is a text said word for
# word, whose ends are ends of words (a message "linked static" is not said by
# "linked statically"); with REGEX, a regular expression that matches in it.
# With ONE_ERROR, in the C locale (its diagnostics in English), the command
# gives one error alone:
#   compiler  one compiler diagnostic in all it says (a line with ": error: ",
#             ": fatal error: " or ": warning: "), an error that says MESSAGE;
#             the line "em++: error: '<its command>' failed (returned N)" that
#             em++ adds when its compiler failed is none;
#   cmake     one "CMake Error" heading, whose text (the rest of its line after
#             "CMake Error: ", and the lines after it up to an empty one,
#             rejoined) is MESSAGE exactly (with REGEX: matches it whole).
# With FIRST_ERROR=compiler, in the C locale too, the first compiler diagnostic
# is an error that says MESSAGE, whatever follows (a unit that uses what a
# refusing header left out fails on its own lines after it). With EACH, the
# command runs once for each item, appended as its last word, and each run
# must fail so.
#
# A CMake script includes this file for expect_failure(MESSAGE REGEX ERRORS
# COMMAND...), which stops the script unless COMMAND fails so (ERRORS: empty,
# compiler, cmake, or first-compiler for FIRST_ERROR=compiler).
cmake_minimum_required(VERSION 3.25)
include_guard(GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# fold(VAR TEXT): TEXT with each run of white space as one space, and none at its ends.
function(fold var text)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    set(${var} "${text}" PARENT_SCOPE)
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

    # MESSAGE as a regular expression, for the text said exactly (a literal
    # one's special characters escaped), and for where it is said: at an end
    # of a literal one that is a letter, digit or _, no other one runs on.
    set(exactly "${message}")
    if(NOT regex)
        string(REGEX REPLACE "([][\\^$.|?*+()])" "\\\\\\1" exactly "${message}")
    endif()
    set(pattern "${exactly}")
    if(NOT regex AND message MATCHES "^[A-Za-z0-9_]")
        string(PREPEND pattern "(^|[^A-Za-z0-9_])")
    endif()
    if(NOT regex AND message MATCHES "[A-Za-z0-9_]$")
        string(APPEND pattern "([^A-Za-z0-9_]|$)")
    endif()

    if(errors MATCHES "compiler$")
        string(REGEX REPLACE "(^|\n)em\\+\\+: error: '[^\n]*' failed \\(returned -?[0-9]+\\)(\n|$)" "\\1"
            diagnostics "${said}")
        # Counted by their marks, which hold no ';' to break the list.
        string(REGEX MATCHALL ": (fatal error|error|warning): " marks "${diagnostics}")
        list(LENGTH marks count)
        string(REGEX MATCH "[^\n]*: (fatal error|error|warning): ([^\n]*)" diagnostic "${diagnostics}")
        set(kind "${CMAKE_MATCH_1}")
        set(diagnostic "${CMAKE_MATCH_2}")
        set(expected "one error alone")
        if(errors STREQUAL "first-compiler")
            set(expected "an error first")
        endif()
        if(NOT (count EQUAL 1 OR errors STREQUAL "first-compiler") OR kind STREQUAL "warning"
           OR NOT "${diagnostic}" MATCHES "${pattern}")
            message(FATAL_ERROR "${shown}\nfailed (${status}) with ${count} compiler diagnostic(s), not ${expected} "
                                "that says ${as}\n  ${message}\nIt said:\n${said}")
        endif()
    elseif(errors STREQUAL "cmake")
        string(REGEX MATCHALL "\nCMake Error" headings "\n${said}")
        list(LENGTH headings count)
        string(REGEX MATCH "\nCMake Error(: ([^\n]*)|[^\n]*)((\n[^\n]+)*)" error "\n${said}")
        fold(text "${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
        if(NOT count EQUAL 1 OR NOT "${text}" MATCHES "^(${exactly})$")
            message(FATAL_ERROR "${shown}\nfailed (${status}) with ${count} CMake error(s), not one alone "
                                "whose text is ${as}\n  ${message}\nThe first's text:\n  ${text}\nIt said:\n${said}")
        endif()
    else()
        fold(text "${said}")
        if(NOT "${text}" MATCHES "${pattern}")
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
