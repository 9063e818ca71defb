# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# cilindro_check_gtest_programs(TOP): stops the configure unless every program
# in the directory TOP and every folder below it, at any depth, that links
# GoogleTest, directly or through other targets, is one of those that the
# global property CILINDRO_GTEST_PROGRAMS names, which cilindro_add_gtest()
# adds to; and so must every program that the tests' harness builds (the
# global property CILINDRO_HARNESS_PROGRAMS), which links GoogleTest in the
# harness's own project, out of this one's sight. Called once every target is
# there, at the end of TOP.
function(cilindro_check_gtest_programs top)
    get_property(registered GLOBAL PROPERTY CILINDRO_GTEST_PROGRAMS)
    get_property(harness_programs GLOBAL PROPERTY CILINDRO_HARNESS_PROGRAMS)
    foreach(program IN LISTS harness_programs)
        if(NOT program IN_LIST registered)
            message(FATAL_ERROR "${program} is built by the tests' harness but is not added with "
                                "cilindro_add_gtest(): its tests would never run")
        endif()
    endforeach()
    set(gtest_names GTest::gtest GTest::gtest_main GTest::GTest GTest::Main gtest gtest_main)
    set(directories ${top})
    while(directories)
        list(POP_FRONT directories directory)
        get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
        get_property(programs DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(program IN LISTS programs)
            get_target_property(type ${program} TYPE)
            if(NOT type STREQUAL "EXECUTABLE" OR program IN_LIST registered)
                continue()
            endif()
            # Every library the program links, and those they bring in turn.
            set(seen)
            get_target_property(pending ${program} LINK_LIBRARIES)
            # Not while(pending): a list whose last item ends in -NOTFOUND, as an unset property reads, is false.
            while(NOT pending STREQUAL "")
                list(POP_FRONT pending library)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" library "${library}")
                if(library IN_LIST seen OR library MATCHES "NOTFOUND$")
                    continue()
                endif()
                list(APPEND seen ${library})
                if(library IN_LIST gtest_names)
                    message(FATAL_ERROR "${program} links GoogleTest (${library}) but is not added with "
                                        "cilindro_add_gtest(): its tests would never run")
                endif()
                if(TARGET ${library})
                    get_target_property(aliased ${library} ALIASED_TARGET)
                    get_target_property(interface ${library} INTERFACE_LINK_LIBRARIES)
                    get_target_property(direct ${library} LINK_LIBRARIES)
                    list(APPEND pending ${aliased} ${interface} ${direct})
                endif()
            endwhile()
        endforeach()
    endwhile()
endfunction()
