# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Helpers of the end-to-end tests. Sourced by each test, which runs inside
# "scripts/sandbox run": the buses, the keyring, the display, NetworkManager and
# the agent are up, and TAVRO_SANDBOX* describe them.
set -euo pipefail

# shellcheck disable=SC2034 # for the tests that call scripts/
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Every secret a test uses is listed here, for the check of the agent's log.
secrets_file="$TAVRO_SANDBOX_LOGS/secrets"
: >"$secrets_file"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step() {
    echo "-- $*"
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# The time (now_ms) at which the command that follows first succeeds, tried
# every 20 ms for up to $1 seconds.
time_when() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.02
    done
    now_ms
}

# The agent's auth dialog processes, zombies included.
auth_dialogs() {
    ps --ppid "$TAVRO_SANDBOX_AGENT_PID" -o pid=,stat=,args= | grep -- '-auth-dialog' || true
}

no_auth_dialog() {
    [ -z "$(auth_dialogs)" ]
}

has_auth_dialog() {
    [ -n "$(auth_dialogs)" ]
}

# A wired 802.1X (PEAP) profile named $1 for the user $2, whose password the agent owns.
add_peap_profile() {
    nmcli connection add type ethernet con-name "$1" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect no \
        802-1x.eap peap 802-1x.phase2-auth mschapv2 802-1x.identity "$2" 802-1x.password-flags 1 \
        ipv4.method disabled ipv6.method disabled >/dev/null
}

use_secret() {
    printf '%s\n' "$1" >>"$secrets_file"
}

nm_log() {
    cat "$TAVRO_SANDBOX_LOGS/networkmanager.log"
}

# Whether NetworkManager's log, from line $2 on (default: all), has a line
# matching $1. It reads to the end: "grep -q" would stop the writer of the
# pipe early, which pipefail counts as a failure.
nm_logged() {
    nm_log | tail -n +"${2:-1}" | grep -c -- "$1" >/dev/null
}

uuid_of() {
    nmcli -g connection.uuid connection show "$1"
}

# How often an agent registered as tavroagent.
registrations() {
    nm_log | grep -c '/tavroagent/[0-9]*\]: agent registered' || true
}

registered_more_than() {
    [ "$(registrations)" -gt "$1" ]
}

# The agent's unique name on the system bus, from its latest registration.
agent_bus_name() {
    nm_log | sed -n 's|.*agent\[[0-9a-f]*,\(:[0-9.]*\)/tavroagent/0\]: agent registered.*|\1|p' | tail -n 1
}

# Lines of one connection's keyring items, without the time stamps, sorted.
# secret-tool writes the attributes to stderr and the rest to stdout, so the
# order of the two is not to be trusted. No item at all is no line.
# KeePassXC adds its entry's fields to every item's attributes; they are not
# the agent's, and are left out.
keyring_lines() {
    local -a own=(-e '^created = ' -e '^modified = ')
    if [ "$TAVRO_SANDBOX_KEYRING" = keepassxc ]; then
        own+=(-e '^attribute\.\(Title\|UserName\|Path\|Uuid\|Notes\|URL\) = ')
    fi
    { keyring_search "$1" | grep -v "${own[@]}" || true; } | LC_ALL=C sort
}

# "secret-tool search --all --unlock" for the connection $1, its complaints
# included. Each secret-tool opens a keyring session of its own, and about one
# of kwalletd5's in a hundred carries no secret (tests/testbed/providers.sh):
# a search that complained or gave an item without its secret is made again,
# three times at most.
keyring_search() {
    local output attempt
    for attempt in 1 2 3; do
        output=$(secret-tool search --all --unlock connection-uuid "$1" 2>&1) || true
        search_whole "$output" && break
    done
    [ -z "$output" ] || printf '%s\n' "$output"
}

search_whole() {
    [ "$(grep -c '^secret-tool: ' <<<"$1")" = 0 ] && [ "$(grep -c '^\[/' <<<"$1")" = "$(grep -c '^secret = ' <<<"$1")" ]
}

# "secret-tool lookup" with the attributes given, made again (three times at
# most) while it finds nothing, as its session may be one that carries no
# secret (keyring_search).
keyring_lookup() {
    local value="" attempt
    for attempt in 1 2 3; do
        value=$(secret-tool lookup "$@") && [ -n "$value" ] && break
    done
    printf '%s\n' "$value"
}

# The same without the secrets: what the test's output may show of the keyring.
keyring_summary() {
    keyring_lines "$1" | grep -v '^secret = ' || true
}

keyring_item_count() {
    keyring_lines "$1" | grep -c '^\[/' || true
}

