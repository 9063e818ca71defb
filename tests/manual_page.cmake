# Checks the manual page cilindro(1): groff formats it without a warning, and
# the report it shows is the program's, the fixture's five lines byte for byte.
#
#   cmake -DGROFF=... -DPAGE=... -DFIXTURE=... -P manual_page.cmake
cmake_minimum_required(VERSION 3.25)

# groff(VAR ARGS...): what groff writes on standard output for ARGS and the
# page. Its exit status is 0 even when it warns: what it says is the verdict.
function(groff var)
    execute_process(COMMAND ${GROFF} ${ARGN} ${PAGE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "")
        list(JOIN ARGN " " options)
        message(FATAL_ERROR "groff ${options} ${PAGE} (status ${status}) says:\n${err}")
    endif()
    set(${var} "${out}" PARENT_SCOPE)
endfunction()

groff(ignored -man -ww -z)
# The page as a reader sees it: plain text, no bold or underlining.
groff(page -man -Tascii -P-cbu)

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
