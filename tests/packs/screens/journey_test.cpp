// From the store's stored packs to a result's detail, by taps: the walkout, the opened pack and
// what the detail's market button does with the card.

#include "packscreenssupport.h"
#include "screentest.h"

#include "base/localization.h"
#include "cards/cardtype.h"
#include "packs/additionalcontentstore.h"
#include "packs/additionalpackservice.h"
#include "packs/packreward.h"
#include "packs/qml/packscreensqml.h"
#include "storage/traderlevellimits.h"
#include "ui/ontheflyobservable.h"

#include <QMetaObject>
#include <QQuickItem>

#include <algorithm>
#include <functional>
#include <set>

namespace zorv::packs {
namespace {

using test::PackScreensWorld;

std::int64_t marketMaximum(std::int64_t level) {
    return level < 2 ? 85 : level + 84;
}
std::int64_t tradeMaximum(std::int64_t level) {
    return level < 7 ? 90 : level + 84;
}

// Every pack list declared at or below `root` in the visual tree reads the stored packs again.
void reloadStored(QQuickItem* root) {
    for (auto* list : root->findChildren<PackStoreModel*>(Qt::FindDirectChildrenOnly))
        QMetaObject::invokeMethod(list, "reloadStored");
    for (QQuickItem* child : root->childItems())
        reloadStored(child);
}

class PackJourney : public zorv::test::ScreenTest {
protected:
    // The harness and its screens outlive the fixture's members.
    ~PackJourney() override { harness.services().put<storage::TraderLevelLimits>(nullptr); }
    void SetUp() override {
        harness.services().put(&limits);
        world.services.cardDao = test::sharedCatalogue().catalogue.cardDao.get();
        world.services.tradeLevel = [this] { return tradeLevel; };
    }

    // Store → stored packs → the pack → its walkout, skipped and ended by a tap → the opened pack.
    PackOpeningSession* openStoredPack(const char* code) {
        world.myPacks->addPack(code);
        QQuickItem* store = harness.load("PacksMenuView", {}, "Zorv.Packs");
        if (!store) return nullptr;
        EXPECT_TRUE(harness.tap("myPacksTab"));
        EXPECT_TRUE(harness.tap(qPrintable(QStringLiteral("storedPack_") + code)));
        EXPECT_TRUE(harness.settleUntil([&] { return harness.item("walkoutStage") != nullptr; }));
        auto* session = zorv::test::findDeclaredObject<PackOpeningSession>(store);
        if (!session) return nullptr;
        // An achievement the pack earned is not told before the walkout has shown the card.
        EXPECT_TRUE(ui::OnTheFlyObservable::of(store).achievementsHeld())
            << "the walkout holds the achievements";
        EXPECT_TRUE(harness.settleUntil([&] { return harness.item("skipButton") != nullptr; }));
        EXPECT_TRUE(harness.tap("skipButton"));
        EXPECT_TRUE(harness.settleUntil([&] { return session->canTap(); }));
        EXPECT_TRUE(harness.tap("walkoutTapArea"));
        EXPECT_TRUE(harness.settleUntil([&] { return harness.item("openedPack") != nullptr; }));
        EXPECT_FALSE(ui::OnTheFlyObservable::of(store).achievementsHeld()) << "and lets them go after it";
        return session;
    }

    // Taps the result's slot and waits for its detail.
    bool openDetail(int slot) {
        if (!harness.tap(qPrintable(QStringLiteral("slot%1").arg(slot)))) return false;
        return harness.settleUntil([&] { return harness.item("resultDetail") != nullptr; });
    }

    void tapSector(int sector) {
        auto* menu = harness.item("resultDetail")->property("menu").value<QQuickItem*>();
        ASSERT_NE(menu, nullptr);
        zorv::test::tapSector(menu, sector);
    }

