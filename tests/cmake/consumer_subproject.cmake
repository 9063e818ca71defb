# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Builds the consumer project with cilindro's sources added as a subproject,
# beside targets of its own, with GoogleTest out of reach, packaged and from its
# sources: the parent, whose include(CTest) turns BUILD_TESTING on, configures
# without it. Its build makes none of cilindro's program, its install none of
# cilindro's files; the consumer runs.
#
#   cmake -DSETTINGS=... -DTREE=... -DWORK_DIR=... -P consumer_subproject.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

run(${configure} -B ${WORK_DIR}/build -DCILINDRO_SUBPROJECT=${CILINDRO_SOURCE_DIR}
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCILINDRO_GOOGLETEST_SOURCES=${WORK_DIR}/no-googletest)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
file(GLOB_RECURSE programs ${WORK_DIR}/build/cilindro/cilindro${EXE_SUFFIX})
if(programs)
    message(FATAL_ERROR "the consumer's build made cilindro's program: ${programs}")
endif()
run(${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${WORK_DIR}/prefix)
file(GLOB_RECURSE installed ${WORK_DIR}/prefix/*)
if(installed)
    message(FATAL_ERROR "the subproject installed files of its own: ${installed}")
endif()
run_consumers(${WORK_DIR}/build/consumer${EXE_SUFFIX})
