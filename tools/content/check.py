#!/usr/bin/env python3
"""Content checks over the shipped data: every fault names the file and the offending id.

  check.py catalogue   start-up rules of the catalogue files, the pinned manifest, the text keys,
                       the denylist, the formations and the cup clubs (checks C1, C2, C9, C10,
                       C17, C20)
  check.py determinism regenerates the catalogue and the quiz catalogues into a temporary folder
                       and compares byte for byte (C21)

Exit status 0 when every check passes, 1 otherwise (all faults are listed first).
"""
import datetime
import filecmp
import json
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import kinds  # noqa: E402

POSITIONS = {"GK", "RB", "CB", "LB", "CDM", "CM", "CAM", "RM", "LM", "RW", "LW", "ST"}
INT = re.compile(r"-?[0-9]+$")
PRO_CLUB, HERO_CLUB, FALLBACK_CLUB = 112658, 10000, 99
EPOCH = datetime.date(1856, 7, 29)
SPECIAL_RANGES = [(300000, 329999), (500044, 501222)]


class Faults:
    def __init__(self):
        self.items = []

    def __call__(self, check, text):
        self.items.append("%s: %s" % (check, text))


def load_json(data, name, fault):
    try:
        with open(os.path.join(data, name), encoding="utf-8") as f:
            rows = json.load(f)
    except (OSError, ValueError) as e:
        fault("C1", "%s does not decode: %s" % (name, e))
        return []
    if not isinstance(rows, list):
        fault("C1", name + " is not an array")
        return []
    return rows


def typed(rows, name, types, fault):
    for row in rows:
        for key, t in types.items():
            v = row.get(key)
            if v is not None and (not isinstance(v, t) or (t is int and isinstance(v, bool))):
                fault("C1", "%s: key %s of %s has the wrong type" % (name, key, row.get("id", row)))


def parse_cards(data, fault, nations, clubs, leagues, prices):
    cards = []
    seen = set()
    with open(os.path.join(data, "players.json"), encoding="utf-8") as f:
        text = f.read()
    for n, line in enumerate(text.split("\n"), 1):
        fields = line.split(",")
        if len(fields) < 2:
            continue
        where = "players.json line %d" % n
        if len(fields) < 14:
            fault("C1", where + ": fewer than 14 fields")
            continue
        if not all(INT.match(fields[i]) for i in (0, 3, 11, 12, 13)):
            fault("C1", where + ": id, overall, player, nation or club is not an integer")
            continue
        cid, overall = int(fields[0]), int(fields[3])
        where = "card %d" % cid
        if cid in seen:
            fault("C1", "Duplicate:%d" % cid)
        seen.add(cid)
        pos = fields[2].split(" ")
        bad = [p for p in pos if p not in POSITIONS]
        if bad:
            fault("C1", "%s: Unknown po: [%s]" % (where, bad[0]))
        if not all(INT.match(v) for v in fields[4:10]):
            fault("C1", where + ": the six attributes must all be integers")
        kind = kinds.kind_of(fields[10], overall)
        if kind is None:
            fault("C1", "%s: unknown kind code %r" % (where, fields[10]))
            continue
        if not kinds.has_look(kind):
            fault("C1", "%s: kind %s has no look" % (where, kind))
        flag = fields[14] if len(fields) > 14 else ""
        male = flag not in ("F", "FP")
        nation = int(fields[12])
        if nation not in nations:
            fault("C1", "%s: unknown nation %d" % (where, nation))
        value = int(fields[13])
        if kind in kinds.HERO_KINDS:
            club_id, league_id = HERO_CLUB, value
            if HERO_CLUB not in clubs:
                fault("C1", "%s: Unknown club: [%d]" % (where, HERO_CLUB))
        else:
            club_id = value
            club = clubs.get(club_id)
            if club is None:
                fault("C1", "%s: Unknown club: [%d]" % (where, club_id))
                continue
            if male or club_id == PRO_CLUB:
                league_id = club.get("leagueId")
                if league_id is None:
                    fault("C1", "%s: club %d has no leagueId" % (where, club_id))
            else:
                league_id = club.get("womenLeagueId")
                if league_id is None:
                    fault("C1", "%s: player.club.womanLeagueId == nil for club: [%d]" % (where, club_id))
        if league_id is not None and league_id not in leagues:
            fault("C1", "%s: Unknown league: [%d]" % (where, league_id))
        if overall not in prices:
            fault("C1", "%s: no base price for overall %d" % (where, overall))
        cards.append({"id": cid, "name": fields[1][::-1], "positions": pos, "overall": overall, "kind": kind,
                      "player": int(fields[11]), "nation": nation, "club": club_id, "league": league_id,
                      "male": male})
    return cards


