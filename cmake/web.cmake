# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Programs for a web page, and the pages, in a WebAssembly build
# (cmake/wasm32-unknown-emscripten.cmake, whose programs are for Node.js):
#
#   cilindro_add_web_module(TARGET EXPORT_NAME SOURCES... [LIBRARIES LIBRARY...])
#       the program TARGET, linked for a browser: one script, its WebAssembly
#       inside, that defines the function EXPORT_NAME, emscripten's factory of
#       the module. Each call EXPORT_NAME(options) makes an instance and runs
#       its main() with the options' arguments, stdin (a function that gives
#       each byte of the input, then null), stdout and stderr (functions that
#       take each byte written, a signed byte) and onExit (which is given the
#       exit status). Its whole state is inside the factory, so that several
#       modules share a page, and nothing but the factory is global.
#   cilindro_add_web_page(TARGET OUTPUT TEMPLATE SCRIPTS NAME=SCRIPT...)
#       the target TARGET, which writes the page OUTPUT from TEMPLATE, each
#       @NAME@ in it replaced by the text of SCRIPT (a module's target, or a
#       file) as cmake/web_page.cmake does: one file, every script inline, that
#       works opened from the disk as well as served.

# How a module for a browser is linked: its own options after the toolchain's,
# which link for Node.js and win. For the web alone, without Node.js's files
# and streams; its WebAssembly compiled apart from the page's thread (browsers
# limit what a page may compile at once), in the one script, base64-encoded;
# its output flushed, and onExit called, when main() returns.
set(cilindro_web_link_options -sENVIRONMENT=web -sNODERAWFS=0 -sWASM_ASYNC_COMPILATION=1 -sMODULARIZE=1
    -sSINGLE_FILE=1 -sEXIT_RUNTIME=1)

function(cilindro_add_web_module target export_name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LIBRARIES")
    add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    target_link_options(${target} PRIVATE ${cilindro_web_link_options} -sEXPORT_NAME=${export_name})
    cilindro_warnings(${target})
endfunction()

function(cilindro_add_web_page target output template)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SCRIPTS")
    set(scripts)
    set(depends ${template} ${PROJECT_SOURCE_DIR}/cmake/web_page.cmake)
    foreach(script IN LISTS arg_SCRIPTS)
        if(NOT script MATCHES "^([A-Za-z_]+)=(.+)$")
            message(FATAL_ERROR "cilindro_add_web_page(${target}): '${script}' is not NAME=SCRIPT")
        endif()
        set(file ${CMAKE_MATCH_2})
        if(TARGET ${file})
            set(file $<TARGET_FILE:${file}>)
        endif()
        list(APPEND scripts ${CMAKE_MATCH_1}=${file})
        list(APPEND depends ${CMAKE_MATCH_2})
    endforeach()
    list(JOIN scripts "$<SEMICOLON>" scripts)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DTREE=${PROJECT_BINARY_DIR} -DOUTPUT=${output} -DTEMPLATE=${template}
            "-DSCRIPTS=${scripts}" -P ${PROJECT_SOURCE_DIR}/cmake/web_page.cmake
        DEPENDS ${depends} VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
