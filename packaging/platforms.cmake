# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The platforms the archive is made for, and how the texts are written for this build's platform.
#   cilindro_platform(NAME FIELD VALUE...), NAME being CMAKE_SYSTEM_NAME in lower case:
#   SUFFIX          the end of the archive's name, after cilindro-VERSION-;
#   PROGRAM_DIR     the program's folder in the archive;
#   PROGRAM_SUFFIX  the end of the program's name as installed, after cilindro;
#   STRIP           ON where the program is an object file to strip;
#   TEXTS, LINE_END the end of the texts' names, and their line end, LF or CRLF;
#   DISPLAY         the platform as the archive's README names it;
#   RUNTIMES        PIECE=FILE: a file of each runtime linked in, whose package NOTICES names in
#                   its item PIECE (archive.cmake), in this order;
#   RUNTIME_DIR     the folder of each FILE (empty: the compiler's -print-file-name=FILE);
#   GENERATOR       CPack's generator of the archive;
#   MANUAL          ON where the platform reads manual pages.
# This build's entry sets cilindro_platform (NAME) and cilindro_platform_FIELD in lower case. With
# no entry, cilindro_platform is empty and no archive is made.
set(cilindro_platform "")
set(cilindro_platform_program_suffix "${CMAKE_EXECUTABLE_SUFFIX}")
set(cilindro_platform_strip ON)
set(cilindro_platform_texts "")
set(cilindro_platform_line_end LF)
set(cilindro_platform_manual ON)
function(cilindro_platform name)
    string(TOLOWER "${CMAKE_SYSTEM_NAME}" this_platform)
    if(NOT name STREQUAL this_platform)
        return()
    endif()
    set(fields SUFFIX PROGRAM_DIR PROGRAM_SUFFIX STRIP TEXTS LINE_END DISPLAY RUNTIME_DIR GENERATOR MANUAL)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "${fields}" RUNTIMES)
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "The platform ${name} has fields that are none of ${fields} RUNTIMES: "
                            "${arg_UNPARSED_ARGUMENTS}")
    endif()
    foreach(field IN LISTS fields ITEMS RUNTIMES)
        string(TOLOWER ${field} variable)
        set(cilindro_platform_${variable} "${arg_${field}}" PARENT_SCOPE)
    endforeach()
    set(cilindro_platform ${name} PARENT_SCOPE)
endfunction()

cilindro_platform(linux SUFFIX linux-${CMAKE_SYSTEM_PROCESSOR} PROGRAM_DIR bin PROGRAM_SUFFIX "" STRIP ON
    TEXTS "" LINE_END LF DISPLAY "Linux ${CMAKE_SYSTEM_PROCESSOR}" RUNTIMES runtime=libc.a gcc=libstdc++.a
    RUNTIME_DIR "" GENERATOR TGZ MANUAL ON)
cilindro_platform(windows SUFFIX win64 PROGRAM_DIR . PROGRAM_SUFFIX .exe STRIP ON TEXTS .txt LINE_END CRLF
    DISPLAY "64-bit Windows" RUNTIMES runtime=libwinpthread.a gcc=libstdc++.a RUNTIME_DIR "" GENERATOR ZIP
    MANUAL OFF)
# WebAssembly: the program is one JavaScript file that runs by name under Node.js, at the archive's
# top beside its page. All it links in is emscripten's, in its sysroot, which its compiler does not name.
cilindro_platform(emscripten SUFFIX ${CMAKE_SYSTEM_PROCESSOR} PROGRAM_DIR . PROGRAM_SUFFIX "" STRIP OFF
    TEXTS "" LINE_END LF DISPLAY "WebAssembly, for Node.js and web browsers" RUNTIMES runtime=libc.a
    RUNTIME_DIR ${EMSCRIPTEN_SYSROOT}/lib/${CMAKE_LIBRARY_ARCHITECTURE} GENERATOR TGZ MANUAL OFF)

get_target_property(program_name cilindro_report OUTPUT_NAME)
set(cilindro_program_name ${program_name}${cilindro_platform_program_suffix})

# cilindro_platform_text(SOURCE NAME): SOURCE as the platform's text NAME, below cilindro_texts_dir.
set(cilindro_texts_dir ${CMAKE_CURRENT_BINARY_DIR}/texts)
function(cilindro_platform_text source name)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    if(cilindro_platform_line_end STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" text "${text}")
    endif()
    file(WRITE ${cilindro_texts_dir}/${name} "${text}")
endfunction()
