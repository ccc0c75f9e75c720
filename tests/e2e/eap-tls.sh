#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Wired EAP-TLS profiles on the sandbox's veth. NetworkManager asks for the
# secrets before the supplicant runs, so no real token is needed.
# - Certificate and key as pkcs11: URIs on one token, both passwords agent-owned:
#   one prompt names the token and asks one PIN, which answers both, and the
#   keyring keeps both with that PIN.
# - A key file (encrypted with the password typed) and a CA certificate whose
#   password is "not required": the key's password alone is asked, by the file's
#   name, and kept.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

agent=$(agent_bus_name)

name="Smart card e2e"
pin="tls-Pin.e2e-2468"
use_secret "$pin"
nmcli connection add type ethernet con-name "$name" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect no \
    802-1x.eap tls 802-1x.identity ann-e2e \
    802-1x.client-cert "pkcs11:token=Office%20Card;object=ann;type=cert" \
    802-1x.private-key "pkcs11:token=Office%20Card;object=ann;type=private" \
    802-1x.client-cert-password-flags 1 802-1x.private-key-password-flags 1 \
    ipv4.method disabled ipv6.method disabled >/dev/null
uuid=$(uuid_of "$name")

step "$name: one PIN for the token"
activate "$name" pin
window=$(dialog_window "$name")
grep -q '802.1X secrets asked: "Network Smart card e2e needs the PIN of token Office Card" ("PIN")$' "$TAVRO_SANDBOX_LOGS/agent.log" ||
    fail "the prompt did not ask one PIN of the token: $(grep '802.1X secrets asked' "$TAVRO_SANDBOX_LOGS/agent.log")"
xdotool type --window "$window" "$pin"
screenshot "$TAVRO_E2E_OUTPUT/pin-dialog.png"
press_connect "$window"
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Connect"
nm_logged "$uuid\\].*(802-1x:0x[0-9a-f]*) secrets returned from agent $agent\$" ||
    fail "NetworkManager did not take the PIN from the agent"
[ "$(getsecrets_flags | wc -l)" = 1 ] || fail "NetworkManager asked more than once: $(getsecrets_flags | xargs)"
wait_for 5 has_keyring_items "$uuid" 2 || fail "keyring items of $uuid: $(keyring_summary "$uuid")"
for key in private-key-password client-cert-password; do
    [ "$(keyring_lookup connection-uuid "$uuid" setting-name 802-1x setting-key "$key")" = "$pin" ] ||
        fail "the keyring does not hold the PIN as $key"
done
deactivate "$name"

name="Key file e2e"
password="tls-KeyFile.e2e-1357"
use_secret "$password"
# In the sandbox's folder, which goes with it.
certs="$TAVRO_SANDBOX/certs"
mkdir -p "$certs"
openssl req -x509 -newkey rsa:2048 -subj "/CN=ann-e2e" -days 2 -keyout "$certs/ann-e2e.key" -out "$certs/ann-e2e.pem" \
    -passout stdin <<<"$password" 2>/dev/null
nmcli connection add type ethernet con-name "$name" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect no \
    802-1x.eap tls 802-1x.identity ann-e2e \
    802-1x.ca-cert "$certs/ann-e2e.pem" 802-1x.ca-cert-password-flags 4 \
    802-1x.client-cert "$certs/ann-e2e.pem" \
    802-1x.private-key "$certs/ann-e2e.key" 802-1x.private-key-password-flags 1 \
    ipv4.method disabled ipv6.method disabled >/dev/null
uuid=$(uuid_of "$name")

step "$name: the key file's password, by its name"
activate "$name" keyfile
window=$(dialog_window "$name")
xdotool type --window "$window" "$password"
screenshot "$TAVRO_E2E_OUTPUT/keyfile-dialog.png"
press_connect "$window"
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Connect"
nm_logged "$uuid\\].*(802-1x:0x[0-9a-f]*) secrets returned from agent $agent\$" ||
    fail "NetworkManager did not take the key's password from the agent"
expect_keyring_item "$uuid" 802-1x private-key-password "Network secret for $name/802-1x/private-key-password" "$password"
deactivate "$name"
step "ok"
