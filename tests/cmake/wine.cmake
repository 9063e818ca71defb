# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# The Wine prefix of a Windows build's tests, and the wineserver that serves it
# while they run. It runs in the Wine environment that the build's settings
# give (tests/wine/settings.cmake in its build tree), never in the caller's:
#   TREE         the build tree, the only tree it removes anything in;
#   ENVIRONMENT  Wine's environment, NAME=VALUE each (the toolchain's
#                CILINDRO_WINE_ENVIRONMENT): among them its WINEPREFIX, and a
#                HOME that Wine must leave empty, both strictly below TREE.
# Nothing outside TREE is touched: no ~/.wine, no file in the user's home, and
# no wineserver but the prefix's own.
#
#   cmake -DSETTINGS=FILE -DACTION=make|start|stop|home -P wine.cmake
#
# make:  empties the prefix and the home (removes both, and makes the home
#        anew), makes the prefix, then waits for Wine to let go of it;
# start: starts a persistent wineserver for the prefix and Wine's services,
#        their output detached, so that they hold no pipe of a test's;
# stop:  stops that wineserver, waits for it to end, and checks the home as
#        home does;
# home:  checks that Wine has written nothing into its home, no file and no
#        directory, empty or not.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)

if(NOT SETTINGS)
    message(FATAL_ERROR "wine.cmake: SETTINGS, the build's Wine settings (tests/wine/settings.cmake in its "
                        "build tree), is not given: it takes no Wine prefix or home from the environment")
endif()
include(${SETTINGS})
# Only the settings' environment: a WINEPREFIX or HOME of the caller's counts for nothing.
set(given)
foreach(entry IN LISTS ENVIRONMENT)
    string(FIND "${entry}" "=" equals)
    if(equals LESS 1)
        message(FATAL_ERROR "wine.cmake: '${entry}' in the ENVIRONMENT of ${SETTINGS} is not NAME=VALUE")
    endif()
    string(SUBSTRING "${entry}" 0 ${equals} name)
    math(EXPR equals "${equals} + 1")
    string(SUBSTRING "${entry}" ${equals} -1 value)
    set(ENV{${name}} "${value}")
    list(APPEND given ${name})
endforeach()
foreach(variable WINEPREFIX HOME)
    if(NOT variable IN_LIST given)
        message(FATAL_ERROR "wine.cmake: the ENVIRONMENT of ${SETTINGS} gives Wine no ${variable}")
    endif()
    require_below_tree("${TREE}" "$ENV{${variable}}" ${variable})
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
elseif(ACTION STREQUAL "stop" OR ACTION STREQUAL "home")
    if(ACTION STREQUAL "stop")
        execute_process(COMMAND wineserver --kill OUTPUT_QUIET ERROR_QUIET)
        run(wineserver --wait)
    endif()
    file(GLOB_RECURSE written LIST_DIRECTORIES true $ENV{HOME}/*)
    if(written)
        list(JOIN written "\n  " written)
        message(FATAL_ERROR "Wine wrote into its home $ENV{HOME}:\n  ${written}")
    endif()
else()
    message(FATAL_ERROR "wine.cmake: ACTION is make, start, stop or home, not '${ACTION}'")
endif()
