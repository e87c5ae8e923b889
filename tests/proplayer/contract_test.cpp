// The pro player's shop and parts as a game reaches them, on the embedded backend and through the
// standalone server (SQLite and PostgreSQL): the server holds the player's offer and sells only
// from it, buys back owned parts wherever they sit, and answers each refusal with its own code.
#include "contracthosts.h"
#include "testsupport.h"

#include "proplayer/proplayerfunctions.h"
#include "proplayer/serverrules.h"
#include "proplayer/shoprules.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::cloud;
using namespace zorv::proplayer;
using backend::Json;

namespace {

constexpr std::uint32_t kSeed = 4242;
constexpr std::int64_t kLevel33 = 12000; // experience of level 33: far more than six parts suit it

std::string text(std::int64_t word) {
    return std::to_string(word);
}

class ProPlayerContract : public test::HostUnderTest {
protected:
    ProPlayerContract()
        : HostUnderTest("p") {}

    void SetUp() override {
        if (!install([this](backend::Backend& b) {
                server::FunctionOptions o;
                o.startingPoints = 5000;
                o.clock = [] { return std::int64_t{2'000'000}; };
                o.shopSeed = [] { return kSeed; };
                server::registerFunctions(b, o);
                installed = &b;
            }))
            return;
        t = client();
        uid = signIn(*t, "G:ann");
        ASSERT_FALSE(uid.isEmpty());
    }

    Json call(const QString& name, const Json& payload) {
        return HostUnderTest::call(*t, uid, name, payload);
    }
    // The stored record, read and changed as the server's own code would (tests set a level).
    std::string path() const { return "proPlayers/" + uid.toStdString(); }
    Json stored() { return installed->documents().get(path()).value_or(Json()); }
    void storeField(const char* key, const Json& value) {
        Json doc = stored();
        doc[key] = value;
        installed->documents().set(path(), doc);
    }
    static ShopList offerOf(const Json& answer) {
        return ProPlayerInventory::fromSerialized({*wordFromText(answer["shopParts1"].get<std::string>()),
                                                   *wordFromText(answer["shopParts2"].get<std::string>())})
            .getParts();
    }
    static ShopList rolled(std::int64_t roll) {
        return ProPlayerInventory::fromSerialized(server::rollOffer(kSeed, roll, kLevel33)).getParts();
    }
    // Saves `player` wearing its parts, with `inventory` beside them.
    bool save(const ProPlayer& player, const ProPlayerInventorySerialized& inventory) {
        const auto w = player.serialize();
        return call("saveProPlayer", Json{{"colors", text(w.colorsLong)},
                                          {"infos", text(w.infosLong)},
                                          {"parts1", text(w.partsLong1)},
                                          {"parts2", text(w.partsLong2)},
                                          {"inventoryParts1", text(inventory.partsLong1)},
                                          {"inventoryParts2", text(inventory.partsLong2)}})["res"] == true;
    }
    Json buy(const PartPtr& part, const ProPlayer& player, const ProPlayerInventory& inventory) {
        const auto inv = inventory.serialize();
        return call("buyProPlayerItem", Json{{"partTypeId", rawValue(part->proPlayerPartType)},
                                             {"itemIndex", part->index},
                                             {"parts1", text(player.serialize().partsLong1)},
                                             {"inventoryParts1", text(inv.partsLong1)},
                                             {"inventoryParts2", text(inv.partsLong2)}});
    }
    Json sell(const PartPtr& part) {
        return call("sellProPlayerItem", Json{{"partTypeId", rawValue(part->proPlayerPartType)},
                                              {"itemIndex", part->index},
                                              {"price", 99999}});
    }

