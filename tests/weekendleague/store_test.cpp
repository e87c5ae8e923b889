// What the league keeps on the device: the record in the user defaults, the match rows and the
// card statuses, and the entry rules and pitch marks read from them.
#include "leaguefixture.h"
#include "testsupport.h"

#include "base/userdefaults.h"
#include "sbc/challenge.h"
#include "weekendleague/championsdaos.h"
#include "weekendleague/championsrequirements.h"
#include "weekendleague/futchampionsstate.h"
#include "weekendleague/futchampmodel.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;

namespace {

// The helpers make a new CareerDao for each call, so what they report was read back from the store
// and not from an object that did the writing.
class LeagueStore : public ::testing::Test {
protected:
    test::TempHome home;

    // Searches the league's card rows for this id. An id without a row gives an empty player.
    static CareerSquadPlayer row(std::int64_t id) {
        for (const auto& p : CareerDao().getLeaguePlayers())
            if (p.inventoryId == id) return p;
        return {};
    }
    // Reaches the counters through the ordinary update, as matches would.
    static void setStatus(std::int64_t id, std::int64_t yellows, std::int64_t red, std::int64_t injury) {
        // At least one update runs, because a red card or an injury with no yellows still has to
        // be written. Three yellows take three updates, one booking each.
        const std::int64_t steps = std::max<std::int64_t>(1, yellows);
        for (std::int64_t k = 0; k < steps; ++k) {
            // Red and injury wait for the last update: an earlier one would age them, since each
            // further match clears the red and takes one off the injury.
            const bool last = k == steps - 1;
            // The last update names the injury even when it is 0. For two yellows and no injury
            // the second update would otherwise leave -1, the normal ageing of a card in the
            // squad.
            CareerDao().updateAfterMatch(
                0, {id}, last && red ? std::vector<std::int64_t>{id} : std::vector<std::int64_t>{},
                k < yellows ? std::vector<std::int64_t>{id} : std::vector<std::int64_t>{},
                last ? std::map<std::int64_t, int>{{id, int(injury)}} : std::map<std::int64_t, int>{});
        }
        // A failed ASSERT here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_EQ(status(id), std::make_tuple(yellows, red, injury));
    }
    // Returns yellows, red and injury. An absent counter reads as -99, which no test expects, so
    // it can't pass for a real 0.
    static std::tuple<std::int64_t, std::int64_t, std::int64_t> status(std::int64_t id) {
        const auto p = row(id);
        return {p.yellows.value_or(-99), p.red.value_or(-99), p.injury.value_or(-99)};
    }
};

TEST_F(LeagueStore, RecordStartsLockedAndSurvivesARestart) {
    {
        FutChampionsObservableData fresh;
        EXPECT_EQ(fresh.wins() + fresh.loses() + fresh.scored() + fresh.diff() + fresh.form(), 0);
        EXPECT_EQ(fresh.lastRewardDay(), 0);
        EXPECT_TRUE(fresh.championsLocked());
        // The second call shows that unlocking is no toggle: the record must still be open after
        // the restart.
        fresh.unlock();
        fresh.unlock();
        fresh.saveWins(3);
        fresh.saveLoses(2);
        fresh.saveScored(9);
        fresh.saveDiff(4);
        fresh.saveForm(313);
        fresh.saveLastRewardDay(20500);
    }
    // Written between the two objects, so the one made next has to load a string where it expects
    // a number.
    base::UserDefaults::standard().set(QStringLiteral("fut_champ_scored"),
                                       base::UserDefaults::Value{QStringLiteral("nine")});
    FutChampionsObservableData restarted;
    // Three wins and two losses.
    EXPECT_EQ(restarted.matchesPlayed(), 5);
    EXPECT_EQ(restarted.scored(), 0) << "a value of another type reads as the default";
    EXPECT_FALSE(restarted.championsLocked());
    restarted.resetAndLock();
    FutChampionsObservableData again;
    EXPECT_EQ(again.matchesPlayed(), 0);
    EXPECT_EQ(again.form(), 0);
    EXPECT_TRUE(again.championsLocked());
    EXPECT_EQ(again.lastRewardDay(), 20500) << "a claimed day stays claimed in the next league";
}

TEST_F(LeagueStore, BookingsAndInjuriesAgeWithEachMatchInTheSquad) {
    CareerDao dao;
    // Card 14 is in none of the lists below, so it shows plain ageing: 0 after its first match,
    // then one less each time down to -4.
    const std::vector<std::int64_t> squad = {11, 12, 13, 0, 14};
    struct Match {
        std::vector<std::int64_t> sentOff, booked;
        std::map<std::int64_t, int> injuries;
        std::tuple<std::int64_t, std::int64_t, std::int64_t> card11, card12, card13;
    };
    // 11 is booked twice in a row, then plays clean; 12 is injured for 3; 13 holds one booking and
    // is then sent off by a second one.
    for (const auto& m : {
             // The last three tuples are yellows, red and injury after that match. Two yellows are
             // cleared by the next match without a booking (card 11: 1, 2, 0), while a single one
             // stays (card 13 keeps 1). A red lasts until the next update.
             Match{{}, {11, 13}, {{12, 3}}, {1, 0, 0}, {0, 0, 3}, {1, 0, 0}},
             Match{{13}, {11}, {}, {2, 0, -1}, {0, 0, 2}, {1, 1, -1}},
             Match{{}, {}, {}, {0, 0, -2}, {0, 0, 1}, {1, 0, -2}},
             Match{{}, {}, {}, {0, 0, -3}, {0, 0, 0}, {1, 0, -3}},
             Match{{}, {}, {}, {0, 0, -4}, {0, 0, -1}, {1, 0, -4}},
         }) {
        dao.updateAfterMatch(0, squad, m.sentOff, m.booked, m.injuries);
        EXPECT_EQ(status(11), m.card11);
        EXPECT_EQ(status(12), m.card12);
        EXPECT_EQ(status(13), m.card13);
    }
    EXPECT_EQ(status(14), std::make_tuple(0, 0, -4)) << "a new card starts at 0, 0, 0";
    EXPECT_EQ(dao.getLeaguePlayers().size(), 4u) << "an id of 0 writes nothing";
    // A card outside the squad keeps its counters.
    dao.updateAfterMatch(0, {11}, {}, {}, {});
    // Card 12 ended the five matches at -1; ageing it here as well would give -2.
    EXPECT_EQ(status(12), std::make_tuple(0, 0, -1));
    // The reset zeroes the counters and keeps the row, as a missing row would read -99.
    dao.resetDivision(0);
    EXPECT_EQ(status(12), std::make_tuple(0, 0, 0));
}

TEST_F(LeagueStore, ResultRowsBelongToTheLeagueOnly) {
    SeasonsDao dao;
    // Match rows of the league are stored under division -1, while its card statuses use division
    // 0.
    dao.insertMatch(-1, 3, 1);
    dao.insertMatch(-1, 0, 2);
    dao.insertMatch(4, 1, 0);
    const auto league = dao.getAllMatches();
    ASSERT_EQ(league.size(), 2u);
    EXPECT_TRUE(league[0].isWin());
    EXPECT_FALSE(league[1].isWin());
    // Only the rows of division -1 go; the match of division 4 must survive.
    dao.deleteMatches();
    EXPECT_TRUE(dao.getAllMatches().empty());
    EXPECT_EQ(dao.getMatches(4).size(), 1u);
}

TEST_F(LeagueStore, AStoredMatchWritesStatusesAndTheRowTogether) {
    // Squad, sent off, booked, injuries, then the score 2:1, so card 21 gets the yellow and the
    // injury and card 22 the red.
    storeLeagueMatch({{21, 22}, {22}, {21}, {{21, 2}}, 2, 1});
    EXPECT_EQ(status(21), std::make_tuple(1, 0, 2));
    EXPECT_EQ(status(22), std::make_tuple(0, 1, 0));
    ASSERT_EQ(SeasonsDao().getAllMatches().size(), 1u);
    // A second write of one card keeps one row per card and division.
    storeLeagueMatch({{21}, {}, {}, {}, 0, 1});
    int rows21 = 0;
    for (const auto& p : CareerDao().getLeaguePlayers())
        rows21 += p.inventoryId == 21 ? 1 : 0;
    EXPECT_EQ(rows21, 1);
}

TEST_F(LeagueStore, EntryRulesTestTheStartersStatuses) {
    auto& cat = leaguetest::Catalogues::shared();
    const auto full = cat.ownedSquad(40);
    ASSERT_TRUE(full->isFull());
    const auto shortOne = cat.ownedSquad(40, 100, 22);
    const auto challenge = FutChampModel::makeChallenge();
    ASSERT_EQ(challenge->code, "futchamp");
    ASSERT_EQ(challenge->requirements.size(), 3u);
    EXPECT_FALSE(challenge->requirements[0]->isFulfilled(*shortOne));
    EXPECT_TRUE(challenge->requirements[0]->isFulfilled(*full));

    // Position 2 is among the starters and position 15 on the bench; the rules look at starters
    // only.
    const std::int64_t starter = full->cardAt(2)->inventoryId().value();
    const std::int64_t bench = full->cardAt(15)->inventoryId().value();
    struct Case {
        const char* what;
        std::int64_t id, yellows, red, injury;
        bool healthy, playable;
    };
    // Exactly two yellows bar a starter: three pass again, so a check for "two or more" would fail
    // here. An injury bars only while it is above 0.
    for (const auto& c : {
             Case{"no row", 0, 0, 0, 0, true, true},
             Case{"one yellow", starter, 1, 0, 0, true, true},
             Case{"two yellows", starter, 2, 0, 0, true, false},
             Case{"three yellows", starter, 3, 0, 0, true, true},
             Case{"sent off", starter, 0, 1, 0, true, false},
             Case{"sent off on the bench", bench, 0, 1, 0, true, true},
             Case{"injured", starter, 0, 0, 1, false, true},
             Case{"injury over", starter, 0, 0, 0, true, true},
             Case{"injury long over", starter, 0, 0, -1, true, true},
             Case{"injured on the bench", bench, 0, 0, 2, true, true},
         }) {
        // Yellows add up over updates, so each case must start from zero. The case without a row
        // comes first, because the reset leaves rows of earlier cases in place.
        CareerDao().resetDivision(0);
        if (c.id) setStatus(c.id, c.yellows, c.red, c.injury);
        // One challenge serves all cases, so its rules have to read the stored statuses at each
        // check and must not keep them.
        EXPECT_EQ(challenge->requirements[1]->isFulfilled(*full), c.healthy) << c.what;
        EXPECT_EQ(challenge->requirements[2]->isFulfilled(*full), c.playable) << c.what;
    }
}

TEST_F(LeagueStore, PitchMarksFollowTheStatuses) {
    CareerDao dao;
    // Card 1 is injured, 2 sent off, 3 booked once, and 5 both injured and sent off; 4 just plays.
    dao.updateAfterMatch(0, {1, 2, 3, 4, 5}, {2, 5}, {3}, {{1, 2}, {5, 1}});
    // Two bookings bring card 4 to two yellows. The squad holds no one else, so the other cards
    // don't age and keep their marks.
    dao.updateAfterMatch(0, {4}, {}, {4}, {});
    dao.updateAfterMatch(0, {4}, {}, {4}, {});
    const auto masks = championsMasks();
    EXPECT_EQ(masks.at(1), 1);
    EXPECT_EQ(masks.at(2), 2);
    EXPECT_EQ(masks.at(3), 3);
    EXPECT_EQ(masks.at(4), 4);
    EXPECT_EQ(masks.at(5), 1) << "an injured card that was also sent off shows the injury";
}

} // namespace
