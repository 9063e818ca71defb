#!/usr/bin/env bash
# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs CI's .ci/check-reproducible, and the .ci/lib.sh it sources, in a
# scratch tree of its own, with stand-ins (stubs.sh's) first on PATH for cmake
# (the listing of the packing presets, which it reads through the real
# tests/cmake/presets.cmake, and the source release's build, which writes
# the release's bytes from the case's data), cpack (which packs a preset's
# bytes, or others under umask 077 or as nobody where the case says so),
# git, reprotest (whose first build packs the preset's bytes), setpriv and
# chown (which change no user), diffoscope and unshare, and checks for each
# case of a table how it ends, what it says, and which presets it gives
# reprotest: each listed one when all is the same bytes; a failure when one
# preset differs between reprotest's builds, under umask 077 or built by
# nobody, or from what the tree packed, or the source release differs; a
# preset the tree has not packed named; and a stop before it builds anything
# when CMake lists no packing preset. Nothing real is built.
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
# A clone is an empty folder. A preset's packages are its name, written into
# build/PRESET/packages: reprotest's first build writes them into its store
# and it fails for a preset named in $data/differs; cpack writes other bytes
# under umask 077 for one named there as umask:PRESET, and as nobody (whom
# setpriv names in the environment, since it cannot change the user) for one
# named as nobody:PRESET.
stub "$stubs/git" 'echo "git $*" >>"$log"
case "$1" in
clone) mkdir -p "${@: -1}" ;;
rev-parse) echo 0123456789abcdef ;;
esac'
stub "$stubs/reprotest" '[[ $* =~ --preset\ ([^ ]+) ]]
preset=${BASH_REMATCH[1]}
echo "reprotest $preset" >>"$log"
[[ $* =~ --store-dir=([^ ]+) ]]
packages=${BASH_REMATCH[1]}/control/source-root/build/$preset/packages
mkdir -p "$packages"
echo "$preset" >"$packages/cilindro-$preset.tar.gz"
! grep -qx "$preset" "$data/differs"'
stub "$stubs/cpack" '[[ $* =~ --preset\ ([^ ]+) ]]
preset=${BASH_REMATCH[1]}
echo "cpack $* ($(umask)${STANDIN_USER:+, $STANDIN_USER})" >>"$log"
bytes=$preset
if [[ $(umask) == 0077 ]] && grep -qx "umask:$preset" "$data/differs"; then bytes="$preset under 077"; fi
if [[ ${STANDIN_USER:-} == nobody ]] && grep -qx "nobody:$preset" "$data/differs"; then bytes="$preset by nobody"; fi
mkdir -p "build/$preset/packages"
echo "$bytes" >"build/$preset/packages/cilindro-$preset.tar.gz"'
stub "$stubs/setpriv" 'while [[ $1 == --* ]]; do shift; done
STANDIN_USER=nobody exec "$@"'
stub "$stubs/chown" 'echo "chown $*" >>"$log"'
stub "$stubs/diffoscope" 'echo "diffoscope" >>"$log"'
stub "$stubs/unshare" 'exit 1'

# check NAME PACKING DIFFERS RELEASE STATUS PRESETS LINE
#   With the packing presets PACKING (a list, or none), each packed in the
#   tree with its bytes, beside a file that reprotest's build does not make
#   (other bytes for one named in DIFFERS as tree:PRESET, none for one named
#   as unpacked:PRESET), reprotest finding
#   DIFFERS (a preset, or none) not the same bytes twice, and the source
#   release's builds writing RELEASE: the check ends with STATUS, gives
#   reprotest exactly PRESETS, and writes LINE, a whole line, on either
#   stream. Where PRESETS is empty, it clones and builds nothing.
check() {
    local name=$1 status=0 output asked ran
    echo "$2" >"$stubs/packing"
    echo "$3" >"$stubs/differs"
    echo "$4" >"$stubs/release"
    rm -rf "$tree/build"
    local preset
    for preset in $2; do
        [[ $3 != "unpacked:$preset" ]] || continue
        mkdir -p "$tree/build/$preset/packages"
        echo "$preset" >"$tree/build/$preset/packages/cilindro-$preset.tar.gz"
        [[ $3 != "tree:$preset" ]] || echo "$preset elsewhere" >"$tree/build/$preset/packages/cilindro-$preset.tar.gz"
        echo "the source release" >"$tree/build/$preset/packages/cilindro-1.0.0.tar.gz"
    done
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
check "a preset differs under umask 077" "default deb"    umask:deb same  1    "default deb"    "check-reproducible: differs between two builds: deb under umask 077"
check "a preset differs built by nobody" "default deb"    nobody:default same 1 "default deb"   "check-reproducible: differs between two builds: default built by nobody"
check "a preset differs from the tree's" "default deb"    tree:deb same   1    "default deb"    "check-reproducible: differs between two builds: deb as packed in this tree"
check "a preset the tree has not packed" "default deb"    unpacked:deb same 0  "default deb"    "== deb: this tree has not packed it (build/deb/packages): its packages are not compared"
check "the source release differs"      "default"         ""      zone    1    "default"        "check-reproducible: differs between two builds: source release cilindro-1.0.0.tar.gz"
check "no packing preset"               ""                ""      same    1    ""               ".ci/check-reproducible: CMake lists no packing preset"

cases_end ".ci/check-reproducible gives reprotest each packing preset, and fails on each fault of the table"
