#!/usr/bin/env bash
# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs CI's first step, in which .ci/run, from a checkout at a short path,
# clones the commit under test into its build tree at a user's kind of path
# and runs itself there. The checkout is a git repository of the test's own in
# a fresh temporary folder (below a build tree at a user's kind of path, as CI
# builds it, .ci/run clones nothing), that tracks copies of .ci/run and
# .ci/lib.sh, and a stand-in .ci/install-missing; a stand-in cmake first on
# PATH lists the workflows alpha and beta. Each stand-in records what it runs
# and the folder it runs in. CASE is one of:
#
#   head             nothing changed: .ci/run tests HEAD
#   changes          README.md changed, not committed: it tests the commit of git stash create
#   untracked        two untracked files: it names them, and leaves them out
#   link_out         build/ci a link out of the checkout: refused before anything runs, the folder as it was
#   failing          the workflow alpha fails: beta runs too, and .ci/run fails naming alpha
#   installer_fails  the installer fails: .ci/run stops, running no workflow
#   no_workflows     cmake lists no workflow preset: .ci/run stops, saying so
#
# In each but link_out, .ci/run must run the installer and every workflow (the
# installer alone where it stops) in a clone of that commit below build/ci,
# whose path is 150 bytes or more with a space and a letter outside ASCII, and
# nowhere else. The commits have fixed authors and dates, so that the commit
# of git stash create is the same for the test as for .ci/run.
#
#   tests/apparatus/ci_run_clones.sh SOURCE_DIR CMAKE CASE

# The stand-ins' bodies are shell code of their own, expanded when they run.
# shellcheck disable=SC2016
set -euo pipefail
source_dir=$1
cmake=$2
case_name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
stubs=$work/stubs
record=$work/record
mkdir -p "$tree/.ci" "$stubs"
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
export GIT_AUTHOR_NAME=cilindro GIT_AUTHOR_EMAIL=cilindro@example.org GIT_AUTHOR_DATE=@946684800
export GIT_COMMITTER_NAME=cilindro GIT_COMMITTER_EMAIL=cilindro@example.org GIT_COMMITTER_DATE=@946684800

# stub PATH BODY: PATH, a bash script that runs BODY, in which $record is the
# record and $stubs the stand-ins' folder.
stub() {
    printf '#!/usr/bin/env bash\nrecord=%q\nstubs=%q\n%s\n' "$record" "$stubs" "$2" >"$1"
    chmod +x "$1"
}
stub "$stubs/cmake" 'case "$*" in
"-DKIND=workflow -P tests/cmake/presets.cmake") cat "$stubs/listing" ;;
"--workflow --preset "*) echo "$3 in $PWD" >>"$record" && [[ ! -e $stubs/fails_$3 ]] ;;
*) echo "the stand-in cmake was asked what it cannot answer: $*" >&2 && exit 2 ;;
esac'

cp -- "$source_dir/.ci/run" "$source_dir/.ci/lib.sh" "$tree/.ci/"
chmod +x "$tree/.ci/run"
: >"$tree/.ci/packages"
stub "$tree/.ci/install-missing" 'echo "install-missing in $PWD" >>"$record"
[[ ! -e $stubs/installer_fails ]] || { echo "the installer failed" >&2 && exit 1; }'
echo "as committed" >"$tree/README.md"
echo "build/" >"$tree/.gitignore"
git -C "$tree" init --quiet
git -C "$tree" add .
git -C "$tree" commit --quiet --message fixture

message=
printf 'alpha\nbeta\n' >"$stubs/listing"
ran="alpha in CLONE"$'\n'"beta in CLONE"
case $case_name in
head) ;;
changes) echo "changed, not committed" >"$tree/README.md" ;;
untracked)
    mkdir "$tree/notes"
    echo "a note" >"$tree/notes/una nota.txt"
    echo "scratch" >"$tree/scratch.txt"
    ;;
link_out)
    mkdir "$work/beside" "$tree/build"
    echo planted >"$work/beside/planted.txt"
    ln -s ../../beside "$tree/build/ci"
    message=".ci/run: refused to remove or empty build/ci: it leads outside this tree, to $work/beside"
    ;;
failing)
    : >"$stubs/fails_alpha"
    message=".ci/run: Failed: alpha (passed 1 of 2)"
    ;;
installer_fails)
    : >"$stubs/installer_fails"
    message="the installer failed"
    ran=
    ;;
no_workflows)
    : >"$stubs/listing"
    message=".ci/run: CMake lists no workflow preset"
    ran=
    ;;
*) echo "ci_run_clones.sh: no case $case_name" >&2 && exit 2 ;;
esac
commit=$(git -C "$tree" stash create)
[[ -n $commit ]] || commit=$(git -C "$tree" rev-parse HEAD)
untracked=$(git -C "$tree" ls-files --others --exclude-standard)

run=(env "PATH=$stubs:$PATH" "$tree/.ci/run")
problems=()
said=
if [[ -n $message ]]; then
    "$cmake" "-DMESSAGE=$message" -P "$source_dir/tests/cmake/expect_failure.cmake" -- "${run[@]}" ||
        problems+=("it did not fail saying: $message")
else
    status=0
    said=$("${run[@]}" 2>&1) || status=$?
    ((status == 0)) || problems+=("it ended with status $status, not 0")
fi

if [[ $case_name == link_out ]]; then
    [[ ! -e $record ]] || problems+=("it ran something before it refused")
    [[ $(cd "$work/beside" && printf '%s\n' * && cat planted.txt) == $'planted.txt\nplanted' ]] ||
        problems+=("the folder build/ci leads to is not as it was")
else
    clone=
    [[ ! -e $record ]] || clone=$(sed -n '1s/^install-missing in //p' "$record")
    if [[ $clone != "$tree/build/ci/"* ]]; then
        problems+=("the installer did not run first, in a clone below build/ci")
    else
        (LC_ALL=C && ((${#clone} >= 150)) && [[ $clone == *" "* && $clone == *[![:ascii:]]* ]]) ||
            problems+=("the clone's path is not 150 bytes or more with a space and a letter outside ASCII: $clone")
        expected="install-missing in $clone"
        [[ -z $ran ]] || expected+=$'\n'${ran//CLONE/$clone}
        [[ $(<"$record") == "$expected" ]] || problems+=("it did not run, in the clone alone:"$'\n'"$expected")
        [[ $(git -C "$clone" rev-parse HEAD) == "$commit" ]] || problems+=("the clone is not at $commit")
        cmp -s -- "$tree/README.md" "$clone/README.md" || problems+=("the clone's README.md is not the checkout's")
        [[ ! -e $clone/scratch.txt && ! -e $clone/notes ]] || problems+=("the clone holds untracked files")
        if [[ -z $message ]]; then
            expected=
            [[ -z $untracked ]] ||
                expected=".ci/run: these untracked files are not in the commit it tests:"$'\n'"$untracked"$'\n'
            expected+=".ci/run: testing $commit from a clone at $clone"$'\n'"Passed 2 of 2 workflows: alpha beta"
            [[ $said == "$expected" ]] || problems+=("it wrote other than:"$'\n'"$expected")
        fi
    fi
fi

if ((${#problems[@]} > 0)); then
    printf '.ci/run, %s:\n' "$case_name" >&2
    printf '  %s\n' "${problems[@]}" >&2
    printf 'It wrote:\n%s\nIt ran:\n%s\n' "$said" "$(cat -- "$record" 2>/dev/null)" >&2
    exit 1
fi
echo ".ci/run, $case_name: as it should"
