#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Secret Service provider quit and started again $2 times while
# NetworkManager is asked for a key the agent keeps, over and over (as
# reconnects and "nmcli -s" do), by the stream program $1: the agent stays
# up, every request is answered (the key, or an error while the provider is
# away) long before NetworkManager's own timeout, and once the provider is
# back the key is served again.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

stream_program=${1:?the stream program}
restarts=${2:?how many restarts}
# Calls a second, whether the earlier ones have their answers or not.
rate=25
# No request may take longer: NetworkManager's own timeout is far longer.
patience=30

name="Churn e2e"
psk="churn-Psk-e2e-1312"
use_secret "$psk"
nmcli connection add type wifi con-name "$name" ssid churn-e2e connection.autoconnect no \
    wifi-sec.key-mgmt wpa-psk wifi-sec.psk "$psk" wifi-sec.psk-flags 1 >/dev/null
uuid=$(uuid_of "$name")
expect_keyring_item "$uuid" 802-11-wireless-security psk \
    "Network secret for $name/802-11-wireless-security/psk" "$psk"

results="$TAVRO_SANDBOX_LOGS/churn-requests"
: >"$results"

count() {
    grep -c "^$1 " "$results" || true
}

# A request got the key since the count $1 of them.
served_since() {
    (($(count secret) > $1))
}

agent_alive() {
    [ "$(cat "/proc/$TAVRO_SANDBOX_AGENT_PID/comm" 2>/dev/null)" = "$(basename "$TAVRO_SANDBOX_AGENT" | cut -c1-15)" ]
}

step "$rate GetSecrets calls a second; $TAVRO_SANDBOX_KEYRING restarted $restarts times"
# The stream stops asking when its standard input ends.
fifo="$TAVRO_SANDBOX/churn-stream"
mkfifo "$fifo"
"$stream_program" "$(connection_path "$name")" 802-11-wireless-security psk "$psk" "$rate" "$patience" "$results" <"$fifo" &
stream=$!
exec 4>"$fifo"
began=$(now_ms)
wait_for 20 served_since 0 || fail "no request got the key before the first restart"
for ((i = 1; i <= restarts; i++)); do
    # The provider would keep the stream's input open.
    "$top/scripts/sandbox" keyring-restart 4>&-
    agent_alive || fail "the agent is gone after restart $i; its log: $TAVRO_SANDBOX_LOGS/agent.log"
    before=$(count secret)
    wait_for 20 served_since "$before" || fail "the key was not served again after restart $i"
    step "restart $i: $(wc -l <"$results") requests so far"
done
exec 4>&-
wait "$stream" || fail "the stream of requests failed"
seconds=$((($(now_ms) - began) / 1000))

total=$(wc -l <"$results")
slowest=$(sort -k2 -n "$results" | tail -n 1 | cut -d' ' -f2)
printf -- '-- %s: %d requests in %d s (%d a second): %d with the key, %d errors, %d without the key, %d hangs; the slowest took %d ms\n' \
    "$TAVRO_SANDBOX_KEYRING" "$total" "$seconds" $((total / (seconds > 0 ? seconds : 1))) \
    "$(count secret)" "$(count error)" "$(count empty)" "$(count hang)" "$slowest"
agent_alive || fail "the agent is gone; its log: $TAVRO_SANDBOX_LOGS/agent.log"
[ "$(count hang)" = 0 ] || fail "$(count hang) requests were not answered within $patience s"

step "the provider is back: the next request gets the key"
shown=$(show_secret "$name" 802-11-wireless-security.psk)
[ "$shown" = "$psk" ] || fail "nmcli -s showed '$shown'"
step "ok"
