# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Builds the consumer project on the model the way a user's project would, and
# runs it: its measures must be exact, and its Cerchio() must read standard input.
#
#   cmake -DSETTINGS=... -DMODE=installed|subproject|pkgconfig|meson -DWORK_DIR=... [-DPREFIX=...]
#         -P check.cmake
#
# SETTINGS is the file in which a build of cilindro's tests says how it is
# built (tests/consumer/settings.cmake in its build tree), for the consumer to
# be built alike: CILINDRO_SOURCE_DIR and CILINDRO_BUILD_DIR; GENERATOR,
# MAKE_PROGRAM, CXX, TOOLCHAIN, BUILD_TYPE; FLAGS and LINK_FLAGS, its compile
# and link flags; LIBDIR, its library directory under the install prefix, and
# LIBRARY, the model's file name there; DEBIAN, true where the install is laid
# out as Debian's packages; PKG_CONFIG and MESON; X86, true for an x86 target;
# WINDOWS, for a Windows one; EXE_SUFFIX, the target's ending of a program's
# name; and EMULATOR, the command line that runs the target's programs here
# (empty where the build machine runs them itself). WORK_DIR is where it
# works. PREFIX, where given, is an install made otherwise (a package
# unpacked), which the modes that install use in place of their own.
#
# installed:  installs CILINDRO_BUILD_DIR into a prefix under WORK_DIR and finds
#             it there with find_package(cilindro 1.0 CONFIG REQUIRED), also as
#             CMake 3.22 would;
# subproject: adds CILINDRO_SOURCE_DIR with add_subdirectory, GoogleTest out of
#             reach, and builds none of cilindro's program;
# pkgconfig:  installs it likewise, and compiles and links the consumer with the
#             compiler alone, at -O2, from what pkg-config says of cilindro;
# meson:      installs it likewise, and builds the consumer with Meson in
#             release, finding the model with dependency('cilindro').
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../run.cmake)
include(${SETTINGS})

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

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
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")

# How a project is configured to be built as this build is.
set(build_settings -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} "-DCMAKE_CXX_FLAGS=${FLAGS}")
if(TOOLCHAIN)
    list(APPEND build_settings -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
# ${configure} -B BUILD_DIR ...: configures the consumer project in BUILD_DIR.
set(configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} ${build_settings})
set(consumer ${WORK_DIR}/build/consumer${EXE_SUFFIX})
set(consumers ${consumer})  # the programs built, each run and checked at the end
set(tests_dir ${CMAKE_CURRENT_LIST_DIR}/..)  # the tests' table of measures, and nothing else of theirs

if(NOT MODE STREQUAL "subproject" AND DEFINED PREFIX)
    set(prefix ${PREFIX})  # an install made otherwise, such as a package's
elseif(NOT MODE STREQUAL "subproject")
    set(prefix ${WORK_DIR}/prefix)
    run(${CMAKE_COMMAND} --install ${CILINDRO_BUILD_DIR} --prefix ${prefix})
    # The install holds these files, and no others.
    set(package_dir ${LIBDIR}/cmake/cilindro)
    string(TOLOWER "${BUILD_TYPE}" config)
    if(config STREQUAL "")
        set(config noconfig)
    endif()
    set(expected_files bin/cilindro${EXE_SUFFIX}
        include/cilindro/geometry/punto.h include/cilindro/geometry/cerchio.h include/cilindro/geometry/cilindro.h
        ${LIBDIR}/${LIBRARY} ${LIBDIR}/pkgconfig/cilindro.pc
        ${package_dir}/cilindroConfig.cmake ${package_dir}/cilindroConfigVersion.cmake
        ${package_dir}/cilindroTargets.cmake ${package_dir}/cilindroTargets-${config}.cmake)
    if(DEBIAN)
        list(APPEND expected_files share/man/man1/cilindro.1.gz
            share/doc/cilindro/copyright share/doc/cilindro/changelog.gz
            share/doc/libcilindro-dev/copyright share/doc/libcilindro-dev/changelog.gz)
    else()
        list(APPEND expected_files share/man/man1/cilindro.1
            share/doc/cilindro/README.md share/doc/cilindro/LICENSE share/doc/cilindro/changelog)
    endif()
    file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
    list(SORT installed)
    list(SORT expected_files)
    if(NOT installed STREQUAL expected_files)
        list(JOIN installed "\n  " installed)
        list(JOIN expected_files "\n  " expected_files)
        message(FATAL_ERROR "the install gave\n  ${installed}\nand not\n  ${expected_files}")
    endif()
