#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
#
# lintian.sh BUILD_DIR OUTPUT_DIR
#
# Builds the Debian package with CPack and has lintian judge it: any error or
# warning fails. An override in the package needs a comment that says why.
set -euo pipefail
build=$(realpath "$1")
mkdir -p "$2"
work="$(realpath "$2")/lintian"
rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(echo "$work"/tavro-agent_*.deb)
[ -f "$deb" ] || { echo "FAIL: no package in $work" >&2; exit 1; }

overrides=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/lintian/overrides/tavro-agent 2>/dev/null || true)
uncommented=$(awk '/^[^#[:space:]]/ && prev !~ /^#/ { print } { prev = $0 }' <<<"$overrides")
[ -z "$uncommented" ] || { echo "FAIL: lintian overrides without a comment that says why: $uncommented" >&2; exit 1; }

echo "lintian $(basename "$deb")"
status=0
# Informational tags are shown as well; errors and warnings fail.
lintian --display-info --fail-on error,warning "$deb" 2>&1 | grep -v '^running with root privileges' | tee "$work/lintian.log" || status=$?
if ((status)) || grep -q '^[EW]: ' "$work/lintian.log"; then
    echo "FAIL: lintian has errors or warnings on the package" >&2
    exit 1
fi
echo "ok: no errors or warnings"
