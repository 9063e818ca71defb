# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Debian's packages, built as Debian builds its own: the flags of dpkg-buildflags, with all its
# hardening unless DEB_BUILD_MAINT_OPTIONS says otherwise. CMake reads no CPPFLAGS, so they join
# the compiler's.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(debian_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
    set(debian_options hardening=+all)
endif()
foreach(flags CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${debian_options}"
            dpkg-buildflags --get ${flags} OUTPUT_VARIABLE debian_${flags}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# dpkg-buildflags leaves its -ffile-prefix-map out where the source tree's path holds a character
# it would have to escape (a blank, a letter outside ASCII): its map for a plain path is used, with
# the source tree's path quoted in its place, so that the packages are the same from any folder.
if(NOT debian_CXXFLAGS MATCHES "-ffile-prefix-map=")
    set(plain_path /build)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${debian_options}"
            DEB_BUILD_PATH=${plain_path} dpkg-buildflags --get CXXFLAGS OUTPUT_VARIABLE plain_flags
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(plain_map "-ffile-prefix-map=${plain_path}=.")
    string(FIND "${plain_flags}" "${plain_map}" at)
    if(NOT at EQUAL -1)
        string(REPLACE "${plain_map}" "\"-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.\"" debian_CXXFLAGS "${plain_flags}")
    endif()
endif()
set(CMAKE_CXX_FLAGS_INIT "${debian_CPPFLAGS} ${debian_CXXFLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${debian_LDFLAGS})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${debian_LDFLAGS})
set(CMAKE_MODULE_LINKER_FLAGS_INIT ${debian_LDFLAGS})
