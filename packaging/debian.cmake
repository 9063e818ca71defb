# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Debian's layout of the install, where CILINDRO_DEBIAN asks for it: the
# packages cilindro (the component cilindro_program) and libcilindro-dev
# (cilindro_development) each have their own documentation directory, with the
# licence as a machine-readable copyright file and the compressed changelog;
# the manual page is compressed; the program and the library are stripped as
# Debian strips them.
find_program(GZIP gzip)
if(NOT GZIP)
    message(FATAL_ERROR "CILINDRO_DEBIAN needs gzip")
endif()
# cilindro_gzip(NAME SOURCE): NAME.gz in this directory's build tree, SOURCE
# compressed as Debian wants it (best, and no name or time stamp in it).
function(cilindro_gzip name source)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -DGZIP=${GZIP} -DSOURCE=${source} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
                -P ${CMAKE_CURRENT_SOURCE_DIR}/gzip.cmake
        DEPENDS ${source} ${CMAKE_CURRENT_SOURCE_DIR}/gzip.cmake VERBATIM)
    add_custom_target(cilindro_${name}_gz ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endfunction()

# The licence's text as the copyright file's License paragraph holds it: the
# MIT licence without its title and copyright line, each line indented by
# one space, each empty line a lone dot.
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt licence)
string(REGEX REPLACE "^MIT License\n\nCopyright \\(c\\) [^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence " ${licence}")
configure_file(copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
cilindro_gzip(changelog ${changelog})
cilindro_gzip(cilindro.1 ${cilindro_manual_page})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/cilindro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT cilindro_program)
foreach(package cilindro_program=cilindro cilindro_development=libcilindro-dev)
    string(REPLACE "=" ";" package ${package})
    list(GET package 0 component)
    list(GET package 1 name)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${name} COMPONENT ${component})
endforeach()

# Stripped as Debian strips: the program of all it does not need to run, the
# static library, which keeps its symbols, of its debugging sections.
cilindro_strip(cilindro_program ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:cilindro_report> --strip-unneeded)
cilindro_strip(cilindro_development ${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:cilindro_geometry>
    --strip-debug --enable-deterministic-archives)
