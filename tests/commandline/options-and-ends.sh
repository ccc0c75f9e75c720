#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
#
# options-and-ends.sh PROGRAM CATALOGUES SESSION_BUS_CONF VERSION
#
# The real program as a user meets it outside a desktop session: --help and
# --version answer at once without a display or a bus, in the user's language
# (CATALOGUES in a mount namespace of its own, root only), and a missing
# display or bus ends it with one line and status 1, never an abort. Every run
# starts from an empty environment, so that nothing of the test's own display
# or buses leaks in. VERSION is the one the build was given, which --version
# must print.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
catalogues=$(realpath "$2")
bus_conf=$3
version=$4

scratch=$(mktemp -d)
bus_pid=
cleanup() {
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
runtime="$scratch/runtime"
mkdir -m 0700 "$runtime"
nowhere="unix:path=$scratch/no-bus"
# The sanitizer build's settings (its suppressions) are all a run keeps of the test's environment.
sanitizers=()
for variable in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    if [ -n "${!variable:-}" ]; then
        sanitizers+=("$variable=${!variable}")
    fi
done
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run NAME [VAR=VALUE...] -- ARG...: the program in an empty environment;
# sets status, out and err.
run() {
    local name=$1
    shift
    local vars=()
    while [ "$1" != -- ]; do
        vars+=("$1")
        shift
    done
    shift
    status=0
    env -i PATH=/usr/bin:/bin HOME="$scratch" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 "${sanitizers[@]}" "${vars[@]}" \
        timeout 20 "$program" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err" || status=$?
    out=$(cat "$scratch/$name.out")
    err=$(cat "$scratch/$name.err")
    echo "-- $name: status $status"
    sed 's/^/   | /' "$scratch/$name.out" "$scratch/$name.err"
}

# expect_end NAME WORDS: status 1 and exactly one line on standard error that
# holds WORDS and says where the program belongs.
expect_end() {
    local name=$1 words=$2
    [ "$status" = 1 ] || fail "$name: status $status, not 1 (134 is an abort)"
    [ -z "$out" ] || fail "$name: wrote to standard output"
    [ "$(wc -l <"$scratch/$name.err")" = 1 ] || fail "$name: not one line on standard error"
    [[ $err == "tavro-agent: "*"$words"*"It runs inside a desktop session, which starts it." ]] ||
        fail "$name: the line does not name '$words' and the desktop session"
}

echo "== --help and --version, without a display or a bus"
for option in --help -h -help --help-all; do
    run "help$option" -- "$option"
    [ "$status" = 0 ] || fail "$option: status $status"
    [ -z "$err" ] || fail "$option: wrote to standard error"
    [[ $out == "Usage: $program [options]"* ]] || fail "$option: no usage line"
    for listed in "-h, --help" "--help-all" "-v, --version" "The desktop session starts it"; do
        [[ $out == *"$listed"* ]] || fail "$option: '$listed' missing"
    done
done
[[ $out == *"--platform <platformName[:options]>"* ]] || fail "--help-all does not list Qt's options"
for option in --version -v; do
    run "version$option" -- "$option"
    [ "$status" = 0 ] && [ -z "$err" ] && [ "$out" = "tavro-agent $version" ] || fail "$option: '$out', status $status"
done
# Qt's own arguments around ours do not stand in the way.
run help-with-qt-arguments -- -platform xcb -reverse --help
[ "$status" = 0 ] && [[ $out == "Usage: "* ]] || fail "--help after Qt's arguments: status $status"

echo "== no display"
run no-display --
expect_end no-display "neither DISPLAY nor WAYLAND_DISPLAY is set."
# A display that nobody serves: Qt would abort in its platform plugin.
display=4242
while [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
done
run unserved-x-display DISPLAY=":$display" DBUS_SESSION_BUS_ADDRESS="$nowhere" --
expect_end unserved-x-display "The display cannot be opened (could not connect to display :$display)."
run unserved-wayland-display QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tavro-nobody --
expect_end unserved-wayland-display "The display cannot be opened ("

echo "== no session bus, no system bus"
# The offscreen platform needs no display, named by Qt's argument or its variable.
run no-session-bus-platform-argument DBUS_SESSION_BUS_ADDRESS="$nowhere" DBUS_SYSTEM_BUS_ADDRESS="$nowhere" -- -platform offscreen
expect_end no-session-bus-platform-argument "No session bus ("
run no-session-bus QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS="$nowhere" --
expect_end no-session-bus "No session bus ("
session_bus=$(dbus-daemon --config-file="$bus_conf" --fork --print-address=1 --print-pid=1 --address="unix:dir=$scratch")
bus_pid=$(sed -n 2p <<<"$session_bus")
run no-system-bus QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS="$(head -1 <<<"$session_bus")" DBUS_SYSTEM_BUS_ADDRESS="$nowhere" --
expect_end no-system-bus "No system bus ("

echo "== arguments that are neither Qt's nor ours"
run unknown-option QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS="$nowhere" -- --frobnicate
[ "$status" = 1 ] && [ "$err" = "tavro-agent: Unknown option 'frobnicate'." ] || fail "--frobnicate: '$err', status $status"
run unexpected-argument QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS="$nowhere" -- frobnicate
[ "$status" = 1 ] && [ "$err" = "tavro-agent: Unexpected argument 'frobnicate'." ] || fail "frobnicate: '$err', status $status"

echo "== in the user's language"
if [ "$(id -u)" -ne 0 ]; then
    echo "-- skipped: the catalogues are read from /usr/share/tavro-keyring only, which needs a mount namespace (root)"
else
    program_in_language() {
        local language=$1
        shift
        env -i PATH=/usr/bin:/bin HOME="$scratch" XDG_RUNTIME_DIR="$runtime" LANG="$language.UTF-8" "${sanitizers[@]}" \
            "$here/../testbed/with-catalogue.sh" "$scratch/catalogue" "$catalogues" "$program" "$@" 2>&1 || true
    }
    mkdir -p "$scratch/catalogue"
    help=$(program_in_language de_DE --help)
    [[ $help == "Aufruf: $program [Optionen]"* && $help == *"Zeigt die Hilfe zu den Kommandozeilenoptionen."* && $help == *"Die
Desktop-Sitzung startet ihn"* ]] || fail "German help: $help"
    help=$(program_in_language zh_CN --help)
    [[ $help == "用法：$program [选项]"* && $help == *"显示版本信息。"* ]] || fail "Chinese help: $help"
    help=$(program_in_language fr_FR --help)
    # French puts a no-break space before a colon.
    [[ $help == "Utilisation : $program [options]"* && $help == *"Affiche l’aide sur les options de la ligne de commande."* ]] ||
        fail "French help: $help"
    printf -- "-- French --help:\n%s\n" "$help"
    help=$(program_in_language hu_HU --help)
    [[ $help == "Használat: $program [kapcsolók]"* && $help == *"Megjeleníti a verzióinformációkat."* ]] || fail "Hungarian help: $help"
    help=$(program_in_language he_IL --help)
    [[ $help == "שימוש: $program [אפשרויות]"* && $help == *"הצגת פרטי הגרסה."* ]] || fail "Hebrew help: $help"
    line=$(program_in_language ja_JP)
    [ "$line" = "tavro-agent: ディスプレイがありません: DISPLAY も WAYLAND_DISPLAY も設定されていません。 デスクトップセッションの中で、セッションによって起動されます。" ] ||
        fail "Japanese end: $line"
    line=$(program_in_language de_DE)
    [ "$line" = "tavro-agent: Keine Anzeige: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Das Programm läuft in einer Desktop-Sitzung, die es startet." ] ||
        fail "German end: $line"
    line=$(program_in_language he_IL)
    [ "$line" = "tavro-agent: אין תצוגה: לא הוגדרו DISPLAY או WAYLAND_DISPLAY. התכנית פועלת בתוך הפעלת שולחן עבודה, שמפעילה אותה." ] ||
        fail "Hebrew end: $line"
fi

((failures == 0)) || exit 1
echo "ok"
