/*
 * Drives the server's task claims and skill node purchases through an in-memory call path and
 * checks the answers and what is stored afterwards. The fixture registers the functions with a
 * clock and a clan bonus that read its own fields, so a test moves time or changes the bonus by
 * assigning a field between calls. A test first stores a pro player for "ann", then sends claims
 * or purchases whose effects add up: experience, points, the day's count and settled offers carry
 * over from one call to the next. The order of the calls within a test therefore decides the
 * expected numbers, and moving or removing one shifts those after it.
 */
#include "backend/backend.h"
#include "proplayer/proplayerfunctions.h"
#include "proplayer/proplayerresult.h"
#include "proplayer/skilltree.h"
#include "proplayer/tasks.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using backend::Json;

namespace {

// Noon of day 20000, so exactly 43200 seconds remain until midnight. The allowance check relies on
// that remainder, and adding another 43200 lands on the first second of the next day.
constexpr std::int64_t kNoon = 20000 * server::kSecondsPerDay + 43200;

class Career : public ::testing::Test {
protected:
    // Both lambdas capture the fixture and read its fields at the time of each call, not at
    // registration. They may do so because the constructor's body runs after every member has been
    // initialised.
    Career() {
        server::FunctionOptions options;
        options.clock = [this] { return now; };
        options.clanBonus = [this](const std::string&) { return clan; };
        server::registerFunctions(backend, options);
    }
    // Checks that the function itself succeeded, which is separate from the "res" inside its data:
    // a refused claim is still a successful call. A failed call yields an empty Json, and the
    // failure names the function.
    Json call(const char* name, const Json& payload, const std::string& uid = "ann") {
        const auto result = backend.functions().call(name, payload, {uid});
        EXPECT_TRUE(result.ok()) << name;
        return result.ok() ? result.data() : Json();
    }
    // Writes the record straight into the document store, bypassing the server functions, so a
    // test can start at any experience. The document belongs to "ann", the default caller; another
    // uid finds no pro player unless a test stores one.
    void storePlayer(std::int64_t exp, std::int64_t points = 100,
                     ProPlayerInventorySerialized inventory = {}) {
        server::StoredProPlayer p;
        p.exp = exp;
        p.points = points;
        p.avatar = ProPlayer::makeDefault(true)->serialize();
        p.inventory = inventory;
        backend.documents().set("proPlayers/ann", server::storedProPlayerJson(p));
    }
    // Builds a claim from a device that wears the default man's parts and believes its inventory
    // is empty. That matches storePlayer's defaults, but stops matching once a claimed part has
    // been stored. The two inventory words are sent in different forms, one as text and one as a
    // number. With the default part type 0 the claim asks for no part.
    Json claim(const std::string& guid, std::int64_t exp, std::int64_t points, Json partType = 0,
               Json index = 0, bool skipped = false) {
        const auto parts1 = ProPlayer::makeDefault(true)->serialize().partsLong1;
        return call("claimTaskNew", Json{{"guid", guid},
                                         {"exp", exp},
                                         {"points", points},
                                         {"partTypeId", partType},
                                         {"itemIndex", index},
                                         {"skipped", skipped},
                                         {"parts1", std::to_string(parts1)},
                                         {"inventoryParts1", "0"},
                                         {"inventoryParts2", 0}});
    }

    backend::Backend backend{""};
    std::int64_t now = kNoon;
    // The first number is the points bonus and the second the experience bonus: {5, 7} below shows
    // up as pointsBonus 5 and expBonus 7.
    server::ClanTaskBonus clan;
};

} // namespace

