# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Writes a web page with its scripts inline, so that the one file works opened from the disk (where
# a page may load no other file) as well as served:
#
#   cmake -DTREE=DIR -DOUTPUT=FILE -DTEMPLATE=FILE "-DSCRIPTS=NAME=SCRIPT;..." -P web_page.cmake
#
# OUTPUT, strictly below TREE, is TEMPLATE with each @NAME@ replaced by its SCRIPT, less the
# interpreter line. A script saying </script or <!--, which would end the element, stops it.
include(${CMAKE_CURRENT_LIST_DIR}/../tests/cmake/tree.cmake)

foreach(variable IN ITEMS OUTPUT TEMPLATE SCRIPTS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "web_page.cmake: -D${variable}=... is required")
    endif()
endforeach()
require_below_tree("${TREE}" "${OUTPUT}" OUTPUT)

foreach(script IN LISTS SCRIPTS)
    if(NOT script MATCHES "^([A-Za-z_]+)=(.+)$")
        message(FATAL_ERROR "web_page.cmake: '${script}' is not NAME=SCRIPT")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(file ${CMAKE_MATCH_2})
    file(READ ${file} text)
    string(REGEX REPLACE "^#![^\n]*\n" "" text "${text}")
    string(TOLOWER "${text}" lower)
    foreach(breaks IN ITEMS "</script" "<!--")
        string(FIND "${lower}" "${breaks}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "web_page.cmake: ${file} says ${breaks} at byte ${at}: a <script> element cannot "
                                "hold it")
        endif()
    endforeach()
    string(REGEX REPLACE "\n$" "" ${name} "${text}")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
