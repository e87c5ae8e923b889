#!/usr/bin/env python3
"""Writes the shipped catalogue files into data/ from knobs.json, pinned.json and nations.txt.

Same inputs give byte-identical outputs: every random choice comes from our own splitmix64
streams (one per family, so adding a family leaves the others unchanged), output is sorted
and written with LF line ends. Usage: generate.py [--out DIR] (default: the repository's data/).
"""
import argparse
import json
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MASK = (1 << 64) - 1

# Card kinds as the game knows them, with those that have a look.
import kinds  # noqa: E402  (tools/content/kinds.py)


class Rng:
    """splitmix64; integer-only so every platform draws the same numbers."""

    def __init__(self, seed, family):
        h = 0xCBF29CE484222325
        for b in family.encode():
            h = ((h ^ b) * 0x100000001B3) & MASK
        self.state = (seed * 0x9E3779B97F4A7C15 ^ h) & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def between(self, lo, hi):
        return lo + self.below(hi - lo + 1)

    def chance(self, per_mille):
        return self.below(1000) < per_mille

    def pick(self, seq):
        return seq[self.below(len(seq))]

    def weighted(self, items, weights):
        total = sum(weights)
        r = self.below(total)
        for item, w in zip(items, weights):
            if r < w:
                return item
            r -= w
        return items[-1]


def parse_ranges(text):
    out = []
    for part in text.split(","):
        part = part.strip()
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        elif part:
            out.append(int(part))
    return out


