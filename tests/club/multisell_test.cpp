/*
 * Checks selling many cards or badges at once, from choosing them to deleting their rows. The
 * service sorts the club into eight categories and leaves out protected copies. A sell job then
 * deletes rows on a worker, while payment, removal from the club and progress signals run as steps
 * on the thread that owns the job. That thread must keep processing events, or the steps never run
 * and the job does not end.
 */
#include "club/multisell.h"

#include "../fixtures/club/clubworld.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace zorv::club {
namespace {

using cards::CardType;

class MultiSellTest : public ::testing::Test {
protected:
    // One card for each rule: bronze, silver and gold, an icon, a hero, and card 60 for the
    // evolved case. The prices differ, so a wrong sum points to the wrong card.
    MultiSellTest()
        : world({test::clubCard(10, CardType::RARE_BRONZE, 60, 100),
                 test::clubCard(20, CardType::NONRARE_SILVER, 70, 300),
                 test::clubCard(30, CardType::RARE_GOLD, 85, 770),
                 test::clubCard(40, CardType::CENTURIONS_ICON, 90, 910),
                 test::clubCard(50, CardType::HERO_CLUB, 86, 900),
                 test::clubCard(60, CardType::PRO, 80, 500)}) {}

    // The position in the result is the category index, which the tests below rely on.
    std::vector<std::int64_t> counts() const {
        std::vector<std::int64_t> out;
        for (const auto& s : MultiSellService(*world.service).computeStats())
            out.push_back(s.howManyCards);
        return out;
    }
    std::int64_t rows() {
        auto db = world.inventoryDao->open();
        return packs::InventoryDao::table().count(db);
    }
    // Runs the event loop until the job ends (or a generous guard elapses).
    void waitFor(SellJob& job) {
        QElapsedTimer guard;
        guard.start();
        // Processing events is what lets the job's steps run, so a plain sleep here would stall
        // it. The loop gives up after 20 seconds, and the worker is waited for only afterwards.
        while (job.running() && guard.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        job.waitForWorker();
    }

    test::TempHome home;
    test::ClubWorld world;
};

TEST_F(MultiSellTest, CategoriesKeepOneCopyAndSkipProtectedCards) {
    // An empty club still gives all eight categories, each with zero.
    EXPECT_EQ(counts(), std::vector<std::int64_t>(8, 0));
    for (int i = 0; i < 3; ++i)
        world.own(30); // three gold copies
    auto favourite = world.own(20);
    world.service->setFavorite(favourite, true);
    world.own(20); // the other silver copy is a duplicate
    world.own(10);
    world.own(10)->onSale = true; // walked second and on sale: no bronze duplicate
    world.own(40);
    world.own(40); // icons never appear
    world.own(50);
    world.own(50); // heroes give one special duplicate
    auto evolved = world.own(60);
    evolved->setEvolved(true);
    world.own(60); // the evolved copy is walked first and kept
    world.service->addItem(world.clubDao->findById(46));
    world.service->addItem(world.clubDao->findById(46));
    world.service->addItem(world.clubDao->findById(47));

    // Positions 0 to 2 count bronze, silver and gold copies, 3 to 5 their duplicates, 6 special
    // duplicates and 7 badge duplicates. The favourite silver and the bronze on sale are left out,
    // giving 1, 1 and 3. Duplicates keep one copy per card: three golds give 2, the hero and card
    // 60 give one each, and two badges of club 46 give 1.
    EXPECT_EQ(counts(), (std::vector<std::int64_t>{1, 1, 3, 0, 1, 2, 2, 1}));
    const MultiSellService service(*world.service);
    // Stops before 7 because badges are not cards and have a list of their own.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(service.listCardsToSell(i).size(), static_cast<size_t>(counts()[static_cast<size_t>(i)]))
            << i;
    EXPECT_EQ(service.listBadgeDuplicates().size(), 1u);
    // Indices outside the categories give an empty list.
    EXPECT_TRUE(service.listCardsToSell(8).empty());
    EXPECT_TRUE(service.listCardsToSell(-1).empty());

    const auto stats = service.computeStats();
    EXPECT_EQ(stats[2].howManySc, 3 * 770);
    EXPECT_EQ(stats[7].howManySc, 500) << "a rarity 2 badge";
    // Asserted, because the next line dereferences it.
    ASSERT_TRUE(stats[2].bestCard);
    EXPECT_EQ(stats[2].bestCard->getCardId(), 30);
}

TEST_F(MultiSellTest, WorkerDeletesRowsWhileTheUiThreadPaysAndReadsTheClub) {
    constexpr int kCards = 150;
    std::vector<packs::InventoryCardPtr> toSell;
    for (int i = 0; i < kCards; ++i)
        toSell.push_back(world.own(30));
    // Must survive the sale, which is why the club holds 151 copies at the start.
    world.own(20); // not sold
    std::int64_t paid = 0;
    int lastReported = 0;
    bool orderKept = true;
    SellJob job(*world.service, world.service->inventoryItemDao(),
                [&](std::int64_t coins) { paid += coins; });
    QObject::connect(&job, &SellJob::progressChanged, [&](int sold, int total) {
        // Each step must raise the count by exactly one. After the first, 151 - 1 = 150 copies are
        // left, so a step that reported before removing its copy would fail.
        orderKept = orderKept && sold == lastReported + 1 && total == kCards;
        lastReported = sold;
        // The club already lacks every sold copy when its step runs.
        orderKept = orderKept && world.service->myCards().size() == static_cast<size_t>(kCards + 1 - sold);
    });
    bool afterSaleRan = false;
    job.afterSale = [&] { afterSaleRan = true; };
    int finishedSold = -1;
    QObject::connect(&job, &SellJob::finished, [&](int sold, int) { finishedSold = sold; });

    job.start(toSell);
    // A count above zero proves that the club was really read while the job was running.
    std::size_t reads = 0;
    QElapsedTimer guard;
    guard.start();
    while (job.running() && guard.elapsed() < 20000) {
        // The UI thread keeps reading the club while the worker runs.
        for (const auto& copy : world.service->listInventoryCards())
            reads += copy->card ? 1 : 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    // The row count below is read only once the worker has ended.
    job.waitForWorker();

    EXPECT_GT(reads, 0u);
    EXPECT_TRUE(orderKept);
    EXPECT_TRUE(afterSaleRan);
    EXPECT_EQ(finishedSold, kCards);
    // 150 * 770 = 115500, so each copy is paid exactly once.
    EXPECT_EQ(paid, kCards * 770);
    EXPECT_EQ(world.service->myCards().size(), 1u);
    EXPECT_EQ(rows(), 1);
}

TEST_F(MultiSellTest, CancelStopsBeforeTheNextItemAndReportsWhatWasSold) {
    std::vector<packs::InventoryCardPtr> toSell;
    for (int i = 0; i < 10; ++i)
        toSell.push_back(world.own(30));
    // The empty callback means nothing is paid; this test looks only at what gets deleted.
    SellJob job(*world.service, world.service->inventoryItemDao(), {});
    QObject::connect(&job, &SellJob::progressChanged, [&](int sold, int) {
        // Cancels from inside the second step. The test expects exactly two rows gone, so the
        // worker must not delete a third before that step is done.
        if (sold == 2) job.cancel();
    });
    int reported = -1, total = -1;
    QObject::connect(&job, &SellJob::finished, [&](int s, int t) {
        reported = s;
        total = t;
    });
    job.start(toSell);
    waitFor(job);
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(total, 10);
    EXPECT_EQ(world.service->myCards().size(), 8u);
    EXPECT_EQ(rows(), 8) << "no row of an unsold card is deleted";
}

TEST_F(MultiSellTest, BadgesArePaidByRarityAndAnEmptyListFinishesAtOnce) {
    auto a = world.service->addItem(world.clubDao->findById(45)); // rarity 0
    auto b = world.service->addItem(world.clubDao->findById(45));
    std::int64_t paid = 0;
    SellJob job(*world.service, world.service->inventoryItemDao(),
                [&](std::int64_t coins) { paid += coins; });
    // Badges go in the second list, and the first one for cards may be empty.
    job.start({}, {a, b});
    waitFor(job);
    // Two rarity 0 badges at 5000 each.
    EXPECT_EQ(paid, 10000);
    EXPECT_TRUE(world.service->inventoryItemDao().loadAll().empty());

    int finished = -1;
    QObject::connect(&job, &SellJob::finished, [&](int sold, int) { finished = sold; });
    // The same job is started again after it has ended. With nothing to sell it must still send
    // finished, or a waiting screen would stay open; the initial -1 shows that the signal came.
    job.start({}, {});
    waitFor(job);
    EXPECT_EQ(finished, 0);
}

TEST_F(MultiSellTest, DestroyingARunningJobNeitherHangsNorTouchesTheClubLater) {
    std::vector<packs::InventoryCardPtr> toSell;
    for (int i = 0; i < 50; ++i)
        toSell.push_back(world.own(30));
    {
        // The inner scope destroys the job soon after its start, most likely in the middle of the
        // 50 sales.
        SellJob job(*world.service, world.service->inventoryItemDao(), {});
        job.start(toSell);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Read after the job is gone. The events processed next would run any step still queued, and
    // the club must not change then.
    const auto left = world.service->myCards().size();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(world.service->myCards().size(), left);
    // A row is deleted before its copy leaves the club, so stopping in between can leave the table
    // one row behind.
    EXPECT_GE(rows(), static_cast<std::int64_t>(left) - 1)
        << "at most the row in flight is gone from the table";
}

} // namespace
} // namespace zorv::club

namespace zorv::club {
namespace {

TEST(MultiSellShortNumber, ThousandsAndMillionsAreCutToWholeUnits) {
    // The rest is cut off: 15500 becomes "15k", and 999999 stays "999k" instead of being rounded
    // up to "1m".
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},        {999, "999"},   {1000, "1k"},
                                                          {15500, "15k"},  {40200, "40k"}, {999999, "999k"},
                                                          {1000000, "1m"}, {2500000, "2m"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(formatShortNumber(value), QString::fromLatin1(shown)) << value;
}

} // namespace
} // namespace zorv::club
