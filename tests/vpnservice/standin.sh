# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The stand-in VPN plugin service in the sandbox (scripts/sandbox run):
# bound over a real plugin's program inside NetworkManager's own mount
# namespace only, so that the daemon starts it from the plugin's .name file
# while the machine keeps its plugin. Needs TAVRO_STANDIN_VPN_SERVICE (the
# built program) and the sandbox's TAVRO_SANDBOX.

standin_dir="$TAVRO_SANDBOX/standin-vpn"

# Puts the stand-in in place of the program $1 (for example
# /usr/lib/NetworkManager/nm-openvpn-service).
standin_install() {
    local program=$1 nm_pid
    [ -x "${TAVRO_STANDIN_VPN_SERVICE:-}" ] || {
        echo "TAVRO_STANDIN_VPN_SERVICE does not name the stand-in program" >&2
        return 1
    }
    read -r nm_pid _ <"$TAVRO_SANDBOX/pids/networkmanager"
    mkdir -p "$standin_dir"
    : >"$standin_dir/questions"
    : >"$standin_dir/record"
    printf '#!/bin/sh\nexec %q --steer %q "$@"\n' "$TAVRO_STANDIN_VPN_SERVICE" "$standin_dir" >"$standin_dir/service"
    chmod 755 "$standin_dir/service"
    nsenter -t "$nm_pid" -m mount --bind "$standin_dir/service" "$program"
}

# The questions of the next connection, replacing the earlier ones; each
# argument is one: "message|hint|hint...".
standin_ask() {
    printf '%s\n' "$@" >"$standin_dir/questions"
    : >"$standin_dir/record"
}

standin_record() {
    cat "$standin_dir/record"
}

# Whether the record has the line $1 exactly.
standin_recorded() {
    grep -qxF -- "$1" "$standin_dir/record"
}
