#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every kind of profile whose secrets the agent owns beside Wi-Fi, 802.1X and
# VPN: mobile broadband (gsm with its SIM PIN, cdma), DSL (pppoe, adsl), MACsec
# and WireGuard. For each: "nmcli connection add" stores each secret with its
# label, NetworkManager's answer to GetSecrets (what "nmcli -s" shows) gives it
# back whole (also after a restart of the agent), "modify" replaces it and
# "delete" removes it. None of them is activated: NetworkManager asks and saves
# without a device.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# One row: name, setting, the nmcli arguments of the profile, the value that
# "modify" gives the first secret, then pairs of secret key and secret.
# Secrets are used as they are, so keep them free of blanks.
run_row() {
    local name=$1 setting=$2 profile=$3 modified=$4
    shift 4
    local -a pairs=("$@")
    local -a secret_args=() flags_args=()
    local i key secret
    for ((i = 0; i < ${#pairs[@]}; i += 2)); do
        key=${pairs[i]} secret=${pairs[i + 1]}
        use_secret "$secret"
        secret_args+=("$setting.$key" "$secret")
        flags_args+=("$setting.$key-flags" 1)
    done

    step "$name: add stores every agent-owned secret"
    # shellcheck disable=SC2086 # the profile's arguments are words on purpose
    nmcli connection add con-name "$name" connection.autoconnect no $profile "${flags_args[@]}" "${secret_args[@]}" >/dev/null
    local uuid
    uuid=$(uuid_of "$name")
    expect_items "$uuid" "$setting" "$name" "${pairs[@]}"

    step "$name: GetSecrets gives each back, also after the agent restarted"
    expect_shown "$name" "$setting" "${pairs[@]}"
    "$top/scripts/sandbox" agent-restart
    expect_shown "$name" "$setting" "${pairs[@]}"

    step "$name: modify replaces the secret"
    local -a changed=("${pairs[@]}")
    changed[1]=$modified
    use_secret "$modified"
    nmcli connection modify "$name" "$setting.${changed[0]}" "$modified"
    expect_items "$uuid" "$setting" "$name" "${changed[@]}"
    expect_shown "$name" "$setting" "${changed[@]}"

    step "$name: delete removes the items"
    nmcli connection delete "$name" >/dev/null
    expect_no_keyring_item "$uuid"
}

# The connection's items are exactly these keys with these secrets and labels.
expect_items() {
    local uuid=$1 setting=$2 name=$3
    shift 3
    local -a pairs=("$@")
    local expected="" i
    for ((i = 0; i < ${#pairs[@]}; i += 2)); do
        expected+="$(item_lines "$uuid" "$setting" "${pairs[i]}" "Network secret for $name/$setting/${pairs[i]}" "${pairs[i + 1]}")"$'\n'
    done
    expected=$(LC_ALL=C sort <<<"${expected%$'\n'}")
    wait_for 5 keyring_holds "$uuid" $((${#pairs[@]} / 2)) "$expected" || fail "keyring items of $uuid:
$(keyring_lines "$uuid")
expected:
$expected"
}

item_lines() {
    printf '%s\n' \
        "attribute.connection-uuid = $1" \
        "attribute.setting-key = $3" \
        "attribute.setting-name = $2" \
        "label = $4" \
        "schema = org.freedesktop.NetworkManager.Connection" \
        "secret = $5"
}

keyring_holds() {
    has_keyring_items "$1" "$2" && [ "$(keyring_lines "$1" | grep -v '^\[/')" = "$3" ]
}

expect_shown() {
    local name=$1 setting=$2
    shift 2
    local -a pairs=("$@")
    local i secrets shown
    secrets=$(nm_secrets "$name" "$setting")
    for ((i = 0; i < ${#pairs[@]}; i += 2)); do
        shown=$(secret_value "${pairs[i]}" <<<"$secrets")
        [ "$shown" = "${pairs[i + 1]}" ] || fail "$name: GetSecrets gave $setting.${pairs[i]} as '$shown'"
    done
}

parent=$TAVRO_SANDBOX_DEVICE
run_row "Mobile e2e" gsm "type gsm gsm.apn internet.example" mobilePass-e2e-new-2236 \
    password mobilePass-e2e-3141 pin 73519246
run_row "CDMA e2e" cdma "type cdma" cdmaPass-e2e-new-7725 \
    password cdmaPass-e2e-2718
run_row "PPPoE e2e" pppoe "type pppoe ifname ppp-e2e pppoe.parent $parent pppoe.username dsl-user-e2e" pppoePass-e2e-new-0339 \
    password pppoePass-e2e-1618
run_row "ADSL e2e" adsl "type adsl ifname adsl-e2e adsl.protocol pppoe adsl.username adsl-user-e2e" adslPass-e2e-new-2135 \
    password adslPass-e2e-1414
run_row "MACsec e2e" macsec "type macsec ifname macsec-e2e macsec.parent $parent macsec.mode psk
    macsec.mka-ckn 00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff" \
    a0b1c2d3e4f5061728394a5b6c7d8e9f \
    mka-cak 0f1e2d3c4b5a69788796a5b4c3d2e1f0

# WireGuard: imported from a configuration file, its keys are system-owned;
# the private key is handed to the agent with nmcli, the peer's preshared key
# with a D-Bus Update of the peer's own flags (nmcli cannot set them). The
# peer's key is kept as "peers.<public-key>.preshared-key" and goes back to
# NetworkManager as the peer list it takes.
name=wg-e2e
private_key=SnJo3Lfz9mXbvHUoDljppYjuMEXnY1FoAsTIE7FmeLA=
new_private_key=I2a3SdhcBeVPnDqRdrF22Ie6IRdv/pnN1Lh/8jx2FCU=
peer=mFNDOM3Wl3Aa13BmHhNnt0lqc5zz4NnM+GtJ8r9F1D0=
preshared_key=knfqO9+yEAHLlzUXQB3mV2Dlh+psXyiQ7oLJi4zPako=
for secret in "$private_key" "$new_private_key" "$preshared_key"; do
    use_secret "$secret"
done
peer_key="peers.$peer.preshared-key"

# The settings of connection $1 as GetSettings gives them, in GVariant text.
settings_of() {
    gdbus call --system --dest org.freedesktop.NetworkManager --object-path "$1" \
        --method org.freedesktop.NetworkManager.Settings.Connection.GetSettings | sed -e 's/^(//' -e 's/,)$//'
}

# NetworkManager's answer to GetSecrets holds the private key $1 and the
# peer's key, both of which it has only from the agent.
expect_wireguard_secrets() {
    local secrets
    secrets=$(nm_secrets "$name" wireguard)
    [ "$(secret_value private-key <<<"$secrets")" = "$1" ] || fail "GetSecrets gave no private key $1: $secrets"
    [[ $secrets == *"{'public-key': <'$peer'>, 'preshared-key': <'$preshared_key'>}"* ]] ||
        fail "GetSecrets gave no preshared key of the peer: $secrets"
}

step "$name: import keeps both keys with NetworkManager"
config="$TAVRO_SANDBOX/$name.conf"
printf '%s\n' "[Interface]" "PrivateKey = $private_key" "ListenPort = 51820" "" \
    "[Peer]" "PublicKey = $peer" "PresharedKey = $preshared_key" "AllowedIPs = 10.44.0.0/24" "Endpoint = 192.0.2.9:51820" >"$config"
nmcli connection import type wireguard file "$config" >/dev/null
rm "$config"
uuid=$(uuid_of "$name")
path=$(connection_path "$name")
nmcli connection modify "$name" connection.autoconnect no
expect_no_keyring_item "$uuid"

step "$name: private-key-flags 1 hands the private key to the agent"
nmcli connection modify "$name" wireguard.private-key-flags 1
expect_items "$uuid" wireguard "$name" private-key "$private_key"

step "$name: the peer's preshared-key-flags 1, by Update, hands its key to the agent"
settings=$(settings_of "$path")
settings=${settings//"'public-key': <'$peer'>"/"'public-key': <'$peer'>, 'preshared-key': <'$preshared_key'>"}
settings=${settings//"'preshared-key-flags': <uint32 0>"/"'preshared-key-flags': <uint32 1>"}
[[ $settings == *"'preshared-key-flags': <uint32 1>"* ]] || settings=${settings//"'public-key': <'$peer'>"/"'public-key': <'$peer'>, 'preshared-key-flags': <uint32 1>"}
gdbus call --system --dest org.freedesktop.NetworkManager --object-path "$path" \
    --method org.freedesktop.NetworkManager.Settings.Connection.Update "$settings" >/dev/null
expect_items "$uuid" wireguard "$name" private-key "$private_key" "$peer_key" "$preshared_key"

step "$name: both keys come back, also after the agent restarted"
expect_wireguard_secrets "$private_key"
"$top/scripts/sandbox" agent-restart
expect_wireguard_secrets "$private_key"

step "$name: modify replaces the private key and keeps the peer's"
nmcli connection modify "$name" wireguard.private-key "$new_private_key"
expect_items "$uuid" wireguard "$name" private-key "$new_private_key" "$peer_key" "$preshared_key"
expect_wireguard_secrets "$new_private_key"

step "$name: delete removes the items"
nmcli connection delete "$name" >/dev/null
expect_no_keyring_item "$uuid"
step "ok"
