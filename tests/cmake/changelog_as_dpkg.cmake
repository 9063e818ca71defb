# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks the project's reading of a changelog, READING (cmake/changelog.cmake,
# run as a script), against dpkg-parsechangelog's: the version is its Version;
# the time stamp, its Timestamp; the date, that time's date in UTC; the
# maintainer, its Maintainer; the copyright years, the years in UTC of the
# oldest entry and the newest. The reading runs in a time zone 14 hours east
# of UTC, which it must not read its times in.
#
#   cmake -DDPKG_PARSECHANGELOG=... -DREADING=... -DCHANGELOG=... -P changelog_as_dpkg.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

# utc(VAR EPOCH FORMAT): VAR, the time EPOCH in UTC, as string(TIMESTAMP) formats it.
function(utc var epoch format)
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP time "${format}" UTC)
    set(${var} ${time} PARENT_SCOPE)
endfunction()

foreach(field Version Timestamp Maintainer)
    run_output(dpkg_${field} ${DPKG_PARSECHANGELOG} -l ${CHANGELOG} -S ${field})
endforeach()
run_output(entries ${DPKG_PARSECHANGELOG} -l ${CHANGELOG} --all --format rfc822)
string(REGEX MATCHALL "\nTimestamp: [0-9]+" timestamps "${entries}")
list(GET timestamps -1 oldest)
string(REGEX REPLACE "^\nTimestamp: " "" oldest "${oldest}")
utc(first_year ${oldest} "%Y")
utc(last_year ${dpkg_Timestamp} "%Y")
set(years ${first_year})
if(NOT first_year STREQUAL last_year)
    set(years ${first_year}-${last_year})
endif()
utc(date ${dpkg_Timestamp} "%Y-%m-%d")

set(ENV{TZ} "XXX-14")
set(expected "version=${dpkg_Version}" "epoch=${dpkg_Timestamp}" "date=${date}" "copyright_years=${years}"
    "maintainer=${dpkg_Maintainer}")
set(differences "")
foreach(fact IN LISTS expected)
    string(REGEX MATCH "^[^=]+" field "${fact}")
    string(REGEX REPLACE "^[^=]+=" "" value "${fact}")
    run_output(read "${CMAKE_COMMAND}" "-DFIELD=${field}" "-DCHANGELOG=${CHANGELOG}" -P "${READING}")
    if(NOT read STREQUAL value)
        string(APPEND differences "\n  ${field}: '${read}', where dpkg's reading gives '${value}'")
    endif()
endforeach()
if(differences)
    message(FATAL_ERROR "${READING} reads ${CHANGELOG} otherwise than dpkg-parsechangelog:${differences}")
endif()