has_keyring_items() {
    [ "$(keyring_item_count "$1")" = "$2" ]
}

keyring_matches() {
    has_keyring_items "$1" 1 && [ "$(keyring_lines "$1" | grep -v '^\[/')" = "$2" ]
}

# Exactly one item for the connection, with exactly these attributes, label and
# secret. NetworkManager does not wait for the agent's answer to SaveSecrets
# before nmcli returns, so the item may still be on its way.
expect_keyring_item() {
    local uuid=$1 setting=$2 key=$3 label=$4 secret=$5 expected
    expected=$(printf '%s\n' \
        "attribute.connection-uuid = $uuid" \
        "attribute.setting-key = $key" \
        "attribute.setting-name = $setting" \
        "label = $label" \
        "schema = org.freedesktop.NetworkManager.Connection" \
        "secret = $secret" | LC_ALL=C sort)
    wait_for 5 keyring_matches "$uuid" "$expected" ||
        fail "keyring items of $uuid:
$(keyring_lines "$uuid")
expected one item:
$expected"
}

expect_no_keyring_item() {
    wait_for 5 has_keyring_items "$1" 0 || fail "keyring still holds items of $1:
$(keyring_lines "$1")"
}

# The one visible window titled exactly $1 (the dialog's title is the
# connection's name), waiting up to 15 s for it.
dialog_window() {
    local ids
    ids=$(timeout 15 xdotool search --sync --onlyvisible --name "^$1\$") || fail "no dialog titled '$1' appeared"
    [ "$(wc -l <<<"$ids")" = 1 ] || fail "more than one dialog titled '$1': $ids"
    echo "$ids"
}

dialog_gone() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null
}

screenshot() {
    import -display "$DISPLAY" -window root "$1"
    step "screenshot: $1"
}

# Clicks the dialog's "Connect" button with the real (XTEST) pointer: it sits
# in the bottom right corner, 112 x 56 inside the 24 pixel margins.
press_connect() {
    local -A geometry
    local key value
    while IFS='=' read -r key value; do
        geometry[$key]=$value
    done < <(xdotool getwindowgeometry --shell "$1")
    xdotool mousemove $((geometry[X] + geometry[WIDTH] - 24 - 56)) $((geometry[Y] + geometry[HEIGHT] - 24 - 28)) click 1
}

# The flags of every GetSecrets call NetworkManager made to the agent, one a
# line, as recorded on the wire by dbus-monitor (the call's last argument, the
# only top-level uint32).
getsecrets_flags() {
    local agent
    agent=$(agent_bus_name)
    awk -v agent="$agent" '
        /^(method call|method return|error|signal) / { inside = /member=GetSecrets$/ && index($0, "destination=" agent " ") }
        inside && /^   uint32 / { print $2 }' "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log"
}

# "nmcli -s -g FIELD connection show NAME". nmcli 1.42 now and then prints an
# empty value: the agent's answer makes NetworkManager signal "Updated" before
# it replies, and nmcli's re-read of the settings (which carry no secrets) can
# overtake the reply, although the reply on the wire holds the secret. So an
# empty answer is asked for again, twice at most; a wrong one is not.
show_secret() {
    local value attempt
    for attempt in 1 2 3; do
        value=$(nmcli -s -g "$2" connection show "$1")
        [ -z "$value" ] || break
        step "nmcli -s printed nothing (attempt $attempt)" >&2
    done
    printf '%s\n' "$value"
}

# The D-Bus object of the connection named $1.
connection_path() {
    gdbus call --system --dest org.freedesktop.NetworkManager --object-path /org/freedesktop/NetworkManager/Settings \
        --method org.freedesktop.NetworkManager.Settings.GetConnectionByUuid "$(uuid_of "$1")" |
        sed "s/^(objectpath '\(.*\)',)$/\1/"
}

# The setting $2 of NetworkManager's answer to GetSecrets for the connection
# named $1, in GVariant text: what "nmcli -s" asks for, read off the bus
# where no re-read of nmcli's can overtake it.
# NetworkManager 1.42 asks no agent when the connection still holds the
# agent's secrets from the request before and the setting has secrets of its
# own as well (a WireGuard peer list counts): it answers with its own secrets
# alone, drops those it held, and so asks the agents on the next request.
# A request that NetworkManager answered alone is made again, twice at most.
nm_secrets() {
    local name=$1 setting=$2 path from reply attempt
    path=$(connection_path "$name")
    for attempt in 1 2 3; do
        from=$(($(nm_log | wc -l) + 1))
        reply=$(gdbus call --system --dest org.freedesktop.NetworkManager --object-path "$path" \
            --method org.freedesktop.NetworkManager.Settings.Connection.GetSecrets "$setting")
        answered_alone "$name" "$setting" "$from" || break
        step "NetworkManager answered GetSecrets for $setting without an agent (attempt $attempt)" >&2
    done
    gvariant_setting "$setting" <<<"$reply"
}

