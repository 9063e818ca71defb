# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# After CPack has made Debian's packages: builds each anew with dpkg-deb, as Debian builds its own,
# so that every build gives the same bytes: owned by root, times SOURCE_DATE_EPOCH at most, the ar
# members' modes dpkg-deb's rather than the umask's, every folder rwxr-xr-x (CPack makes /usr with
# the umask's mode), xz. The development package is marked Multi-Arch: same, which CPack cannot say.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/repack.cmake)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name ${package} NAME)
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
    file(REMOVE_RECURSE ${tree})
    repack_run(${package} ${DPKG_DEB} --raw-extract ${package} ${tree})
    file(GLOB_RECURSE folders LIST_DIRECTORIES true ${tree}/*)
    foreach(folder IN ITEMS ${tree} LISTS folders)
        if(IS_DIRECTORY ${folder} AND NOT IS_SYMLINK ${folder})
            file(CHMOD ${folder} DIRECTORY_PERMISSIONS ${cilindro_folder_permissions})
        endif()
    endforeach()
    if(name MATCHES "^libcilindro-dev_")
        file(READ ${tree}/DEBIAN/control control)
        string(REGEX REPLACE "(Architecture: [^\n]+\n)" "\\1Multi-Arch: same\n" control "${control}")
        if(NOT control MATCHES "\nMulti-Arch: same\n")
            repack_failed(${package} "its control file has no Architecture field to follow")
        endif()
        file(WRITE ${tree}/DEBIAN/control "${control}")
    endif()
    repack_run(${package} ${DPKG_DEB} --root-owner-group -Zxz --build ${tree} ${package})
    file(REMOVE_RECURSE ${tree})
endforeach()
