#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# NetworkManager stops while the agent asks: the agent's dialog closes, and
# OpenConnect's own-window auth dialog ends, each within a second, and no
# child process is left. NetworkManager started again: the agent registers
# with it, once, and the next request prompts.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

[ -x /usr/lib/NetworkManager/nm-openconnect-auth-dialog ] ||
    fail "network-manager-openconnect-gnome is not installed (scripts/deps installs it)"

monitor_log="$TAVRO_SANDBOX_LOGS/system-bus-monitor.log"

registrations() {
    nm_log | grep -c '/tavroagent/[0-9]*\]: agent registered' || true
}

registered_more_than() {
    [ "$(registrations)" -gt "$1" ]
}

# From the system bus monitor, in ms since the epoch: "lost", when NetworkManager's
# name last lost its owner; "owned", when it last got one; "asked", when the
# agent first asked that owner to register it.
bus_time() {
    awk -v want="$1" '
        /^(method call|method return|error|signal) / {
            match($0, /time=[0-9.]+/)
            t = substr($0, RSTART + 5, RLENGTH - 5)
            change = /member=NameOwnerChanged/
            arg = 0
            if (/member=RegisterWithCapabilities/ && owned != "" && asked == "") asked = t
            next
        }
        change {
            arg++
            if (arg == 1) nm = /"org.freedesktop.NetworkManager"/
            if (arg == 3 && nm) {
                if (/string ""/) lost = t
                else { owned = t; asked = "" }
            }
        }
        END { printf "%.0f\n", (want == "lost" ? lost : want == "owned" ? owned : asked) * 1000 }' "$monitor_log"
}

# Stops NetworkManager while $1 is there, and tells how long after the name
# lost its owner the check that follows succeeded.
stop_while_asking() {
    local what=$1
    shift
    time_when 5 "$@" >"$TAVRO_SANDBOX_LOGS/gone.ms" &
    local poller=$!
    "$top/scripts/sandbox" nm-stop
    wait "$poller" || fail "$what is still there 5 s after NetworkManager stopped"
    local gone lost
    gone=$(cat "$TAVRO_SANDBOX_LOGS/gone.ms")
    lost=$(bus_time lost)
    step "$what gone $((gone - lost)) ms after NetworkManager's name lost its owner"
    ((gone - lost < 1000)) || fail "$what took longer than a second"
}

start_again() {
    local before
    before=$(registrations)
    "$top/scripts/sandbox" nm-start
    wait_for 5 registered_more_than "$before" || fail "the agent did not register with the new NetworkManager"
    local owned accepted
    owned=$(bus_time owned)
    accepted=$(nm_log | sed -n 's|^<[a-z]*> *\[\([0-9.]*\)\] agent-manager: .*/tavroagent/[0-9]*\]: agent registered.*|\1|p' | tail -n 1)
    step "after the name got its new owner, the agent asked to register in $(($(bus_time asked) - owned)) ms; registered in $(awk -v a="$accepted" -v o="$owned" 'BEGIN { printf "%.0f", a * 1000 - o }') ms"
    # Ours on the new owner and NetworkManagerQt's on the daemon's announcement
    # would be two, the second refused as a duplicate.
    nmcli general status >/dev/null
    [ "$(registrations)" = $((before + 1)) ] || fail "the agent registered $(($(registrations) - before)) times"
    ! nm_logged 'already registered' || fail "NetworkManager refused a second registration: $(nm_log | grep 'already registered')"
}

name="Office LAN e2e gone"
add_peap_profile "$name" dave-e2e
uuid=$(uuid_of "$name")

step "$name: NetworkManager stops while the agent's dialog asks"
nmcli --wait 20 connection up "$name" >"$TAVRO_SANDBOX_LOGS/activation-dialog.out" 2>&1 &
activation=$!
window=$(dialog_window "$name")
typed="made-up-orphaned-e2e-61"
use_secret "$typed"
xdotool type --window "$window" "$typed"
stop_while_asking "the dialog" dialog_gone "$name"
wait "$activation" || true
grep -q 'has left the bus: ended 1 request' "$TAVRO_SANDBOX_LOGS/agent.log" || fail "the agent did not say that it ended the request"
expect_no_keyring_item "$uuid"
start_again

step "openconnect: NetworkManager stops while the plugin's own window asks"
vpn_base_profile
vpn="Office openconnect e2e gone"
nmcli connection add type vpn con-name "$vpn" vpn-type openconnect connection.autoconnect no \
    vpn.data "gateway=192.0.2.12, protocol=anyconnect, cookie-flags=2, gwcert-flags=2, gateway-flags=2" >/dev/null
nmcli --wait 30 connection up "$vpn" >"$TAVRO_SANDBOX_LOGS/activation-openconnect.out" 2>&1 &
activation=$!
timeout 15 xdotool search --sync --onlyvisible --name "^Connect to VPN .*$vpn" >/dev/null || fail "openconnect's window did not appear"
has_auth_dialog || fail "no auth dialog process runs for openconnect's window"
step "openconnect's auth dialog: $(auth_dialogs)"
stop_while_asking "the auth dialog" no_auth_dialog
wait "$activation" || true
start_again

step "$name: the next request prompts"
nmcli --wait 20 connection up "$name" >"$TAVRO_SANDBOX_LOGS/activation-next.out" 2>&1 &
activation=$!
window=$(dialog_window "$name")
# The dialog may close on the key's press, before its release reaches it.
xdotool key --window "$window" Escape 2>/dev/null || true
wait_for 5 dialog_gone "$name" || fail "the dialog stayed open after Escape"
wait "$activation" || true
no_auth_dialog || fail "an auth dialog process is left: $(auth_dialogs)"
step "ok"
