# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Installs the build into PREFIX, as the consumers that use an install find
# it, and checks that the install holds the files it should, and no others,
# with the CMake package in CMAKEDIR below PREFIX. It empties PREFIX first
# (removes it with all it holds, and makes it anew): PREFIX must be strictly
# below TREE.
#
#   cmake -DSETTINGS=... -DTREE=... -DPREFIX=... -DCMAKEDIR=... -P consumer_install.cmake
cmake_minimum_required(VERSION 3.25)

set(WORK_DIR ${PREFIX})
set(work_dir_name PREFIX)
include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

run(${CMAKE_COMMAND} --install ${CILINDRO_BUILD_DIR} --prefix ${PREFIX})

set(package_dir ${CMAKEDIR})
string(TOLOWER "${BUILD_TYPE}" config)
if(config STREQUAL "")
    set(config noconfig)
endif()
# The model's headers, each in the install's directory of the project's own.
list(TRANSFORM HEADERS PREPEND include/cilindro/ OUTPUT_VARIABLE headers)
set(expected_files bin/cilindro${EXE_SUFFIX} ${headers}
    ${LIBDIR}/${LIBRARY} ${LIBDIR}/pkgconfig/cilindro.pc
    ${package_dir}/cilindroConfig.cmake ${package_dir}/cilindroConfigVersion.cmake
    ${package_dir}/cilindroTargets.cmake ${package_dir}/cilindroTargets-${config}.cmake)
if(DEBIAN)
    list(APPEND expected_files share/man/man1/cilindro.1.gz
        share/doc/cilindro/copyright share/doc/cilindro/changelog.gz
        share/doc/libcilindro-dev/copyright share/doc/libcilindro-dev/changelog.gz)
elseif(WINDOWS)
    # Windows reads no manual page, and its texts end their lines in CR LF.
    list(APPEND expected_files
        share/doc/cilindro/README.md share/doc/cilindro/LICENSE.txt share/doc/cilindro/changelog.txt)
else()
    list(APPEND expected_files share/man/man1/cilindro.1
        share/doc/cilindro/README.md share/doc/cilindro/LICENSE share/doc/cilindro/changelog)
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected_files)
if(NOT installed STREQUAL expected_files)
    list(JOIN installed "\n  " installed)
    list(JOIN expected_files "\n  " expected_files)
    message(FATAL_ERROR "the install gave\n  ${installed}\nand not\n  ${expected_files}")
endif()
