# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The target cilindro_source_release: packages/cilindro-VERSION.tar.gz, the files git tracks at
# HEAD, and its .sha256. git archive's options fix what the maker's git configuration would change
# (line ends, tar.umask); archive_repack.cmake packs it anew. A build from the release makes none.
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
    return()
endif()
cilindro_packing_program(GIT git git)
cilindro_packing_program(TAR tar tar)
cilindro_packing_program(GZIP gzip gzip)
set(source_release cilindro-${PROJECT_VERSION})
set(source_tar ${CMAKE_CURRENT_BINARY_DIR}/${source_release}.tar)
if(cilindro_packing_missing)
    add_custom_target(cilindro_source_release COMMAND ${CMAKE_COMMAND} -E echo "${cilindro_packing_missing}"
        COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
    return()
endif()
add_custom_target(cilindro_source_release
    COMMAND ${CMAKE_COMMAND} -E make_directory ${cilindro_packages_dir}
    COMMAND ${GIT} -C ${PROJECT_SOURCE_DIR} -c core.autocrlf=false -c core.eol=lf -c tar.umask=0022
            archive --format=tar --prefix=${source_release}/ --output=${source_tar} HEAD
    COMMAND ${CMAKE_COMMAND} -DTAR=${TAR} -DGZIP=${GZIP} -DDEFAULT_SOURCE_DATE_EPOCH=${CILINDRO_SOURCE_DATE_EPOCH}
            -DSOURCE=${source_tar} -DOUTPUT=${cilindro_packages_dir}/${source_release}.tar.gz -DTREE=${PROJECT_BINARY_DIR}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/archive_repack.cmake
    COMMAND ${CMAKE_COMMAND} -E rm -f ${source_tar}
    COMMAND ${CMAKE_COMMAND} -DFILES=${cilindro_packages_dir}/${source_release}.tar.gz
            -DOUTPUT=${cilindro_packages_dir}/${source_release}.tar.gz.sha256
            -P ${CMAKE_CURRENT_SOURCE_DIR}/sha256sums.cmake
    COMMENT "Making the source release packages/${source_release}.tar.gz from HEAD" VERBATIM)