    PackScreensWorld world{100000, &harness.services()};
    storage::TraderLevelLimits limits{&marketMaximum, &tradeMaximum};
    std::int64_t tradeLevel = 1;
};

// A walkout the player skipped, or watched to its end, offers NEXT, which opens the pack's results
// (a stored 82+ pack: the tunnel of a card of 83 or more is cut short too).
TEST_F(PackJourney, AnEndedWalkoutOffersNextToTheOpenedPack) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        world.myPacks->addPack(QStringLiteral("82+"));
        QQuickItem* store = harness.load("PacksMenuView", {}, "Zorv.Packs");
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(harness.tap("myPacksTab"));
        ASSERT_TRUE(harness.tap("storedPack_82+"));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("walkoutStage") != nullptr; }));
        EXPECT_EQ(harness.item("walkoutNextButton"), nullptr) << "not while the card builds up";
        if (skip) {
            ASSERT_TRUE(harness.settleUntil([&] { return harness.item("skipButton") != nullptr; }));
            ASSERT_TRUE(harness.tap("skipButton"));
            EXPECT_NE(harness.item("walkoutNextButton"), nullptr) << "at once after SKIP";
        }
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("walkoutNextButton") != nullptr; }, 20000));
        ASSERT_TRUE(harness.tap("walkoutNextButton"));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("openedPack") != nullptr; }));
        delete store;
    }
}

// Every pack the game can hand a player, opened as the player opens a stored pack: the store's MY
// PACKS, the pack's cell, its walkout skipped and ended by a tap, the opened pack (a player pick:
// its offer and the card kept). The catalogue's packs are all of them: a prize or reward code,
// a stored row and a downloaded challenge's or objective's reward each name a catalogue pack (the
// start-up and content checks refuse any other), and the reward codes are checked to be among them.
// No mix of cards and badges may stop the game; the walkout shows the pack's best card. A suite of
// its own: the layout pass looks at these screens in the other journeys.
class EveryPackJourney : public PackJourney {
protected:
    // The ids of the downloaded package's cards, above the catalogue's.
    static constexpr std::int64_t kDownloadedIds = 90000000;
};