def load_inputs():
    with open(os.path.join(HERE, "knobs.json"), encoding="utf-8") as f:
        knobs = json.load(f)
    with open(os.path.join(HERE, "pinned.json"), encoding="utf-8") as f:
        pinned = json.load(f)
    nations = []
    with open(os.path.join(HERE, "nations.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                key, flag = line.split()
                nations.append((key, flag))
    with open(os.path.join(HERE, "denylist.txt"), encoding="utf-8") as f:
        deny = {w.strip().lower() for w in f if w.strip() and not w.startswith("#")}
    return knobs, pinned, nations, deny


def denied(text, deny):
    words = re.findall(r"[a-z0-9']+", fold(text))
    return any(w in deny for w in words)


def fold(text):
    return "".join(c for c in unicodedata.normalize("NFD", text.lower()) if not unicodedata.combining(c))


# ---------------------------------------------------------------- nations

def make_nations(knobs, pinned, nation_rows):
    flags = dict(nation_rows)
    by_id = {int(i): key for i, key in pinned["nations"].items()}
    for key in by_id.values():
        if key not in flags:
            sys.exit("pinned nation without a flag row: " + key)
    used = set(by_id.values())
    rest = sorted(k for k, _ in nation_rows if k not in used)
    required = [i for i in parse_ranges(pinned["nationIds"]) if i not in by_id]
    free = [i for i in range(1, knobs["nations"]["maxId"] + 1) if i not in by_id and i not in required]
    slots = required + free
    if len(rest) < len(required):
        sys.exit("not enough nation names for the required ids")
    for key, nid in zip(rest, slots):
        by_id[nid] = key
    return [{"id": i, "name": by_id[i], "flag": flags[by_id[i]]} for i in sorted(by_id)]


# ---------------------------------------------------------------- names

class Namer:
    def __init__(self, knobs, nations, deny, rng):
        self.styles = knobs["nameStyles"]
        self.style_of = {}
        for style, spec in self.styles.items():
            for key in spec["nations"]:
                self.style_of[key] = style
        self.key_of = {n["id"]: n["name"] for n in nations}
        self.deny = deny
        self.rng = rng

    def style(self, nation_id):
        return self.styles[self.style_of.get(self.key_of[nation_id], "west_african")]

    def part(self, spec, a, b):
        return self.rng.pick(spec[a]) + self.rng.pick(spec[b])

    def name(self, nation_id, long=False, rng=None):
        spec = self.style(nation_id)
        saved = self.rng
        if rng is not None:
            self.rng = rng
        try:
            return self._name(spec, long)
        finally:
            self.rng = saved

    def _name(self, spec, long):
        while True:
            first = self.part(spec, "first", "firstEnd")
            last = self.part(spec, "last", "lastEnd")
            if long:  # a longer surname when the short ones of a style run out
                last = self.rng.pick(spec["last"]) + self.part(spec, "last", "lastEnd").lower()
            if len(first) < 2 or len(last) < 3:
                continue
            full = first + " " + last
            if not denied(full, self.deny):
                return unicodedata.normalize("NFC", full)


def town(rng, syl):
    return rng.pick(syl["first"]) + rng.pick(syl["last"])


# ---------------------------------------------------------------- leagues and clubs

def nation_id(ref, nations):
    if isinstance(ref, int):
        return ref
    for n in nations:
        if n["name"] == ref:
            return n["id"]
    sys.exit("unknown nation " + ref)


TIER_NAMES = {1: "First Division", 2: "Premier Circuit", 3: "Championship Division",
              4: "National League", 5: "Super Division"}


def make_leagues(knobs, nations):
    leagues, codes = [], set()

    def code_for(region, suffix):
        letters = re.sub(r"[^A-Z]", "", region.upper())
        for cand in (letters[:3] + suffix, letters[:2] + letters[-1:] + suffix, letters[:4] + suffix):
            if cand not in codes:
                codes.add(cand)
                return cand
        sys.exit("no league code for " + region)

    for spec in knobs["leagues"]:
        tier = spec["tier"]
        name = spec["region"] + " " + TIER_NAMES[tier]
        if spec["id"] == 31:  # the second tier under league 1
            name = spec["region"] + " Second Division"
        leagues.append({"id": spec["id"], "code": code_for(spec["region"], str(min(tier, 2) if spec["id"] != 31 else 2)),
                        "flagId": nation_id(spec["nation"], nations), "hidden": 0, "png": spec["png"],
                        "name": name, "women": False})
    for spec in knobs["womenLeagues"]:
        leagues.append({"id": spec["id"], "code": code_for(spec["region"], "W"),
                        "flagId": nation_id(spec["nation"], nations), "hidden": 0, "png": True,
                        "name": spec["region"] + " Women's Division", "women": True})
    for spec in knobs["specialLeagues"]:
        codes.add(spec["code"])
        leagues.append({"id": spec["id"], "code": spec["code"], "flagId": nation_id(spec["nation"], nations),
                        "hidden": spec["hidden"], "png": False, "name": spec["name"], "women": False})
    return leagues


def letters_only(text):
    return len(re.sub(r"[^A-Za-z]", "", text))


def make_clubs(knobs, pinned, leagues_spec, deny, rng):
    special_ids = {c["id"] for c in knobs["specialClubs"]}
    queue = [i for i in pinned["clubs"] if i not in special_ids]
    used_ids = set(pinned["clubs"]) | special_ids
    next_id = knobs["generatedClubIdStart"]
    names, codes = set(), set()
    clubs = []
    words = knobs["clubWords"]
    syl = knobs["townSyllables"]
    order = sorted(leagues_spec, key=lambda s: s["tier"])  # stable: file order within a tier
    for spec in order:
        for slot in range(spec["clubs"]):
            if queue:
                cid = queue.pop(0)
            else:
                while next_id in used_ids:
                    next_id += 1
                cid = next_id
                used_ids.add(cid)
            while True:
                t = town(rng, syl)
                w = rng.pick(words)
                short = (w + " " + t) if w in ("Real", "Racing", "Sporting", "Dynamo", "Olympic") else (t + " " + w)
                if letters_only(short) <= 14 and short not in names and not denied(short, deny):
                    break
            names.add(short)
            base = re.sub(r"[^A-Z]", "", t.upper())
            code = None
            for cand in (base[:3], base[0] + base[2:4], base[:2] + base[-1], base[0] + base[-2:],
                         base[:2] + w[0].upper()):
                if len(cand) == 3 and cand not in codes:
                    code = cand
                    break
            if code is None:
                code = base[:3]
            codes.add(code)
            tier = spec["tier"]
            rarity = {1: 0 if slot < 4 else 1, 2: 2, 3: 3, 4: 4, 5: 5}[tier]
            club = {"id": cid, "leagueId": spec["id"], "code": code, "rarity": rarity, "shortName": short}
            if spec.get("women"):
                club["womenLeagueId"] = spec["women"]
            clubs.append((club, spec, slot))
    if queue:
        sys.exit("league plan has too few slots for the pinned clubs: %s" % queue[:5])
    for sc in knobs["specialClubs"]:
        clubs.append(({"id": sc["id"], "leagueId": sc["league"], "code": sc["code"], "rarity": sc["rarity"],
                       "shortName": sc["shortName"]}, None, 0))
    return clubs


# ---------------------------------------------------------------- cards

ATTR_GK = [0, -2, -12, 2, -22, 0]  # diving, handling, kicking, reflexes, speed, positioning


def attributes(rng, overall, position, profile):
    base = ATTR_GK if position == "GK" else profile[position]
    vals = []
    for d in base:
        v = overall + d + rng.between(-5, 5)
        vals.append(max(15, min(99, v)))
    return vals


def positions_for(rng, main, knobs):
    alts = knobs["positions"]["alternatives"][main]
    extra = []
    for _ in range(2):
        if alts and rng.chance(350):
            p = rng.pick(alts)
            if p not in extra:
                extra.append(p)
    return [main] + extra


def band_overalls(knobs, n):
    """n overall ratings following the basic bands, sorted ascending."""
    out = []
    bands = knobs["basicBands"]
    counts = [int(round(share * n)) for _, _, share in bands]
    counts[1] += n - sum(counts)
    for (lo, hi, _), cnt in zip(bands, counts):
        values = list(range(lo, hi + 1))
        if lo >= 75:
            weights = [hi - v + 2 for v in values]  # fewer cards at the top of a band
        else:
            weights = [1 + min(v - lo, hi - v) for v in values]
        total = sum(weights)
        acc, given = 0, 0
        for v, w in zip(values, weights):
            acc += w
            k = cnt * acc // total - given
            out.extend([v] * k)
            given += k
    return sorted(out)


class Catalogue:
    def __init__(self, knobs, pinned, nations, clubs, leagues, deny, ledger):
        self.k = knobs
        self.pinned = pinned
        self.nations = nations
        self.clubs = clubs
        self.leagues = leagues
        self.deny = deny
        self.seed = knobs["seed"]
        self.namer = Namer(knobs, nations, deny, Rng(self.seed, "names"))
        self.players = {}  # player id -> dict(name, nation, position, women, icon, birth)
        self.next_player = knobs["playerIdStart"]
        self.cards = []
        self.profile = knobs["positions"]["profile"]
        # Ids given out to special cards and their new players stay with them when cards are added.
        self.ledger = ledger
        self.ledger_player_ids = set(ledger["players"].values())

    def new_player(self, nation, position, women=False, icon=False, rng=None, key=None):
        if key is not None and key in self.ledger["players"]:
            pid = self.ledger["players"][key]
        else:
            pid = self.next_player
            while pid in self.ledger_player_ids:
                pid += 1
            self.next_player = pid + 1
            if key is not None:
                self.ledger["players"][key] = pid
        self.ledger_player_ids.add(pid)
        self.players[pid] = {"name": self.namer.name(nation, rng=rng), "nation": nation, "position": position,
                             "women": women, "icon": icon}
        return pid

    def foreign_nation(self, rng):
        big = [14, 18, 27, 45, 60, 38, 54, 52, 34, 7]
        if rng.chance(450):
            return rng.pick(big)
        return rng.pick([n["id"] for n in self.nations])

    # -- basic cards
    def basic(self):
        rng = Rng(self.seed, "basic")
        per_club = self.k["cardsPerClub"]
        weights = self.k["positions"]["weights"]
        pos_names = list(weights)
        core = ["GK", "GK", "CB", "CB", "CB", "RB", "LB", "CDM", "CM", "CM", "CAM", "RW", "LW", "ST", "ST"]
        drafts = []  # (score, club, spec, women, position)
        for club, spec, slot in self.clubs:
            if spec is None:
                continue
            tier = spec["tier"]
            strength = self.k["ratingTiers"][str(tier)] - slot * 6 // max(1, spec["clubs"])
            lo, hi = per_club[str(tier)]
            groups = [(False, rng.between(lo, hi))]
            if "womenLeagueId" in club:
                groups.append((True, rng.between(*self.k["womenPerClub"])))
            for women, n in groups:
                for i in range(n):
                    pos = core[i] if i < len(core) else rng.weighted(pos_names, [weights[p] for p in pos_names])
                    score = strength * 100 + rng.between(-900, 900)
                    drafts.append([score, club, spec, women, pos])
        overalls = band_overalls(self.k, len(drafts))
        order = sorted(range(len(drafts)), key=lambda i: (drafts[i][0], i))
        for rank, i in enumerate(order):
            drafts[i].append(overalls[rank])
        current = []
        for score, club, spec, women, pos, overall in drafts:
            nation = spec_nation(spec, self.leagues) if rng.chance(680) else self.foreign_nation(rng)
            pid = self.new_player(nation, pos, women=women)
            rare = rng.chance(int(self.k["rareShare"] * 1000) + (200 if overall >= 85 else 0))
            current.append({"player": pid, "club": club["id"], "overall": overall, "rare": rare,
                            "positions": positions_for(rng, pos, self.k), "women": women})
        # older cards at a former club: they take the lowest ids so the catalogue marks them ancient
        men_clubs = [c["id"] for c, s, _ in self.clubs if s is not None]
        olds = []
        for card in current:
            if not card["women"] and rng.chance(int(self.k["oldCardShare"] * 1000)):
                former = rng.pick(men_clubs)
                if former == card["club"]:
                    continue
                olds.append(dict(card, club=former, overall=max(45, card["overall"] - rng.between(1, 5)),
                                 rare=rng.chance(500)))
        cid = self.k["basicIdStart"]
        skip_lo, skip_hi = self.k["basicIdSkip"]
        for card in olds + current:
            if skip_lo <= cid <= skip_hi:
                cid = skip_hi + 1
            card["id"] = cid
            cid += 1
            p = self.players[card["player"]]
            card["vals"] = attributes(rng, card["overall"], card["positions"][0], self.profile)
            card["code"] = "" if card["rare"] else "NR"
            card["nation"] = p["nation"]
            card["kind"] = kinds.basic_kind(card["code"], card["overall"])
            self.cards.append(card)
        if cid > 299999:
            sys.exit("basic card ids overflow")
        self.current = current

    # -- special cards
    def special(self):
        sk = self.k["special"]
        id_lo, id_hi = self.k["specialIdRange"]
        pinned_cards = {c["id"]: c for c in self.pinned["cards"]}
        ledger = self.ledger["cards"]
        taken = set(pinned_cards) | set(ledger.values())
        next_id = [id_lo]

        def fresh_id(key):
            if key in ledger:
                return ledger[key]
            while next_id[0] in taken:
                next_id[0] += 1
            taken.add(next_id[0])
            if next_id[0] > id_hi:
                sys.exit("special card ids overflow")
            ledger[key] = next_id[0]
            return next_id[0]

        men = [c for c in self.current if not c["women"] and c["overall"] >= 70]
        women = [c for c in self.current if c["women"] and c["overall"] >= 66]
        by_id = {c["id"]: c for c in self.current}
        top_leagues = [s["id"] for s in self.k["leagues"] if s["tier"] <= 2]
        club_league = {c["id"]: c["leagueId"] for c, _, _ in self.clubs}

        def make(card_id, kind, lo_ovr, hi_ovr, spec, want=None, key=None):
            # every card draws from its own stream, so adding cards elsewhere leaves it unchanged
            key = key or str(card_id)
            rng = Rng(self.seed, "special/" + key)
            want = want or {}
            overall = rng.between(max(lo_ovr, want.get("minOverall", 0)), hi_ovr)
            spec = dict(spec, icon=kind in kinds.ICON_KINDS, hero=kind in kinds.HERO_KINDS)
            gender_women = want.get("gender") == "female" or spec.get("women") or (
                want.get("gender") != "male" and "league" not in want and not spec["icon"] and not spec["hero"]
                and rng.chance(int(self.k["womenSpecialShare"] * 1000)) and women)
            if spec.get("icon") or spec.get("hero"):
                nation = want.get("nation") or self.foreign_nation(rng)
                pos = want.get("position") or rng.pick(spec.get("positions") or list(self.profile) + ["GK"])
                pid = self.new_player(nation, pos, icon=spec.get("icon", False), rng=rng, key=key)
                positions = positions_for(rng, pos, self.k)
                if spec.get("icon"):
                    club = self.k["iconClub"]
                else:
                    club = want.get("league") or rng.pick(top_leagues)  # hero cards carry a league
                card = {"player": pid, "club": club, "positions": positions, "women": False, "nation": nation}
            else:
                pool = women if gender_women else men
                if "gender" not in want and "nation" in want and not any(
                        c["nation"] == want["nation"] for c in pool):
                    pool = men  # no woman of that nation: the fact matters more than the gender
                cands = pool
                if "nation" in want:
                    cands = [c for c in pool if c["nation"] == want["nation"]] or cands
                if "league" in want:
                    cands = [c for c in cands if club_league[c["club"]] == want["league"]] or cands
                if "sameClubAs" in want:
                    cands = [c for c in cands if c["club"] == want["sameClubAs"]["club"]] or cands
                if "sameLeagueNationAs" in want:
                    o = want["sameLeagueNationAs"]
                    cands = [c for c in cands if c["nation"] == o["nation"]
                             and club_league[c["club"]] == club_league[o["club"]]] or cands
                if "position" in want:
                    cands = [c for c in cands if c["positions"][0] == want["position"]] or cands
                if "roles" in want:
                    cands = [c for c in cands if c["positions"][0] in want["roles"]] or cands
                base = rng.pick(cands)
                positions = list(base["positions"])
                if "position" in want:
                    positions = [want["position"]] + [p for p in positions[1:] if p != want["position"]]
                card = {"player": base["player"], "club": base["club"], "positions": positions,
                        "women": base["women"], "nation": base["nation"]}
            card.update(id=card_id, kind=kind, code=kinds.code_for(kind), overall=overall)
            card["vals"] = attributes(rng, overall, card["positions"][0], self.profile)
            self.cards.append(card)
            return card

        default = sk["default"]
        made = {}
        roles = {"winger": ["RW", "LW", "RM", "LM"], "forward": ["ST"], "midfielder": ["CM", "CAM", "CDM"],
                 "defender": ["CB", "RB", "LB"]}
        rotation = sk["pinnedDefaultKinds"]
        for n, cid in enumerate(sorted(pinned_cards)):
            pc = pinned_cards[cid]
            kind = pc.get("kind")
            if kind is None:
                if any(s.startswith("season") for s in pc["sources"]):
                    kind = "SEASON_REWARD"
                else:
                    kind = rotation[n % len(rotation)]
            spec = dict(default, **sk["kinds"].get(kind, {}))
            want = {k2: pc[k2] for k2 in ("gender", "minOverall", "nation", "league", "position") if k2 in pc}
            if "role" in pc:
                want["roles"] = roles[pc["role"]]
            if "league" in want and spec.get("hero"):
                pass
            made[cid] = (pc, make(cid, kind, spec["min"], spec["max"], spec, want))
        # pairs whose partner must share club, or league and nation
        for cid, (pc, card) in list(made.items()):
            partner = pc.get("pairWith")
            if partner:
                ppc, old = made[partner]
                self.cards.remove(old)
                key = "sameClubAs" if pc["same"] == ["club"] else "sameLeagueNationAs"
                want = {"gender": "male", "minOverall": ppc.get("minOverall", 0), key: card}
                spec = dict(default, **sk["kinds"].get(old["kind"], {}))
                made[partner] = (ppc, make(partner, old["kind"], spec["min"], spec["max"], spec, want,
                                           key="%d/pair" % partner))
        for kind in kinds.CARD_KINDS:
            if kind in sk["excludedKinds"] or not kinds.has_look(kind) or kinds.is_basic(kind):
                continue
            spec = dict(default, **sk["kinds"].get(kind, {}))
            for i in range(spec["count"]):
                key = "%s/%d" % (kind, i)
                make(fresh_id(key), kind, spec["min"], spec["max"], spec, key=key)
        # the team-of-the-year candidate list of the predictor
        pt = sk["predictorToty"]
        cycle = ["GK", "RB", "CB", "CB", "LB", "CDM", "CM", "CAM", "RW", "ST", "LW"]
        spec = dict(default, **sk["kinds"].get("TOTY", {}))
        for i in range(pt["count"]):
            make(pt["first"] + i * pt["step"], "TOTY", pt["min"], pt["max"], spec,
                 {"gender": "male", "position": cycle[i % len(cycle)]})

        # facts the game's rules rely on (exact ratings of kind-bound groups, volumes per kind)
        undroppable_ids = {pc["id"] for pc in self.pinned["cards"] if pc.get("undroppable")}

        def league_of(c):
            return c["club"] if c["kind"] in kinds.HERO_KINDS else club_league.get(c["club"])

        def matches(c, fact):
            checks = [("kind", c["kind"]), ("position", c["positions"][0]), ("overall", c["overall"]),
                      ("nation", c["nation"])]
            if any(key in fact and fact[key] != value for key, value in checks):
                return False
            if "league" in fact and league_of(c) != fact["league"]:
                return False
            if not fact.get("minOverall", 0) <= c["overall"] <= fact.get("maxOverall", 99):
                return False
            if "gender" in fact and c["women"] != (fact["gender"] == "female"):
                return False
            return not fact.get("droppable") or (c["kind"] not in kinds.UNDROPPABLE_KINDS
                                                 and c["id"] not in undroppable_ids)

        top_kinds = sk["factKinds"]
        for n, fact in enumerate(self.pinned["cardFacts"]):
            have = sum(1 for c in self.cards if matches(c, fact))
            for i in range(max(0, fact.get("count", 1) - have)):
                kind = fact.get("kind") or top_kinds[(n + i) % len(top_kinds)]
                spec = dict(default, **sk["kinds"].get(kind, {}))
                top = fact.get("overall", fact.get("maxOverall", spec["max"]))
                bottom = fact.get("overall", fact.get("minOverall", min(spec["min"], top)))
                top = max(top, bottom)
                want = {key: fact[key] for key in ("gender", "nation", "league", "position") if key in fact}
                key = "fact/%s/%d" % (json.dumps(fact, sort_keys=True), i)
                make(fresh_id(key), kind, bottom, top, spec, want, key=key)

    def unique_top_surnames(self):
        """Players rated 85+ get unique surnames; names already given out keep theirs."""
        best = {}
        for c in self.cards:
            best[c["player"]] = max(best.get(c["player"], 0), c["overall"])
        top = [pid for pid in sorted(best) if best[pid] >= 85]
        given = self.ledger.setdefault("topNames", {})
        seen = {}
        for pid in top:
            name = given.get(str(pid))
            if name and name.split(" ", 1)[1] not in seen:
                self.players[pid]["name"] = name
                seen[name.split(" ", 1)[1]] = pid
        for pid in top:
            p = self.players[pid]
            if seen.get(p["name"].split(" ", 1)[1]) == pid:
                continue
            own = Rng(self.seed, "surnames/%d" % pid)  # a rename touches only this player
            tries = 0
            while True:
                surname = p["name"].split(" ", 1)[1]
                if surname not in seen:
                    seen[surname] = pid
                    break
                tries += 1
                if tries > 500:
                    sys.exit("cannot find a unique surname for player %d" % pid)
                p["name"] = self.namer.name(p["nation"], long=tries > 10, rng=own)
        for pid in top:
            given[str(pid)] = self.players[pid]["name"]


def spec_nation(spec, leagues):
    for lg in leagues:
        if lg["id"] == spec["id"]:
            return lg["flagId"]
    raise KeyError(spec["id"])


# ---------------------------------------------------------------- stats and prices

EPOCH_ORDINAL = 677602  # date(1856, 7, 29).toordinal()


def make_stats(knobs, cat):
    import datetime
    rng = Rng(knobs["seed"], "stats")
    st = knobs["stats"]
    lines = []
    for pid in sorted(cat.players):
        p = cat.players[pid]
        years = st["iconBirthYears"] if p["icon"] else st["basicBirthYears"]
        day = datetime.date(rng.between(*years), 1, 1).toordinal() + rng.below(365)
        h = st["womenHeight"] if p["women"] else st["height"]
        w = st["womenWeight"] if p["women"] else st["weight"]
        height = rng.between(*h) + (6 if p["position"] in ("GK", "CB") else 0)
        height = min(height, h[1])
        weight = min(w[1], max(w[0], w[0] + (height - h[0]) * (w[1] - w[0]) // (h[1] - h[0]) + rng.between(-5, 5)))
        lines.append("%d,%d,%d,%d" % (pid, day - EPOCH_ORDINAL, height, weight))
    return "\n".join(lines) + "\n"


def make_prices(knobs):
    pk = knobs["prices"]
    anchors = sorted((int(r), p) for r, p in pk["anchors"].items())
    out = []
    for r in range(pk["from"], pk["to"] + 1):
        for (r0, p0), (r1, p1) in zip(anchors, anchors[1:]):
            if r0 <= r <= r1:
                break
        # geometric between anchors, in integers: p0 * (p1/p0)^t
        t = (r - r0) / (r1 - r0) if r1 != r0 else 0.0
        price = p0 * (p1 / p0) ** t
        step = 50 if price < 5000 else 500 if price < 50000 else 5000
        price = int(round(price / step)) * step
        if r in (r0, r1):
            price = p0 if r == r0 else p1
        if out and price < out[-1]["price"]:
            price = out[-1]["price"]
        out.append({"rank": r, "price": price})
    return out


# ---------------------------------------------------------------- output

# English names where the key does not spell the name by itself.
NATION_TEXT = {"usa": "USA", "dr_congo": "DR Congo", "the_netherlands": "Netherlands",
               "bosnia_and_herzegovina": "Bosnia and Herzegovina", "trinidad_and_tobago": "Trinidad and Tobago",
               "antigua_and_barbuda": "Antigua and Barbuda", "guinea_bissau": "Guinea-Bissau",
               "united_arab_emirates": "United Arab Emirates", "republic_of_ireland": "Republic of Ireland",
               "curacao": "Curaçao", "ivory_coast": "Ivory Coast"}
SMALL_WORDS = {"and", "of", "the"}


def nation_texts(nations):
    out = {}
    for n in nations:
        key = n["name"]
        out[key] = NATION_TEXT.get(key) or " ".join(
            w if w in SMALL_WORDS and i else w.capitalize() for i, w in enumerate(key.split("_")))
    return json.dumps(dict(sorted(out.items())), ensure_ascii=False, indent=2) + "\n"


def json_rows(rows):
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows) + "\n]\n"


def player_lines(cat):
    lines = []
    for c in sorted(cat.cards, key=lambda c: c["id"]):
        p = cat.players[c["player"]]
        fields = [str(c["id"]), p["name"][::-1], " ".join(c["positions"]), str(c["overall"])]
        fields += [str(v) for v in c["vals"]]
        fields += [c["code"], str(c["player"]), str(c["nation"]), str(c["club"])]
        if c["women"]:
            fields.append("F")
        lines.append(",".join(fields))
    return "\n".join(lines) + "\n"


# The league-phase cup's 36 clubs: the strongest of the top eight leagues by the average of their
# best 14 regular men (the strength the cup plays them at), strongest first so the first nine
# make the first pot. Ties go to the lower club id, so the list never moves between runs.
CUP_LEAGUES = 8
CUP_TEAMS = 36
CUP_BEST_CARDS = 14


def cup_teams(knobs, cat, clubs):
    top = {spec["id"] for spec in knobs["leagues"][:CUP_LEAGUES]}
    league_of = {c["id"]: c["leagueId"] for c, _, _ in clubs}
    overalls = {}
    for c in cat.cards:
        if c["women"] or kinds.kind_of(c["code"], c["overall"]) not in kinds.BASIC:
            continue
        if league_of.get(c["club"]) in top:
            overalls.setdefault(c["club"], []).append(c["overall"])
    rows = []
    for club, values in overalls.items():
        best = sorted(values, reverse=True)[:CUP_BEST_CARDS]
        if len(values) >= 18:
            rows.append((-sum(best) / len(best), club, int(sum(best) / len(best) + 0.5)))
    rows.sort()
    return [{"id": club, "overall": overall} for _, club, overall in rows[:CUP_TEAMS]]


def ledger_text(ledger):
    out = ["{"]
    for part in ("cards", "players"):
        rows = sorted(ledger[part].items(), key=lambda kv: kv[1])
        out.append(' "%s": {' % part)
        out.append(",\n".join("  %s: %d" % (json.dumps(k), v) for k, v in rows))
        out.append(" },")
    out.append(' "topNames": {')
    rows = sorted(ledger.get("topNames", {}).items(), key=lambda kv: int(kv[0]))
    out.append(",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v, ensure_ascii=False)) for k, v in rows))
    out.append(" }")
    out.append("}")
    return "\n".join(out) + "\n"


def generate(out_dir, update_ledger=False):
    knobs, pinned, nation_rows, deny = load_inputs()
    nations = make_nations(knobs, pinned, nation_rows)
    leagues = make_leagues(knobs, nations)
    for spec in knobs["leagues"]:
        spec["nation"] = nation_id(spec["nation"], nations)
    clubs = make_clubs(knobs, pinned, knobs["leagues"], deny, Rng(knobs["seed"], "clubs"))
    ledger_path = os.path.join(HERE, "ids.json")
    ledger = {"cards": {}, "players": {}, "topNames": {}}
    if os.path.exists(ledger_path):
        with open(ledger_path, encoding="utf-8") as f:
            ledger = json.load(f)
    before = json.dumps(ledger, sort_keys=True)
    cat = Catalogue(knobs, pinned, nations, clubs, leagues, deny, ledger)
    cat.basic()
    cat.special()
    cat.unique_top_surnames()
    files = {
        "nations.json": json_rows(nations),
        "leagues.json": json_rows(sorted(leagues, key=lambda lg: lg["id"])),
        "clubs.json": json_rows(sorted((c for c, _, _ in clubs), key=lambda c: c["id"])),
        "prices.json": json_rows(make_prices(knobs)),
        "players.json": player_lines(cat),
        "stats.json": make_stats(knobs, cat),
        "localization/Localizable/content.json": nation_texts(nations),
        "cup_teams.json": json_rows(cup_teams(knobs, cat, clubs)),
    }
    if update_ledger and json.dumps(ledger, sort_keys=True) != before:
        with open(ledger_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(ledger_text(ledger))
    for name, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(out_dir, name)), exist_ok=True)
        with open(os.path.join(out_dir, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(ROOT, "data"))
    args = ap.parse_args()
    files = generate(args.out, update_ledger=True)
    for name, text in sorted(files.items()):
        print("%-38s %7d lines" % (name, text.count("\n")))


if __name__ == "__main__":
    main()
