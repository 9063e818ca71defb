#!/usr/bin/env bash
# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs .ci/install-missing with stand-ins for dpkg-query, dpkg, apt-get and
# sudo first on PATH, which record what they are asked, and checks that it asks
# for a foreign architecture, one update and one install of the missing
# packages alone, never removing one; and for nothing when all are there.
#
#   tests/apparatus/install_missing.sh .ci/install-missing

# The stand-ins' bodies are shell code of their own, expanded when they run.
# shellcheck disable=SC2016
set -euo pipefail
script=$(realpath "$1")
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
log=$stubs/asked

# stub PATH BODY: PATH, a bash script that runs BODY, in which $log is the record.
stub() {
    printf '#!/usr/bin/env bash\nlog=%q\n%s\n' "$log" "$2" >"$1"
    chmod +x "$1"
}

stub "$stubs/dpkg-query" 'case "$*" in *" there"|*" there:arm64") echo "install ok installed" ;; *) exit 1 ;; esac'
stub "$stubs/dpkg" 'case "$1" in
    --print-architecture) echo amd64 ;;
    --print-foreign-architectures) ;;
    *) echo "dpkg $*" >>"$log" ;;
esac'
stub "$stubs/apt-get" 'echo "apt-get $*" >>"$log"'
stub "$stubs/sudo" 'exec "$@"'

# check CASE EXPECTED PACKAGE...: given PACKAGE..., what it asks of the stand-ins is EXPECTED.
failed=0
check() {
    local asked=
    rm -f "$log"
    PATH=$stubs:$PATH "$script" "${@:3}"
    [[ ! -f $log ]] || asked=$(<"$log")
    if [[ $asked != "$2" ]]; then
        printf 'install-missing, %s: it asked:\n%s\ninstead of:\n%s\n' "$1" "$asked" "$2" >&2
        failed=1
    fi
}

check "some missing" "dpkg --add-architecture arm64
apt-get update
apt-get install -y --no-install-recommends --no-remove missing other:arm64" there missing there:arm64 other:arm64
check "none missing" "" there there:arm64
((failed == 0)) || exit 1
echo "install-missing asks for what is missing, and never for a removal"
