# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# What the consumer's steps share: the build's settings, how to configure a
# project as the build is configured, and how to run a consumer and check it.
# A step includes it after it has these variables:
#   SETTINGS  the file in which a build of cilindro's tests says how it is built
#             and runs its programs (tests/settings.cmake in its build tree, which
#             tests/CMakeLists.txt tells): the steps read its CILINDRO_SOURCE_DIR
#             and CILINDRO_BUILD_DIR; CONFIGURE_OPTIONS, the options that
#             configure a project as the build is; CXX, FLAGS, LINK_FLAGS,
#             LINKER_LAUNCHER and BUILD_TYPE, its compiler, compile and link
#             flags, the program a link runs through, and build type;
#             LIBDIR and LIBRARY; HEADERS, the model's; DEBIAN; PKG_CONFIG and
#             MESON; X86; WINDOWS; EXE_SUFFIX; and EMULATOR, the command that
#             runs the target's programs here (a list, empty where the build
#             machine runs them itself);
#   TREE      the tree it works in (tests/consumer in the build tree, or a check's
#             own), which WORK_DIR must be strictly below;
#   WORK_DIR  where the step works, emptied first: removed with all it holds,
#             and made anew. A step that works in a directory it knows by
#             another name (the install, in PREFIX) sets work_dir_name to that
#             name, for the refusal of a WORK_DIR outside TREE to say.
#   DESTDIR   where given, the root below which the install at PREFIX names
#             its paths as the system's own (Debian's packages unpacked there).
# It gives the step:
#   project_dir      the consumer project, tests/consumer/project;
#   tests_dir        tests/, for the tests' table of measures, and nothing else of theirs;
#   build_settings   the arguments that configure a project to be built as the build is:
#                    CONFIGURE_OPTIONS, its flags FLAGS where -mfma joins them;
#   configure        the command that configures the consumer project: ${configure} -B DIR ...;
#   cpu_fma          ON where the target is x86 and this machine's CPU has fused
#                    multiply-add (the consumer is then given -mfma), OFF elsewhere;
#   run_consumers(PROGRAM...)  runs each PROGRAM with typed answers, and stops unless its
#                    measures are exact and it prints what it read, byte for byte;
#   use_pkgconfig_of(DIRECTORY FROM)  pkg-config's search, below.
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
# FLAGS is then the consumer's flags: the build's, and -mfma, in the place of
# the build's in CONFIGURE_OPTIONS.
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
