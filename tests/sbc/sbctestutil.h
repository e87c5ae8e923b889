/*
 * Builds small, predictable squads and catalogues in memory for tests. A test describes each card
 * as a Spec, card() turns it into a card object, and squadOf() places such cards by slot number in
 * a builder on the shared 4-3-3. References supplies lookup data whose ids cover the Spec
 * defaults: nation 14, league 1 and club 1.
 */
#pragma once

#include "cards/reference.h"
#include "squad/formation.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"

#include <memory>

namespace zorv::sbc::test {

inline squad::SBFormationPtr f433() {
    // Built on the first call and kept for the whole run, so all squads from squadOf() start from
    // this one result.
    static const auto formation = [] {
        squad::Formation record;
        record.name = QStringLiteral("4-3-3");
        record.positions = {"LW", "ST", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"};
        record.links = std::map<QString, std::vector<int>>();
        return squad::FormationDao({record}).formation(QStringLiteral("4-3-3"));
    }();
    return formation;
}

// An aggregate: braces fill the fields in declaration order, so {7, 85} means id 7 and overall 85,
// and a field inserted in between would shift such values.
struct Spec {
    std::int64_t id = 1;
    std::int64_t overall = 80;
    std::int64_t nation = 14;
    std::int64_t league = 1;
    std::int64_t club = 1;
    cards::CardType type = cards::CardType::RARE_GOLD;
    bool male = true;
    std::optional<std::int64_t> inventoryId = std::nullopt;
    QString position = QStringLiteral("CM");
};

inline squad::SBCardImplPtr card(const Spec& s) {
    squad::SBCardImpl::Values v;
    v.cardId = s.id;
    v.inventoryId = s.inventoryId;
    // The id doubles as player id: Spec{7} gives card 7, player 7, named "P7". Two specs left at
    // the default id are therefore the same player.
    v.playerId = s.id;
    v.nationId = s.nation;
    v.leagueId = s.league;
    v.clubId = s.club;
    v.overall = s.overall;
    v.position = s.position;
    v.playerName = QStringLiteral("P%1").arg(s.id);
    v.cardType = s.type;
    v.sourceCardType = s.type;
    // Fixed at 70 whatever the overall, so a spec with overall 90 still has 70 in all six.
    v.pac = v.sho = v.pas = v.dri = v.def = v.phy = 70;
    v.male = s.male;
    return squad::SBCardImpl::init(v);
}

// A squad without persistor holding the given cards in the given slots.
inline std::shared_ptr<squad::SquadBuilder> squadOf(const std::vector<std::pair<int, Spec>>& slots) {
    auto squad = std::make_shared<squad::SquadBuilder>(f433(), true);
    // Cards go in one by one in the order given; slots not listed are left untouched.
    for (const auto& [slot, spec] : slots)
        squad->setCard(slot, card(spec));
    return squad;
}

// Small reference catalogues: nations, leagues and clubs with names.
struct References {
    cards::NationDao nations{{{14, QStringLiteral("england")},
                              {18, QStringLiteral("france")},
                              {45, QStringLiteral("spain")},
                              {54, QStringLiteral("brazil")}}};
    // L3 carries 27, an id absent from the nations above.
    cards::LeagueDao leagues{std::vector<cards::League>{
        {1, QStringLiteral("L1"), 14, 0, true, QStringLiteral("Albion First"), false},
        {2, QStringLiteral("L2"), 45, 0, true, QStringLiteral("Castilla First"), false},
        {3, QStringLiteral("L3"), 27, 0, true, QStringLiteral("Tirreno First"), false},
        {5, QStringLiteral("L5"), 18, 0, true, QStringLiteral("Gallia First"), false}}};
    cards::ClubDao clubs{
        std::vector<cards::Club>{{1, 1, QStringLiteral("AAA"), 0, QStringLiteral("Alpha")},
                                 {2, 1, QStringLiteral("BBB"), 0, QStringLiteral("Beta")},
                                 {5, 2, QStringLiteral("CCC"), 0, QStringLiteral("Gamma")},
                                 {9, 3, QStringLiteral("DDD"), 0, QStringLiteral("Delta")},
                                 {99, 1, QStringLiteral("FBK"), 5, QStringLiteral("Fallback")}}};
};

} // namespace zorv::sbc::test
