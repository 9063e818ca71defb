# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The program's texts as Debian's layout installs them, where CILINDRO_DEBIAN
# asks for it: the licence as the machine-readable copyright file, and the
# changelog and the manual page compressed, in cilindro_install_texts and
# cilindro_install_page. Each package has its own copy of the texts (the
# install rules put them in each one's documentation directory).
cilindro_packing_program(GZIP gzip gzip)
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
cilindro_gzip(changelog ${cilindro_changelog})
cmake_path(GET cilindro_manual_page FILENAME page)
cilindro_gzip(${page} ${cilindro_manual_page})
set(cilindro_install_texts ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
set(cilindro_install_page ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