# Whether NetworkManager's log, from line $3 on, shows a request for the
# setting $2 of the connection named $1 that it answered without an agent.
answered_alone() {
    nm_log | tail -n +"$3" | grep -cF -- "/\"$1\"/\"$2\"]) system settings secrets sufficient" >/dev/null
}

# The dictionary of the setting $1 in a connection's GVariant text on stdin,
# nested values included. Strings are skipped whole, so that a brace in one
# does not count.
gvariant_setting() {
    awk -v setting="$1" -v q="'" '
        {
            at = index($0, q setting q ": ")
            if (!at) exit
            text = substr($0, at + length(setting) + 4)
            # gdbus names the type of an empty first entry: @a{sv} {}
            if (substr(text, 1, 1) == "@")
                text = substr(text, index(text, " ") + 1)
            depth = 0
            for (i = 1; i <= length(text); i++) {
                c = substr(text, i, 1)
                if (c == q || c == "\"") {
                    for (i++; i <= length(text) && substr(text, i, 1) != c; i++)
                        if (substr(text, i, 1) == "\\") i++
                } else if (index("{[(<", c)) {
                    depth++
                } else if (index("}])>", c) && --depth == 0) {
                    print substr(text, 1, i)
                    exit
                }
            }
        }'
}

# The string value of the key $1 in a setting's dictionary (nm_secrets) on
# stdin. Values are taken as gdbus quotes them: keep such secrets free of
# quotes and backslashes.
secret_value() {
    sed -n "s/.*'$1': <'\([^']*\)'>.*/\1/p"
}

# A wired profile with a default route on the sandbox's veth, up: NetworkManager
# starts a VPN only over one.
vpn_base_profile() {
    step "base profile with a default route"
    nmcli connection add type ethernet con-name "Base e2e" ifname "$TAVRO_SANDBOX_DEVICE" connection.autoconnect no \
        ipv4.method manual ipv4.addresses 192.0.2.2/24 ipv4.gateway 192.0.2.1 ipv6.method disabled >/dev/null
    nmcli --wait 15 connection up "Base e2e" >/dev/null
}

# Starts the connection $1 in the background, its output in activation-$2.out.
activate() {
    nmcli --wait 90 connection up "$1" >"$TAVRO_SANDBOX_LOGS/activation-$2.out" 2>&1 &
    activation=$!
}

# A VPN goes on to its unreachable gateway: it is stopped once the secrets
# are checked.
deactivate() {
    nmcli connection down "$1" >/dev/null 2>&1 || true
    wait "$activation" || true
}

# The agent's answers to GetSecrets calls, from line $1 of the system bus
# record on (default: all), as dbus-monitor printed them: what NetworkManager
# got, secrets included, for a test to match and never to print.
getsecrets_replies() {
    local agent
    agent=$(agent_bus_name)
    tail -n +"${1:-1}" "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log" | awk -v agent="$agent" '
        function field(name,    i) {
            for (i = 1; i <= NF; i++) if (index($i, name "=") == 1) return substr($i, length(name) + 2)
            return ""
        }
        /^(method call|method return|error|signal) / {
            inside = 0
            if (/^method call / && /member=GetSecrets$/ && field("destination") == agent) calls[field("sender") " " field("serial")] = 1
            else if (/^method return / && field("sender") == agent && ((field("destination") " " field("reply_serial")) in calls)) inside = 1
            next
        }
        inside'
}

# How many SaveSecrets calls the agent has answered, as recorded on the wire.
# NetworkManager does not wait for that answer before nmcli returns.
saves_answered() {
    local agent
    agent=$(agent_bus_name)
    awk -v agent="$agent" '
        function field(name,    i) {
            for (i = 1; i <= NF; i++) if (index($i, name "=") == 1) return substr($i, length(name) + 2)
            return ""
        }
        /^method call / && /member=SaveSecrets$/ && field("destination") == agent { calls[field("sender") " " field("serial")] = 1 }
        /^(method return|error) / && field("sender") == agent && ((field("destination") " " field("reply_serial")) in calls) { count++ }
        END { print count + 0 }' "$TAVRO_SANDBOX_LOGS/system-bus-monitor.log"
}

saves_answered_more_than() {
    (($(saves_answered) > $1))
}
