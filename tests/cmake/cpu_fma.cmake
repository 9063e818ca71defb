# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Whether this machine's CPU has fused multiply-add, as an x86 compiler asked
# to build for it (-march=native) says: the one place that asks, for CI before
# it runs a preset that promises FMA, and for the consumer steps.
#
#   include(cpu_fma.cmake) ... cilindro_cpu_fma(VAR CXX)   VAR is ON or OFF
#   cmake -DCXX=COMPILER [-DCPUINFO=FILE] -P cpu_fma.cmake prints ON or OFF
#
# With CPUINFO (/proc/cpuinfo, whose flags name fma where the CPU has it and
# the kernel lets programs use it), the script stops unless its first line of
# flags agrees with the compiler.
function(cilindro_cpu_fma var cxx)
    execute_process(COMMAND ${cxx} -march=native -dM -E -x c++ /dev/null
        OUTPUT_VARIABLE macros ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${cxx} -march=native failed (${status}): ${error}")
    endif()
    if(macros MATCHES "#define __FMA__ ")
        set(${var} ON PARENT_SCOPE)
    else()
        set(${var} OFF PARENT_SCOPE)
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT CXX)
        message(FATAL_ERROR "cpu_fma.cmake: CXX, the x86 compiler to ask, is not given")
    endif()
    cilindro_cpu_fma(fma ${CXX})
    if(CPUINFO)
        file(STRINGS ${CPUINFO} flags REGEX "^flags[ \t]*:" LIMIT_COUNT 1)
        if(NOT flags)
            message(FATAL_ERROR "cpu_fma.cmake: ${CPUINFO} has no line of flags")
        endif()
        set(kernel OFF)
        if(flags MATCHES "[: ]fma( |$)")
            set(kernel ON)
        endif()
        if(NOT kernel STREQUAL fma)
            message(FATAL_ERROR "${CXX} -march=native says ${fma} for fused multiply-add, the CPU flags of "
                                "${CPUINFO} say ${kernel}")
        endif()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${fma})
endif()
