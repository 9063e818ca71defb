# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The one reading of packaging/changelog, whose newest entry is the release. Included, it sets
# cilindro_changelog (the file), cilindro_release_version (X.Y.Z), CILINDRO_SOURCE_DATE_EPOCH (the
# trailer's time), cilindro_release_date (YYYY-MM-DD, UTC), cilindro_copyright_years (the oldest
# and newest entries' years, YYYY-YYYY or YYYY) and cilindro_release_maintainer. As a script:
#   cmake -DFIELD=version|date|epoch|copyright_years|maintainer [-DCHANGELOG=FILE] -P cmake/changelog.cmake
# A header or trailer of another shape than Debian's, or a date that is not one, stops it.
cmake_policy(VERSION 3.25)  # in this file's own policy scope, included or run

cmake_path(SET cilindro_changelog NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog")
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED CHANGELOG)
    set(cilindro_changelog "${CHANGELOG}")  # included, it reads this project's, whatever its includer's CHANGELOG
endif()
set(cilindro_changelog_facts cilindro_release_version cilindro_release_date CILINDRO_SOURCE_DATE_EPOCH
    cilindro_copyright_years cilindro_release_maintainer)
block(PROPAGATE ${cilindro_changelog_facts})
    file(READ "${cilindro_changelog}" text)
    string(REGEX REPLACE "\n.*" "" header "${text}")
    if(NOT header MATCHES "^cilindro \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) [a-z][a-z0-9-]*( [a-z][a-z0-9-]*)*; \
urgency=(low|medium|high|emergency|critical)$")
        message(FATAL_ERROR "${cilindro_changelog}:1: the newest entry's header is not 'cilindro (X.Y.Z) "
                            "DISTRIBUTION; urgency=URGENCY', X, Y and Z numbers: '${header}'")
    endif()
    set(cilindro_release_version "${CMAKE_MATCH_1}")
    # Through the oldest entry's trailer, the file's last, then the newest's, after its changes, whose facts stay.
    set(trailers oldest newest)
    set(patterns "^.*\n -- [^\n]*|^.*" "^[^\n]*\n((  [^\n]*| *)\n)*[^\n]*")
    set(callers_epoch "$ENV{SOURCE_DATE_EPOCH}")
    foreach(which pattern IN ZIP_LISTS trailers patterns)
        string(REGEX MATCH "${pattern}" through_line "${text}")
        string(REGEX REPLACE ".*\n" "" line "${through_line}")
        string(REGEX REPLACE "[^\n]" "" line_ends "${through_line}\n")
        string(LENGTH "${line_ends}" number)
        if(NOT line MATCHES "^ -- ([^ <>]|[^ <>][^<>]*[^ <>]) <([^ <>@]+@[^ <>]+)>  [A-Z][a-z][a-z], ([0-9]?[0-9]) \
([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-][0-9][0-9][0-5][0-9])$")
            message(FATAL_ERROR "${cilindro_changelog}:${number}: the entry's trailer, after its changes indented "
                "by two spaces, is not ' -- NAME <EMAIL>  Www, DD Mon YYYY HH:MM:SS +ZZZZ': '${line}'")
        endif()
        set(cilindro_release_maintainer "${CMAKE_MATCH_1} <${CMAKE_MATCH_2}>")
        # The seconds since 1970-01-01, each year from March on; a date that is not one counts another's.
        string(FIND "JanFebMarAprMayJunJulAugSepOctNovDec" ${CMAKE_MATCH_4} month)
        math(EXPR month "${month} / 3")
        math(EXPR year "${CMAKE_MATCH_5} - (13 - ${month}) / 12")
        math(EXPR local "(365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ((${month} + 10) % 12) \
+ 2) / 5 + ${CMAKE_MATCH_3} - 719469) * 86400 + ${CMAKE_MATCH_6} * 3600 + ${CMAKE_MATCH_7} * 60 + ${CMAKE_MATCH_8}")
        math(EXPR CILINDRO_SOURCE_DATE_EPOCH "${local} - (${CMAKE_MATCH_9} / 100 * 3600 + ${CMAKE_MATCH_9} % 100 * 60)")
        set(ENV{SOURCE_DATE_EPOCH} ${local})
        string(TIMESTAMP counted "%a, %d %b %Y %H:%M:%S" UTC)
        string(REGEX REPLACE ">  (...), ([0-9]) " ">  \\1, 0\\2 " padded "${line}")
        if(NOT padded MATCHES ">  ${counted} " OR CILINDRO_SOURCE_DATE_EPOCH LESS 0)
            message(FATAL_ERROR "${cilindro_changelog}:${number}: the trailer's date is not a date from 1970-01-01 "
                "00:00:00 UTC on (its day, month, year and time are ${counted}): '${line}'")
        endif()
        set(ENV{SOURCE_DATE_EPOCH} ${CILINDRO_SOURCE_DATE_EPOCH})
        string(TIMESTAMP cilindro_release_date "%Y-%m-%d" UTC)
        string(TIMESTAMP ${which} "%Y" UTC)  # the entry's year
    endforeach()
    set(ENV{SOURCE_DATE_EPOCH} "${callers_epoch}")
    string(REPLACE "${newest}-${newest}" "${newest}" cilindro_copyright_years "${oldest}-${newest}")
endblock()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(fields version date epoch copyright_years maintainer)
    list(FIND fields "${FIELD}" field)
    if(field EQUAL -1)
        message(FATAL_ERROR "usage: cmake -DFIELD=FIELD [-DCHANGELOG=FILE] -P changelog.cmake, FIELD one of ${fields}")
    endif()
    list(GET cilindro_changelog_facts ${field} fact)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${${fact}}" COMMAND_ERROR_IS_FATAL ANY)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${cilindro_changelog}")
