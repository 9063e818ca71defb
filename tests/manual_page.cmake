# Checks the manual page cilindro(1): groff formats it without a warning, and
# the report it shows is the program's, the fixture's five lines byte for byte.
#
#   cmake -DGROFF=... -DPAGE=... -DFIXTURE=... -P manual_page.cmake
cmake_minimum_required(VERSION 3.25)

# groff's exit status is 0 even when it warns: what it says is the verdict.
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "groff -man -ww -z ${PAGE} (status ${status}) says:\n${err}")
endif()

# The page as a reader sees it: plain text, no bold or underlining.
execute_process(COMMAND ${GROFF} -man -Tascii -P-cbu ${PAGE} RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "groff -man -Tascii ${PAGE} (status ${status}) says:\n${err}")
endif()

# The report stands in the page as one block: the fixture's lines one after
# another, each behind the same indent.
file(STRINGS ${FIXTURE} lines)
list(GET lines 0 first)
string(FIND "${page}" "${first}\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the page does not show the report's first line '${first}':\n${page}")
endif()
string(SUBSTRING "${page}" 0 ${at} before)
string(REGEX MATCH " *$" indent "${before}")
set(block "")
foreach(line IN LISTS lines)
    string(APPEND block "${indent}${line}\n")
endforeach()
string(FIND "${page}" "\n${block}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "the page's report is not the fixture's lines:\n${page}")
endif()
