#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The benchmark's run inside "scripts/sandbox run" (scripts/bench starts it):
#   bench/run.sh measure BUILD_DIR OUT_DIR ROUNDS PER_ROUND REQUESTS
#   bench/run.sh profile BUILD_DIR OUT_DIR REQUESTS
#   bench/run.sh trace BUILD_DIR OUT_DIR REQUESTS
# A Wi-Fi profile whose psk the agent owns is added (the sandbox's agent stores
# the psk in the keyring), the sandbox's agent is stopped, and tavro-bench
# takes over: it starts tavro-agent or the null agent alone, turn by turn.
# "profile" runs each agent under callgrind instead, counting only during
# REQUESTS requests after a warm-up. "trace" follows one request through the
# agent's threads (strace: each bus read and write, each wake-up of one thread
# by another) and samples the agent over REQUESTS requests with perf.
set -euo pipefail

mode=$1 build=$2 out=$3
shift 3
bench=("$build/bench/tavro-bench" --setting 802-11-wireless-security --logs "$TAVRO_SANDBOX_LOGS")

step() {
    echo "-- $*" >&2
}

gone() {
    ! kill -0 "$1" 2>/dev/null
}

wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

name="Bench Wi-Fi"
# Made up for this run; it lives only in the sandbox's keyring.
psk="bench-Psk-$RANDOM-$RANDOM"
step "adding a WPA-PSK profile whose psk the agent owns"
nmcli connection add type wifi con-name "$name" ssid bench-wifi connection.autoconnect no \
    wifi-sec.key-mgmt wpa-psk wifi-sec.psk "$psk" wifi-sec.psk-flags 1 >/dev/null
uuid=$(nmcli -g connection.uuid connection show "$name")
stored_psk() {
    secret-tool lookup connection-uuid "$uuid" setting-name 802-11-wireless-security setting-key psk
}
psk_stored() {
    [ "$(stored_psk)" = "$psk" ]
}
# nmcli returns before the agent's answer to SaveSecrets has reached the keyring.
wait_for 10 psk_stored || {
    echo "bench: the agent did not store the psk in the keyring" >&2
    exit 1
}

# From here on tavro-bench registers one agent at a time.
kill -TERM "$TAVRO_SANDBOX_AGENT_PID"
wait_for 10 gone "$TAVRO_SANDBOX_AGENT_PID"

common=(--uuid "$uuid" --agent "$build/tavro-agent")

registrations() {
    grep -c "/$1/0\]: agent registered" "$TAVRO_SANDBOX_LOGS/networkmanager.log" || true
}

registered_since() {
    (($(registrations "$1") > $2))
}

# Instructions per request of one agent: callgrind counts only while the
# requests run, from NetworkManager's call to the agent's answer and all in between.
profile_agent() {
    local id=$1 program=$2 requests=$3 before pid
    before=$(registrations "$id")
    QT_LOGGING_RULES="*.debug=false" QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --instr-atstart=no \
        --callgrind-out-file="$out/profile/$id.callgrind" "$program" >"$TAVRO_SANDBOX_LOGS/profile-$id.log" 2>&1 &
    pid=$!
    wait_for 120 registered_since "$id" "$before" || {
        echo "bench: $id did not register under callgrind" >&2
        exit 1
    }
    "${bench[@]}" ask --uuid "$uuid" --requests 50 >/dev/null
    callgrind_control -i on "$pid" >/dev/null
    "${bench[@]}" ask --uuid "$uuid" --requests "$requests"
    callgrind_control -i off "$pid" >/dev/null
    kill -TERM "$pid"
    wait "$pid" || true
    callgrind_annotate --inclusive=yes "$out/profile/$id.callgrind" >"$out/profile/$id-inclusive.txt"
    callgrind_annotate "$out/profile/$id.callgrind" >"$out/profile/$id-self.txt"
}

