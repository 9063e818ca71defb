# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that the header checks cover every header of the model: for each of
# HEADERS (the model's file set, as a unit includes them), one of UNITS, the
# units of the header check, includes it and nothing else, byte for byte; and
# EVERY, the unit that includes them all, includes it on a line of its own.
#
#   cmake "-DHEADERS=geometry/punto.h;..." "-DUNITS=a.cpp;..." -DEVERY=FILE -P header_checks.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT HEADERS OR NOT UNITS OR NOT EVERY)
    message(FATAL_ERROR "header_checks.cmake: HEADERS, UNITS and EVERY are required")
endif()
set(alone)
foreach(unit IN LISTS UNITS)
    file(READ ${unit} content)
    list(APPEND alone "${content}")
endforeach()
file(STRINGS ${EVERY} every)
set(faults)
foreach(header IN LISTS HEADERS)
    set(include "#include \"${header}\"")
    if(NOT "${include}\n" IN_LIST alone)
        string(APPEND faults "\nno unit of the header check includes ${header} alone")
    endif()
    if(NOT include IN_LIST every)
        string(APPEND faults "\n${EVERY} does not include ${header}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}")
endif()
list(LENGTH HEADERS count)
message(STATUS "each of the ${count} headers is compiled alone and with the others")
