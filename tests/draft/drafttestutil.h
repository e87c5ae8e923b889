#pragma once

#include "cards/card.h"
#include "cards/carddao.h"
#include "squad/formation.h"

#include <memory>
#include <vector>

namespace zorv::draft::test {

inline std::unique_ptr<squad::FormationDao>
makeFormations(const std::vector<std::pair<QString, QStringList>>& list) {
    std::vector<squad::Formation> records;
    for (const auto& [name, positions] : list) {
        squad::Formation r;
        r.name = name;
        r.positions = positions;
        r.links = std::map<QString, std::vector<int>>();
        records.push_back(r);
    }
    return std::make_unique<squad::FormationDao>(records);
}

// Six formations, the keeper last as in the shipped file.
inline std::unique_ptr<squad::FormationDao> fixtureFormations() {
    return makeFormations({
        {"4-4-2", {"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"}},
        {"4-3-3", {"LW", "ST", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"}},
        {"3-5-2", {"ST", "ST", "LM", "CDM", "CAM", "CDM", "RM", "CB", "CB", "CB", "GK"}},
        {"4-5-1", {"ST", "LM", "CM", "CAM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"}},
        {"5-3-2", {"ST", "ST", "CM", "CM", "CM", "LB", "CB", "CB", "CB", "RB", "GK"}},
        {"4-2-4", {"LW", "ST", "ST", "RW", "CM", "CM", "LB", "CB", "CB", "RB", "GK"}},
    });
}

inline cards::CardPtr makeCard(std::int64_t id, std::int64_t overall, const QString& position,
                               std::int64_t player = 0, std::int64_t nation = 1,
                               cards::CardType type = cards::CardType::RARE_GOLD, std::int64_t league = 1,
                               std::int64_t club = 1) {
    auto c = std::make_shared<cards::Card>();
    c->id = id;
    c->overall = overall;
    c->position = position;
    c->playerId = player ? player : id;
    c->nationId = nation;
    c->leagueId = league;
    c->clubId = club;
    c->cardType = type;
    c->additionalPositions = QStringList{};
    for (cards::Stat s : cards::kAllStats)
        c->vals.set(s, 70);
    return c;
}

// A small catalogue for the drawer: for each of the twelve positions and every overall 70..99 four
// cards (nation 1..7 in turn), then a few icons, heroes and nation-40 cards. Ids and players follow
// the order of making, so a fault in the pool's order changes the golden draft.
inline std::vector<cards::CardPtr> fixtureCatalogue() {
    static const QStringList positions{"GK",  "RB", "CB", "LB", "CDM", "CM",
                                       "CAM", "RM", "LM", "RW", "LW",  "ST"};
    std::vector<cards::CardPtr> out;
    std::int64_t id = 1000;
    for (const auto& p : positions)
        for (int overall = 99; overall >= 70; --overall)
            for (int k = 0; k < 4; ++k, ++id)
                out.push_back(makeCard(id, overall, p, 0, 1 + id % 7, cards::CardType::RARE_GOLD, 1 + id % 4,
                                       1 + id % 9));
    for (const auto& p : positions) {
        out.push_back(makeCard(id++, 90, p, 0, 40, cards::CardType::RARE_GOLD)); // nation 40, not an icon
        out.push_back(makeCard(id++, 91, p, 0, 40, cards::CardType::LEGEND));    // nation 40 icon
        out.push_back(makeCard(id++, 88, p, 0, 2, cards::CardType::HERO_CLUB));
    }
    return out;
}

} // namespace zorv::draft::test
