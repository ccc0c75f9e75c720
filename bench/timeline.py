#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""One GetSecrets request through tavro-agent's threads, from the strace of
bench/run.sh trace: NetworkManager's call arriving on the system bus, each
keyring call and reply on the session bus, each wake-up of one thread by
another, and the answer going back.

    bench/timeline.py TRACE_DIR [TITLE]

reads TRACE_DIR/strace.txt and TRACE_DIR/threads.txt, prints the steps of the
traced request of median length (the others in one line each) and draws it in
TRACE_DIR/timeline.png.
"""

import re
import pathlib
import sys

LINE = re.compile(r"^(\d+)\s+(\d+\.\d+) (.*)$")
RESUMED = re.compile(r"^<\.\.\. (\w+) resumed>")
CALL = re.compile(r"^(\w+)\((\d+)<([^>]*)>")
TYPES = {"1": "call", "2": "reply", "3": "error", "4": "signal"}


def message_type(text):
    """The D-Bus message type: the second byte of the first buffer."""
    match = re.search(r'iov_base="l\\(\d)', text)
    return TYPES.get(match.group(1)) if match else None


def classify(syscall, fd, text):
    if syscall in ("sendmsg", "recvmsg") and "socket" in fd:
        kind = message_type(text)
        if kind is None:
            # GDBus reads a message's fixed header apart: the rest names the reply by its signature.
            if syscall == "recvmsg" and "\\4aoao" in text:
                return "receives reply: SearchItems"
            if syscall == "recvmsg" and "a{o(oayays)}" in text:
                return "receives reply: GetSecrets (keyring)"
            if syscall == "recvmsg" and "a{ss}" in text:
                return "receives reply: Attributes"
            return None
        if kind == "reply" and syscall == "recvmsg" and "iov_len=16}" in text:
            return None
        way = "sends" if syscall == "sendmsg" else "receives"
        if "org.freedesktop.NetworkManager.SecretAgent" in text and "GetSecrets" in text and kind == "call":
            return f"{way} NetworkManager's GetSecrets"
        if "SearchItems" in text and kind == "call":
            return f"{way} SearchItems"
        if "org.freedesktop.Secret.Service" in text and "GetSecrets" in text and kind == "call":
            return f"{way} GetSecrets (keyring)"
        if "org.freedesktop.Secret.Item" in text and kind == "call":
            return f"{way} Get Attributes"
        if kind == "reply":
            if "setting-key" in text:
                return f"{way} reply: Attributes"
            if "oayays" in text or "text/plain" in text:
                return f"{way} reply: GetSecrets (keyring)"
            if "ao" in text and "/org/freedesktop/secrets" in text:
                return f"{way} reply: SearchItems"
            if "802-11-wireless-security" in text:
                return f"{way} the answer to NetworkManager"
            return f"{way} reply"
        return f"{way} {kind}"
    if syscall in ("write", "read") and "eventfd" in fd:
        return "wakes a thread" if syscall == "write" else "reads its wake-up"
    return None


def events(trace):
    pending = {}
    for line in trace.read_text(errors="replace").splitlines():
        match = LINE.match(line)
        if not match:
            continue
        tid, stamp, rest = match.group(1), float(match.group(2)), match.group(3)
        resumed = RESUMED.match(rest)
        if rest.endswith("<unfinished ...>"):
            pending[tid] = rest
            continue
        if resumed:
            name = resumed.group(1)
            if name in ("poll", "ppoll"):
                if "revents" in rest:
                    yield tid, stamp, "woken"
                continue
            rest = pending.pop(tid, "") + rest
        call = CALL.match(rest)
        if not call:
            continue
        label = classify(call.group(1), call.group(3), rest)
        if label:
            yield tid, stamp, label


def requests(all_events):
    """Each traced request: from a GetSecrets that NetworkManager sent to the answer to it."""
    found = []
    starts = [i for i, (_, _, label) in enumerate(all_events) if label == "receives NetworkManager's GetSecrets"]
    for start in starts:
        for end in range(start, len(all_events)):
            if all_events[end][2] == "sends the answer to NetworkManager":
                found.append(all_events[start:end + 1])
                break
    if not found:
        sys.exit("timeline: no complete request in the trace")
    return found


def took(steps):
    return (steps[-1][1] - steps[0][1]) * 1e6


def wakeups(steps):
    return sum(1 for _, _, label in steps if label == "wakes a thread")


def main():
    folder = pathlib.Path(sys.argv[1])
    title = sys.argv[2] if len(sys.argv) > 2 else "one GetSecrets through tavro-agent"
    names = dict(line.split(" ", 1) for line in (folder / "threads.txt").read_text().splitlines())
    traced = requests(list(events(folder / "strace.txt")))
    lines = [f"request {n + 1}: {len(r)} steps, {wakeups(r)} wake-ups, {took(r):.0f} µs under strace" for n, r in enumerate(traced)]
    steps = sorted(traced, key=took)[len(traced) // 2]
    zero = steps[0][1]
    for tid, stamp, label in steps:
        lines.append(f"{(stamp - zero) * 1e6:9.0f} µs  {names.get(tid, tid):<16} {label}")
    lines.append(f"{len(steps)} steps, {wakeups(steps)} wake-ups of one thread by another, {took(steps):.0f} µs under strace")
    (folder / "timeline.txt").write_text("\n".join(lines) + "\n")
    print("\n".join(lines))

    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    lanes = []
    for tid, _, _ in steps:
        if tid not in lanes:
            lanes.append(tid)
    figure, axis = plt.subplots(figsize=(12, 1.6 + 0.9 * len(lanes)))
    colours = {"sends": "tab:red", "receives": "tab:blue", "wakes": "tab:orange", "reads": "tab:orange", "woken": "tab:green"}
    axis.plot([(stamp - zero) * 1e6 for _, stamp, _ in steps], [lanes.index(tid) for tid, _, _ in steps], color="lightgrey", linewidth=0.8,
              zorder=0)
    for index, (tid, stamp, label) in enumerate(steps):
        x = (stamp - zero) * 1e6
        y = lanes.index(tid)
        axis.plot([x], [y], marker="o", color=colours.get(label.split()[0], "black"))
        if not label.startswith(("wakes", "reads", "woken")):
            axis.annotate(label, (x, y), textcoords="offset points", xytext=(3, 8 + 10 * (index % 3)), fontsize=7, rotation=20)
    axis.set_yticks(range(len(lanes)))
    axis.set_yticklabels([f"{names.get(tid, tid)} ({tid})" for tid in lanes])
    axis.set_ylim(-0.5, len(lanes) - 0.3)
    axis.set_xlabel("µs since NetworkManager's call reached the agent (under strace: stretched)")
    axis.set_title(f"{title}: red sends, blue receives, orange a thread wakes another, green a thread wakes")
    axis.grid(True, axis="x", alpha=0.3)
    figure.tight_layout()
    figure.savefig(folder / "timeline.png", dpi=90)


if __name__ == "__main__":
    main()
