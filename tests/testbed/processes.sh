# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Processes the test bed started, named by their PID and start time (field 22
# of /proc/PID/stat): the pair names one process, even after the PID has been
# reused by another. Sourced by tests/testbed/testbed.sh and
# tests/dialog/weston.sh.

# The start time of PID. A process that has ended but is not reaped yet
# (state Z: its parent, the shell that started it, is gone) has none.
start_time() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    set -- $stat
    [[ $1 != Z ]] || return 1
    echo "${20}"
}

# alive PID STARTED
alive() {
    [[ $(start_time "$1" 2>/dev/null) == "$2" ]]
}

# wait_or_kill PID STARTED POLLS: waits up to POLLS × 50 ms for the process
# to end, then kills it.
wait_or_kill() {
    local waited
    for ((waited = 0; waited < $3; waited++)); do
        alive "$1" "$2" || return 0
        sleep 0.05
    done
    alive "$1" "$2" && kill -KILL "$1" 2>/dev/null || true
}
