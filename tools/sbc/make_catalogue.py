#!/usr/bin/env python3
"""Authors the built-in squad-building challenge table.

  make_catalogue.py pin    adds the table's reward cards to tools/content/pinned.json
                           (then run tools/content/generate.py)
  make_catalogue.py emit   writes src/sbc/sbccatalogue.cpp from the shipped players file

Standard library only, integers only, fixed seed: the same inputs give the same bytes.
"""
import json
import os
import sys
import unicodedata

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PINNED = os.path.join(ROOT, "tools", "content", "pinned.json")
OUT = os.path.join(ROOT, "src", "sbc", "sbccatalogue.cpp")
REWARD_IDS_OUT = os.path.join(ROOT, "tests", "fixtures", "sbc", "reward_card_ids.txt")

GROUPS = 283
SINGLES = 69
FIRST_REWARD_ID = 329900
REWARD_ID_STEP = 7
SOURCE = "challenge reward"

# Menu groups of the card groups and singles.
GROUP_SUBTYPES = {"EVENT": 138, "PLAYERS": 57, "OTHERS": 54, "POTM": 34}  # + 3 foundations
SINGLE_SUBTYPES = {"EVENT": 34, "PLAYERS": 28, "OTHERS": 3, "POTM": 4}  # + 11 league TOTS singles
# Children per card group (the two mastery groups of three and the three foundations groups of four
# are on top of these).
CHILDREN = [(2, 69), (3, 58), (4, 51), (5, 26), (6, 20), (7, 15), (8, 7), (9, 5), (10, 4), (11, 5), (12, 7),
            (13, 3), (14, 3), (18, 1), (20, 4), (21, 1), (22, 1), (23, 1)]
CHILD_TYPES = {"TOTW": 212, "LEAGUE": 207, "NATION": 163, "CLUB": 100}  # the rest OVERALL (714)
EXTRA_TOTW = {"OVERALL": 117, "LEAGUE": 63, "NATION": 57, "CLUB": 52}
LEAGUES = {1: 73, 2: 54, 3: 53, 5: 20, 2222: 9, 29: 6, 2216: 5, 8: 1, 2218: 1}
NATIONS = {14: 24, 18: 22, 45: 21, 54: 19, 34: 16, 52: 12, 27: 11, 38: 10, 7: 9, 21: 8, 36: 7, 46: 7, 95: 7}
CLUBS = {241: 14, 243: 13, 5: 12, 9: 11, 1: 9, 10: 8, 11: 8, 45: 7, 73: 6, 240: 5, 131681: 4, 131682: 3}
SINGLE_LEAGUES = 15
SINGLE_NATIONS = 25
SINGLE_TOTW = 13
STEPS = [(2, 134), (3, 52), (1, 35)]  # the other groups mix steps 0..3

REWARD_KINDS = {"EVENT": ["SBCP", "FLASH", "SBC", "RED_GOLD_PLUS"], "PLAYERS": ["SBCP", "SBC", "FLASH"],
                "POTM": ["POTM", "POTMS", "POTML", "POTMSA"], "OTHERS": ["SBC", "FC_PRO_LEAGUES_UPGRADE"]}
EVENT_SUFFIXES = ["", "", "", "_tots", "_pro", "_cam", "_st", "_jan", "_feb", "_mar", "_apr", "_oct", "_nov"]

TOTS_SINGLES = [("tots_pl", 87, "English Leagues TOTS", "pl_tots"), ("tots_efl", 84, "TOTS EFL", "efl_tots"),
                ("tots_saudi", 84, "TOTS Saudi League", "saudi_tots"),
                ("tots_turkish", 84, "TOTS Super Lig", "turkish_tots"),
                ("tots_serie_a", 87, "TOTS Serie A", "seriea_tots"), ("tots_roe", 84, "TOTS ROE", "roe_tots"),
                ("tots_portugal", 84, "TOTS Liga Portugal", "portugal_tots"),
                ("tots_la_liga", 87, "TOTS Spain Leagues", "laliga_tots"), ("tots_row", 84, "TOTS ROW", "row_tots"),
                ("tots_mls", 87, "TOTS MLS", "mls_tots"), ("tots_ligue1", 87, "TOTS French Leagues", "ligue1_tots")]


