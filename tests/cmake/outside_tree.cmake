# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that a script that removes or empties a directory refuses one outside
# its tree, and takes one below it however it is named. In SCRATCH, strictly
# below TREE, emptied first, it lays out
#   SCRATCH/tree              a narrow tree for the script, with a file planted.txt;
#   SCRATCH/tree/link         a symbolic link to SCRATCH/beside;
#   SCRATCH/tree/dangling     a symbolic link to SCRATCH/beside/gone, which is not there;
#   SCRATCH/through           a symbolic link to SCRATCH/tree;
#   SCRATCH/beside            a directory beside that tree, with a file planted.txt;
# then runs COMMAND, pointed into it by the caller, which must fail saying
# REFUSED (a literal message, as expect_failure.cmake takes it), or with
# ACCEPTED, succeed; either way leaving both planted files as they were.
#
#   cmake -DTREE=DIR -DSCRATCH=DIR (-DREFUSED=TEXT | -DACCEPTED=ON) -P outside_tree.cmake -- COMMAND...
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/expect_failure.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)

command_after_dashes(command)
if(NOT command OR ("${REFUSED}" STREQUAL "" AND NOT ACCEPTED) OR (NOT "${REFUSED}" STREQUAL "" AND ACCEPTED))
    message(FATAL_ERROR "outside_tree.cmake: a COMMAND after --, and REFUSED or ACCEPTED, are required")
endif()

require_below_tree("${TREE}" "${SCRATCH}" SCRATCH)
file(REMOVE_RECURSE ${SCRATCH})
set(planted ${SCRATCH}/tree/planted.txt ${SCRATCH}/beside/planted.txt)
foreach(file IN LISTS planted)
    file(WRITE ${file} "planted by outside_tree.cmake\n")
endforeach()
file(CREATE_LINK ${SCRATCH}/beside ${SCRATCH}/tree/link SYMBOLIC)
file(CREATE_LINK ${SCRATCH}/beside/gone ${SCRATCH}/tree/dangling SYMBOLIC)
file(CREATE_LINK ${SCRATCH}/tree ${SCRATCH}/through SYMBOLIC)

list(JOIN command " " shown)
if(ACCEPTED)
    run(${command})
    set(outcome "taken")
else()
    expect_failure("${REFUSED}" OFF "" ${command})
    set(outcome "refused")
endif()
foreach(file IN LISTS planted)
    set(content)
    if(EXISTS ${file})
        file(READ ${file} content)
    endif()
    if(NOT content STREQUAL "planted by outside_tree.cmake\n")
        message(FATAL_ERROR "${shown}\n${outcome}, yet ${file} is gone or changed")
    endif()
endforeach()
message(STATUS "${outcome}, and the planted files left as they were")