def check_catalogue(data, fault):
    with open(os.path.join(HERE, "pinned.json"), encoding="utf-8") as f:
        pinned = json.load(f)
    nation_rows = load_json(data, "nations.json", fault)
    league_rows = load_json(data, "leagues.json", fault)
    club_rows = load_json(data, "clubs.json", fault)
    price_rows = load_json(data, "prices.json", fault)
    typed(nation_rows, "nations.json", {"id": int, "name": str, "cup": str}, fault)
    typed(league_rows, "leagues.json", {"id": int, "code": str, "flagId": int, "hidden": int, "png": bool,
                                        "name": str, "women": bool}, fault)
    typed(club_rows, "clubs.json", {"id": int, "leagueId": int, "code": str, "rarity": int, "shortName": str,
                                    "cleanName": str, "womenLeagueId": int}, fault)
    typed(price_rows, "prices.json", {"rank": int, "price": int}, fault)

    nations = {}
    for n in nation_rows:
        if n.get("id") is None or n.get("id") == 0:
            fault("C1", "nations.json: a nation without an id (or id 0)")
            continue
        nations[n["id"]] = n
    leagues, codes = {}, set()
    for lg in league_rows:
        if lg.get("id") is None or lg.get("code") is None:
            fault("C1", "leagues.json: a league without id or code")
            continue
        if lg["id"] in leagues:
            fault("C1", "leagues.json: Duplicate: %d" % lg["id"])
        if lg["code"] in codes:
            fault("C1", "leagues.json: Duplicate: " + lg["code"])
        if lg.get("flagId") not in nations:
            fault("C1", "league %d: flagId is no nation" % lg["id"])
        leagues[lg["id"]] = lg
        codes.add(lg["code"])
    clubs = {}
    for c in club_rows:
        if c.get("id") is None or not c.get("shortName"):
            fault("C1", "clubs.json: a club without id or shortName")
            continue
        if c["id"] in clubs:
            fault("C1", "clubs.json: Duplicate:%d" % c["id"])
        for key in ("leagueId", "womenLeagueId"):
            if key in c and c[key] not in leagues:
                fault("C1", "club %d: %s %d is no league" % (c["id"], key, c[key]))
        if "womenLeagueId" in c and not leagues.get(c["womenLeagueId"], {}).get("women"):
            fault("C1", "club %d: womenLeagueId is not a women's league" % c["id"])
        clubs[c["id"]] = c
    if FALLBACK_CLUB not in clubs:
        fault("C1", "the fallback club 99 is missing")
    prices = {p["rank"]: p["price"] for p in price_rows if p.get("rank") is not None and p.get("price") is not None}
    ranks = sorted(prices)
    for a, b in zip(ranks, ranks[1:]):
        if prices[b] < prices[a]:
            fault("C1", "prices.json: price of %d is below that of %d" % (b, a))

    cards = parse_cards(data, fault, nations, clubs, leagues, prices)
    by_id = {c["id"]: c for c in cards}
    for c in cards:
        if not 1000 <= c["player"] <= 99999 and c["id"] < 500000:
            fault("C1", "card %d: player id %d outside 1000..99999" % (c["id"], c["player"]))

    # stats: one line per player with a card, four integer fields
    stat_ids, birthdays = set(), set()
    with open(os.path.join(data, "stats.json"), encoding="utf-8") as f:
        for n, line in enumerate(f.read().split("\n"), 1):
            fields = line.split(",")
            if len(fields) < 2:
                continue
            if len(fields) < 4 or not all(INT.match(v) for v in fields[:4]):
                fault("C1", "stats.json line %d: needs four integer fields" % n)
                continue
            stat_ids.add(int(fields[0]))
            birthdays.add((EPOCH + datetime.timedelta(days=int(fields[1]))).strftime("%m-%d"))
    if len(birthdays) < 366:
        fault("C1", "stats.json: only %d days of the year have a birthday" % len(birthdays))
    missing = sorted({c["player"] for c in cards} - stat_ids)
    if missing:
        fault("C1", "players without a stats line: %s" % missing[:10])

    # surnames of the best players are unique, so lists and quizzes can tell them apart
    best, surname_of = {}, {}
    for c in cards:
        best[c["player"]] = max(best.get(c["player"], 0), c["overall"])
        surname_of[c["player"]] = c["name"].split(" ")[-1]
    owners = {}
    for pid, ovr in best.items():
        if ovr >= 85:
            owners.setdefault(surname_of[pid], []).append(pid)
    for surname, pids in sorted(owners.items()):
        if len(pids) > 1:
            fault("C1", "players %s rated 85+ share the surname %s" % (sorted(pids), surname))

    # clubs as the starter draw and the logo quiz need them
    rarity = {}
    for c in clubs.values():
        rarity[c.get("rarity")] = rarity.get(c.get("rarity"), 0) + 1
    for r, need in ((0, 2), (1, 1), (2, 2), (3, 2), (4, 1), (5, 1)):
        if rarity.get(r, 0) < need:
            fault("C1", "fewer than %d clubs at rarity %d" % (need, r))
    logo_ok = [c for c in clubs.values() if len(re.sub(r"[^A-Za-z]", "", c["shortName"])) <= 14
               and re.fullmatch(r"[A-Za-z .'-]+", c["shortName"])]
    if len(logo_ok) < 476:
        fault("C1", "only %d clubs can be logo answers (476 needed)" % len(logo_ok))

    check_manifest(pinned, cards, by_id, nations, leagues, clubs, fault)
    check_texts(data, nations, fault)
    check_denylist(data, cards, clubs, leagues, fault)
    check_formations(data, fault)
    check_cup_teams(data, cards, clubs, fault)
    return cards


