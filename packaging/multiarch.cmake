# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# After CPack has made Debian's packages: marks the development package
# Multi-Arch: same, so that it installs beside itself for another
# architecture (its files of one architecture are in that architecture's
# directories), which CPack cannot say itself.
cmake_minimum_required(VERSION 3.25)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name ${package} NAME)
    if(NOT name MATCHES "^libcilindro-dev_")
        continue()
    endif()
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/multiarch)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "(Architecture: [^\n]+\n)" "\\1Multi-Arch: same\n" control "${control}")
    if(NOT control MATCHES "\nMulti-Arch: same\n")
        message(FATAL_ERROR "${package}: its control file has no Architecture field to follow")
    endif()
    file(WRITE ${tree}/DEBIAN/control "${control}")
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
