#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# gnome-keyring's collection locked, the real NetworkManager asking. Per row:
# the request, what gnome-keyring's prompter does (the test bed's stand-in,
# $1, accepting with the sandbox's keyring password or refusing), how many
# Unlock and Prompt calls reach the keyring on the session bus, what the user
# sees, what NetworkManager is answered, and whether the keyring is locked
# afterwards; the stored password never changes.
#   - "nmcli -s connection show" (no interaction): answered without the
#     password, no Unlock, no Prompt, the keyring stays locked;
#   - "nmcli connection up" (the user started it): the keyring's own prompt;
#     accepted, the stored password goes to NetworkManager and no window of
#     ours opens; refused, our dialog asks, with its notice that the keyring
#     stayed locked, and the typed password goes to NetworkManager only;
#   - an autoconnect (the user did not start it): a notification on a real
#     notification server, dunst, drawn on the sandbox's Xvfb and saved as
#     locked-keyring-notification.png; its action unlocks through the
#     prompter, and the stored password goes to NetworkManager; when dunst
#     quits while the notification is up, the agent lives on and unlocks at
#     once, as without a notification server.
# (wpa_supplicant is not on the sandbox's bus: each activation is stopped
# once NetworkManager has its secrets.)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

prompter_program=$1
for program in dunst dunstctl identify secret-tool; do
    command -v "$program" >/dev/null || fail "$program is missing: run scripts/deps"
done
session_log="$TAVRO_SANDBOX_LOGS/session-bus-monitor.log"
prompter_log="$TAVRO_SANDBOX_LOGS/keyring-prompter.log"
dunst_log="$TAVRO_SANDBOX_LOGS/dunst.log"
prompter=
dunst=

stop_pid() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

dbus-monitor --session >"$session_log" 2>&1 </dev/null &
session_monitor=$!
trap 'stop_pid "$prompter"; stop_pid "$dunst"; stop_pid "$session_monitor"' EXIT

# The prompter answers every unlock prompt as told: accept or refuse.
use_prompter() {
    stop_pid "$prompter"
    # The new prompter's shell truncates the log only once it runs: the last
    # one's "serving" must not be read as the new one's.
    rm -f "$prompter_log"
    "$prompter_program" "$1" <"$TAVRO_SANDBOX/keyring-password" >"$prompter_log" 2>&1 &
    prompter=$!
    wait_for 10 grep -q '^serving$' "$prompter_log" || fail "the keyring prompter did not start: $(cat "$prompter_log")"
}

keyring_call() {
    gdbus call --session --dest org.freedesktop.secrets "$@"
}

default_collection() {
    keyring_call --object-path /org/freedesktop/secrets --method org.freedesktop.Secret.Service.ReadAlias default |
        sed -n "s/^(objectpath '\(.*\)',)$/\1/p"
}

keyring_locked() {
    [ "$(keyring_call --object-path "$collection" --method org.freedesktop.DBus.Properties.Get \
        org.freedesktop.Secret.Collection Locked)" = "(<true>,)" ]
}

lock_keyring() {
    keyring_call --object-path /org/freedesktop/secrets --method org.freedesktop.Secret.Service.Lock "['$collection']" >/dev/null
    keyring_locked || fail "the collection did not lock"
}

# Unlocked through the prompter, as any client would; before a row's counts.
unlock_keyring() {
    use_prompter accept
    secret-tool search --unlock connection-uuid "$1" >/dev/null 2>&1 || true
    ! keyring_locked || fail "the collection did not unlock"
}

session_lines() {
    wc -l <"$session_log"
}

# Calls of interface $2, method $3 on the session bus after line $1 of its record.
session_calls() {
    tail -n +"$(($1 + 1))" "$session_log" | grep -c "^method call .* interface=$2; member=$3\$" || true
}

unlocks_since() {
    session_calls "$1" org.freedesktop.Secret.Service Unlock
}

prompts_since() {
    session_calls "$1" org.freedesktop.Secret.Prompt Prompt
}

notifications_since() {
    session_calls "$1" org.freedesktop.Notifications Notify
}

system_lines() {
    wc -l <"$TAVRO_SANDBOX_LOGS/system-bus-monitor.log"
}

# Whether an answer of the agent to a GetSecrets call after line $1 of the
# system bus record carries the string $2.
answered_with() {
    getsecrets_replies "$1" | grep -cF -- "string \"$2\"" >/dev/null
}

