#!/usr/bin/env bash
# SPDX-FileCopyrightText: The cilindro authors
# SPDX-License-Identifier: MIT

# Runs .ci/install-missing with stand-ins for dpkg-query, dpkg, apt-get and
# sudo first on PATH, which record what they are asked, and checks that it
# asks for exactly this: a foreign architecture added before its packages are
# looked for, one update, and one install of the missing packages alone,
# without recommends and never removing a package; and nothing at all when
# every package is there.
#
#   tests/apparatus/install_missing.sh .ci/install-missing

# The stand-ins' bodies are shell code of their own, expanded when they run.
# shellcheck disable=SC2016
set -euo pipefail
script=$(realpath "$1")
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
log=$stubs/asked

stub() {  # stub NAME BODY
    printf '#!/bin/sh\n%s\n' "$2" >"$stubs/$1"
    chmod +x "$stubs/$1"
}
stub dpkg-query 'case "$*" in *" there"|*" there:arm64") echo "install ok installed" ;; *) exit 1 ;; esac'
stub dpkg 'case "$1" in
    --print-architecture) echo amd64 ;;
    --print-foreign-architectures) ;;
    *) echo "dpkg $*" >>"'"$log"'" ;;
esac'
stub apt-get 'echo "apt-get $*" >>"'"$log"'"'
stub sudo 'exec "$@"'

check() {  # check WHAT EXPECTED: what the stand-ins were asked is EXPECTED
    local asked=""
    [[ -f $log ]] && asked=$(<"$log")
    if [[ $asked != "$2" ]]; then
        printf 'install-missing, %s: asked\n%s\ninstead of\n%s\n' "$1" "$asked" "$2" >&2
        exit 1
    fi
    rm -f "$log"
}

PATH=$stubs:$PATH "$script" there missing there:arm64 other:arm64
check "some missing" "dpkg --add-architecture arm64
apt-get update
apt-get install -y --no-install-recommends --no-remove missing other:arm64"

PATH=$stubs:$PATH "$script" there there:arm64
check "none missing" ""
echo "install-missing asks for what is missing, and never for a removal"
