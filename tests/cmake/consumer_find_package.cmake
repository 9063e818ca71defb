# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Builds the consumer project on the model installed in PREFIX, found with
# find_package(cilindro 1.0 CONFIG REQUIRED), and as CMake 3.22 reads the
# package, which takes no file sets from it; runs both.
#
#   cmake -DSETTINGS=... -DPREFIX=... -DTREE=... -DWORK_DIR=... -P consumer_find_package.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

run(${configure} -B ${WORK_DIR}/build -DCMAKE_PREFIX_PATH=${PREFIX})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${configure} -B ${WORK_DIR}/build-cmake-3.22 -DCMAKE_PREFIX_PATH=${PREFIX} -DCONSUMER_CMAKE_VERSION=3.22.1)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build-cmake-3.22)
run_consumers(${WORK_DIR}/build/consumer${EXE_SUFFIX} ${WORK_DIR}/build-cmake-3.22/consumer${EXE_SUFFIX})
