#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# NetworkManager stopped and started again: the agent registers again on its
# own within a few seconds, and the next secret request is answered by it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# NetworkManager's own time stamp of the last log line matching $1.
nm_time() {
    nm_log | sed -n "s|^<[a-z]*> *\\[\\([0-9.]*\\)\\] .*$1.*|\\1|p" | tail -n 1
}

name="Restart e2e"
psk="restart-Psk-e2e-2024"
use_secret "$psk"
nmcli connection add type wifi con-name "$name" ssid restart-e2e connection.autoconnect no \
    wifi-sec.key-mgmt wpa-psk wifi-sec.psk "$psk" wifi-sec.psk-flags 1 >/dev/null

step "stop NetworkManager"
before=$(registrations)
lines_before=$(nm_log | wc -l)
"$top/scripts/sandbox" nm-stop
! nmcli general status >/dev/null 2>&1 || fail "NetworkManager still answers"

step "start NetworkManager again"
"$top/scripts/sandbox" nm-start
wait_for 5 registered_more_than "$before" ||
    fail "the agent did not register again within 5 s; its log: $TAVRO_SANDBOX_LOGS/agent.log"
started=$(nm_time "NetworkManager (version [0-9.]*) is starting")
registered=$(nm_time "/tavroagent/[0-9]*\\]: agent registered")
awk -v s="$started" -v r="$registered" 'BEGIN { printf "-- the agent registered again %.3f s after NetworkManager started\n", r - s }'

step "the next request is answered by the agent"
shown=$(show_secret "$name" 802-11-wireless-security.psk)
[ "$shown" = "$psk" ] || fail "nmcli -s showed '$shown'"
nm_logged "secrets returned from agent $(agent_bus_name)\$" $((lines_before + 1)) || fail "NetworkManager did not take the key from the agent"
step "ok"
