# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that the program is linked as LINKAGE, static or dynamic, says. An ELF
# program is static with no program interpreter (no INTERP segment); a Windows
# one when it imports none of the MinGW-w64 runtime's DLLs, only Windows's own;
# a WebAssembly one (a JavaScript file with its module inside, read by NODE
# through dylink_sections.js) when its module has no dylink.0 section, which a
# module linked to load others, or to be loaded, has.
#
#   cmake -DREADELF=... -DOBJDUMP=... -DPROGRAM=... -DLINKAGE=static|dynamic -DWINDOWS=1|0 [-DNODE=...]
#         -P linkage.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

if(NODE)
    run_output(sections ${NODE} ${CMAKE_CURRENT_LIST_DIR}/dylink_sections.js ${PROGRAM})
    string(COMPARE NOTEQUAL "${sections}" "0" dynamic)
    set(evidence "its module has ${sections} dylink.0 section(s)")
elseif(WINDOWS)
    run_output(headers ${OBJDUMP} --private-headers ${PROGRAM})
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    string(REGEX MATCH "DLL Name: (libstdc\\+\\+-6|libgcc_s_seh-1|libwinpthread-1)\\.dll(\r|\n|$)" dynamic "${headers}")
    set(evidence "it imports ${imports}")
else()
    run_output(headers ${READELF} --program-headers --wide ${PROGRAM})
    string(REGEX MATCH "\n[ \t]+INTERP[ \t]" dynamic "${headers}")
    set(evidence "its program headers are:\n${headers}")
endif()
if((LINKAGE STREQUAL "static" AND dynamic) OR (LINKAGE STREQUAL "dynamic" AND NOT dynamic))
    message(FATAL_ERROR "${PROGRAM} should be linked ${LINKAGE}ally, yet ${evidence}")
endif()
message(STATUS "${PROGRAM} is linked ${LINKAGE}")
