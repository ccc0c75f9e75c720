#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs COMMAND on an X server of its own: Xvfb on a free display, with the
# xcb platform plug-in, so that the keyboard's lock state is X's (XKB) and
# xdotool can press keys. Xvfb is stopped by its PID afterwards.
#
#   xvfb.sh COMMAND [ARG...]
set -euo pipefail
# shellcheck source=tests/testbed/processes.sh
source "$(dirname "$0")/../testbed/processes.sh"
if (($# == 0)); then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "xvfb.sh: Xvfb or xdotool is not installed: skipped" >&2
    exit 77
fi
dir=$(mktemp -d)
xvfb_pid=
xvfb_started=
finish() {
    if [[ -n $xvfb_pid ]] && alive "$xvfb_pid" "$xvfb_started"; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait_or_kill "$xvfb_pid" "$xvfb_started" 100
    fi
    rm -rf "$dir"
}
trap finish EXIT
# -displayfd lets Xvfb pick a free display number itself.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$dir/display" >"$dir/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
xvfb_started=$(start_time "$xvfb_pid")
for ((i = 0; i < 200; i++)); do
    grep -q '[0-9]' "$dir/display" 2>/dev/null && break
    alive "$xvfb_pid" "$xvfb_started" || { cat "$dir/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
grep -q '[0-9]' "$dir/display" || { echo "xvfb.sh: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
DISPLAY=:$(tr -dc '0-9' <"$dir/display")
export DISPLAY QT_QPA_PLATFORM=xcb
"$@"
