#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# installed-files.sh BUILD_DIR STAGING_DIR
#
# Installs the build into STAGING_DIR (DESTDIR) and compares what landed there
# with the list below: the program, its session start and its catalogues, and
# nothing of the tests, their fixtures or the stand-in library (expected-files).
set -euo pipefail
build=$1 staging=$2
expected=$(cat "$(dirname "$0")/expected-files")

rm -rf "$staging"
DESTDIR="$staging" cmake --install "$build" >/dev/null
actual=$(cd "$staging" && find . ! -type d | sed 's|^\.||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed files differ from the expected ones:" >&2
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    exit 1
fi

entry="$staging/etc/xdg/autostart/tavro-agent.desktop"
desktop-file-validate "$entry"

# Whether a session with this XDG_CURRENT_DESKTOP starts the entry, as the
# autostart rules read NotShowIn: no name of the session in the list.
starts_in() {
    local list name
    list=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^NotShowIn=//p' "$entry")
    IFS=':' read -ra names <<<"$1"
    for name in "${names[@]}"; do
        [[ ";$list" == *";$name;"* ]] && return 1
    done
    return 0
}
# Desktops with an agent of their own, as their sessions name themselves; and some without.
for session in GNOME ubuntu:GNOME GNOME-Classic:GNOME Budgie:GNOME KDE X-Cinnamon Deepin; do
    ! starts_in "$session" || { echo "FAIL: the autostart entry starts in $session, which has an agent of its own" >&2; exit 1; }
done
for session in XFCE MATE LXQt LXDE Unity X-Tavro; do
    starts_in "$session" || { echo "FAIL: the autostart entry does not start in $session" >&2; exit 1; }
done

unit="$staging/usr/lib/systemd/user/tavro-agent.service"
grep -qx 'ExecStart=/usr/bin/tavro-agent' "$unit" || { echo "FAIL: $unit starts something else" >&2; exit 1; }
grep -qx 'WantedBy=graphical-session.target' "$unit" || { echo "FAIL: $unit is not part of the graphical session" >&2; exit 1; }
# A second agent of the user ends with 10; restarting it would loop.
grep -qx 'RestartPreventExitStatus=10' "$unit" || { echo "FAIL: $unit restarts an agent that another one displaced" >&2; exit 1; }
echo "ok: $(wc -l <<<"$actual") files"
