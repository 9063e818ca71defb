# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The release as published, in build/dist/ of the source tree: every package the package presets
# make, the source release, and one SHA256SUMS of exactly them.
#
#   cmake -P packaging/dist.cmake      (from anywhere; it works on the tree it is in)
#
# Each package preset is configured, built and packed with the presets of its name into
# build/dist-work/; the source release is made in a build of its own there. It empties build/dist/
# and build/dist-work/ first, and nothing else; two packings of one file name stop it.
cmake_minimum_required(VERSION 3.25)

get_filename_component(source ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(${source}/tests/cmake/presets.cmake)
include(${source}/tests/cmake/tree.cmake)
set(tree ${source}/build)
set(dist ${tree}/dist)
set(work ${tree}/dist-work)
file(MAKE_DIRECTORY ${tree})
foreach(folder ${dist} ${work})
    require_below_tree(${tree} ${folder} "the folder")
    file(REMOVE_RECURSE ${folder})
endforeach()
file(MAKE_DIRECTORY ${dist} ${work})

# step(WHAT COMMAND...): COMMAND run in the source tree, or the script stopped.
function(step what)
    message(STATUS "dist: ${what}")
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${source} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "dist.cmake: ${what} failed (${status}): ${command}")
    endif()
endfunction()

cilindro_presets(presets package DIRECTORY ${source})
if(NOT presets)
    message(FATAL_ERROR "dist.cmake: CMake lists no package preset")
endif()
set(folders "")
foreach(preset IN LISTS presets)
    step("configuring ${preset}" ${CMAKE_COMMAND} --preset ${preset})
    step("building ${preset}" ${CMAKE_COMMAND} --build --preset ${preset})
    step("packing ${preset}" ${CMAKE_CPACK_COMMAND} --preset ${preset} -B ${work}/${preset})
    list(APPEND folders ${work}/${preset})
endforeach()
step("configuring the source release's build" ${CMAKE_COMMAND} -S ${source} -B ${work}/source
    -DBUILD_TESTING=OFF)
step("making the source release" ${CMAKE_COMMAND} --build ${work}/source --target cilindro_source_release)
list(APPEND folders ${work}/source/packages)

# What each packing made is what its sums list.
set(published "")
foreach(folder IN LISTS folders)
    file(GLOB sums_files ${folder}/SHA256SUMS ${folder}/*.sha256)
    if(NOT sums_files)
        message(FATAL_ERROR "dist.cmake: ${folder} has no sums of what it packed")
    endif()
    foreach(sums_file IN LISTS sums_files)
        file(STRINGS ${sums_file} lines)
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "^[0-9a-f]+  ([^/]+)$")
                message(FATAL_ERROR "dist.cmake: ${sums_file} has a line that is no sum of a file: ${line}")
            endif()
            set(name ${CMAKE_MATCH_1})
            if(EXISTS ${dist}/${name})
                message(FATAL_ERROR "dist.cmake: two packings make ${name}, the second in ${folder}")
            endif()
            file(COPY_FILE ${folder}/${name} ${dist}/${name})
            list(APPEND published ${dist}/${name})
        endforeach()
    endforeach()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} "-DFILES=${published}" -DOUTPUT=${dist}/SHA256SUMS
    -P ${source}/packaging/sha256sums.cmake COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${work})
message(STATUS "dist: the release is in ${dist}, with its SHA256SUMS")
