# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The texts as Debian's packages install them (cilindro_install_texts, cilindro_install_page): the
# licence as the machine-readable copyright file, the changelog and the manual page compressed.
cilindro_packing_program(GZIP gzip gzip)
# cilindro_gzip(NAME SOURCE): SOURCE compressed as NAME.gz in this directory's build tree.
function(cilindro_gzip name source)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -DGZIP=${GZIP} -DSOURCE=${source} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
                -P ${CMAKE_CURRENT_SOURCE_DIR}/gzip.cmake
        DEPENDS ${source} ${CMAKE_CURRENT_SOURCE_DIR}/gzip.cmake VERBATIM)
    add_custom_target(cilindro_${name}_gz ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endfunction()

# The MIT licence as the copyright file's License paragraph: no title or copyright line, each line
# indented by one space, each empty line a lone dot.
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
