#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The notification's click carries an activation token (notifications protocol 1.3: ActivationToken
# just before ActionInvoked): the dialog it opens carries the token as its
# startup id (_NET_STARTUP_ID) under Xvfb. A token that the service sends for
# another notification, or one sent before, is not used for a later dialog.
# NetworkManager connects a wired PEAP profile on its own and, as the
# connection then fails (wpa_supplicant is not on the sandbox's bus), asks
# again: two notifications in turn, as the password is not to be saved
# (flags 2). $1: the test bed's notification service.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

notifications_program=$1
notifications_log="$TAVRO_SANDBOX_LOGS/notifications.log"

"$notifications_program" >"$notifications_log" 2>&1 </dev/null &
notifications=$!
trap 'kill "$notifications" 2>/dev/null || true; wait "$notifications" 2>/dev/null || true' EXIT
wait_for 10 grep -q '^serving$' "$notifications_log" || fail "the notification service did not start: $(cat "$notifications_log")"

posted_ids() {
    sed -n 's/^Notify \([0-9]*\)|.*/\1/p' "$notifications_log"
}

posted_more_than() {
    [ "$(posted_ids | wc -l)" -gt "$1" ]
}

control() {
    dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/tavro/testbed/Notifications \
        "org.tavro.testbed.NotificationControl.$1" "${@:2}" >/dev/null
}

startup_id() {
    xprop -id "$1" _NET_STARTUP_ID
}

name="Office LAN e2e token"
password="made-up-activation-token"
use_secret "$password"
token="tavro-e2e-click_TIME4242"

step "$name: NetworkManager connects it on its own"
nmcli connection add type ethernet con-name "$name" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect yes \
    802-1x.eap peap 802-1x.phase2-auth mschapv2 802-1x.identity dana-e2e 802-1x.password-flags 2 \
    ipv4.method disabled ipv6.method disabled >/dev/null
wait_for 30 posted_more_than 0 || fail "no notification was posted; GetSecrets flags: $(getsecrets_flags | xargs)"
first=$(posted_ids | head -n 1)

step "a token for another notification, then the click with its own"
control SendActivationToken "uint32:$((first + 100))" string:other-notification-token
control InvokeActionWithToken "uint32:$first" string:open-prompt "string:$token"
window=$(dialog_window "$name")
property=$(startup_id "$window")
echo "-- xprop -id $window _NET_STARTUP_ID: $property"
[ "$property" = "_NET_STARTUP_ID(UTF8_STRING) = \"$token\"" ] || fail "the dialog's startup id: $property"
screenshot "$TAVRO_E2E_OUTPUT/activation-token-dialog.png"
xdotool type --window "$window" "$password"
press_connect "$window"
wait_for 10 dialog_gone "$name" || fail "the dialog stayed open after Connect"

step "the connection fails and NetworkManager asks again: a stale token is not used"
wait_for 60 posted_more_than 1 || fail "NetworkManager did not ask again; GetSecrets flags: $(getsecrets_flags | xargs)"
second=$(posted_ids | sed -n 2p)
control SendActivationToken "uint32:$first" string:stale-notification-token
control InvokeAction "uint32:$second" string:open-prompt
window=$(dialog_window "$name")
property=$(startup_id "$window")
echo "-- xprop -id $window _NET_STARTUP_ID: $property"
case $property in
*"$token"* | *stale* | *other*) fail "the second dialog took a token that was not its own: $property" ;;
esac
step "ok"
