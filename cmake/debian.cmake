# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Debian's packages, built as the distribution builds its own: the native
# compiler with the flags of dpkg-buildflags (hardening included). CMake reads
# no CPPFLAGS, so the preprocessor's flags join the compiler's. With
# CMAKE_BUILD_TYPE None no build type adds flags of its own. The hardening is
# all that Debian has, as many of its packages build (immediate binding too),
# unless the caller's DEB_BUILD_MAINT_OPTIONS says otherwise.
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
set(CMAKE_CXX_FLAGS_INIT "${debian_CPPFLAGS} ${debian_CXXFLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${debian_LDFLAGS})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${debian_LDFLAGS})
set(CMAKE_MODULE_LINKER_FLAGS_INIT ${debian_LDFLAGS})