# NetworkManager took secrets for the connection $1 from the agent, after
# line $2 of its log.
nm_took_secrets() {
    nm_logged "$1\\].*secrets returned from agent $(agent_bus_name)\$" "$2"
}

# How long the agent took over each GetSecrets call after line $1 of the
# system bus record, in ms, as the record's time stamps say.
answer_times() {
    tail -n +"$1" "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log" | awk -v agent="$(agent_bus_name)" '
        function field(name,    i) {
            for (i = 1; i <= NF; i++) if (index($i, name "=") == 1) return substr($i, length(name) + 2)
            return ""
        }
        /^method call / && /member=GetSecrets$/ && field("destination") == agent { asked[field("sender") " " field("serial")] = field("time") }
        /^(method return|error) / && field("sender") == agent && ((field("destination") " " field("reply_serial")) in asked) {
            printf "%d ", (field("time") - asked[field("destination") " " field("reply_serial")]) * 1000
        }'
}

# $1 the row, $2 and $3 where its records of the session and system bus begin,
# $4 how long the whole row took, in ms.
report() {
    step "$1: Unlock $(unlocks_since "$2"), Prompt $(prompts_since "$2"), notifications $(notifications_since "$2"); the agent answered in $(answer_times "$3")ms, the row took $4 ms; locked afterwards: $(keyring_locked && echo yes || echo no)"
}

collection=$(default_collection)
[ -n "$collection" ] || fail "no default collection"

home="Home e2e locked"
home_psk="made-up-locked-home-psk"
lan="Office LAN e2e locked"
lan_password="made-up-locked-lan-password"
typed="made-up-locked-typed-password"
use_secret "$home_psk"
use_secret "$lan_password"
use_secret "$typed"

step "profiles whose secrets the keyring holds"
nmcli connection add type wifi con-name "$home" ssid home-e2e connection.autoconnect no \
    wifi-sec.key-mgmt wpa-psk wifi-sec.psk "$home_psk" wifi-sec.psk-flags 1 >/dev/null
home_uuid=$(uuid_of "$home")
expect_keyring_item "$home_uuid" 802-11-wireless-security psk "Network secret for $home/802-11-wireless-security/psk" "$home_psk"
nmcli connection add type ethernet con-name "$lan" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect no \
    802-1x.eap peap 802-1x.phase2-auth mschapv2 802-1x.identity dana-e2e 802-1x.password "$lan_password" 802-1x.password-flags 1 \
    ipv4.method disabled ipv6.method disabled >/dev/null
lan_uuid=$(uuid_of "$lan")
expect_keyring_item "$lan_uuid" 802-1x password "Network secret for $lan/802-1x/password" "$lan_password"

step "Settings.Connection.GetSecrets (as nmcli -s asks), the keyring locked, a prompter that would accept"
use_prompter accept
lock_keyring
home_path=$(connection_path "$home")
session_mark=$(session_lines) system_mark=$(system_lines)
start=$(now_ms)
# The agent's empty answer is NetworkManager's "no agent had it".
answer=$(gdbus call --system --dest org.freedesktop.NetworkManager --object-path "$home_path" \
    --method org.freedesktop.NetworkManager.Settings.Connection.GetSecrets 802-11-wireless-security 2>&1) || true
elapsed=$(($(now_ms) - start))
[ -n "$(getsecrets_replies "$system_mark")" ] || fail "the agent did not answer: $answer"
! answered_with "$system_mark" "$home_psk" || fail "the answer carries the psk although the keyring is locked"
[[ $answer == *NoSecrets* ]] || fail "NetworkManager answered: $answer"
report "GetSecrets, flags $(getsecrets_flags | tail -n 1)" "$session_mark" "$system_mark" "$elapsed"
[ "$(unlocks_since "$session_mark")/$(prompts_since "$session_mark")" = 0/0 ] || fail "a request without interaction unlocked the keyring"
keyring_locked || fail "the keyring was unlocked"
grep -q "the keyring is locked" "$TAVRO_SANDBOX_LOGS/agent.log" || fail "the agent did not say that the keyring is locked"

