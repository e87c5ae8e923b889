// Two screens (or two fast taps) spending the same coins or selling the same card: the second
// action is decided inside its unit of work, against what the first committed.
#include "../fixtures/club/clubworld.h"
#include "../fixtures/packs/drawfixture.h"
#include "club/carddataset.h"
#include "packs/qml/packopening.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::club {
namespace {

using cards::CardType;

class SpendRaceTest : public ::testing::Test {
protected:
    SpendRaceTest()
        : world([] {
            std::vector<cards::CardPtr> list;
            for (int i = 1; i <= 30; ++i)
                list.push_back(test::clubCard(i, CardType::NONRARE_GOLD, 80, 700));
            return list;
        }()) {}

    std::int64_t ownedRows() {
        auto db = world.inventoryDao->open();
        return packs::InventoryDao::table().count(db);
    }

    test::TempHome home;
    test::ClubWorld world;
    storage::GameEnvironmentData& env = world.wallet;
    packs::GameEnvironmentCoins wallet{world.wallet};
};

TEST_F(SpendRaceTest, TheSameCardSoldFromTwoScreensPaysOnce) {
    env.setCoins(0);
    const auto copy = world.own(3);
    const auto addCoins = [this](std::int64_t c) { env.addCoinsNoAchievements(c); };
    ClubPresenter myCards(*world.service, addCoins);
    ClubPresenter cardDetail(*world.service, addCoins);
    packs::ShowPackPresenterImpl openedPack(*world.service, wallet, *world.priceDao, nullptr,
                                            QStringLiteral("GOLD"));

    // Each screen still holds its copy of the card when it sells.
    myCards.sellCard(copy);
    cardDetail.sellCard(copy);
    EXPECT_FALSE(openedPack.quickSell(cards::CardInfo(copy)));
    EXPECT_EQ(env.coins(), 700);
    EXPECT_EQ(ownedRows(), 0);
    EXPECT_TRUE(world.service->myCards().empty());
}

TEST_F(SpendRaceTest, TwoOpeningsOfTheLastCoinsLetOneThroughAndKeepNoCards) {
    const auto pack = packs::test::packBuilder(QStringLiteral("GOLD"), 0, 1000).gold(9).build();
    env.setCoins(1500);
    // The second screen checked the balance before the first one spent it.
    const auto first = world.service->openPackPaying(*pack, wallet, 1000);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    struct StaleWallet : packs::CoinWallet {
        packs::GameEnvironmentCoins& real;
        explicit StaleWallet(packs::GameEnvironmentCoins& r)
            : real(r) {}
        std::int64_t coins() const override { return 1500; } // what the screen last showed
        void spendCoins(std::int64_t amount) override { real.spendCoins(amount); }
    } stale(wallet);
    const auto second = world.service->openPackPaying(*pack, stale, 1000);
    EXPECT_FALSE(second.ok());
    EXPECT_EQ(second.error, "not_enough_coins");
    EXPECT_EQ(env.coins(), 500);
    EXPECT_EQ(ownedRows(), 9);
    EXPECT_EQ(world.service->myCards().size(), 9u);
    EXPECT_EQ(world.state.openedPacks(), 1);
}

} // namespace
} // namespace zorv::club
