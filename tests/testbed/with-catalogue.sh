#!/bin/sh

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# with-catalogue.sh SCRATCH_DIR CATALOGUE|FOLDER|none PROGRAM [ARG...]
#
# Runs PROGRAM in a mount namespace of its own, where /usr/share/tavro-keyring
# holds only CATALOGUE (a .qm file), the files of FOLDER, or nothing for "none". An overlay over
# /usr/share takes every write: its upper and work directories live on a tmpfs
# mounted on SCRATCH_DIR inside the namespace, so the real /usr/share is never
# touched and nothing is left behind when the program ends. Needs root; exits
# 77 without it.
set -eu
if [ $# -lt 3 ]; then
    echo "usage: $0 SCRATCH_DIR CATALOGUE|FOLDER|none PROGRAM [ARG...]" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "$0: a mount namespace needs root" >&2
    exit 77
fi
exec unshare --mount --propagation private sh -euc '
    scratch=$1 catalogue=$2
    shift 2
    mount -t tmpfs tavro-catalogue "$scratch"
    mkdir "$scratch/upper" "$scratch/work"
    mount -t overlay overlay -o "lowerdir=/usr/share,upperdir=$scratch/upper,workdir=$scratch/work" /usr/share
    rm -rf /usr/share/tavro-keyring
    mkdir /usr/share/tavro-keyring
    if [ -d "$catalogue" ]; then
        cp -R "$catalogue"/. /usr/share/tavro-keyring/
    elif [ "$catalogue" != none ]; then
        cp "$catalogue" /usr/share/tavro-keyring/
    fi
    exec "$@"
' with-catalogue "$@"
