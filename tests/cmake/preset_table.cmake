# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Checks that the table of presets in GUIDE (HACKING.md's, whose first column
# names each preset in backquotes), the documents' one list of the targets and
# builds, names every configure preset of PRESETS that is not hidden, and no
# other, as CMake lists them from a copy in WORK_DIR (cilindro_presets_alone()).
#
#   cmake -DGUIDE=... -DPRESETS=... -DWORK_DIR=... -P preset_table.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/presets.cmake)
cilindro_presets_alone(presets configure ${WORK_DIR} ${PRESETS})

file(READ ${GUIDE} guide)
if(NOT guide MATCHES "\n\\| preset \\| what it builds \\|\n\\|[-|]+\\|((\n\\|[^\n]*)+)")
    message(FATAL_ERROR "${GUIDE} has no table of presets: a table headed '| preset | what it builds |'")
endif()
string(REGEX MATCHALL "\n\\|[^|\n]*" first_cells "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "`[^`]+`" listed "${first_cells}")
list(TRANSFORM listed STRIP)
list(TRANSFORM listed REPLACE "`" "")

expect_same_items("${presets}" "${listed}" "the table of presets in ${GUIDE} does not name"
    "the table of presets in ${GUIDE} names what is no preset of ${PRESETS}")
