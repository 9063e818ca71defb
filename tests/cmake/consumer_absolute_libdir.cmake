# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Installs the model alone, built anew with an absolute CMAKE_INSTALL_LIBDIR,
# which its .pc must name as it is; builds the consumer by hand on it, as
# pkg-config says, and runs it.
#
#   cmake -DSETTINGS=... -DTREE=... -DWORK_DIR=... -P consumer_absolute_libdir.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} -S ${CILINDRO_SOURCE_DIR} -B ${WORK_DIR}/build ${build_settings} -DBUILD_TESTING=OFF
    -DCMAKE_INSTALL_PREFIX=${prefix} -DCMAKE_INSTALL_LIBDIR=${prefix}/lib)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --target cilindro_geometry)
run(${CMAKE_COMMAND} --install ${WORK_DIR}/build --component cilindro_development)
use_pkgconfig_of(${prefix}/lib/pkgconfig ${WORK_DIR})
pkgconfig_build(${WORK_DIR}/consumer${EXE_SUFFIX})
run_consumers(${WORK_DIR}/consumer${EXE_SUFFIX})