    backend::Backend* installed = nullptr;
    std::unique_ptr<Transport> t;
    QString uid;
};

TEST_P(ProPlayerContract, TheServerHoldsTheOfferAndSellsOnlyFromIt) {
    EXPECT_EQ(call("getProPlayerShop", Json::object())["res"], 1) << "no pro player yet";
    const auto player = ProPlayer::makeDefault(true);
    ASSERT_TRUE(save(*player, {}));
    storeField("exp", kLevel33);

    // The first visit rolls the offer from the kept seed; later visits get the same one.
    const Json first = call("getProPlayerShop", Json::object());
    ASSERT_EQ(first["res"], 0);
    const ShopList offer = offerOf(first);
    EXPECT_EQ(offer, rolled(1));
    EXPECT_EQ(offerOf(call("getProPlayerShop", Json::object())), offer);

    // A part that suits the level but is not on the offer is refused; the answer shows the offer.
    PartPtr unoffered;
    for (const auto& part : ProPlayerPartDao::shared().getPartsForXp(kLevel33))
        if (std::ranges::none_of(offer, [&](const PartPtr& p) { return p && *p == *part; })) unoffered = part;
    ASSERT_TRUE(unoffered);
    ProPlayerInventory inventory;
    const Json refused = buy(unoffered, *player, inventory);
    EXPECT_EQ(refused["res"], server::kNotOffered);
    EXPECT_EQ(refused["points"], 5000);
    EXPECT_EQ(offerOf(refused), offer);

    // An offered part sells once: its entry is emptied on the server.
    const Json bought = buy(offer[2], *player, inventory);
    ASSERT_EQ(bought["res"], server::kBought);
    EXPECT_EQ(bought["points"], 5000 - offer[2]->price());
    auto left = offer;
    left[2] = nullptr;
    EXPECT_EQ(offerOf(bought), left);
    EXPECT_EQ(offerOf(call("getProPlayerShop", Json::object())), left);
    inventory.addToFirstFreeSlot(offer[2]);
    EXPECT_EQ(buy(offer[2], *player, inventory)["res"], server::kNotOffered);

    // The advert's refresh and the daily one roll on from the same seed.
    EXPECT_EQ(offerOf(call("rollProPlayerShop", Json::object())), rolled(2));
    const Json claimed = call("claimRefreshShop", Json::object());
    EXPECT_EQ(claimed["res"], 0);
    EXPECT_EQ(offerOf(claimed), rolled(3));
    EXPECT_EQ(offerOf(call("getProPlayerShop", Json::object())), rolled(3));
    EXPECT_EQ(call("claimRefreshShop", Json::object())["res"], 1);
    EXPECT_EQ(offerOf(call("getProPlayerShop", Json::object())), rolled(3))
        << "a refused claim rolls nothing";

    // Too few points and a full inventory have codes of their own, and carry the balance.
    const ShopList now = rolled(3);
    storeField("points", 1);
    const Json poor = buy(now[0], *player, inventory);
    EXPECT_EQ(poor["res"], server::kTooFewPoints);
    EXPECT_EQ(poor["points"], 1);
    storeField("points", 9000);
    ProPlayerInventory full;
    for (const char* name : {"SOCKS_20", "SOCKS_21", "SOCKS_22", "SOCKS_23", "SOCKS_24", "SOCKS_25"})
        full.addToFirstFreeSlot(ProPlayerPartDao::shared().findPartByName(name));
    storeField("inventoryParts1", text(full.serialize().partsLong1));
    storeField("inventoryParts2", text(full.serialize().partsLong2));
    const Json crowded = buy(now[0], *player, full);
    EXPECT_EQ(crowded["res"], server::kBuyInventoryFull);
    EXPECT_EQ(crowded["points"], 9000);
}

TEST_P(ProPlayerContract, AnOwnedPartSellsWornOrStoredUnderOneRule) {
    // The server sold the player two jerseys; the player wears one, the default jersey and the
    // other copy in the inventory.
    const auto& dao = ProPlayerPartDao::shared();
    auto player = ProPlayer::makeDefault(true);
    ASSERT_TRUE(save(*player, {}));
    ProPlayerInventory owned;
    owned.addToFirstFreeSlot(dao.findPartByName("JERSEY_9"));
    owned.addToFirstFreeSlot(dao.findPartByName("JERSEY_9"));
    storeField("inventoryParts1", text(owned.serialize().partsLong1));
    player->proPlayerPartsOnMyPlayer[ProPlayerPartType::JERSEY]->proPlayerPartName = "JERSEY_9";
    ProPlayerInventory arranged;
    arranged.addToFirstFreeSlot(dao.findPartByName("MALE_JERSEY"));
    arranged.addToFirstFreeSlot(dao.findPartByName("JERSEY_9"));
    ASSERT_TRUE(save(*player, arranged.serialize()));

    const auto jersey = dao.findPartByName("JERSEY_9");
    const auto price = jersey->sellPrice();
    const Json fromSlot = sell(jersey);
    EXPECT_EQ(fromSlot["res"], server::kSold);
    EXPECT_EQ(fromSlot["points"], 5000 + price);
    const Json worn = sell(jersey);
    ASSERT_EQ(worn["res"], server::kSold) << "a worn part sells too";
    EXPECT_EQ(worn["points"], 5000 + 2 * price);

    // Its place on the avatar is empty; the default jersey stays in its slot.
    const auto record = server::storedProPlayerFrom(stored(), path());
    auto shirtless = ProPlayer::clone(*player);
    shirtless->proPlayerPartsOnMyPlayer.erase(ProPlayerPartType::JERSEY);
    EXPECT_EQ(record.avatar, shirtless->serialize());
    ProPlayerInventory left;
    left.addToFirstFreeSlot(dao.findPartByName("MALE_JERSEY"));
    EXPECT_EQ(record.inventory, left.serialize());

    // Nothing owned is left to sell: not the jersey, not the default one, not a face part. The
    // refusal carries the record for the client to take.
    for (const char* name : {"JERSEY_9", "MALE_JERSEY", "HAIR7"}) {
        const Json refused = sell(dao.findPartByName(name));
        EXPECT_EQ(refused["res"], server::kSellRefused) << name;
        EXPECT_EQ(refused["points"], 5000 + 2 * price) << name;
        EXPECT_EQ(refused["record"]["parts1"], text(shirtless->serialize().partsLong1)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, ProPlayerContract, test::kEveryHost, test::HostName{"Server"});

} // namespace
