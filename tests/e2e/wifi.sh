#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A WPA-PSK profile whose key the agent owns: NetworkManager hands the key to
# the agent on add and on modify, asks for it back on "nmcli -s", and has it
# forgotten on delete.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

name="Cafe e2e"
psk="cafe-Psk-e2e-4711"
use_secret "$psk"

step "add: SaveSecrets stores the key"
nmcli connection add type wifi con-name "$name" ssid cafe-e2e connection.autoconnect no \
    wifi-sec.key-mgmt wpa-psk wifi-sec.psk "$psk" wifi-sec.psk-flags 1 >/dev/null
uuid=$(uuid_of "$name")
expect_keyring_item "$uuid" 802-11-wireless-security psk \
    "Network secret for $name/802-11-wireless-security/psk" "$psk"
! grep -rqF -- "$psk" "$TAVRO_SANDBOX/nm/system-connections" || fail "NetworkManager kept the agent-owned key in its profile"

step "show -s: GetSecrets answers from the keyring"
shown=$(show_secret "$name" 802-11-wireless-security.psk)
[ "$shown" = "$psk" ] || fail "nmcli -s showed '$shown'"
[ "$(getsecrets_flags | sort -u)" = 4 ] || fail "GetSecrets flags on the wire: $(getsecrets_flags | xargs)"
nm_logged "secrets returned from agent $(agent_bus_name)\$" || fail "NetworkManager did not take secrets from the agent"

step "modify: SaveSecrets keeps the new key, and only that"
new_psk="cafe-Psk-e2e-0815"
use_secret "$new_psk"
nmcli connection modify "$name" wifi-sec.psk "$new_psk"
expect_keyring_item "$uuid" 802-11-wireless-security psk \
    "Network secret for $name/802-11-wireless-security/psk" "$new_psk"
shown=$(show_secret "$name" 802-11-wireless-security.psk)
[ "$shown" = "$new_psk" ] || fail "nmcli -s showed '$shown' after the modify"

step "delete: DeleteSecrets removes the items"
nmcli connection delete "$name" >/dev/null
expect_no_keyring_item "$uuid"
step "ok"
