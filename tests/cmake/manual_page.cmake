# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks the manual page cilindro(1): groff formats it without a warning; its
# title line states the release's VERSION and DATE (YYYY-MM-DD); the report
# it shows is the program's, the lines of REPORT byte for byte; it lists
# the program's EXIT_STATUSES (comma-separated) and no others; it shows the
# program's ERROR_LINE, which the program writes when the report cannot be
# written, unbroken at the indent of its section; and it fits a terminal of
# 80 columns, that line aside.
#
#   cmake -DGROFF=... -DPAGE=... -DVERSION=... -DDATE=... -DREPORT=... -DEXIT_STATUSES=0,1 -DERROR_LINE=...
#         -P manual_page.cmake
cmake_minimum_required(VERSION 3.25)

# groff(VAR ARGS...): what groff writes on standard output for ARGS and the
# page. Its exit status is 0 even when it warns: what it says is the verdict.
function(groff var)
    execute_process(COMMAND ${GROFF} ${ARGN} ${PAGE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "")
        list(JOIN ARGN " " options)
        message(FATAL_ERROR "groff ${options} ${PAGE} (status ${status}) says:\n${err}")
    endif()
    set(${var} "${out}" PARENT_SCOPE)
endfunction()

groff(ignored -man -ww -z)
# The page as a reader sees it on a terminal of 80 columns: plain text, no bold
# or underlining.
set(columns 80)
groff(page -man -Tascii -P-cbu -rLL=${columns}n)

file(STRINGS ${PAGE} title REGEX "^\\.TH ")
if(NOT title MATCHES "^\\.TH CILINDRO 1 ([^ ]+) \"cilindro ([^\"]*)\" ")
    message(FATAL_ERROR "the page's title line is not '.TH CILINDRO 1 DATE \"cilindro VERSION\" ...': ${title}")
endif()
if(NOT CMAKE_MATCH_2 STREQUAL VERSION)
    message(FATAL_ERROR "the page's title line does not state version ${VERSION}: ${title}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL DATE)
    message(FATAL_ERROR "the page's title line is not dated ${DATE}: ${title}")
endif()

# The statuses the page lists, as the tags of its EXIT STATUS section, are the program's.
file(READ ${PAGE} section)
if(NOT section MATCHES "\n\\.SH EXIT STATUS(\n.*)$")
    message(FATAL_ERROR "the page has no EXIT STATUS section")
endif()
string(FIND "${CMAKE_MATCH_1}" "\n.SH " end)
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} section)
string(REGEX MATCHALL "\n\\.TP\n\\.B [^\n]+" tags "${section}")
list(TRANSFORM tags REPLACE "^\n\\.TP\n\\.B " "")
string(REPLACE "," ";" statuses "${EXIT_STATUSES}")
if(NOT tags STREQUAL statuses)
    message(FATAL_ERROR "the page lists the exit statuses '${tags}', and the program's are '${statuses}'")
endif()

# Every line fits, but the error line, which stands as the program prints it.
set(section_indent "       ")
# A list of its lines; the characters that CMake's lists take apart stand in as
# others of the same width.
string(REGEX REPLACE "[][;\\]" "_" rendered "${page}")
string(REPLACE "\n" ";" rendered "${rendered}")
set(error_lines 0)
foreach(line IN LISTS rendered)
    string(LENGTH "${line}" width)
    if(line STREQUAL "${section_indent}${ERROR_LINE}")
        math(EXPR error_lines "${error_lines} + 1")
    elseif(width GREATER columns)
        message(FATAL_ERROR "this line of the page is ${width} columns wide, more than ${columns}:\n${line}")
    endif()
endforeach()
if(NOT error_lines EQUAL 1)
    message(FATAL_ERROR "the page does not show the error line '${ERROR_LINE}' once, unbroken, "
                        "at its section's indent:\n${page}")
endif()

# The report stands in the page as one block: its lines one after
# another, each behind the same indent, and nothing after the last but an
# empty line.
file(STRINGS ${REPORT} lines)
list(GET lines 0 first)
string(FIND "${page}" "${first}\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the page does not show the report's first line '${first}':\n${page}")
endif()
string(SUBSTRING "${page}" 0 ${at} before)
string(REGEX MATCH " *$" indent "${before}")
list(TRANSFORM lines PREPEND "${indent}")
list(JOIN lines "\n" block)
string(FIND "${page}" "\n${block}\n\n" found)
if(found EQUAL -1)
    message(FATAL_ERROR "the page's report is not the expected report:\n${page}")
endif()
