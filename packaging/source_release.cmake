# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The source release, made by the target cilindro_source_release:
# packages/cilindro-VERSION.tar.gz in the build tree, beside CPack's packages,
# with exactly the files git tracks at HEAD, in the folder cilindro-VERSION,
# and its SHA-256 sum beside it, cilindro-VERSION.tar.gz.sha256, for
# sha256sum -c. It needs a git checkout: a build from the release itself makes
# none.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(source_release cilindro-${PROJECT_VERSION})
    add_custom_target(cilindro_source_release
        COMMAND ${CMAKE_COMMAND} -E make_directory ${cilindro_packages_dir}
        COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} archive --format=tar.gz --prefix=${source_release}/
                --output=${cilindro_packages_dir}/${source_release}.tar.gz HEAD
        COMMAND ${CMAKE_COMMAND} -DFILES=${cilindro_packages_dir}/${source_release}.tar.gz
                -DOUTPUT=${cilindro_packages_dir}/${source_release}.tar.gz.sha256
                -P ${CMAKE_CURRENT_SOURCE_DIR}/sha256sums.cmake
        COMMENT "Making the source release packages/${source_release}.tar.gz from HEAD" VERBATIM)
endif()
