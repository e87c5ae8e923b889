#!/usr/bin/env python3
"""Writes data/logos.json, the logo quiz catalogue, from data/clubs.json.

Clubs go in order of how well known they are (rarity, then the club list's own order), so the
first levels hold the clubs players meet first. Each name is laid out in two rows of nine cells:
a short name uses one row; a longer one breaks between words (the first row padded with "*")
or, for a single long word, with "#" at the break. Names with more than 14 letters or that fit no
layout are left out. The output is the same on every run.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ROWS = 476
LEVEL_SIZE = 30
LEFT_OUT = {110749}
SEPARATORS = set(" *#")


def layout(name):
    name = name.upper()
    if len(name) <= 9:
        return name
    words = name.split(" ")
    first = ""
    rest = list(words)
    while rest and len((first + " " + rest[0]).strip()) <= 9:
        first = (first + " " + rest.pop(0)).strip()
    second = " ".join(rest)
    if first and second and len(second) <= 9:
        return first.ljust(9, "*") + second
    if len(words) == 1 and len(name) <= 17:
        return name[:8] + "#" + name[8:]
    return None


def letters(answer):
    return sum(1 for ch in answer if ch not in SEPARATORS)


def build():
    with open(os.path.join(ROOT, "data", "clubs.json"), encoding="utf-8") as f:
        clubs = json.load(f)
    order = sorted(range(len(clubs)), key=lambda i: (clubs[i]["rarity"], i))
    rows = []
    for i in order:
        club = clubs[i]
        if club["id"] in LEFT_OUT:
            continue
        answer = layout(club["shortName"])
        if answer is None or letters(answer) > 14 or letters(answer) < 2:
            continue
        n = len(rows)
        level = n // LEVEL_SIZE
        row = {"name": answer, "fileName": club["id"], "seed": 1 if n % 11 == 5 else 2}
        if level < 6:
            row["stars"] = min(4, 1 + level // 2 + (n % 3 == 0))
        if n % 5 != 4:
            row["maskResId"] = "scratch%d" % ((club["id"] * 7 + n) % 10)
        rows.append(row)
        if len(rows) == ROWS:
            break
    if len(rows) < ROWS:
        sys.exit("only %d clubs fit the logo layout" % len(rows))
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n"


def generate(out_dir):
    text = build()
    with open(os.path.join(out_dir, "logos.json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return {"logos.json": text}


if __name__ == "__main__":
    generate(os.path.join(ROOT, "data"))