# One request's time line, and where the time of many goes. strace stops the
# agent at every system call, which stretches the time line; the order of the
# steps and the hops between threads are what it shows. perf samples the agent
# by time (this machine may offer no hardware counters), all threads at once.
trace_agent() {
    local requests=$1 before pid tracer
    before=$(registrations tavroagent)
    QT_LOGGING_RULES="*.debug=false" QT_QPA_PLATFORM=xcb "$build/tavro-agent" >"$TAVRO_SANDBOX_LOGS/trace-agent.log" 2>&1 &
    pid=$!
    wait_for 60 registered_since tavroagent "$before" || {
        echo "bench: tavro-agent did not register" >&2
        exit 1
    }
    # Where the resident memory lies, a second after registration.
    sleep 1
    cp "/proc/$pid/smaps" "$out/trace/smaps.txt"
    "${bench[@]}" ask --uuid "$uuid" --requests 50 >/dev/null
    for task in /proc/"$pid"/task/*; do
        echo "${task##*/} $(cat "$task/comm")"
    done >"$out/trace/threads.txt"
    strace -f -ttt -y -s 512 -e trace=sendmsg,recvmsg,read,write,poll,ppoll -o "$out/trace/strace.txt" -p "$pid" 2>/dev/null &
    tracer=$!
    sleep 1
    "${bench[@]}" ask --uuid "$uuid" --requests 3 >"$out/trace/ask.txt"
    sleep 0.5
    kill -INT "$tracer"
    wait "$tracer" || true
    perf record -q -e cpu-clock -F 4000 -g -p "$pid" -o "$out/trace/perf.data" 2>/dev/null &
    tracer=$!
    sleep 1
    "${bench[@]}" ask --uuid "$uuid" --requests "$requests" >"$out/trace/perf-ask.txt"
    kill -INT "$tracer"
    wait "$tracer" || true
    # The whole reports: a reader that stops early would end this script (pipefail).
    perf report -i "$out/trace/perf.data" --stdio --no-children --sort comm,dso,symbol -g none >"$out/trace/perf-self.txt" 2>/dev/null
    perf report -i "$out/trace/perf.data" --stdio --no-children --sort comm,dso -g none >"$out/trace/perf-threads.txt" 2>/dev/null
    kill -TERM "$pid"
    wait "$pid" || true
}

if [ "$mode" = trace ]; then
    mkdir -p "$out/trace"
    step "one request of tavro-agent under strace, then $1 under perf"
    trace_agent "$1"
    exit 0
fi

if [ "$mode" = profile ]; then
    requests=$1
    mkdir -p "$out/profile"
    step "tavro-agent under callgrind, $requests requests"
    profile_agent tavroagent "$build/tavro-agent" "$requests"
    step "the null agent under callgrind, $requests requests"
    TAVRO_NULL_AGENT_SECRET="null-agent-psk-profile" profile_agent tavronullagent "$build/bench/tavro-null-agent" "$requests"
    exit 0
fi

rounds=$1 per_round=$2 requests=$3
load_before=$(cut -d' ' -f1 /proc/loadavg)
# Both modes, and the calls each request makes on the session bus (counted
# apart: a monitor makes the bus copy every call to it).
measure_latency() {
    local stored=$1 dir=$2
    step "a, b and c interleaved with $stored in the keyring: $rounds rounds, $per_round requests a turn"
    "${bench[@]}" latency "${common[@]}" --null-agent "$build/bench/tavro-null-agent" \
        --rounds "$rounds" --per-round "$per_round" --out "$out/$dir"
    step "a, b and c back to back with $stored in the keyring"
    "${bench[@]}" latency "${common[@]}" --null-agent "$build/bench/tavro-null-agent" \
        --rounds "$rounds" --per-round "$per_round" --back-to-back --out "$out/$dir-back-to-back"
    step "session-bus calls a request with $stored in the keyring"
    "${bench[@]}" calls "${common[@]}" --null-agent "$build/bench/tavro-null-agent" \
        --requests 200 --out "$out/$dir-calls.txt"
}

measure_latency "one connection" one

step "tavro-agent's resident memory over $requests requests"
"${bench[@]}" memory "${common[@]}" --requests "$requests" >"$out/memory.txt"

step "filling the keyring with 1000 more connections' items"
"${bench[@]}" fill --count 1000

measure_latency "1001 connections" thousand

# The agent's psk must have survived the null agent's answers.
psk_stored || {
    echo "bench: the profile's psk in the keyring changed during the run" >&2
    exit 1
}

{
    echo "date=$(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "cpus=$(nproc)"
    echo "cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
    echo "kernel=$(uname -r)"
    echo "load=$load_before at the start, $(cut -d' ' -f1 /proc/loadavg) at the end"
    echo "networkmanager=$(NetworkManager --version)"
    echo "gnome_keyring=$(dpkg-query -W -f='${Version}' gnome-keyring)"
    echo "rounds=$rounds"
    echo "per_round=$per_round"
} >"$out/machine.txt"
