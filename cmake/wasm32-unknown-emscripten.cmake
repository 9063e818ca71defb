# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# WebAssembly, with Debian's emscripten and its libc++, the programs run by Node.js: each is one
# JavaScript file with its WebAssembly inside and an interpreter line, so that it runs by name.
#
# The preset check reads only the target (cilindro_reading_target): emscripten's platform file,
# included below, writes cache entries as it is read.
set(cilindro_target wasm32)
set(cilindro_target_macros "defined(__EMSCRIPTEN__) && defined(__wasm32__)")
if(cilindro_reading_target)
    return()
endif()

# The oldest emscripten and Node.js the target is built and run with: Debian
# 12's emscripten, and its nodejs.
set(cilindro_emscripten_minimum 3.1.6)
set(cilindro_node_minimum 18)

find_program(cilindro_emcc emcc)
find_program(cilindro_node NAMES node nodejs)
if(NOT cilindro_emcc OR NOT cilindro_node)
    message(FATAL_ERROR "The WebAssembly target needs emscripten's emcc and Node.js (Debian's packages emscripten "
                        "and nodejs)")
endif()
# cilindro_require_version(NAME PROGRAM PATTERN MINIMUM WHY): PROGRAM --version's PATTERN group is
# MINIMUM or later, or the configure stops.
function(cilindro_require_version name program pattern minimum why)
    execute_process(COMMAND ${program} --version OUTPUT_VARIABLE version RESULT_VARIABLE failed)
    if(failed OR NOT version MATCHES "${pattern}")
        message(FATAL_ERROR "${program} --version names no version: ${version}")
    endif()
    if(CMAKE_MATCH_1 VERSION_LESS minimum)
        message(FATAL_ERROR "${name} ${CMAKE_MATCH_1} is older than ${minimum}, ${why}")
    endif()
endfunction()
cilindro_require_version(emscripten ${cilindro_emcc} "^emcc [^\n]* ([0-9]+\\.[0-9]+\\.[0-9]+)"
    ${cilindro_emscripten_minimum} "the oldest the WebAssembly target is built with")
cilindro_require_version(Node.js ${cilindro_node} "^v([0-9]+\\.[0-9]+\\.[0-9]+)" ${cilindro_node_minimum}
    "the oldest that runs the WebAssembly target's programs")

# Emscripten's own platform file, from the folder emcc belongs to; it would
# name the processor x86.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
if(failed OR NOT EXISTS ${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
    message(FATAL_ERROR "em-config names no emscripten with a CMake platform file: '${emscripten_root}'")
endif()
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
# The packages a test installs for a consumer are found where it puts them,
# not only in emscripten's sysroot.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# em++ runs Node.js to optimise a link, with Debian's node modules (acorn), which not every Node.js
# searches for. The launcher is one script, so that it passes as one word wherever configure
# options carry it; a configure given one, as the tests' nested ones are, keeps it.
set(cilindro_node_modules /usr/share/nodejs)
set(cilindro_link_launcher ${CMAKE_BINARY_DIR}/link-with-node-modules)
file(CONFIGURE OUTPUT ${cilindro_link_launcher}
    CONTENT "#!/bin/sh\nNODE_PATH=${cilindro_node_modules} exec \"$@\"\n")
file(CHMOD ${cilindro_link_launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CMAKE_CXX_LINKER_LAUNCHER ${cilindro_link_launcher} CACHE FILEPATH
    "The program a link runs em++ through: with Debian's node modules")

# Every program: compiled before main() runs (Node.js's fetch cannot read a path); Node.js's own
# streams and files (NODERAWFS: a failed write says why, a read waits for input). The path is
# quoted: the build tree's may hold spaces.
set(cilindro_interpreter_line ${CMAKE_BINARY_DIR}/interpreter-line.js)
file(WRITE ${cilindro_interpreter_line} "#!/usr/bin/env node\n")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sNODERAWFS=1 \
-sSINGLE_FILE=1 \"--extern-pre-js=${cilindro_interpreter_line}\"")
set(CMAKE_CROSSCOMPILING_EMULATOR ${cilindro_node})
