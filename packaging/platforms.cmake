# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The platforms the archive of the program is made for, an entry each, and
# how the build writes the program's texts for its own platform. An entry:
#   cilindro_platform(NAME FIELD VALUE...)
# where NAME is CMake's CMAKE_SYSTEM_NAME in lower case, and the fields are
#   SUFFIX       the end of the archive's name, after cilindro-VERSION-;
#   PROGRAM_DIR  the program's folder in the archive;
#   TEXTS        the end of the texts' names (the licence, the changelog,
#                the archive's README and notices);
#   LINE_END     LF or CRLF, how the texts end their lines;
#   DISPLAY      the platform as the archive's README names it;
#   RUNTIME      the file of the C runtime beneath libstdc++ that the static
#                program links in, whose Debian package its NOTICES name;
#   GENERATOR    CPack's generator of the archive;
#   MANUAL       ON where the platform reads manual pages: an install, and
#                the archive, then carry the program's page.
# The archive's templates for the platform are in archive/NAME/. Each field
# is cilindro_platform_FIELD in lower case, and cilindro_platform is NAME,
# for the entry of this build's platform; on a platform with no entry,
# cilindro_platform is empty, no archive is made, and an install has the
# texts as they are and the page.
set(cilindro_platform "")
set(cilindro_platform_texts "")
set(cilindro_platform_line_end LF)
set(cilindro_platform_manual ON)
function(cilindro_platform name)
    string(TOLOWER "${CMAKE_SYSTEM_NAME}" this_platform)
    if(NOT name STREQUAL this_platform)
        return()
    endif()
    set(fields SUFFIX PROGRAM_DIR TEXTS LINE_END DISPLAY RUNTIME GENERATOR MANUAL)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "${fields}" "")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "The platform ${name} has fields that are none of ${fields}: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    foreach(field IN LISTS fields)
        string(TOLOWER ${field} variable)
        set(cilindro_platform_${variable} "${arg_${field}}" PARENT_SCOPE)
    endforeach()
    set(cilindro_platform ${name} PARENT_SCOPE)
endfunction()

cilindro_platform(linux SUFFIX linux-${CMAKE_SYSTEM_PROCESSOR} PROGRAM_DIR bin TEXTS "" LINE_END LF
    DISPLAY "Linux ${CMAKE_SYSTEM_PROCESSOR}" RUNTIME libc.a GENERATOR TGZ MANUAL ON)
cilindro_platform(windows SUFFIX win64 PROGRAM_DIR . TEXTS .txt LINE_END CRLF
    DISPLAY "64-bit Windows" RUNTIME libwinpthread.a GENERATOR ZIP MANUAL OFF)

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
