# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The release is the newest entry of the changelog, packaging/changelog, and
# this is the one reading of it. Included, as the top-level CMakeLists.txt
# includes it before project(), it sets
#   cilindro_changelog           the changelog's path;
#   cilindro_release_version     the newest entry's version, X.Y.Z;
#   CILINDRO_SOURCE_DATE_EPOCH   the time of its trailer, in seconds since
#                                1970-01-01 00:00:00 UTC;
#   cilindro_release_date        that time's date in UTC, YYYY-MM-DD;
#   cilindro_copyright_years     the years in UTC of the oldest entry and the
#                                newest: YYYY, or YYYY-YYYY where they differ;
#   cilindro_release_maintainer  the trailer's NAME <EMAIL>;
# and makes the changelog a dependency of the configure. Run as a script, it
# prints one of them, for the shell:
#   cmake -DFIELD=version|date|epoch|copyright_years|maintainer [-DCHANGELOG=FILE] -P cmake/changelog.cmake
#
# The newest entry is a header, changes and blank lines, each change indented
# by two spaces, and a trailer, with the date as date -R writes it:
#   cilindro (X.Y.Z) DISTRIBUTION; urgency=URGENCY
#
#     * What changed.
#
#    -- NAME <EMAIL>  Www, DD Mon YYYY HH:MM:SS +ZZZZ
# A newest entry of another shape, or a date that is not one (a day the month
# lacks, a day of the week that is not the date's), stops with the file and
# the line at fault. The time is worked out here, in CMake's arithmetic: no
# program is needed to read the changelog.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)  # included, it keeps its includer's policies
endif()

set(cilindro_changelog_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
# In the order of (days since 1970-01-01 + 4) % 7: that day was a Thursday.
set(cilindro_changelog_weekdays Sun Mon Tue Wed Thu Fri Sat)

# cilindro_changelog_days(VAR YEAR MONTH DAY): VAR, the days from 1970-01-01
# to the date YEAR-MONTH-DAY of the Gregorian calendar, a year from 1 on.
# Counted in eras of 400 years (146097 days), each year from March on, so that
# the leap day is the last day of its year.
function(cilindro_changelog_days var year month day)
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${var} ${days} PARENT_SCOPE)
endfunction()

