#!/usr/bin/env python3
"""Writes src/clans/clanwords.cpp: the clan-name words, two of which name a clan.

The list is stored by index on the server and in every clan record, so it is frozen: the output must
never change (tests/content pins its checksum). Club-name words and abbreviations first, then
fictional town names from a fixed syllable table and a fixed seed; sorted in plain string order.
"""
import os
import random

COUNT = 866
CLUB_WORDS = """AC AD AFC AS ASC BK CD CF FC FK IF KV NK SC SK SV SSC TSV UD US VfB VfL
Academy Albion Alliance Amateurs Athletic Athletico Atletico Borough Boys Casuals Celtic
City Club Colts Combined Corinthians County Crusaders Dons Dragons Dynamo Eagles Elite
Empire Falcons Forest Galaxy Giants Harriers Hawks Hearts Hotspur Inter Juniors Kings Knights
Legends Lions Lokomotiv Magpies Mariners Olympic Olympique Orient Phoenix Pilgrims Pirates Police
Rangers Ravens Real Red Blue Green White Black Gold Silver Rovers Royals Saints Sharks Spartak
Sporting Stars Strikers Swifts Tigers Titans Torpedo Town Union United Vale Valiants Victoria
Villa Wanderers Warriors Wolves Youth Zenit Spartans Athletics Dinamo Racing Deportivo Standard
Unity Northern Southern Eastern Western Central Harbour Railway Miners Dockers Millers Potters
Saxons Vikings Wizards Comets Rockets Thunder Storm Lightning Blaze Fire Ice Iron Steel""".split()

START = ["Al", "Bar", "Bel", "Bran", "Cal", "Car", "Dal", "Dun", "El", "Fal", "Gar", "Glen", "Hal",
         "Har", "Kel", "Kin", "Lan", "Lor", "Mar", "Mel", "Nor", "Or", "Pen", "Ros", "Sal", "Tar",
         "Tor", "Val", "Wes", "Wil", "Ash", "Bro", "Cro", "Dor", "Fen", "Hol", "Mor", "Riv", "Sto"]
MIDDLE = ["", "", "a", "e", "i", "o", "an", "en", "er", "in", "or"]
END = ["ton", "ford", "by", "ham", "wick", "field", "mouth", "bury", "dale", "more", "port",
       "stead", "well", "worth", "vale", "mere", "gate", "bridge", "hill", "brook"]


def towns(rng, wanted, taken):
    out = []
    while len(out) < wanted:
        name = rng.choice(START) + rng.choice(MIDDLE) + rng.choice(END)
        if 2 <= len(name) <= 12 and name not in taken:
            taken.add(name)
            out.append(name)
    return out


def main():
    words = sorted(set(CLUB_WORDS))
    taken = set(words)
    words = sorted(words + towns(random.Random(28110), COUNT - len(words), taken))
    assert len(words) == COUNT and words[:2] == ["AC", "AD"], words[:3]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(root, "src", "clans", "clanwords.cpp"), "w", encoding="utf-8") as f:
        f.write("// Written by tools/clans/make_words.py. Frozen: clans store these words by index.\n")
        f.write('#include "clans/clanhelper.h"\n\nnamespace zorv::clans {\n\n')
        f.write("const std::array<const char*, ClanHelper::kWordCount>& ClanHelper::words() {\n")
        f.write("    static const std::array<const char*, kWordCount> table{\n")
        for i in range(0, COUNT, 8):
            f.write("        " + " ".join('"%s",' % w for w in words[i:i + 8]) + "\n")
        f.write("    };\n    return table;\n}\n\n} // namespace zorv::clans\n")


if __name__ == "__main__":
    main()
