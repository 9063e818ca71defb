#!/usr/bin/env bash
# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs CI's .ci/run, and the .ci/lib.sh it sources, in a scratch tree of its
# own, with stand-ins (stubs.sh's) first on PATH for cmake (its preset
# listings, which .ci/run reads through the real tests/cmake/presets.cmake,
# and caches, its builds and workflows), c++ (the CPU probe's compiler),
# run-clang-tidy, reuse, git and clang-format, and in the tree for
# .ci/install-missing and CI's checks, .ci/check-*. For each
# case of a table it checks how .ci/run ends, what it says, and which
# workflows it runs: every one of the plan when all is well; the FMA ones left
# out only where the CPU has no FMA, and a stop where that leaves out every
# one; none when a configure preset with tests has no workflow, or a workflow
# no configure preset of its name (not even one whose name is part of
# another's); a stop when clang-tidy reports anything, even with exit status
# 0; and a stop when a copy whose leave-out test is inverted leaves one out on
# a CPU that has FMA. The cases hold .ci/run's exit status: a copy of lib.sh
# whose fail() exits 0 must turn a case red. The tree is at a user's kind of
# path (long, with spaces and a letter outside ASCII), where .ci/run runs in
# place; from a copy of it at a short path, .ci/run must clone the commit
# under test (git stash create's, else HEAD) into its build tree at such a
# path and run every step there, name the untracked files it leaves out, and
# refuse a build/ci that leads outside the tree. Nothing real is built.
#
#   tests/apparatus/ci_run.sh .ci/run CMAKE    CMAKE: a real cmake, for the probe's -P script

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
# The tree .ci/run works in, at a user's kind of path (over 150 bytes).
tree="$work/una cartella con spazi, però lunga/$(printf 'livello %02d/' 1 2 3 4 5 6 7 8 9)tree"
mkdir -p "$stubs" "$tree/.ci" "$tree/tests/cmake" "$tree/tests/data" "$tree/build/release/report"
cp "$script" "$tree/.ci/run"
cp "$source_dir/.ci/lib.sh" "$tree/.ci/"
cp "$source_dir/tests/cmake/cpu_fma.cmake" "$source_dir/tests/cmake/presets.cmake" "$tree/tests/cmake/"
echo "pkg-a  # a comment" >"$tree/.ci/packages"
printf 'the report\n' >"$tree/tests/data/report.txt"
# The README's build and test commands, which .ci/run takes from its marked
# blocks; a case may give another README.
readme_usual='Build and run:

<!-- build -->
```sh
cmake --preset release && cmake --build --preset release && build/release/report/cilindro
```

Test:

<!-- test -->
```sh
cmake --workflow --preset default
```'
readme=$readme_usual
log=$stubs/asked

# The configure presets ($data/configure: NAME BUILD_TESTING CILINDRO_EXPECT_FMA,
# each value "-" where the preset sets none, TYPE:VALUE where it gives the
# type, as CMake then lists it; a later line of a name gives that preset
# anew) and the workflow presets ($data/workflows), in CMake's words; every
# other call is recorded, and a workflow named in $data/failing fails.
stub "$stubs/cmake" 'echo "cmake $*" >>"$log"
preset() { grep "^$1 " "$data/configure" | tail -n 1; }
variable() {  # variable NAME VALUE: its line in the listing of a preset
    if [[ $2 == *:* ]]; then
        printf "  %s:%s=\"%s\"\n" "$1" "${2%%:*}" "${2#*:}"
    elif [[ $2 != - ]]; then
        printf "  %s=\"%s\"\n" "$1" "$2"
    fi
}
case "$*" in
--list-presets=configure)
    printf "Available configure presets:\n\n"
    while read -r name _; do printf "  %-18s - a preset\n" "\"$name\""; done <"$data/configure"
    ;;
--list-presets=workflow)
    printf "Available workflow presets:\n\n"
    while read -r name; do printf "  \"%s\"\n" "$name"; done <"$data/workflows"
    ;;
"-N --preset "*)
    read -r _ testing fma < <(preset "$3") || { echo "CMake Error: No such preset: \"$3\"" >&2; exit 1; }
    printf "Preset CMake variables:\n\n"
    variable BUILD_TESTING "$testing"
    variable CILINDRO_EXPECT_FMA "$fma"
    printf "  CMAKE_BUILD_TYPE=\"Release\"\n  CMAKE_TOOLCHAIN_FILE:FILEPATH=\"/x.cmake\"\n\n"
    ;;
"--workflow --preset "*)
    echo "workflow $3 ran in $PWD" >>"$log"
    mkdir -p "build/$3" && ! grep -qx "$3" "$data/failing" ;;
