# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The Wine prefix of a Windows build's tests, and the wineserver that serves
# it while they run. Wine's programs run as the tests' Windows programs do,
# through the WINE_COMMAND of the build's settings (SETTINGS), whose env gives
# Wine its WINEPREFIX and a HOME that Wine must leave empty, both strictly below
# the settings' CILINDRO_BUILD_DIR; the caller's environment counts for
# nothing. Nothing outside that tree is touched: no ~/.wine, no file in the
# user's home, no wineserver but the prefix's own.
#
#   cmake -DSETTINGS=FILE -DACTION=make|start|stop|home -P wine.cmake
#
# make:  empties the prefix and the home, makes the prefix, then waits for
#        Wine to let go of it;
# start: starts a persistent wineserver for the prefix, and Wine's services,
#        their output detached, so that they hold no pipe of a test's;
# stop:  stops that wineserver, waits for it to end, and checks the home;
# home:  checks that Wine has written nothing into its home, not even a directory.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)

if(NOT SETTINGS)
    message(FATAL_ERROR "wine.cmake: SETTINGS, the build's settings (tests/settings.cmake in its build tree), "
                        "is not given: it takes no Wine prefix or home from the environment")
endif()
include(${SETTINGS})
# The directories that Wine is given are the ones checked: the NAME=VALUE
# words after the command's env.
list(FIND WINE_COMMAND env env_at)
set(given)
if(env_at GREATER_EQUAL 0)
    math(EXPR env_at "${env_at} + 1")
    list(SUBLIST WINE_COMMAND ${env_at} -1 words)
    foreach(word IN LISTS words)
        if(NOT word MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
            break()
        endif()
        set(wine_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
        list(APPEND given ${CMAKE_MATCH_1})
    endforeach()
endif()
foreach(variable WINEPREFIX HOME)
    if(NOT variable IN_LIST given)
        message(FATAL_ERROR "wine.cmake: the WINE_COMMAND of ${SETTINGS} gives Wine no ${variable}")
    endif()
    require_below_tree("${CILINDRO_BUILD_DIR}" "${wine_${variable}}" ${variable})
endforeach()

if(ACTION STREQUAL "make")
    file(REMOVE_RECURSE ${wine_WINEPREFIX} ${wine_HOME})
    file(MAKE_DIRECTORY ${wine_HOME})
    run(${WINE_COMMAND} wineboot --init)
    run(${WINE_COMMAND} wineserver --wait)
elseif(ACTION STREQUAL "start")
    # A server that listing the tests started for the prefix gives way first.
    execute_process(COMMAND ${WINE_COMMAND} wineserver --kill OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${WINE_COMMAND} wineserver --wait OUTPUT_QUIET ERROR_QUIET)
    # Wine's own services (services.exe, winedevice.exe, ...) start with the
    # first Windows program and live as long as the server, holding that
    # program's standard streams: a first program of this script's, detached
    # like the server, so that they hold no pipe of a test's.
    foreach(command IN ITEMS "wineserver;--persistent" "wine;cmd;/c;exit")
        execute_process(COMMAND ${WINE_COMMAND} ${command}
            INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            list(JOIN command " " shown)
            message(FATAL_ERROR "${shown} failed (${status}) for ${wine_WINEPREFIX}")
        endif()
    endforeach()
elseif(ACTION STREQUAL "stop" OR ACTION STREQUAL "home")
    if(ACTION STREQUAL "stop")
        execute_process(COMMAND ${WINE_COMMAND} wineserver --kill OUTPUT_QUIET ERROR_QUIET)
        run(${WINE_COMMAND} wineserver --wait)
    endif()
    file(GLOB_RECURSE written LIST_DIRECTORIES true ${wine_HOME}/*)
    if(written)
        list(JOIN written "\n  " written)
        message(FATAL_ERROR "Wine wrote into its home ${wine_HOME}:\n  ${written}")
    endif()
else()
    message(FATAL_ERROR "wine.cmake: ACTION is make, start, stop or home, not '${ACTION}'")
endif()
