# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Builds the consumer project with Meson, in release, on the model installed in
# PREFIX, found with dependency('cilindro', version : '>=1.0'), and runs it.
# Meson runs pkg-config, the compiler and the linker in its build folder:
# pkg-config is told the install from there.
#
#   cmake -DSETTINGS=... -DPREFIX=... -DTREE=... -DWORK_DIR=... -P consumer_meson.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

set(build_dir ${WORK_DIR}/build)
file(MAKE_DIRECTORY ${build_dir})
use_pkgconfig_of(${PREFIX}/${LIBDIR}/pkgconfig ${build_dir})
run(IN ${build_dir} ${CMAKE_COMMAND} -E env CXX=${CXX} CXXFLAGS=${FLAGS} "LDFLAGS=${FLAGS} ${LINK_FLAGS}"
    ${MESON} setup --buildtype=release . ${project_dir})
run(${MESON} compile -C ${build_dir})
run_consumers(${build_dir}/consumer${EXE_SUFFIX})
