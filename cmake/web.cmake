# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Programs for a web page, and the pages, in a WebAssembly build:
#
#   cilindro_add_web_module(TARGET EXPORT_NAME SOURCES... [PROGRAMS NAME=SOURCE...] [LIBRARIES LIBRARY...])
#       the program TARGET linked for a browser: one script defining EXPORT_NAME, emscripten's
#       factory of the module, and nothing else global. EXPORT_NAME(options) makes an instance and
#       runs its main() with the options' arguments, stdin (gives each byte, then null), stdout
#       and stderr (take each byte, signed) and onExit (takes the status); FS is the instance's,
#       wasmBytes() its WebAssembly, for a page that makes instances by instantiateWasm
#       (web_module_pre.js). With PROGRAMS, one module holds several programs, each a SOURCE
#       whose main() takes no arguments, with one runtime for all: an instance runs the NAME its
#       thisProgram (argv[0]) names. Each main() is renamed in LLVM's text (web_program.cmake),
#       after the compiler's work, so that it runs as it was compiled, its implicit return 0 too.
#   cilindro_add_web_page(TARGET OUTPUT TEMPLATE SCRIPTS NAME=SCRIPT...)
#       the target TARGET, which writes OUTPUT from TEMPLATE, each @NAME@ replaced by the text of
#       SCRIPT (a module's target, or a file), as cmake/web_page.cmake does.

# A module's options come after the toolchain's, which link for Node.js, and win: for the web
# alone; compiled on the page's thread as its script runs, so that it is there by the load
# event; one script; output flushed and onExit called when main() returns; small (-Oz, emmalloc),
# since the page carries it.
set(cilindro_web_link_options -sENVIRONMENT=web -sNODERAWFS=0 -sWASM_ASYNC_COMPILATION=0 -sMODULARIZE=1
    -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sEXPORTED_RUNTIME_METHODS=FS -sMALLOC=emmalloc -Oz
    --pre-js=${CMAKE_CURRENT_LIST_DIR}/web_module_pre.js)

function(cilindro_add_web_module target export_name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PROGRAMS;LIBRARIES")
    set(sources ${arg_UNPARSED_ARGUMENTS})
    if(arg_PROGRAMS)
        set(programs)
        set(declarations)
        foreach(program IN LISTS arg_PROGRAMS)
            if(NOT program MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.+)$")
                message(FATAL_ERROR "cilindro_add_web_module(${target}): '${program}' is not NAME=SOURCE")
            endif()
            set(name ${CMAKE_MATCH_1})
            set(ir ${target}_${name}_ir)
            add_library(${ir} OBJECT ${CMAKE_MATCH_2})
            target_link_libraries(${ir} PRIVATE ${arg_LIBRARIES})
            target_compile_options(${ir} PRIVATE -S -emit-llvm)
            cilindro_warnings(${ir})
            set(object ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.o)
            add_custom_command(OUTPUT ${object}
                COMMAND ${CMAKE_COMMAND} -DTREE=${PROJECT_BINARY_DIR} -DIR=$<TARGET_OBJECTS:${ir}>
                    -DOUTPUT=${object} -DNAME=cilindro_web_program_${name} "-DCOMPILER=${CMAKE_CXX_COMPILER}" -P
                    ${PROJECT_SOURCE_DIR}/cmake/web_program.cmake
                DEPENDS ${ir} $<TARGET_OBJECTS:${ir}> ${PROJECT_SOURCE_DIR}/cmake/web_program.cmake VERBATIM)
            list(APPEND sources ${object})
            string(APPEND declarations "extern \"C\" int cilindro_web_program_${name}();\n")
            string(APPEND programs "    if (std::strcmp(name, \"${name}\") == 0) {\n"
                "        return cilindro_web_program_${name}();\n    }\n")
        endforeach()
        set(main ${CMAKE_CURRENT_BINARY_DIR}/${target}_main.cpp)
        file(CONFIGURE OUTPUT ${main} CONTENT [[
// The programs of the web module @target@ (cmake/web.cmake): runs the one
// that the instance's argv[0] names.
#include <cstdio>
#include <cstring>

@declarations@
int main(int argc, char** argv) {
    const char* const name = argc > 0 ? argv[0] : "";
@programs@    std::fprintf(stderr, "@target@: no program %s\n", name);
    return 127;
}
]] @ONLY)
        list(APPEND sources ${main})
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    target_link_options(${target} PRIVATE ${cilindro_web_link_options} -sEXPORT_NAME=${export_name})
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/web_module_pre.js)
    cilindro_warnings(${target})
endfunction()

function(cilindro_add_web_page target output template)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SCRIPTS")
    set(scripts)
    set(depends ${template} ${PROJECT_SOURCE_DIR}/cmake/web_page.cmake ${PROJECT_SOURCE_DIR}/tests/cmake/tree.cmake)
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
