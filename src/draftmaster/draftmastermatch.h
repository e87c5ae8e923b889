#pragma once

#include "draft/draftlines.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::draftmaster {

// The opponent as the mode keeps him.
struct DraftMasterPlayer {
    std::optional<QString> uid;
    std::optional<QString> name;
    std::optional<std::int64_t> form;
    std::optional<std::int64_t> badgeId;
    std::optional<std::int64_t> eloRating;
};

// What a finished match tells this device.
struct FinishMatchInfo {
    std::optional<std::vector<std::int64_t>> opponentPlayers;
    std::optional<std::int64_t> opponentTime;
    std::optional<std::int64_t> opponentManagerId;
    std::optional<std::int64_t> opponentOverall;
    std::optional<std::int64_t> myNewEloRating;
    std::optional<std::int64_t> myOverall;
    // The player's own draft time as the server recorded and judged it (it caps a sent time by
    // the time that really passed); a tie of scores goes to the faster of the two recorded times.
    std::optional<std::int64_t> myTime;
};

// The player's end of a finished match: the record, with the new rating, its change and the form.
struct FinishView {
    FinishMatchInfo info;
    std::optional<std::int64_t> newEloRating;
    std::optional<std::int64_t> eloDiff;
    std::optional<std::int64_t> newForm;
};

// One "Match" document: the shared offer, the two seats and, once "finished", the result. Every
// field may be absent; the fields ending in 1 are seat 1's, in 2 seat 2's.
struct DraftMasterMatch {
    struct Seat {
        std::optional<QString> name;
        std::optional<std::int64_t> badgeId;
        std::optional<QString> uid;
        std::optional<std::int64_t> eloRating;
        std::optional<std::int64_t> form;
        std::optional<std::int64_t> time;
        std::optional<std::vector<std::int64_t>> squad;
        std::optional<std::int64_t> managerId;
        std::optional<std::int64_t> overall;
        std::optional<std::int64_t> newEloRating;
        std::optional<std::int64_t> newForm;
    };
    std::optional<std::int64_t> startTime;
    std::optional<QString> formation;
    std::optional<std::int64_t> seed;
    Seat seat1;
    Seat seat2;
    bool finished = false;

    // Nothing (and `error` says why) when a present field has the wrong type.
    static std::optional<DraftMasterMatch> decode(const nlohmann::json& data, QString* error = nullptr);
    const Seat* seat(std::int64_t num) const;
};

// The other seat's player once his name is there; nothing for a seat other than 1 or 2.
std::optional<DraftMasterPlayer> opponentOf(const DraftMasterMatch& match, std::int64_t seat);
// The player's end of a finished match; nothing for a seat other than 1 or 2.
std::optional<FinishView> finishInfoOf(const DraftMasterMatch& match, std::int64_t seat);

// Squads hold one id per slot: eleven starters and twelve on the bench.
inline constexpr int kSquadSlots = 23;

} // namespace zorv::draftmaster