*" -P "*) exec '"$(printf %q "$real_cmake")"' "$@" ;;
esac'
stub "$stubs/c++" 'echo "#define __x86_64__ 1"; [[ $(<"$data/cpu_fma") == OFF ]] || echo "#define __FMA__ 1"'
stub "$stubs/run-clang-tidy" 'echo "run-clang-tidy $*" >>"$log"; cat "$data/tidy"; exit "$(<"$data/tidy_status")"'
# git answers the clone step from the case's data ($data/stash, head and
# untracked), and clones a tree as a copy of it but its build/ci.
stub "$stubs/git" 'echo "git $*" >>"$log"
case "$1 $2" in
"stash create") cat "$data/stash" ;;
"rev-parse HEAD") cat "$data/head" ;;
"ls-files --others") cat "$data/untracked" ;;
"clone --quiet") mkdir -p "$6/.git" && (cd "$5" && tar --exclude=./build/ci -cf - .) | (cd "$6" && tar -xf -) ;;
esac'
: >"$stubs/stash"
: >"$stubs/untracked"
for name in reuse clang-format; do
    stub "$stubs/$name" 'echo "'"$name"' $*" >>"$log"'
done
stub "$tree/.ci/install-missing" 'echo "install-missing $*" >>"$log"'
# CI's checks after the workflows (.ci/check-*), each a stand-in of its name.
checks=()
for check in "$source_dir"/.ci/check-*; do
    name=${check##*/}
    stub "$tree/.ci/$name" 'echo "'"$name"' $*" >>"$log"'
    checks+=("$name")
done
stub "$tree/build/release/report/cilindro" 'echo "the report"'

# A run of clang-tidy that finds nothing, and one with a finding, as it writes them.
tidy_clean='clang-tidy-14 --use-color -p=build/default -quiet /src/tests/model_test.cpp
12804 warnings generated.'
tidy_warning=$'\e[1m/src/geometry/punto.h:24:25: \e[0m\e[0;1;35mwarning: \e[0m\e[1muse nullptr [modernize-use-nullptr]\e[0m'
tidy_error='/src/report/main.cpp:3:1: error: unknown type name '"'"'x'"'"' [clang-diagnostic-error]'

# check NAME CPU_FMA FAILING TIDY TIDY_STATUS EXTRA_CONFIGURE EXTRA_WORKFLOW STATUS WORKFLOWS LINE
#   With this CPU probe (ON or OFF), this workflow failing (or none), clang-tidy
#   writing TIDY and exiting TIDY_STATUS, a configure preset or a workflow
#   preset added to the usual ones (or none), and the README $readme: .ci/run
#   ends with STATUS (0 or 1), runs exactly WORKFLOWS, and writes LINE, a whole
#   line, on either stream. Where it passes, each of CI's checks (.ci/check-*)
#   runs; where WORKFLOWS is empty, it stops before it builds or checks
#   anything, and where it is -, it runs none but after it has built.
check() {
    local name=$1 status=0 output asked ran workflows=$9
    [[ $workflows != - ]] || workflows=""
    printf '%s\n' "$readme" >"$tree/README.md"
    printf '%s\n' release\ BOOL:OFF\ - default\ -\ - windows-release\ OFF\ - fma\ -\ BOOL:ON >"$stubs/configure"
    printf '%s\n' default fma >"$stubs/workflows"
    [[ -z $6 ]] || echo "$6" >>"$stubs/configure"
    [[ -z $7 ]] || echo "$7" >>"$stubs/workflows"
    echo "$2" >"$stubs/cpu_fma"
    echo "$3" >"$stubs/failing"
    printf '%s\n' "$4" >"$stubs/tidy"
    echo "$5" >"$stubs/tidy_status"
    rm -f "$log"
    output=$(PATH=$stubs:$PATH "$tree/.ci/run" 2>&1) || status=$?
    asked=$(asked)
    ran=$(sed -n 's/^cmake --workflow --preset //p' <<<"$asked" | paste -sd ' ')
    local problems=()
    [[ $status == "$8" ]] || problems+=("it ended with status $status, not $8")
    [[ $ran == "$workflows" ]] || problems+=("it ran the workflows '$ran', not '$workflows'")
    grep -qxF -- "${10}" <<<"$output" || problems+=("it did not write the line: ${10}")
    if [[ $8 == 0 ]]; then
        for check in "${checks[@]}"; do
            grep -qx "$check " <<<"$asked" || problems+=("it did not run .ci/$check")
        done
    fi
    if [[ -z $9 ]] && grep -qE '^(cmake (--preset|--build)|reuse|git|clang-format)' <<<"$asked"; then
        problems+=("it built or checked something before it stopped")
    fi
    if grep -v "^workflow [^ ]* ran in $tree\$" <<<"$asked" | grep -q "^workflow "; then
        problems+=("it ran a workflow elsewhere than in its tree")
    fi
    if ((${#problems[@]} > 0)); then
        case_failed ".ci/run, $name" "${problems[@]}" "It wrote:"$'\n'"$output" "It asked for:"$'\n'"$asked"
    fi
}

#     case                                   CPU  failing tidy writes      exits added configure / workflow   ends workflows     the line it writes
check "all well, on a CPU with FMA"          ON   ""      "$tidy_clean"       0   ""             ""           0 "default fma" "Passed 2 of 2 workflows: default fma"
check "all well, on a CPU without FMA"       OFF  ""      "$tidy_clean"       0   ""             ""           0 "default"     "Left out: fma (this CPU has no fused multiply-add)"
check "a workflow fails"                     ON   default "$tidy_clean"       0   ""             ""           1 "default fma" ".ci/run: Failed: default"
check "clang-tidy warns, and exits 0"        ON   ""      "$tidy_warning"     0   ""             ""           1 "default"     "$tidy_warning"
check "clang-tidy reports an error, exits 0" ON   ""      "$tidy_error"       0   ""             ""           1 "default"     "$tidy_error"
check "run-clang-tidy fails"                 ON   ""      "$tidy_clean"       1   ""             ""           1 "default"     ".ci/run: run-clang-tidy failed"
check "tests, but no workflow"               ON   ""      "$tidy_clean"       0   "clang - -"    ""           1 "" \
    ".ci/run: the configure preset clang has tests, but no workflow preset of its name runs them"
check "tests on, but no workflow"            ON   ""      "$tidy_clean"       0   "clang ON -"   ""           1 "" \
    ".ci/run: the configure preset clang has tests, but no workflow preset of its name runs them"
check "no tests, and no workflow"            ON   ""      "$tidy_clean"       0   "lean FALSE -" ""           0 "default fma" "Passed 2 of 2 workflows: default fma"
check "a workflow named for no preset"       ON   ""      "$tidy_clean"       0   ""             "nightly"    1 "" \
    ".ci/run: the workflow preset nightly has no configure preset of its name (a workflow is named after its configure preset)"
check "a workflow named for part of a preset" ON  ""      "$tidy_clean"       0   ""             "windows"    1 "" \
    ".ci/run: the workflow preset windows has no configure preset of its name (a workflow is named after its configure preset)"
check "every workflow left out"              OFF  ""      "$tidy_clean"       0   "default - ON" ""           1 - \
    ".ci/run: no workflow ran: the plan left out every one"

# The README's commands are the ones CI runs: its test command first, its
# build command's report byte for byte.
readme=${readme_usual/preset default/preset fma}
check "the README tests another workflow"    ON   ""      "$tidy_clean"       0   ""             ""           0 "fma default" "Passed 2 of 2 workflows: fma default"
readme=${readme_usual%%Test:*}
check "the README has no test command"       ON   ""      "$tidy_clean"       0   ""             ""           1 "" \
    ".ci/run: README.md has no code block behind the line <!-- test -->"
readme=${readme_usual/workflow --preset default/build --preset default}
check "the README's test is no workflow"     ON   ""      "$tidy_clean"       0   ""             ""           1 "" \
    ".ci/run: the README's test command is not one workflow (cmake --workflow --preset NAME): cmake --build --preset default"
readme=${readme_usual/"&& build/release/report/cilindro"/"&& echo another report"}
check "the README builds another report"     ON   ""      "$tidy_clean"       0   ""             ""           1 - \
    ".ci/run: the README's build command did not end with the report, tests/data/report.txt: cmake --preset release && cmake --build --preset release && echo another report"
readme=$readme_usual

# The cases' own guard: they hold how .ci/run ends, not only what it writes.
# With a copy of lib.sh whose fail() exits 0, .ci/run says that a workflow
# failed and ends with 0, and the case must go red.
fail_exit='    exit 1'
if [[ $(grep -cxF "$fail_exit" "$source_dir/.ci/lib.sh") != 1 ]]; then
    echo ".ci/lib.sh has no one line '$fail_exit' to turn into an exit 0" >&2
    exit 1
fi
sed 's/^    exit 1$/    exit 0/' "$source_dir/.ci/lib.sh" >"$tree/.ci/lib.sh"
before=$failed_cases
check "a workflow fails, and fail() exits 0" ON   default "$tidy_clean"       0   ""             ""           1 "default fma" \
    ".ci/run: Failed: default" 2>/dev/null
if ((failed_cases == before)); then
    case_failed ".ci/run, with a fail() that exits 0" "the case did not find that .ci/run ended with 0 on a failed workflow"
else
    failed_cases=$before
fi
cp "$source_dir/.ci/lib.sh" "$tree/.ci/"


# The guard behind the leave-out: with its test inverted in a copy, .ci/run
# leaves out the FMA workflow on a CPU that has FMA, and must stop for it.
leave_out='[[ $fma == ON && $cpu_fma == OFF ]]'
if [[ $(grep -cF "$leave_out" "$script") != 1 ]]; then
    echo ".ci/run has no one test '$leave_out' to invert" >&2
    exit 1
fi
sed 's/\[\[ \$fma == ON && \$cpu_fma == OFF \]\]/[[ $fma == ON \&\& $cpu_fma == ON ]]/' "$script" >"$tree/.ci/run"
check "FMA left out on a CPU with FMA"       ON   ""      "$tidy_clean"       0   ""             ""           1 "" \
    ".ci/run: this CPU has fused multiply-add, yet the plan leaves out fma"

cp "$script" "$tree/.ci/run"

# From a short path, .ci/run clones the commit under test into its build tree
# at a user's kind of path, and runs there.
#   check_clone NAME STASH UNTRACKED COMMIT
#     With git stash create saying STASH (empty where nothing is changed) and
#     these UNTRACKED files: .ci/run writes that it tests COMMIT from a clone
#     below build/ci at a path of 150 bytes or more with a space and a letter
#     outside ASCII, checks that commit out there, runs the plan's workflows
#     and the checks in the clone alone, names each untracked file, and ends 0.
short_tree=$work/tree
rm -rf "$short_tree"
cp -a "$tree" "$short_tree"
printf '%s\n' "$readme_usual" >"$short_tree/README.md"
echo 0123abc >"$stubs/head"
check_clone() {
    local status=0 output asked clone problems=()
    echo "$2" >"$stubs/stash"
    printf '%s' "$3" >"$stubs/untracked"
    echo ON >"$stubs/cpu_fma"
    : >"$stubs/failing"
    printf '%s\n' "$tidy_clean" >"$stubs/tidy"
    echo 0 >"$stubs/tidy_status"
    rm -f "$log"
    output=$(PATH=$stubs:$PATH "$short_tree/.ci/run" 2>&1) || status=$?
    asked=$(asked)
    clone=$(sed -n "s/^\.ci\/run: testing $4 from a clone at //p" <<<"$output")
    [[ $status == 0 ]] || problems+=("it ended with status $status, not 0")
    if [[ -z $clone ]]; then
        problems+=("it did not write that it tests $4 from a clone")
    else
        [[ $clone == "$short_tree/build/ci/"* ]] || problems+=("its clone is not below build/ci: $clone")
        (LC_ALL=C && ((${#clone} >= 150)) && [[ $clone == *" "* && $clone == *[![:ascii:]]* ]]) ||
            problems+=("its clone's path is not long, with a space and a letter outside ASCII: $clone")
        grep -qxF "git -C $clone checkout --quiet --force --detach $4" <<<"$asked" ||
            problems+=("it did not check $4 out in the clone")
        [[ $(grep -c "^workflow [^ ]* ran in $clone\$" <<<"$asked") == 2 &&
            $(grep -c "^workflow " <<<"$asked") == 2 ]] || problems+=("it did not run both workflows in the clone alone")
        for check in "${checks[@]}"; do
            grep -qx "$check " <<<"$asked" || problems+=("it did not run .ci/$check")
        done
    fi
    local file
    while read -r file; do
        [[ -z $file ]] || grep -qxF "$file" <<<"$output" || problems+=("it did not name the untracked $file")
    done <<<"$3"
    if ((${#problems[@]} > 0)); then
        case_failed ".ci/run, $1" "${problems[@]}" "It wrote:"$'\n'"$output" "It asked for:"$'\n'"$asked"
    fi
}
check_clone "from a short path"                    ""      ""                     0123abc
check_clone "from a short path, with changes"      4567def ""                     4567def
check_clone "again, with untracked files"          4567def $'notes.txt\nscratch/a' 4567def

# It removes nothing outside its tree: a build/ci that is a link out is
# refused, before anything else, and what it leads to is left as it was.
rm -rf "$short_tree/build/ci"
mkdir -p "$work/beside"
echo planted >"$work/beside/planted.txt"
ln -s "$work/beside" "$short_tree/build/ci"
rm -f "$log"
status=0
output=$(PATH=$stubs:$PATH "$short_tree/.ci/run" 2>&1) || status=$?
refused=".ci/run: refused to remove or empty build/ci: it leads outside this tree, to $work/beside"
if [[ $status == 0 ]] || ! grep -qxF "$refused" <<<"$output" || [[ $(<"$work/beside/planted.txt") != planted ]] ||
    [[ -n $(asked) ]]; then
    case_failed ".ci/run, from a short path whose build/ci leads out" "it did not stop, before anything, with: $refused" \
        "It wrote:"$'\n'"$output" "It asked for:"$'\n'"$(asked)"
fi

cases_end ".ci/run runs the workflows of its plan, and stops on each fault of the table"