endif()
if(NOT MODE STREQUAL "subproject")
    # Only the install's own packages: none of the build machine's.
    set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/${LIBDIR}/pkgconfig)
    unset(ENV{PKG_CONFIG_PATH})
endif()

if(MODE STREQUAL "installed")
    run(${configure} -B ${WORK_DIR}/build -DCMAKE_PREFIX_PATH=${prefix})
    run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
    # Also as CMake 3.22 reads the package, which takes no file sets from it.
    run(${configure} -B ${WORK_DIR}/build-cmake-3.22 -DCMAKE_PREFIX_PATH=${prefix} -DCONSUMER_CMAKE_VERSION=3.22.1)
    run(${CMAKE_COMMAND} --build ${WORK_DIR}/build-cmake-3.22)
    list(APPEND consumers ${WORK_DIR}/build-cmake-3.22/consumer${EXE_SUFFIX})
elseif(MODE STREQUAL "subproject")
    # GoogleTest out of reach, packaged and from its sources: the parent, whose
    # include(CTest) turns BUILD_TESTING on, must configure without it.
    run(${configure} -B ${WORK_DIR}/build -DCILINDRO_SUBPROJECT=${CILINDRO_SOURCE_DIR} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
        -DCILINDRO_GOOGLETEST_SOURCES=${WORK_DIR}/no-googletest)
    run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
    # The consumer asked for the model alone: its build makes no program of cilindro's.
    file(GLOB_RECURSE programs ${WORK_DIR}/build/cilindro/cilindro${EXE_SUFFIX})
    if(programs)
        message(FATAL_ERROR "the consumer's build made cilindro's program: ${programs}")
    endif()
elseif(MODE STREQUAL "pkgconfig")
    run(${PKG_CONFIG} --atleast-version=1.0 cilindro)
    separate_arguments(compile_flags UNIX_COMMAND "${FLAGS}")
    separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")
    file(MAKE_DIRECTORY ${WORK_DIR}/build)
    # pkgconfig_build(PROGRAM FLAGS...): the consumer, built by hand as pkg-config
    # says, and as the build compiles, at -O2 (under which g++ fuses a multiply
    # and an add), with FLAGS after what pkg-config gives.
    function(pkgconfig_build program)
        foreach(what cflags libs)
            run_output(said ${PKG_CONFIG} --${what} cilindro)
            separate_arguments(${what} UNIX_COMMAND "${said}")
        endforeach()
        run(${CXX} ${compile_flags} -O2 ${cflags} ${ARGN} -I${tests_dir} ${CMAKE_CURRENT_LIST_DIR}/consumer.cpp
            ${link_flags} ${libs} -o ${program})
    endfunction()
    pkgconfig_build(${consumer})

    # The control: the same build, but free to fuse, must come out inexact
    # wherever the target fuses multiply and add. So the flags that build the
    # consumer are the ones that keep it exact.
    run_output(cflags ${PKG_CONFIG} --cflags cilindro)
    separate_arguments(cflags UNIX_COMMAND "${cflags}")
    run_output(macros ${CXX} ${compile_flags} -O2 ${cflags} -ffp-contract=fast -dM -E -x c++ /dev/null)
    if(macros MATCHES "#define (__FP_FAST_FMA|__FMA__|__ARM_FEATURE_FMA) ")
        set(fused ${WORK_DIR}/build/consumer-fused${EXE_SUFFIX})
        pkgconfig_build(${fused} -ffp-contract=fast)
        # It names each measure that is not the model's own on standard error.
        execute_process(COMMAND ${emulator} ${fused} INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE err)
        if(NOT err MATCHES ", expected ")
            message(FATAL_ERROR "built with -ffp-contract=fast, the consumer still gives the exact measures: "
                                "its build proves nothing\n${err}")
        endif()
    else()
        message(STATUS "this target does not fuse multiply and add: no control build")
    endif()

    # The model installed with an absolute library directory, which its .pc
    # names as it is.
    if(NOT DEFINED PREFIX)
        set(absolute ${WORK_DIR}/absolute)
        run(${CMAKE_COMMAND} -S ${CILINDRO_SOURCE_DIR} -B ${absolute}/build ${build_settings} -DBUILD_TESTING=OFF
            -DCMAKE_INSTALL_PREFIX=${absolute} -DCMAKE_INSTALL_LIBDIR=${absolute}/lib)
        run(${CMAKE_COMMAND} --build ${absolute}/build --target cilindro_geometry)
        run(${CMAKE_COMMAND} --install ${absolute}/build --component cilindro_development)
        set(ENV{PKG_CONFIG_LIBDIR} ${absolute}/lib/pkgconfig)
        pkgconfig_build(${WORK_DIR}/build/consumer-absolute-libdir${EXE_SUFFIX})
        list(APPEND consumers ${WORK_DIR}/build/consumer-absolute-libdir${EXE_SUFFIX})
    endif()
