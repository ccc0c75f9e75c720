#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# in-sandbox.sh SCREENSHOT
#
# Run by package.sh inside "scripts/sandbox run" with the installed agent: it
# found its catalogue, registered (the sandbox waited for that), keeps and
# gives back a Wi-Fi key, and asks for a wired 802.1X password in its
# language; the dialog is photographed to SCREENSHOT and cancelled.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
screenshot_file=$1

step "the catalogue for $LANG"
wait_for 5 grep -q 'Translations load success' "$TAVRO_SANDBOX_LOGS/agent.log" ||
    fail "the agent found no catalogue: $(cat "$TAVRO_SANDBOX_LOGS/agent.log")"

step "a Wi-Fi key stored and given back"
name="Package Wi-Fi"
psk="package-Psk-$RANDOM-e2e"
use_secret "$psk"
nmcli connection add type wifi con-name "$name" ssid package-e2e connection.autoconnect no \
    wifi-sec.key-mgmt wpa-psk wifi-sec.psk "$psk" wifi-sec.psk-flags 1 >/dev/null
uuid=$(uuid_of "$name")
expect_keyring_item "$uuid" 802-11-wireless-security psk "Network secret for $name/802-11-wireless-security/psk" "$psk"
shown=$(show_secret "$name" 802-11-wireless-security.psk)
[ "$shown" = "$psk" ] || fail "nmcli -s showed '$shown'"
nm_logged "secrets returned from agent $(agent_bus_name)\$" || fail "NetworkManager did not take secrets from the agent"

step "a wired 802.1X prompt"
name="Package LAN"
nmcli connection add type ethernet con-name "$name" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect no \
    802-1x.eap peap 802-1x.phase2-auth mschapv2 802-1x.identity alice-package 802-1x.password-flags 1 \
    ipv4.method disabled ipv6.method disabled >/dev/null
nmcli --wait 20 connection up "$name" >"$TAVRO_SANDBOX_LOGS/activation.out" 2>&1 &
activation=$!
window=$(dialog_window "$name")
import -display "$DISPLAY" -window "$window" "$screenshot_file"
step "screenshot: $screenshot_file"
xdotool key --window "$window" Escape 2>/dev/null || true
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Escape"
wait "$activation" && fail "the activation succeeded although the prompt was cancelled"
nm_logged "secrets request error: User canceled the secrets request.\$" || fail "NetworkManager did not see the cancel"
step "ok"
