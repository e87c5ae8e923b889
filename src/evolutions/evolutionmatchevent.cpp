/*
 * Turns a finished match into the event that evolution progress reads, translating the mode and
 * copying the goals and starters it is given.
 */
#include "evolutions/evolutionmatchevent.h"

#include "match/matchrecords.h"
#include "squad/squadbuilder.h"

namespace zorv::evolutions {

MatchType evolutionMatchType(match::MatchType type) {
    switch (type) {
    case match::MatchType::FRIENDLY:
        return MatchType::FRIENDLY;
    case match::MatchType::FUT_CHAMPIONS_ONLINE:
        return MatchType::FUT_CHAMPIONS_ONLINE;
    case match::MatchType::DRAFT_OFFLINE:
        return MatchType::DRAFT_OFFLINE;
    case match::MatchType::DRAFT_ONLINE:
        return MatchType::DRAFT_ONLINE;
    case match::MatchType::TOURNAMENT:
        return MatchType::TOURNAMENT;
    }
    // Reached only by a value outside the cases above, which then counts as a friendly.
    return MatchType::FRIENDLY;
}

EvolutionMatchEvent makeEvolutionMatchEvent(const squad::SquadBuilder* squad,
                                            std::optional<match::MatchType> matchType,
                                            const match::MatchSimulationResult* result) {
    EvolutionMatchEvent event;
    // Without a mode the event keeps the one it was created with.
    if (matchType) event.matchType = evolutionMatchType(*matchType);
    if (result) {
        event.goals1 = result->goals1;
        event.goals2 = result->goals2;
    }
    // Empty slots are skipped, so a squad with nine filled starting slots gives nine starters, and
    // a position in the list is not a slot number.
    if (squad)
        for (int i = 0; i < squad::SquadBuilder::kStartingSlots; ++i)
            if (const auto& card = squad->cards()[static_cast<size_t>(i)])
                event.starters.push_back({card->inventoryId(), card->cardId()});
    return event;
}

} // namespace zorv::evolutions
