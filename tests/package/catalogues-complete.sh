#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# catalogues-complete.sh LUPDATE SOURCE_DIR SOURCE... -- TS_FILE...
#
# Every catalogue holds exactly the texts the sources have now, each of them
# translated: lupdate over a copy must change nothing, and no entry may be
# unfinished. When this fails, run "cmake --build build --target
# update_translations" and translate what it added.
set -euo pipefail
lupdate=$1 top=$2
shift 2
sources=()
while [ "$1" != -- ]; do
    sources+=("$1")
    shift
done
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$@"; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    (cd "$top" && "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$copy")
    if ! diff -u "$ts" "$copy"; then
        echo "FAIL: $(basename "$ts") is not up to date with the sources" >&2
        status=1
    fi
    if grep -n 'type="unfinished"' "$ts"; then
        echo "FAIL: $(basename "$ts") has unfinished entries" >&2
        status=1
    fi
done
exit "$status"
