# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# One program of a web module that holds several (cmake/web.cmake): its LLVM text, main() renamed
# NAME, compiled to an object of the module:
#
#   cmake -DTREE=DIR -DIR=FILE -DOUTPUT=FILE -DNAME=SYMBOL -DCOMPILER=EM++ -P web_program.cmake
#
# IR (-S -emit-llvm) must define main() once, taking no arguments. OUTPUT and OUTPUT.ll are
# strictly below TREE.
include(${CMAKE_CURRENT_LIST_DIR}/../tests/cmake/tree.cmake)

foreach(variable IN ITEMS IR OUTPUT NAME COMPILER)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "web_program.cmake: -D${variable}=... is required")
    endif()
endforeach()
require_below_tree("${TREE}" "${OUTPUT}" OUTPUT)

file(READ "${IR}" text)
string(REGEX MATCHALL "\ndefine [^\n]* @main\\(" defined "${text}")
string(REGEX MATCHALL "\ndefine [^\n]* @main\\(\\)" defined_without_arguments "${text}")
list(LENGTH defined count)
list(LENGTH defined_without_arguments count_without_arguments)
if(NOT count EQUAL 1 OR NOT count_without_arguments EQUAL 1)
    message(FATAL_ERROR "web_program.cmake: ${IR} does not define main() once, taking no arguments")
endif()
string(REGEX REPLACE "@main([^A-Za-z0-9_.$])" "@${NAME}\\1" text "${text}")
file(WRITE "${OUTPUT}.ll" "${text}")
execute_process(COMMAND "${COMPILER}" -Oz -c "${OUTPUT}.ll" -o "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "web_program.cmake: ${COMPILER} could not compile ${OUTPUT}.ll (${status})")
endif()
