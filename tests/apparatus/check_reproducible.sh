#!/usr/bin/env bash
# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs CI's .ci/check-reproducible, and the .ci/lib.sh it sources, in a
# scratch tree of its own, with stand-ins (stubs.sh's) first on PATH for cmake
# (the listing of the packing presets, which it reads through the real
# tests/cmake/presets.cmake, and the source release's build, which writes
# the release's bytes from the case's data), git, reprotest, diffoscope and
# unshare, and checks for each case of a table how it ends, what it says, and
# which presets it gives reprotest: each listed one when all is the same
# bytes; a failure when one preset, or the source release, differs; and a
# stop before it builds anything when CMake lists no packing preset. Nothing
# real is built.
#
#   tests/apparatus/check_reproducible.sh .ci/check-reproducible CMAKE    CMAKE: a real cmake

# The stand-ins' bodies are shell code of their own, expanded when they run.
# shellcheck disable=SC2016
set -euo pipefail
script=$(realpath "$1")
source_dir=$(dirname "$script")/..
real_cmake=$2
# shellcheck source=tests/apparatus/stubs.sh
source "$(dirname "$0")/stubs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/stubs  # the stand-ins, and the case's data they answer from
tree=$work/tree    # the tree the check works in
mkdir -p "$stubs" "$tree/.ci" "$tree/tests/cmake"
cp "$script" "$tree/.ci/check-reproducible"
cp "$source_dir/.ci/lib.sh" "$tree/.ci/"
cp "$source_dir/tests/cmake/presets.cmake" "$tree/tests/cmake/"
log=$stubs/asked

# The packing presets ($data/packing, separated by spaces) in CMake's words; the
# source release's build writes $data/release into it, with the time zone
# where $data/release is "zone". Every call but the listing is recorded.
stub "$stubs/cmake" 'case "$*" in
--list-presets=package)
    printf "Available package presets:\n\n"
    for name in $(<"$data/packing"); do printf "  \"%s\"\n" "$name"; done
    ;;
*" -P "*) exec '"$(printf %q "$real_cmake")"' "$@" ;;
*"--target cilindro_source_release"*)
    echo "cmake $*" >>"$log"
    mkdir -p build/release/packages
    release=$(<"$data/release")
    [[ $release != zone ]] || release=${TZ:-UTC}
    echo "$release" >build/release/packages/cilindro-1.0.0.tar.gz
    ;;
*) echo "cmake $*" >>"$log" ;;
esac'
# A clone is an empty folder; reprotest fails for a preset named in $data/differs.
stub "$stubs/git" 'echo "git $*" >>"$log"
case "$1" in
clone) mkdir -p "${@: -1}" ;;
rev-parse) echo 0123456789abcdef ;;
esac'
stub "$stubs/reprotest" '[[ $* =~ --preset\ ([^ ]+) ]]
echo "reprotest ${BASH_REMATCH[1]}" >>"$log"
! grep -qx "${BASH_REMATCH[1]}" "$data/differs"'
stub "$stubs/diffoscope" 'echo "diffoscope" >>"$log"'
stub "$stubs/unshare" 'exit 1'

# check NAME PACKING DIFFERS RELEASE STATUS PRESETS LINE
#   With the packing presets PACKING (a list, or none), reprotest finding
#   DIFFERS (a preset, or none) not the same bytes twice, and the source
#   release's builds writing RELEASE: the check ends with STATUS, gives
#   reprotest exactly PRESETS, and writes LINE, a whole line, on either
#   stream. Where PRESETS is empty, it clones and builds nothing.
check() {
    local name=$1 status=0 output asked ran
    echo "$2" >"$stubs/packing"
    echo "$3" >"$stubs/differs"
    echo "$4" >"$stubs/release"
    rm -f "$log"
    output=$(PATH=$stubs:$PATH "$tree/.ci/check-reproducible" 2>&1) || status=$?
    asked=$(asked)
    ran=$(sed -n 's/^reprotest //p' <<<"$asked" | paste -sd ' ')
    local problems=()
    [[ $status == "$5" ]] || problems+=("it ended with status $status, not $5")
    [[ $ran == "$6" ]] || problems+=("it gave reprotest '$ran', not '$6'")
    grep -qxF -- "$7" <<<"$output" || problems+=("it did not write the line: $7")
    if [[ -z $6 && -n $asked ]]; then
        problems+=("it cloned or built something before it stopped")
    fi
    if ((${#problems[@]} > 0)); then
        case_failed ".ci/check-reproducible, $name" "${problems[@]}" "It wrote:"$'\n'"$output" \
            "It asked for:"$'\n'"$asked"
    fi
}

#     case                              packing           differs release ends presets          the line it writes
check "every artifact the same twice"   "default deb"     ""      same    0    "default deb"    "check-reproducible: every artifact the same bytes twice"
check "a preset differs"                "default deb"     deb     same    1    "default deb"    "check-reproducible: differs between two builds: deb"
check "the source release differs"      "default"         ""      zone    1    "default"        "check-reproducible: differs between two builds: source release cilindro-1.0.0.tar.gz"
check "no packing preset"               ""                ""      same    1    ""               ".ci/check-reproducible: CMake lists no packing preset"

cases_end ".ci/check-reproducible gives reprotest each packing preset, and fails on each fault of the table"
