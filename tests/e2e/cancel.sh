#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# NetworkManager withdraws a secrets request while the agent's dialog is up:
# "nmcli connection down" stops the activation, NetworkManager calls
# CancelGetSecrets, and the dialog closes at once. What was typed into it is
# neither stored nor sent.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

name="Office LAN e2e cancel"
typed="peap-Withdrawn.e2e-53"
use_secret "$typed"
add_peap_profile "$name" carol-e2e
uuid=$(uuid_of "$name")

step "$name: the dialog asks, NetworkManager withdraws the request"
nmcli --wait 20 connection up "$name" >"$TAVRO_SANDBOX_LOGS/activation-cancel.out" 2>&1 &
activation=$!
window=$(dialog_window "$name")
xdotool type --window "$window" "$typed"
nmcli connection down "$name" >"$TAVRO_SANDBOX_LOGS/deactivation.out" 2>&1 || true
started=$(now_ms)
wait_for 5 dialog_gone "$name" || fail "the dialog stayed open after NetworkManager cancelled the request"
step "dialog closed $(($(now_ms) - started)) ms after nmcli connection down returned"
wait "$activation" || true

grep -q "member=CancelGetSecrets" "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log" ||
    fail "NetworkManager did not call CancelGetSecrets"
grep -q "error_name=org.freedesktop.NetworkManager.SecretAgent.AgentCanceled" "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log" ||
    fail "the cancelled GetSecrets was not answered AgentCanceled"
expect_no_keyring_item "$uuid"
step "ok"
