#!/usr/bin/env bash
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
step "ok"
