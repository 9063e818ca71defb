# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that the release is told the same everywhere: the changelog's top
# entry is the project's VERSION, and its date is the manual page's.
#
#   cmake -DVERSION=... -DCHANGELOG=... -DPAGE=... -P versions.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${CHANGELOG} entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^cilindro \\(([^)]+)\\) " OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the changelog's top entry is not version ${VERSION}: ${entry}")
endif()

file(STRINGS ${CHANGELOG} trailer REGEX "^ -- " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT trailer MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "the changelog's top entry has no date: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
if(month LESS 10)
    set(month 0${month})
endif()
file(STRINGS ${PAGE} title REGEX "^\\.TH ")
if(NOT title MATCHES "^\\.TH [^ ]+ [0-9]+ ${year}-${month}-${day} ")
    message(FATAL_ERROR "the manual page is not dated ${year}-${month}-${day}, as the release is: ${title}")
endif()
