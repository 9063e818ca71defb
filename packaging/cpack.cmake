# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# CPack's settings, for the archive (the platform's generator) and Debian's packages. What a build
# packs it names in packaging/packages.txt of its tree, for tests/release/check-packages, one
# NAME=VALUE a line: files (sorted), and for the archive folder, program, texts (the texts' names'
# end) and platform; then programs, the packing's PROGRAM=PACKAGE.
set(CPACK_PACKAGE_NAME cilindro)
set(CPACK_PACKAGE_VENDOR "The cilindro authors")
set(CPACK_PACKAGE_CONTACT ${CILINDRO_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${cilindro_packages_dir})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME cilindro-${PROJECT_VERSION}-${cilindro_platform_suffix})
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${CPACK_PACKAGE_NAME})
# Debian's packages, a component each: COMPONENT=PACKAGE=SECTION.
set(cilindro_debian_packages cilindro_program=cilindro=math cilindro_development=libcilindro-dev=libdevel)

# Each component's description: its synopsis, then the long description.
set(CPACK_COMPONENT_CILINDRO_PROGRAM_DESCRIPTION "print the measures of the cylinder Cil1
cilindro builds the right circular cylinder Cil1, centre (2, 3), radius 10,
height 20, and prints its measures, one labelled Italian line each.")
set(CPACK_COMPONENT_CILINDRO_DEVELOPMENT_DESCRIPTION "point, circle and cylinder with exact measures (development files)
The C++17 model Punto, Cerchio and Cilindro: a point of the plane, a circle
and a right circular cylinder, whose circumference, disc area and total
surface give the same bits on every target. It includes the console entry
of a circle. CMake projects find it as the package cilindro, other builds
through pkg-config; either way the flags that keep the measures exact come
with it.")

# The programs each generator needs besides CPack, its own and the repacking's, as PROGRAM=PACKAGE.
set(packing_DEB dpkg=dpkg dpkg-deb=dpkg dpkg-shlibdeps=dpkg-dev file=file gzip=gzip)
set(packing_TGZ tar=tar gzip=gzip)
set(packing_ZIP strip-nondeterminism=strip-nondeterminism)
set(generator "")
if(CILINDRO_DEBIAN)
    set(generator DEB)
elseif(archive_ready)
    set(generator ${cilindro_platform_generator})
endif()
foreach(entry IN LISTS packing_${generator})
    string(REPLACE "=" ";" entry ${entry})
    list(POP_FRONT entry program package)
    string(TOUPPER ${program} var)
    string(REPLACE "-" "_" var ${var})
    cilindro_packing_program(${var} ${program} ${package})
endforeach()

# Debian's packages are for the architecture of the machine that builds them.
set(packed "")
if(CILINDRO_DEBIAN AND DPKG)
    execute_process(COMMAND ${DPKG} --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    foreach(package IN LISTS cilindro_debian_packages)
        string(REPLACE "=" ";" package ${package})
        list(POP_FRONT package component name section)
        string(TOUPPER ${component} component)
        set(CPACK_DEBIAN_${component}_PACKAGE_NAME ${name})
        set(CPACK_DEBIAN_${component}_PACKAGE_SECTION ${section})
        set(CPACK_DEBIAN_${component}_FILE_NAME ${name}_${PROJECT_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
        list(APPEND packed ${CPACK_DEBIAN_${component}_FILE_NAME})
    endforeach()
    list(SORT packed)
    set(packed "files=${packed}\n")
elseif(archive_ready)
    set(extension_TGZ .tar.gz)
    set(extension_ZIP .zip)
    string(CONCAT packed "files=${CPACK_PACKAGE_FILE_NAME}${extension_${cilindro_platform_generator}}\n"
        "folder=${CPACK_PACKAGE_FILE_NAME}\n" "program=${archive_program}\n" "texts=${archive_text}\n"
        "platform=${cilindro_platform}\n")
endif()
string(APPEND packed "programs=${cilindro_packing_programs}\n")
string(REPLACE ";" " " packed "${packed}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packages.txt CONTENT "${packed}" @ONLY)

set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)
configure_file(CPackProjectConfig.cmake.in ${CPACK_PROJECT_CONFIG_FILE} @ONLY)
if(PROJECT_IS_TOP_LEVEL)  # a parent project packs itself
    include(CPack)
endif()
