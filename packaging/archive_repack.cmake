# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# After CPack has made the archive of the program: packs it anew, so that the
# same sources give the same bytes whoever builds them, wherever and whenever,
# which CPack's archives do not promise (a .tar.gz names the builder as the
# owner of its members, a zip writes its times in local time):
#   - a .tar.gz with GNU tar, its members in the order of their names, none
#     later than SOURCE_DATE_EPOCH, owned by 0/0 with no names, compressed
#     as gzip.cmake compresses, without a name or a time stamp;
#   - a .zip with strip-nondeterminism, every time SOURCE_DATE_EPOCH (its DOS
#     times in UTC, where CPack writes local time), its members in the order
#     of their names, their Unix owner 0/0 and their modes rw-r--r-- or
#     rwxr-xr-x.
# It fails if it cannot.
cmake_minimum_required(VERSION 3.25)

if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "archive_repack.cmake: SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}', not a time")
endif()
set(epoch $ENV{SOURCE_DATE_EPOCH})
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.tar\\.gz$")
        find_program(TAR tar REQUIRED)
        find_program(GZIP gzip REQUIRED)
        set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
        file(REMOVE_RECURSE ${tree})
        file(MAKE_DIRECTORY ${tree})
        execute_process(COMMAND ${TAR} --extract --preserve-permissions --file=${package} --directory=${tree}
            COMMAND_ERROR_IS_FATAL ANY)
        # What CPack packed in the archive's folder, which it packs no entry
        # for (the extraction made it with the umask's mode).
        file(GLOB members RELATIVE ${tree} ${tree}/*/*)
        execute_process(
            COMMAND ${TAR} --create --format=gnu --sort=name --mtime=@${epoch} --clamp-mtime
                    --owner=0 --group=0 --numeric-owner --directory=${tree} --file=${tree}.tar ${members}
            COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND ${CMAKE_COMMAND} -DGZIP=${GZIP} -DSOURCE=${tree}.tar -DOUTPUT=${package}
            -P ${CMAKE_CURRENT_LIST_DIR}/gzip.cmake COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE_RECURSE ${tree} ${tree}.tar)
    elseif(package MATCHES "\\.zip$")
        find_program(STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
        execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip --timestamp ${epoch} ${package}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        message(FATAL_ERROR "archive_repack.cmake: ${package} is no archive this script packs anew")
    endif()
endforeach()
