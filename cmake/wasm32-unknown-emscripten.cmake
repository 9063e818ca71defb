# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# WebAssembly, with Debian's emscripten (package emscripten: em++, its clang
# and its own libc++), the programs run by Node.js (package nodejs). Every
# program of the build is one JavaScript file with its WebAssembly inside,
# headed by an interpreter line, so that it runs by name as well as under node.
#
# The target, as the preset check knows it: its name, as CILINDRO_EXPECT_TARGET
# names it, and the compiler's predefined macros that tell it. The check reads
# only these two (it sets cilindro_reading_target): emscripten's platform file,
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
# cilindro_require_version(NAME PROGRAM PATTERN MINIMUM WHY): PROGRAM's
# version, the group of PATTERN in what PROGRAM --version prints, is MINIMUM
# or later, or the configure stops, naming the program as NAME, its version,
# and the MINIMUM, WHY.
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

# em++ runs Node.js to optimise what it links, with Debian's node modules
# (acorn, from node-acorn), which not every Node.js searches for: the link
# names their folder. The launcher is one program, a script of the build
# tree's own, so that it passes as one word wherever a configure's options
# and the tests' settings carry it (a build by hand links through it too); a
# configure given one, as the tests' nested configures are, keeps it.
set(cilindro_node_modules /usr/share/nodejs)
set(cilindro_link_launcher ${CMAKE_BINARY_DIR}/link-with-node-modules)
file(CONFIGURE OUTPUT ${cilindro_link_launcher}
    CONTENT "#!/bin/sh\nNODE_PATH=${cilindro_node_modules} exec \"$@\"\n")
file(CHMOD ${cilindro_link_launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CMAKE_CXX_LINKER_LAUNCHER ${cilindro_link_launcher} CACHE FILEPATH
    "The program a link runs em++ through: with Debian's node modules")

# How every program is linked: for Node.js alone (-sENVIRONMENT=node), its
# WebAssembly compiled before main() runs (Node.js's own fetch cannot read a
# path), its output flushed when it exits, its standard streams and files
# Node.js's own (NODERAWFS: a write that fails says why, and a read waits for
# its input), in one file with the interpreter line. The flags are a command
# line's words, so the file's path is quoted: the build tree's may hold spaces.
set(cilindro_interpreter_line ${CMAKE_BINARY_DIR}/interpreter-line.js)
file(WRITE ${cilindro_interpreter_line} "#!/usr/bin/env node\n")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sNODERAWFS=1 \
-sSINGLE_FILE=1 \"--extern-pre-js=${cilindro_interpreter_line}\"")
set(CMAKE_CROSSCOMPILING_EMULATOR ${cilindro_node})
