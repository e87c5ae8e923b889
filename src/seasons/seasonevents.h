#pragma once

#include "match/matchrecords.h"

#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>

namespace zorv::squad {
class SquadBuilder;
}
namespace zorv::sbc {
class SquadBuilderChallange;
}
namespace zorv::packs {
class PackInfo;
}

namespace zorv::seasons {

using match::MatchType;

// The records through which a game event reaches the season objectives. The hub fills every field
// it receives; checkers recognise a record by its type and read its fields.
class SeasonObjectiveEvent {
public:
    virtual ~SeasonObjectiveEvent() = default;
};

class SeasonObjectiveMatchEvent final : public SeasonObjectiveEvent {
public:
    const squad::SquadBuilder* squadBuilder = nullptr;
    std::optional<MatchType> matchType;
    const match::MatchSimulationResult* score = nullptr; // the whole result, with its minutes
};

class SeasonObjectiveTournamentFinishEvent final : public SeasonObjectiveEvent {
public:
    std::optional<std::int64_t> winningMatches;
};

class SeasonObjectiveTradeEvent final : public SeasonObjectiveEvent {
public:
    std::optional<bool> completed;
};

class MemoryFinishEvent final : public SeasonObjectiveEvent {
public:
    std::optional<std::int64_t> score;
};

class SeasonObjectivePackOpenEvent final : public SeasonObjectiveEvent {
public:
    const packs::PackInfo* packInfo = nullptr;
};

class SBCFinishEvent final : public SeasonObjectiveEvent {
public:
    const sbc::SquadBuilderChallange* sbcChallenge = nullptr;
    const squad::SquadBuilder* squadBuilder = nullptr; // left empty by the hub
};

class BuyFinishEvent final : public SeasonObjectiveEvent {
public:
    QVariant item;
};

class WinDraftEvent final : public SeasonObjectiveEvent {
public:
    std::optional<bool> withBot;
};

class PackAndPlayEvent final : public SeasonObjectiveEvent {
public:
    std::optional<std::int64_t> points; // 3 = a win
};

class DuelEvent final : public SeasonObjectiveEvent {
public:
    std::optional<std::int64_t> points;
};

class DraftMasterMatchEvent final : public SeasonObjectiveEvent {
public:
    std::optional<std::int64_t> points; // 3 = a win
};

// Turns one game event into the increment of one objective (0 = the event does not count).
class EventChecker {
public:
    virtual ~EventChecker() = default;
    virtual std::int64_t check(const SeasonObjectiveEvent& event) const = 0;
};
using EventCheckerPtr = std::shared_ptr<const EventChecker>;

} // namespace zorv::seasons
