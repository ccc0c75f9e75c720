#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A second agent of the same user, started while the sandbox's agent is
# registered: NetworkManager refuses it, and it ends within 2 s of that answer
# with one line and status 10. The first stays registered and answers the
# next request.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

expected_line='tavro-agent: Another agent of this user is already registered with NetworkManager as “tavroagent”, so this one ends (An agent with this ID is already registered for this user.).'
monitor="$TAVRO_SANDBOX_LOGS/system-bus-monitor.log"

# The time stamp of NetworkManager's last refusal of an identifier taken.
refusal_time() {
    awk '/^error / && /error_name=org.freedesktop.NetworkManager.AgentManager.PermissionDenied/ {
            for (i = 1; i <= NF; i++) if (index($i, "time=") == 1) t = substr($i, 6)
         }
         END { print t }' "$monitor"
}

name="Second agent e2e"
psk="made-up-second-agent-psk"
use_secret "$psk"
nmcli connection add type wifi con-name "$name" ssid second-agent-e2e connection.autoconnect no \
    wifi-sec.key-mgmt wpa-psk wifi-sec.psk "$psk" wifi-sec.psk-flags 1 >/dev/null
first=$(agent_bus_name)
before=$(registrations)

step "start a second agent"
output="$TAVRO_SANDBOX_LOGS/second-agent.out"
status=0
LC_ALL=C.UTF-8 LANGUAGE='' timeout 30 "$TAVRO_SANDBOX_AGENT" >"$output" 2>&1 || status=$?
ended=$(date +%s.%N)
[ "$status" = 10 ] || fail "the second agent ended with status $status, not 10; its output: $output"
lines=$(grep '^tavro-agent: ' "$output" || true)
[ "$lines" = "$expected_line" ] || fail "the second agent said:
$lines"
echo "-- $lines (status $status)"

wait_for 5 test -n "$(refusal_time)" || fail "no refusal of NetworkManager's on the bus"
refused=$(refusal_time)
awk -v r="$refused" -v e="$ended" 'BEGIN { printf "-- it ended %.3f s after NetworkManager refused it\n", e - r; exit !(e - r < 2) }' ||
    fail "the second agent took 2 s or more after the refusal to end"

step "the first is still registered and serving"
kill -0 "$TAVRO_SANDBOX_AGENT_PID" || fail "the first agent has gone"
[ "$(registrations)" = "$before" ] || fail "an agent registered meanwhile"
! nm_logged "$first/tavroagent/[0-9]*\\]: agent unregistered" || fail "the first agent was unregistered"
lines_before=$(nm_log | wc -l)
shown=$(show_secret "$name" 802-11-wireless-security.psk)
[ "$shown" = "$psk" ] || fail "nmcli -s showed '$shown'"
nm_logged "secrets returned from agent $first\$" $((lines_before + 1)) || fail "NetworkManager did not take the key from the first agent"
step "ok"
