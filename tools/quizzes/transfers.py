#!/usr/bin/env python3
"""Writes src/quizzes/transferscatalogue_rows.inc, the 208 careers of the transfers quiz.

Each row is a footballer of the shipped players file who has a basic card (his latest basic card is
the one the quiz recognises first) and a made-up career: 1 to 11 club stops, each with the year he
joined, years never going back, never the same club twice in a row, ending at the club of his card.
Earlier stops stay mostly within his league or come from smaller clubs of other men's leagues, so a
career reads like one. The rows are compiled into the game (the quiz has no data file).

The output is the same on every run: one seeded random source, and inputs read in file order.
"""
import json
import os
import random
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT = os.path.join(ROOT, "src", "quizzes", "transferscatalogue_rows.inc")
SEED = 3301
# Rows with 1, 2, ... 11 stops.
STOPS = [19, 30, 39, 30, 32, 18, 11, 11, 8, 6, 4]
BASIC = {"", "NR"}


def men_clubs():
    leagues = {l["id"]: l for l in json.load(open(os.path.join(ROOT, "data", "leagues.json"), encoding="utf-8"))}
    clubs = json.load(open(os.path.join(ROOT, "data", "clubs.json"), encoding="utf-8"))
    out = {}
    for club in clubs:
        league = leagues.get(club.get("leagueId"))
        if league and not league["hidden"] and not league["women"]:
            out[club["id"]] = club
    return out


def latest_basic_cards(clubs):
    """player id -> (card id, overall, club id) of his last basic card, for men at a men's club."""
    latest = {}
    for line in open(os.path.join(ROOT, "data", "players.json"), encoding="utf-8"):
        f = line.rstrip("\n").split(",")
        if len(f) < 14:
            continue
        if f[10] not in BASIC:
            continue
        if len(f) > 14 and f[14] in ("F", "FP"):
            continue
        club = int(f[13])
        latest[int(f[11])] = (int(f[0]), int(f[3]), club)
    return {p: v for p, v in latest.items() if v[2] in clubs}


def career(rng, stops, last_club, clubs, by_league, pool):
    league = clubs[last_club]["leagueId"]
    end = rng.choice([2023, 2024]) if rng.random() < 0.46 else rng.randint(2011, 2022)
    path = [last_club]
    while len(path) < stops:
        nxt = path[-1]
        for _ in range(50):
            if rng.random() < 0.55 and len(by_league[league]) > 1:
                nxt = rng.choice(by_league[league])
            else:
                nxt = rng.choice(pool)
            # Sometimes a footballer returns to a club he left earlier.
            if len(path) >= 2 and rng.random() < 0.08:
                nxt = path[rng.randrange(1, len(path))]
            if nxt != path[-1]:
                break
        path.append(nxt)
    path.reverse()
    years = [end]
    for _ in range(stops - 1):
        years.append(max(1994, years[-1] - rng.choice([0, 1, 1, 2, 2, 2, 3, 3, 4])))
    years.reverse()
    return list(zip(path, years))


def main():
    rng = random.Random(SEED)
    clubs = men_clubs()
    cards = latest_basic_cards(clubs)
    # Well-known footballers first: the best basic cards, ties by player id.
    ranked = sorted(cards, key=lambda p: (-cards[p][1], p))[:400]
    players = sorted(rng.sample(ranked, sum(STOPS)))
    rng.shuffle(players)
    counts = [n + 1 for n, rows in enumerate(STOPS) for _ in range(rows)]
    rng.shuffle(counts)
    by_league = {}
    for cid in sorted(clubs):
        by_league.setdefault(clubs[cid]["leagueId"], []).append(cid)
    # About 180 clubs appear: the footballers' own clubs and a fixed pool of others.
    own = sorted({cards[p][2] for p in players})
    others = [c for c in sorted(clubs) if c not in own]
    pool = own + rng.sample(others, max(0, min(len(others), 177 - len(own))))
    by_league = {k: [c for c in v if c in pool] for k, v in by_league.items()}
    lines = ["// Written by tools/quizzes/transfers.py; do not edit by hand.",
             "// {player id, {{club id, year}, ...}}, in level order."]
    for player, stops in zip(players, counts):
        stops_text = ", ".join("{%d, %d}" % s for s in career(rng, stops, cards[player][2], clubs, by_league, pool))
        lines.append("{%d, {%s}}," % (player, stops_text))
    with open(OUT, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
