#!/bin/sh

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# catalogue-check-catches.sh CHECK FIXTURE_DIR
#
# The catalogue check fails on the fixture's faulty catalogues and names each
# fault they carry (expected-faults.txt): a dropped or repeated placeholder,
# an unfinished, vanished or obsolete entry, an empty text or plural form, a
# catalogue outside the build's list, of another language, or not compiled.
set -u
check=$1 fixture=$2
qm=$(mktemp -d)
trap 'rm -rf "$qm"' EXIT
touch "$qm/tavro-keyring_ru.qm"
if "$check" "$fixture" "$qm" "$fixture/tavro-keyring_ru.ts" >"$qm/faults.txt"; then
    echo "FAIL: the check passed the faulty catalogues" >&2
    exit 1
fi
diff -u "$fixture/expected-faults.txt" "$qm/faults.txt"
