# The Wine prefix of a Windows build's tests, and the wineserver that serves it
# while they run. Nothing outside the prefix is touched: no ~/.wine, and no
# wineserver but the prefix's own.
#
#   cmake -DWINEPREFIX=DIR -P wine.cmake make|start|stop
#
# make:  makes the prefix DIR, then waits for Wine to let go of it;
# start: starts a persistent wineserver for DIR and Wine's services, their
#        output detached, so that they hold no pipe of a test's;
# stop:  stops that wineserver, and waits for it to end.
cmake_minimum_required(VERSION 3.25)

set(ENV{WINEPREFIX} ${WINEPREFIX})
set(ENV{WINEDEBUG} -all)
# No downloads and no dialogs: the prefix needs neither Mono nor Gecko.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

set(action ${CMAKE_ARGV4})
if(action STREQUAL "make")
    file(REMOVE_RECURSE ${WINEPREFIX})
    run(wineboot --init)
    run(wineserver --wait)
elseif(action STREQUAL "start")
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
            message(FATAL_ERROR "${shown} failed (${status}) for ${WINEPREFIX}")
        endif()
    endforeach()
elseif(action STREQUAL "stop")
    execute_process(COMMAND wineserver --kill OUTPUT_QUIET ERROR_QUIET)
    run(wineserver --wait)
else()
    message(FATAL_ERROR "wine.cmake: make, start or stop, not '${action}'")
endif()