# The squad code puts the goalkeeper in the last starter slot; every formation must agree.
GOALKEEPER_SLOT = 10
FORMATION_COUNT = 28


def load_formations(data, fault):
    rows = load_json(data, "sb.json", fault)
    return [r for r in rows if isinstance(r, dict)]


def check_formations(data, fault):
    rows = load_formations(data, fault)
    names = [r.get("name") for r in rows]
    if len(set(names)) != FORMATION_COUNT or len(names) != FORMATION_COUNT:
        fault("C9", "sb.json: %d formations with %d distinct names (%d expected)"
              % (len(names), len(set(names)), FORMATION_COUNT))
    for r in rows:
        pos = r.get("positions") or []
        if len(pos) != 11 or any(p not in POSITIONS for p in pos):
            fault("C9", "formation %s: needs 11 known positions" % r.get("name"))
            continue
        keepers = [i for i, p in enumerate(pos) if p == "GK"]
        if keepers != [GOALKEEPER_SLOT]:
            fault("C9", "formation %s: the goalkeeper must stand in slot %d alone, not %s"
                  % (r.get("name"), GOALKEEPER_SLOT, keepers))


CUP_TEAM_COUNT = 36
CUP_EXCLUDED = (393, 325)


def check_cup_teams(data, cards, clubs, fault):
    """C10 (cup): the league-phase cup's clubs exist, are distinct and each fields a men's eleven."""
    rows = load_json(data, "cup_teams.json", fault)
    ids = [r.get("id") for r in rows if isinstance(r, dict)]
    overalls = [r.get("overall") for r in rows if isinstance(r, dict)]
    if len(ids) != CUP_TEAM_COUNT or len(set(ids)) != CUP_TEAM_COUNT:
        fault("C10", "cup_teams.json: %d clubs, %d distinct (%d needed)" % (len(ids), len(set(ids)), CUP_TEAM_COUNT))
    if any(not isinstance(o, int) or isinstance(o, bool) for o in overalls):
        fault("C10", "cup_teams.json: every club needs an integer overall")
    mains = {}
    for c in cards:
        if c["male"]:
            mains.setdefault(c["club"], []).append(c["positions"][0])
    formations = [r["positions"] for r in load_formations(data, lambda *a: None) if len(r.get("positions") or []) == 11]
    for cid in ids:
        if cid in CUP_EXCLUDED:
            fault("C10", "cup club %s is one the cup never offers" % cid)
        if cid not in clubs:
            fault("C10", "cup club %s is not in clubs.json" % cid)
            continue
        have = mains.get(cid, [])
        fills = any(all(have.count(p) >= f.count(p) for p in set(f)) for f in formations)
        if not fills:
            fault("C10", "cup club %d cannot field a men's eleven on any formation" % cid)


