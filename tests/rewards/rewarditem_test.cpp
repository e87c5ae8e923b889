/*
 * Builds pack, card and coin rewards on a small club world and checks what claiming them changes:
 * stored packs, owned cards and a coin balance. The fixture fills RewardServices with pointers to
 * its own members, and the items reach storage and catalogues through them. RewardLedger pays a
 * whole list under a key once, and dailyRewards builds a fixed list from the same services. The
 * closing tests cover the CodesUtils text helpers without the fixture.
 */
#include "rewards/codesutils.h"
#include "rewards/dailyrewards.h"
#include "rewards/rewarditem.h"

#include "../fixtures/club/clubworld.h"
#include "packs/packdao.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::rewards {
namespace {

using cards::CardType;

class RewardItemTest : public ::testing::Test {
protected:
    RewardItemTest()
        : world({test::clubCard(10, CardType::RARE_GOLD, 88, 1000)}) {
        packDao.initWithList(packs::PackDao::createPacks());
        // services only borrows these pointers. It is declared last, so it is destroyed before the
        // members it points to.
        services.myPacksDao = world.myPacks.get();
        services.packDao = &packDao;
        services.cardService = world.service.get();
        services.cardDao = world.cardDao.get();
        services.wallet = &world.wallet;
    }

    // Expands each group into one entry per pack, so two packs of the same code give two entries
    // and size() counts packs, not groups.
    std::vector<QString> storedPacks() const {
        std::vector<QString> codes;
        for (const auto& group : world.myPacks->getAllPacks())
            for (std::int64_t i = 0; i < group->count; ++i)
                codes.push_back(group->packCode);
        return codes;
    }

