# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# CPack's settings, for the generators that CPackProjectConfig.cmake.in
# names: the archive (TGZ on Linux, ZIP on Windows) and Debian's packages.
set(CPACK_PACKAGE_NAME cilindro)
set(CPACK_PACKAGE_VENDOR "The cilindro authors")
set(CPACK_PACKAGE_CONTACT ${CILINDRO_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${cilindro_packages_dir})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
    set(CPACK_PACKAGE_FILE_NAME cilindro-${PROJECT_VERSION}-win64)
else()
    set(CPACK_PACKAGE_FILE_NAME cilindro-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Each component's description: its synopsis, the first line, then the long
# description.
set(CPACK_COMPONENT_CILINDRO_PROGRAM_DESCRIPTION "print the measures of the cylinder Cil1
cilindro builds the right circular cylinder Cil1, centre (2, 3), radius 10,
height 20, and prints its coordinates, radius, height and total surface
area, one labelled Italian line each.")
set(CPACK_COMPONENT_CILINDRO_DEVELOPMENT_DESCRIPTION "point, circle and cylinder with exact measures (development files)
The C++17 model Punto, Cerchio and Cilindro: a point of the plane, a circle
and a right circular cylinder, whose circumference, disc area and total
surface give the same bits on every target. It includes the console entry
of a circle. CMake projects find it as the package cilindro, other builds
through pkg-config; either way the flags that keep the measures exact come
with it.")
set(CPACK_DEBIAN_CILINDRO_PROGRAM_PACKAGE_NAME cilindro)
set(CPACK_DEBIAN_CILINDRO_PROGRAM_PACKAGE_SECTION math)
set(CPACK_DEBIAN_CILINDRO_DEVELOPMENT_PACKAGE_NAME libcilindro-dev)
set(CPACK_DEBIAN_CILINDRO_DEVELOPMENT_PACKAGE_SECTION libdevel)

set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)
configure_file(CPackProjectConfig.cmake.in ${CPACK_PROJECT_CONFIG_FILE} @ONLY)
if(PROJECT_IS_TOP_LEVEL)  # a parent project packs itself
    include(CPack)
endif()