TEST_F(EveryPackJourney, EveryPackAPlayerCanBeHandedOpensToItsResults) {
    QStringList codes;
    for (const PackPtr& pack : test::sharedCatalogue().packDao.list)
        codes << pack->code.value_or(QString());
    for (PackReward reward : allPackRewards())
        EXPECT_TRUE(codes.contains(rawValueString(reward))) << rawValue(reward) << " is no catalogue pack";
    ASSERT_GE(codes.size(), 200);
    QQuickItem* store = harness.load("PacksMenuView", {}, "Zorv.Packs");
    ASSERT_NE(store, nullptr) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(harness.tap("myPacksTab"));
    auto* session = zorv::test::findDeclaredObject<PackOpeningSession>(store);
    ASSERT_NE(session, nullptr);
    // Taps `name` inside the screen `screen` shows, once it has come to rest.
    const auto tapIn = [&](const char* screen, const char* name) {
        return harness.tapWhenResting(
            [&] { return zorv::test::findVisibleItem(harness.item(screen), name); });
    };
    // Opens the stored pack `code` to its results and back; with `downloaded`, the walkout's card
    // is one the downloaded package brought.
    const auto openToResults = [&](const QString& code, bool downloaded) {
        SCOPED_TRACE((downloaded ? "downloaded content, " : "") + code.toStdString());
        const Pack& pack = world.pack(qPrintable(code));
        const std::size_t ownedBefore = world.service->myCards().size();
        world.myPacks->addPack(code);
        reloadStored(store);
        const QByteArray cell = (QStringLiteral("storedPack_") + code).toUtf8();
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item(cell.constData()) != nullptr; }));
        ASSERT_TRUE(harness.tap(cell.constData()));
        if (pack.isPlayerPick()) {
            // The offered cards turn face up one after the other; the first is kept.
            QQuickItem* first = nullptr;
            ASSERT_TRUE(harness.settleUntil([&] {
                first = harness.item("pickSlot0");
                return first && first->property("cardVisible").toBool();
            })) << "the offer";
            ASSERT_TRUE(harness.tapWhenResting([&] { return harness.item("pickSlot0"); }));
            ASSERT_TRUE(harness.settleUntil([&] { return harness.item("pickSlot0") == nullptr; }));
            EXPECT_EQ(world.service->myCards().size(), ownedBefore + 1) << "the kept card";
            ASSERT_TRUE(tapIn("playerPick", "backButton"));
        } else {
            ASSERT_TRUE(harness.settleUntil([&] { return harness.item("walkoutStage") != nullptr; }));
            ASSERT_TRUE(session->packInfo().has_value());
            const auto& results = *session->packInfo()->cards;
            ASSERT_FALSE(results.empty());
            // The best card walks out, the better of two top cards last; a pack without a card
            // walks out nothing.
            const bool twoTop = results.size() > 1 && results[1].card && results[1].card->overall >= 83;
            const cards::CardPtr& best = twoTop ? results[1].card : results[0].card;
            EXPECT_EQ(session->walkoutCard().value("cardId").toLongLong(), best ? best->id : 0);
            if (downloaded) {
                ASSERT_TRUE(best);
                EXPECT_GE(best->id, kDownloadedIds) << "the walkout shows a downloaded in-form card";
            }
            // SKIP is offered after a second and a half of the walkout: its clock is moved on.
            auto* walkout = harness.item("walkoutStage")->parentItem();
            while (walkout && !walkout->findChild<WalkoutModel*>())
                walkout = walkout->parentItem();
            ASSERT_NE(walkout, nullptr);
            walkout->findChild<WalkoutModel*>()->advanceBy(1500);
            ASSERT_TRUE(harness.settleUntil([&] { return harness.item("skipButton") != nullptr; }));
            ASSERT_TRUE(harness.tap("skipButton"));
            ASSERT_TRUE(harness.settleUntil([&] { return session->canTap(); }));
            ASSERT_TRUE(harness.tap("walkoutTapArea"));
            ASSERT_TRUE(harness.settleUntil([&] { return harness.item("openedPack") != nullptr; }));
            EXPECT_EQ(harness.item("openedPack")->property("resultCount").toInt(), int(results.size()));
            ASSERT_TRUE(tapIn("openedPack", "backButton"));
        }
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("noPacks") != nullptr; }))
            << "back on the emptied stored packs";
        EXPECT_TRUE(world.myPacks->getAllPacks().empty()) << "the stored row is spent";
    };
    for (const QString& code : codes) {
        openToResults(code, false);
        if (HasFatalFailure()) return;
    }

    // Downloaded content adds no packs of its own (its challenges and objectives name catalogue
    // packs, checked above), but its cards reach every pack: a stored package, applied as at
    // start-up, gives every player of a basic card a downloaded in-form card, which the draw
    // hands out in the basic card's place. One pack of each mix opens again: cards only, a card
    // among badges, a player pick.
    UpgradeRequestPack downloadedPackage;
    downloadedPackage.version = 1;
    downloadedPackage.informs.emplace();
    QString players;
    std::int64_t nextId = kDownloadedIds;
    std::set<std::int64_t> withInform;
    for (const cards::CardPtr& card : test::sharedCatalogue().catalogue.cardDao->cards()) {
        if (!card->isBasic() || !withInform.insert(card->playerId).second) continue;
        players += QStringLiteral("%1,dedaolnwoD,%2,%3,80,80,80,80,80,80,TOTW_GOLD,%4,%5,%6\n")
                       .arg(nextId)
                       .arg(card->position.value_or(QStringLiteral("ST")))
                       .arg(std::min<std::int64_t>(card->overall + 1, 99))
                       .arg(card->playerId)
                       .arg(card->nationId)
                       .arg(card->clubId);
        downloadedPackage.informs->push_back(nextId++);
    }
    downloadedPackage.players = players;
    SqliteContentStore contentStore;
    ASSERT_TRUE(contentStore.storeImport({{1, encodeUpgradeRequestPack(downloadedPackage), std::nullopt}},
                                         std::nullopt));
    auto& shared = test::sharedCatalogue();
    AdditionalPackService content({*shared.catalogue.cardDao, shared.catalogue.references(),
                                   [&shared](const QString& code) { return shared.packDao.getPack(code); }},
                                  contentStore, {}, {}, {});
    content.applyStoredContent();
    ASSERT_TRUE(shared.catalogue.cardDao->cardLookup(kDownloadedIds)) << "the package applies";
    for (const char* code : {"gold", "club", "pick_balon_3"}) {
        openToResults(QString::fromLatin1(code), true);
        if (HasFatalFailure()) return;
    }
}

// A jumbo pack lays its 24 results out in the grid; tapping one opens that card's detail.
TEST_F(PackJourney, AResultOfAJumboPackOpensItsDetail) {
    PackOpeningSession* session = openStoredPack("jumbo_gold");
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->packInfo()->cards->size(), 24u);
    ASSERT_NE(harness.item("bigPackGrid"), nullptr) << "more than nine results use the grid";

    ASSERT_TRUE(openDetail(4)) << "the tapped result opens nothing";
    const auto& picked = (*session->packInfo()->cards)[4];
    ASSERT_TRUE(picked.card);
    EXPECT_EQ(harness.item("resultDetail")->property("face").toMap().value("cardId").toLongLong(),
              picked.card->id);
}

