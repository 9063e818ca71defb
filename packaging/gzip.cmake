# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Compresses SOURCE into OUTPUT as every compressed file of the packages is: gzip -9n, without the
# file's name or time stamp, so that the same source gives the same bytes.
#
#   cmake -DGZIP=... -DSOURCE=... -DOUTPUT=... -P gzip.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${GZIP} -9n --stdout ${SOURCE} OUTPUT_FILE ${OUTPUT}.part COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUTPUT}.part ${OUTPUT})
