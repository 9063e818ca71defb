# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# For the consumer's steps that build it by hand, with the variables of
# consumer_common.cmake: it gives
#   compile                          the build's compiler and flags, in C++17 (the
#                                    .pc names no standard, as the README says), at -O2;
#   pkgconfig_build(PROGRAM FLAGS...) the consumer built by hand into PROGRAM, as
#                                    pkg-config says of cilindro, with FLAGS after
#                                    what it gives, through the build's linker
#                                    launcher where it has one; pkg-config and
#                                    the compiler run in WORK_DIR, where
#                                    use_pkgconfig_of() names the install from.
include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)

separate_arguments(compile UNIX_COMMAND "${CXX} ${FLAGS} -std=c++17 -O2")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")
function(pkgconfig_build program)
    foreach(what cflags libs)
        run_output(said IN ${WORK_DIR} ${PKG_CONFIG} --${what} cilindro)
        separate_arguments(${what} UNIX_COMMAND "${said}")
    endforeach()
    run(IN ${WORK_DIR} ${LINKER_LAUNCHER} ${compile} ${cflags} ${ARGN} -I${tests_dir} ${project_dir}/consumer.cpp ${link_flags} ${libs} -o ${program})
endfunction()