    test::TempHome home;
    test::ClubWorld world;
    packs::PackDao packDao;
    base::UserDefaults defaults;
    // Built on defaults, which must therefore be declared first. It is a different object from
    // world.wallet, the wallet that services names.
    storage::GameEnvironmentData environment{&defaults};
    RewardServices services;
};

TEST_F(RewardItemTest, EachKindPaysOnlyWhenClaimed) {
    const PackRewardItem pack(services, QStringLiteral("88+"));
    const CardRewardItem card(services, 10);
    const CoinsRewardItem coins(2500, &environment);
    const auto before = environment.coins();
    // The items already exist at this point, so building one must pay nothing.
    EXPECT_TRUE(storedPacks().empty());
    EXPECT_TRUE(world.service->myCards().empty());

    pack.claim();
    card.claim();
    coins.claim();

    EXPECT_EQ(storedPacks(), std::vector<QString>{"88+"});
    // Must be an ASSERT: the next line takes begin(), which is not valid to dereference on an
    // empty collection.
    ASSERT_EQ(world.service->myCards().size(), 1u);
    const auto& owned = world.service->myCards().begin()->second;
    EXPECT_EQ(owned.card->id, 10);
    EXPECT_TRUE(owned.inventoryCard->firstOwner);
    EXPECT_EQ(environment.coins(), before + 2500);
    // A second object on the same defaults has to read the balance from storage, not from the
    // first one's memory.
    EXPECT_EQ(storage::GameEnvironmentData(&defaults).coins(), before + 2500); // committed, not only shown
}

// Coins made with the game's services pay into its wallet, whose screens see the new balance; made
// without one (a tool) they are still paid, into the same stored balance.
TEST_F(RewardItemTest, CoinsPayIntoTheWalletOfTheServicesTheyAreMadeWith) {
    const auto before = world.wallet.coins();
    int published = 0;
    QObject::connect(&world.wallet, &storage::GameEnvironmentData::coinsChanged, [&] { ++published; });
    EXPECT_TRUE(CoinsRewardItem::make(services, 700)->claim());
    EXPECT_EQ(world.wallet.coins(), before + 700);
    // Checked before the second claim, so exactly one signal belongs to the first payment.
    EXPECT_EQ(published, 1);

    EXPECT_TRUE(CoinsRewardItem::make({}, 700)->claim());
    // Two payments of 700; the second shows up in this wallet although its item was never given
    // it.
    EXPECT_EQ(world.wallet.coins(), before + 1400);
}

TEST_F(RewardItemTest, NamesAndPicturesComeFromTheCatalogues) {
    EXPECT_EQ(PackRewardItem(services, QStringLiteral("90+")).getName(), QStringLiteral("90+ Pack"));
    EXPECT_EQ(PackRewardItem(services, QStringLiteral("90+")).getImage().value("image").toString(),
              QStringLiteral("image://art/pack_plus90"));
    EXPECT_EQ(CardRewardItem(services, 10).getName(), QStringLiteral("Player 10"));
    // Thousands are grouped, so 100000 gets a comma and 999 none.
    EXPECT_EQ(CoinsRewardItem(100000, &environment).getName(), QStringLiteral("100,000 Coins"));
    EXPECT_EQ(CoinsRewardItem(999, &environment).getName(), QStringLiteral("999 Coins"));

    // The third argument turns on both forceTrueName and showName; left out, showName is false.
    const QVariantMap view = CardRewardItem(services, 10, true).getView();
    EXPECT_EQ(view.value("kind").toString(), QStringLiteral("card"));
    EXPECT_TRUE(view.value("forceTrueName").toBool());
    EXPECT_TRUE(view.value("showName").toBool());
    EXPECT_FALSE(CardRewardItem(services, 10).getImage().value("showName").toBool());
}

TEST_F(RewardItemTest, UnknownPackCodeIsStoredAndShowsNoName) {
    const PackRewardItem unknown(services, QStringLiteral("no_such_pack"));
    EXPECT_TRUE(unknown.getName().isEmpty());
    EXPECT_FALSE(unknown.getImage().value("image").toString().isEmpty()); // a neutral wrapper, no gap
    // The claim does not look the code up first, so a code missing from the catalogue is stored as
    // it stands.
    unknown.claim();
    EXPECT_EQ(storedPacks(), std::vector<QString>{"no_such_pack"});
}

TEST_F(RewardItemTest, LedgerPaysAKeyOnceWithItsRecord) {
    // The coin item is built directly to pay into environment; make(services, ...) would use
    // world.wallet and leave the balance checked below unchanged.
    const RewardList rewards{PackRewardItem::make(services, QStringLiteral("86+")),
                             std::make_shared<CoinsRewardItem>(100, &environment),
                             CardRewardItem::make(services, 10)};
    const auto before = environment.coins();
    const RewardLedger ledger;
    EXPECT_FALSE(ledger.isClaimed(QStringLiteral("code:ABC")));
    EXPECT_TRUE(ledger.claimOnce(QStringLiteral("code:ABC"), rewards));
    // The same list under the same key is refused as a whole; the totals below would be doubled if
    // any item were paid again.
    EXPECT_FALSE(ledger.claimOnce(QStringLiteral("code:ABC"), rewards));
    EXPECT_TRUE(ledger.isClaimed(QStringLiteral("code:ABC")));
    EXPECT_EQ(storedPacks().size(), 1u);
    EXPECT_EQ(world.service->myCards().size(), 1u);
    EXPECT_EQ(environment.coins(), before + 100);

    // Another key is a claim of its own.
    EXPECT_TRUE(ledger.claimOnce(QStringLiteral("code:XYZ"),
                                 {PackRewardItem::make(services, QStringLiteral("86+"))}));
    EXPECT_EQ(storedPacks().size(), 2u);
}

TEST_F(RewardItemTest, DailyRewardsAreFiveDaysOfPacksAndCoinsNamedFromTheServicesGiven) {
    const RewardList days = dailyRewards(services);
    ASSERT_EQ(days.size(), 5u);
    const struct {
        int day;
        const char* pack;
        std::int64_t coins;
    } expected[] = {{1, "86+", 0}, {2, nullptr, 100000}, {3, "88+", 0}, {4, nullptr, 200000}, {5, "90+", 0}};
    for (const auto& e : expected) {
        // Days count from 1 and the list from 0, so day 5 is at index 4; the size check above
        // keeps this in range.
        const auto& item = days[static_cast<size_t>(e.day - 1)];
        if (e.pack) {
            const auto* pack = dynamic_cast<const PackRewardItem*>(item.get());
            ASSERT_NE(pack, nullptr) << "day " << e.day;
            EXPECT_EQ(pack->packCode, QString::fromLatin1(e.pack));
        } else {
            const auto* coins = dynamic_cast<const CoinsRewardItem*>(item.get());
            ASSERT_NE(coins, nullptr) << "day " << e.day;
            EXPECT_EQ(coins->coins, e.coins);
            // Compares addresses, so another wallet object with the same balance would not pass.
            EXPECT_EQ(coins->gameEnvironmentData, services.wallet) << "paid into the given wallet";
        }
    }
    EXPECT_EQ(days[0]->getName(), QStringLiteral("86+ Pack"));
    EXPECT_TRUE(dailyRewards({})[0]->getName().isEmpty()) << "no catalogue given: no name";
}

// Accented letters and full-width digits are refused although Unicode classes them as letters and
// digits. Empty text passes, so a caller that needs a code has to test for emptiness itself.
TEST(CodesUtils, AlphanumericIsAsciiLettersAndDigitsOnly) {
    const struct {
        const char16_t* text;
        bool ok;
    } cases[] = {{u"", true},      {u"ABC123", true}, {u"abcXYZ09", true}, {u"AB C", false},
                 {u"AB-1", false}, {u"Ä1", false},    {u"１２", false},    {u"x\n", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CodesUtils::isAlphanumeric(QString::fromUtf16(c.text)), c.ok)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(CodesUtils, RandomCharactersDrawFromTheAlphabet) {
    std::set<QChar> seen;
    for (int i = 0; i < 50; ++i) {
        // The length is the second argument minus the first: 5 - 0 gives 5 characters, and 2 to 8
        // below gives 6.
        const QString code = CodesUtils::randomCharacters(0, 5, CodesUtils::kCodeAlphabet);
        ASSERT_EQ(code.size(), 5);
        for (const QChar c : code) {
            EXPECT_TRUE(CodesUtils::kCodeAlphabet.contains(c));
            seen.insert(c);
        }
    }
    EXPECT_GT(seen.size(), 10u); // not one character over and over
    EXPECT_EQ(CodesUtils::randomCharacters(2, 8, QStringLiteral("A")), QStringLiteral("AAAAAA"));
    // Equal bounds ask for no characters and give an empty string.
    EXPECT_TRUE(CodesUtils::randomCharacters(0, 0, QStringLiteral("A")).isEmpty());
    // With characters to draw and nothing to draw from, the call stops the program instead of
    // returning a short code.
    EXPECT_FATAL_STOP(CodesUtils::randomCharacters(0, 5, QString()), "empty alphabet");
}

} // namespace
} // namespace zorv::rewards