# Row: the prompter's answer, then what NetworkManager is to get.
activation_row() {
    local answer=$1 expected=$2 session_mark system_mark nm_mark start elapsed
    step "nmcli connection up, the keyring locked, its prompt: $answer"
    use_prompter "$answer"
    session_mark=$(session_lines) system_mark=$(system_lines) nm_mark=$(($(nm_log | wc -l) + 1))
    start=$(now_ms)
    activate "$lan" "$answer"
    if [ "$answer" = refuse ]; then
        window=$(dialog_window "$lan")
        screenshot "$TAVRO_E2E_OUTPUT/locked-keyring-prompt.png"
        xdotool type --window "$window" "$expected"
        press_connect "$window"
    else
        wait_for 15 nm_took_secrets "$lan_uuid" "$nm_mark" || fail "NetworkManager took no secrets from the agent"
        dialog_gone "$lan" || fail "a dialog opened although the keyring was unlocked"
    fi
    wait_for 15 nm_took_secrets "$lan_uuid" "$nm_mark" || fail "NetworkManager took no secrets from the agent"
    elapsed=$(($(now_ms) - start))
    deactivate "$lan"
    answered_with "$system_mark" "$expected" || fail "the agent's answer did not carry the expected password"
    report "nmcli connection up, flags $(getsecrets_flags | tail -n 1), $answer" "$session_mark" "$system_mark" "$elapsed"
    [ "$(unlocks_since "$session_mark")/$(prompts_since "$session_mark")" = 1/1 ] || fail "one Unlock and one Prompt expected"
    [ "$(notifications_since "$session_mark")" = 0 ] || fail "a notification for a request the user started"
}

activation_row accept "$lan_password"
! keyring_locked || fail "the accepted unlock left the keyring locked"

lock_keyring
activation_row refuse "$typed"
keyring_locked || fail "the refused unlock left the keyring unlocked"
grep -q "is not kept" "$TAVRO_SANDBOX_LOGS/agent.log" || fail "the agent did not say that the typed password was not kept"
unlock_keyring "$lan_uuid"
expect_keyring_item "$lan_uuid" 802-1x password "Network secret for $lan/802-1x/password" "$lan_password"

# dunst draws on the sandbox's Xvfb without a window manager: large and in
# the middle of the screen, for the picture.
start_dunst() {
    cat >"$TAVRO_SANDBOX/dunstrc" <<EOF
[global]
    origin = top-center
    offset = 0x120
    width = 620
    height = 400
    font = DejaVu Sans 12
    padding = 16
    horizontal_padding = 16
    frame_width = 2
    frame_color = "#5e81ac"
    format = "<b>%s</b>\n%b"
[urgency_normal]
    background = "#fdfdfd"
    foreground = "#202020"
    timeout = 0
EOF
    dunst -config "$TAVRO_SANDBOX/dunstrc" >"$dunst_log" 2>&1 </dev/null &
    dunst=$!
    wait_for 10 name_owned org.freedesktop.Notifications || fail "dunst did not start: $(cat "$dunst_log")"
}

name_owned() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}

displayed() {
    [ "$(dunstctl count displayed)" = "$1" ]
}

# Some colour besides the black root window.
drawn() {
    (($(identify -format '%k' "$1") > 1))
}

step "an autoconnect, the keyring locked: a notification drawn by dunst, its action unlocks"
auto="Office LAN e2e autoconnect"
auto_password="made-up-locked-autoconnect-password"
use_secret "$auto_password"
start_dunst
# The device waits, so that NetworkManager connects only once the keyring is locked.
nmcli device set "$TAVRO_SANDBOX_DEVICE" autoconnect no
nmcli connection add type ethernet con-name "$auto" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect yes \
    802-1x.eap peap 802-1x.phase2-auth mschapv2 802-1x.identity dana-e2e 802-1x.password "$auto_password" 802-1x.password-flags 1 \
    ipv4.method disabled ipv6.method disabled >/dev/null
