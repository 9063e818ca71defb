# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that the settings' CONFIGURE_OPTIONS configure a project as the build
# is configured: PROJECT, configured with them alone, writes what it was
# configured with into configured.txt in its build tree, which must be
# EXPECTED (the build's), byte for byte. So that an option missing from the
# list shows, CMake would take another value for each: the environment names
# another generator, build type, toolchain file, compiler, compile and link
# flags (CMAKE_GENERATOR, CMAKE_BUILD_TYPE, CMAKE_TOOLCHAIN_FILE, CXX, CXXFLAGS,
# LDFLAGS), PATH finds the make program first in a folder of its own, and an
# option before them names another linker launcher, which CMake reads from no
# environment (warnings as errors, which none sets, show where the build has
# them). It works in WORK_DIR, strictly below TREE, emptied first.
#
#   cmake -DSETTINGS=... -DPROJECT=DIR -DEXPECTED=FILE -DTREE=... -DWORK_DIR=... -P configure_options.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)
include(${SETTINGS})

require_below_tree("${TREE}" "${WORK_DIR}" WORK_DIR)
file(REMOVE_RECURSE ${WORK_DIR})
set(planted ${WORK_DIR}/planted)

# Another value for each setting, that a configure takes where it is given none.
if(GENERATOR STREQUAL "Ninja")
    set(other_generator "Unix Makefiles")
else()
    set(other_generator Ninja)
endif()
# The toolchain file, where there is one, still builds for the target, under another name.
set(toolchain_content "")
if(TOOLCHAIN)
    set(toolchain_content "include([[${TOOLCHAIN}]])\n")
endif()
file(CONFIGURE OUTPUT ${planted}/toolchain.cmake CONTENT "${toolchain_content}" @ONLY)
# The make program and the compiler, the same programs under other paths.
get_filename_component(make_name "${MAKE_PROGRAM}" NAME)
file(MAKE_DIRECTORY ${planted}/path ${planted}/compiler)
file(CREATE_LINK ${MAKE_PROGRAM} ${planted}/path/${make_name} SYMBOLIC)
get_filename_component(compiler_name "${CXX}" NAME)
file(CREATE_LINK ${CXX} ${planted}/compiler/${compiler_name} SYMBOLIC)

run(${CMAKE_COMMAND} -E env "CMAKE_GENERATOR=${other_generator}" CMAKE_BUILD_TYPE=PlantedBuildType
    CMAKE_TOOLCHAIN_FILE=${planted}/toolchain.cmake CXX=${planted}/compiler/${compiler_name}
    CXXFLAGS=-DCILINDRO_PLANTED_FLAG LDFLAGS=-Wl,-O1 "PATH=${planted}/path:$ENV{PATH}"
    ${CMAKE_COMMAND} -S ${PROJECT} -B ${WORK_DIR}/build -DCMAKE_CXX_LINKER_LAUNCHER=${planted}/launcher
    ${CONFIGURE_OPTIONS})

file(READ ${WORK_DIR}/build/configured.txt configured)
file(READ ${EXPECTED} expected)
if(NOT configured STREQUAL expected)
    message(FATAL_ERROR "configured with the settings' options, ${PROJECT} has\n${configured}\n"
                        "where the build has\n${expected}\n(${EXPECTED}); the options:\n  ${CONFIGURE_OPTIONS}")
endif()
message(STATUS "configured with the settings' options, a project is configured as the build is")