class Rng:
    """splitmix64: the same sequence on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def between(self, lo, hi):
        return lo + self.below(hi - lo + 1)

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


def expand(counts):
    out = []
    for value, n in counts.items() if isinstance(counts, dict) else counts:
        out.extend([value] * n)
    return out


def reward_ids():
    total = GROUPS + SINGLES
    return [FIRST_REWARD_ID - i * REWARD_ID_STEP for i in range(total)]


def entry_plan():
    """The order of the card entries: ("group"|"single", sub type, mastery spec or None)."""
    rng = Rng(0x5BC0001)
    groups = expand(GROUP_SUBTYPES)
    singles = expand(SINGLE_SUBTYPES)
    rng.shuffle(groups)
    rng.shuffle(singles)
    # mastery entries: two OTHERS groups and the three OTHERS singles
    g_other = [i for i, s in enumerate(groups) if s == "OTHERS"]
    mastery_groups = {g_other[7]: 6, g_other[30]: 3}
    s_other = [i for i, s in enumerate(singles) if s == "OTHERS"]
    mastery_singles = {s_other[0]: ("YELLOW_MASTERY", 4), s_other[1]: ("RED_MASTERY", 8),
                       s_other[2]: ("BLUE_MASTERY", 8)}
    plan = []
    for i in range(5):
        plan.append(("group", groups[i], mastery_groups.get(i)))
    gi, si = 5, 0
    # card groups and singles interleaved: a single about every fifth entry
    while gi < len(groups) or si < len(singles):
        take_single = si < len(singles) and (gi >= len(groups) or rng.below(100) < 20)
        if take_single:
            plan.append(("single", singles[si], mastery_singles.get(si)))
            si += 1
        else:
            plan.append(("group", groups[gi], mastery_groups.get(gi)))
            gi += 1
    return plan


def pin():
    with open(PINNED, encoding="utf-8") as f:
        pinned = json.load(f)
    plan = entry_plan()
    have = {c["id"] for c in pinned["cards"]}
    added = 0
    rng = Rng(0x5BC0002)
    for (kind, sub, mastery), cid in zip(plan, reward_ids()):
        if cid in have:
            continue
        if mastery and kind == "group":
            card_kind = "MODE_MASTERY"
        elif mastery:
            card_kind = mastery[0]
        else:
            choices = REWARD_KINDS[sub]
            card_kind = choices[rng.below(len(choices))]
        pinned["cards"].append({"id": cid, "sources": [SOURCE], "kind": card_kind, "minOverall": 84,
                                "undroppable": True})
        added += 1
    # keep the manifest's layout: one card per line, in id order
    with open(PINNED, encoding="utf-8") as f:
        text = f.read()
    start = text.index('"cards": [\n') + len('"cards": [\n')
    end = text.index("\n ]", start)
    rows = [r.rstrip(",") for r in text[start:end].split("\n")]
    new = [c for c in pinned["cards"] if c["id"] not in have]
    rows += ["  " + json.dumps(c, ensure_ascii=False) for c in new]
    rows.sort(key=lambda r: json.loads(r)["id"])
    with open(PINNED, "w", encoding="utf-8") as f:
        f.write(text[:start] + ",\n".join(rows) + text[end:])
    print("pinned %d reward cards" % added)


def load_players():
    with open(os.path.join(ROOT, "data", "clubs.json"), encoding="utf-8") as f:
        clubs = {c["id"]: c for c in json.load(f)}
    cards = {}
    with open(os.path.join(ROOT, "data", "players.json"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(",")
            cid = int(fields[0])
            women = len(fields) > 14 and fields[14] in ("F", "FP")
            club = clubs.get(int(fields[13]))
            league = (club or {}).get("womenLeagueId" if women else "leagueId")
            cards[cid] = {"name": unicodedata.normalize("NFC", fields[1][::-1]), "nation": int(fields[12]),
                          "club": int(fields[13]), "league": league, "overall": int(fields[3])}
    return cards


def code_stem(name):
    ascii_name = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode()
    words = ["".join(ch for ch in w.lower() if ch.isalnum()) for w in ascii_name.split()]
    words = [w for w in words if w]
    return (words[-1] if words else "player")[:11]


def emit():
    cards = load_players()
    plan = entry_plan()
    ids = reward_ids()
    for cid in ids:
        if cid not in cards:
            sys.exit("reward card %d is not in data/players.json: run 'pin' and tools/content/generate.py" % cid)
    rng = Rng(0x5BC0003)

    # children counts for the ordinary card groups
    counts = expand(CHILDREN)
    rng.shuffle(counts)
    groups = [i for i, (k, _, m) in enumerate(plan) if k == "group" and not m]
    child_count = {g: counts[n] for n, g in enumerate(groups)}

    # child kinds: the early positions take the named kinds, the rest are rating targets
    slots = [(g, p) for g in groups for p in range(child_count[g])]
    order = sorted(slots, key=lambda s: (min(s[1], 3), rng.below(1 << 30)))
    named = expand(CHILD_TYPES)
    rng.shuffle(named)
    kind_of = {}
    for n, slot in enumerate(order):
        kind_of[slot] = named[n] if n < len(named) else "OVERALL"
    extra_totw = set()
    for kind, n in EXTRA_TOTW.items():
        pool = [s for s in slots if kind_of[s] == kind]
        rng.shuffle(pool)
        extra_totw.update(pool[:n])

    leagues = expand(LEAGUES)
    rng.shuffle(leagues)
    nations = expand(NATIONS)
    rng.shuffle(nations)
    clubs = expand(CLUBS)
    rng.shuffle(clubs)

    def take(pool, prefer):
        if prefer in pool:
            pool.remove(prefer)
            return prefer
        return pool.pop()

    steps = expand(STEPS) + [None] * (len(groups) - sum(n for _, n in STEPS))
    rng.shuffle(steps)
    step_of = {g: steps[n] for n, g in enumerate(groups)}
    oldest_six = set(groups[-6:])
    card_child_groups = groups[10:60:10]  # five groups, the first of them with two card children

    used_codes = set()
    lines = []

    def unique_code(stem, suffix, child_total):
        for n in range(0, 100):
            base = stem + suffix + ("" if n == 0 else "_%d" % n)
            base = base[:17 - len(str(child_total))] if child_total else base[:17]
            codes = [base] + [base + str(i + 1) for i in range(child_total)]
            if not any(c in used_codes for c in codes):
                used_codes.update(codes)
                return base
        sys.exit("no free code for " + stem)

    single_extras = ["L"] * SINGLE_LEAGUES + ["N"] * SINGLE_NATIONS + ["T"] * SINGLE_TOTW
    single_slots = []
    ordinary_singles = [i for i, (k, _, m) in enumerate(plan) if k == "single" and not m]
    # 43 singles add something; ten of them two things
    chosen = list(ordinary_singles)
    rng.shuffle(chosen)
    chosen = chosen[:43]
    extras_of = {s: [] for s in chosen}
    rng.shuffle(single_extras)
    for n, s in enumerate(chosen):
        extras_of[s].append(single_extras[n])
    for n in range(43, len(single_extras)):
        s = chosen[n - 43]
        if single_extras[n] not in extras_of[s]:
            extras_of[s].append(single_extras[n])
        else:
            extras_of[s].append("T" if single_extras[n] != "T" else "N")
    del single_slots

    def child_pack(rating, step, cap):
        return "%d+" % min(max(rating + step, 80), cap)

    entries_code = []
    single_rewards = [ids[i] for i, (k, _, m) in enumerate(plan) if k == "single"]
    for i, (kind, sub, mastery) in enumerate(plan):
        cid = ids[i]
        card = cards[cid]
        stem = code_stem(card["name"])
        suffix = {"POTM": "_potm", "EVENT": EVENT_SUFFIXES[rng.below(len(EVENT_SUFFIXES))]}.get(sub, "")
        reward = "card(%d)" % cid
        st = "SBCSubType::" + sub
        if kind == "single" and mastery:
            ctype, n = mastery
            code = unique_code(stem, "_" + ctype.split("_")[0].lower(), 0)
            entries_code.append(
                '    f.makeSingle("%s", %s, 0, 0, %s).description(emptyDesc).exactlyPlayers(%d)'
                '.exactlyCardType(CardType::%s, %d).build();' % (code, st, reward, n, ctype, n))
            continue
        if kind == "single":
            rating = rng.between(81, 88)
            code = unique_code(stem, suffix, 0)
            chain = '    f.makeSingle("%s", %s, %d, 0, %s).description(emptyDesc)' % (code, st, rating, reward)
            for extra in extras_of.get(i, []):
                if extra == "L":
                    chain += ".minLeague(%d, 1)" % take(leagues, card["league"])
                elif extra == "N":
                    chain += ".minNation(%d, 1)" % take(nations, card["nation"]) if nations else ".minTotw(1)"
                else:
                    chain += ".minTotw(1)"
            entries_code.append(chain + ".build();")
            continue
        if mastery:
            n = mastery
            pack = "81+" if n == 6 else "80+"
            code = unique_code(stem, "_mastery", 3)
            kids = []
            for k, ctype in enumerate(["YELLOW_MASTERY", "RED_MASTERY", "BLUE_MASTERY"]):
                kids.append('f.makeChild("%s%d", 0, 0, pack("%s"), SBCChildType::NUMBER).name(cardName(%d))'
                            '.exactlyPlayers(%d).exactlyCardType(CardType::%s, %d)' % (code, k + 1, pack, cid, n,
                                                                                     ctype, n))
            entries_code.append('    f.makeParent("%s", %s, %s).description(emptyDesc).children({%s}).build();' % (
                code, st, reward, ", ".join(kids)))
            continue
        total = child_count[i]
        code = unique_code(stem, suffix, total)
        start = rng.between(82, 85) if total <= 6 else rng.between(76, 81) if total >= 18 else rng.between(79, 83)
        rating = start
        step = step_of[i]
        cap = 87 if i in oldest_six else 94
        kids = []
        card_children = 0
        if i in card_child_groups:
            card_children = 2 if i == card_child_groups[0] else 1
        for p in range(total):
            if p:
                rating = min(92, rating + (1 if rng.below(100) < 55 else 0))
            ck = kind_of[(i, p)]
            s = step if step is not None else rng.between(0, 3)
            if p >= total - card_children:
                r = "card(%d)" % single_rewards[(i + p) % len(single_rewards)]
            else:
                r = 'pack("%s")' % child_pack(rating, s, cap)
            ccode = "%s%d" % (code, p + 1)
            if ck == "NATION":
                kid = 'f.makeNationChild(%d, 1, "%s", %d, 0, %s)' % (take(nations, card["nation"]) if nations else 14,
                                                                     ccode, rating, r)
            elif ck == "LEAGUE":
                kid = 'f.makeLeagueChild(%d, 1, "%s", %d, 0, %s)' % (take(leagues, card["league"]) if leagues else 1,
                                                                     ccode, rating, r)
            elif ck == "CLUB":
                kid = 'f.makeClubChild(%d, 1, "%s", %d, 0, %s)' % (take(clubs, card["club"]) if clubs else 241,
                                                                   ccode, rating, r)
            elif ck == "TOTW":
                kid = 'f.makeTotwChild(1, "%s", %d, 0, %s)' % (ccode, rating, r)
            else:
                kid = 'f.makeChild("%s", %d, 0, %s, SBCChildType::OVERALL)' % (ccode, rating, r)
            if (i, p) in extra_totw:
                kid += ".minTotw(1)"
            kids.append(kid)
        entries_code.append('    f.makeParent("%s", %s, %s).description(emptyDesc).children({\n        %s}).build();'
                            % (code, st, reward, ",\n        ".join(kids)))

    tots = ['    f.makeSingle("%s", SBCSubType::OTHERS, %d, 0, pack("%s")).name(sbcText("%s")).build();'
            % (code, rating, pack, name) for code, rating, name, pack in TOTS_SINGLES]
    body = entries_code[:5] + tots + entries_code[5:]

    with open(OUT, "w", encoding="utf-8") as f:
        f.write(HEADER)
        f.write("\n".join(body))
        f.write(FOOTER)
    os.makedirs(os.path.dirname(REWARD_IDS_OUT), exist_ok=True)
    with open(REWARD_IDS_OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(str(c) for c in ids) + "\n")
    print("wrote %d entries" % len(body))


HEADER = """// Generated by tools/sbc/make_catalogue.py emit; edit the generator, not this file.
// The built-in challenge table: five card groups, the league TOTS exchanges, the card groups and
// singles newest first, then the foundations groups. One registration per statement, in list order.
#include "base/localization.h"
#include "sbc/requirements.h"
#include "sbc/sbcservice.h"