auto_uuid=$(uuid_of "$auto")
expect_keyring_item "$auto_uuid" 802-1x password "Network secret for $auto/802-1x/password" "$auto_password"
use_prompter accept
lock_keyring
session_mark=$(session_lines) system_mark=$(system_lines) nm_mark=$(($(nm_log | wc -l) + 1))
start=$(now_ms)
nmcli device set "$TAVRO_SANDBOX_DEVICE" autoconnect yes
wait_for 30 displayed 1 || fail "dunst shows no notification; GetSecrets flags: $(getsecrets_flags | xargs)"
# shellcheck disable=SC1111 # the text's own quotation marks
summary="Wired network “$auto”: the keyring that holds its password is locked"
session_has() {
    tail -n +"$((session_mark + 1))" "$session_log" | grep -cF -- "$1" >/dev/null
}
session_has "string \"$summary\"" || fail "no Notify with the summary: $summary"
session_has 'string "Unlock"' || fail "no Notify with the action Unlock"
[ "$(unlocks_since "$session_mark")" = 0 ] || fail "the keyring was unlocked before the user said so"
picture="$TAVRO_E2E_OUTPUT/locked-keyring-notification.png"
screenshot "$picture"
drawn "$picture" || fail "the picture is blank"
dunstctl action 0
wait_for 15 nm_took_secrets "$auto_uuid" "$nm_mark" || fail "NetworkManager took no secrets from the agent"
elapsed=$(($(now_ms) - start))
nmcli device set "$TAVRO_SANDBOX_DEVICE" autoconnect no
nmcli connection down "$auto" >/dev/null 2>&1 || true
answered_with "$system_mark" "$auto_password" || fail "the agent's answer did not carry the stored password"
report "autoconnect, flags $(getsecrets_flags | tail -n 1), Unlock chosen" "$session_mark" "$system_mark" "$elapsed"
[ "$(unlocks_since "$session_mark")/$(prompts_since "$session_mark")/$(notifications_since "$session_mark")" = 1/1/1 ] ||
    fail "one notification, then one Unlock and one Prompt expected"
dialog_gone "$auto" || fail "a dialog opened although the keyring was unlocked"
! keyring_locked || fail "the accepted unlock left the keyring locked"

step "the same, and dunst quits while the notification is up: the keyring is unlocked at once"
nmcli connection delete "$auto" >/dev/null
stop_pid "$dunst"
start_dunst
gone="Office LAN e2e server gone"
gone_password="made-up-locked-server-gone-password"
use_secret "$gone_password"
nmcli connection add type ethernet con-name "$gone" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect yes \
    802-1x.eap peap 802-1x.phase2-auth mschapv2 802-1x.identity dana-e2e 802-1x.password "$gone_password" 802-1x.password-flags 1 \
    ipv4.method disabled ipv6.method disabled >/dev/null
gone_uuid=$(uuid_of "$gone")
expect_keyring_item "$gone_uuid" 802-1x password "Network secret for $gone/802-1x/password" "$gone_password"
lock_keyring
session_mark=$(session_lines) system_mark=$(system_lines) nm_mark=$(($(nm_log | wc -l) + 1))
start=$(now_ms)
nmcli device set "$TAVRO_SANDBOX_DEVICE" autoconnect yes
wait_for 30 displayed 1 || fail "dunst shows no notification; GetSecrets flags: $(getsecrets_flags | xargs)"
stop_pid "$dunst"
dunst=
wait_for 15 nm_took_secrets "$gone_uuid" "$nm_mark" || fail "NetworkManager took no secrets from the agent"
elapsed=$(($(now_ms) - start))
nmcli device set "$TAVRO_SANDBOX_DEVICE" autoconnect no
nmcli connection down "$gone" >/dev/null 2>&1 || true
[ "$(cat "/proc/$TAVRO_SANDBOX_AGENT_PID/comm" 2>/dev/null)" = "$(basename "$TAVRO_SANDBOX_AGENT" | cut -c1-15)" ] ||
    fail "the agent did not outlive the notification server"
answered_with "$system_mark" "$gone_password" || fail "the agent's answer did not carry the stored password"
report "autoconnect, flags $(getsecrets_flags | tail -n 1), the server gone" "$session_mark" "$system_mark" "$elapsed"
[ "$(unlocks_since "$session_mark")/$(prompts_since "$session_mark")/$(notifications_since "$session_mark")" = 1/1/1 ] ||
    fail "one notification, then one Unlock and one Prompt expected"
! keyring_locked || fail "the accepted unlock left the keyring locked"

step "the stored passwords are as they were"
expect_keyring_item "$home_uuid" 802-11-wireless-security psk "Network secret for $home/802-11-wireless-security/psk" "$home_psk"
expect_keyring_item "$lan_uuid" 802-1x password "Network secret for $lan/802-1x/password" "$lan_password"
step "ok"
