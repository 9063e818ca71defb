# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The archive of the program, the component cilindro_archive, which only
# CPack's archives install: the static program, what it contains, the runtime
# libraries linked into it, and where their licences and sources are, from the
# distribution that ships them. Its texts are the templates in archive/:
# README.in and NOTICES.in, with the pieces that they name (NAME.in), each the
# platform's own where archive/linux/ or archive/windows/ has it, else the one
# in archive/ that both share, else none. The texts end their lines as the
# platform does.
set(archive_dir ${CMAKE_CURRENT_BINARY_DIR}/archive)
set(archive_templates ${CMAKE_CURRENT_SOURCE_DIR}/archive)
if(WIN32)
    set(archive_platform_dir ${archive_templates}/windows)
    set(archive_platform "64-bit Windows")
    set(archive_text .txt)
    set(archive_program "cilindro.exe")
else()
    set(archive_platform_dir ${archive_templates}/linux)
    set(archive_platform "Linux ${CMAKE_SYSTEM_PROCESSOR}")
    set(archive_text "")
    set(archive_program "bin/cilindro")
endif()
set(archive_licence LICENSE${archive_text})
set(archive_notices NOTICES${archive_text})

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

# cilindro_archive_text(SOURCE NAME): SOURCE at the top of the archive as NAME.
function(cilindro_archive_text source name)
    file(READ ${source} text)
    if(WIN32)
        string(REPLACE "\n" "\r\n" text "${text}")
    endif()
    file(WRITE ${archive_dir}/${name} "${text}")
    get_filename_component(destination ./${name} DIRECTORY)
    install(FILES ${archive_dir}/${name} DESTINATION ${destination} COMPONENT cilindro_archive EXCLUDE_FROM_ALL)
endfunction()

# cilindro_debian_package(PREFIX FILE): the package that ships FILE, its
# version, its source package and version, in PREFIX_package, PREFIX_version,
# PREFIX_source and PREFIX_source_version; PREFIX_package is empty where no
# Debian package ships it. Where the package says it is built from another
# source package of GCC's (Built-Using), as a cross compiler's runtime is
# built from the sources of GCC itself, that is its source.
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
    if(built_using MATCHES "(^|, )(gcc-[0-9]+) \\(= ([^)]+)\\)")
        set(source ${CMAKE_MATCH_2})
        set(source_version ${CMAKE_MATCH_3})
    endif()
    set(${prefix}_package ${package} PARENT_SCOPE)
    set(${prefix}_version ${version} PARENT_SCOPE)
    set(${prefix}_source ${source} PARENT_SCOPE)
    set(${prefix}_source_version ${source_version} PARENT_SCOPE)
endfunction()

# The archive is made only by this project's own packing, and only where the
# runtimes it contains come from Debian's packages, whose licences it names:
# the C++ runtime (gcc), and the platform's C runtime beneath it (runtime).
set(archive_ready FALSE)
find_program(DPKG_QUERY dpkg-query)
if(PROJECT_IS_TOP_LEVEL AND DPKG_QUERY)
    # cilindro_runtime_file(VAR NAME): the file NAME of the toolchain's runtime.
    function(cilindro_runtime_file var name)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name} OUTPUT_VARIABLE file
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        set(${var} ${file} PARENT_SCOPE)
    endfunction()
    cilindro_runtime_file(libstdcxx libstdc++.a)
    cilindro_debian_package(gcc ${libstdcxx})
    if(WIN32)
        cilindro_runtime_file(runtime_file libwinpthread.a)
    else()
        cilindro_runtime_file(runtime_file libc.a)
    endif()
    cilindro_debian_package(runtime ${runtime_file})
    if(gcc_package AND runtime_package)
        set(archive_ready TRUE)
    endif()
endif()
if(archive_ready)
    foreach(package ${gcc_package} ${runtime_package})
        cilindro_archive_text(/usr/share/doc/${package}/copyright licences/${package}.copyright${archive_text})
    endforeach()
    if(NOT WIN32)
        cilindro_archive_text(/usr/share/common-licenses/LGPL-2.1 licences/LGPL-2.1)
    endif()
    cilindro_archive_text(/usr/share/common-licenses/GPL-3 licences/GPL-3${archive_text})
    # The README's pieces are paragraphs, NOTICES's the items of its list.
    cilindro_archive_pieces("\n" run manual)
    cilindro_archive_pieces("" runtime gcc)
    configure_file(${archive_templates}/README.in ${archive_dir}/README.in @ONLY)
    configure_file(${archive_templates}/NOTICES.in ${archive_dir}/NOTICES.in @ONLY)
    cilindro_archive_text(${archive_dir}/README.in README${archive_text})
    cilindro_archive_text(${archive_dir}/NOTICES.in NOTICES${archive_text})
    cilindro_archive_text(${PROJECT_SOURCE_DIR}/LICENSE ${archive_licence})
    cilindro_archive_text(${changelog} changelog${archive_text})
    if(WIN32)
        set(archive_bindir .)
    else()
        set(archive_bindir ${CMAKE_INSTALL_BINDIR})
        install(FILES ${cilindro_manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
            COMPONENT cilindro_archive EXCLUDE_FROM_ALL)
    endif()
    # The program stripped, as the Debian package's is, of all it does not need
    # to run: every symbol (a PE program keeps its imports' with less), the
    # debugging sections, the compiler's notes.
    install(TARGETS cilindro_report RUNTIME DESTINATION ${archive_bindir} COMPONENT cilindro_archive EXCLUDE_FROM_ALL)
    cilindro_strip(cilindro_archive ${archive_bindir}/$<TARGET_FILE_NAME:cilindro_report> --strip-all
        EXCLUDE_FROM_ALL)
endif()
