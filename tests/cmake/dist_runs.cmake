# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks packaging/dist.cmake on a stand-in of the project small enough to
# pack in a second: a tree in WORK, a directory strictly below TREE, with
# the folders of dist.cmake and of the scripts it runs, packaging/ and
# tests/cmake/, copied from SOURCE (the project's tree), and a project of its
# own: two package presets, one and two, each of which builds its "program",
# a text made from the tree's program.in (as the project's presets build
# their programs from the sources), and packs it into a .tar.gz of the
# preset's name with its SHA256SUMS, and a source release. With both presets built, as the
# workflows leave the tree, dist.cmake is run three times there:
#   - in a tree with no release yet: WORK/build/dist holds the two archives
#     and the source release, each holding the program.in of that time, and
#     a SHA256SUMS that lists exactly them;
#   - again, in the tree that now has a release, with a stray file planted in
#     build/dist: the same release, and no stray file;
#   - after a change of program.in, which no one has built: the release holds
#     the changed program.
# It stops at the first that is not so.
#
#   cmake -DSOURCE=DIR -DTREE=DIR -DWORK=DIR -P dist_runs.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)

if("${SOURCE}" STREQUAL "" OR NOT EXISTS "${SOURCE}/packaging/dist.cmake")
    message(FATAL_ERROR "dist_runs.cmake: SOURCE, the project's tree, with packaging/dist.cmake, is required")
endif()
require_below_tree("${TREE}" "${WORK}" WORK)
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/packaging" DESTINATION "${WORK}")
file(COPY "${SOURCE}/tests/cmake" DESTINATION "${WORK}/tests")

# The stand-in: its program, packed by CPack as the project's is, and its
# source release, each with its sums, as the project's packings write them.
file(WRITE "${WORK}/CMakeLists.txt" [=[
cmake_minimum_required(VERSION 3.25)
project(standin NONE)
set(sums "${CMAKE_CURRENT_SOURCE_DIR}/packaging/sha256sums.cmake")
add_custom_command(OUTPUT program.txt COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_CURRENT_SOURCE_DIR}/program.in"
    program.txt DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/program.in" VERBATIM)
add_custom_target(program ALL DEPENDS program.txt)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/program.txt" DESTINATION .)
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME "${STANDIN_PRESET}")
set(CPACK_POST_BUILD_SCRIPTS "${sums}")
include(CPack)
set(release "${CMAKE_CURRENT_BINARY_DIR}/packages/standin.tar.gz")
add_custom_target(cilindro_source_release
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packages"
    COMMAND "${CMAKE_COMMAND}" -E tar czf "${release}" -- program.in
    COMMAND "${CMAKE_COMMAND}" "-DFILES=${release}" "-DOUTPUT=${release}.sha256" -P "${sums}"
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" VERBATIM)
]=])
file(WRITE "${WORK}/CMakePresets.json" "{
  \"version\": 6,
  \"configurePresets\": [
    {\"name\": \"one\", \"generator\": \"Ninja\", \"binaryDir\": \"\${sourceDir}/build/one\",
     \"cacheVariables\": {\"STANDIN_PRESET\": \"one\"}},
    {\"name\": \"two\", \"generator\": \"Ninja\", \"binaryDir\": \"\${sourceDir}/build/two\",
     \"cacheVariables\": {\"STANDIN_PRESET\": \"two\"}}
  ],
  \"buildPresets\": [{\"name\": \"one\", \"configurePreset\": \"one\"}, {\"name\": \"two\", \"configurePreset\": \"two\"}],
  \"packagePresets\": [{\"name\": \"one\", \"configurePreset\": \"one\"}, {\"name\": \"two\", \"configurePreset\": \"two\"}]
}
")

# dist(PROGRAM): dist.cmake run in the stand-in, which must make the release
# of the program PROGRAM, and nothing else, in build/dist.
set(dist "${WORK}/build/dist")
function(dist program)
    run(${CMAKE_COMMAND} -P "${WORK}/packaging/dist.cmake")
    file(GLOB held RELATIVE "${dist}" "${dist}/*")
    list(SORT held)
    set(release one.tar.gz standin.tar.gz two.tar.gz)
    if(NOT held STREQUAL "SHA256SUMS;${release}")
        message(FATAL_ERROR "dist_runs.cmake: ${dist} holds '${held}', not the release ${release} and SHA256SUMS")
    endif()
    set(sums "")
    foreach(name IN LISTS release)
        file(SHA256 "${dist}/${name}" sum)
        string(APPEND sums "${sum}  ${name}\n")
        set(unpacked "${WORK}/unpacked/${name}")
        file(REMOVE_RECURSE "${unpacked}")
        file(MAKE_DIRECTORY "${unpacked}")
        # Unpacked by tar: in the C locale, CMake's own extraction takes
        # nothing out of an archive whose path has a letter outside ASCII.
        run(tar -xzf "${dist}/${name}" -C "${unpacked}")
        file(GLOB_RECURSE files "${unpacked}/*")
        list(LENGTH files count)
        if(count EQUAL 1)
            file(READ "${files}" text)
        endif()
        if(NOT count EQUAL 1 OR NOT text STREQUAL program)
            message(FATAL_ERROR "dist_runs.cmake: ${dist}/${name} does not hold the one file [${program}]: "
                                "${files} [${text}]")
        endif()
    endforeach()
    file(READ "${dist}/SHA256SUMS" listed)
    if(NOT listed STREQUAL sums)
        message(FATAL_ERROR "dist_runs.cmake: ${dist}/SHA256SUMS is\n${listed}\nnot\n${sums}")
    endif()
endfunction()

# The presets built, as the workflows leave the tree before dist.cmake runs.
file(WRITE "${WORK}/program.in" "the first program\n")
foreach(preset one two)
    run(${CMAKE_COMMAND} --preset ${preset} WORKING_DIRECTORY "${WORK}")
    run(${CMAKE_COMMAND} --build --preset ${preset} WORKING_DIRECTORY "${WORK}")
endforeach()
dist("the first program\n")
file(WRITE "${dist}/stray.txt" "a file of no release\n")
dist("the first program\n")
file(WRITE "${WORK}/program.in" "the program changed\n")
dist("the program changed\n")
