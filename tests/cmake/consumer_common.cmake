# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# What the consumer's steps share: the build's settings, how to configure a
# project as the build is configured, and how to run a consumer and check it.
# A step includes it after it has these variables:
#   SETTINGS  the file in which a build of cilindro's tests says how it is built
#             (tests/consumer/settings.cmake in its build tree): CILINDRO_SOURCE_DIR
#             and CILINDRO_BUILD_DIR; GENERATOR, MAKE_PROGRAM, CXX, TOOLCHAIN and
#             BUILD_TYPE; FLAGS and LINK_FLAGS, its compile and link flags; LIBDIR,
#             its library directory under the install prefix, and LIBRARY, the
#             model's file name there; DEBIAN, true where the install is laid out
#             as Debian's packages; PKG_CONFIG and MESON; X86, true for an x86
#             target; WINDOWS, for a Windows one; EXE_SUFFIX, the ending of a
#             program's name; EMULATOR, the command line that runs the target's
#             programs here (empty where the build machine runs them itself);
#   WORK_DIR  where the step works, emptied first;
#   DESTDIR   where given, the root below which the install at PREFIX names
#             its paths as the system's own (Debian's packages unpacked there).
# It gives the step:
#   project_dir      the consumer project, tests/consumer/project;
#   tests_dir        tests/, for the tests' table of measures, and nothing else of theirs;
#   build_settings   the arguments that configure a project to be built as the build is;
#   configure        the command that configures the consumer project: ${configure} -B DIR ...;
#   run_consumers(PROGRAM...)  runs each PROGRAM with typed answers, and stops unless its
#                    measures are exact and it prints what it read, byte for byte.
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${SETTINGS})

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(project_dir ${CMAKE_CURRENT_LIST_DIR}/../consumer/project)
set(tests_dir ${CMAKE_CURRENT_LIST_DIR}/..)

# On x86, fused multiply-add where the CPU can run it: the model must stay exact
# under it. The other targets of the presets fuse by default where they can.
if(X86)
    # The compiler, asked to build for this machine's CPU, says whether it has FMA.
    run_output(native ${CXX} -march=native -dM -E -x c++ /dev/null)
    if(native MATCHES "#define __FMA__ ")
        string(APPEND FLAGS " -mfma")
    else()
        message(STATUS "This CPU has no fused multiply-add: the consumer is built without -mfma")
    endif()
endif()

set(build_settings -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} "-DCMAKE_CXX_FLAGS=${FLAGS}")
if(TOOLCHAIN)
    list(APPEND build_settings -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
set(configure ${CMAKE_COMMAND} -S ${project_dir} ${build_settings})

# A consumer checks the model's measures itself, then fills a circle from its
# standard input and writes what it read.
function(run_consumers)
    set(typed ${WORK_DIR}/typed.txt)
    file(WRITE ${typed} "1.5e1 -2 0.25\n")
    foreach(program IN LISTS ARGN)
        expect_output(${program} ${typed} " Valore cordinata X:  Valore cordinata Y:  Valore raggio: \n15 -2 0.25\n"
            "${EMULATOR}" "${WINDOWS}")
    endforeach()
endfunction()

# Only the install's own pkg-config packages, none of the build machine's,
# with their paths below DESTDIR where it is given.
function(use_pkgconfig_of directory)
    set(ENV{PKG_CONFIG_LIBDIR} ${directory})
    unset(ENV{PKG_CONFIG_PATH})
    if(DESTDIR)
        set(ENV{PKG_CONFIG_SYSROOT_DIR} ${DESTDIR})
    else()
        unset(ENV{PKG_CONFIG_SYSROOT_DIR})
    endif()
endfunction()