# cilindro_changelog_utc_date(VAR EPOCH): VAR, the date in UTC, YYYY-MM-DD, of
# EPOCH seconds since 1970-01-01 00:00:00 UTC: cilindro_changelog_days undone.
function(cilindro_changelog_utc_date var epoch)
    math(EXPR days "${epoch} / 86400 + 719468")
    math(EXPR era "${days} / 146097")
    math(EXPR day_of_era "${days} - ${era} * 146097")
    math(EXPR year_of_era
        "(${day_of_era} - ${day_of_era} / 1460 + ${day_of_era} / 36524 - ${day_of_era} / 146096) / 365")
    math(EXPR day_of_year "${day_of_era} - (365 * ${year_of_era} + ${year_of_era} / 4 - ${year_of_era} / 100)")
    math(EXPR month_from_march "(5 * ${day_of_year} + 2) / 153")
    math(EXPR day "${day_of_year} - (153 * ${month_from_march} + 2) / 5 + 1")
    math(EXPR year "${era} * 400 + ${year_of_era}")
    if(month_from_march LESS 10)
        math(EXPR month "${month_from_march} + 3")
    else()
        math(EXPR month "${month_from_march} - 9")
        math(EXPR year "${year} + 1")
    endif()
    foreach(field month day)
        if(${field} LESS 10)
            set(${field} 0${${field}})
        endif()
    endforeach()
    set(${var} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

# cilindro_changelog_refuse(FILE LINE TEXT...): stops, naming FILE and its LINE,
# and saying the TEXTs one after another (each read whole: a changelog's line
# may hold a semicolon, which ARGN would take for a separator).
function(cilindro_changelog_refuse file line)
    set(text "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 2 ${last})
        string(APPEND text "${ARGV${i}}")
    endforeach()
    message(FATAL_ERROR "${file}:${line}: ${text}")
endfunction()

# cilindro_changelog_epoch(VAR FILE LINE DATE): VAR, the seconds since the epoch
# of DATE, the date of the trailer at LINE of FILE; refuses a date that is not one.
function(cilindro_changelog_epoch var file line date)
    set(digit "[0-9]")
    if(NOT date MATCHES "^([A-Z][a-z][a-z]), (${digit}${digit}?) ([A-Z][a-z][a-z]) (${digit}${digit}${digit}${digit}) \
(${digit}${digit}):(${digit}${digit}):(${digit}${digit}) ([+-]${digit}${digit}${digit}${digit})$")
        cilindro_changelog_refuse(${file} ${line} "the trailer's date is not 'Www, DD Mon YYYY HH:MM:SS +ZZZZ', "
            "as date -R writes it: '${date}'")
    endif()
    set(weekday ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_2})
    set(month_name ${CMAKE_MATCH_3})
    set(year ${CMAKE_MATCH_4})
    set(hour ${CMAKE_MATCH_5})
    set(minute ${CMAKE_MATCH_6})
    set(second ${CMAKE_MATCH_7})
    string(SUBSTRING ${CMAKE_MATCH_8} 0 1 zone_sign)
    string(SUBSTRING ${CMAKE_MATCH_8} 1 2 zone_hours)
    string(SUBSTRING ${CMAKE_MATCH_8} 3 2 zone_minutes)
    list(FIND cilindro_changelog_months ${month_name} month)
    if(month EQUAL -1)
        list(JOIN cilindro_changelog_months ", " months)
        cilindro_changelog_refuse(${file} ${line} "the trailer's month ${month_name} is not one of ${months}: '${date}'")
    endif()
    set(month_days 31 28 31 30 31 30 31 31 30 31 30 31)
    list(GET month_days ${month} last_day)
    math(EXPR month "${month} + 1")
    if(month EQUAL 2)
        # A leap year is one of every four, but not of every hundred unless of every four hundred.
        math(EXPR by_4 "${year} % 4")
        math(EXPR by_100 "${year} % 100")
        math(EXPR by_400 "${year} % 400")
        if(by_4 EQUAL 0 AND (NOT by_100 EQUAL 0 OR by_400 EQUAL 0))
            set(last_day 29)
        endif()
    endif()
    if(day LESS 1 OR day GREATER last_day)
        cilindro_changelog_refuse(${file} ${line} "the trailer's day ${day} is not a day of ${month_name} ${year}: '${date}'")
    endif()
    if(hour GREATER 23 OR minute GREATER 59 OR second GREATER 59)
        cilindro_changelog_refuse(${file} ${line} "the trailer's time is not a time of day: '${date}'")
    endif()
    if(zone_minutes GREATER 59)
        cilindro_changelog_refuse(${file} ${line} "the trailer's zone is not an offset of hours and minutes: '${date}'")
    endif()
    cilindro_changelog_days(days ${year} ${month} ${day})
    math(EXPR weekday_index "(${days} + 4) % 7")
    list(GET cilindro_changelog_weekdays ${weekday_index} actual_weekday)
    if(NOT weekday STREQUAL actual_weekday)
        cilindro_changelog_refuse(${file} ${line} "the trailer's date is a ${actual_weekday}, not a ${weekday}: '${date}'")
    endif()
    math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} \
- (${zone_sign}1) * (${zone_hours} * 3600 + ${zone_minutes} * 60)")
    if(epoch LESS 0)
        cilindro_changelog_refuse(${file} ${line} "the trailer's date is before 1970-01-01 00:00:00 UTC: '${date}'")
    endif()
    set(${var} ${epoch} PARENT_SCOPE)
endfunction()

