# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The Secret Service providers a test can run on: gnome-keyring, KeePassXC and
# kwalletd5, each started headless on the session bus in
# DBUS_SESSION_BUS_ADDRESS, with HOME and the XDG folders already exported.
# Sourced by tests/testbed/testbed.sh and scripts/sandbox. The caller defines
# provider_started PID PROGRAM, which is told every process started here.
#
#   provider_start NAME DIR LOG PASSWORD   starts NAME (see keyring_providers),
#                                          its files in DIR, its output in LOG
#   provider_restart NAME DIR LOG PASSWORD starts NAME again once it was stopped,
#                                          with the items it kept
#   provider_wait_ready SECONDS            until the default collection is unlocked
#   provider_in_new_sessions COMMAND...    COMMAND, which uses secret-tool, until
#                                          a session of the keyring carries it
#
# provider_display, when the caller sets it, is the X display KeePassXC shows
# its windows on; without it they stay off screen.

keyring_providers=(gnome-keyring keepassxc kwallet)

# The programs each provider needs.
provider_programs() {
    case $1 in
    gnome-keyring) echo gnome-keyring-daemon ;;
    keepassxc) echo keepassxc keepassxc-cli ;;
    kwallet) echo kwalletd5 ;;
    esac
}

provider_start() {
    local name=$1 dir=$2 log=$3 password=$4
    case $name in
    gnome-keyring | keepassxc | kwallet) "provider_start_${name//-/_}" "$dir" "$log" "$password" ;;
    *)
        echo "unknown keyring provider '$name' (one of: ${keyring_providers[*]})" >&2
        return 1
        ;;
    esac
}

provider_restart() {
    case $1 in
    # gnome-keyring unlocks the login keyring it made; kwalletd5 opens its wallet.
    gnome-keyring | kwallet) provider_start "$@" ;;
    keepassxc) provider_open_keepassxc "$2" "$3" "$4" ;;
    esac
}

# The provider is ready when the default alias names a collection that is
# unlocked: every provider owns the name before that, KeePassXC while its
# database is still locked (a call then meets its unlock dialog).
provider_default_unlocked() {
    local reply path
    reply=$(gdbus call --session --timeout 2 --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets \
        --method org.freedesktop.Secret.Service.ReadAlias default 2>/dev/null) || return 1
    path=$(sed -n "s/^(objectpath '\(.*\)',)$/\1/p" <<<"$reply")
    [[ -n $path && $path != / ]] || return 1
    reply=$(gdbus call --session --timeout 2 --dest org.freedesktop.secrets --object-path "$path" \
        --method org.freedesktop.DBus.Properties.Get org.freedesktop.Secret.Collection Locked 2>/dev/null) || return 1
    [[ $reply == "(<false>,)" ]]
}

# Runs the command that follows until it succeeds, three times at most. Each
# secret-tool opens a keyring session of its own, and kwalletd5 fails about
# one session of libsecret's in a hundred (see TestKeyring in
# tests/testbed/src/testkeyring.cpp): a refused opening, or one whose two ends
# derived different keys, so that no secret gets through.
provider_in_new_sessions() {
    local attempt
    for attempt in 1 2 3; do
        "$@" && return 0
        echo "testbed: '$1' failed (attempt $attempt of 3)" >&2
    done
    return 1
}

