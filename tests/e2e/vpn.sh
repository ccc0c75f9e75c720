#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# VPN profiles whose password the agent owns (password-flags=1 in the data):
# the keyring item and its label, and the password back through "nmcli -s",
# whole also when it holds "=" and blanks. The items outlive a modify after
# NetworkManager restarted (which then saves no secret), and an Update that
# carries one of two secrets keeps the other. No plugin needs to be installed:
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

# NetworkManager holds no agent-owned secret after a restart, so a modify then
# saves the profile without any: the passwords must stay in the keyring.
step "NetworkManager restarted, then a modify of each profile"
before=$(registrations)
"$top/scripts/sandbox" nm-stop
"$top/scripts/sandbox" nm-start
wait_for 10 registered_more_than "$before" || fail "the agent did not register again; its log: $TAVRO_SANDBOX_LOGS/agent.log"
for name in "${!passwords[@]}"; do
    uuid=$(uuid_of "$name")
    step "$name: keyring before the modify"
    keyring_summary "$uuid"
    saves=$(saves_answered)
    nmcli connection modify "$name" connection.autoconnect no
    wait_for 10 saves_answered_more_than "$saves" || fail "the agent answered no SaveSecrets after the modify"
    step "$name: keyring after the modify"
    keyring_summary "$uuid"
    expect_keyring_item "$uuid" vpn password "VPNpasswordsecret for$name$service/vpn" "${passwords[$name]}"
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

new_password="vpnPass-update-e2e-2718"
use_secret "$new_password"
step "$name: an Update that carries the new password alone keeps cert-pass"
path=$(nmcli -g UUID,DBUS-PATH connection show | sed -n "s|^$uuid:||p")
settings=$(gdbus call --system --dest org.freedesktop.NetworkManager --object-path "$path" \
    --method org.freedesktop.NetworkManager.Settings.Connection.GetSettings | sed -e 's/^(//' -e 's/,)$//')
settings=${settings//"'service-type': <'$service'>"/"'service-type': <'$service'>, 'secrets': <{'password': '$new_password'}>"}
[[ $settings == *"'secrets': <{'password'"* ]] || fail "no service-type in the settings: $settings"
step "$name: keyring before the Update"
keyring_summary "$uuid"
saves=$(saves_answered)
gdbus call --system --dest org.freedesktop.NetworkManager --object-path "$path" \
    --method org.freedesktop.NetworkManager.Settings.Connection.Update "$settings" >/dev/null
wait_for 10 saves_answered_more_than "$saves" || fail "the agent answered no SaveSecrets after the Update"
step "$name: keyring after the Update"
keyring_summary "$uuid"
has_keyring_items "$uuid" 2 || fail "keyring items of $uuid:
$(keyring_lines "$uuid")"
[ "$(keyring_lookup connection-uuid "$uuid" setting-name vpn setting-key password)" = "$new_password" ] || fail "the new password is not stored"
[ "$(keyring_lookup connection-uuid "$uuid" setting-name vpn setting-key cert-pass)" = "$cert_pass" ] || fail "cert-pass is lost"
step "$name: after a restart of the agent, show -s gives both back"
"$top/scripts/sandbox" agent-restart
shown=$(show_secret "$name" vpn.secrets)
[ "$shown" = "cert-pass = $cert_pass, password = $new_password" ] || fail "nmcli -s showed '$shown'"
step "ok"
