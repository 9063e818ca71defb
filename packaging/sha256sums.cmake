# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Writes the packages' sums, sorted by name, in a file beside them, for `sha256sum -c FILE`:
#
#   as CPack's last post-build script: SHA256SUMS in CPACK_PACKAGE_DIRECTORY,
#     where CPack copies the packages after its scripts;
#   cmake -DFILES=PACKAGE;... -DOUTPUT=SUMS -P sha256sums.cmake
cmake_minimum_required(VERSION 3.25)

if(DEFINED CPACK_PACKAGE_FILES)
    set(FILES ${CPACK_PACKAGE_FILES})
    set(OUTPUT ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS)
elseif(FILES AND OUTPUT)
    get_filename_component(directory ${OUTPUT} DIRECTORY)
    foreach(file IN LISTS FILES)
        get_filename_component(file_directory ${file} DIRECTORY)
        if(NOT file_directory STREQUAL directory)
            message(FATAL_ERROR "sha256sums.cmake: ${file} is not beside ${OUTPUT}")
        endif()
    endforeach()
else()
    message(FATAL_ERROR "sha256sums.cmake: no packages (FILES) or no sums file (OUTPUT) named")
endif()
list(SORT FILES)
set(sums "")
foreach(file IN LISTS FILES)
    file(SHA256 ${file} sum)
    get_filename_component(name ${file} NAME)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${OUTPUT}.part "${sums}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
