#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The tavro-agent developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""catalogues-sound.py TS_DIR QM_DIR TS_FILE...

Every catalogue in TS_DIR is in the build's list (the TS_FILEs), is compiled
into QM_DIR, and is sound: no unfinished, vanished or obsolete entry, no empty
translation or plural form, and every translation carries exactly the
placeholders (%1, %2, %n) of its source, so that no connection's name is lost.
Prints one line for each fault and exits 1 when there is one.
"""

import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(\d+|n)")


def placeholders(text):
    return sorted({m.group(1) for m in PLACEHOLDER.finditer(text or "")})


def message_faults(message):
    source = message.findtext("source")
    translation = message.find("translation")
    kind = translation.get("type")
    if kind in ("unfinished", "vanished", "obsolete"):
        yield kind
        return
    forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
    wanted = placeholders(source)
    for number, form in enumerate(forms):
        which = f"plural form {number}" if len(forms) > 1 else "translation"
        if not (form.text or "").strip():
            yield f"empty {which}"
        elif placeholders(form.text) != wanted:
            found = " ".join("%" + p for p in placeholders(form.text)) or "none"
            yield f"{which} has placeholders {found}, its source " + (" ".join("%" + p for p in wanted) or "none")


def catalogue_faults(ts, qm_dir):
    language = ts.stem.split("_", 1)[1]
    root = ET.parse(ts).getroot()
    if root.get("language", "").split("_")[0] != language.split("_")[0]:
        yield f'declares the language "{root.get("language")}"'
    if not (qm_dir / (ts.stem + ".qm")).is_file():
        yield "is not compiled (no .qm in the build)"
    for context in root.iter("context"):
        for message in context.iter("message"):
            for fault in message_faults(message):
                yield f'{context.findtext("name")} "{message.findtext("source")}": {fault}'


def main():
    ts_dir, qm_dir = Path(sys.argv[1]), Path(sys.argv[2])
    listed = {Path(p).resolve() for p in sys.argv[3:]}
    faults = []
    for ts in sorted(ts_dir.glob("*.ts")):
        if ts.resolve() not in listed:
            faults.append(f"{ts.name}: is not in the build's list of languages (translations/CMakeLists.txt)")
        faults += [f"{ts.name}: {fault}" for fault in catalogue_faults(ts, qm_dir)]
    for fault in faults:
        print("FAIL: " + fault.replace("\n", "\\n"))
    if not faults:
        print(f"ok: {len(listed)} catalogues")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
