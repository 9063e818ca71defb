# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Builds the consumer by hand on the model installed in PREFIX, as pkg-config
# says of cilindro >= 1.0, with the build's compiler and flags at -O2 (g++
# fuses a multiply and an add only from -O2 up), and runs it. A control build,
# free to fuse, must come out inexact wherever the target fuses: so the flags
# that build the consumer are the ones that keep it exact. Where this
# machine's CPU fuses, an x86 control must fuse too (given -mfma, or a -march
# that has it), or it would prove nothing.
#
#   cmake -DSETTINGS=... -DPREFIX=... -DTREE=... -DWORK_DIR=... -P consumer_pkgconfig.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_common.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/expect_failure.cmake)

use_pkgconfig_of(${PREFIX}/${LIBDIR}/pkgconfig ${WORK_DIR})
run(IN ${WORK_DIR} ${PKG_CONFIG} --atleast-version=1.0 cilindro)
pkgconfig_build(${WORK_DIR}/consumer${EXE_SUFFIX})
run_consumers(${WORK_DIR}/consumer${EXE_SUFFIX})

run_output(cflags IN ${WORK_DIR} ${PKG_CONFIG} --cflags cilindro)
separate_arguments(cflags UNIX_COMMAND "${cflags}")
run_output(macros ${compile} ${cflags} -ffp-contract=fast -dM -E -x c++ /dev/null)
if(macros MATCHES "#define (__FP_FAST_FMA|__FMA__|__ARM_FEATURE_FMA) ")
    set(fused ${WORK_DIR}/consumer-fused${EXE_SUFFIX})
    pkgconfig_build(${fused} -ffp-contract=fast)
    # It fails naming each measure that is not the model's own: else it gives
    # the exact measures built so, and the consumer's build proves nothing.
    message(STATUS "Built with -ffp-contract=fast, the consumer must name an inexact measure")
    expect_failure(", expected" OFF "" ${EMULATOR} ${fused})
elseif(cpu_fma)
    message(FATAL_ERROR "this machine's CPU fuses multiply and add, yet the consumer, built with the flags "
                        "'${FLAGS}' and -ffp-contract=fast, would not: no -mfma, nor a -march that has it")
else()
    message(STATUS "this target does not fuse multiply and add: no control build")
endif()
