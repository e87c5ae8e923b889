/*
 * Exercises the server's pro player functions in process: requests go through the backend's
 * function table as JSON, and the answers are checked together with the documents they leave
 * behind. A refusal is still a successful call whose "res" holds a code, while an unreadable
 * record makes the call itself fail. The record sits at proPlayers/<uid> and the career at
 * proPlayerCareer/<uid>, so some tests write those documents directly to reach states the
 * functions would not produce. The last tests follow a stored record into an online entry and from
 * there into an opponent's card.
 */
#include "backend/backend.h"
#include "proplayer/careerflow.h"
#include "proplayer/careerrules.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayerfunctions.h"
#include "proplayer/serverrules.h"
#include "proplayer/skillprogress.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using backend::Json;

namespace {

// Words travel as decimal text: a JSON number in a word's place is rejected, as the damaged record
// with "colors" set to 7 shows below.
std::string text(std::int64_t word) {
    return std::to_string(word);
}

// GoogleTest builds a new fixture for each test, so no record, balance or inventory carries over
// from one test to the next.
class ProFunctions : public ::testing::Test {
protected:
    ProFunctions() { server::registerFunctions(backend, {.startingPoints = 500}); }

    // Checks only that the call did not end in an error; refusals pass through for the test to
    // compare. A test that expects an error has to use backend.functions() itself, because this
    // helper would fail it.
    Json call(const char* name, const Json& payload, const std::string& uid = "ann") {
        const auto result = backend.functions().call(name, payload, {uid});
        EXPECT_TRUE(result.ok()) << name;
        return result.ok() ? result.data() : Json();
    }
    // Packs the avatar's four words and the two inventory words, which saveProPlayer takes
    // together as one arrangement of the player's parts.
    static Json avatarPayload(const ProPlayer& player, const ProPlayerInventorySerialized& inventory) {
        const auto w = player.serialize();
        return Json{{"colors", text(w.colorsLong)},
                    {"infos", text(w.infosLong)},
                    {"parts1", text(w.partsLong1)},
                    {"parts2", text(w.partsLong2)},
                    {"inventoryParts1", text(inventory.partsLong1)},
                    {"inventoryParts2", text(inventory.partsLong2)}};
    }

    backend::Backend backend{""};
};

TEST_F(ProFunctions, SaveThenBuyThenSellOverTheWire) {
    const auto player = ProPlayer::makeDefault(false);
    const auto saved = call("saveProPlayer", avatarPayload(*player, {}));
    ASSERT_EQ(saved["res"], true);
    // The payload carries no points: the first save creates the record with the configured
    // starting balance.
    EXPECT_EQ(saved["record"]["points"], 500);
    EXPECT_EQ(saved["record"]["infos"], text(player->serialize().infosLong));

    // Level 1: a part with bonus 1 (SOCKS_32, price 16) suits; the record's words are decimal texts.
    const auto def = player->serialize();
    // The words tell the server what the client believes it wears and stores. Here that is the
    // default kit and an empty inventory, which is true for the first purchase only.
    const Json buy{{"partTypeId", 5},
                   {"itemIndex", 32},
                   {"parts1", text(def.partsLong1)},
                   {"inventoryParts1", "0"},
                   {"inventoryParts2", "0"}};
    const auto bought = call("buyProPlayerItem", buy);
    EXPECT_EQ(bought["res"], server::kBought);
    EXPECT_EQ(bought["points"], 500 - 16);

    // The same request again comes from an out-of-date inventory: refused, with the stored record.
    const auto stale = call("buyProPlayerItem", buy);
    EXPECT_EQ(stale["res"], server::kBuyRefused);
    // The first purchase is in the stored word: index 32 and kind 5 give 32 * 256 + 5 = 8197,
    // which is 0x2005.
    EXPECT_EQ(stale["record"]["inventoryParts1"], text(0x2005));

    // The price sent along has no effect. The server pays its own sell price of 8, so the balance
    // goes 500 - 16 = 484, then 484 + 8 = 492.
    const auto sold = call("sellProPlayerItem", Json{{"partTypeId", 5}, {"itemIndex", 32}, {"price", 99999}});
    EXPECT_EQ(sold["res"], server::kSold);
    EXPECT_EQ(sold["points"], 500 - 16 + 8);
    // The only copy went with the sale before, so the same request now finds nothing to sell.
    EXPECT_EQ(call("sellProPlayerItem", Json{{"partTypeId", 5}, {"itemIndex", 32}})["res"],
              server::kSellRefused);
}

TEST_F(ProFunctions, BadRequestsAreRefusedAndChangeNothing) {
    // Without the words for the worn and stored parts the server cannot compare inventories, so
    // the purchase is refused.
    EXPECT_EQ(call("buyProPlayerItem", Json{{"partTypeId", 5}, {"itemIndex", 32}})["res"],
              server::kBuyRefused);
    EXPECT_EQ(call("saveProPlayer", Json::object(), "")["res"], false);
    auto payload = avatarPayload(*ProPlayer::makeDefault(true), {});
    // The twenty nines are all digits but exceed what 64 bits can hold, so overflow must be
    // refused just like a stray letter.
    for (const char* bad : {"12x", "", "99999999999999999999"}) {
        // Each round starts from a fresh copy of the valid payload, so "parts2" is the only reason
        // for the refusal.
        auto broken = payload;
        broken["parts2"] = bad;
        EXPECT_EQ(call("saveProPlayer", broken)["res"], false) << bad;
    }
    // Kit the player never bought cannot be saved onto the avatar.
    auto cheat = ProPlayer::makeDefault(true);
    cheat->proPlayerPartsOnMyPlayer[ProPlayerPartType::SHOES]->proPlayerPartName = "SHOES31";
    EXPECT_EQ(call("saveProPlayer", avatarPayload(*cheat, {}))["res"], false);
    // A successful save would have created the document, so its absence covers all the refusals
    // above at once.
    EXPECT_FALSE(backend.documents().get("proPlayers/ann"));

    // A damaged record answers an error (naming the word it lacks, where it lacks one) and is left
    // as it is.
    const std::pair<Json, const char*> damaged[] = {
        {Json{{"points", "lots"}}, ""},
        {Json{{"points", 1}}, "\"colors\" is missing"},
        {Json{{"points", 1}, {"colors", 7}}, "\"colors\" is not a word"},
    };
    for (const auto& [record, named] : damaged) {
        backend.documents().set("proPlayers/ann", record);
        // Called directly because an error is the expected result here. Selling has to read the
        // stored record first, which is where the damage shows.
        const auto result =
            backend.functions().call("sellProPlayerItem", Json{{"partTypeId", 5}, {"itemIndex", 1}}, {"ann"});
        ASSERT_FALSE(result.ok()) << record.dump();
        EXPECT_NE(result.error().message.find(named), std::string::npos) << result.error().message;
        EXPECT_EQ(backend.documents().get("proPlayers/ann"), record);
    }
}

} // namespace