// At trader level 1 a card above 85 is refused with the trader level's maximum, as My Cards
// refuses it; the listing dialog never opens.
TEST_F(PackJourney, PutOnSaleOfACardOverTheTraderMaximumIsRefused) {
    PackOpeningSession* session = openStoredPack("87+");
    ASSERT_NE(session, nullptr);
    const auto& cards = *session->packInfo()->cards;
    const auto& informs = test::sharedCatalogue().catalogue.cardDao->droppableInforms();
    int slot = -1;
    for (int i = 0; i < int(cards.size()) && slot < 0; ++i) {
        const auto& card = cards[size_t(i)].card;
        if (card && card->overall > 85 && cards::isTradeable(card->cardType) && !card->usedInSBC &&
            std::find(informs.begin(), informs.end(), card->id) == informs.end())
            slot = i;
    }
    ASSERT_GE(slot, 0) << "the pack guarantees a tradeable card of 87 or more";
    ASSERT_TRUE(openDetail(slot));

    tapSector(2);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("openedPackToast") != nullptr; }));
    EXPECT_EQ(harness.textOf("openedPackToast"),
              base::Localization::format("put_on_sale_over_max_overall", {QStringLiteral("85")}));
    harness.settle(200);
    EXPECT_EQ(harness.item("putOnSaleDialog"), nullptr);

    // A challenge reward is refused as such, before the overall is looked at.
    world.services.isChallengeReward = [&](std::int64_t id) { return id == cards[size_t(slot)].card->id; };
    harness.item("openedPack")->setProperty("toastKey", QString());
    tapSector(2);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("openedPackToast") != nullptr; }));
    EXPECT_EQ(harness.textOf("openedPackToast"), base::Localization::text("card_is_untradeable_in_sbc"));
}

// The header states what the pack was worth as drawn: SELL ALL leaves that amount standing.
TEST_F(PackJourney, SellAllLeavesThePacksValueInTheHeader) {
    PackOpeningSession* session = openStoredPack("87+");
    ASSERT_NE(session, nullptr);
    QQuickItem* value = harness.item("packValue");
    ASSERT_NE(value, nullptr) << "the opened pack states its value";
    const qint64 drawn = value->property("value").toLongLong();
    EXPECT_GT(drawn, 0);
    ASSERT_TRUE(harness.tap("sellAllButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return session->showNavigationButtons(); })) << "sold";
    harness.settle(100);
    ASSERT_NE(harness.item("packValue"), nullptr);
    EXPECT_EQ(harness.item("packValue")->property("value").toLongLong(), drawn);
}

// A store pack bought by taps with a balance one coin short, then with exactly its price: short,
// the list says why and nothing is drawn, stored or taken; at the price it opens and costs the
// price once.
TEST_F(PackJourney, AStorePackOneCoinShortIsRefusedOnScreenAndAtItsPriceOpens) {
    QQuickItem* store = harness.load("PacksMenuView", {}, "Zorv.Packs");
    ASSERT_NE(store, nullptr) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(harness.tap("storeTab"));
    ASSERT_TRUE(harness.tap("tile1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("gridCell0") != nullptr; }));
    const QVariantList offered = harness.item("packGrid")->property("items").toList();
    ASSERT_FALSE(offered.isEmpty());
    const Pack& pack = world.pack(qPrintable(offered.front().toMap().value("code").toString()));
    ASSERT_FALSE(pack.isPlayerPick() || pack.isAdPack());
    const std::int64_t price = pack.getPrice();
    ASSERT_GT(price, 0);

    world.wallet.setCoins(price - 1);
    ASSERT_TRUE(harness.tap("gridCell0"));
    ASSERT_TRUE(harness.tap("buyButton"));
    EXPECT_TRUE(harness.seenOnTop("notEnoughCoinsToast")) << "the refusal says why";
    EXPECT_EQ(harness.textOf("notEnoughCoinsToast"), base::Localization::text("not_enough_coins"));
    harness.settle(300);
    EXPECT_EQ(harness.item("walkoutStage"), nullptr) << "a refused pack opened";
    EXPECT_EQ(world.coins(), price - 1);
    EXPECT_TRUE(world.service->myCards().empty());
    EXPECT_TRUE(world.service->inventoryItemDao().loadAll().empty());
    EXPECT_EQ(world.openedPacks(), 0);

    world.wallet.setCoins(price);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("notEnoughCoinsToast") == nullptr; }));
    ASSERT_TRUE(harness.tap("gridCell0"));
    ASSERT_TRUE(harness.tap("buyButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("walkoutStage") != nullptr; }));
    // The session of the pushed pack list, which declares it.
    PackOpeningSession* session = nullptr;
    for (QQuickItem* at = harness.item("packGrid"); at && !session; at = at->parentItem())
        session = at->findChild<PackOpeningSession*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->packInfo().has_value());
    EXPECT_EQ(session->packCode(), pack.code.value_or(QString()));
    EXPECT_EQ(world.coins(), 0) << "the price is taken once";
    EXPECT_EQ(world.openedPacks(), 1);
    std::size_t owned = 0;
    for (const auto& entry : *session->packInfo()->cards)
        owned += entry.inventoryCard ? 1 : 0;
    EXPECT_EQ(world.service->myCards().size(), owned);
}

// The advert's pack is bought when the advert pays out, however late, by the sequence its tap
// started: nothing opens before the reward, the walkout follows it, and no coin is taken.
TEST_F(PackJourney, AnAdvertsPackOpensWhenTheAdvertPaysOutLater) {
    std::function<void()> reward;
    world.services.showRewarded = [&](std::function<void()> onReward) {
        ++world.adsShown;
        reward = std::move(onReward);
    };
    PackStoreModel store(world.screenParent());
    const QVariantMap adPack = store.pack("86+ads");
    ASSERT_TRUE(adPack.value("adPack").toBool());
    QQuickItem* list = harness.load("PackListView", {{"packs", QVariantList{adPack}}}, "Zorv.Packs");
    ASSERT_NE(list, nullptr) << harness.warnings().join('\n').toStdString();
    auto* session = list->findChild<PackOpeningSession*>();
    ASSERT_NE(session, nullptr);
    const std::int64_t coins = world.coins();

    ASSERT_TRUE(harness.tap("gridCell0"));
    ASSERT_TRUE(harness.tap("buyButton"));
    harness.settle(300);
    ASSERT_EQ(world.adsShown, 1);
    ASSERT_TRUE(reward);
    EXPECT_EQ(harness.item("walkoutStage"), nullptr) << "opened before the reward";
    EXPECT_EQ(world.openedPacks(), 0);

    reward();
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("walkoutStage") != nullptr; }));
    EXPECT_EQ(session->packCode(), "86+ads");
    EXPECT_EQ(session->openings(), 1);
    EXPECT_EQ(world.openedPacks(), 1);
    EXPECT_FALSE(world.service->myCards().empty() && world.service->inventoryItemDao().loadAll().empty());
    EXPECT_EQ(world.coins(), coins);
    EXPECT_EQ(harness.item("packListToast"), nullptr) << "no refusal after a paid-out advert";
}

