/*
 * Posts events to an EventService and checks the counters stored by achievement kind, the codes
 * handed to the toast sink and the progressChanged signal. The fixture joins one service to a list
 * of toasted codes, so a test posts and then compares the list. A second service under the same
 * TempHome reads the same stored state, so cases that need zero counts make a fresh TempHome
 * first. The last test checks the achievement catalogue itself without posting anything.
 */
#include "rewards/eventservice.h"

#include "base/localization.h"
#include "packs/packreward.h"
#include "storage/gameenvironmentdata.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

namespace zorv::rewards {

// Kinds by name in a failure message.
void PrintTo(AchievementType type, std::ostream* out) {
    *out << rawValue(type).toStdString();
}

namespace {

using enum AchievementType;

class EventServiceTest : public ::testing::Test {
protected:
    EventServiceTest() {
        // Installed in the body, after all members are built, because the lambda writes to toasts
        // through this.
        service.setToastSink([this](const Achievement& a) { toasts.push_back(a.code); });
    }
    // getCount yields nothing for a kind that was never stored, so value_or(0) makes "no row" and
    // "zero" look the same to a test.
    std::int64_t counter(AchievementType type) const {
        return service.achievementTypeProgressDao.getCount(rawValue(type)).value_or(0);
    }
    void openPack(std::int64_t overall) { service.post({PACK_OPEN, overall}); }

