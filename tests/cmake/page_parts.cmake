# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# That a web page is made again when any of its parts changes, in a build
# made as the build is:
#
#   cmake -DSETTINGS=FILE -DTREE=DIR -DWORK_DIR=DIR -P page_parts.cmake
#
# In WORK_DIR, strictly below TREE, emptied first, it builds the project of
# tests/page/parts with copies of the scripts that make pages, then changes
# each part in turn (the template, a script, a module's program, each of those
# scripts) and builds again: the page must be made again, and come out other.
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)
include(${SETTINGS})

require_below_tree("${TREE}" "${WORK_DIR}" WORK_DIR)
file(REMOVE_RECURSE "${WORK_DIR}")
set(source "${WORK_DIR}/source")
set(build "${WORK_DIR}/build")
file(COPY "${CILINDRO_SOURCE_DIR}/tests/page/parts/" DESTINATION "${source}")
foreach(script IN ITEMS cmake/web.cmake cmake/web_module_pre.js cmake/web_page.cmake cmake/web_program.cmake
                       tests/cmake/tree.cmake)
    cmake_path(GET script PARENT_PATH folder)
    file(COPY "${CILINDRO_SOURCE_DIR}/${script}" DESTINATION "${source}/${folder}")
endforeach()

run(${CMAKE_COMMAND} -S "${source}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
    "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}")
run(${CMAKE_COMMAND} --build "${build}")
set(page "${build}/page.html")
file(READ "${page}" before)

# change(FILE FROM TO): changes the part FILE, FROM in it made TO, builds
# again, and stops unless the page came out otherwise, or, for FILE
# tests/cmake/tree.cmake, whose change is a file that the page's script then
# makes, unless that file is there.
function(change file from to)
    file(READ "${source}/${file}" text)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "page_parts.cmake: ${file} has no ${from}")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE "${source}/${file}" "${text}")
    run(${CMAKE_COMMAND} --build "${build}")
    file(READ "${page}" after)
    if((file STREQUAL "tests/cmake/tree.cmake" AND NOT EXISTS "${page}.runs")
       OR (NOT file STREQUAL "tests/cmake/tree.cmake" AND after STREQUAL before))
        message(FATAL_ERROR "page_parts.cmake: the page was not made again after ${file} changed")
    endif()
    set(before "${after}" PARENT_SCOPE)
endfunction()

change(page.html.in "<title>parts</title>" "<title>parts changed</title>")
change(script.js "\"use strict\";" "\"use strict\"; // changed")
change(one.cpp "\"one\"" "\"two\"")
change(cmake/web.cmake "-sMALLOC=emmalloc -Oz" "-sMALLOC=emmalloc -O2")
change(cmake/web_module_pre.js "Module[" "Module.changed = 1;\nModule[")
change(cmake/web_page.cmake "string(REGEX REPLACE \"\\n$\" \"\" \${name} \"\${text}\")" "set(\${name} \"\${text}\")")
change(cmake/web_program.cmake "file(WRITE" "string(REPLACE \"two\" \"six\" text \"\${text}\")\nfile(WRITE")
change(tests/cmake/tree.cmake "function(require_below_tree "
    "if(DEFINED OUTPUT)\n    file(WRITE \"\${OUTPUT}.runs\" \"\")\nendif()\nfunction(require_below_tree ")
