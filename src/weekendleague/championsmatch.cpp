/*
 * Plays a match between two squads and flattens the simulator's result into rows of minute, card
 * id, type code and side. The simulation feeds straight into the converter, which keeps the order
 * of minutes and events.
 */
#include "weekendleague/championsmatch.h"

#include "match/matchsimulator.h"
#include "squad/simulatorsquad.h"

namespace zorv::weekendleague {

std::vector<match::ChampMatchMinute> champMinutesOf(const match::MatchSimulationResult& result) {
    using T = match::MatchEventType;
    std::vector<match::ChampMatchMinute> out;
    if (!result.list) return out;
    for (const auto& minute : *result.list) {
        for (const auto& e : minute->matchEvents) {
            std::int64_t type = -1;
            if (e->matchEventType == T::GOAL) type = 0;
            if (e->matchEventType == T::YELLOW_CARD) type = 1;
            if (e->matchEventType == T::RED_CARD) type = 2;
            // The code carries the injury's length: 2 matches give 5, while 0 and 1 both give 4,
            // so 3 never appears.
            if (e->matchEventType == T::INJURY) type = 3 + std::max(1, e->injuryMatches);
            // Other event types still hold -1 and are dropped; the null checks must come before
            // the dereferences below.
            if (type < 0 || !e->player || !e->forFirstTeam) continue;
            out.push_back({minute->requireMinute(), e->player->sbCardId(), type, *e->forFirstTeam});
        }
    }
    return out;
}

std::vector<match::ChampMatchMinute>
simulateChampionsMatch(const squad::SquadBuilderPtr& squad1, const squad::SquadBuilderPtr& squad2,
                       std::int64_t seed, const QString& name1, const QString& name2, const QString& uid1,
                       const QString& uid2, const cards::CardDao& cards) {
    auto first = std::make_shared<squad::SimulatorSquadFromBuilder>(squad1, cards);
    auto second = std::make_shared<squad::SimulatorSquadFromBuilder>(squad2, cards);
    // Squads, names and uids must keep the same order, first side before second.
    match::MatchSimulator simulator(first, second, seed, name1, name2, uid1, uid2);
    simulator.withoutOwnGoals = true;
    const auto result = simulator.simulateMatch(false);
    return champMinutesOf(*result);
}

} // namespace zorv::weekendleague
