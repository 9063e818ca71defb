# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The Wine prefix of a Windows build's tests, and the wineserver that serves it
# while they run. It runs in the Wine environment of the build tree's own, which
# the caller gives it (the toolchain's CILINDRO_WINE_ENVIRONMENT): its
# WINEPREFIX, and a HOME that Wine must leave empty. Nothing outside the build
# tree is touched: no ~/.wine, no file in the user's home, and no wineserver but
# the prefix's own.
#
#   cmake -E env WINEPREFIX=DIR HOME=DIR ... cmake -DACTION=make|start|stop -P wine.cmake
#
# make:  makes the prefix, in an empty home, then waits for Wine to let go of it;
# start: starts a persistent wineserver for the prefix and Wine's services,
#        their output detached, so that they hold no pipe of a test's;
# stop:  stops that wineserver, waits for it to end, and checks that Wine has
#        written nothing into its home.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

foreach(variable WINEPREFIX HOME)
    if(NOT IS_ABSOLUTE "$ENV{${variable}}")
        message(FATAL_ERROR "wine.cmake: ${variable} is not set to a directory of the build tree")
    endif()
endforeach()

if(ACTION STREQUAL "make")
    file(REMOVE_RECURSE $ENV{WINEPREFIX} $ENV{HOME})
    file(MAKE_DIRECTORY $ENV{HOME})
    run(wineboot --init)
    run(wineserver --wait)
elseif(ACTION STREQUAL "start")
    # A server that listing the tests started for the prefix gives way first.
    execute_process(COMMAND wineserver --kill OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND wineserver --wait OUTPUT_QUIET ERROR_QUIET)
    # Wine's own services (services.exe, winedevice.exe, ...) start with the
    # first Windows program and live as long as the server, holding that
    # program's standard streams: a first program of this script's, detached
    # like the server, so that they hold no pipe of a test's.
    foreach(command IN ITEMS "wineserver;--persistent" "wine;cmd;/c;exit")
        execute_process(COMMAND ${command}
            INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            list(JOIN command " " shown)
            message(FATAL_ERROR "${shown} failed (${status}) for $ENV{WINEPREFIX}")
        endif()
    endforeach()
elseif(ACTION STREQUAL "stop")
    execute_process(COMMAND wineserver --kill OUTPUT_QUIET ERROR_QUIET)
    run(wineserver --wait)
    file(GLOB_RECURSE written LIST_DIRECTORIES true $ENV{HOME}/*)
    if(written)
        list(JOIN written "\n  " written)
        message(FATAL_ERROR "Wine wrote into its home $ENV{HOME}:\n  ${written}")
    endif()
else()
    message(FATAL_ERROR "wine.cmake: ACTION is make, start or stop, not '${ACTION}'")
endif()
