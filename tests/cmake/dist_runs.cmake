# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks packaging/dist.cmake on a stand-in of the project that packs in a
# second, laid out in WORK, strictly below TREE: dist.cmake and the scripts it
# runs (packaging/, tests/cmake/) copied from SOURCE, and two package presets,
# one and two, each building a "program" from the tree's program.in and
# packing it into a .tar.gz of the preset's name, and a source release, each
# with its sums. With both presets built, as the workflows leave a tree,
# WORK/build/dist must hold the two archives and the source release, each
# with the program.in of the time, and a SHA256SUMS of exactly them: in a tree
# with no release yet; again, with a stray file planted there, which goes;
# and after a change of program.in that no one built.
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
file(WRITE "${WORK}/CMakePresets.json" [=[{
  "version": 6,
  "configurePresets": [
    {"name": "standin", "hidden": true, "generator": "Ninja", "binaryDir": "${sourceDir}/build/${presetName}",
     "cacheVariables": {"STANDIN_PRESET": "${presetName}"}},
    {"name": "one", "inherits": "standin"}, {"name": "two", "inherits": "standin"}
  ],
  "buildPresets": [{"name": "one", "configurePreset": "one"}, {"name": "two", "configurePreset": "two"}],
  "packagePresets": [{"name": "one", "configurePreset": "one"}, {"name": "two", "configurePreset": "two"}]
}
]=])

# dist(PROGRAM): dist.cmake run, which must make the release of PROGRAM, and nothing else.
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

file(WRITE "${WORK}/program.in" "the first program\n")
foreach(preset one two)
    run(IN "${WORK}" ${CMAKE_COMMAND} --preset ${preset})
    run(IN "${WORK}" ${CMAKE_COMMAND} --build --preset ${preset})
endforeach()
dist("the first program\n")
file(WRITE "${dist}/stray.txt" "a file of no release\n")
dist("the first program\n")
file(WRITE "${WORK}/program.in" "the program changed\n")
dist("the program changed\n")
