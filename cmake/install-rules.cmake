# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Every install rule, in the components cilindro_program (the program, its
# manual and web pages, licence and changelog), cilindro_development (the
# model: headers, library, CMake package, pkg-config file, docs/model.md) and
# cilindro_archive (the archive's own texts, installed by CPack's archive only).
# Where the program and texts go is the layout's: debian where CILINDRO_DEBIAN
# is on, else system, or archive where the environment says so, as CPack does:
#   CILINDRO_INSTALL_LAYOUT=archive cmake --install BUILD --component cilindro_program --prefix DIR
# A strip that writes a time stamp (MinGW-w64's PE header) reads SOURCE_DATE_EPOCH.

set(CILINDRO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/cilindro CACHE STRING
    "Where the CMake package cilindro is installed, below the prefix")

# cilindro_layout(NAME PROGRAM DIR TEXTS COMPONENT=DIR... STRIP FLAG... [STRIP_LIBRARY FLAG...]): the
# first is the default. At install time the chosen one's values are cilindro_program_dir,
# cilindro_texts_dir_COMPONENT, cilindro_strip_program and cilindro_strip_library (no flags: no strip).
set(layouts "")
set(layouts_code "")
set(texts_components "")
function(cilindro_layout name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" PROGRAM "TEXTS;STRIP;STRIP_LIBRARY")
    set(code "set(cilindro_program_dir_${name} [[${arg_PROGRAM}]])\n")
    string(APPEND code "set(cilindro_strip_program_${name} ${arg_STRIP})\n")
    string(APPEND code "set(cilindro_strip_library_${name} ${arg_STRIP_LIBRARY})\n")
    foreach(entry IN LISTS arg_TEXTS)
        string(REPLACE "=" ";" entry ${entry})
        list(POP_FRONT entry component dir)
        string(APPEND code "set(cilindro_texts_dir_${component}_${name} [[${dir}]])\n")
        list(APPEND texts_components ${component})
    endforeach()
    list(REMOVE_DUPLICATES texts_components)
    set(layouts ${layouts} ${name} PARENT_SCOPE)
    set(layouts_code "${layouts_code}${code}" PARENT_SCOPE)
    set(texts_components ${texts_components} PARENT_SCOPE)
endfunction()
if(CILINDRO_DEBIAN)
    # Stripped as Debian strips; the static library keeps its symbols.
    set(debian_texts "")
    foreach(package IN LISTS cilindro_debian_packages)
        string(REPLACE "=" ";" package ${package})
        list(POP_FRONT package component name)
        list(APPEND debian_texts ${component}=${CMAKE_INSTALL_DATAROOTDIR}/doc/${name})
    endforeach()
    cilindro_layout(debian PROGRAM ${CMAKE_INSTALL_BINDIR} TEXTS ${debian_texts}
        STRIP --strip-unneeded STRIP_LIBRARY --strip-debug --enable-deterministic-archives)
else()
    # emscripten's JavaScript program is no object file to strip.
    set(strip_program "")
    if(cilindro_platform_strip)
        set(strip_program --strip-all)
    endif()
    cilindro_layout(system PROGRAM ${CMAKE_INSTALL_BINDIR} TEXTS cilindro_program=${CMAKE_INSTALL_DOCDIR}
        STRIP ${strip_program})
    cilindro_layout(archive PROGRAM ${cilindro_archive_program_dir} TEXTS cilindro_program=. STRIP ${strip_program})
endif()
list(GET layouts 0 default_layout)
list(JOIN layouts " or " layouts_text)
set(layout_variables cilindro_program_dir cilindro_strip_program cilindro_strip_library)
foreach(component IN LISTS texts_components)
    list(APPEND layout_variables cilindro_texts_dir_${component})
endforeach()
string(CONFIGURE [[
set(cilindro_layout "$ENV{CILINDRO_INSTALL_LAYOUT}")
if(cilindro_layout STREQUAL "")
    set(cilindro_layout @default_layout@)
endif()
set(cilindro_layouts @layouts@)
list(FIND cilindro_layouts "${cilindro_layout}" cilindro_layout_index)
if(cilindro_layout_index LESS 0)
    message(FATAL_ERROR "CILINDRO_INSTALL_LAYOUT is '${cilindro_layout}': this build lays an install out as "
                        "@layouts_text@")
endif()
@layouts_code@foreach(variable @layout_variables@)
    set(${variable} ${${variable}_${cilindro_layout}})
endforeach()
# cilindro_make_folders(DIR...): DIR (below the prefix, or absolute) and the folders above it that
# are missing, made with CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS.
function(cilindro_make_folders)
    foreach(dir IN LISTS ARGN)
        if(NOT IS_ABSOLUTE "${dir}")
            set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
        endif()
        cmake_path(NORMAL_PATH dir)
        string(REGEX REPLACE "(.)/$" "\\1" dir "$ENV{DESTDIR}${dir}")
        set(missing "")
        while(NOT EXISTS "${dir}")
            list(PREPEND missing "${dir}")
            cmake_path(GET dir PARENT_PATH dir)
        endwhile()
        foreach(folder IN LISTS missing)
            file(MAKE_DIRECTORY "${folder}")
            file(CHMOD "${folder}" DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
        endforeach()
    endforeach()
endfunction()
]] layout_code @ONLY)
install(CODE "${layout_code}" ALL_COMPONENTS)

# cilindro_install_folders(COMPONENT DIR...): the install of COMPONENT makes the folders DIR first,
# rwxr-xr-x. CMake's install would make them through mkdir, which the umask masks (rwx------ under
# umask 077). A DIR may be a layout's variable, as "\${VARIABLE}".
function(cilindro_install_folders component)
    list(JOIN ARGN "\" \"" dirs)
    install(CODE "cilindro_make_folders(\"${dirs}\")" COMPONENT ${component})
endfunction()

# cilindro_install_strip(COMPONENT FILE FLAGS_VARIABLE): an install that strips strips FILE with the
# flags FLAGS_VARIABLE holds at install time, and of the compiler's notes.
function(cilindro_install_strip component file flags_variable)
    string(CONFIGURE [[
if(CMAKE_INSTALL_DO_STRIP AND @flags_variable@)
    execute_process(COMMAND "@CMAKE_STRIP@" ${@flags_variable@} --remove-section=.comment --remove-section=.note
        "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@file@" COMMAND_ERROR_IS_FATAL ANY)
endif()]] code @ONLY)
    install(CODE "${code}" COMPONENT ${component})
endfunction()

# The program, by the platform's name for it where that is not the build's, as a program
# (rwxr-xr-x): emscripten's cilindro.js runs by name as cilindro.
cilindro_install_folders(cilindro_program "\${cilindro_program_dir}")
get_target_property(program_output_name cilindro_report OUTPUT_NAME)
if(cilindro_program_name STREQUAL "${program_output_name}${CMAKE_EXECUTABLE_SUFFIX}")
    install(TARGETS cilindro_report RUNTIME DESTINATION "\${cilindro_program_dir}" COMPONENT cilindro_program)
else()
    install(PROGRAMS $<TARGET_FILE:cilindro_report> DESTINATION "\${cilindro_program_dir}"
        RENAME ${cilindro_program_name} COMPONENT cilindro_program)
endif()
cilindro_install_strip(cilindro_program "\${cilindro_program_dir}/${cilindro_program_name}" cilindro_strip_program)
if(cilindro_install_page)
    cilindro_install_folders(cilindro_program ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${cilindro_install_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cilindro_program)
endif()
# The web page goes with the texts: at the archive's top, where a user who unpacks it opens it.
if(cilindro_page)
    cilindro_install_folders(cilindro_program "\${cilindro_texts_dir_cilindro_program}")
    install(FILES ${cilindro_page} DESTINATION "\${cilindro_texts_dir_cilindro_program}" COMPONENT cilindro_program)
endif()
foreach(component IN LISTS texts_components)
    cilindro_install_folders(${component} "\${cilindro_texts_dir_${component}}")
    install(FILES ${cilindro_install_texts} DESTINATION "\${cilindro_texts_dir_${component}}" COMPONENT ${component})
endforeach()

# The model, as the CMake package cilindro (find_package(cilindro CONFIG), cilindro::geometry).
include(CMakePackageConfigHelpers)
get_target_property(headers cilindro_geometry HEADER_SET)
get_target_property(header_base cilindro_geometry HEADER_DIRS)
set(header_dirs "")
foreach(header IN LISTS headers)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${header_base})
    cmake_path(GET header PARENT_PATH header_dir)
    list(APPEND header_dirs ${cilindro_include_dir}/${header_dir})
endforeach()
list(REMOVE_DUPLICATES header_dirs)
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(development_dirs ${CMAKE_INSTALL_LIBDIR} ${header_dirs} ${CILINDRO_INSTALL_CMAKEDIR} ${pc_dir})
if(NOT CILINDRO_DEBIAN)
    list(APPEND development_dirs ${CMAKE_INSTALL_DOCDIR})
endif()
cilindro_install_folders(cilindro_development ${development_dirs})
install(TARGETS cilindro_geometry EXPORT cilindroTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT cilindro_development
    FILE_SET HEADERS DESTINATION ${cilindro_include_dir} COMPONENT cilindro_development)
cilindro_install_strip(cilindro_development ${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:cilindro_geometry>
    cilindro_strip_library)
install(EXPORT cilindroTargets NAMESPACE cilindro:: DESTINATION ${CILINDRO_INSTALL_CMAKEDIR}
    COMPONENT cilindro_development)
set(package_config_dir ${PROJECT_BINARY_DIR}/geometry)
configure_package_config_file(${PROJECT_SOURCE_DIR}/geometry/cilindroConfig.cmake.in
    ${package_config_dir}/cilindroConfig.cmake INSTALL_DESTINATION ${CILINDRO_INSTALL_CMAKEDIR})
write_basic_package_version_file(${package_config_dir}/cilindroConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${package_config_dir}/cilindroConfig.cmake ${package_config_dir}/cilindroConfigVersion.cmake
    DESTINATION ${CILINDRO_INSTALL_CMAKEDIR} COMPONENT cilindro_development)

# The pkg-config package cilindro. Its paths are relative to the file, so that it holds for any
# prefix given at install time; Debian's names the prefix, as Debian's own files do, so that
# pkg-config leaves the system's directories out. pkg-config splits Cflags and Libs at blanks, so a
# path named as it is has each blank, quote and backslash escaped.
function(pc_escape var path)
    string(REGEX REPLACE "([ \t'\"\\])" "\\\\\\1" path "${path}")
    set(${var} "${path}" PARENT_SCOPE)
endfunction()
if(CILINDRO_DEBIAN OR IS_ABSOLUTE ${pc_dir})
    pc_escape(pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH up /${pc_dir} /)
    string(REGEX REPLACE "/$" "" up ${up})
    set(pc_prefix "\${pcfiledir}/${up}")
endif()
function(pc_directory var dir)
    if(IS_ABSOLUTE ${dir})
        pc_escape(escaped "${dir}")
        set(${var} "${escaped}" PARENT_SCOPE)
    else()
        set(${var} "\${prefix}/${dir}" PARENT_SCOPE)
    endif()
endfunction()
pc_directory(pc_includedir ${cilindro_include_dir})
pc_directory(pc_libdir ${CMAKE_INSTALL_LIBDIR})
get_target_property(strict_double cilindro_geometry INTERFACE_COMPILE_OPTIONS)
list(JOIN strict_double " " pc_strict_double)
configure_file(${PROJECT_SOURCE_DIR}/geometry/cilindro.pc.in ${package_config_dir}/cilindro.pc @ONLY)
install(FILES ${package_config_dir}/cilindro.pc DESTINATION ${pc_dir} COMPONENT cilindro_development)
# Debian's packages carry no docs/model.md.
if(NOT CILINDRO_DEBIAN)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/model.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT cilindro_development)
endif()

foreach(text IN LISTS cilindro_archive_texts)
    cmake_path(GET text PARENT_PATH dir)
    cilindro_install_folders(cilindro_archive ./${dir})
    install(FILES ${cilindro_texts_dir}/${text} DESTINATION ./${dir} COMPONENT cilindro_archive EXCLUDE_FROM_ALL)
endforeach()
