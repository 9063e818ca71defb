# Checks how the program was linked, from its ELF program headers: a static
# program has no program interpreter (no INTERP segment), a dynamic one has.
# STATIC is the build's CILINDRO_STATIC. A test preset that promises a linkage
# (the default build's is static) names it in the environment variable
# CILINDRO_EXPECT_LINKAGE, static or dynamic, and the option must agree.
#
#   cmake -DREADELF=... -DPROGRAM=... -DSTATIC=ON|OFF -P linkage.cmake
cmake_minimum_required(VERSION 3.25)

if(STATIC)
    set(linkage static)
else()
    set(linkage dynamic)
endif()
if(DEFINED ENV{CILINDRO_EXPECT_LINKAGE} AND NOT linkage STREQUAL "$ENV{CILINDRO_EXPECT_LINKAGE}")
    message(FATAL_ERROR "this build's program is linked ${linkage} (CILINDRO_STATIC is ${STATIC}), "
                        "but it should be linked $ENV{CILINDRO_EXPECT_LINKAGE}")
endif()

execute_process(COMMAND ${READELF} --program-headers --wide ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE headers ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} could not read ${PROGRAM}: ${err}")
endif()
string(REGEX MATCH "\n[ \t]+INTERP[ \t]" interpreter "${headers}")
if(linkage STREQUAL "static" AND interpreter)
    message(FATAL_ERROR "${PROGRAM} should be linked statically, yet it asks for a program interpreter:\n${headers}")
elseif(linkage STREQUAL "dynamic" AND NOT interpreter)
    message(FATAL_ERROR "${PROGRAM} should be linked dynamically, yet it has no program interpreter:\n${headers}")
endif()
