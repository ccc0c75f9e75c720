#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# NetworkManager connects a wired PEAP profile on its own (autoconnect), its
# password owned by the agent and not stored: the request comes without
# "user requested", so the agent posts a desktop notification (the test bed's
# service, $1) and opens no window. The notification's action opens the
# dialog; its answer reaches NetworkManager and the keyring, and the
# notification is taken away. (wpa_supplicant is not on the sandbox's bus:
# only the secrets part is under test.)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

notifications_program=$1
notifications_log="$TAVRO_SANDBOX_LOGS/notifications.log"

"$notifications_program" >"$notifications_log" 2>&1 </dev/null &
notifications=$!
trap 'kill "$notifications" 2>/dev/null || true; wait "$notifications" 2>/dev/null || true' EXIT
wait_for 10 grep -q '^serving$' "$notifications_log" || fail "the notification service did not start: $(cat "$notifications_log")"

posted() {
    grep '^Notify ' "$notifications_log"
}

control() {
    dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/tavro/testbed/Notifications \
        "org.tavro.testbed.NotificationControl.$1" "${@:2}" >/dev/null
}

agent=$(agent_bus_name)
name="Office LAN e2e background"
password="peap-Background.e2e-64"
use_secret "$password"

step "$name: NetworkManager connects it on its own"
nmcli connection add type ethernet con-name "$name" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect yes \
    802-1x.eap peap 802-1x.phase2-auth mschapv2 802-1x.identity dana-e2e 802-1x.password-flags 1 \
    ipv4.method disabled ipv6.method disabled >/dev/null
uuid=$(uuid_of "$name")

wait_for 30 posted >/dev/null || fail "no notification was posted; GetSecrets flags: $(getsecrets_flags | xargs)"
[ "$(getsecrets_flags | head -n 1)" = 1 ] || fail "GetSecrets flags on the wire: $(getsecrets_flags | xargs)"
notification=$(posted | head -n 1)
step "notification: $notification"
IFS='|' read -r head app summary body actions timeout <<<"$notification"
id=${head#Notify }
[ "$app" = tavro-agent ] || fail "application: $app"
[ "$summary" = "Wired network “$name” needs a password" ] || fail "summary: $summary"
[ -n "$body" ] || fail "the notification has no body"
[ "$actions" = "open-prompt,Enter password,default,Enter password" ] || fail "actions: $actions"
[ "$timeout" = 0 ] || fail "it expires after $timeout ms"
dialog_gone "$name" || fail "a dialog opened although the user did not start the connection"
screenshot "$TAVRO_E2E_OUTPUT/background-no-dialog.png"

step "$name: the notification's action opens the dialog, Connect answers"
control InvokeAction "uint32:$id" string:open-prompt
window=$(dialog_window "$name")
xdotool type --window "$window" "$password"
press_connect "$window"
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Connect"
wait_for 10 nm_logged "$uuid\\].*(802-1x:0x[0-9a-f]*) secrets returned from agent $agent\$" ||
    fail "NetworkManager did not take the password from the agent"
expect_keyring_item "$uuid" 802-1x password "Network secret for $name/802-1x/password" "$password"
grep -q "^CloseNotification $id\$" "$notifications_log" || fail "the answered notification stayed up"
step "ok"
