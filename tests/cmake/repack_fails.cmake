# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that a repack that fails (packaging/repack.cmake) leaves no package:
# in WORK, strictly below TREE, emptied first, it plants PACKAGE, a file named
# as a package that holds none, and stops unless COMMAND, a repack of it,
# fails saying MESSAGE (a literal one, as expect_failure.cmake takes it) and
# leaves no file PACKAGE. In MESSAGE and COMMAND, @package@ stands for its path.
#
#   cmake -DTREE=DIR -DWORK=DIR -DPACKAGE=NAME -DMESSAGE=TEXT -P repack_fails.cmake -- COMMAND...
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/expect_failure.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)

command_after_dashes(command)
if(NOT command OR "${PACKAGE}" STREQUAL "" OR "${MESSAGE}" STREQUAL "")
    message(FATAL_ERROR "repack_fails.cmake: a PACKAGE, a MESSAGE and a COMMAND after -- are required")
endif()
require_below_tree("${TREE}" "${WORK}" WORK)
file(REMOVE_RECURSE "${WORK}")
set(package "${WORK}/${PACKAGE}")
file(WRITE "${package}" "not a package\n")
string(CONFIGURE "${MESSAGE}" message @ONLY)
string(CONFIGURE "${command}" command @ONLY)
expect_failure("${message}" FALSE "" ${command})
if(EXISTS "${package}")
    message(FATAL_ERROR "repack_fails.cmake: the repack failed, and left its package ${package}")
endif()
