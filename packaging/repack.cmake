# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The steps of archive_repack.cmake and debian_repack.cmake: one that fails removes the package,
# since CPack copies what its scripts leave into the packages' folder.
#   repack_failed(PACKAGE MESSAGE...)  removes PACKAGE and stops, saying MESSAGE;
#   repack_run(PACKAGE COMMAND...)     runs COMMAND, or repack_failed.
get_filename_component(repack_script "${CMAKE_PARENT_LIST_FILE}" NAME)
function(repack_failed package)
    file(REMOVE ${package})
    list(JOIN ARGN "" message)
    message(FATAL_ERROR "${repack_script}: ${package}: ${message}; the package is removed")
endfunction()
function(repack_run package)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_QUIET)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        repack_failed(${package} "${command} failed (${status})")
    endif()
endfunction()
