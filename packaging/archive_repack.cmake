# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Packs an archive anew, so that the same sources give the same bytes whoever builds them, wherever
# and whenever: CPack's .tar.gz names the builder as its members' owner, its zip writes local
# times, git archive the commit's time. A .tar.gz is packed with GNU tar (sorted, every member at
# SOURCE_DATE_EPOCH, owned by 0/0 with no names) and gzip.cmake; a .zip by strip-nondeterminism.
# A package it cannot pack anew is removed.
#
#   as CPack's post-build script: each of CPACK_PACKAGE_FILES, in place;
#   cmake -DTAR=... -DGZIP=... -DSOURCE=ARCHIVE.tar -DOUTPUT=ARCHIVE.tar.gz -DTREE=BUILD
#         -DDEFAULT_SOURCE_DATE_EPOCH=TIME -P archive_repack.cmake
#     ARCHIVE.tar, a tar of one folder, as ARCHIVE.tar.gz (at TIME where SOURCE_DATE_EPOCH is
#     unset), working beside ARCHIVE.tar, below the build tree BUILD.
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