TEST_F(Career, ClaimsAreBoundedByTheLevelAndCappedPerDay) {
    storePlayer(0); // level 1: experience and points 8..12
    // A part of the player's own level, so the claim that pairs it with 5 points can fail for the
    // points and not for the level. farPart comes from a far higher experience and triggers the
    // level refusal instead.
    const auto part = ProPlayerPartDao::shared().getPartsForXp(0).front();
    const auto type = rawValue(part->proPlayerPartType);
    const auto farPart = ProPlayerPartDao::shared().getPartsForXp(300000).front();
    EXPECT_EQ(claim("a", 13, 10)["res"], server::kClaimRefused) << "experience above 1.2 b";
    EXPECT_EQ(claim("a", 7, 10)["res"], server::kClaimRefused) << "experience below 0.8 b";
    EXPECT_EQ(claim("a", 12, 13)["res"], server::kClaimRefused) << "points above the bound";
    EXPECT_EQ(claim("a", 12, 5, type, part->index)["res"], server::kClaimRefused) << "a part pays no points";
    EXPECT_EQ(claim("a", 12, 0, rawValue(farPart->proPlayerPartType), farPart->index)["res"],
              server::kLevelTooLow);
    EXPECT_EQ(claim("a", 12, 0, 99, 1)["res"], server::kClaimRefused) << "no such part";
    // Six refusals came before this, and none may use up the day's allowance or settle the offer
    // "a", which is claimed successfully next.
    EXPECT_EQ(call("canRefreshTasks", Json::object())["count"], 0) << "refusals use nothing up";

    // Both values lie on the edge of the range 8..12, so the bounds are inclusive. The stored
    // totals move from 0 to 12 experience and from 100 to 108 points.
    const auto first = claim("a", 12, 8);
    EXPECT_EQ(first["res"], server::kClaimed);
    EXPECT_EQ(first["exp"], 12);
    EXPECT_EQ(first["points"], 108);
    EXPECT_EQ(first["count"], 1);
    const auto again = claim("a", 12, 8);
    EXPECT_EQ(again["res"], server::kAlreadyClaimed);
    EXPECT_EQ(again["exp"], 12) << "a repeat pays nothing twice";

    // Experience 12 is level 2: experience 16..24, points 9..13, and that level's parts.
    clan = {5, 7};
    const auto levelTwoPart = ProPlayerPartDao::shared().getPartsForXp(12).front();
    const auto twoType = rawValue(levelTwoPart->proPlayerPartType);
    // The part replaces the points reward, but the clan's points bonus is still paid: points go
    // from 108 to 113, and experience to 12 + 20 + 7 = 39.
    const auto withPart = claim("b", 20, 0, std::to_string(twoType), std::to_string(levelTwoPart->index));
    EXPECT_EQ(withPart["res"], server::kClaimed) << "decimal texts for a part are read too";
    EXPECT_EQ(withPart["expBonus"], 7);
    EXPECT_EQ(withPart["pointsBonus"], 5);
    EXPECT_EQ(withPart["exp"], 12 + 20 + 7);
    EXPECT_EQ(withPart["points"], 108 + 5);
    // Level 3 now. The stored inventory holds the part: a device that does not know it is out of date.
    const auto stale = claim("c", 30, 0, twoType, levelTwoPart->index);
    EXPECT_EQ(stale["res"], server::kDifferentInventory);
    EXPECT_TRUE(stale["record"].contains("inventoryParts1"));
    EXPECT_TRUE(stale["record"].contains("skillTree1"));
    EXPECT_TRUE(parseProPlayerResult(stale["record"]).complete()) << "the device can take the record in";

    clan = {};
    // The stale claim did not settle "c", so the same guid can still be used here. A skip takes
    // one of the day's places as well: a, b, c and d make the count of 4 on the next claim.
    EXPECT_EQ(claim("c", 0, 0, nullptr, nullptr, true)["res"], server::kClaimed) << "a skip names no reward";
    EXPECT_EQ(claim("d", 30, 12)["count"], 4);
    // Refused for the day's limit alone. The offer "e" stays open and is claimed once the day has
    // changed.
    const auto fifth = claim("e", 30, 12);
    EXPECT_EQ(fifth["res"], server::kTooManyTasks);
    const auto allowance = call("canRefreshTasks", Json::object());
    EXPECT_EQ(allowance["res"], 1);
    EXPECT_EQ(allowance["remainingSeconds"], 43200);

    // Midnight itself already belongs to the new day, so the count is back at 0 and a whole day of
    // 86400 seconds remains.
    now = kNoon + 43200; // midnight: a new day
    EXPECT_EQ(call("canRefreshTasks", Json::object()),
              (Json{{"res", 0}, {"count", 0}, {"remainingSeconds", 86400}}));
    EXPECT_EQ(claim("e", 40, 15)["res"], server::kClaimed); // level 5: 39..57 and 13..19
    // The daily count starts over, but the settled guids do not. Clearing both together would let
    // an old offer be paid a second time.
    EXPECT_EQ(claim("a", 10, 10)["res"], server::kAlreadyClaimed) << "yesterday's offer stays settled";
}

TEST_F(Career, OnlyAClaimedTaskCountsTowardTheTradersProTask) {
    storePlayer(0);
    // Level 9's task is five pro player tasks.
    backend.documents().set("TradeLevels/ann", Json{{"level", 9}, {"progress", 0}, {"claimedDay", -1}});
    // Reads the document anew on each call and returns a copy of the value, so every check sees
    // what the latest claim stored.
    const auto progress = [this] { return backend.documents().get("TradeLevels/ann")->at("progress"); };
    EXPECT_EQ(claim("a", 13, 10)["res"], server::kClaimRefused);
    EXPECT_EQ(progress(), 0) << "a refused claim";
    EXPECT_EQ(claim("a", 12, 8)["res"], server::kClaimed);
    EXPECT_EQ(progress(), 1);
    EXPECT_EQ(claim("a", 12, 8)["res"], server::kAlreadyClaimed);
    EXPECT_EQ(claim("b", 0, 0, nullptr, nullptr, true)["res"], server::kClaimed);
    EXPECT_EQ(progress(), 1) << "a repeat and a skip";
}

