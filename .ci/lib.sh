# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash

# Sourced by CI's scripts, the release's checks and bench/startup, each from the source tree:
#   source .ci/lib.sh
#
#   fail MESSAGE...    stops the script: writes MESSAGE on standard error behind
#                      the script's name with its folder's, as the source tree
#                      names it (".ci/run: ", "bench/startup: "), and exits 1.
#   readme_block NAME  writes the lines of the README's code block behind its
#                      marker line <!-- NAME --> (the README's build command
#                      is "build", its test command "test"): what CI runs is
#                      what the README tells a user to run. Stops the script
#                      where README.md has no such block.
#   readme_build       runs the README's build command, which builds the
#                      program and runs it, and stops the script unless it
#                      succeeds and what it writes ends with the report,
#                      tests/data/report.txt, byte for byte.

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
    local command out
    command=$(readme_block build)
    out=$(mktemp)
    if ! bash -euo pipefail -c "$command" | tee "$out"; then
        rm -f "$out"
        fail "the README's build command failed: $command"
    fi
    if ! tail -c "$(stat -c %s tests/data/report.txt)" "$out" | cmp -s - tests/data/report.txt; then
        rm -f "$out"
        fail "the README's build command did not end with the report, tests/data/report.txt: $command"
    fi
    rm -f "$out"
}
