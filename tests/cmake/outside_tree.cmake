# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that a script that removes or empties a directory refuses one outside
# the tree it is given. Empties SCRATCH, a directory strictly below TREE, and
# lays it out as
#   SCRATCH/tree              a narrow tree for the script, with a file planted.txt;
#   SCRATCH/tree/link         a symbolic link to SCRATCH/beside;
#   SCRATCH/beside            a directory beside that tree, with a file planted.txt;
# then runs COMMAND, whose paths the caller points into that layout, and stops
# unless COMMAND fails saying REFUSED, as expect_failure.cmake takes a literal
# message, and leaves both planted files as they were.
#
#   cmake -DTREE=DIR -DSCRATCH=DIR -DREFUSED=TEXT -P outside_tree.cmake -- COMMAND...
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/expect_failure.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)

command_after_dashes(command)
if(NOT command OR REFUSED STREQUAL "")
    message(FATAL_ERROR "outside_tree.cmake: REFUSED and a COMMAND after -- are required")
endif()

require_below_tree("${TREE}" "${SCRATCH}" SCRATCH)
file(REMOVE_RECURSE ${SCRATCH})
set(planted ${SCRATCH}/tree/planted.txt ${SCRATCH}/beside/planted.txt)
foreach(file IN LISTS planted)
    file(WRITE ${file} "planted by outside_tree.cmake\n")
endforeach()
file(CREATE_LINK ${SCRATCH}/beside ${SCRATCH}/tree/link SYMBOLIC)

expect_failure("${REFUSED}" OFF "" ${command})
list(JOIN command " " shown)
foreach(file IN LISTS planted)
    set(content)
    if(EXISTS ${file})
        file(READ ${file} content)
    endif()
    if(NOT content STREQUAL "planted by outside_tree.cmake\n")
        message(FATAL_ERROR "${shown}\nrefused, yet ${file} is gone or changed")
    endif()
endforeach()
message(STATUS "refused, and removed nothing: ${REFUSED}")