    // Declared before service so that the temporary home exists when the service is built and goes
    // away only after it.
    test::TempHome home;
    EventService service;
    std::vector<QString> toasts;
};

// The pairs 89/90 and 94/95 pin both thresholds as inclusive. A best card of 95 or more counts in
// both rating tiers, so one such pack moves three counters.
TEST_F(EventServiceTest, PackOpenedCountsByTheBestCardsRating) {
    const struct {
        std::int64_t overall;
        std::int64_t packs, over90, over95;
    } cases[] = {{60, 1, 0, 0}, {89, 1, 0, 0}, {90, 1, 1, 0}, {94, 1, 1, 0}, {95, 1, 1, 1}, {99, 1, 1, 1}};
    for (const auto& c : cases) {
        // Must come before the service. Sharing one home would add the cases up: the second would
        // already read 2 packs instead of 1.
        test::TempHome fresh;
        EventService counting;
        counting.post({PACK_OPEN, c.overall});
        const auto count = [&](AchievementType t) {
            return counting.achievementTypeProgressDao.getCount(rawValue(t)).value_or(0);
        };
        EXPECT_EQ(count(PACK_OPEN), c.packs) << "overall " << c.overall;
        EXPECT_EQ(count(OVERALL_90), c.over90) << "overall " << c.overall;
        EXPECT_EQ(count(OVERALL_95), c.over95) << "overall " << c.overall;
    }
}

// Each kind's event moves its own counters by its rule and no other: a report counted twice,
// dropped, or counted on a kind whose progress lives elsewhere shows in the counters it changed.
TEST(AchievementEvents, EachEventMovesExactlyItsKindsCounters) {
    using Deltas = std::map<AchievementType, std::int64_t>;
    struct Case {
        AchievementEvent event;
        // Holds only the counters that end up non-zero; an empty map means the event must leave
        // each one at zero.
        Deltas expected;
        bool checks = true; // its kind's achievements are checked (the toasts and the lists)
    };
    // PACK_OPEN without a value still counts the pack but no rating tier, while MEMORY_11 and
    // TROPHIES without a value count nothing and skip the check.
    std::vector<Case> cases = {
        {{PACK_OPEN, 70}, {{PACK_OPEN, 1}}},
        {{PACK_OPEN, 95}, {{PACK_OPEN, 1}, {OVERALL_90, 1}, {OVERALL_95, 1}}},
        {{PACK_OPEN}, {{PACK_OPEN, 1}}},
        {{MEMORY_11, 11}, {{MEMORY_11, 1}}},
        {{MEMORY_11, 12}, {}, false},
        {{MEMORY_11}, {}, false},
        {{TILE_2048, 2048}, {{TILE_2048, 1}}},
        {{TILE_2048, 2047}, {}, false},
        {{CARDS_COLLECTION, 30}, {{CARDS_COLLECTION, 30}}},
        {{TROPHIES, 4}, {{TROPHIES, 4}}},
        {{TROPHIES}, {}, false},
        {{SQUAD_RATING, 86}, {{SQUAD_RATING, 86}}},
        // Read from the balance or from the later features' providers: checked, never counted.
        {{COINS}, {}},
        {{DRAFT_CHALLENGE}, {}},
        {{LOGO_QUIZ}, {}},
        {{GUESS_THE_PLAYER}, {}},
        {{FUT_QUIZ}, {}},
    };
    // These kinds need no value and go up by one per event. OVERALL_90 posted directly moves its
    // own counter alone, unlike a pack rated 95.
    for (const AchievementType counted :
         {OVERALL_90, OVERALL_95, LIGHTNING_ROUND_PACKS, FINISH_SBC, WIN_DRAFT, MARKET_BUY, MARKET_SELL,
          SEASON_FINISHED, FRIENDLIES_WON, DRAFT_MASTER, WIN_TOURNAMENT, WORLD_CUP_TOP_SCORER, WIN_WORLD_CUP,
          WC_WIN_WEAK_TEAM, FUT_CHAMPIONS_TOP_100, PACK_AND_PLAY_WON})
        cases.push_back({{counted}, {{counted, 1}}});
    for (const auto& c : cases) {
        test::TempHome fresh;
        EventService counting;
        int checked = 0;
        // Used below only as zero or more than zero, so a service may signal several times for one
        // event.
        QObject::connect(&counting, &EventService::progressChanged, [&checked] { ++checked; });
        counting.post(c.event);
        Deltas changed;
        // Walks all kinds, not just the expected ones, so a counter moved by mistake appears as an
        // extra map entry and fails the comparison.
        for (const AchievementType t : allAchievementTypes())
            if (const auto n = counting.achievementTypeProgressDao.getCount(rawValue(t)).value_or(0))
                changed[t] = n;
        const auto name = rawValue(c.event.type).toStdString() + " " +
                          (c.event.value ? std::to_string(*c.event.value) : std::string("-"));
        EXPECT_EQ(changed, c.expected) << name;
        EXPECT_EQ(checked > 0, c.checks) << name;
    }
}

TEST_F(EventServiceTest, EachCompletedAchievementIsToastedOnce) {
    // Nine packs stop one short of the first pack tier, and 70 is too low for either rating tier.
    for (int i = 0; i < 9; ++i)
        openPack(70);
    EXPECT_TRUE(toasts.empty());
    openPack(95); // the tenth pack, and the first 90+ and 95+ cards
    EXPECT_EQ(toasts, (std::vector<QString>{"pack_open_10", "overall_90_1", "overall_95_1"}));
    // Brings the pack count to 11 and each rating count to 2. The tiers completed earlier are
    // still complete, so only their shown marks keep them from being toasted again.
    openPack(96);
    openPack(70);
    service.checkAchievements(PACK_OPEN);
    EXPECT_EQ(toasts.size(), 3u);
    // 9 + 1 + 1 + 1 packs; the explicit check before this adds nothing to the counter.
    EXPECT_EQ(counter(PACK_OPEN), 12);

    // The shown marks are stored: a new service (the next run) raises nothing again.
    EventService nextRun;
    // Kept apart from toasts, which the first service fills, so anything found here was raised by
    // nextRun.
    std::vector<QString> later;
    nextRun.setToastSink([&](const Achievement& a) { later.push_back(a.code); });
    nextRun.checkAchievements(PACK_OPEN);
    nextRun.checkAchievements(OVERALL_90);
    EXPECT_TRUE(later.empty());
    EXPECT_TRUE(nextRun.achievementProgressDao.isShown(QStringLiteral("pack_open_10")));
}

TEST_F(EventServiceTest, SeveralTiersCompletedAtOnceQueueInCatalogueOrder) {
    // Written straight to the DAO, so no check runs and tiers 1 and 10 stay untoasted. The event
    // then makes 50 and one check finds three tiers complete.
    service.achievementTypeProgressDao.insertCount(rawValue(FINISH_SBC), 49);
    service.post({FINISH_SBC});
    EXPECT_EQ(toasts, (std::vector<QString>{"finish_sbc_1", "finish_sbc_10", "finish_sbc_50"}));
}

TEST_F(EventServiceTest, KindsArePassedByName) {
    // Storing the count raises no toast by itself; it appears only once the kind is checked by its
    // name further down.
    service.achievementTypeProgressDao.insertCount(QStringLiteral("FRIENDLIES_WON"), 1);
    service.checkAchievements(QStringLiteral("SEASON_FINISHED")); // no counter: nothing
    service.checkAchievements(QStringLiteral("17"));              // a position is no name
    EXPECT_TRUE(toasts.empty());
    service.checkAchievements(QStringLiteral("FRIENDLIES_WON"));
    EXPECT_EQ(toasts, std::vector<QString>{"friendlies_won_1"});
    // Counters are stored under the raw name, so each kind must survive the trip to its name and
    // back.
    for (AchievementType t : allAchievementTypes())
        EXPECT_EQ(achievementTypeFromRawValue(rawValue(t)), t);
    EXPECT_EQ(rawValue(COINS), QStringLiteral("COINS"));
}

TEST_F(EventServiceTest, GatedEventsCountOnlyPastTheirThresholds) {
    // The limits face opposite ways: 12 misses and 11 counts for MEMORY_11, while 1024 misses and
    // both 2048 and 4096 count for TILE_2048.
    service.post({MEMORY_11, 12});
    service.post({MEMORY_11, 11});
    service.post({TILE_2048, 1024});
    service.post({TILE_2048, 2048});
    service.post({TILE_2048, 4096});
    EXPECT_EQ(counter(MEMORY_11), 1);
    EXPECT_EQ(counter(TILE_2048), 2);

    // Percentages and ratings are stored, not added; a rating only ever rises.
    service.post({CARDS_COLLECTION, 30});
    // The lower percentage replaces 30, yet cards_collection_25 stays in the toast list because 30
    // had already passed it.
    service.post({CARDS_COLLECTION, 20});
    EXPECT_EQ(counter(CARDS_COLLECTION), 20);
    service.post({SQUAD_RATING, 86});
    // 86 completed the 80 and 85 tiers in one go; the later 70 is ignored and the counter keeps
    // 86.
    service.post({SQUAD_RATING, 70});
    EXPECT_EQ(counter(SQUAD_RATING), 86);
    EXPECT_EQ(toasts, (std::vector<QString>{"memory_11_1", "tile_2048_1", "cards_collection_25",
                                            "squad_rating_80", "squad_rating_85"}));

    service.post({TROPHIES, 21});
    // Trophies are replaced like a percentage: 21 passes the tier of 20, then the count drops to 3
    // without taking the toast back.
    service.post({TROPHIES, 3});
    EXPECT_EQ(counter(TROPHIES), 3);
    EXPECT_EQ(toasts.back(), QStringLiteral("trophies_20"));
}

TEST_F(EventServiceTest, CoinAchievementsFollowTheBalance) {
    // The committed balance counts, whichever instance changed it.
    storage::GameEnvironmentData wallet;
    const auto before = wallet.coins();
    // One coin short of the tier, so the check must stay silent.
    wallet.setCoins(999999);
    service.checkAchievements(COINS);
    EXPECT_TRUE(toasts.empty());
    wallet.setCoins(1000000);
    service.checkAchievements(COINS);
    EXPECT_EQ(toasts, std::vector<QString>{"coins_1000000"});
    // Puts the starting balance back. The checks above are EXPECTs, which let the test run on to
    // this line even when one fails.
    wallet.setCoins(before);
}

TEST_F(EventServiceTest, ProvidersFromLaterFeaturesDriveTheirKinds) {
    std::int64_t solved = 0;
    // Captures solved by reference and is asked again at each check, so changing the variable is
    // enough to move the progress.
    service.providers().solvedLogos = [&] { return solved; };
    service.checkAchievements(LOGO_QUIZ);
    solved = 150;
    service.checkAchievements(LOGO_QUIZ);
    service.checkAchievements(GUESS_THE_PLAYER); // no achievement of that kind
    // Zero solved logos raised nothing; 150 passes the totals 1 and 100 but not the 200 of
    // logo_200.
    EXPECT_EQ(toasts, (std::vector<QString>{"logo_1", "logo_100"}));
}

TEST(AchievementCatalogue, GivenEntriesRewardsAndTexts) {
    const struct {
        const char* code;
        AchievementType type;
        std::int64_t total;
        // Null where the table makes no claim about the reward; the pack check is then skipped.
        const char* pack;
    } given[] = {{"logo_1", LOGO_QUIZ, 1, "81+"},
                 {"logo_100", LOGO_QUIZ, 100, "83+"},
                 {"logo_200", LOGO_QUIZ, 200, "85+"},
                 {"cards_collection_25", CARDS_COLLECTION, 25, nullptr},
                 {"cards_collection_50", CARDS_COLLECTION, 50, nullptr},
                 {"cards_collection_75", CARDS_COLLECTION, 75, nullptr},
                 {"full_cards_collection", CARDS_COLLECTION, 100, nullptr}};
    for (const auto& g : given) {
        const auto a = AchievementDao::find(QString::fromLatin1(g.code));
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_NE(a, nullptr) << g.code;
        EXPECT_EQ(a->achievementType, g.type) << g.code;
        EXPECT_EQ(a->progressProvider->getTotal(), g.total) << g.code;
        if (g.pack) {
            // The reference cast throws if the reward is not a pack. Empty services are enough
            // because only the code is read and nothing is claimed.
            EXPECT_EQ(dynamic_cast<const PackRewardItem&>(*a->rewardItem({})).packCode,
                      QString::fromLatin1(g.pack));
        }
    }
    std::set<QString> codes;
    for (const auto& a : AchievementDao::allAchievements()) {
        // insert reports false for a code already in the set, which is how a duplicate shows.
        EXPECT_TRUE(codes.insert(a->code).second) << "twice: " << a->code.toStdString();
        // EachCompletedAchievementIsToastedOnce and the provider test rely on exact toast lists;
        // an entry of this kind would also change what checking GUESS_THE_PLAYER means there.
        EXPECT_NE(a->achievementType, GUESS_THE_PLAYER);
        const auto item = a->rewardItem({});
        const auto* pack = dynamic_cast<const PackRewardItem*>(item.get());
        ASSERT_NE(pack, nullptr) << a->code.toStdString();
        // The code must resolve to a known pack, because a reward item accepts an unknown code
        // without complaint.
        EXPECT_TRUE(packs::packRewardFromCode(pack->packCode)) << a->code.toStdString();
        EXPECT_TRUE(base::Localization::has(a->name)) << a->name.toStdString();
        EXPECT_TRUE(base::Localization::has(a->description)) << a->description.toStdString();
    }
}

} // namespace
} // namespace zorv::rewards
