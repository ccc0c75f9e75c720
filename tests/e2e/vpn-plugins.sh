#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# VPN secrets through Debian's plugins and their auth dialogs, against the real
# NetworkManager. vpnc and openvpn describe their secrets and the agent's dialog
# asks for those missing under the plugins' labels (a saved Xauth password is
# not asked, an always-asked group password is, and is not stored); openconnect
# asks in a window of its own. A base profile with a default route on the sandbox's veth lets
# NetworkManager start a VPN; the gateways are unreachable, which does not
# matter: the secrets are asked before any plugin connects.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

for plugin in vpnc openvpn openconnect; do
    [ -x "/usr/lib/NetworkManager/nm-$plugin-auth-dialog" ] ||
        fail "network-manager-$plugin-gnome is not installed (scripts/deps installs it)"
done

vpn_secret_of() {
    secret-tool lookup connection-uuid "$1" setting-name vpn setting-key "$2" || true
}

secret_returned() {
    nm_logged "$1\\].*(vpn:0x[0-9a-f]*) secrets returned from agent $(agent_bus_name)\$" ||
        fail "NetworkManager did not take the VPN secrets from the agent"
}

# Clicks at the given distance from the window's bottom right corner.
click_from_bottom_right() {
    local -A geometry
    local key value
    while IFS='=' read -r key value; do
        geometry[$key]=$value
    done < <(xdotool getwindowgeometry --shell "$1")
    xdotool mousemove $((geometry[X] + geometry[WIDTH] - $2)) $((geometry[Y] + geometry[HEIGHT] - $3)) click 1
}

vpn_base_profile

name="Office vpnc e2e"
xauth="made-up-xauth-e2e-17"
group="made-up-group-e2e-42"
use_secret "$xauth"
use_secret "$group"
step "$name: the plugin's two fields, answered"
nmcli connection add type vpn con-name "$name" vpn-type vpnc connection.autoconnect no \
    vpn.data "IPSec gateway=192.0.2.10, IPSec ID=office, Xauth username=hank, Xauth password-flags=1, IPSec secret-flags=1" >/dev/null
uuid=$(uuid_of "$name")
activate "$name" vpnc
window=$(dialog_window "$name")
no_auth_dialog || fail "the auth dialog still runs beside our dialog: $(auth_dialogs)"
xdotool type --window "$window" "$xauth"
xdotool key --window "$window" Tab
xdotool type --window "$window" "$group"
screenshot "$TAVRO_E2E_OUTPUT/vpnc-dialog.png"
press_connect "$window"
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Connect"
wait_for 10 secret_returned "$uuid"
wait_for 5 has_keyring_items "$uuid" 2 || fail "keyring items of $uuid:
$(keyring_lines "$uuid")"
[ "$(vpn_secret_of "$uuid" "Xauth password")" = "$xauth" ] || fail "the keyring does not hold the Xauth password"
[ "$(vpn_secret_of "$uuid" "IPSec secret")" = "$group" ] || fail "the keyring does not hold the group password"
deactivate "$name"

name="Saved Xauth vpnc e2e"
xauth="made-up-xauth-saved-e2e-31"
group="made-up-group-asked-e2e-57"
use_secret "$xauth"
use_secret "$group"
step "$name: the Xauth password saved, the group password always asked"
nmcli connection add type vpn con-name "$name" vpn-type vpnc connection.autoconnect no \
    vpn.data "IPSec gateway=192.0.2.14, IPSec ID=office, Xauth username=hank, Xauth password-flags=1, IPSec secret-flags=2" \
    vpn.secrets "Xauth password=$xauth" >/dev/null
uuid=$(uuid_of "$name")
xauth_label="VPNXauth passwordsecret for${name}org.freedesktop.NetworkManager.vpnc/vpn"
expect_keyring_item "$uuid" vpn "Xauth password" "$xauth_label" "$xauth"
step "$name: keyring before the activation"
keyring_summary "$uuid"
lines_before=$(nm_log | wc -l)
activate "$name" vpnc-saved
window=$(dialog_window "$name")
grep -qF 'vpn secrets asked: ("IPSec secret")' "$TAVRO_SANDBOX_LOGS/agent.log" || fail "the form does not ask the group password alone"
xdotool type --window "$window" "$group"
screenshot "$TAVRO_E2E_OUTPUT/vpnc-group-dialog.png"
press_connect "$window"
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Connect"
wait_for 10 secret_returned "$uuid"
# NetworkManager has all it needs and hands the secrets to the plugin, which
# goes on to its unreachable gateway.
wait_for 10 nm_logged "vpn\[.*,$uuid,.*\]: set state: connect (was need-auth)" "$lines_before" ||
    fail "NetworkManager did not go on to connect the VPN"
