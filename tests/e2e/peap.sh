#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A wired PEAP profile on the sandbox's veth, its password owned by the agent
# and not stored: activating it makes NetworkManager ask the agent, whose dialog
# appears on the display. Answered with "Connect", the password reaches
# NetworkManager and the keyring; answered with Escape, the request ends as
# cancelled by the user. (wpa_supplicant is not on the sandbox's bus, so each
# activation fails afterwards: only the secrets part is under test.)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

add_profile() {
    nmcli connection add type ethernet con-name "$1" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect no \
        802-1x.eap peap 802-1x.phase2-auth mschapv2 802-1x.identity alice-e2e 802-1x.password-flags 1 \
        ipv4.method disabled ipv6.method disabled >/dev/null
}

# Starts the activation in the background; its output goes to $2.
activate() {
    nmcli --wait 20 connection up "$1" >"$2" 2>&1 &
    activation=$!
}

finish_activation() {
    local status=0
    wait "$activation" || status=$?
    echo "$status"
}

agent=$(agent_bus_name)

name="Office LAN e2e"
password="peap-Pass.e2e-31"
use_secret "$password"
add_profile "$name"
uuid=$(uuid_of "$name")

step "$name: the dialog asks, Connect answers"
activate "$name" "$TAVRO_SANDBOX_LOGS/activation-connect.out"
window=$(dialog_window "$name")
xdotool type --window "$window" "$password"
screenshot "$TAVRO_E2E_OUTPUT/peap-dialog.png"
press_connect "$window"
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Connect"
finish_activation >/dev/null
[ "$(getsecrets_flags)" = 5 ] || fail "GetSecrets flags on the wire: $(getsecrets_flags | xargs)"
nm_logged "$uuid\\].*(802-1x:0x[0-9a-f]*) secrets returned from agent $agent\$" ||
    fail "NetworkManager did not take the password from the agent"
expect_keyring_item "$uuid" 802-1x password "Network secret for $name/802-1x/password" "$password"

name="Office LAN e2e escape"
password="peap-Escaped.e2e-42"
use_secret "$password"
add_profile "$name"
uuid=$(uuid_of "$name")

step "$name: Escape cancels"
activate "$name" "$TAVRO_SANDBOX_LOGS/activation-escape.out"
window=$(dialog_window "$name")
xdotool type --window "$window" "$password"
# The dialog is gone before the key's release reaches it: xdotool then reports
# a BadWindow, which says nothing about the agent.
xdotool key --window "$window" Escape 2>/dev/null || true
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Escape"
[ "$(finish_activation)" != 0 ] || fail "the activation succeeded although the user cancelled"
grep -q "Secrets were required, but not provided" "$TAVRO_SANDBOX_LOGS/activation-escape.out" ||
    fail "nmcli: $(cat "$TAVRO_SANDBOX_LOGS/activation-escape.out")"
nm_logged "$uuid\\].*(802-1x:0x[0-9a-f]*) secrets request error: User canceled the secrets request.\$" ||
    fail "NetworkManager did not see a cancel by the user"
grep -q "error_name=org.freedesktop.NetworkManager.SecretAgent.UserCanceled" \
    "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log" || fail "the agent did not answer UserCanceled"
expect_no_keyring_item "$uuid"
step "ok"