namespace {

// Adds a minimum client version and a clock that the tests move by hand, so a whole day passes
// without waiting.
class ProFetchAndRefresh : public ::testing::Test {
protected:
    ProFetchAndRefresh() {
        server::FunctionOptions options;
        options.minVersion = 250;
        // The lambda reads the member on every call, so raising now between two calls moves the
        // server's time as well.
        options.clock = [this] { return now; };
        server::registerFunctions(backend, options);
    }
    Json call(const char* name, const Json& payload, const std::string& uid = "ann") {
        const auto result = backend.functions().call(name, payload, {uid});
        EXPECT_TRUE(result.ok()) << name;
        return result.ok() ? result.data() : Json();
    }
    // The assertion leaves only this helper when it fails; the calling test carries on and reports
    // its own mismatches.
    void save() {
        const auto w = ProPlayer::makeDefault(true)->serialize();
        ASSERT_EQ(call("saveProPlayer", Json{{"colors", std::to_string(w.colorsLong)},
                                             {"infos", std::to_string(w.infosLong)},
                                             {"parts1", std::to_string(w.partsLong1)},
                                             {"parts2", std::to_string(w.partsLong2)},
                                             {"inventoryParts1", "0"},
                                             {"inventoryParts2", "0"}})["res"],
                  true);
    }
    backend::Backend backend{""};
    // Counted in seconds.
    std::int64_t now = 1'000'000;
};

TEST_F(ProFetchAndRefresh, TheFetchAnswersTheStoredRecordOrWhyNot) {
    // A version below the minimum of 250 gets -2 before the missing record matters; 250 itself is
    // accepted and gets 1, for no pro player.
    EXPECT_EQ(call("getProPlayerWithClan", Json{{"version", 100}})["res"], -2);
    EXPECT_EQ(call("getProPlayerWithClan", Json{{"version", 250}})["res"], 1);
    save();
    const auto found =
        call("getProPlayerWithClan", Json{{"version", 250}, {"withPro", true}, {"infos", "1"}});
    EXPECT_EQ(found["res"], 0);
    // The "infos" sent in the request is ignored: the answer holds the stored word.
    EXPECT_EQ(found["infos"], std::to_string(ProPlayer::makeDefault(true)->serialize().infosLong));
    // No career document exists here, and its skill words then read as 0.
    EXPECT_EQ(found["skillTree6"], 0);
    EXPECT_FALSE(found.contains("clanName1"));
    EXPECT_EQ(call("getProPlayerWithClan", Json{{"version", 250}}, "")["res"], 1);
}

TEST_F(ProFetchAndRefresh, OneFreeRefreshADayToTheSecond) {
    EXPECT_EQ(call("claimRefreshShop", Json::object())["res"], 1); // no pro player yet
    save();
    // Asking does not use up the refresh, so the claim after it still succeeds. In both functions
    // 0 means allowed and 1 refused.
    EXPECT_EQ(call("canRefreshShop", Json::object()), (Json{{"res", 0}, {"remainingSeconds", 0}}));
    EXPECT_EQ(call("claimRefreshShop", Json::object())["res"], 0);
    EXPECT_EQ(call("claimRefreshShop", Json::object())["res"], 1);
    // The wait runs from the claim itself, not from a calendar day: claimed at 1,000,000, the next
    // is free at 1,086,400. After 86,399 seconds one second remains.
    now += 86399;
    EXPECT_EQ(call("canRefreshShop", Json::object()), (Json{{"res", 1}, {"remainingSeconds", 1}}));
    now += 1;
    EXPECT_EQ(call("canRefreshShop", Json::object())["res"], 0);
    EXPECT_EQ(call("claimRefreshShop", Json::object())["res"], 0);
    // The refresh day stays with the record when the avatar is saved again.
    save();
    EXPECT_EQ(call("canRefreshShop", Json::object())["res"], 1);
}

// Online entries are rated from what the server stores: worn parts and the career's skill words.
TEST_F(ProFunctions, TheOnlineEntryIsRatedFromTheStoredRecordOnly) {
    EXPECT_FALSE(server::onlineProEntry(backend, "ann")) << "no pro player";

    auto player = ProPlayer::makeDefault(true);
    player->proPlayerPartsOnMyPlayer[ProPlayerPartType::SHOES]->proPlayerPartName = "SHOES31";
    // Written straight to the documents, since saveProPlayer would refuse the SHOES31 that this
    // player never bought.
    server::StoredProPlayer stored;
    stored.avatar = player->serialize();
    backend.documents().set("proPlayers/ann", server::storedProPlayerJson(stored));
    server::StoredCareer career;
    // The array counts from 0 and tree ids from 1, so index 1 is tree 2; bits 0 and 1 mark the two
    // nodes.
    career.skillTrees[1] = 0b11; // two bought nodes of the shooting tree (id 2)
    backend.documents().set("proPlayerCareer/ann", server::storedCareerJson(career));

    const auto entry = server::onlineProEntry(backend, "ann");
    ASSERT_TRUE(entry);
    const auto nodes = skillNodesFromTreeWord(2, 0b11);
    const auto values = proPlayerAttributes(*player, nodes, skillTreeNodeBonuses);
    // The equality below would also hold if both sides ignored the boots and nodes, so this bound
    // shows that they add something.
    EXPECT_GT(values.at(cards::Stat::Shooting), 60) << "the boots and the shooting nodes both count";
    EXPECT_EQ((*entry)["sho"], values.at(cards::Stat::Shooting));
    EXPECT_EQ((*entry)["ovr"], overallFromAttributes(values));
    EXPECT_EQ((*entry)["partsLong2"], text(stored.avatar.partsLong2));
    EXPECT_EQ((*entry)["infosLong"], text(stored.avatar.infosLong));

    // Every device builds the same card from it.
    const auto card = ProPlayer::opponentCardFromEntry(*entry, {});
    EXPECT_EQ(card.overall, (*entry)["ovr"].get<std::int64_t>());
    // The entry carries the avatar's words unchanged, so decoding and serializing again must give
    // the same four words.
    EXPECT_EQ(card.proPlayer->serialize(), stored.avatar);

    backend.documents().set("proPlayers/ann", Json{{"points", 1}, {"colors", "x"}});
    EXPECT_FALSE(server::onlineProEntry(backend, "ann")) << "a damaged record rates nothing";
}

// Decoding is all or nothing: one bad field discards the whole entry.
TEST(ProOpponentEntry, AnEntryThatDoesNotDecodeGivesTheDefaultCard) {
    const auto words = ProPlayer::makeDefault(false)->serialize();
    const Json good{{"ovr", 70},
                    {"sho", 80},
                    {"colorsLong", text(words.colorsLong)},
                    {"partsLong1", text(words.partsLong1)},
                    {"partsLong2", text(words.partsLong2)},
                    {"infosLong", text(words.infosLong)}};
    // The valid entry is a woman's with an overall of 70, so it differs from the default card in
    // ways the checks below can see.
    const auto woman = ProPlayer::opponentCardFromEntry(good, {});
    EXPECT_EQ(woman.overall, 70);
    EXPECT_EQ(woman.vals.get(cards::Stat::Shooting), 80);
    EXPECT_FALSE(woman.male);

    const std::pair<const char*, Json> broken[] = {
        {"missing", Json::object()},
        {"not an object", Json::array()},
        {"word not decimal", Json{{"colorsLong", "12x"}}},
        {"word as a number", Json{{"partsLong1", 5}}},
        {"overall above 99", Json{{"ovr", 100}}},
        {"shooting 0", Json{{"sho", 0}}},
    };
    for (const auto& [what, change] : broken) {
        Json entry = good;
        // A non-empty object overwrites single fields of the valid entry, while the empty object
        // and the array replace it entirely.
        if (change.is_object() && !change.empty())
            entry.update(change);
        else
            entry = change;
        const auto card = ProPlayer::opponentCardFromEntry(entry, {});
        // The default card has overall 45, id -1 and the default male avatar, so nothing of the
        // woman's otherwise valid entry may survive.
        EXPECT_EQ(card.overall, 45) << what;
        EXPECT_EQ(card.id, -1) << what;
        ASSERT_TRUE(card.proPlayer) << what;
        EXPECT_EQ(card.proPlayer->serialize(), ProPlayer::makeDefault(true)->serialize()) << what;
    }
}

} // namespace
