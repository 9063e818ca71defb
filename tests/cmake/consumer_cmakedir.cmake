# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Installs the model alone, built anew with the CMake package in a folder a
# packager chose, CILINDRO_INSTALL_CMAKEDIR share/cilindro/cmake; checks that
# the package is there and not in the default folder, then builds the consumer
# project on it, found with find_package(cilindro 1.0 CONFIG REQUIRED), and
# runs it.
#
#   cmake -DSETTINGS=... -DTREE=... -DWORK_DIR=... -P consumer_cmakedir.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

set(prefix ${WORK_DIR}/prefix)
set(cmakedir share/cilindro/cmake)
run(${CMAKE_COMMAND} -S ${CILINDRO_SOURCE_DIR} -B ${WORK_DIR}/build ${build_settings} -DBUILD_TESTING=OFF
    -DCMAKE_INSTALL_PREFIX=${prefix} -DCILINDRO_INSTALL_CMAKEDIR=${cmakedir})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --target cilindro_geometry)
run(${CMAKE_COMMAND} --install ${WORK_DIR}/build --component cilindro_development)
file(GLOB_RECURSE packages RELATIVE ${prefix} ${prefix}/*cilindroConfig.cmake)
if(NOT packages STREQUAL "${cmakedir}/cilindroConfig.cmake")
    message(FATAL_ERROR "with CILINDRO_INSTALL_CMAKEDIR ${cmakedir}, the CMake package was installed as "
                        "'${packages}'")
endif()
run(${configure} -B ${WORK_DIR}/consumer -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run_consumers(${WORK_DIR}/consumer/consumer${EXE_SUFFIX})
