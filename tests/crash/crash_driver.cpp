// Plays a fixed, seeded sequence of the money actions a player takes (paid packs, quick sells,
// sales from the club, multi-sell, collection claims, reward claims, the season pass) on the game
// database of the folder it is given. The crash test kills it at random instants.
//
//   crash_driver <home> <actions> [<trace file>]
//
// With a trace file it writes the whole state after setting up and after each unit of work, so
// the test knows every state a kill may leave. It prints "ready" once set up, "unit N" after each
// unit of work and "done" at the end.
#include "../fixtures/club/clubworld.h"
#include "../fixtures/packs/drawfixture.h"
#include "statedump.h"

#include "base/paths.h"
#include "base/userdefaults.h"
#include "club/carddataset.h"
#include "club/collectionrewards.h"
#include "club/multisell.h"
#include "packs/qml/packopening.h"
#include "rewards/rewarditem.h"
#include "seasons/seasonclaims.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>
#include <fstream>
#include <random>

using namespace zorv;

namespace {

std::ofstream trace;
std::string dbPath;
int unitCount = 0;

void unitDone() {
    ++unitCount;
    if (trace.is_open()) trace << "=== " << unitCount << "\n" << test::dumpState(dbPath) << std::flush;
    // The test waits for a unit's number before it picks its instant, so kills spread over the
    // whole run however fast or slow the machine is at the time.
    std::printf("unit %d\n", unitCount);
    std::fflush(stdout);
}

std::vector<cards::CardPtr> catalogue() {
    std::vector<cards::CardPtr> list;
    for (int i = 1; i <= 40; ++i)
        list.push_back(test::clubCard(i, cards::CardType::NONRARE_GOLD, 75 + i % 10, 500 + 10 * i));
    list.push_back(test::clubCard(100, cards::CardType::RARE_GOLD, 88, 40000));
    return list;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: crash_driver <home> <actions> [<trace file>]\n");
        return 2;
    }
    const QString home = QString::fromLocal8Bit(argv[1]);
    const int actions = std::atoi(argv[2]);
    base::Paths::setDocumentsDir(home);
    base::UserDefaults::resetStandard(home + QStringLiteral("/defaults.json"));
    dbPath = storage::DatabaseUtils::databasePath().toStdString();
    if (argc > 3) trace.open(argv[3]);

    test::ClubWorld world(catalogue());
    auto& env = world.wallet;
    packs::GameEnvironmentCoins wallet(env);
    const packs::PackPtr pack = packs::test::packBuilder(QStringLiteral("GOLD")).gold(8).badges(1).build();
    const rewards::RewardServices rewardServices{world.myPacks.get(), nullptr, world.service.get(),
                                                 world.cardDao.get(), &env};
    const auto addCoins = [&env](std::int64_t coins) { env.addCoinsNoAchievements(coins); };
    club::ClubPresenter clubPresenter(*world.service, addCoins);
    packs::ShowPackPresenterImpl packPresenter(*world.service, wallet, *world.priceDao, nullptr,
                                               QStringLiteral("GOLD"));
    club::CollectionCardTypeRewardDao collections;
    const cards::CardType collectionKinds[] = {cards::CardType::BALON, cards::CardType::GRASSROOT,
                                               cards::CardType::TOTS_HIGHLIGHTS,
                                               cards::CardType::IMMORTALS_ICON};

    (void)env.coins(); // the wallet exists before the first action
    if (trace.is_open()) trace << "=== 0\n" << test::dumpState(dbPath) << std::flush;
    std::printf("ready\n");
    std::fflush(stdout);

    std::mt19937 random(20261231);
    const auto newest = [&]() -> packs::InventoryCardPtr {
        const auto& club = world.service->myCards();
        return club.empty() ? nullptr : packs::ownedCopy(club.rbegin()->second);
    };
    for (int i = 0; i < actions; ++i) {
        const int kind = static_cast<int>(random() % 8);
        switch (kind) {
        case 0:
        case 1:
            world.service->openPackPaying(*pack, wallet, pack->getPrice());
            break;
        case 2:
            if (const auto copy = newest()) {
                cards::CardInfo entry(copy);
                packPresenter.quickSell(entry);
            }
            break;
        case 3:
            if (const auto copy = newest()) clubPresenter.sellCard(copy);
            break;
        case 4: {
            // Each sale of a multi-sell is a unit of its own (the dialog can stop between them).
            std::vector<packs::InventoryCardPtr> batch;
            for (const auto& [id, info] : world.service->myCards()) {
                if (batch.size() == 3) break;
                if (auto copy = packs::ownedCopy(info)) batch.push_back(copy);
            }
            if (batch.empty()) break;
            club::SellJob job(*world.service, world.service->inventoryItemDao(), addCoins);
            QEventLoop loop;
            QObject::connect(&job, &club::SellJob::progressChanged, [](int, int) { unitDone(); });
            QObject::connect(&job, &club::SellJob::finished, &loop, &QEventLoop::quit);
            job.start(batch);
            loop.exec();
            job.waitForWorker();
            continue; // each sale was recorded as it landed
        }
        case 5:
            club::claimCollectionReward(collectionKinds[random() % 4], collections, *world.myPacks, addCoins);
            break;
        case 6:
            rewards::RewardLedger().claimOnce(
                QStringLiteral("driver_%1").arg(random() % 20),
                {rewards::CoinsRewardItem::make(rewardServices, 2500),
                 rewards::PackRewardItem::make(rewardServices, QStringLiteral("GOLD")),
                 rewards::CardRewardItem::make(rewardServices, 1 + random() % 40)});
            break;
        case 7:
            seasons::SeasonClaims::buyPass(7 + random() % 2, wallet);
            break;
        }
        unitDone();
    }
    std::printf("done %d\n", unitCount);
    std::fflush(stdout);
    return 0;
}
