# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that an archive's NOTICES gives each runtime library linked into
# its program under its licence: for each entry of LICENCES, NAME|LICENCE,
# one part of the text names both NAME and LICENCE, word for word, a part
# being an item of its list, or a sentence of one, up to a full stop or a
# semicolon ("libc++ and compiler-rt under the Apache License 2.0"), its
# lines rejoined. It stops at the first entry that no part so gives.
#
#   cmake -DNOTICES=FILE "-DLICENCES=NAME|LICENCE;..." -P archive_licences.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${NOTICES}" OR "${LICENCES}" STREQUAL "")
    message(FATAL_ERROR "archive_licences.cmake: NOTICES, a file, and LICENCES, its entries, are required")
endif()
file(READ "${NOTICES}" text)
# Its parts, one a line: each item of a list starts a line; a full stop or a
# semicolon before a blank ends a part.
string(REPLACE "\r" "" text "${text}")
string(REGEX REPLACE "\n- " "\n\n- " text "${text}")
string(REGEX REPLACE "\n\n+" "\r" text "${text}")
string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
string(REGEX REPLACE "[.;] " "\r" text "${text}")
string(REPLACE ";" "," text "${text}")
string(REPLACE "\r" ";" parts "${text}")
foreach(entry IN LISTS LICENCES)
    if(NOT entry MATCHES "^([^|]+)[|]([^|]+)$")
        message(FATAL_ERROR "archive_licences.cmake: '${entry}' is not NAME|LICENCE")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(licence "${CMAKE_MATCH_2}")
    set(given FALSE)
    foreach(part IN LISTS parts)
        string(FIND "${part}" "${name}" at_name)
        string(FIND "${part}" "${licence}" at_licence)
        if(at_name GREATER -1 AND at_licence GREATER -1)
            set(given TRUE)
            break()
        endif()
    endforeach()
    if(NOT given)
        message(FATAL_ERROR "archive_licences.cmake: ${NOTICES} does not give ${name} under its licence, "
                            "${licence}: no part of it names both")
    endif()
endforeach()