def check_manifest(pinned, cards, by_id, nations, leagues, clubs, fault):
    # A card and a club badge share the market's item ids, so no card id may equal a club id.
    clash = sorted(set(by_id) & set(clubs))
    if clash:
        fault("C2", "card ids equal to club ids: %s" % clash[:10])
    for nid, key in pinned["nations"].items():
        n = nations.get(int(nid))
        if n is None or n.get("name") != key:
            fault("C2", "nation %s must be %s" % (nid, key))
    for nid in parse_ranges(pinned["nationIds"]):
        if nid not in nations:
            fault("C2", "nation %d is missing" % nid)
    for lid in pinned["leagues"]:
        if lid not in leagues:
            fault("C2", "league %d is missing" % lid)
    for men, women in pinned["womenLeagues"].items():
        if not leagues.get(women, {}).get("women"):
            fault("C2", "league %d must be a women's league" % women)
        if not any(c.get("leagueId") == int(men) and c.get("womenLeagueId") == women for c in clubs.values()):
            fault("C2", "no club of league %s files its women under %d" % (men, women))
    for cid in pinned["clubs"]:
        c = clubs.get(cid)
        if c is None:
            fault("C2", "club %d is missing" % cid)
        elif "leagueId" not in c:
            fault("C2", "club %d has no leagueId" % cid)
    men_at = {}
    for c in cards:
        if c["male"]:
            men_at.setdefault(c["club"], set()).add(c["player"])
    for cid in pinned["randomOpponentClubs"]:
        if len(men_at.get(cid, ())) < 18:
            fault("C2", "random-opponent club %d has fewer than 18 men" % cid)
    for pc in pinned["cards"]:
        c = by_id.get(pc["id"])
        if c is None:
            fault("C2", "card %d is missing (%s)" % (pc["id"], ", ".join(pc["sources"])))
            continue
        facts = [("kind", c["kind"]), ("nation", c["nation"]), ("league", c["league"]),
                 ("position", c["positions"][0])]
        for key, actual in facts:
            if key in pc and pc[key] != actual:
                fault("C2", "card %d: %s is %s, must be %s" % (c["id"], key, actual, pc[key]))
        if pc.get("gender") == "male" and not c["male"]:
            fault("C2", "card %d must be a man's card" % c["id"])
        if c["overall"] < pc.get("minOverall", 0):
            fault("C2", "card %d: overall %d below %d" % (c["id"], c["overall"], pc["minOverall"]))
        if "pairWith" in pc and pc["pairWith"] in by_id:
            o = by_id[pc["pairWith"]]
            for key in pc["same"]:
                if c[key] != o[key]:
                    fault("C2", "cards %d and %d must share the %s" % (c["id"], o["id"], key))
    undroppable_ids = {pc["id"] for pc in pinned["cards"] if pc.get("undroppable")}
    for fact in pinned["cardFacts"]:
        def ok(c):
            if any(k in fact and fact[k] != v for k, v in (("kind", c["kind"]), ("position", c["positions"][0]),
                                                           ("overall", c["overall"]), ("nation", c["nation"]),
                                                           ("league", c["league"]))):
                return False
            if not fact.get("minOverall", 0) <= c["overall"] <= fact.get("maxOverall", 99):
                return False
            if "gender" in fact and c["male"] != (fact["gender"] == "male"):
                return False
            return not fact.get("droppable") or (c["kind"] not in kinds.UNDROPPABLE_KINDS
                                                 and c["id"] not in undroppable_ids)
        have = sum(1 for c in cards if ok(c))
        if have < fact.get("count", 1):
            fault("C2", "only %d card(s) for %s" % (have, json.dumps(fact)))
    # the manifest covers every card id the code names
    listed = {pc["id"] for pc in pinned["cards"]}
    unread = set(parse_ranges(pinned["unreadIds"]))  # a list the game never reads: no cards needed
    for path, cid in code_card_ids():
        if cid in unread or cid in pinned["notCardLiterals"].get(path, []):
            continue
        if cid not in by_id:
            fault("C2", "%s names card %d, which is not in the catalogue" % (path, cid))
        elif cid not in listed and cid < 500000:
            fault("C2", "%s names card %d, which the manifest does not list" % (path, cid))


