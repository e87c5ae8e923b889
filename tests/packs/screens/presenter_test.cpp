// The presenters' rules over the shipped catalogue: what an opening costs and stores, the next
// pack per source, the sales on the opened pack and the first-run gift. No window is shown.

#include "packscreenssupport.h"

#include "app/appmanager.h"
#include "app/rootviewmodel.h"
#include "base/userdefaults.h"
#include "packs/qml/packscreensqml.h"
#include "storage/databaseutils.h"
#include "storage/table.h"

#include <gtest/gtest.h>

namespace zorv::packs {
namespace {

using test::PackScreensWorld;
using test::sharedCatalogue;

// Scans the shared pack list in order and gives the code of the first player pick with a price
// above zero. The price condition matters to the callers: they set the balance to the price or one
// coin below it, which would prove nothing for a free pick.
QString playerPickCode() {
    for (const PackPtr& p : sharedCatalogue().packDao.list)
        if (p->isPlayerPick() && p->price && *p->price > 0) return *p->code;
    // With no priced pick in the list the result is an empty string, so callers assert that it
    // isn't empty before they look the code up.
    return {};
}

TEST(PresenterTest, APaidOpeningChecksTheBalanceFirstAndTakesExactlyThePrice) {
    PackScreensWorld world;
    const std::int64_t price = world.pack("gold").getPrice();
    // A price of zero would make the balance below negative and turn "exactly the price" into
    // "nothing", so the test stops here rather than pass without meaning.
    ASSERT_GT(price, 0);
    OpenPackPresenterImpl opener(*world.service, world.coinsWallet);

    // One coin short is the closest refusal. With a price of 500 the balance would be 499, and it
    // must still be 499 afterwards, with no card stored and no opening counted.
    world.wallet.setCoins(price - 1);
    const PackOpenResult refused = opener.buyAndOpenPack(world.pack("gold"));
    EXPECT_EQ(refused.error, "not_enough_coins");
    EXPECT_TRUE(world.service->myCards().empty());
    EXPECT_EQ(world.openedPacks(), 0);
    EXPECT_EQ(world.coins(), price - 1);

    // A balance equal to the price has to end at 0. That shows in one step that equality is
    // accepted and that the whole price is taken.
    world.wallet.setCoins(price);
    const PackOpenResult bought = opener.buyAndOpenPack(world.pack("gold"));
    ASSERT_TRUE(bought.packInfo.has_value()) << bought.error.toStdString();
    EXPECT_EQ(world.coins(), 0);
    // The club had no cards before this purchase, so the size of the collection can be compared
    // directly with the size of the pack.
    EXPECT_EQ(world.service->myCards().size(), bought.packInfo->cards->size());
    EXPECT_EQ(world.openedPacks(), 1);

    // Unlike the opener above, this presenter gets a code and a catalogue pointer, not a pack. The
    // remaining checks cover its paid, free and advert openings against the same price.
    ShowPackPresenterImpl presenter(*world.service, world.coinsWallet, *sharedCatalogue().catalogue.priceDao,
                                    &sharedCatalogue().packDao, "gold");
    world.wallet.setCoins(price);
    EXPECT_TRUE(presenter.hasEnoughCoins()) << "a balance equal to the price is enough";
    world.wallet.setCoins(price - 1);
    EXPECT_FALSE(presenter.hasEnoughCoins());
    EXPECT_FALSE(presenter.openPack(false).ok()) << "no negative balance from a next pack";
    EXPECT_EQ(world.coins(), price - 1);
    // The argument tells whether the opening is free. With true, the balance that was refused a
    // line earlier is neither checked nor changed.
    EXPECT_TRUE(presenter.openPack(true).ok());
    EXPECT_EQ(world.coins(), price - 1);
    // The balance is still one coin short here, so the advert opening can't depend on it.
    EXPECT_TRUE(presenter.openAdPack().ok());
}

TEST(PresenterTest, APlayerPickIsPaidOnlyWhenItsCardIsKept) {
    const QString code = playerPickCode();
    ASSERT_FALSE(code.isEmpty());
    PackScreensWorld world;
    const std::int64_t price = world.pack(code.toUtf8().constData()).getPrice();
    // The balance is exactly the price, so that the final 0 proves the pick was charged once and
    // in full.
    world.wallet.setCoins(price);
    PackOpeningSession session(world.screenParent());
    ASSERT_EQ(session.openFromList(code, PackOpeningSession::Shop), "ok");
    EXPECT_TRUE(session.playerPick());
    EXPECT_EQ(world.coins(), price) << "nothing taken before the pick";
    EXPECT_TRUE(world.service->myCards().empty());

    // Lowering the balance between opening and pick shows that keepPick checks the coins itself
    // and doesn't rely on the check made when the pack was opened.
    world.wallet.setCoins(price - 1);
    EXPECT_FALSE(session.keepPick(0)) << "the balance no longer covers it";
    EXPECT_TRUE(world.service->myCards().empty());
    // The refused attempt leaves the pick pending: once the coins are back, the same index can be
    // kept without opening the pack again.
    world.wallet.setCoins(price);
    EXPECT_TRUE(session.keepPick(0));
    EXPECT_EQ(world.coins(), 0);
    EXPECT_EQ(world.service->myCards().size(), 1u);
}

// Two sets of pack services in one process (two engines): a session asks the set its engine
// holds, never the one made last; without a set it offers nothing.
TEST(PresenterTest, ASessionUsesTheServicesOfItsOwnEngine) {
    PackScreensWorld first;
    PackScreensWorld second;
    // The rewardedReady hook reads adReady at the time of the call, so changing it after
    // construction takes effect. Only the first world is changed, which lets the two sessions give
    // different answers.
    first.adReady = false;
    PackOpeningSession firstSession(first.screenParent());
    PackOpeningSession secondSession(second.screenParent());
    EXPECT_FALSE(firstSession.rewardedReady());
    EXPECT_TRUE(secondSession.rewardedReady());
    // The simulated advert pays out inside showRewarded, so the opening has already been counted
    // when this call returns.
    ASSERT_TRUE(firstSession.openAdPack());
    EXPECT_EQ(first.adsShown, 1);
    EXPECT_EQ(second.adsShown, 0);
    EXPECT_EQ(firstSession.openings(), 1);
    EXPECT_EQ(secondSession.openings(), 0);

    // Created without a parent, this session has no engine through which to find services. It must
    // answer with empty or false results instead of failing, and so must the store model below.
    PackOpeningSession outside;
    EXPECT_TRUE(outside.pack().isEmpty());
    EXPECT_FALSE(outside.rewardedReady());
    EXPECT_FALSE(outside.openAdPack()) << "no advert without the game's services";
    PackStoreModel store;
    EXPECT_TRUE(store.groups().isEmpty());
}

TEST(PresenterTest, AStoredPackOpensFreeWhateverTheBalanceAndUsesUpOneRow) {
    PackScreensWorld world(0);
    world.myPacks->addPack("gold");
    // Two rows of one code are stored and the value returned for the second is kept, because
    // openStored needs the row to use up as well as the code.
    const std::int64_t last = world.myPacks->addPack("gold");
    PackOpeningSession session(world.screenParent());
    ASSERT_EQ(session.openStored("gold", last), "ok");
    EXPECT_EQ(world.coins(), 0);
    EXPECT_FALSE(world.service->myCards().empty());
    ASSERT_EQ(world.myPacks->getAllPacks().size(), 1u);
    EXPECT_EQ(world.myPacks->getAllPacks()[0]->count, 1);
    // The next stored pack is offered and opened free, then none is left.
    session.setCanTap(true);
    // The tap ends the walkout, and the next-pack checks below belong to the opened pack. Without
    // setCanTap the tap would be refused until enough time had passed.
    ASSERT_TRUE(session.tap());
    // This only asks; the stored row is used up by nextPack. That's why one row is enough for both
    // this check and the opening that follows.
    EXPECT_TRUE(canOpenNextPack(world.services, world.pack("gold"), PackSource::MY_PACKS));
    EXPECT_TRUE(session.nextPack());
    EXPECT_EQ(world.coins(), 0);
    EXPECT_TRUE(world.myPacks->getAllPacks().empty());
    // With no row left and a balance of 0, neither a stored nor a paid next pack is possible. The
    // advert remains, as this world reports one ready by default.
    EXPECT_FALSE(session.showNextPack());
    EXPECT_TRUE(session.showNextPackAds());
}

// The two functions aren't interchangeable. canOpenNextPack tells whether a next pack may be
// offered, while preOpenNextPack is the step taken before opening it, and for stored packs that
// step uses up a row.
TEST(PresenterTest, NextPackRulesPerSource) {
    PackScreensWorld world;
    const Pack& gold = world.pack("gold");
    const Pack& ads = world.pack("87+ads");
    world.wallet.setCoins(gold.getPrice());
    EXPECT_TRUE(canOpenNextPack(world.services, gold, PackSource::SHOP));
    EXPECT_FALSE(canOpenNextPack(world.services, ads, PackSource::SHOP))
        << "an ad pack never, whatever the coins";
    world.wallet.setCoins(gold.getPrice() - 1);
    EXPECT_FALSE(canOpenNextPack(world.services, gold, PackSource::SHOP));
    EXPECT_FALSE(preOpenNextPack(world.services, gold, PackSource::SHOP));

    // The balance is still one coin short of the price. For this source the two functions answer
    // differently: no next pack is offered by the first, yet the second lets the opening go ahead.
    EXPECT_FALSE(canOpenNextPack(world.services, gold, PackSource::REWARD_VIDEO));
    EXPECT_TRUE(preOpenNextPack(world.services, gold, PackSource::REWARD_VIDEO));

    // Stored packs: two rows, then one, then none.
    world.myPacks->addPack("gold");
    world.myPacks->addPack("gold");
    // Traced with two rows: the first preOpenNextPack leaves one, so canOpenNextPack is true; the
    // second leaves none, so canOpenNextPack is false and a third preOpenNextPack has nothing to
    // take.
    EXPECT_TRUE(preOpenNextPack(world.services, gold, PackSource::MY_PACKS));
    EXPECT_TRUE(canOpenNextPack(world.services, gold, PackSource::MY_PACKS));
    EXPECT_TRUE(preOpenNextPack(world.services, gold, PackSource::MY_PACKS));
    EXPECT_FALSE(canOpenNextPack(world.services, gold, PackSource::MY_PACKS));
    EXPECT_FALSE(preOpenNextPack(world.services, gold, PackSource::MY_PACKS))
        << "no row left: the next one is paid";

    // Lightning rounds: no round model yet, so nothing is offered.
    EXPECT_FALSE(canOpenNextPack(world.services, gold, PackSource::LIGHTING_ROUND));
    EXPECT_FALSE(preOpenNextPack(world.services, gold, PackSource::LIGHTING_ROUND_CLAN));
}

TEST(PresenterTest, AnAdPackFromAListNeedsALoadedAdvertAndOpensOnTheReward) {
    PackScreensWorld world;
    PackOpeningSession session(world.screenParent());
    world.adReady = false;
    // Readiness is checked before the advert is requested, so the refusal leaves adsShown at 0.
    EXPECT_EQ(session.openFromList("87+ads", PackOpeningSession::Shop), "ads_not_ready");
    EXPECT_EQ(world.adsShown, 0);
    world.adReady = true;
    world.adPaysOut = false;
    // "pending" says only that the advert was requested, not that a pack was opened. The same
    // answer comes back below when the reward is paid, so callers must watch the openings counter
    // for the result.
    EXPECT_EQ(session.openFromList("87+ads", PackOpeningSession::Shop), "pending");
    EXPECT_EQ(session.openings(), 0) << "closed without the reward: nothing opened";
    world.adPaysOut = true;
    EXPECT_EQ(session.openFromList("87+ads", PackOpeningSession::Shop), "pending");
    EXPECT_EQ(session.openings(), 1);
    EXPECT_TRUE(session.duringWalkout());
}

// A round pack from the list opens only while the round offers one of its code and the balance
// covers it; a refusal costs nothing, opens nothing and counts nothing.
TEST(PresenterTest, ARoundPackFromAListOpensOnlyWhileTheRoundOffersOne) {
    PackScreensWorld world;
    std::optional<std::int64_t> left;
    int fromList = 0;
    PackScreenServices& s = world.services;
    // The hook captures left by reference, so each later assignment changes what the round offers
    // without installing the hook again.
    s.lightningCount = [&](PackSource, const QString&) { return left; };
    s.lightningPackOpenedFromList = [&] { ++fromList; };
    const std::int64_t before = world.coins();
    for (const auto source : {PackOpeningSession::LightningRound, PackOpeningSession::LightningRoundClan}) {
        // A missing count and a count of 0 must be refused alike. With two sources that makes four
        // refusals, each on a new session so that no state carries over.
        for (const std::optional<std::int64_t> refused :
             {std::optional<std::int64_t>(), std::optional<std::int64_t>(0)}) {
            left = refused;
            PackOpeningSession session(world.screenParent());
            EXPECT_EQ(session.openFromList("gold", source), "no_lighting_round");
            EXPECT_EQ(session.openings(), 0);
        }
    }
    EXPECT_EQ(world.coins(), before);
    EXPECT_EQ(fromList, 0);
    left = 1;
    // Offered, but the balance falls one coin short: refused where the price is taken, with
    // nothing counted for the round and nothing shown.
    world.wallet.setCoins(world.pack("gold").getPrice() - 1);
    {
        PackOpeningSession session(world.screenParent());
        EXPECT_EQ(session.openFromList("gold", PackOpeningSession::LightningRound), "not_enough_coins");
        EXPECT_EQ(session.openings(), 0);
        // The session must not take on the code of a refused pack, or a screen bound to it would
        // show a pack that was not bought.
        EXPECT_TRUE(session.packCode().isEmpty());
        EXPECT_EQ(fromList, 0) << "a refused purchase counts no round pack";
    }
    world.wallet.setCoins(before);
    PackOpeningSession session(world.screenParent());
    EXPECT_EQ(session.openFromList("gold", PackOpeningSession::LightningRound), "ok");
    EXPECT_EQ(session.openings(), 1);
    // The counter goes from 0 to 1 only now, so the round's hook is tied to a successful opening
    // and not to the request.
    EXPECT_EQ(fromList, 1);
}

// Sells on an opened pack of fewer than nine results read no slot past the pack and pay exactly
// the sold results' values.
TEST(PresenterTest, SellingAllOrTheDuplicatesKeepsProtectedResultsAndTheListLength) {
    PackScreensWorld world;
    PackOpeningSession session(world.screenParent());
    ASSERT_EQ(session.openStored("starter_england", world.myPacks->addPack("starter_england")), "ok");
    const int n = static_cast<int>(session.packInfo()->cards->size());
    ASSERT_GT(n, 0);
    session.setCanTap(true);
    ASSERT_TRUE(session.tap());
    session.revealFirstNine();

    // A favourite among the results stays.
    const auto& first = session.packInfo()->cards->front();
    ASSERT_TRUE(first.inventoryCard);
    // The favourite is set on the stored copy after the pack was opened. The sale must therefore
    // respect the present state of that copy.
    world.service->setFavorite(ownedCopy(first), true);
    const std::int64_t before = world.coins();
    // The expected sum is taken before the sale and starts at index 1, leaving out the favourite.
    // Results worth 100, 50 and 20 would give 70.
    std::int64_t expected = 0;
    for (int i = 1; i < n; ++i)
        expected +=
            (*session.packInfo()->cards)[i].computeQuickSellValue(*sharedCatalogue().catalogue.priceDao);
    session.sellAll();
    // Sold results stay in the list as slots that are no longer face up, so indices still match
    // the results of the pack.
    EXPECT_EQ(session.visibleCards().size(), n);
    EXPECT_TRUE(session.isFaceUp(0));
    // The loop runs on to index 11, beyond the end of the pack, where isFaceUp has to answer false
    // instead of reading a result.
    for (int i = 1; i < 12; ++i)
        EXPECT_FALSE(session.isFaceUp(i)) << i;
    EXPECT_EQ(world.coins() - before, expected);
    EXPECT_TRUE(session.showNavigationButtons());
}

TEST(PresenterTest, SellingTheDuplicatesKeepsNewResults) {
    PackScreensWorld world;
    PackOpeningSession session(world.screenParent());
    ASSERT_EQ(session.openStored("gold", world.myPacks->addPack("gold")), "ok");
    session.setCanTap(true);
    ASSERT_TRUE(session.tap());
    session.revealAll();
    // A copy from before the sale keeps the original isNew flags, so the check below doesn't
    // depend on what the sale does to the session's own results.
    const auto cardsCopy = *session.packInfo()->cards;
    session.sellDuplicates();
    const QVariantList visible = session.visibleCards();
    ASSERT_EQ(visible.size(), static_cast<int>(cardsCopy.size()));
    for (size_t i = 0; i < cardsCopy.size(); ++i) {
        if (cardsCopy[i].isNew) {
            EXPECT_TRUE(visible[static_cast<int>(i)].toBool()) << i;
        }
    }
    EXPECT_TRUE(session.hideDups());
    // Selling the duplicates doesn't settle the remaining results, so navigation stays hidden.
    // After sellAll in the test above it is shown.
    EXPECT_FALSE(session.showNavigationButtons()) << "the decision buttons stay";
}

TEST(PresenterTest, ASecondNextTapOnOneScreenOpensNothing) {
    PackScreensWorld world;
    PackOpeningSession session(world.screenParent());
    ASSERT_EQ(session.openFromList("gold", PackOpeningSession::Shop), "ok");
    session.setCanTap(true);
    session.tap();
    // The results are settled first, as a player would do before moving on. The counter is then
    // read, so the comparison below measures the next-pack taps alone.
    session.keepAll();
    const int openings = session.openings();
    EXPECT_TRUE(session.nextPack());
    // The new walkout has replaced the screen: a second tap on the old button opens nothing.
    EXPECT_FALSE(session.nextPack());
    EXPECT_EQ(session.openings(), openings + 1);
    // The next opened-pack screen offers it again.
    session.setCanTap(true);
    session.tap();
    EXPECT_TRUE(session.nextPack());
}

TEST(PresenterTest, TheWalkoutEndsOnATapOnlyOnceItMay) {
    PackScreensWorld world;
    qint64 now = 0;
    PackOpeningSession session(world.screenParent());
    // The clock returns now by reference, so assigning to it moves the session's time without
    // waiting. It is installed before the opening so that the walkout is timed from 0.
    session.setClock([&now] { return now; });
    ASSERT_EQ(session.openFromList("gold", PackOpeningSession::Shop), "ok");
    // setCanTap isn't called in this test, so time alone decides: 3000 ms is below the 5500 ms
    // limit and 6000 ms is above it.
    now = 3000;
    EXPECT_FALSE(session.tap());
    EXPECT_TRUE(session.duringWalkout());
    now = 6000;
    EXPECT_TRUE(session.tap()) << "after 5.5 s even without the completion";
    EXPECT_FALSE(session.duringWalkout());
    EXPECT_FALSE(session.tap()) << "taps on the opened pack are not the walkout's";
}

// A code the catalogue does not know (sent by a screen, or a pack that has since left the
// catalogue) refuses that one opening at every entry point: the game goes on, no stored row is
// used up, no coin moves, no card arrives and no advert is shown for it.
TEST(PresenterTest, AnUnknownPackCodeRefusesItsOpeningAndChangesNothing) {
    const QString pick = playerPickCode();
    ASSERT_FALSE(pick.isEmpty());
    // An empty catalogue stands for one that has lost its packs. The services keep a plain pointer
    // to it, so it is declared outside the loop and outlives each case's world.
    PackDao noPacks;
    noPacks.initWithList({});
    struct World {
        PackScreensWorld world;
        // The member order matters. The session is parented to an object owned by the world, so it
        // must be destroyed first, which declaring it after the world ensures.
        PackOpeningSession session{world.screenParent()};
        std::int64_t storedRow = 0;
        ShowPackPresenterImpl presenter(const PackDao* packs, const QString& code) {
            return {*world.service, world.coinsWallet, *sharedCatalogue().catalogue.priceDao, packs, code};
        }
        // The step a refused next pack follows: a shop pack opened and its walkout over.
        bool openedFromShop() {
            if (session.openFromList("gold", PackOpeningSession::Shop) != u"ok") return false;
            session.setCanTap(true);
            return session.tap();
        }
    };
    // One row of the table. The loop runs before, swaps the catalogue if asked, notes the state,
    // calls refuses and compares. A new entry point needs only a new row.
    struct Case {
        const char* entry;
        // What the player did before (true when it went as it should).
        std::function<bool(World&)> before;
        // The catalogue lacks every code from then on, those opened before included.
        bool catalogueLost;
        // The entry point; true when it refused.
        std::function<bool(World&)> refuses;
    };
    const auto nothing = [](World&) { return true; };
    const std::vector<Case> cases = {
        {"openFromList", nothing, false,
         [](World& w) {
             return w.session.openFromList("no_such_pack", PackOpeningSession::Shop) == u"unavailable";
         }},
        {"openFromList of a round", nothing, false,
         [](World& w) {
             // The world has no round hook, yet the answer is "unavailable" and not
             // "no_lighting_round": the unknown code is reported ahead of the missing round.
             return w.session.openFromList("no_such_pack", PackOpeningSession::LightningRound) ==
                    u"unavailable";
         }},
        {"openStored", nothing, false,
         [](World& w) { return w.session.openStored("no_such_pack", w.storedRow) == u"unavailable"; }},
        {"openStored of a pack gone from the catalogue", nothing, true,
         [](World& w) { return w.session.openStored("gold", w.storedRow) == u"unavailable"; }},
        {"openStarter", nothing, false,
         [](World& w) { return w.session.openStarter("no_such_pack") == u"unavailable"; }},
        {"keepPick",
         [&](World& w) {
             // The balance covers the pick exactly, so the later refusal can't come from a lack of
             // coins. The refusal must also leave the pick open, which playerPick confirms.
             w.world.wallet.setCoins(w.world.pack(pick.toUtf8().constData()).getPrice());
             return w.session.openFromList(pick, PackOpeningSession::Shop) == u"ok";
         },
         true, [](World& w) { return !w.session.keepPick(0) && w.session.playerPick(); }},
        {"nextPack", [](World& w) { return w.openedFromShop(); }, true,
         [](World& w) { return !w.session.nextPack() && !w.session.nextPackClicked(); }},
        {"nextPack of a stored pack",
         [](World& w) {
             // This uses up one of the two stored rows. The other is still there for the next
             // pack, so the refusal comes from the catalogue and not from an empty store.
             if (w.session.openStored("gold", w.storedRow) != u"ok") return false;
             w.session.setCanTap(true);
             return w.session.tap();
         },
         true, [](World& w) { return !w.session.nextPack() && !w.session.nextPackClicked(); }},
        {"nextPackForAd", [](World& w) { return w.openedFromShop(); }, true,
         [](World& w) { return !w.session.nextPackForAd() && !w.session.nextPackClicked(); }},
        {"openAdPack", nothing, true, [](World& w) { return !w.session.openAdPack(); }},
        {"presenter openPack", nothing, false,
         [](World& w) {
             // The catalogue is complete and only the code is unknown, and both the paid and the
             // free opening must refuse. The case with noPacks below turns this round: a known
             // code and an empty catalogue.
             ShowPackPresenterImpl shown = w.presenter(&sharedCatalogue().packDao, "no_such_pack");
             const PackOpening paid = shown.openPack(false);
             const PackOpening free = shown.openPack(true);
             return !paid.ok() && paid.error == u"unavailable" && !free.ok() && free.error == u"unavailable";
         }},
        {"presenter hasEnoughCoins", nothing, false,
         [](World& w) { return !w.presenter(&sharedCatalogue().packDao, "no_such_pack").hasEnoughCoins(); }},
        {"presenter openAdPack", nothing, false,
         [&](World& w) {
             const PackOpening opening = w.presenter(&noPacks, "gold").openAdPack();
             return !opening.ok() && opening.error == u"unavailable";
         }},
        {"presenter without a catalogue", nothing, false,
         [](World& w) { return !w.presenter(nullptr, "gold").openPack(true).ok(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        World w;
        w.world.myPacks->addPack("gold");
        w.storedRow = w.world.myPacks->addPack("gold");
        // The preparation has to run before the swap below, because it opens packs that the full
        // catalogue must still know.
        ASSERT_TRUE(c.before(w));
        if (c.catalogueLost) w.world.services.packDao = &noPacks;
        // Sums the counts instead of the entries, since one entry may stand for several rows of
        // the same code.
        const auto storedRows = [&w] {
            std::int64_t rows = 0;
            for (const MyPackPtr& stored : w.world.myPacks->getAllPacks())
                rows += stored->count;
            return rows;
        };
        // The state is noted only after the preparation, which may itself spend coins, add cards
        // and use a row. What is compared is the refused call alone.
        const std::int64_t rows = storedRows();
        const std::int64_t coins = w.world.coins();
        const std::size_t cards = w.world.service->myCards().size();
        const int openings = w.session.openings();
        const int ads = w.world.adsShown;
        const std::int64_t opened = w.world.openedPacks();

        EXPECT_TRUE(c.refuses(w));
        EXPECT_EQ(storedRows(), rows) << "the stored row stays";
        EXPECT_EQ(w.world.coins(), coins) << "no coin moves";
        EXPECT_EQ(w.world.service->myCards().size(), cards);
        EXPECT_EQ(w.world.openedPacks(), opened);
        EXPECT_EQ(w.session.openings(), openings);
        EXPECT_EQ(w.world.adsShown, ads) << "no advert for a pack that cannot open";
    }
}

TEST(PresenterTest, QuickSellingABadgeDeletesItsRowAndPaysItsRarityValue) {
    PackScreensWorld world;
    const auto& clubs = sharedCatalogue().catalogue.clubDao->clubs();
    auto rare = std::find_if(clubs.begin(), clubs.end(), [](const auto& c) { return c->rarityLevel() == 0; });
    // The iterator is dereferenced below, so the test must stop if no club has level 0.
    ASSERT_NE(rare, clubs.end());
    cards::CardInfo entry;
    entry.club = *rare;
    // The entry carries a club and its stored row instead of a player card. quickSell needs that
    // row to know what to delete, and the club's level 0 gives the 5000 coins expected below.
    entry.inventoryItem = world.service->addItem(*rare);
    ShowPackPresenterImpl presenter(*world.service, world.coinsWallet, *sharedCatalogue().catalogue.priceDao,
                                    &sharedCatalogue().packDao, "gold");
    const std::int64_t before = world.coins();
    presenter.quickSell(entry);
    EXPECT_EQ(world.coins() - before, 5000);
    EXPECT_TRUE(world.service->inventoryItemDao().loadAll().empty());
}

TEST(StoreTest, GroupsHoldListedPacksInCatalogueOrder) {
    const auto& list = sharedCatalogue().packDao.list;
    const auto items = makePackMenuItems(list);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].packSubType, PackSubType::CLASSIC_PACK);
    EXPECT_EQ(items[6].packSubType, PackSubType::PLAYER_PICK);
    for (const auto& item : items) {
        EXPECT_FALSE(item.packs.empty()) << item.titleKey.toStdString();
        size_t last = 0;
        for (const PackPtr& p : item.packs) {
            EXPECT_FALSE(p->hidden.value_or(false));
            // Being an ad pack isn't enough to be left out: only those of the ADS_PACK subtype
            // are. An ad pack of another subtype may appear in its group.
            EXPECT_FALSE(p->isAdPack() && p->packSubType == PackSubType::ADS_PACK);
            // Finds the pack's position in the catalogue by pointer. Positions within a group may
            // not fall: 2, 5, 9 passes, while 5 followed by 2 fails. The order starts afresh for
            // each group.
            const size_t at = std::find(list.begin(), list.end(), p) - list.begin();
            EXPECT_GE(at, last);
            last = at;
        }
    }
}

TEST(StarterTest, NineDifferentClubsOfTheGivenRarities) {
    base::Random random(3);
    const auto clubs = drawStarterClubs(*sharedCatalogue().catalogue.clubDao, random);
    ASSERT_EQ(clubs.size(), 9u);
    std::map<int, int> byLevel;
    std::set<std::int64_t> ids;
    for (const auto& c : clubs) {
        // Levels above 5 are counted as 5, so a club of level 7 would fall in the last bucket. The
        // expected buckets add up to the nine clubs: 2 + 1 + 2 + 2 + 1 + 1.
        ++byLevel[std::min(c->rarityLevel(), 5)];
        // A club without an id is entered as -1, so two of them would merge into one and fail the
        // size check.
        ids.insert(c->id.value_or(-1));
    }
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_EQ(byLevel, (std::map<int, int>{{0, 2}, {1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 1}}));
}

// A run killed after the gift was committed but before "first_open" was written must not give
// the packs again. The graph is this test's own, over defaults it holds: the shared graph keeps the
// standard defaults of the test that built it, which a later test's home replaces and frees.
TEST(FirstRunGiftTest, TheGiftIsStoredOnceEvenWhenTheFlagWasNeverWritten) {
    zorv::test::TempHome home;
    base::UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    app::AppManager app(defaults);
    const QStringList& gift = app::RootViewModel::firstRunPacks();
    // Storing the gift directly, without going through giveFirstRunGift, leaves the state of a run
    // that ended too early: packs stored, flag not written.
    EXPECT_TRUE(app.storeFirstRunGift(gift));
    EXPECT_FALSE(app.storeFirstRunGift(gift)) << "the second run finds the gift stored";
    app::MainMenuHooks hooks;
    // The hook returns true even though the gift was already stored, so giveFirstRunGift treats it
    // as delivered and writes the flag.
    hooks.giftStore = [&app](const QStringList& codes) {
        app.storeFirstRunGift(codes);
        return true;
    };
    app::RootViewModel::giveFirstRunGift(app.defaults(), &hooks);
    // The first call ran without the flag and this one runs with it. Neither may add packs.
    app::RootViewModel::giveFirstRunGift(app.defaults(), &hooks);
    EXPECT_TRUE(app.defaults().boolean("first_open"));
    std::int64_t stored = 0;
    for (const MyPackPtr& g : app.myPacksDao().getAllPacks())
        stored += g->count;
    // 13 is the content of a single gift; storing it a second time would give 26.
    EXPECT_EQ(stored, 13);
}

} // namespace
} // namespace zorv::packs
