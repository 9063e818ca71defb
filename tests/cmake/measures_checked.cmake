# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that every measure of the model is checked wherever the tests check
# measures, so that a new measure that a checker forgets, or that the table has
# and a checker never reads, is found: each member "constexpr double NAME()"
# of GEOMETRY/*.h is called as .NAME() in each of the CHECKERS, and each double
# field of MeasureCase in MEASURES (tests/support/measures.h) after raggio and
# altezza is read there as c.FIELD.
#
#   cmake -DGEOMETRY=DIR -DMEASURES=FILE "-DCHECKERS=FILE;..." -P measures_checked.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB headers "${GEOMETRY}/*.h")
set(members)
foreach(header IN LISTS headers)
    file(READ "${header}" text)
    string(REGEX MATCHALL "constexpr double [a-z_]+\\(\\)" found "${text}")
    list(TRANSFORM found REPLACE "^constexpr double ([a-z_]+).*$" "\\1")
    list(APPEND members ${found})
endforeach()
list(REMOVE_DUPLICATES members)
file(READ "${MEASURES}" text)
if(NOT text MATCHES "struct MeasureCase {[^}]*double altezza;([^}]*)}")
    message(FATAL_ERROR "${MEASURES} has no struct MeasureCase with a field altezza")
endif()
string(REGEX MATCHALL "double [a-z_]+" fields "${CMAKE_MATCH_1}")
list(TRANSFORM fields REPLACE "^double " "")
if(NOT members OR NOT fields)
    message(FATAL_ERROR "no measures found: the model's '${members}', MeasureCase's '${fields}'")
endif()

set(faults)
foreach(checker IN LISTS CHECKERS)
    file(READ "${checker}" text)
    set(lacks)
    foreach(member IN LISTS members)
        if(NOT text MATCHES "\\.${member}\\(\\)")
            list(APPEND lacks "${member}()")
        endif()
    endforeach()
    foreach(field IN LISTS fields)
        if(NOT text MATCHES "[^a-z_.]c\\.${field}[^a-z_(]")
            list(APPEND lacks "c.${field}")
        endif()
    endforeach()
    if(lacks)
        list(JOIN lacks " " lacks)
        string(APPEND faults "\n${checker} does not check: ${lacks}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}")
endif()
