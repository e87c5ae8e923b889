#pragma once

#include "match/simulationhelper.h"
#include "squad/squadbuilder.h"

#include <QString>

#include <vector>

namespace zorv::cards {
class CardDao;
}

namespace zorv::weekendleague {

// The minute list of a match as the league's match document carries it: goals (0), yellow cards
// (1), red cards (2) and injuries (3 + matches out), each with its card and side (true: side 1).
std::vector<match::ChampMatchMinute> champMinutesOf(const match::MatchSimulationResult& result);

// The server's play of a league match: the shared engine over both squads, from the match's seed,
// with the two players' names and ids ordering the teams. No draws and no own goals, so every event
// names a player of the side it counts for.
std::vector<match::ChampMatchMinute> simulateChampionsMatch(const squad::SquadBuilderPtr& squad1,
                                                            const squad::SquadBuilderPtr& squad2,
                                                            std::int64_t seed, const QString& name1,
                                                            const QString& name2, const QString& uid1,
                                                            const QString& uid2, const cards::CardDao& cards);

} // namespace zorv::weekendleague
