#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# VPN profiles whose password the agent owns (password-flags=1 in the data):
# the keyring item and its label, and the password back through "nmcli -s",
# whole also when it holds "=" and blanks. No plugin needs to be installed:
# NetworkManager keeps and asks for a VPN profile's secrets without one.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

service=org.freedesktop.NetworkManager.openvpn
declare -A passwords=(
    ["Office VPN e2e"]="vpnPass-e2e-0815"
    ["Lab VPN e2e"]="lab vpn=pw 4 e2e=end"
)

for name in "${!passwords[@]}"; do
    password=${passwords[$name]}
    use_secret "$password"
    step "$name: add stores the password"
    nmcli connection add type vpn con-name "$name" vpn.service-type "$service" connection.autoconnect no \
        vpn.data "password-flags=1, remote=192.0.2.1, connection-type=password" \
        vpn.secrets "password=$password" >/dev/null
    uuid=$(uuid_of "$name")
    expect_keyring_item "$uuid" vpn password "VPNpasswordsecret for$name$service/vpn" "$password"
    ! grep -rqF -- "$password" "$TAVRO_SANDBOX/nm/system-connections" || fail "NetworkManager kept the agent-owned password in its profile"

    step "$name: show -s gives the password back whole"
    shown=$(show_secret "$name" vpn.secrets)
    [ "$shown" = "password = $password" ] || fail "nmcli -s showed '$shown'"
    nm_logged "$uuid\].*(vpn:0x[0-9a-f]*) secrets returned from agent $(agent_bus_name)\$" ||
        fail "NetworkManager did not take the password from the agent"
done

name="Two-secret VPN e2e"
password="vpnPass-two-e2e-4711"
cert_pass="certPass-two-e2e-0042"
use_secret "$password"
use_secret "$cert_pass"
step "$name: add stores both agent-owned secrets"
nmcli connection add type vpn con-name "$name" vpn.service-type "$service" connection.autoconnect no \
    vpn.data "password-flags=1, cert-pass-flags=1, remote=192.0.2.2, connection-type=password-tls" \
    vpn.secrets "password=$password, cert-pass=$cert_pass" >/dev/null
uuid=$(uuid_of "$name")
wait_for 5 has_keyring_items "$uuid" 2 || fail "keyring items of $uuid:
$(keyring_lines "$uuid")"
keyring_lines "$uuid" | grep -cxF "label = VPNcert-passsecret for$name$service/vpn" >/dev/null || fail "no item for cert-pass"
keyring_lines "$uuid" | grep -cxF "secret = $cert_pass" >/dev/null || fail "cert-pass not stored whole"

step "$name: after a restart of the agent, show -s gives both back"
"$top/scripts/sandbox" agent-restart
shown=$(show_secret "$name" vpn.secrets)
[ "$shown" = "cert-pass = $cert_pass, password = $password" ] || fail "nmcli -s showed '$shown'"
step "ok"