# cilindro_read_changelog(FILE): the release's facts, as listed above, from the
# changelog FILE.
function(cilindro_read_changelog file)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "There is no changelog ${file}")
    endif()
    file(READ ${file} text)
    set(trailer_pattern "^ -- ([^ <>]([^<>]*[^ <>])?) <([^ <>@]+@[^ <>]+)>  ([^ ].*)$")

    # The newest entry, line by line (not as a CMake list, whose items a
    # semicolon, a backslash or a bracket of the text would run together).
    set(rest "${text}")
    set(number 0)
    set(trailer "")
    while(trailer STREQUAL "" AND NOT rest STREQUAL "")
        math(EXPR number "${number} + 1")
        string(FIND "${rest}" "\n" end)
        if(end EQUAL -1)
            set(line "${rest}")
            set(rest "")
        else()
            string(SUBSTRING "${rest}" 0 ${end} line)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${rest}" ${end} -1 rest)
        endif()
        if(number EQUAL 1)
            if(NOT line MATCHES "^cilindro \\(([^ ()]+)\\) [a-z][a-z0-9-]*( [a-z][a-z0-9-]*)*; \
urgency=(low|medium|high|emergency|critical)$")
                cilindro_changelog_refuse(${file} 1 "the newest entry's header is not "
                    "'cilindro (X.Y.Z) DISTRIBUTION; urgency=URGENCY': '${line}'")
            endif()
            set(version ${CMAKE_MATCH_1})
            if(NOT version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
                cilindro_changelog_refuse(${file} 1 "the newest entry's version ${version} is not three numbers X.Y.Z")
            endif()
        elseif(line MATCHES "^ --")
            if(NOT line MATCHES "${trailer_pattern}")
                cilindro_changelog_refuse(${file} ${number} "the newest entry's trailer is not "
                    "' -- NAME <EMAIL>  DATE', two spaces before the date: '${line}'")
            endif()
            set(trailer "${line}")
            set(maintainer "${CMAKE_MATCH_1} <${CMAKE_MATCH_3}>")
            cilindro_changelog_epoch(epoch ${file} ${number} "${CMAKE_MATCH_4}")
        elseif(NOT line MATCHES "^(  | *$)")
            cilindro_changelog_refuse(${file} 1 "the newest entry has no trailer before line ${number}, "
                "which is not one of its changes, indented by two spaces, nor its trailer, "
                "' -- NAME <EMAIL>  DATE': '${line}'")
        endif()
    endwhile()
    if(number EQUAL 0)
        cilindro_changelog_refuse(${file} 1 "the changelog has no entry")
    elseif(trailer STREQUAL "")
        cilindro_changelog_refuse(${file} 1 "the newest entry has no trailer before the end of the file: "
            "' -- NAME <EMAIL>  DATE'")
    endif()

    # The oldest entry's trailer, the last of the file, gives the first year.
    set(oldest_epoch ${epoch})
    string(FIND "${rest}" "\n -- " at REVERSE)
    if(NOT at EQUAL -1)
        math(EXPR at "${at} + 1")
    elseif(rest MATCHES "^ -- ")
        set(at 0)
    endif()
    if(NOT at EQUAL -1)
        string(SUBSTRING "${rest}" ${at} -1 oldest)
        string(REGEX REPLACE "\n.*" "" oldest "${oldest}")
        string(SUBSTRING "${rest}" 0 ${at} before)
        string(REGEX MATCHALL "\n" line_ends "${before}")
        list(LENGTH line_ends oldest_number)
        math(EXPR oldest_number "${number} + ${oldest_number} + 1")
        if(NOT oldest MATCHES "${trailer_pattern}")
            cilindro_changelog_refuse(${file} ${oldest_number} "the oldest entry's trailer is not "
                "' -- NAME <EMAIL>  DATE', two spaces before the date: '${oldest}'")
        endif()
        cilindro_changelog_epoch(oldest_epoch ${file} ${oldest_number} "${CMAKE_MATCH_4}")
    endif()

    cilindro_changelog_utc_date(date ${epoch})
    cilindro_changelog_utc_date(oldest_date ${oldest_epoch})
    string(SUBSTRING ${date} 0 4 year)
    string(SUBSTRING ${oldest_date} 0 4 copyright_years)
    if(NOT year STREQUAL copyright_years)
        string(APPEND copyright_years -${year})
    endif()
    set(cilindro_changelog ${file} PARENT_SCOPE)
    set(cilindro_release_version ${version} PARENT_SCOPE)
    set(CILINDRO_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)
    set(cilindro_release_date ${date} PARENT_SCOPE)
    set(cilindro_copyright_years ${copyright_years} PARENT_SCOPE)
    set(cilindro_release_maintainer "${maintainer}" PARENT_SCOPE)
endfunction()

cmake_path(SET cilindro_changelog_default NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog)
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(fields version=cilindro_release_version date=cilindro_release_date epoch=CILINDRO_SOURCE_DATE_EPOCH
        copyright_years=cilindro_copyright_years maintainer=cilindro_release_maintainer)
    set(variable "")
    foreach(field IN LISTS fields)
        string(REPLACE "=" ";" field ${field})
        list(GET field 0 name)
        if(name STREQUAL "${FIELD}")
            list(GET field 1 variable)
        endif()
    endforeach()
    if(variable STREQUAL "")
        message(FATAL_ERROR "usage: cmake -DFIELD=version|date|epoch|copyright_years|maintainer [-DCHANGELOG=FILE] "
                            "-P changelog.cmake")
    endif()
    if(NOT DEFINED CHANGELOG)
        set(CHANGELOG ${cilindro_changelog_default})
    endif()
    cilindro_read_changelog(${CHANGELOG})
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${${variable}}" COMMAND_ERROR_IS_FATAL ANY)
else()
    # A project that adds this one as a subproject may have a CHANGELOG of its
    # own: an included reading reads this project's.
    cilindro_read_changelog(${cilindro_changelog_default})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cilindro_changelog})
endif()
