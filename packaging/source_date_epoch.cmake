# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# CILINDRO_SOURCE_DATE_EPOCH: the release's date in seconds since the epoch,
# read from the changelog's trailer line (the date the manual page carries
# too) with coreutils' date, which every build has. Packing writes it as
# every time stamp of the packages where the caller's environment has no
# SOURCE_DATE_EPOCH of its own, so that the same sources give the same bytes
# whenever they are built; a caller's SOURCE_DATE_EPOCH wins.
#
#   include(source_date_epoch.cmake)    (cilindro_changelog: the changelog's path)
find_program(DATE date)
file(STRINGS ${cilindro_changelog} trailer REGEX "^ -- [^<]+<[^>]+>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- [^<]+<[^>]+>  " "" release_date "${trailer}")
if(NOT DATE OR release_date STREQUAL "")
    message(FATAL_ERROR "The release's date, the trailer date of ${cilindro_changelog}, cannot be read "
                        "(date: ${DATE}; trailer: '${trailer}')")
endif()
execute_process(COMMAND ${DATE} -u -d "${release_date}" +%s OUTPUT_VARIABLE CILINDRO_SOURCE_DATE_EPOCH
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT CILINDRO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "date read the trailer date '${release_date}' of ${cilindro_changelog} "
                        "as '${CILINDRO_SOURCE_DATE_EPOCH}'")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cilindro_changelog})
