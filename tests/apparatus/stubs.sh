# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash

# Sourced by the apparatus's tests of CI's scripts (ci_run.sh,
# check_reproducible.sh, install_missing.sh), which run a script with stand-ins for the programs it
# calls, each recording what it was asked, and check it case by case. The
# test sets $stubs, the folder of the stand-ins' data, and $log, the file of
# their record, before it makes them.
#
#   stub PATH BODY          makes PATH an executable bash script that runs
#                           BODY, shell code of its own expanded when it runs,
#                           in which $log and $data are the test's $log and
#                           $stubs;
#   asked                   writes what the stand-ins recorded (nothing, where
#                           the record is not there);
#   case_failed CASE PROBLEM...
#                           writes on standard error that CASE went wrong, and
#                           each PROBLEM, and counts it;
#   cases_end MESSAGE       exits 1 where a case went wrong, else writes MESSAGE.

# shellcheck disable=SC2154  # $log and $stubs are the test's
stub() {
    printf '#!/usr/bin/env bash\nlog=%q\ndata=%q\n%s\n' "$log" "$stubs" "$2" >"$1"
    chmod +x "$1"
}

asked() {
    [[ ! -f $log ]] || cat -- "$log"
}

failed_cases=0
case_failed() {
    printf '%s:\n' "$1" >&2
    shift
    printf '  %s\n' "$@" >&2
    failed_cases=$((failed_cases + 1))
}

cases_end() {
    ((failed_cases == 0)) || exit 1
    echo "$1"
}
