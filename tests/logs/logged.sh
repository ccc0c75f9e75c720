#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# logged.sh LOGS TEST COMMAND [ARG...]
#
# Runs COMMAND, its output going to the terminal and to LOGS/TEST/output.log.
# LOGS/TEST is emptied first and named to the command in TAVRO_TEST_LOG_DIR:
# the agent processes a test starts write their logs there as well. Exits
# with COMMAND's status.
set -uo pipefail
if [ $# -lt 3 ]; then
    echo "usage: $0 LOGS TEST COMMAND [ARG...]" >&2
    exit 2
fi
dir=$1/$2
shift 2
rm -rf "$dir"
mkdir -p "$dir"
export TAVRO_TEST_LOG_DIR=$dir
"$@" 2>&1 | tee "$dir/output.log"
exit "${PIPESTATUS[0]}"