// The refusals of the market button, in the order they are checked.
TEST(ResultMarketAction, RefusalsComeInTheirOrder) {
    struct Case {
        ResultMarketFacts facts;
        ResultMarketAction action;
        const char* key;
    };
    const auto plain = [] {
        ResultMarketFacts f;
        f.tradeable = true;
        f.overall = 85;
        f.maxListableOverall = 85;
        return f;
    };
    std::vector<Case> cases;
    cases.push_back({plain(), ResultMarketAction::PutOnSale, ""});
    auto f = plain();
    f.onSale = true;
    f.favorite = true;
    cases.push_back({f, ResultMarketAction::RemoveFromSale, ""});
    f = plain();
    f.favorite = true;
    f.droppableInform = true;
    cases.push_back({f, ResultMarketAction::Refused, "cant_market_favourite"});
    f = plain();
    f.droppableInform = true;
    f.challengeReward = true;
    cases.push_back({f, ResultMarketAction::Refused, "card_is_untradeable_event"});
    f = plain();
    f.challengeReward = true;
    f.tradeable = false;
    cases.push_back({f, ResultMarketAction::Refused, "card_is_untradeable_in_sbc"});
    f = plain();
    f.tradeable = false;
    f.overall = 99;
    cases.push_back({f, ResultMarketAction::Refused, "card_is_untradeable"});
    f = plain();
    f.overall = 86;
    cases.push_back({f, ResultMarketAction::Refused, "put_on_sale_over_max_overall"});
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto d = decideResultMarketAction(cases[i].facts);
        EXPECT_EQ(d.action, cases[i].action) << "case " << i;
        EXPECT_EQ(d.refusalKey, QString::fromLatin1(cases[i].key)) << "case " << i;
    }
}

} // namespace
} // namespace zorv::packs
