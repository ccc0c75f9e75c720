#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Turns the raw figures of scripts/bench into a Markdown table and a plot.

    bench/report.py OUT_DIR

reads OUT_DIR/{one,thousand}{,-back-to-back}/{a,b,c,c-event-loop,l,startup-*}.txt
(microseconds, one a line), OUT_DIR/{one,thousand}-calls.txt (session-bus
calls a request), OUT_DIR/memory.txt and OUT_DIR/machine.txt; prints the
table and writes OUT_DIR/latency.png.
"""

MODES = (("", "interleaved"), ("-back-to-back", "back to back"))
RUNS = (("one", "1", "1 connection stored"), ("thousand", "g", "1,001 connections stored"))
TARGET_RATIO = 0.85
TARGET_LEAST_WORK = 1.0
STRETCH_LEAST_WORK = 0.85
TARGET_CALLS = 4

import math
import pathlib
import sys


def samples(path):
    return sorted(int(line) for line in path.read_text().split())


def percentile(values, p):
    """Nearest rank: the smallest value with at least p per cent at or below it."""
    return values[max(0, math.ceil(p / 100 * len(values)) - 1)]


def floor_sums(run, keyring="c"):
    """Every b sample plus every keyring sample: the floor as a distribution, since
    the median of a sum exceeds the sum of medians when latencies skew right."""
    return [x + y for x in run["b"] for y in run[keyring]]


def key_values(path):
    return dict(line.split("=", 1) for line in path.read_text().splitlines() if "=" in line)


def ms(us):
    return f"{us / 1000:.3f} ms"


def latency_rows(tag, run, stored):
    a, b, c = (run[k] for k in "abc")
    rows = [
        f"| {tag} | a. tavro-agent via NetworkManager, {stored} | {ms(percentile(a, 50))} | {ms(percentile(a, 90))} | {ms(percentile(a, 99))} | {len(a)} | |",
        f"| {tag} | b. null agent via NetworkManager | {ms(percentile(b, 50))} | {ms(percentile(b, 90))} | {ms(percentile(b, 99))} | {len(b)} | |",
        f"| {tag} | c. direct keyring search, {stored} | {ms(percentile(c, 50))} | {ms(percentile(c, 90))} | {ms(percentile(c, 99))} | {len(c)} | |",
    ]
    ratio = {p: percentile(a, p) / (percentile(b, p) + percentile(c, p)) for p in (50, 90, 99)}
    own = {p: percentile(a, p) - percentile(b, p) - percentile(c, p) for p in (50, 90, 99)}
    rows.append(f"| {tag} | d. a / (b + c) | {ratio[50]:.3f} | {ratio[90]:.3f} | {ratio[99]:.3f} | | ≤ {TARGET_RATIO} at p50 |")
    floor = sorted(floor_sums(run))
    summed = {p: percentile(a, p) / percentile(floor, p) for p in (50, 90, 99)}
    rows.append(f"| {tag} | d′. a against the distribution of b + c (every pair of samples) | {summed[50]:.3f} | {summed[90]:.3f} | {summed[99]:.3f} | | |")
    rows.append(f"| {tag} | agent's own share a − (b + c) | {ms(own[50])} | {ms(own[90])} | {ms(own[99])} | | |")
    e = run["c-event-loop"]
    rows.append(f"| {tag} | c′. the same search made asynchronously in a Qt event loop, as the agent makes it | "
                f"{ms(percentile(e, 50))} | {ms(percentile(e, 90))} | {ms(percentile(e, 99))} | {len(e)} | |")
    beyond = {p: percentile(a, p) - percentile(b, p) - percentile(e, p) for p in (50, 90, 99)}
    rows.append(f"| {tag} | a − (b + c′): the agent's share beyond that | {ms(beyond[50])} | {ms(beyond[90])} | {ms(beyond[99])} | | |")
    least = run["l"]
    rows.append(f"| {tag} | l. the keyring's least work: SearchItems, GetSecrets and the item's Attributes, plain synchronous calls on a warm session | "
                f"{ms(percentile(least, 50))} | {ms(percentile(least, 90))} | {ms(percentile(least, 99))} | {len(least)} | |")
    against = {p: percentile(a, p) / (percentile(b, p) + percentile(least, p)) for p in (50, 90, 99)}
    rows.append(f"| {tag} | h. a / (b + l) | {against[50]:.3f} | {against[90]:.3f} | {against[99]:.3f} | | "
                f"≤ {TARGET_LEAST_WORK} at p50, {STRETCH_LEAST_WORK} stretch |")
    floor = sorted(floor_sums(run, "l"))
    summed = {p: percentile(a, p) / percentile(floor, p) for p in (50, 90, 99)}
    rows.append(f"| {tag} | h′. a against the distribution of b + l (every pair of samples) | {summed[50]:.3f} | {summed[90]:.3f} | {summed[99]:.3f} | | |")
    own = {p: percentile(a, p) - percentile(b, p) - percentile(least, p) for p in (50, 90, 99)}
    rows.append(f"| {tag} | a − (b + l): the agent's own time beyond the least work | {ms(own[50])} | {ms(own[90])} | {ms(own[99])} | | |")
    return rows


def calls_rows(tag, calls):
    labels = {
        "a": ("a. tavro-agent's session-bus calls a request", f"≤ {TARGET_CALLS}"),
        "b": ("b. the null agent's", ""),
        "c": ("c. libsecret's search, made directly", ""),
        "c-event-loop": ("c′. the same made asynchronously", ""),
        "l": ("l. the least work", ""),
    }
    rows = []
    for kind, (label, target) in labels.items():
        members = calls.get(f"{kind}_members", "") or "none"
        rows.append(f"| {tag} | {label}: {members} | {float(calls[kind]):.2f} | | | {calls['requests']} | {target} |")
    return rows


def main():
    out = pathlib.Path(sys.argv[1])
    runs = {}
    for name, _, _ in RUNS:
        for suffix, _ in MODES:
            runs[name + suffix] = {k: samples(out / (name + suffix) / f"{k}.txt")
                                   for k in ("a", "b", "c", "c-event-loop", "l", "startup-a", "startup-b", "startup-b-gui")}
    calls = {name: key_values(out / f"{name}-calls.txt") for name, _, _ in RUNS}
    memory = {k: int(v) for k, v in key_values(out / "memory.txt").items()}
    machine = key_values(out / "machine.txt")

    one = runs["one"]
    start_a, start_b = percentile(one["startup-a"], 50), percentile(one["startup-b"], 50)
    growth = memory["rss_after_all_kib"] - memory["rss_after_start_kib"]
    warm_growth = memory["rss_after_all_kib"] - memory["rss_after_100_kib"]
    requests = memory["requests"]

    print(f"Run of {machine['date']} on {machine['cpus']} × {machine['cpu']}, kernel {machine['kernel']}, "
          f"load average {machine.get('load', 'not recorded')}; NetworkManager {machine['networkmanager']}, "
          f"gnome-keyring {machine['gnome_keyring']}. In each mode {machine['rounds']} rounds, each a turn of tavro-agent and one of "
          f"the null agent with {machine['per_round']} timed requests; interleaved, each request is followed by a direct keyring "
          f"search both ways (c, c′) and the least work (l); back to back, the requests follow one another, and the searches "
          f"follow the turn.")
    print()
    print("| | figure | p50 | p90 | p99 | n | target |")
    print("|---|---|---|---|---|---|---|")
    for suffix, mode in MODES:
        for row in latency_rows(f"1, {mode}", runs["one" + suffix], "1 connection stored"):
            print(row)
    for row in calls_rows("1", calls["one"]):
        print(row)
    print(f"| | e. tavro-agent's resident memory after start | {memory['rss_after_start_kib'] / 1024:.1f} MB | | | | ≤ 30 MB |")
    print(f"| | e. … after {requests:,} requests, growth | {memory['rss_after_all_kib'] / 1024:.1f} MB, "
          f"{growth:+,} kB | | | {requests} | < 1 MB |")
    print(f"| | e. growth from request 100 to {requests:,} | {warm_growth:+,} kB | | | | |")
    print(f"| | f. start to registration, tavro-agent | {ms(start_a)} | {ms(percentile(one['startup-a'], 90))} | | {len(one['startup-a'])} | |")
    print(f"| | f. start to registration, null agent | {ms(start_b)} | {ms(percentile(one['startup-b'], 90))} | | {len(one['startup-b'])} | |")
    print(f"| | f. ratio tavro-agent / null agent | {start_a / start_b:.2f} | | | | ≤ 1.5 |")
    gui = one["startup-b-gui"]
    print(f"| | f. start to registration, null agent as a widgets application | {ms(percentile(gui, 50))} | {ms(percentile(gui, 90))} | | {len(gui)} | |")
    print(f"| | f. ratio tavro-agent / widgets null agent | {start_a / percentile(gui, 50):.2f} | | | | |")
    for suffix, mode in MODES:
        for row in latency_rows(f"g, {mode}", runs["thousand" + suffix], "1,001 connections stored"):
            print(row)
    for row in calls_rows("g", calls["thousand"]):
        print(row)

    plot(out, runs, calls)


def plot(out, runs, calls):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    labels = {
        "a": "a. tavro-agent via NetworkManager",
        "b": "b. null agent via NetworkManager",
        "c": "c. direct keyring search",
        "c-event-loop": "c′. the search in a Qt event loop",
        "l": "l. the keyring's least work",
    }
    colours = {"a": "tab:red", "b": "tab:blue", "c": "tab:green", "c-event-loop": "tab:olive", "l": "tab:purple"}
    figure, axes = plt.subplots(2, 2, figsize=(11, 8), sharey=True, sharex="col")
    for column, (name, _, stored) in enumerate(RUNS):
        for row, (suffix, mode) in enumerate(MODES):
            axis = axes[row][column]
            run = runs[name + suffix]
            for k in ("a", "b", "c", "c-event-loop", "l"):
                values = [v / 1000 for v in run[k]]
                fractions = [(i + 1) / len(values) for i in range(len(values))]
                label = f"{labels[k]}, {float(calls[name][k]):.0f} session-bus calls"
                axis.step(values, fractions, where="post", color=colours[k], label=label)
            floor = sorted(floor_sums(run))
            axis.step([v / 1000 for v in floor], [(i + 1) / len(floor) for i in range(len(floor))], where="post", color="grey",
                      linestyle="--", label="floor: b + c, every pair of samples")
            least = sorted(floor_sums(run, "l"))
            axis.step([v / 1000 for v in least], [(i + 1) / len(least) for i in range(len(least))], where="post", color="black",
                      linestyle=":", label="b + l, every pair of samples")
            axis.set_xscale("log")
            axis.set_title(f"{stored}, {mode}")
            axis.grid(True, which="both", alpha=0.3)
            if row == len(MODES) - 1:
                axis.set_xlabel("latency (ms, log scale)")
            if column == 0:
                axis.set_ylabel("fraction of requests at or below")
            axis.legend(loc="lower right", fontsize="x-small")
    figure.suptitle("GetSecrets of a stored Wi-Fi psk: cumulative latency distributions")
    figure.tight_layout()
    figure.savefig(out / "latency.png", dpi=80)


if __name__ == "__main__":
    main()