elseif(MODE STREQUAL "meson")
    run(${CMAKE_COMMAND} -E env CXX=${CXX} CXXFLAGS=${FLAGS} "LDFLAGS=${FLAGS} ${LINK_FLAGS}"
        ${MESON} setup --buildtype=release ${WORK_DIR}/build ${CMAKE_CURRENT_LIST_DIR})
    run(${MESON} compile -C ${WORK_DIR}/build)
else()
    message(FATAL_ERROR "MODE is installed, subproject, pkgconfig or meson, not '${MODE}'")
endif()

# A project that adds cilindro as a subproject installs none of it unless it asks.
if(MODE STREQUAL "subproject")
    run(${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${WORK_DIR}/prefix)
    file(GLOB_RECURSE installed ${WORK_DIR}/prefix/*)
    if(installed)
        message(FATAL_ERROR "the subproject installed files of its own: ${installed}")
    endif()
endif()

set(typed ${WORK_DIR}/typed.txt)
file(WRITE ${typed} "1.5e1 -2 0.25\n")
set(expected " Valore cordinata X:  Valore cordinata Y:  Valore raggio: \n15 -2 0.25\n")
if(WINDOWS)  # a stream in text mode ends its lines as the platform does
    string(REPLACE "\n" "\r\n" expected "${expected}")
endif()
string(HEX "${expected}" expected_bytes)
foreach(program IN LISTS consumers)
    # The outputs go to files, compared byte for byte in hexadecimal: CMake turns
    # CR LF into LF in an OUTPUT_VARIABLE, and in what file(READ) reads as text.
    execute_process(COMMAND ${emulator} ${program} INPUT_FILE ${typed}
        RESULT_VARIABLE status OUTPUT_FILE ${WORK_DIR}/stdout.txt ERROR_FILE ${WORK_DIR}/stderr.txt)
    file(READ ${WORK_DIR}/stdout.txt out_bytes HEX)
    file(READ ${WORK_DIR}/stderr.txt err_bytes HEX)
    if(NOT status EQUAL 0 OR NOT out_bytes STREQUAL expected_bytes OR NOT err_bytes STREQUAL "")
        file(READ ${WORK_DIR}/stdout.txt out)
        file(READ ${WORK_DIR}/stderr.txt err)
        message(FATAL_ERROR "${program}: exit status ${status}\nstdout [${out}] (${out_bytes})\n"
                            "expected [${expected}] (${expected_bytes})\nstderr [${err}]")
    endif()
endforeach()
