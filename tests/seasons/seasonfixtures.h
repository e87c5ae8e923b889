/*
 * Builders for the squads, match results and match events that season objective tests feed on. The
 * usual path is makeSquad and makeResult first, then matchEvent, which ties the two together.
 * Cards come from a CardSpec with defaults, so a test states only the values it cares about.
 */
#pragma once

#include "match/matchrecords.h"
#include "seasons/seasonevents.h"
#include "squad/formation.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"

#include <memory>
#include <vector>

namespace zorv::seasons::test {

// Built once on the first call and shared by later ones. The index in the position list is the
// slot number, so slot 0 is LW, 1 is ST and 10 is GK; tests that pick a starter by slot depend on
// this order.
inline squad::SBFormationPtr formation433() {
    static const auto f = [] {
        squad::Formation record;
        record.name = QStringLiteral("4-3-3");
        record.positions = QStringList{"LW", "ST", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"};
        record.links = std::map<QString, std::vector<int>>();
        squad::FormationDao dao({record});
        return dao.formation(QStringLiteral("4-3-3"));
    }();
    return f;
}

// The default id is 1, the same as the starter in slot 0, so bench specs need ids of their own,
// from 12 up, to stay distinct.
struct CardSpec {
    std::int64_t id = 1;
    QString position = QStringLiteral("ST");
    std::int64_t nation = 14;
    std::int64_t league = 1;
    std::int64_t club = 100;
    std::int64_t overall = 80;
    cards::CardType type = cards::CardType::RARE_GOLD;
};

inline squad::SBCardImplPtr makeCard(const CardSpec& s) {
    squad::SBCardImpl::Values v;
    v.cardId = s.id;
    // The player id copies the card id, so two specs with one id also describe one player.
    v.playerId = s.id;
    v.nationId = s.nation;
    v.leagueId = s.league;
    v.clubId = s.club;
    v.overall = s.overall;
    v.position = s.position;
    v.playerName = QStringLiteral("P%1").arg(s.id);
    v.cardType = s.type;
    v.sourceCardType = s.type;
    // All six stats stay at 70 whatever the overall is.
    v.pac = v.sho = v.pas = v.dri = v.def = v.phy = 70;
    return squad::SBCardImpl::init(v);
}

// A 4-3-3 squad: starters in slots 0-10 (ids 1-11, playing their slot's position), bench from 11.
// `tweak` adjusts each starter's spec by slot before it is placed.
template <typename Tweak>
std::shared_ptr<squad::SquadBuilder> makeSquad(Tweak tweak, const std::vector<CardSpec>& bench = {}) {
    auto squad = std::make_shared<squad::SquadBuilder>(formation433(), true);
    const auto f = formation433();
    for (int slot = 0; slot < 11; ++slot) {
        // A fresh spec for each slot, so a change made by the tweak does not carry over to the
        // next one. Id and position are set before the call, which lets the tweak override them.
        CardSpec spec;
        spec.id = slot + 1;
        spec.position = f->positionName(slot);
        if (!tweak(slot, spec)) continue; // false leaves the slot empty
        squad->setCard(slot, makeCard(spec));
    }
    for (std::size_t i = 0; i < bench.size(); ++i)
        squad->setCard(11 + static_cast<int>(i), makeCard(bench[i]));
    return squad;
}
inline std::shared_ptr<squad::SquadBuilder> makeSquad() {
    return makeSquad([](int, CardSpec&) { return true; });
}

// A result with these goals: each entry is (scorer, for the player's side).
struct Goal {
    squad::SBCardImplPtr scorer;
    bool mine = true;
};
// The score is taken as given and not counted from the goals, so a caller who needs the two to
// agree must pass matching values. Goals get minutes 1, 2, 3 and so on, in list order.
inline match::MatchSimulationResult makeResult(int goals1, int goals2, const std::vector<Goal>& goals = {}) {
    match::MatchSimulationResult result(7);
    result.goals1 = goals1;
    result.goals2 = goals2;
    match::MinuteList minutes;
    int minute = 1;
    for (const auto& g : goals) {
        auto m = std::make_shared<match::OneMatchMinute>(minute++);
        auto e = std::make_shared<match::MatchEvent>(match::MatchEventType::GOAL);
        e->player = g.scorer;
        e->forFirstTeam = g.mine;
        m->addEvent(e);
        // Each goal minute also holds a yellow card for the scorer, so code that counts events
        // without looking at their type would get 2 for one goal.
        auto card = std::make_shared<match::MatchEvent>(match::MatchEventType::YELLOW_CARD);
        card->player = g.scorer;
        card->forFirstTeam = g.mine;
        m->addEvent(card);
        minutes.push_back(m);
    }
    result.list = minutes;
    return result;
}

// The event keeps plain pointers to the squad and the result, so both must outlive it. Passing
// makeResult(...) directly as the argument would leave score dangling once the statement ends.
inline SeasonObjectiveMatchEvent matchEvent(const squad::SquadBuilder& squad, MatchType type,
                                            const match::MatchSimulationResult& result) {
    SeasonObjectiveMatchEvent e;
    e.squadBuilder = &squad;
    e.matchType = type;
    e.score = &result;
    return e;
}

} // namespace zorv::seasons::test
