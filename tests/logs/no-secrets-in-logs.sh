#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# no-secrets-in-logs.sh SOURCES LOGS E2E_LOGS
#
# Fails when a made-up secret of the test suite stands in a log line of any
# test: the output of every test and of every agent process it started
# (LOGS/<test>/, written by logged.sh) and the agent logs of the end-to-end
# runs (E2E_LOGS/<run>/agent.log). The made-up secrets are
#   - every "made-up-..." text in the test sources under SOURCES,
#   - the lines of SOURCES/logs/secrets.txt (secrets of another shape),
#   - the secrets the end-to-end runs wrote to E2E_LOGS/<run>/secrets,
# and, for those that hold "=" (the VPN "key=value" form), each piece of four
# characters or more.
set -euo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 SOURCES LOGS E2E_LOGS" >&2
    exit 2
fi
sources=$1 logs=$2 e2e_logs=$3
own=${TAVRO_TEST_LOG_DIR:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    grep -rhoE --include='*.cpp' --include='*.h' --include='*.sh' \
        "made-up-[^\"' <>,;:(){}\\\\]+" "$sources" || true
    grep -vE '^(#|$)' "$sources/logs/secrets.txt"
    if [ -d "$e2e_logs" ]; then
        find "$e2e_logs" -name secrets -type f -exec cat {} +
    fi
} | LC_ALL=C sort -u >"$work/secrets"

# The bare prefix is no secret; a piece of a "key=value" secret may be one.
while IFS= read -r secret; do
    [ "$secret" != made-up- ] && printf '%s\n' "$secret"
    if [[ $secret == *=* ]]; then
        IFS='=' read -r -a pieces <<<"$secret"
        for piece in "${pieces[@]}"; do
            ((${#piece} < 4)) || printf '%s\n' "$piece"
        done
    fi
done <"$work/secrets" | LC_ALL=C sort -u >"$work/needles"

files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(
    find "$logs" -type f -name '*.log' ${own:+-not -path "$own/*"} -print0 2>/dev/null
    [ -d "$e2e_logs" ] && find "$e2e_logs" -type f -name 'agent*.log' -print0
)
if ((${#files[@]} == 0)); then
    echo "FAIL: no test logs under $logs: run the whole suite first" >&2
    exit 1
fi

lines=$(cat "${files[@]}" | wc -l)
if grep -nF -f "$work/needles" "${files[@]}" >"$work/found"; then
    echo "FAIL: made-up secrets in test logs:" >&2
    cut -c1-300 "$work/found" >&2
    exit 1
fi
echo "ok: $(wc -l <"$work/needles") made-up secrets and pieces, none in $lines lines of ${#files[@]} logs"
