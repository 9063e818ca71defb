# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Packs an archive anew, so that the same sources give the same bytes
# whoever builds them, wherever and whenever, which CPack's archives and git
# archive do not promise (a .tar.gz names the builder as the owner of its
# members, a zip writes its times in local time, git archive the commit's
# time and the modes of the maker's tar.umask):
#   - a .tar.gz with GNU tar, its members in the order of their names, every
#     one at SOURCE_DATE_EPOCH, owned by 0/0 with no names, compressed as
#     gzip.cmake compresses, without a name or a time stamp; its modes are
#     those of the archive it packs anew, whose folders an install makes
#     rwxr-xr-x whatever the umask (cmake/install-rules.cmake);
#   - a .zip with strip-nondeterminism, every time SOURCE_DATE_EPOCH (its DOS
#     times in UTC, where CPack writes local time), its members in the order
#     of their names, their Unix owner 0/0 and their modes rw-r--r-- or
#     rwxr-xr-x.
# It fails if it cannot, and then removes the package, so that no package is
# left that was not packed anew.
#
#   as CPack's post-build script: each of CPACK_PACKAGE_FILES, in place, at
#     the environment's SOURCE_DATE_EPOCH, with the programs TAR, GZIP and
#     STRIP_NONDETERMINISM that the configure found (CPackProjectConfig);
#   cmake -DTAR=... -DGZIP=... -DSOURCE=ARCHIVE.tar -DOUTPUT=ARCHIVE.tar.gz -DTREE=BUILD
#         -DDEFAULT_SOURCE_DATE_EPOCH=TIME -P archive_repack.cmake
#     ARCHIVE.tar, a tar of one folder, as ARCHIVE.tar.gz, at the
#     environment's SOURCE_DATE_EPOCH or else at TIME, working in a folder
#     beside ARCHIVE.tar, which must lie below the build tree BUILD.
cmake_minimum_required(VERSION 3.25)

if(DEFINED CPACK_PACKAGE_FILES)
    set(packages ${CPACK_PACKAGE_FILES})
    set(work ${CPACK_TOPLEVEL_DIRECTORY}/repack)
elseif(SOURCE AND OUTPUT AND TREE)
    include(${CMAKE_CURRENT_LIST_DIR}/../tests/cmake/tree.cmake)
    set(packages ${OUTPUT})
    set(work ${SOURCE}.repack)
    require_below_tree(${TREE} ${work} "the working folder")
    if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
        set(ENV{SOURCE_DATE_EPOCH} "${DEFAULT_SOURCE_DATE_EPOCH}")
    endif()
else()
    message(FATAL_ERROR "archive_repack.cmake: no packages (CPACK_PACKAGE_FILES), or no SOURCE, OUTPUT and TREE")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/repack.cmake)
set(epoch $ENV{SOURCE_DATE_EPOCH})
foreach(package IN LISTS packages)
    if(NOT epoch MATCHES "^[0-9]+$")
        repack_failed(${package} "SOURCE_DATE_EPOCH is '${epoch}', not a time")
    elseif(package MATCHES "\\.tar\\.gz$")
        if(NOT TAR OR NOT GZIP)
            repack_failed(${package} "no tar (TAR) or no gzip (GZIP)")
        endif()
        set(source ${package})
        if(DEFINED SOURCE)
            set(source ${SOURCE})
        endif()
        file(REMOVE_RECURSE ${work})
        file(MAKE_DIRECTORY ${work})
        repack_run(${package} ${TAR} --extract --preserve-permissions --file=${source} --directory=${work})
        # What the archive holds in its folder, which it packs no entry for
        # (the extraction made it with the umask's mode).
        file(GLOB members RELATIVE ${work} ${work}/*/*)
        list(SORT members)
        repack_run(${package} ${TAR} --create --format=gnu --sort=name --mtime=@${epoch} --owner=0 --group=0
            --numeric-owner --directory=${work} --file=${work}.tar ${members})
        repack_run(${package} ${CMAKE_COMMAND} -DGZIP=${GZIP} -DSOURCE=${work}.tar -DOUTPUT=${package}
            -P ${CMAKE_CURRENT_LIST_DIR}/gzip.cmake)
        file(REMOVE_RECURSE ${work} ${work}.tar)
    elseif(package MATCHES "\\.zip$")
        if(NOT STRIP_NONDETERMINISM)
            repack_failed(${package} "no strip-nondeterminism (STRIP_NONDETERMINISM)")
        endif()
        repack_run(${package} ${STRIP_NONDETERMINISM} --type zip --timestamp ${epoch} ${package})
    else()
        repack_failed(${package} "no archive this script packs anew")
    endif()
endforeach()