def code_card_ids():
    out = []
    src = os.path.join(ROOT, "src")
    for base, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h", ".qml", ".js")):
                continue
            path = os.path.join(base, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = strip_comments(f.read())
            for m in re.finditer(r"(?<![0-9A-Za-z_.#])([0-9]{6})(?![0-9])", text):
                v = int(m.group(1))
                if any(lo <= v <= hi for lo, hi in SPECIAL_RANGES):
                    out.append((os.path.relpath(path, ROOT), v))
    return sorted(set(out))


def strip_comments(text):
    """Drops whole-line and block comments, where examples of keys and ids are only prose."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"(?m)^\s*//.*$", "", text)


def parse_ranges(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        elif part.strip():
            out.append(int(part))
    return out


def texts(data, fault=None):
    """The text tables as the game merges them (file by file in name order). With `fault`, a key
    given two different texts in one table is reported: the game would show whichever file it
    read last, so one screen gets another screen's wording."""
    tables = {}
    loc = os.path.join(data, "localization")
    for table in sorted(os.listdir(loc)) if os.path.isdir(loc) else []:
        merged, origin = {}, {}
        for name in sorted(os.listdir(os.path.join(loc, table))):
            if name.endswith(".json"):
                with open(os.path.join(loc, table, name), encoding="utf-8") as f:
                    for key, value in json.load(f).items():
                        if fault and key in merged and merged[key] != value:
                            fault("C17", "table %s: key %s has two texts (%s: %r, %s: %r)"
                                  % (table, key, origin[key], merged[key], name, value))
                        merged[key], origin[key] = value, name
        tables[table] = merged
    return tables


KEY_CALL = re.compile(r"""(?:L10n\.text|L10n\.format|Localization::text|Localization::format)\(\s*(?:QStringLiteral\()?"([^"]+)"(?!\)?\s*\+)(?:\))?\s*(?:,\s*(?:\{[^}]*\}|\[[^\]]*\])\s*)?(?:,\s*(?:QStringLiteral\()?"([A-Za-z]+)")?""")


def check_texts(data, nations, fault):
    tables = texts(data, fault)
    default = tables.get("Localizable", {})
    for n in nations.values():
        if n.get("name") and n["name"] not in default:
            fault("C17", "nation %d: no English text for %s" % (n["id"], n["name"]))
    for base, _, files in os.walk(os.path.join(ROOT, "src")):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h", ".qml", ".js")):
                continue
            with open(os.path.join(base, name), encoding="utf-8", errors="replace") as f:
                text = strip_comments(f.read())
            for m in KEY_CALL.finditer(text):
                table = m.group(2) or "Localizable"
                if m.group(1) not in tables.get(table, {}):
                    fault("C17", "%s: key %s has no text in table %s" % (name, m.group(1), table))


def denied_terms():
    """The denylist as word sequences: a line of several words is a term of those words in a row."""
    with open(os.path.join(HERE, "denylist.txt"), encoding="utf-8") as f:
        return [tuple(tokens(line)) for line in f if line.strip() and not line.startswith("#")]


def tokens(text):
    import unicodedata
    folded = "".join(ch for ch in unicodedata.normalize("NFD", text.lower()) if not unicodedata.combining(ch))
    return re.findall(r"[a-z0-9]+", folded)


def check_denylist(data, cards, clubs, leagues, fault):
    terms = denied_terms()

    def words(text):
        found = tokens(text)
        return {" ".join(t) for t in terms
                if any(tuple(found[i:i + len(t)]) == t for i in range(len(found) - len(t) + 1))}

    for c in cards:
        hit = words(c["name"])
        if hit:
            fault("C20", "card %d: name %s contains %s" % (c["id"], c["name"], sorted(hit)))
    for c in clubs.values():
        if words(c["shortName"]):
            fault("C20", "club %d: %s" % (c["id"], c["shortName"]))
    for lg in leagues.values():
        if words(lg.get("name", "")):
            fault("C20", "league %d: %s" % (lg["id"], lg.get("name")))
    for table, entries in texts(data).items():
        for key, value in entries.items():
            hit = words(str(value))
            if hit:
                fault("C20", "text %s/%s contains %s" % (table, key, sorted(hit)))


def check_determinism(data, fault):
    import generate
    sys.path.insert(0, os.path.join(ROOT, "tools", "quizzes"))
    import logos
    import teams
    with tempfile.TemporaryDirectory() as tmp:
        files = generate.generate(tmp)
        # The quiz catalogues are made from the shipped catalogue, so they follow it.
        files.update(logos.generate(tmp))
        files.update(teams.generate(tmp))
        for name in sorted(files):
            shipped = os.path.join(data, name)
            if not os.path.exists(shipped) or not filecmp.cmp(shipped, os.path.join(tmp, name), shallow=False):
                fault("C21", "data/%s differs from the generator's output: run tools/content/generate.py" % name)


def main(argv):
    what = argv[1] if len(argv) > 1 else "catalogue"
    data = argv[2] if len(argv) > 2 else os.environ.get("ZORV_DATA_DIR", os.path.join(ROOT, "data"))
    fault = Faults()
    if what == "catalogue":
        check_catalogue(data, fault)
    elif what == "determinism":
        check_determinism(data, fault)
    else:
        sys.exit(__doc__)
    for item in fault.items:
        print(item)
    print("%s: %d fault(s)" % (what, len(fault.items)))
    return 1 if fault.items else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
