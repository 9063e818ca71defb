# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The platforms the archive of the program is made for, an entry each, and
# how the build writes the program's texts for its own platform. An entry:
#   cilindro_platform(NAME FIELD VALUE...)
# where NAME is CMake's CMAKE_SYSTEM_NAME in lower case, and the fields are
#   SUFFIX       the end of the archive's name, after cilindro-VERSION-;
#   PROGRAM_DIR  the program's folder in the archive;
#   PROGRAM_SUFFIX  the end of the program's name as installed and packed,
#                after cilindro (the build's is CMAKE_EXECUTABLE_SUFFIX);
#   STRIP        ON where the program is an object file that an install
#                strips, OFF where it is not (JavaScript);
#   TEXTS        the end of the texts' names (the licence, the changelog,
#                the archive's README and notices);
#   LINE_END     LF or CRLF, how the texts end their lines;
#   DISPLAY      the platform as the archive's README names it;
#   RUNTIMES     the runtimes that the static program links in, as
#                PIECE=FILE: a file of each, whose Debian package its NOTICES
#                name in the item PIECE (archive.cmake), in this order, with
#                the licences its copyright file refers to;
#   RUNTIME_DIR  the folder that holds each FILE, or empty where the compiler
#                finds it (-print-file-name=FILE);
#   GENERATOR    CPack's generator of the archive;
#   MANUAL       ON where the platform reads manual pages: an install, and
#                the archive, then carry the program's page.
# The archive's templates for the platform are in archive/NAME/. Each field
# is cilindro_platform_FIELD in lower case, and cilindro_platform is NAME,
# for the entry of this build's platform; on a platform with no entry,
# cilindro_platform is empty, no archive is made, and an install has the
# program as the build names it, stripped, the texts as they are and the
# page. cilindro_program_name is the program's name as installed.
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
# WebAssembly: the program is one JavaScript file with its WebAssembly inside
# and an interpreter line (cmake/wasm32-unknown-emscripten.cmake), which runs
# by name where Node.js is installed, so it is named as a program, at the top
# of the archive beside the page that runs it in a browser. Everything it
# links in is emscripten's: its C library (musl's), libc++ and libc++abi,
# compiler-rt, dlmalloc, and its JavaScript library; its compiler does not
# say where they are, which is its sysroot's folder of libraries.
cilindro_platform(emscripten SUFFIX ${CMAKE_SYSTEM_PROCESSOR} PROGRAM_DIR . PROGRAM_SUFFIX "" STRIP OFF
    TEXTS "" LINE_END LF DISPLAY "WebAssembly, for Node.js and web browsers" RUNTIMES runtime=libc.a
    RUNTIME_DIR ${EMSCRIPTEN_SYSROOT}/lib/${CMAKE_LIBRARY_ARCHITECTURE} GENERATOR TGZ MANUAL OFF)

# The program's name as installed and packed.
get_target_property(program_name cilindro_report OUTPUT_NAME)
set(cilindro_program_name ${program_name}${cilindro_platform_program_suffix})

# cilindro_platform_text(SOURCE NAME): SOURCE as this platform's text NAME
# (a path below cilindro_texts_dir, the build tree's texts/), its lines ended
# as the platform ends them; a change of SOURCE configures anew.
set(cilindro_texts_dir ${CMAKE_CURRENT_BINARY_DIR}/texts)
function(cilindro_platform_text source name)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    if(cilindro_platform_line_end STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" text "${text}")
    endif()
    file(WRITE ${cilindro_texts_dir}/${name} "${text}")
endfunction()
