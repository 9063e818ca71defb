# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# For the scripts that remove or empty a directory: each is told its tree
# (-DTREE=DIR, a directory of a build tree, or a check's own) and removes
# nothing but what lies strictly below it, and the temporary folders it makes.
#
#   require_below_tree(TREE PATH WHAT)
#       stops the script, naming PATH as WHAT (such as "PREFIX"), unless TREE
#       is an existing directory and PATH lies strictly below it, both with
#       their symbolic links and .. resolved: each part of PATH that exists as
#       it leads, one that does not as written; a link that leads nowhere is
#       refused. A script calls it before it removes anything.
#
#   make_temporary_folder(VAR NAME)
#       sets VAR to a new folder of mktemp's, NAME.XXXXXXXX, empty and the
#       user's alone, in the system's temporary directory (TMPDIR, else /tmp):
#       for names with a short limit, such as a socket's path (at most 107
#       bytes), which a build tree's path may pass. The one folder outside its
#       tree that a script removes, when it is done.
function(make_temporary_folder var name)
    set(parent "$ENV{TMPDIR}")
    if(parent STREQUAL "")
        set(parent /tmp)
    endif()
    execute_process(COMMAND mktemp -d -p "${parent}" "${name}.XXXXXXXX" RESULT_VARIABLE failed
        OUTPUT_VARIABLE folder ERROR_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR NOT IS_DIRECTORY "${folder}")
        message(FATAL_ERROR "mktemp made no folder ${name}.XXXXXXXX in the temporary directory ${parent}: ${said}")
    endif()
    set(${var} "${folder}" PARENT_SCOPE)
endfunction()

function(require_below_tree tree path what)
    get_filename_component(script "${CMAKE_SCRIPT_MODE_FILE}" NAME)
    set(refused "${script}: refused to remove or empty ${what} ${path}")
    if(tree STREQUAL "")
        message(FATAL_ERROR "${refused}: TREE, the tree it works in, is not given")
    endif()
    if(NOT IS_ABSOLUTE "${tree}" OR NOT IS_DIRECTORY "${tree}")
        message(FATAL_ERROR "${refused}: its tree ${tree} is not an existing directory")
    endif()
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "${refused}: it is not an absolute path")
    endif()

    file(REAL_PATH "${tree}" real_tree)
    string(REPLACE "/" ";" parts "${path}")
    set(real /)
    foreach(part IN LISTS parts)
        if(part STREQUAL "" OR part STREQUAL ".")
            continue()
        elseif(part STREQUAL "..")
            cmake_path(GET real PARENT_PATH real)
            continue()
        endif()
        cmake_path(APPEND real "${part}")
        if(IS_SYMLINK "${real}" AND NOT EXISTS "${real}")
            message(FATAL_ERROR "${refused}: ${real} is a symbolic link that leads nowhere")
        elseif(EXISTS "${real}")
            file(REAL_PATH "${real}" real)
        endif()
    endforeach()

    cmake_path(IS_PREFIX real_tree "${real}" NORMALIZE below)
    if(NOT below OR real STREQUAL real_tree)
        set(resolved)
        if(NOT real STREQUAL path)
            set(resolved ", which is ${real}")
        endif()
        message(FATAL_ERROR "${refused}${resolved}: it is not strictly below the tree it works in, ${tree}")
    endif()
endfunction()
