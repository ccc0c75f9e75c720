#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# package.sh BUILD_DIR OUTPUT_DIR
#
# The Debian package as a user gets it: built with CPack, installed on this
# machine with apt-get, its /usr/bin/tavro-agent run in the end-to-end sandbox
# under Chinese and German, then purged, after which nothing it installed may
# be left. Needs root and network namespaces and skips (77) without them; it
# also skips when the package or one of its files is on the machine already,
# since the purge would take that copy away.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
work="$out/package"

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() {
    echo "-- $*"
}
installed() {
    dpkg-query -W -f='${Status}\n' tavro-agent 2>/dev/null | grep -q ' installed$'
}

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
probe="tavro-package-probe-$$"
ip netns add "$probe" 2>/dev/null || skip "no network namespaces (ip netns add failed)"
ip netns del "$probe"
! installed || skip "a tavro-agent package is installed on this machine already"

rm -rf "$work"
mkdir -p "$work"
step "cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(echo "$work"/tavro-agent_*.deb)
[ -f "$deb" ] || fail "no package in $work"

step "control fields and contents of $(basename "$deb")"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), the project's is $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt5svg5 libqt5widgets5 libqt5dbus5 libkf5networkmanagerqt6 libsecret-1-0 libglib2.0-0 libnm0 libc6; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] || fail "Depends lacks $library"
done
# The VPN plugins' auth dialogs are suggested, never required.
suggests=$(dpkg-deb -f "$deb" Suggests)
[[ $suggests == *network-manager-vpnc-gnome* && $depends != *network-manager-* ]] || fail "Suggests: $suggests; Depends: $depends"
for field in Maintainer Description Section; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field"
done
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | LC_ALL=C sort)
[ "$contents" = "$(cat "$here/expected-files")" ] || fail "package files differ: $(diff <(echo "$contents") "$here/expected-files")"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/xdg/autostart/tavro-agent.desktop ||
    fail "the autostart entry is no conffile"

# Whatever of the package's paths is here before must not be taken away, and
# may stay after the purge; that holds only for folders.
paths=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^$')
: >"$work/folders-before"
while IFS= read -r path; do
    if [ -d "$path" ]; then
        echo "$path" >>"$work/folders-before"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        skip "$path is on this machine already"
    fi
done <<<"$paths"

cleanup() {
    if installed; then
        apt-get purge -y -q tavro-agent >/dev/null 2>&1 || true
    fi
}
trap cleanup EXIT

step "apt-get install $deb"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
    fail "apt-get install failed: $(cat "$work/install.log")"
installed || fail "dpkg does not count the package as installed"
# Installed, not enabled: only an administrator or the user switches the unit on.
[ -z "$(find /etc/systemd/user -name 'tavro-agent*' 2>/dev/null)" ] || fail "the systemd user unit was enabled"

for language in zh_CN de_DE; do
    step "/usr/bin/tavro-agent in the sandbox, LANG=$language.UTF-8"
    status=0
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$language.UTF-8" \
        "$top/scripts/sandbox" --agent /usr/bin/tavro-agent --logs "$work/logs-$language" --monitor \
        run "$here/in-sandbox.sh" "$out/package-$language-wired.png" || status=$?
    [ "$status" != 77 ] || skip "the sandbox cannot run here"
    [ "$status" = 0 ] || fail "the installed agent failed in the sandbox ($language); logs: $work/logs-$language"
    if grep -qF -f "$work/logs-$language/secrets" "$work/logs-$language/agent.log"; then
        fail "the agent's log holds a secret; see $work/logs-$language/agent.log"
    fi
done

step "apt-get purge"
dpkg -L tavro-agent >"$work/listed"
apt-get purge -y -q tavro-agent >"$work/purge.log" 2>&1 || fail "apt-get purge failed: $(cat "$work/purge.log")"
! installed || fail "still installed after the purge"
dpkg-query -W tavro-agent >/dev/null 2>&1 && fail "dpkg still knows the package: $(dpkg-query -W -f='${Status}' tavro-agent)"
left=()
while IFS= read -r path; do
    [ "$path" != /. ] || continue
    if { [ -e "$path" ] || [ -L "$path" ]; } && ! grep -qxF -- "$path" "$work/folders-before"; then
        left+=("$path")
    fi
done <"$work/listed"
((${#left[@]} == 0)) || fail "left behind by the purge: ${left[*]}"
step "ok"
