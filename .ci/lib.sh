# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash

# Sourced, from the source tree, by CI's scripts, the release's checks and bench/startup:
#   fail MESSAGE...    writes MESSAGE on standard error behind the script's
#                      name as the source tree names it (".ci/run: "), and exits 1;
#   readme_block NAME  writes the lines of the README's code block behind its
#                      marker line <!-- NAME --> ("build" and "test" are the
#                      README's build and test commands), or fails: CI runs
#                      what the README tells a user to run;
#   readme_build       runs the README's build command, and fails unless it
#                      succeeds and what it writes ends with tests/data/report.txt, byte for byte;
#   readme_test        runs the README's test command, which must be one workflow
#                      (cmake --workflow --preset NAME): a command that skips the tests still builds.

fail() {
    local dir=.
    [[ $0 != */* ]] || dir=${0%/*}
    echo "${dir##*/}/${0##*/}: $*" >&2
    exit 1
}

readme_block() {
    local block
    block=$(awk -v marker="<!-- $1 -->" '
        $0 == marker { found = 1; next }
        found && /^```/ { if (inside) exit; inside = 1; next }
        found && !inside { exit }
        inside { print }' README.md)
    [[ -n $block ]] || fail "README.md has no code block behind the line <!-- $1 -->"
    printf '%s\n' "$block"
}

readme_build() {
    local command out fault=
    command=$(readme_block build)
    out=$(mktemp)
    if ! bash -euo pipefail -c "$command" | tee "$out"; then
        fault="failed"
    elif ! tail -c "$(stat -c %s tests/data/report.txt)" "$out" | cmp -s - tests/data/report.txt; then
        fault="did not end with the report, tests/data/report.txt"
    fi
    rm -f "$out"
    [[ -z $fault ]] || fail "the README's build command $fault: $command"
}

readme_test() {
    local command
    command=$(readme_block test)
    [[ $command =~ ^cmake\ --workflow\ --preset\ [A-Za-z0-9_.-]+$ ]] ||
        fail "the README's test command is not one workflow (cmake --workflow --preset NAME): $command"
    bash -euo pipefail -c "$command"
}
