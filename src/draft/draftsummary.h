#pragma once

#include "cards/card.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace zorv::cards {
class CardLookupProvider;
class NationDao;
class LeagueDao;
} // namespace zorv::cards
namespace zorv::squad {
class SquadBuilder;
}

namespace zorv::draft {

// What the summary of a finished draft shows: chemistry and rating, each line's mean overall and
// best card, the three most frequent nations or leagues. A line without cards leaves its rating
// and card empty; fewer than three links leave the missing ones empty.
struct DraftSummaryModel {
    std::optional<int> chemistry;
    std::optional<int> rating;
    std::optional<int> midfielderRating;
    std::optional<int> defenderRating;
    std::optional<int> strikerRating;
    std::optional<std::int64_t> nationCenterId;
    std::optional<std::int64_t> nationLeftId;
    std::optional<std::int64_t> nationRightId;
    std::optional<std::int64_t> leagueCenterId;
    std::optional<std::int64_t> leagueLeftId;
    std::optional<std::int64_t> leagueRightId;
    std::optional<int> nationCenterCount;
    std::optional<int> nationLeftCount;
    std::optional<int> nationRightCount;
    cards::CardPtr cardLeft;   // best attacker
    cards::CardPtr cardCenter; // best midfielder
    cards::CardPtr cardRight;  // best defender
    std::shared_ptr<squad::SquadBuilder> squadBuilder;

    // Equal counts keep the key that was counted first, so the same squad always shows the same
    // links.
    static DraftSummaryModel build(std::shared_ptr<squad::SquadBuilder> squad,
                                   const cards::CardLookupProvider& cardDao);

    // "f_<nation>" for a nation; for a league "l_<league>" with real names, else "club_0".
    static QString linkImageName(std::int64_t nationId, std::int64_t leagueId, bool realNames = true);
    // A nation's localised name, a league's stored name; empty when unknown.
    static QString linkName(std::int64_t nationId, std::int64_t leagueId, const cards::NationDao* nations,
                            const cards::LeagueDao* leagues);

    int score() const { return chemistry.value_or(0) + rating.value_or(0); }
};

// The draft score of a squad: its rating (with bench for a draft squad) plus the starters'
// chemistry, capped at 33.
int draftScore(const squad::SquadBuilder& squad);

} // namespace zorv::draft