provider_wait_ready() {
    local deadline=$((SECONDS + $1))
    until provider_default_unlocked; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

provider_name_owned() {
    gdbus call --session --timeout 2 --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

provider_wait_name() {
    local deadline=$((SECONDS + $2))
    until provider_name_owned "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# --unlock reads the login keyring's password from standard input and creates
# that keyring, unlocked, as the default collection.
provider_start_gnome_keyring() {
    local log=$2 password=$3
    printf '%s' "$password" |
        env -u DISPLAY -u WAYLAND_DISPLAY gnome-keyring-daemon --unlock --components=secrets --foreground >"$log" 2>&1 &
    provider_started $! gnome-keyring-daemon
}

# KeePassXC exposes one group of an open database, named by the database's
# custom data; keepassxc-cli cannot set custom data, but imports a KeePass XML
# file that carries it. Its confirmations and notifications would wait for a
# user, so they are off. So is its saving after every change: 2.7.4 writes the
# file in a worker thread while its main thread goes on taking Secret Service
# calls, and a write that arrives during the save crashes it (seen under load
# once the suites stored items back to back). It still saves when it locks
# (AutoSaveOnExit, on by default), rather than asking whether to. Its windows
# speak English whatever the locale, as the tests find them by title.
provider_start_keepassxc() {
    local dir=$1 log=$2 password=$3
    # Group UUIDs: base64 of 16 bytes in the XML, braced hex in the custom data.
    local exposed=TavroSecretGroup hex braced
    hex=$(printf '%s' "$exposed" | od -An -tx1 | tr -d ' \n')
    braced="{${hex:0:8}-${hex:8:4}-${hex:12:4}-${hex:16:4}-${hex:20:12}}"
    cat >"$dir/keepassxc.xml" <<EOF
<?xml version="1.0" encoding="utf-8" standalone="yes"?>
<KeePassFile>
  <Meta>
    <Generator>tavro-testbed</Generator>
    <DatabaseName>tavro</DatabaseName>
    <CustomData><Item><Key>FDO_SECRETS_EXPOSED_GROUP</Key><Value>$braced</Value></Item></CustomData>
  </Meta>
  <Root>
    <Group>
      <UUID>$(printf '%s' TavroRootGroup00 | base64)</UUID>
      <Name>Root</Name>
      <Group><UUID>$(printf '%s' "$exposed" | base64)</UUID><Name>Secret Service</Name></Group>
    </Group>
  </Root>
</KeePassFile>
EOF
    mkdir -p "$XDG_CONFIG_HOME/keepassxc"
    cat >"$XDG_CONFIG_HOME/keepassxc/keepassxc.ini" <<EOF
[General]
ConfigVersion=2
AutoSaveAfterEveryChange=false

[FdoSecrets]
Enabled=true
ShowNotification=false
ConfirmDeleteItem=false
ConfirmAccessItem=false
UnlockBeforeSearch=false

[GUI]
Language=en_US
CheckForUpdates=false
MinimizeOnStartup=true
ShowTrayIcon=false
EOF
    rm -f "$dir/keepassxc.kdbx"
    printf '%s\n%s\n' "$password" "$password" |
        keepassxc-cli import -q -p "$dir/keepassxc.xml" "$dir/keepassxc.kdbx" >"$log" 2>&1
    provider_open_keepassxc "$dir" "$log" "$password"
}

provider_open_keepassxc() {
    local dir=$1 log=$2 password=$3
    # Off screen unless the caller gives it an X display in provider_display:
    # there its unlock window can be answered with xdotool. Its lock against a
    # second instance of the user's lies in the temporary folder: one of its
    # own lets it run beside another test's.
    local screen=(QT_QPA_PLATFORM=offscreen)
    if [[ -n ${provider_display:-} ]]; then
        screen=(DISPLAY="$provider_display" QT_QPA_PLATFORM=xcb)
    fi
    mkdir -p "$dir/tmp"
    printf '%s\n' "$password" |
        env -u DISPLAY -u WAYLAND_DISPLAY "${screen[@]}" TMPDIR="$dir/tmp" keepassxc --pw-stdin "$dir/keepassxc.kdbx" >>"$log" 2>&1 &
    provider_started $! keepassxc
}

# kwalletd5 serves the Secret Service API when kwalletrc says so. Its wallet
# is made and opened without its first-use wizard: pamOpen takes the wallet's
# key (56 bytes, as pam_kwallet would derive it) and creates a missing wallet.
# Its Secret Service side learns of wallets only at start, so kwalletd5 is
# started again, and the wallet opened again, once the wallet exists.
provider_start_kwallet() {
    local dir=$1 log=$2 password=$3
    # A fresh sandbox home has no configuration folder yet.
    mkdir -p "$XDG_CONFIG_HOME"
    cat >"$XDG_CONFIG_HOME/kwalletrc" <<EOF
[Wallet]
Enabled=true
First Use=false
Use One Wallet=true
Default Wallet=kdewallet
Close When Idle=false
Leave Open=true
Prompt on Open=false

[org.freedesktop.secrets]
apiEnabled=true
EOF
    local key bytes
    key=$(printf '%s' "$password" | sha512sum | head -c 112)
    bytes=$(sed 's/../0x&,/g; s/,$//' <<<"$key")
    local round pid
    for round in create open; do
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen kwalletd5 >>"$log" 2>&1 </dev/null &
        pid=$!
        provider_started "$pid" kwalletd5
        provider_wait_name org.kde.kwalletd5 10 || return 1
        dbus-send --session --print-reply --dest=org.kde.kwalletd5 /modules/kwalletd5 org.kde.KWallet.pamOpen \
            string:kdewallet "array:byte:$bytes" int32:0 >/dev/null || return 1
        [[ $round == open ]] && break
        kill -TERM "$pid"
        wait "$pid" 2>/dev/null || true
        provider_wait_gone org.kde.kwalletd5 10 || return 1
    done
    # The wallet's collection reports itself locked until an item was written.
    provider_wait_name org.freedesktop.secrets 10 || return 1
    provider_in_new_sessions provider_store_wallet_probe
    secret-tool clear tavro-testbed wallet-probe
}

provider_store_wallet_probe() {
    printf '%s' made-up-wallet-probe | secret-tool store --label="testbed probe" tavro-testbed wallet-probe
}

provider_wait_gone() {
    local deadline=$((SECONDS + $2))
    while provider_name_owned "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
