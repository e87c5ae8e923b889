#pragma once

#include <nlohmann/json.hpp>

#include <QUuid>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorv::clans {

using Json = nlohmann::json;

// Thrown by the decoders below when an answer does not have the shape of its record; the cloud
// layer turns it into a failed outcome and nothing half-read reaches the model.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A packed 64-bit word as it travels: an optional sign then decimal digits, nothing else, and it
// must fit in 64 bits.
std::optional<std::int64_t> parsePackedWord(const std::string& text);
// Milliseconds since the epoch to whole seconds, truncating toward zero.
inline std::int64_t wireSeconds(std::int64_t milliseconds) {
    return milliseconds / 1000;
}

struct ClanMemberData {
    std::optional<std::string> lgn;
    std::optional<std::string> memberId;
    std::optional<std::int64_t> role;
    std::optional<std::int64_t> joinDate;
    std::optional<bool> me;
    std::optional<std::int64_t> donated;
    std::optional<std::int64_t> lastActiveDate;
    std::int64_t wins = 0;
    std::int64_t scored = 0;
    std::int64_t diff = 0;
};

struct ClanProPlayerData {
    std::optional<std::string> memberId;
    std::optional<std::int64_t> ovr;
    std::optional<std::string> colorsLong;
    std::optional<std::string> partsLong1;
    std::optional<std::string> partsLong2;
    std::optional<std::string> infosLong;
    std::optional<std::int64_t> points;
};

struct ClanData {
    std::optional<std::string> clanId;
    std::optional<std::string> badge1, badge2, badge3;
    std::optional<std::string> kit1, kit2;
    std::optional<std::int64_t> name1, name2;
    std::optional<std::int64_t> upgrade1Lvl, upgrade2Lvl, upgrade3Lvl, upgrade4Lvl;
    std::optional<std::int64_t> clanPoints;
    std::optional<std::int64_t> open;
    std::optional<std::int64_t> elo;
    std::optional<std::int64_t> rank;
    std::optional<std::vector<ClanMemberData>> members;
    std::optional<std::vector<ClanProPlayerData>> proPlayers;
    std::optional<std::int64_t> wins, scored, diff;
};

struct ClanOnListData {
    std::optional<std::string> clanId;
    std::optional<std::string> badge1, badge2, badge3;
    std::optional<std::string> kit1, kit2;
    std::optional<std::int64_t> name1, name2;
    std::optional<std::int64_t> membersCount;
    std::optional<std::string> leaderId;
    std::optional<std::int64_t> upgrade1Lvl, upgrade2Lvl, upgrade3Lvl, upgrade4Lvl;
    std::optional<std::int64_t> rank;
    std::optional<std::int64_t> wins, scored, diff;
};

struct ClanListData {
    std::optional<std::vector<ClanOnListData>> clans;
    std::optional<std::int64_t> pageNum;
    std::optional<std::int64_t> seasonNum;
    std::optional<std::int64_t> remainingSeconds;
};

// The day's best clans as the leaderboard function answers them; the leaderboard screens read
// the entries, the cloud layer only checks that they are there.
struct ClansTop100Response {
    Json ranks;
};

struct LightningClanPack {
    std::optional<std::string> pack;
    std::optional<std::int64_t> count;
};

struct LightningClanResult {
    std::optional<std::string> roundId;
    std::optional<std::int64_t> remaining;
    std::optional<std::vector<LightningClanPack>> packs;
};

struct ReactionOnListData {
    QUuid id = QUuid::createUuid(); // the list's own identity; an "id" in the answer is ignored
    std::optional<std::string> lgn1;
    std::optional<std::string> memberId;
    std::optional<std::string> reaction;
};

struct ReactionsListData {
    std::vector<ReactionOnListData> reactions;
};

// Keyed decoding: an absent or null key leaves an optional field absent, a value of the wrong type
// (or a missing required key) throws RecordError.
ClanMemberData decodeClanMember(const Json& j);
ClanProPlayerData decodeClanProPlayer(const Json& j);
ClanData decodeClanData(const Json& j);
// The server's stored record of a clan (members by "uid") in the shape of a clan answer: each
// member's "memberId" is the uid and `me` marks `myUid`; the record holds no pro players.
Json clanAnswerFromRecord(const Json& stored, const std::string& myUid);
ClanOnListData decodeClanOnList(const Json& j);
ClanListData decodeClanList(const Json& j);
ClansTop100Response decodeClansTop100(const Json& j);
LightningClanResult decodeLightningClanResult(const Json& j);
ReactionsListData decodeReactionsList(const Json& j);

} // namespace zorv::clans
