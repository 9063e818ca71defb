# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# One browser's test of the web page (tests/page/browser_test.js tells what it
# checks), with the browser's home, profile and files in SCRATCH, strictly
# below TREE, emptied before and removed after:
#
#   cmake -DTREE=DIR -DSCRATCH=DIR -DENGINE=NAME -DNAMES=PROGRAM... -DPATHS=DIR... -DPACKAGE=NAME
#         [-DHELPERS=PROGRAM=PACKAGE...] -DNODE=FILE -DDRIVER=FILE -DPAGE=FILE -DHARNESS=FILE -DREPORT=FILE
#         -DENTRY=FILE -DCASES=FILE -P page_browser.cmake
#
# The browser is the first of NAMES on PATH or in the folders that the
# patterns PATHS match (such as /usr/lib/*/webkit2gtk-4.1); without it, or
# one of the HELPERS that its command runs, the test fails naming the Debian
# package that has it. HOME and the XDG folders are SCRATCH's, but the
# folders where a browser makes its sockets, TMPDIR and XDG_RUNTIME_DIR, are
# in a temporary folder of the test's own (make_temporary_folder()): a
# socket's path holds at most 107 bytes, and Chromium's, below a build tree,
# would pass that.
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)

foreach(variable IN ITEMS ENGINE NAMES PACKAGE NODE DRIVER PAGE HARNESS REPORT ENTRY CASES)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "page_browser.cmake: -D${variable}=... is required")
    endif()
endforeach()
require_below_tree("${TREE}" "${SCRATCH}" SCRATCH)

file(GLOB folders LIST_DIRECTORIES true ${PATHS})
find_program(browser NAMES ${NAMES} PATHS ${folders} NO_CACHE)
if(NOT browser)
    message(FATAL_ERROR "No ${NAMES} for the page's test in ${ENGINE}: install Debian's package ${PACKAGE}")
endif()
foreach(helper IN LISTS HELPERS)
    string(REPLACE "=" ";" helper ${helper})
    list(GET helper 0 program)
    list(GET helper 1 package)
    find_program(found ${program} NO_CACHE)
    if(NOT found)
        message(FATAL_ERROR "No ${program} for the page's test in ${ENGINE}: install Debian's package ${package}")
    endif()
    unset(found)
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/home)
set(ENV{HOME} ${SCRATCH}/home)
foreach(folder IN ITEMS config cache data state)
    string(TOUPPER ${folder} name)
    file(MAKE_DIRECTORY ${SCRATCH}/${folder})
    set(ENV{XDG_${name}_HOME} ${SCRATCH}/${folder})
endforeach()
make_temporary_folder(sockets cilindro-page)
file(MAKE_DIRECTORY ${sockets}/runtime ${sockets}/tmp)
file(CHMOD ${sockets}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} ${sockets}/runtime)
set(ENV{TMPDIR} ${sockets}/tmp)
# Nor is anything of the caller's session used: its display, its bus.
foreach(variable IN ITEMS DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS)
    unset(ENV{${variable}})
endforeach()

execute_process(COMMAND ${NODE} ${DRIVER} ${ENGINE} ${browser} ${SCRATCH} ${PAGE} ${HARNESS} ${REPORT} ${ENTRY}
    ${CASES} RESULT_VARIABLE status)
file(REMOVE_RECURSE ${SCRATCH} ${sockets})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The page's test in ${ENGINE} failed (${status})")
endif()
