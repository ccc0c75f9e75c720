#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A VPN plugin that asks during the connection (a one-time code, a server's
# challenge), against the real NetworkManager: our stand-in service runs in
# the openvpn plugin's place and asks through SecretsRequired; Debian's
# openvpn auth dialog describes the question, the agent's dialog asks it.
# The answer reaches the plugin's NewSecrets and never the keyring.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/vpnservice/standin.sh
source "$top/tests/vpnservice/standin.sh"

[ -x /usr/lib/NetworkManager/nm-openvpn-auth-dialog ] ||
    fail "network-manager-openvpn-gnome is not installed (scripts/deps installs it)"
standin_install /usr/lib/NetworkManager/nm-openvpn-service

# The connection's keyring items with each secret named, not shown.
keyring_named() {
    keyring_lines "$1" | sed -e "s|^secret = $saved\$|secret = (the saved password)|" -e t -e 's|^secret = .*|secret = (another secret)|'
}

# Answers the dialog titled $1 with $2, leaving a picture in $3 when given.
answer_dialog() {
    local window
    window=$(dialog_window "$1")
    xdotool type --window "$window" "$2"
    [ -z "${3:-}" ] || screenshot "$3"
    press_connect "$window"
    # The plugin's next question may open the next dialog under the same title at once.
    wait_for 10 window_gone "$1" "$window" || fail "the dialog stayed open after Connect"
}

window_gone() {
    [ "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -cx -- "$2")" = 0 ]
}

expect_new_secret() {
    wait_for 10 standin_recorded "NewSecrets $1" || fail "the plugin's NewSecrets did not carry $1:
$(standin_record)"
}

vpn_base_profile

name="Token VPN e2e"
saved="made-up-token-saved-e2e-31"
code="made-up-otp-e2e-418907"
use_secret "$saved"
use_secret "$code"
nmcli connection add type vpn con-name "$name" vpn-type openvpn connection.autoconnect no \
    vpn.data "remote=192.0.2.21, connection-type=password, username=hank, password-flags=1, ca=/etc/ssl/certs/ca-certificates.crt" \
    vpn.secrets "password=$saved" >/dev/null
uuid=$(uuid_of "$name")
label="VPNpasswordsecret for${name}org.freedesktop.NetworkManager.openvpn/vpn"
expect_keyring_item "$uuid" vpn password "$label" "$saved"
step "keyring before the connection:"
keyring_named "$uuid"

step "$name: the one-time code is asked although the password is saved, and the prompt waits"
standin_ask "Enter the 6-digit code from your token|password"
activate "$name" code
dialog_window "$name" >/dev/null
nm_logged "connect: allowing interactive secrets as all agents have that capability" ||
    fail "NetworkManager did not call ConnectInteractive: $(nm_log | grep 'connect: ' || true)"
step "NetworkManager: $(nm_log | grep -o 'connect: allowing interactive secrets.*' | tail -n 1)"
standin_recorded ConnectInteractive || fail "the plugin was not asked to connect interactively: $(standin_record)"
if wait_for 40 dialog_gone "$name"; then
    fail "the prompt closed by itself within 40 s"
fi
step "the prompt is still open after 40 s"
answer_dialog "$name" "$code" "$TAVRO_E2E_OUTPUT/vpn-code-dialog.png"
expect_new_secret "password=$code"
expect_keyring_item "$uuid" vpn password "$label" "$saved"
step "keyring after the connection:"
keyring_named "$uuid"
deactivate "$name"

pin="made-up-pin-e2e-5521"
otp="made-up-challenge-e2e-7730"
use_secret "$pin"
use_secret "$otp"
step "$name: a challenge with echo, then one without"
standin_ask "Type the number your token shows|x-dynamic-challenge-echo:token number" \
    "The server asks for your PIN|x-dynamic-challenge:PIN"
activate "$name" challenge
answer_dialog "$name" "$pin" "$TAVRO_E2E_OUTPUT/vpn-challenge-dialog.png"
expect_new_secret "x-dynamic-challenge-echo:token number=$pin"
answer_dialog "$name" "$otp"
expect_new_secret "x-dynamic-challenge:PIN=$otp"
expect_keyring_item "$uuid" vpn password "$label" "$saved"
deactivate "$name"

step "$name: NetworkManager's cancel closes the prompt"
standin_ask "Enter the 6-digit code from your token|password"
activate "$name" cancel
window=$(dialog_window "$name")
xdotool type --window "$window" "made-up-otp-never-sent-e2e"
use_secret "made-up-otp-never-sent-e2e"
deactivate "$name"
wait_for 5 dialog_gone "$name" || fail "the prompt stayed open after NetworkManager cancelled the request"
grep -q "error_name=org.freedesktop.NetworkManager.SecretAgent.AgentCanceled" "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log" ||
    fail "the cancelled GetSecrets was not answered AgentCanceled"
expect_keyring_item "$uuid" vpn password "$label" "$saved"
step "ok"
