# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The install rules, all of them: each file that an install puts in place has
# one rule, in one of the components
#   cilindro_program      the program, its manual page, its web page (where the
#                         build makes one), its licence and its changelog;
#   cilindro_development  the model: its headers, library, CMake package and
#                         pkg-config file, and its page, model.md, which tells how
#                         to build on it;
#   cilindro_archive      the archive's own texts (its README, NOTICES and
#                         licences/), which only CPack's archive installs.
# The texts and the page are packaging/'s, as this build's layout has them.
# Where a file goes is its layout's, from the table below; the model goes
# where every layout puts it. A build laid out as Debian's packages
# (CILINDRO_DEBIAN) has the layout debian; any other has system, and archive,
# which an install takes where its environment has CILINDRO_INSTALL_LAYOUT
# set to archive, as CPack's archive sets it:
#   CILINDRO_INSTALL_LAYOUT=archive cmake --install BUILD --component cilindro_program --prefix DIR
# An install that strips (cmake --install --strip; CPack's packing) strips the
# program, and where the layout says so the library, with the layout's flags,
# and of the compiler's notes; a strip that writes a time stamp (MinGW-w64's
# in the PE header) takes the environment's SOURCE_DATE_EPOCH.
#
#   included once, from the top-level CMakeLists.txt, after the targets and packaging/

set(CILINDRO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/cilindro CACHE STRING
    "Where the CMake package cilindro is installed, below the prefix")

# The layouts' table. cilindro_layout(NAME PROGRAM DIR TEXTS COMPONENT=DIR...
# STRIP FLAG... [STRIP_LIBRARY FLAG...]): the layout NAME puts the program in
# DIR, and the texts of each COMPONENT named in DIR; it strips the program
# with the FLAGs of STRIP, and the library with those of STRIP_LIBRARY, or
# not at all without them. The build's layouts, the first its default, are
# layouts; when an install runs, those of its layout are cilindro_program_dir,
# cilindro_texts_dir_COMPONENT, cilindro_strip_program and
# cilindro_strip_library.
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
        list(GET entry 0 component)
        list(GET entry 1 dir)
        string(APPEND code "set(cilindro_texts_dir_${component}_${name} [[${dir}]])\n")
        list(APPEND texts_components ${component})
    endforeach()
    list(REMOVE_DUPLICATES texts_components)
    set(layouts ${layouts} ${name} PARENT_SCOPE)
    set(layouts_code "${layouts_code}${code}" PARENT_SCOPE)
    set(texts_components ${texts_components} PARENT_SCOPE)
endfunction()
if(CILINDRO_DEBIAN)
    # Each package's texts in its own documentation directory; stripped as
    # Debian strips: the program of all it does not need to run, the static
    # library, which keeps its symbols, of its debugging sections.
    set(debian_texts "")
    foreach(package IN LISTS cilindro_debian_packages)
        string(REPLACE "=" ";" package ${package})
        list(GET package 0 component)
        list(GET package 1 name)
        list(APPEND debian_texts ${component}=${CMAKE_INSTALL_DATAROOTDIR}/doc/${name})
    endforeach()
    cilindro_layout(debian PROGRAM ${CMAKE_INSTALL_BINDIR} TEXTS ${debian_texts}
        STRIP --strip-unneeded STRIP_LIBRARY --strip-debug --enable-deterministic-archives)
else()
    # The archive holds the program where the platform's archive has it, and
    # the texts at its top, beside its own. A program that is no object file
    # (emscripten's JavaScript) is not stripped.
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
# The layout of this install, and its folders and strip flags.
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
# cilindro_make_folders(DIR...): each folder DIR (below the prefix, or
# absolute) that the install lacks, and each that it lacks above it, made
# with CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS.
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

# cilindro_install_folders(COMPONENT DIR...): the install of COMPONENT makes
# the folders DIR that it lacks, those above them too, each rwxr-xr-x
# (CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS), before the rules that follow
# put files in them. CMake's install would make them itself with that mode,
# but through mkdir, which the umask masks: rwx------ under umask 077. So
# each rule below names its folders here first; a DIR may be a layout's
# variable, as "\${VARIABLE}".
function(cilindro_install_folders component)
    list(JOIN ARGN "\" \"" dirs)
    install(CODE "cilindro_make_folders(\"${dirs}\")" COMPONENT ${component})
endfunction()

# cilindro_install_strip(COMPONENT FILE FLAGS_VARIABLE): the install of
# COMPONENT, where it strips, strips FILE, below the prefix, with the flags
# that FLAGS_VARIABLE holds when it runs, where they are any.
function(cilindro_install_strip component file flags_variable)
    string(CONFIGURE [[
if(CMAKE_INSTALL_DO_STRIP AND @flags_variable@)
    execute_process(COMMAND "@CMAKE_STRIP@" ${@flags_variable@} --remove-section=.comment --remove-section=.note
        "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@file@" COMMAND_ERROR_IS_FATAL ANY)
endif()]] code @ONLY)
    install(CODE "${code}" COMPONENT ${component})
endfunction()

# The program, its manual page, its web page and its texts. The program is
# installed by the name the platform gives it (packaging/platforms.cmake),
# where that is not the build's, as a program (rwxr-xr-x): emscripten's
# cilindro.js runs by name as cilindro.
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
# The web page, where the build makes one (report/), with the texts: in the
# archive at its top, where a user who unpacks it opens it.
if(cilindro_page)
    cilindro_install_folders(cilindro_program "\${cilindro_texts_dir_cilindro_program}")
    install(FILES ${cilindro_page} DESTINATION "\${cilindro_texts_dir_cilindro_program}" COMPONENT cilindro_program)
endif()
foreach(component IN LISTS texts_components)
    cilindro_install_folders(${component} "\${cilindro_texts_dir_${component}}")
    install(FILES ${cilindro_install_texts} DESTINATION "\${cilindro_texts_dir_${component}}" COMPONENT ${component})
endforeach()

# The model. Installed, it is the CMake package cilindro:
#   find_package(cilindro 1.0 CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE cilindro::geometry)
include(CMakePackageConfigHelpers)
# The headers' folders are those of their paths below the file set's base.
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

# For builds that do not use CMake, the pkg-config package cilindro, with the
# flags of the target's usage requirements. Its paths are relative to where
# the file is, so that it holds for any prefix given at install time; laid
# out as Debian's packages, it names the prefix itself, as Debian's own files
# do, so that pkg-config knows the system's directories in it and leaves them
# out. pkg-config splits Cflags and Libs into words at blanks, so a path the
# file names as it is has each blank, quote and backslash escaped.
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
# pc_directory(VAR DIR): DIR as the file names it, from the prefix unless it is absolute.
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
# The model's page, which tells how to build on it, with the model; Debian's
# packages carry none.
if(NOT CILINDRO_DEBIAN)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/model.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT cilindro_development)
endif()

# The archive's own texts, where an archive is made.
foreach(text IN LISTS cilindro_archive_texts)
    cmake_path(GET text PARENT_PATH dir)
    cilindro_install_folders(cilindro_archive ./${dir})
    install(FILES ${cilindro_texts_dir}/${text} DESTINATION ./${dir} COMPONENT cilindro_archive EXCLUDE_FROM_ALL)
endforeach()
