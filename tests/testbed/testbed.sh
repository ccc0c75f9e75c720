#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The private buses and the keyring that every test runs on.
#
#   testbed.sh start DIR [PROVIDER]
#                          three private dbus-daemons (a system-bus stand-in, a
#                          session bus with a Secret Service whose default
#                          collection is unlocked, a bare session bus without
#                          any); writes DIR/env (KEY=value lines) and DIR/pids.
#                          PROVIDER: gnome-keyring (the default), keepassxc or
#                          kwallet (see providers.sh); KeePassXC's windows go
#                          to an Xvfb of its own, whose display DIR/env names
#                          as TAVRO_KEYRING_DISPLAY
#   testbed.sh provider DIR PROVIDER
#                          only the provider, on the session bus that
#                          DBUS_SESSION_BUS_ADDRESS names, with a home of its
#                          own; DIR/pids as above
#   testbed.sh stop DIR    stops every process recorded in DIR/pids, by PID
#
# The machine's own buses are never used. A run left over by a killed ctest is
# stopped by the next start.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cmd=${1:-}
dir=${2:-}
provider=${3:-gnome-keyring}
if [[ ($cmd != start && $cmd != stop && $cmd != provider) || -z $dir ]]; then
    echo "usage: $0 start DIR [PROVIDER] | provider DIR PROVIDER | stop DIR" >&2
    exit 2
fi
# shellcheck source=tests/testbed/providers.sh
source "$here/providers.sh"
# shellcheck source=tests/testbed/processes.sh
source "$here/processes.sh"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
pids_file=$dir/pids
root_file=$dir/root

record() {
    echo "$1 $(start_time "$1")" >>"$pids_file"
}

provider_started() {
    record "$1"
}

stop_all() {
    if [[ -f $pids_file ]]; then
        local pid started
        while read -r pid started; do
            alive "$pid" "$started" && kill -TERM "$pid" 2>/dev/null || true
        done <"$pids_file"
        while read -r pid started; do
            wait_or_kill "$pid" "$started" 40
        done <"$pids_file"
        rm -f "$pids_file"
    fi
    if [[ -f $root_file ]]; then
        local root
        root=$(cat "$root_file")
        [[ $root == /tmp/tavro-testbed.* ]] && rm -rf "$root"
        rm -f "$root_file"
    fi
    rm -f "$dir/env"
}

# KeePassXC shows its windows on an X server of the test bed's own, where a
# test answers its unlock window with xdotool. Without Xvfb or xdotool it runs
# off screen, and the tests that need that window skip.
start_display() {
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null || return 0
    # -displayfd lets Xvfb pick a free display number itself.
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$root/display" >"$dir/xvfb.log" 2>&1 </dev/null &
    record $!
    local polls
    for ((polls = 0; polls < 200; polls++)); do
        grep -q '[0-9]' "$root/display" && break
        sleep 0.05
    done
    grep -q '[0-9]' "$root/display" || {
        echo "testbed: Xvfb did not start" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    }
    provider_display=:$(tr -dc 0-9 <"$root/display")
}

# Prints the address of a new bus; the daemon is ready when this returns.
start_bus() {
    local name=$1 config=$2 out
    out=$(dbus-daemon --config-file="$here/$config" --address="unix:path=$root/$name.sock" \
        --fork --nopidfile --print-address=1 --print-pid=1)
    local address pid
    { read -r address && read -r pid; } <<<"$out"
    record "$pid"
    echo "$address"
}

if [[ $cmd == stop ]]; then
    stop_all
    exit 0
fi

stop_all
began=$(date +%s%N)
trap 'echo "testbed: start of $provider failed; keyring log:" >&2; cat "$dir/keyring.log" >&2 2>/dev/null; stop_all' ERR

root=$(mktemp -d "/tmp/tavro-testbed.$$.XXXXXX")
echo "$root" >"$root_file"
# Other users reach the bus sockets (the folders inside stay closed).
chmod 711 "$root"
mkdir -p "$root/home" "$root/runtime" "$root/data" "$root/config" "$root/cache" "$root/state"
chmod 700 "$root/runtime" "$root/home" "$root/data" "$root/config" "$root/cache" "$root/state"
home_env=(
    HOME="$root/home"
    XDG_RUNTIME_DIR="$root/runtime"
    XDG_DATA_HOME="$root/data"
    XDG_CONFIG_HOME="$root/config"
    XDG_CACHE_HOME="$root/cache"
    XDG_STATE_HOME="$root/state"
)

if [[ $cmd == provider ]]; then
    export "${home_env[@]}"
    provider_start "$provider" "$root" "$dir/keyring.log" "made-up-testbed-password"
    provider_wait_ready 20
    trap - ERR
    echo "testbed: $provider ready in $((($(date +%s%N) - began) / 1000000)) ms"
    exit 0
fi

system_bus=$(start_bus system system-bus.conf)
session_bus=$(start_bus session session-bus.conf)
bare_session_bus=$(start_bus bare session-bus.conf)

desktop_env=(
    "${home_env[@]}"
    DBUS_SESSION_BUS_ADDRESS="$session_bus"
    DBUS_SYSTEM_BUS_ADDRESS="$system_bus"
)

export "${desktop_env[@]}"
provider_display=
[[ $provider == keepassxc ]] && start_display
provider_start "$provider" "$root" "$dir/keyring.log" "made-up-testbed-password"
provider_wait_ready 20
# A store, a lookup and a removal of a throwaway item must work as well.
probe() {
    printf '%s' made-up-testbed-probe | secret-tool store --label="testbed probe" tavro-testbed probe &&
        [[ $(secret-tool lookup tavro-testbed probe) == made-up-testbed-probe ]]
}
provider_in_new_sessions probe
secret-tool clear tavro-testbed probe

{
    printf '%s\n' "${desktop_env[@]}"
    echo "TAVRO_BARE_SESSION_BUS_ADDRESS=$bare_session_bus"
    echo "TAVRO_KEYRING_PROVIDER=$provider"
    echo "TAVRO_KEYRING_DISPLAY=$provider_display"
} >"$dir/env.new"
mv "$dir/env.new" "$dir/env"
trap - ERR
echo "testbed: $provider ready in $((($(date +%s%N) - began) / 1000000)) ms; environment in $dir/env"