#include "cards/carddao.h"

// clang-format off
namespace zorv::sbc {

using cards::CardType;

void SBCService::buildTable(const SBCBuilderFactory& f) {
    const auto sbcText = [](const char* key) {
        return base::Localization::text(QString::fromUtf8(key), QStringLiteral("LocalizableSBC"));
    };
    const auto pack = [](const char* code) { return RewardItem::pack(QString::fromLatin1(code)); };
    const auto card = [](std::int64_t id) { return RewardItem::card(id); };
    const auto cardName = [&f](std::int64_t id) { return f.catalogues().cardLookupProvider.cardLookup(id)->name; };
    const QString emptyDesc = sbcText("sbc_desc_empty");
    const auto req = [](auto r) { return SBCRequirementPtr(std::move(r)); };
    const auto found = [&](const char* code, int players) {
        return f.makeChild(QString::fromLatin1(code), 0, 0, pack(players ? "gold" : "gold"), std::nullopt)
            .name(sbcText((std::string("sbc_name_") + code).c_str()))
            .description(sbcText((std::string("sbc_desc_") + code).c_str()))
            .exactlyPlayers(players);
    };
    const auto foundSilver = [&](const char* code, int players) {
        return f.makeChild(QString::fromLatin1(code), 0, 0, pack("silver"), std::nullopt)
            .name(sbcText((std::string("sbc_name_") + code).c_str()))
            .description(sbcText((std::string("sbc_desc_") + code).c_str()))
            .exactlyPlayers(players);
    };
    const auto foundGroup = [&](const char* code, const char* reward) {
        return f.makeParent(QString::fromLatin1(code), std::nullopt, pack(reward))
            .name(sbcText((std::string("sbc_name_") + code).c_str()))
            .description(sbcText((std::string("sbc_desc_") + code).c_str()));
    };

"""

FOOTER = """
    foundGroup("foundations3", "81+").children({
        found("foundations3_1", 3).minChemistryPerPlayer(1),
        found("foundations3_2", 3).requirement(req(std::make_shared<MinSilverRequirement>(3))).minChemistryPerPlayer(1),
        found("foundations3_3", 3).requirement(req(std::make_shared<MinGoldRequirement>(3))).minChemistryPerPlayer(1),
        [&] { auto b = found("foundations3_4", 5).requirement(req(std::make_shared<SameLeagueMaxRequirement>(3)))
                           .requirement(req(std::make_shared<SameNationMaxRequirement>(3)));
              b.chemistry = 6; return b; }()}).build();
    foundGroup("foundations2", "80+").children({
        found("foundations2_1", 3).requirement(req(std::make_shared<MaxDifferentNationsRequirement>(1)))
            .requirement(req(std::make_shared<MaxDifferentLeaguesRequirement>(1))).minChemistryPerPlayer(2),
        found("foundations2_2", 3).requirement(req(std::make_shared<MaxDifferentLeaguesRequirement>(1)))
            .requirement(req(std::make_shared<MaxDifferentClubsRequirement>(1))).minChemistryPerPlayer(2),
        found("foundations2_3", 2).requirement(req(std::make_shared<MaxDifferentNationsRequirement>(1)))
            .requirement(req(std::make_shared<MaxDifferentClubsRequirement>(1))).minChemistryPerPlayer(2),
        [&] { auto b = found("foundations2_4", 5); b.chemistry = 10; return b; }()}).build();
    foundGroup("foundations1", "gold").children({
        foundSilver("foundations1_1", 1),
        foundSilver("foundations1_2", 2).minChemistryPerPlayer(1)
            .requirement(req(std::make_shared<MaxDifferentNationsRequirement>(1))),
        foundSilver("foundations1_3", 3).minChemistryPerPlayer(1)
            .requirement(req(std::make_shared<MaxDifferentLeaguesRequirement>(1))),
        foundSilver("foundations1_4", 2).minChemistryPerPlayer(1)
            .requirement(req(std::make_shared<MaxDifferentClubsRequirement>(1)))}).build();
}

} // namespace zorv::sbc
// clang-format on
"""

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ("pin", "emit"):
        sys.exit(__doc__)
    pin() if sys.argv[1] == "pin" else emit()
