# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The archive of the program, for users who install nothing: the program's
# component laid out as the archive (the static program, its page where the
# platform reads one, its web page where the build makes one, its licence
# and changelog at the top), and the archive's own texts, the component
# cilindro_archive, which only CPack's archive packs: what the program
# contains, the runtime libraries linked into it, and where their licences
# and sources are, from the distribution that ships them. Those texts are
# the templates in archive/: README.in and NOTICES.in, with the pieces that
# they name (NAME.in), each the platform's own where archive/PLATFORM/ has
# it, else the one in archive/ that the platforms share, else none. They are
# the platform's texts (platforms.cmake), and archive_texts names them,
# below cilindro_texts_dir.
set(archive_templates ${CMAKE_CURRENT_SOURCE_DIR}/archive)
set(archive_platform_dir ${archive_templates}/${cilindro_platform})
set(archive_platform ${cilindro_platform_display})
set(archive_text ${cilindro_platform_texts})
cmake_path(APPEND cilindro_platform_program_dir ${cilindro_program_name} OUTPUT_VARIABLE archive_program)
cmake_path(NORMAL_PATH archive_program)
cmake_path(GET cilindro_manual_page FILENAME page_name)
set(archive_page ${CMAKE_INSTALL_MANDIR}/man1/${page_name})
# The web page, where the build makes one: at the archive's top.
set(archive_web_page "")
if(cilindro_page)
    cmake_path(GET cilindro_page FILENAME archive_web_page)
endif()
# What the program prints, for a README that shows it: the report's bytes as
# the tests hold them, each line indented as a block of the text.
set(report ${PROJECT_SOURCE_DIR}/tests/data/report.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${report})
file(READ ${report} archive_report)
string(REGEX REPLACE "\n$" "" archive_report "${archive_report}")
string(REPLACE "\n" "\n    " archive_report "    ${archive_report}")
set(archive_licence LICENSE${archive_text})
set(archive_notices NOTICES${archive_text})
set(archive_texts "")

# cilindro_archive_pieces(END NAME...): archive_NAME, the piece NAME configured
# and followed by END, or empty where there is no such piece.
function(cilindro_archive_pieces end)
    foreach(name IN LISTS ARGN)
        set(text "")
        foreach(dir ${archive_platform_dir} ${archive_templates})
            if(EXISTS ${dir}/${name}.in)
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/${name}.in)
                file(READ ${dir}/${name}.in text)
                string(CONFIGURE "${text}${end}" text @ONLY)
                break()
            endif()
        endforeach()
        set(archive_${name} "${text}" PARENT_SCOPE)
    endforeach()
endfunction()

# cilindro_archive_text(SOURCE NAME): SOURCE as the archive's text NAME, a
# path below the archive's top.
macro(cilindro_archive_text source name)
    cilindro_platform_text(${source} ${name})
    list(APPEND archive_texts ${name})
endmacro()

# cilindro_debian_package(PREFIX FILE): the package that ships FILE, its
# version, its source package and version, in PREFIX_package, PREFIX_version,
# PREFIX_source and PREFIX_source_version; PREFIX_package is empty where no
# Debian package ships it. Where the package says it is built from another
# source package of GCC's (Built-Using), as a cross compiler's runtime is
# built from the sources of GCC itself, that one and its version are
# PREFIX_built_from and PREFIX_built_from_version, else these are empty.
function(cilindro_debian_package prefix file)
    set(${prefix}_package "" PARENT_SCOPE)
    get_filename_component(file ${file} REALPATH)
    execute_process(COMMAND ${DPKG_QUERY} --search ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE status
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^:,]+)(:[^:,]+)?: ")
        message(STATUS "No Debian package ships ${file}: the archive of the program cannot name its licence")
        return()
    endif()
    set(package ${CMAKE_MATCH_1})
    execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${Version}|\${source:Package}|\${source:Version}"
        ${package} OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" fields "${fields}")
    list(GET fields 0 version)
    list(GET fields 1 source)
    list(GET fields 2 source_version)
    execute_process(COMMAND ${DPKG_QUERY} --show "--showformat=\${Built-Using}" ${package}
        OUTPUT_VARIABLE built_using COMMAND_ERROR_IS_FATAL ANY)
    set(built_from "")
    set(built_from_version "")
    if(built_using MATCHES "(^|, )(gcc-[0-9]+) \\(= ([^)]+)\\)")
        set(built_from ${CMAKE_MATCH_2})
        set(built_from_version ${CMAKE_MATCH_3})
    endif()
    foreach(field package version source source_version built_from built_from_version)
        set(${prefix}_${field} ${${field}} PARENT_SCOPE)
    endforeach()
endfunction()

# cilindro_archive_fetch(VAR SOURCE VERSION): VAR, the line that tells the
# platform's user where to get the source package SOURCE of VERSION, the
# platform's piece fetch (archive/PLATFORM/fetch.in).
function(cilindro_archive_fetch var source source_version)
    string(REPLACE ":" "%3A" source_url_version "${source_version}")
    cilindro_archive_pieces("" fetch)
    string(STRIP "${archive_fetch}" fetch)
    set(${var} "${fetch}" PARENT_SCOPE)
