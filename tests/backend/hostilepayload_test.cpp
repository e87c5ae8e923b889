// Every function the server registers, called with payloads no client sends: each answers, with
// an answer or a refusal, and none fails inside ("internal") or takes the host down.
#include "server/serverconfig.h"

#include "backend/backend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using zorv::backend::Json;

namespace {

// The fields the game's calls carry, each set at once to one kind of value no call takes there.
const char* const kFields[] = {
    "version",
    "tournamentVersion",
    "tournamentNum",
    "formation",
    "teamName",
    "players",
    "flag",
    "kitId",
    "kitCdId",
    "evolutionBuffer",
    "currentRound",
    "responseKey",
    "response",
    "code",
    "name",
    "badgeId",
    "uid1",
    "uid",
    "tradeKey",
    "tradeId",
    "opponentUid",
    "wishlist",
    "m",
    "cardIds",
    "oppCardsIds",
    "offerCoins",
    "oppCoins",
    "coins",
    "cardGuids",
    "bestOverall",
    "kind",
    "itemId",
    "itemGuid",
    "price",
    "requestId",
    "clanId",
    "lgn",
    "badge1",
    "badge2",
    "badge3",
    "kit1",
    "kit2",
    "name1",
    "name2",
    "open",
    "clientClanId",
    "pointsToAdd",
    "upgradeNum",
    "memberId",
    "role",
    "msg",
    "msgId",
    "reaction",
    "pageNum",
    "squadId",
    "groupId",
    "playerIds",
    "scores",
    "matchId",
    "num",
    "squad",
    "nam",
    "badge",
    "kit",
    "kitCd",
    "rand",
    "ovr",
    "withPro",
    "today",
    "day",
    "withSpeedUp",
    "guid",
    "skipped",
    "points",
    "exp",
    "parts1",
    "parts2",
    "infos",
    "colors",
    "inventoryParts1",
    "inventoryParts2",
    "partTypeId",
    "itemIndex",
    "branchNum",
    "nodeNum",
    "leaderboardId",
    "score",
    "limit",
    "maxBytes",
    "versionName",
    "currentUpgradeLvlOnClient",
};

// Sets every listed field to the same value, so whichever field a function reads first has the
// wrong kind. A function that refuses at that first field never reaches the others, and a field
// missing from kFields is only ever tried as absent.
Json everyFieldAs(const Json& value) {
    Json payload = Json::object();
    for (const char* field : kFields)
        payload[field] = value;
    return payload;
}

} // namespace

TEST(HostilePayloads, EveryFunctionAnswersEveryMalformedPayloadWithoutFailingInside) {
    // One backend serves all the calls below, so what an earlier call stored can affect a later
    // one.
    zorv::backend::Backend backend{""};
    zorv::backend::installServerFunctions(backend, zorv::backend::ServerConfig{});
    const auto names = backend.functions().names();
    // With no names the loops below would check nothing and still pass.
    ASSERT_GT(names.size(), 40u);

    // Five payloads that are not objects at all, then an object with every field missing.
    std::vector<Json> payloads = {Json(),  Json::array({1, 2}), Json("text"),
                                  Json(7), Json(true),          Json::object()};
    // 2^63 is one more than a signed 64-bit integer holds, 5000 nines overflow any built-in
    // integer if parsed, and "../a/b" would add segments to a document path built from it.
    for (const Json& value :
         {Json("x"), Json(-1), Json(std::uint64_t(1) << 63), Json(1.5), Json(true), Json::array({"x", -1}),
          Json::object({{"a", 1}}), Json(std::string(5000, '9')), Json("../a/b"), Json("-1")})
        payloads.push_back(everyFieldAs(value));

    // Each function is called 32 times: 6 + 10 payloads, under two uids.
    for (const auto& name : names)
        for (const std::string uid : {"", "hostile"})
            for (const Json& payload : payloads) {
                const auto answer = backend.call(name, payload, uid);
                // The error is read only when the answer is not ok. EXPECT lets the loops go on,
                // so one run lists every failing combination, and the cut at 120 characters keeps
                // the long payloads readable.
                EXPECT_TRUE(answer.ok() || answer.error().code != zorv::backend::errc::internal)
                    << name << " as \"" << uid << "\" with " << payload.dump().substr(0, 120) << ": "
                    << answer.error().message;
            }
}
