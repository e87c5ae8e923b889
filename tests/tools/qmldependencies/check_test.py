#!/usr/bin/env python3
"""The dependency check names every read-for-nothing marked "finding" in its fixtures, and nothing
else. Run by ctest."""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "..", "tools", "check-qml-dependencies.py")


def load_tool():
    spec = importlib.util.spec_from_file_location("check_qml_dependencies", TOOL)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def main():
    tool = load_tool()
    failures = []
    for name in ("Flagged.qml", "Clean.qml", "helpers.js"):
        path = os.path.join(HERE, name)
        with open(path, encoding="utf-8") as f:
            expected = {n for n, line in enumerate(f, 1) if line.rstrip().endswith("// finding")}
        found = {line for _, line, _ in tool.check(path)}
        for line in sorted(expected - found):
            failures.append(f"{name}:{line}: not found")
        for line in sorted(found - expected):
            failures.append(f"{name}:{line}: found, but nothing is wrong there")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