endfunction()

# cilindro_archive_sources(PREFIX): PREFIX_sources, the end of the sentence
# of NOTICES that names where the sources of the package PREFIX (as
# cilindro_debian_package read it) are, with the lines that fetch each:
# its source package, or where it is built from another's, both.
function(cilindro_archive_sources prefix)
    set(source ${${prefix}_source})
    set(source_version ${${prefix}_source_version})
    cilindro_archive_fetch(fetch ${source} ${source_version})
    set(built_from ${${prefix}_built_from})
    if("${built_from}" STREQUAL "")
        set(text "Debian's source package ${source} ${source_version}:\n      ${fetch}")
    else()
        set(built_from_version ${${prefix}_built_from_version})
        cilindro_archive_fetch(fetch_built_from ${built_from} ${built_from_version})
        string(CONCAT text "GCC's, in Debian's source package ${built_from}\n"
            "  ${built_from_version}, which the package's own source package,\n"
            "  ${source} ${source_version}, builds for this platform (as its\n"
            "  Built-Using field says):\n      ${fetch_built_from}\n      ${fetch}")
    endif()
    set(${prefix}_sources "${text}" PARENT_SCOPE)
endfunction()

# The archive is made only by this project's own packing, for a platform
# with an entry in platforms.cmake, by a build not laid out as Debian's
# packages, and only where the runtimes it contains come from Debian's
# packages, whose licences it names: each of the platform's RUNTIMES, such
# as the C++ runtime (gcc) and the platform's C runtime beneath it (runtime).
set(archive_ready FALSE)
set(archive_runtime_pieces "")
find_program(DPKG_QUERY dpkg-query)
if(PROJECT_IS_TOP_LEVEL AND cilindro_platform AND NOT CILINDRO_DEBIAN AND DPKG_QUERY)
    # cilindro_runtime_file(VAR NAME): the file NAME of the toolchain's
    # runtime, in the platform's RUNTIME_DIR, or, where it names none, as the
    # compiler finds it.
    function(cilindro_runtime_file var name)
        if(cilindro_platform_runtime_dir)
            set(file ${cilindro_platform_runtime_dir}/${name})
        else()
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name} OUTPUT_VARIABLE file
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        endif()
        set(${var} ${file} PARENT_SCOPE)
    endfunction()
    set(archive_ready TRUE)
    foreach(runtime IN LISTS cilindro_platform_runtimes)
        string(REPLACE "=" ";" runtime ${runtime})
        list(GET runtime 0 piece)
        list(GET runtime 1 name)
        cilindro_runtime_file(runtime_file ${name})
        cilindro_debian_package(${piece} ${runtime_file})
        if(NOT ${piece}_package)
            set(archive_ready FALSE)
        endif()
        list(APPEND archive_runtime_pieces ${piece})
    endforeach()
endif()
if(archive_ready)
    # Each runtime's copyright file, and each licence of the system's
    # (/usr/share/common-licenses) that one of them refers to, by its name
    # there; NOTICES lists them.
    set(packages "")
    foreach(piece IN LISTS archive_runtime_pieces)
        list(APPEND packages ${${piece}_package})
    endforeach()
    list(REMOVE_DUPLICATES packages)
    set(licences "")
    foreach(package IN LISTS packages)
        set(copyright /usr/share/doc/${package}/copyright)
        cilindro_archive_text(${copyright} licences/${package}.copyright${archive_text})
        file(READ ${copyright} text)
        string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9._+-]*[A-Za-z0-9_+-]" named "${text}")
        list(TRANSFORM named REPLACE "^/usr/share/common-licenses/" "")
        list(APPEND licences ${named})
    endforeach()
    list(REMOVE_DUPLICATES licences)
    list(SORT licences)
    set(archive_licence_list "")
    foreach(licence IN LISTS licences)
        cilindro_archive_text(/usr/share/common-licenses/${licence} licences/${licence}${archive_text})
        string(APPEND archive_licence_list "    licences/${licence}${archive_text}\n")
    endforeach()
    foreach(piece IN LISTS archive_runtime_pieces)
        cilindro_archive_sources(${piece})
    endforeach()
    # The README's pieces are paragraphs, NOTICES's the items of its list,
    # one for each runtime, in the order of the platform's entry.
    cilindro_archive_pieces("\n" run manual sources)
    cilindro_archive_pieces("" ${archive_runtime_pieces})
    set(archive_runtimes "")
    foreach(piece IN LISTS archive_runtime_pieces)
        string(APPEND archive_runtimes "${archive_${piece}}")
    endforeach()
    set(archive_dir ${CMAKE_CURRENT_BINARY_DIR}/archive)
    configure_file(${archive_templates}/README.in ${archive_dir}/README.in @ONLY)
    configure_file(${archive_templates}/NOTICES.in ${archive_dir}/NOTICES.in @ONLY)
    cilindro_archive_text(${archive_dir}/README.in README${archive_text})
    cilindro_archive_text(${archive_dir}/NOTICES.in ${archive_notices})
endif()
