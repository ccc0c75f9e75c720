#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A real Wayland compositor for the dialog suite: Debian's weston on its
# headless backend, which needs no screen, no GPU and no seat.
#
#   weston.sh start DIR   weston with its socket DIR/runtime/wayland-tavro
#                         (XDG_RUNTIME_DIR=DIR/runtime, WAYLAND_DISPLAY=wayland-tavro)
#                         and its log in DIR/weston.log; returns once it listens
#   weston.sh stop DIR    stops the weston that start recorded, by PID
#
# A weston left over by a killed ctest is stopped by the next start.
set -euo pipefail
# shellcheck source=tests/testbed/processes.sh
source "$(dirname "$0")/../testbed/processes.sh"
cmd=${1:-}
dir=${2:-}
if [[ ($cmd != start && $cmd != stop) || -z $dir ]]; then
    echo "usage: $0 start|stop DIR" >&2
    exit 2
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
pid_file=$dir/pid
runtime=$dir/runtime
socket=wayland-tavro

stop() {
    if [[ -f $pid_file ]]; then
        local pid started
        read -r pid started <"$pid_file"
        if alive "$pid" "$started"; then
            kill -TERM "$pid" 2>/dev/null || true
            wait_or_kill "$pid" "$started" 100
        fi
        rm -f "$pid_file"
    fi
    rm -rf "$runtime"
}

stop
[[ $cmd == stop ]] && exit 0

command -v weston >/dev/null || { echo "weston is missing (Debian: weston)" >&2; exit 1; }
mkdir -m 0700 "$runtime"
# Its own session and no terminal: ctest waits for the output of the test's
# processes, and weston outlives this one. No idle time: the shell would lock
# the screen.
XDG_RUNTIME_DIR=$runtime setsid weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    </dev/null >"$dir/weston.log" 2>&1 &
pid=$!
echo "$pid $(start_time "$pid")" >"$pid_file"
for ((waited = 0; waited < 200; waited++)); do
    if [[ -S $runtime/$socket ]] && grep -q 'launching .*weston-desktop-shell' "$dir/weston.log"; then
        echo "weston $pid listens on $runtime/$socket"
        exit 0
    fi
    [[ -n $(start_time "$pid") ]] || break
    sleep 0.05
done
echo "weston did not start:" >&2
cat "$dir/weston.log" >&2
stop
exit 1
