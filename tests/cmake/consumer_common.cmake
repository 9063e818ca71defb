# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# What the consumer's steps share. A step includes it once it has:
#   SETTINGS  the build's settings (tests/settings.cmake, whose variables
#             tests/CMakeLists.txt tells);
#   TREE      the tree it works in (tests/consumer in the build tree, or a
#             check's own);
#   WORK_DIR  where it works, strictly below TREE, emptied first (removed with
#             all it holds, and made anew). A step that works in a directory
#             it knows by another name (the install's PREFIX) sets
#             work_dir_name to that name, for the refusal to say;
#   DESTDIR   where given, the root below which the install at PREFIX names
#             its paths as the system's own (Debian's packages unpacked there).
# It gives the step:
#   project_dir, tests_dir  the consumer project; tests/, for the table of measures;
#   build_settings   the options that configure a project as the build is, and
#   FLAGS            its compile flags, both with -mfma where cpu_fma is ON;
#   configure        the configure of the consumer project: ${configure} -B DIR ...;
#   cpu_fma          ON where the target is x86 and this machine's CPU has
#                    fused multiply-add, OFF elsewhere;
#   compile          the build's compiler and flags, in C++17 (the .pc names
#                    no standard, as the README says), at -O2;
#   run_consumers(PROGRAM...), use_pkgconfig_of(DIRECTORY FROM) and
#   pkgconfig_build(PROGRAM FLAGS...), below.
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cpu_fma.cmake)
include(${SETTINGS})

if(NOT DEFINED work_dir_name)
    set(work_dir_name WORK_DIR)
endif()
require_below_tree("${TREE}" "${WORK_DIR}" ${work_dir_name})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(project_dir ${CMAKE_CURRENT_LIST_DIR}/../consumer/project)
set(tests_dir ${CMAKE_CURRENT_LIST_DIR}/..)

# On x86, fused multiply-add where the CPU can run it: the model must stay exact
# under it. The other targets of the presets fuse by default where they can.
set(build_settings ${CONFIGURE_OPTIONS})
set(cpu_fma OFF)
if(X86)
    cilindro_cpu_fma(cpu_fma ${CXX})
    if(cpu_fma)
        string(APPEND FLAGS " -mfma")
        list(TRANSFORM build_settings REPLACE "^-DCMAKE_CXX_FLAGS=.*" "-DCMAKE_CXX_FLAGS=${FLAGS}")
        if(NOT "-DCMAKE_CXX_FLAGS=${FLAGS}" IN_LIST build_settings)
            message(FATAL_ERROR "CONFIGURE_OPTIONS give no CMAKE_CXX_FLAGS to add -mfma to: ${CONFIGURE_OPTIONS}")
        endif()
    else()
        message(STATUS "This CPU has no fused multiply-add: the consumer is built without -mfma")
    endif()
endif()
set(configure ${CMAKE_COMMAND} -S ${project_dir} ${build_settings})

# run_consumers(PROGRAM...): runs each, with typed answers, and stops unless it
# prints what it read, byte for byte: a consumer checks the model's measures
# itself, then fills a circle from its standard input and writes what it read.
function(run_consumers)
    set(typed ${WORK_DIR}/typed.txt)
    file(WRITE ${typed} "1.5e1 -2 0.25\n")
    foreach(program IN LISTS ARGN)
        expect_output(${program} ${typed} " Valore cordinata X:  Valore cordinata Y:  Valore raggio: \n15 -2 0.25\n"
            "${EMULATOR}" "${WINDOWS}")
    endforeach()
endfunction()

# use_pkgconfig_of(DIRECTORY FROM): only the install's own pkg-config
# packages, in DIRECTORY, none of the build machine's, with their paths below
# DESTDIR where it is given; both named relative to FROM, the folder in which
# the step runs pkg-config and the compiler. So the paths pkg-config says are
# the build tree's own names, whatever folder holds the tree: pkgconf
# prepends a sysroot that holds a blank twice, and escapes each byte of a
# letter outside ASCII on its own, which Meson, reading UTF-8, cannot read.
function(use_pkgconfig_of directory from)
    file(RELATIVE_PATH directory ${from} ${directory})
    set(ENV{PKG_CONFIG_LIBDIR} ${directory})
    unset(ENV{PKG_CONFIG_PATH})
    if(DESTDIR)
        file(RELATIVE_PATH root ${from} ${DESTDIR})
        set(ENV{PKG_CONFIG_SYSROOT_DIR} ${root})
    else()
        unset(ENV{PKG_CONFIG_SYSROOT_DIR})
    endif()
endfunction()

# pkgconfig_build(PROGRAM FLAGS...): the consumer built by hand into PROGRAM,
# as pkg-config says of cilindro, with FLAGS after what it gives, through the
# build's linker launcher where it has one; run in WORK_DIR, where
# use_pkgconfig_of() names the install from.
separate_arguments(compile UNIX_COMMAND "${CXX} ${FLAGS} -std=c++17 -O2")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")
function(pkgconfig_build program)
    foreach(what cflags libs)
        run_output(said IN ${WORK_DIR} ${PKG_CONFIG} --${what} cilindro)
        separate_arguments(${what} UNIX_COMMAND "${said}")
    endforeach()
    run(IN ${WORK_DIR} ${LINKER_LAUNCHER} ${compile} ${cflags} ${ARGN} -I${tests_dir} ${project_dir}/consumer.cpp
        ${link_flags} ${libs} -o ${program})
endfunction()
