#pragma once

#include "match/matchrecords.h"

#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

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

// The records through which a game event reaches the season objectives. The reporting mode fills
// the fields its constructor takes; checkers recognise a record by its type and read its fields.
class SeasonObjectiveEvent {
public:
    virtual ~SeasonObjectiveEvent() = default;
};

class SeasonObjectiveMatchEvent final : public SeasonObjectiveEvent {
public:
    SeasonObjectiveMatchEvent() = default;
    SeasonObjectiveMatchEvent(const squad::SquadBuilder& squad, MatchType type,
                              const match::MatchSimulationResult& result)
        : squadBuilder(&squad)
        , matchType(type)
        , score(&result) {}
    const squad::SquadBuilder* squadBuilder = nullptr;
    std::optional<MatchType> matchType;
    const match::MatchSimulationResult* score = nullptr; // the whole result, with its minutes
};

class SeasonObjectiveTournamentFinishEvent final : public SeasonObjectiveEvent {
public:
    SeasonObjectiveTournamentFinishEvent() = default;
    explicit SeasonObjectiveTournamentFinishEvent(std::int64_t wins)
        : winningMatches(wins) {}
    std::optional<std::int64_t> winningMatches;
};

class SeasonObjectiveTradeEvent final : public SeasonObjectiveEvent {
public:
    SeasonObjectiveTradeEvent() = default;
    explicit SeasonObjectiveTradeEvent(bool done)
        : completed(done) {}
    std::optional<bool> completed;
};

class MemoryFinishEvent final : public SeasonObjectiveEvent {
public:
    MemoryFinishEvent() = default;
    explicit MemoryFinishEvent(std::int64_t moves)
        : score(moves) {}
    std::optional<std::int64_t> score;
};

class SeasonObjectivePackOpenEvent final : public SeasonObjectiveEvent {
public:
    SeasonObjectivePackOpenEvent() = default;
    explicit SeasonObjectivePackOpenEvent(const packs::PackInfo& opened)
        : packInfo(&opened) {}
    const packs::PackInfo* packInfo = nullptr;
};

class SBCFinishEvent final : public SeasonObjectiveEvent {
public:
    SBCFinishEvent() = default;
    explicit SBCFinishEvent(const sbc::SquadBuilderChallange& challenge)
        : sbcChallenge(&challenge) {}
    const sbc::SquadBuilderChallange* sbcChallenge = nullptr;
    const squad::SquadBuilder* squadBuilder = nullptr; // left empty by the challenges' report
};

class BuyFinishEvent final : public SeasonObjectiveEvent {
public:
    BuyFinishEvent() = default;
    explicit BuyFinishEvent(QVariant bought)
        : item(std::move(bought)) {}
    QVariant item;
};

class WinDraftEvent final : public SeasonObjectiveEvent {
public:
    WinDraftEvent() = default;
    explicit WinDraftEvent(bool againstBot)
        : withBot(againstBot) {}
    std::optional<bool> withBot;
};

class PackAndPlayEvent final : public SeasonObjectiveEvent {
public:
    PackAndPlayEvent() = default;
    explicit PackAndPlayEvent(std::int64_t won)
        : points(won) {}
    std::optional<std::int64_t> points; // 3 = a win
};

class DuelEvent final : public SeasonObjectiveEvent {
public:
    DuelEvent() = default;
    explicit DuelEvent(std::int64_t won)
        : points(won) {}
    std::optional<std::int64_t> points;
};

class DraftMasterMatchEvent final : public SeasonObjectiveEvent {
public:
    DraftMasterMatchEvent() = default;
    explicit DraftMasterMatchEvent(std::int64_t won)
        : points(won) {}
    std::optional<std::int64_t> points; // 3 = a win
};

// What a mode reports when the player finishes something: one of the records above, posted to
// the hub (`EventManager::post`), which decides what else the kind of record advances.
using GameEvent =
    std::variant<SeasonObjectiveMatchEvent, SeasonObjectiveTournamentFinishEvent, SeasonObjectiveTradeEvent,
                 MemoryFinishEvent, SeasonObjectivePackOpenEvent, SBCFinishEvent, BuyFinishEvent,
                 WinDraftEvent, PackAndPlayEvent, DuelEvent, DraftMasterMatchEvent>;

// Turns one game event into the increment of one objective (0 = the event does not count).
class EventChecker {
public:
    virtual ~EventChecker() = default;
    virtual std::int64_t check(const SeasonObjectiveEvent& event) const = 0;
};
using EventCheckerPtr = std::shared_ptr<const EventChecker>;

} // namespace zorv::seasons
