# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Builds the consumer project with Meson, in release, on the model installed in
# PREFIX, found with dependency('cilindro', version : '>=1.0'), and runs it.
# It works in WORK_DIR, which it empties first (removes it with all it holds,
# and makes it anew): WORK_DIR must be strictly below TREE.
#
#   cmake -DSETTINGS=... -DPREFIX=... -DTREE=... -DWORK_DIR=... -P consumer_meson.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

use_pkgconfig_of(${PREFIX}/${LIBDIR}/pkgconfig)
run(${CMAKE_COMMAND} -E env CXX=${CXX} CXXFLAGS=${FLAGS} "LDFLAGS=${FLAGS} ${LINK_FLAGS}"
    ${MESON} setup --buildtype=release ${WORK_DIR}/build ${project_dir})
run(${MESON} compile -C ${WORK_DIR}/build)
run_consumers(${WORK_DIR}/build/consumer${EXE_SUFFIX})
