#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The agent's whole debug output from the other end-to-end runs holds none of
# the secrets they used, nor any piece of one that the "key=value" form of VPN
# secrets would cut out.
# Usage: no-secrets.sh LOGS RUN...   (reads LOGS/RUN/agent.log and LOGS/RUN/secrets)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

logs=$1
shift
needles=()
for run in "$@"; do
    for file in agent.log secrets; do
        [ -s "$logs/$run/$file" ] || fail "$logs/$run/$file is missing or empty: run the whole e2e label"
    done
    while IFS= read -r secret; do
        needles+=("$secret")
        [[ $secret == *=* ]] || continue
        IFS='=' read -r -a pieces <<<"$secret"
        for piece in "${pieces[@]}"; do
            ((${#piece} < 4)) || needles+=("$piece")
        done
    done <"$logs/$run/secrets"
done

found=0
for run in "$@"; do
    for needle in "${needles[@]}"; do
        if grep -qF -- "$needle" "$logs/$run/agent.log"; then
            echo "FAIL: $logs/$run/agent.log holds a secret (or a piece of one) of the e2e runs:" >&2
            grep -nF -- "$needle" "$logs/$run/agent.log" | cut -c1-300 >&2
            found=1
        fi
    done
done
((found == 0)) || exit 1
step "ok: ${#needles[@]} secrets and pieces, none in the agent logs of: $*"
