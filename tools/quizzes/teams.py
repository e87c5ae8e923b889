#!/usr/bin/env python3
"""Writes data/teams.json, the team guesser's 142 teams, from data/clubs.json, data/nations.json and
data/players.json.

A team is a club or a nation whose men hold enough latest basic cards to field an eleven with room to
spare (at least 14 players, a goalkeeper among them). Clubs go in order of how well known they are
(rarity, then the club list's own order), nations from the one with the most such players. Each of the
14 levels takes its count of nation rows at spread positions and clubs in the others; two clubs come
back in a later level, and the two rows after the last level belong to none. The first levels show a
few formations other than 4-4-2. The output is the same on every run.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
LEVELS = 14
LEVEL_SIZE = 10
ROWS = 142
NATIONS_PER_LEVEL = [3, 5, 2, 1, 3, 3, 0, 2, 2, 3, 3, 1, 2, 2]
LEFT_OUT = {110749}
MIN_PLAYERS = 14
BASIC_CODES = {"", "NR", "RARE_GOLD", "NONRARE_GOLD", "RARE_SILVER", "NONRARE_SILVER", "RARE_BRONZE",
               "NONRARE_BRONZE"}
# Club rows (counted over club rows only) that repeat an earlier club, and which one they repeat.
REPEATS = {75: 2, 100: 10}
# Rows 1, 4, 7, ... of the first levels, in this order; every other row plays 4-4-2.
OTHER_FORMATIONS = ["4-3-3", "4-5-1", "4-3-3", "3-5-2", "4-3-3", "4-5-1", "4-3-3", "5-3-2", "4-3-3",
                    "4-5-1", "4-3-3", "3-4-3", "4-3-3", "4-5-1", "3-5-2", "4-3-3", "4-5-1"]


def latest_men(players_text):
    """The latest basic card of every man, as {player: (nation, club, main position)}."""
    latest = {}
    for line in players_text.splitlines():
        if not line:
            continue
        fields = line.split(",")
        women = fields[-1] == "F"
        if women:
            fields = fields[:-1]
        code, player, nation, club = fields[-4], int(fields[-3]), int(fields[-2]), int(fields[-1])
        if code not in BASIC_CODES:
            continue
        if women:
            latest.pop(player, None)
            continue
        latest[player] = (nation, club, fields[2].split(" ")[0])
    return latest


def squads(latest, index):
    counts = {}
    for entry in latest.values():
        players, keepers = counts.get(entry[index], (0, 0))
        counts[entry[index]] = (players + 1, keepers + (entry[2] == "GK"))
    return {k for k, (players, keepers) in counts.items() if players >= MIN_PLAYERS and keepers > 0}, counts


def build(data_dir):
    with open(os.path.join(data_dir, "clubs.json"), encoding="utf-8") as f:
        clubs = json.load(f)
    with open(os.path.join(data_dir, "nations.json"), encoding="utf-8") as f:
        nations = json.load(f)
    with open(os.path.join(data_dir, "players.json"), encoding="utf-8") as f:
        latest = latest_men(f.read())
    club_ok, _ = squads(latest, 1)
    nation_ok, nation_counts = squads(latest, 0)

    order = sorted(range(len(clubs)), key=lambda i: (clubs[i]["rarity"], i))
    distinct_clubs = [clubs[i]["id"] for i in order if clubs[i]["id"] in club_ok and clubs[i]["id"] not in LEFT_OUT]
    nation_ids = sorted((n["id"] for n in nations if n["id"] in nation_ok),
                        key=lambda n: (-nation_counts[n][0], n))
    club_rows = ROWS - sum(NATIONS_PER_LEVEL)
    needed = club_rows - len(REPEATS)
    if len(distinct_clubs) < needed or len(nation_ids) < sum(NATIONS_PER_LEVEL):
        sys.exit("only %d clubs and %d nations can field a team" % (len(distinct_clubs), len(nation_ids)))

    club_sequence = []
    fresh = iter(distinct_clubs[:needed])
    for k in range(club_rows):
        club_sequence.append(club_sequence[REPEATS[k]] if k in REPEATS else next(fresh))
    clubs_left = iter(club_sequence)
    nations_left = iter(nation_ids[:sum(NATIONS_PER_LEVEL)])

    rows = []
    for level in range(LEVELS):
        n = NATIONS_PER_LEVEL[level]
        nation_places = {(i * LEVEL_SIZE // n + level) % LEVEL_SIZE for i in range(n)}
        for position in range(LEVEL_SIZE):
            if position in nation_places:
                rows.append({"teamId": next(nations_left), "isCountry": True})
            else:
                rows.append({"teamId": next(clubs_left), "isCountry": False})
    rows.extend({"teamId": club, "isCountry": False} for club in clubs_left)
    for r, row in enumerate(rows):
        k = (r - 1) // 3
        row["formation"] = OTHER_FORMATIONS[k] if r % 3 == 1 and k < len(OTHER_FORMATIONS) else "4-4-2"
    return "[\n" + ",\n".join(json.dumps(r) for r in rows) + "\n]\n"


def generate(out_dir):
    text = build(os.path.join(ROOT, "data"))
    with open(os.path.join(out_dir, "teams.json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return {"teams.json": text}


if __name__ == "__main__":
    generate(os.path.join(ROOT, "data"))
