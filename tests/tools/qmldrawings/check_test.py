#!/usr/bin/env python3
"""The drawing check names every drawing marked "finding" in its fixtures, with its kind and
anchor, and nothing else; it fails on a drawing its allowlist does not allow and on an allowlist
line that allows nothing; and the shipped allowlist refuses one of the drawings the screens have
given up (the walkout's painted tunnel, put back) while it allows a ring's arc. Run by ctest."""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
TOOL = os.path.join(REPO, "tools", "check-qml-drawings.py")
SHIPPED = os.path.join(REPO, "tools", "qml-drawings-allowed.txt")
FINDING = re.compile(r"^(\S+):(\d+): (\S+) in (\S+)$")


def run(*args):
    done = subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True, check=False)
    found = {m.groups() for m in map(FINDING.match, done.stdout.splitlines()) if m}
    return done.returncode, found, done.stdout


def marked(root):
    """(path, line, kind, anchor) of every "// finding KIND ANCHOR[, KIND ANCHOR]" under root."""
    expected = set()
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith(".qml"):
                continue
            path = os.path.join(folder, name)
            where = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    mark = re.search(r"// finding (.+)$", line)
                    if not mark:
                        continue
                    for item in mark.group(1).split(","):
                        kind, anchor = item.split()
                        expected.add((where, str(number), kind, anchor))
    return expected


def compare(label, expected, found, failures):
    for item in sorted(expected - found):
        failures.append(f"{label}: {':'.join(item)} not found")
    for item in sorted(found - expected):
        failures.append(f"{label}: {':'.join(item)} found, but it is allowed or no drawing")


def main():
    failures = []

    unit = os.path.join(HERE, "unit")
    status, found, out = run("--root", unit, "--allowed", os.path.join(unit, "allowed.txt"))
    compare("unit", marked(unit), found, failures)
    if status != 1:
        failures.append(f"unit: exit status {status}, not 1")
    if "Canvas #gone allows nothing" not in out:
        failures.append("unit: the allowlist line that allows nothing is not reported")

    # The shipped list: today's tunnel drawing put back fails, the allowed ring's arc passes.
    putback = os.path.join(HERE, "putback")
    tunnel = os.path.join(putback, "src", "packs", "TunnelBackdrop.qml")
    ring = os.path.join(putback, "src", "cardviews", "ProgressItemView.qml")
    status, found, _ = run("--root", putback, "--allowed", SHIPPED, tunnel, ring)
    compare("put back", marked(putback), found, failures)
    if status != 1:
        failures.append(f"put back: exit status {status}, not 1")
    status, found, _ = run("--root", putback, "--allowed", SHIPPED, ring)
    if status != 0 or found:
        failures.append(f"allowed ring: exit status {status}, findings {sorted(found)}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
