# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash

# Sourced by CI's scripts and bench/startup, each from the source tree:
#   source .ci/lib.sh
#
#   fail MESSAGE...    stops the script: writes MESSAGE on standard error behind
#                      the script's name with its folder's, as the source tree
#                      names it (".ci/run: ", "bench/startup: "), and exits 1.

fail() {
    local dir=.
    [[ $0 != */* ]] || dir=${0%/*}
    echo "${dir##*/}/${0##*/}: $*" >&2
    exit 1
}
