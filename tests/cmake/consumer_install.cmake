# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Installs the build into PREFIX, as the consumers that use an install find
# it, and checks that the install holds the files it should, and no others,
# with the CMake package in CMAKEDIR below PREFIX; and, first, that each of
# its components, installed alone, holds its own files and no others:
# cilindro_program the program, its pages and its texts, cilindro_development
# the model. It empties PREFIX, strictly below TREE, before each install.
#
#   cmake -DSETTINGS=... -DTREE=... -DPREFIX=... -DCMAKEDIR=... -P consumer_install.cmake
cmake_minimum_required(VERSION 3.25)

set(WORK_DIR ${PREFIX})
set(work_dir_name PREFIX)
include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

string(TOLOWER "${BUILD_TYPE}" config)
if(config STREQUAL "")
    set(config noconfig)
endif()
list(TRANSFORM HEADERS PREPEND include/cilindro/ OUTPUT_VARIABLE headers)
set(program_files bin/cilindro${EXE_SUFFIX})
set(development_files ${headers}
    ${LIBDIR}/${LIBRARY} ${LIBDIR}/pkgconfig/cilindro.pc
    ${CMAKEDIR}/cilindroConfig.cmake ${CMAKEDIR}/cilindroConfigVersion.cmake
    ${CMAKEDIR}/cilindroTargets.cmake ${CMAKEDIR}/cilindroTargets-${config}.cmake)
if(DEBIAN)
    list(APPEND program_files share/man/man1/cilindro.1.gz
        share/doc/cilindro/copyright share/doc/cilindro/changelog.gz)
    list(APPEND development_files share/doc/libcilindro-dev/copyright share/doc/libcilindro-dev/changelog.gz)
elseif(WINDOWS)
    # Windows reads no manual page, and its texts end their lines in CR LF.
    list(APPEND program_files share/doc/cilindro/LICENSE.txt share/doc/cilindro/changelog.txt)
    list(APPEND development_files share/doc/cilindro/model.md)
elseif(EXE_SUFFIX STREQUAL ".js")
    # WebAssembly's program, JavaScript with an interpreter line, is named
    # without its .js, to run by name, and the page that runs it in a browser
    # is with its texts; it has no manual page.
    set(program_files bin/cilindro share/doc/cilindro/cilindro.html share/doc/cilindro/LICENSE
        share/doc/cilindro/changelog)
    list(APPEND development_files share/doc/cilindro/model.md)
else()
    list(APPEND program_files share/man/man1/cilindro.1 share/doc/cilindro/LICENSE share/doc/cilindro/changelog)
    list(APPEND development_files share/doc/cilindro/model.md)
endif()

# expect_install(WHAT FILE... [COMPONENT NAME]): PREFIX emptied, the install
# (of the component NAME alone) there holds exactly the FILEs.
function(expect_install what)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" COMPONENT "")
    set(component)
    if(arg_COMPONENT)
        set(component --component ${arg_COMPONENT})
    endif()
    file(REMOVE_RECURSE ${PREFIX})
    run(${CMAKE_COMMAND} --install ${CILINDRO_BUILD_DIR} --prefix ${PREFIX} ${component})
    file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
    expect_same_items("${arg_UNPARSED_ARGUMENTS}" "${installed}" "${what} lacks" "${what} holds what it should not")
endfunction()
expect_install("the install of cilindro_program alone" ${program_files} COMPONENT cilindro_program)
expect_install("the install of cilindro_development alone" ${development_files} COMPONENT cilindro_development)
# Last the whole install, which the consumers' steps use.
expect_install("the install" ${program_files} ${development_files})
