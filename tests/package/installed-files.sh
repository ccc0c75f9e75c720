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

desktop-file-validate "$staging/etc/xdg/autostart/tavro-agent.desktop"
unit="$staging/usr/lib/systemd/user/tavro-agent.service"
grep -qx 'ExecStart=/usr/bin/tavro-agent' "$unit" || { echo "FAIL: $unit starts something else" >&2; exit 1; }
grep -qx 'WantedBy=graphical-session.target' "$unit" || { echo "FAIL: $unit is not part of the graphical session" >&2; exit 1; }
echo "ok: $(wc -l <<<"$actual") files"