! nm_logged "final secrets request failed to provide sufficient secrets" "$lines_before" || fail "NetworkManager found the secrets insufficient"
step "$name: keyring after the activation"
keyring_summary "$uuid"
expect_keyring_item "$uuid" vpn "Xauth password" "$xauth_label" "$xauth"
deactivate "$name"

name="Office openvpn e2e"
password="made-up-openvpn-e2e-08"
use_secret "$password"
step "$name: the plugin's one field, answered"
nmcli connection add type vpn con-name "$name" vpn-type openvpn connection.autoconnect no \
    vpn.data "remote=192.0.2.11, connection-type=password, username=hank, password-flags=1, ca=/etc/ssl/certs/ca-certificates.crt" >/dev/null
uuid=$(uuid_of "$name")
activate "$name" openvpn
window=$(dialog_window "$name")
xdotool type --window "$window" "$password"
screenshot "$TAVRO_E2E_OUTPUT/openvpn-dialog.png"
press_connect "$window"
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Connect"
wait_for 10 secret_returned "$uuid"
expect_keyring_item "$uuid" vpn password "VPNpasswordsecret for${name}org.freedesktop.NetworkManager.openvpn/vpn" "$password"
deactivate "$name"

name="Office vpnc e2e down"
step "$name: nmcli connection down closes the dialog"
nmcli connection add type vpn con-name "$name" vpn-type vpnc connection.autoconnect no \
    vpn.data "IPSec gateway=192.0.2.13, IPSec ID=office, Xauth username=hank, Xauth password-flags=1, IPSec secret-flags=1" >/dev/null
uuid=$(uuid_of "$name")
activate "$name" vpnc-down
window=$(dialog_window "$name")
xdotool type --window "$window" "made-up-never-sent-e2e"
use_secret "made-up-never-sent-e2e"
nmcli connection down "$name" >/dev/null 2>&1 || true
wait_for 5 dialog_gone "$name" || fail "the dialog stayed open after NetworkManager cancelled the request"
wait "$activation" || true
no_auth_dialog || fail "an auth dialog process is left: $(auth_dialogs)"
grep -q "error_name=org.freedesktop.NetworkManager.SecretAgent.AgentCanceled" "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log" ||
    fail "the cancelled GetSecrets was not answered AgentCanceled"
expect_no_keyring_item "$uuid"

name="Office openconnect e2e"
step "$name: nmcli connection down ends the plugin's own window"
nmcli connection add type vpn con-name "$name" vpn-type openconnect connection.autoconnect no \
    vpn.data "gateway=192.0.2.12, protocol=anyconnect, cookie-flags=2, gwcert-flags=2, gateway-flags=2" >/dev/null
activate "$name" openconnect-down
timeout 15 xdotool search --sync --onlyvisible --name "^Connect to VPN .*$name" >/dev/null || fail "openconnect's window did not appear"
has_auth_dialog || fail "no auth dialog process runs for openconnect's window"
step "openconnect's auth dialog: $(auth_dialogs)"
started=$(now_ms)
nmcli connection down "$name" >/dev/null 2>&1 || true
returned=$(now_ms)
wait_for 5 no_auth_dialog || fail "the auth dialog outlived the cancel: $(auth_dialogs)"
gone=$(now_ms)
step "auth dialog gone $((gone - started)) ms after nmcli connection down began ($((gone - returned)) ms after it returned)"
wait "$activation" || true

step "$name: the user closes the plugin's own window"
activate "$name" openconnect-close
window=$(timeout 15 xdotool search --sync --onlyvisible --name "^Connect to VPN .*$name") || fail "openconnect's window did not appear"
# Its "Close" button, in the bottom right corner.
click_from_bottom_right "$window" 43 20
wait_for 10 no_auth_dialog || fail "the auth dialog stayed after its window was closed: $(auth_dialogs)"
wait "$activation" || true
grep -q "error_name=org.freedesktop.NetworkManager.SecretAgent.UserCanceled" "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log" ||
    fail "closing the plugin's window was not answered UserCanceled"
step "ok"
