#pragma once

#include "match/matchrecords.h"
#include "match/simulationhelper.h"
#include "squad/squadbuilder.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zorv::online {
struct SquadCatalogues;
struct ProEntryKeys;
} // namespace zorv::online

namespace zorv::weekendleague {

using Json = nlohmann::json;

// Card status codes of a queue answer's squad map (card id -> code).
namespace cardstatus {
inline constexpr int kBooked = 1;
inline constexpr int kSentOff = 2;
inline constexpr int kBookedTwice = 21;
// 4 and above: injured for (code - 3) matches.
inline constexpr int kInjuryBase = 3;
} // namespace cardstatus

// Queue answer codes.
namespace queueres {
inline constexpr std::int64_t kQueued = 0;
inline constexpr std::int64_t kMaintenance = 1;
inline constexpr std::int64_t kUpgrade = 2;
inline constexpr std::int64_t kLeagueOver = 3;
inline constexpr std::int64_t kPreviousMatch = 4;
inline constexpr std::int64_t kSquadChanged = 5;
inline constexpr std::int64_t kCheckSquad = 6;
} // namespace queueres

// Request records; an absent field leaves its key out of the payload.
struct ChampQueuePlayer {
    std::optional<std::int64_t> version;
    std::optional<std::vector<std::int64_t>> squad;
    Json toPayload() const;
};

struct ChampSquadInfo {
    std::optional<QString> matchId;
    std::optional<std::int64_t> num;
    std::optional<std::int64_t> badgeId;
    std::optional<QString> name;
    std::optional<std::int64_t> kitId;
    std::optional<std::int64_t> kitCdId;
    std::optional<QString> formation;
    std::optional<std::int64_t> overall;
    std::optional<std::vector<std::int64_t>> squad;
    std::optional<std::vector<std::int64_t>> evolutionBuffer;
    std::optional<bool> withPro;
    Json toPayload() const;
};

// Answer records: every field optional; a present field of another type refuses the whole answer.
struct ChampAddToQueueResponse {
    std::optional<std::int64_t> res;
    std::optional<QString> responseKey;
    std::optional<std::int64_t> rand;
    std::optional<std::map<std::int64_t, std::int64_t>> squadMap;
    static std::optional<ChampAddToQueueResponse> decode(const Json& data);
};

struct ChampResponse {
    std::optional<std::int64_t> loses;
    std::optional<std::int64_t> wins;
    // The server's number of the finished league: the claim key of its prizes.
    std::optional<std::int64_t> leagueId;
    static std::optional<ChampResponse> decode(const Json& data);
};

struct ChampOneRank {
    std::optional<std::int64_t> badgeId;
    std::optional<std::int64_t> diff;
    std::optional<std::int64_t> loses;
    std::optional<QString> name;
    std::optional<std::int64_t> orderNum;
    std::optional<std::int64_t> scored;
    std::optional<std::int64_t> wins;
    static std::optional<ChampOneRank> decode(const Json& data);
};

struct Top100Response {
    std::optional<std::int64_t> day;
    std::optional<std::int64_t> rank;
    std::optional<std::vector<ChampOneRank>> ranks;
    static std::optional<Top100Response> decode(const Json& data);
};

struct ChampProInfo {
    std::optional<QString> infos, parts1, parts2, colors;
    std::optional<std::int64_t> ovr;
    std::optional<std::int64_t> attSho;
    static std::optional<ChampProInfo> decode(const Json& data);
    // The present fields under their own keys.
    Json toJson() const;
};
// Where a match side's "pro<n>" keeps the server's rating of the pro player: "ovr", "attSho",
// "colors", "parts1", "parts2" and "infos".
const online::ProEntryKeys& champProKeys();

struct ClanChampLeaderboard {
    std::optional<std::int64_t> name1, name2;
    std::optional<QString> badge1, badge2, badge3;
    std::optional<std::int64_t> wins, scored, diff, pos;
    static std::optional<ClanChampLeaderboard> decode(const Json& data);
};

struct ClansTop100Response {
    std::optional<std::vector<ClanChampLeaderboard>> top100;
    static std::optional<ClansTop100Response> decode(const Json& data);
};

// One side's fields of a match document.
struct ChampMatchSide {
    std::optional<QString> formation;
    std::optional<QString> name;
    std::optional<std::int64_t> badgeId;
    std::optional<std::int64_t> kitId, kitCdId;
    std::optional<std::int64_t> form, newForm;
    std::optional<std::vector<std::int64_t>> squad;
    std::optional<std::vector<std::int64_t>> evolutionBuffer;
    std::optional<std::int64_t> wins, loses, scored, diff;
    std::optional<ChampProInfo> pro;
    std::optional<std::int64_t> res;
};

// The "CMatch" document the server writes.
struct ChampSimulationMatch {
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> seed;
    ChampMatchSide side1, side2;
    std::optional<bool> finished;
    std::optional<std::vector<match::ChampMatchMinute>> result;

    const ChampMatchSide& side(int n) const { return n == 1 ? side1 : side2; }
    // Neither side refused.
    bool refused() const { return side1.res.value_or(0) != 0 || side2.res.value_or(0) != 0; }
    static std::optional<ChampSimulationMatch> decode(const Json& data);
};
Json toJson(const match::ChampMatchMinute& minute);

// What the match screen plays and stores: the opponent's squad, the match from this side, and
// the player's totals after it.
struct ChampSimulationResultInfo {
    squad::SquadBuilderPtr squadBuilder;
    match::MatchSimulationResultPtr matchSimulationResult;
    std::int64_t wins = 0, loses = 0, scored = 0, diff = 0, form = 0;
    // Own goals first.
    int goals1 = 0, goals2 = 0;
};

// The opponent of side `ownSide` (1 or 2); nothing for another side or a nameless opponent.
std::optional<match::SimulationPlayer> opponentFromMatch(const ChampSimulationMatch& match,
                                                         std::int64_t ownSide);

// The bundle from side `ownSide`, or why it cannot be played ("Wrong matchNum: ", a missing
// field, an unknown event type).
struct ResultOrError {
    std::optional<ChampSimulationResultInfo> info;
    QString error;
};
ResultOrError resultInfoFromMatch(const ChampSimulationMatch& match, std::int64_t ownSide,
                                  const squad::SquadBuilder& ownSquad,
                                  const online::SquadCatalogues& catalogues, std::int64_t presentationSeed);

} // namespace zorv::weekendleague