TEST_F(Career, AFullInventoryAndBadRequestsAreRefusedWithTheTotals) {
    const auto part = ProPlayerPartDao::shared().getPartsForXp(0).front();
    // All slots are filled with a part the level allows. The device's words are then taken from
    // this same inventory, so the claim passes the comparison of inventories and fails for lack of
    // room.
    ProPlayerInventory full;
    for (int i = 0; i < 6; ++i)
        full.setSlot(part, i);
    storePlayer(0, 100, full.serialize());
    const auto parts1 = ProPlayer::makeDefault(true)->serialize().partsLong1;
    const auto words = full.serialize();
    const auto answer = call("claimTaskNew", Json{{"guid", "x"},
                                                  {"exp", 10},
                                                  {"points", 0},
                                                  {"partTypeId", rawValue(part->proPlayerPartType)},
                                                  {"itemIndex", part->index},
                                                  {"skipped", false},
                                                  {"parts1", std::to_string(parts1)},
                                                  {"inventoryParts1", std::to_string(words.partsLong1)},
                                                  {"inventoryParts2", std::to_string(words.partsLong2)}});
    EXPECT_EQ(answer["res"], server::kInventoryFull);
    EXPECT_EQ(answer["points"], 100);
    // A missing guid, a guid of the wrong type and a "skipped" that is not a boolean. Each gets an
    // ordinary refusal that still carries the count, not a failed call.
    for (const Json& bad : {Json::object(), Json{{"guid", 5}}, Json{{"guid", "y"}, {"skipped", "no"}}}) {
        const auto refused = call("claimTaskNew", bad);
        EXPECT_EQ(refused["res"], server::kClaimRefused) << bad.dump();
        EXPECT_TRUE(refused.contains("count"));
    }
    EXPECT_EQ(call("claimTaskNew", Json::object(), "")["res"], server::kClaimRefused);
}

TEST_F(Career, NodesAreBoughtOpenWithAPointAndNeverTwice) {
    storePlayer(100); // level 6: five points
    struct Case {
        std::int64_t branch;
        std::int64_t node;
        std::int64_t expectedRes;
    };
    // The rows run in order against one stored player, and each purchase changes what the next may
    // do. The five points go to 2/9, 2/10, 2/6, 1/0 and 1/7. The repeated 2/6 costs nothing,
    // otherwise 1/7 could not be bought.
    const Case steps[] = {
        {2, 6, server::kSkillRefused},  // locked: none of 1, 5, 10 owned
        {2, 3, server::kSkillRefused},  // no such node
        {7, 0, server::kSkillRefused},  // no such branch
        {2, 10, server::kSkillRefused}, // locked behind 9
        {2, 9, server::kSkillBought},   // a root
        {2, 10, server::kSkillBought},  // opened by 9
        {2, 6, server::kSkillBought},   // opened by 10 alone
        {2, 6, server::kSkillAlreadyOwned}, {1, 0, server::kSkillBought},
        {1, 7, server::kSkillBought},  // the fifth point
        {3, 3, server::kSkillRefused}, // none left
    };
    for (const auto& s : steps) {
        const auto answer = call("buyProPlayerSkillNode", Json{{"branchNum", s.branch}, {"nodeNum", s.node}});
        EXPECT_EQ(answer["res"], s.expectedRes) << s.branch << "/" << s.node;
    }
    EXPECT_EQ(call("buyProPlayerSkillNode", Json{{"branchNum", "2"}, {"nodeNum", 0}})["res"],
              server::kSkillRefused);
    // Words are indexed from 0 and branches from 1, so branch 2 is words[1]. The nodes come back
    // in ascending order, not in the order 9, 10, 6 in which they were bought.
    const auto words = server::storedSkillWords(backend, "ann");
    EXPECT_EQ(nodesOfSkillWord(2, words[1]), (std::vector<std::int64_t>{6, 9, 10}));
    EXPECT_EQ(nodesOfSkillWord(1, words[0]), (std::vector<std::int64_t>{0, 7}));
    // "bob" has no stored document, so there is no experience to draw skill points from.
    EXPECT_EQ(call("buyProPlayerSkillNode", Json{{"branchNum", 1}, {"nodeNum", 1}}, "bob")["res"],
              server::kSkillRefused)
        << "no pro player";
}
