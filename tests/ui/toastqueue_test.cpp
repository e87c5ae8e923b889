/*
 * Checks the toast queues of OnTheFlyObservable on a hand-driven clock, so that delays of many
 * seconds are tested to the millisecond without waiting. The observable hands its delayed tasks to
 * ManualScheduler, and a test moves time with advanceTo, which runs them in due order. FlagWatch
 * notes when the achievement flag rises and lowers it again through the same clock. A test creates
 * the clock before the observable that points to it, so the clock outlives it.
 */
#include "ui/ontheflyobservable.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace zorv::ui;

namespace {

// Time that moves only when the test says so.
class ManualScheduler : public Scheduler {
public:
    void after(int ms, std::function<void()> task) override { m_tasks.emplace(m_now + ms, std::move(task)); }
    void advanceTo(int t) {
        // The earliest task is looked up afresh on each pass, because a task may add another that
        // is also due by t. It leaves the map before it runs, and the clock first moves to its due
        // time, so a follow-up counts from there: a flag raised at 1000 is cleared at 4000 within
        // one advanceTo(17999).
        while (!m_tasks.empty() && m_tasks.begin()->first <= t) {
            auto node = m_tasks.extract(m_tasks.begin());
            m_now = node.key();
            node.mapped()();
        }
        // With no more tasks due, time still moves on, so an achievement queued after
        // advanceTo(10000) counts its delay from 10000.
        m_now = t;
    }
    int now() const { return m_now; }

private:
    int m_now = 0;
    // Keyed by absolute due time; tasks that share a time are all kept and run in the order they
    // were added.
    std::multimap<int, std::function<void()>> m_tasks;
};

ToastAchievement achievement(const char* name) {
    return {true, QString::fromLatin1(name), QStringLiteral("trophy")};
}

// Records when the achievement flag goes up and plays the popup's part: it clears the flag 3 s later.
struct FlagWatch {
    // The connection holds this, so a watch must stay where it was built for as long as the
    // observable can signal. The early return passes over the flag's fall.
    FlagWatch(OnTheFlyObservable& o, ManualScheduler& s) {
        QObject::connect(&o, &OnTheFlyObservable::showAchievmentToastChanged, [&o, &s, this] {
            if (!o.showAchievmentToast()) return;
            raised.push_back({s.now(), o.currentAchievement().name});
            s.after(3000, [&o] { o.setShowAchievmentToast(false); });
        });
    }
    std::vector<std::pair<int, QString>> raised;
};

// Each slot lasts 6000 ms and raises its flag 1000 ms in: a at 1000, b at 6000 + 1000 = 7000, c at
// 12000 + 1000 = 13000. The line stays busy until the third slot ends at 18000, though c's flag is
// cleared at 16000.
TEST(ToastQueue, QueuedAchievementsTakeSixSecondSlots) {
    ManualScheduler clock;
    OnTheFlyObservable fly(&clock);
    FlagWatch watch(fly, clock);
    fly.enqueueAchievementToast(achievement("a"));
    fly.enqueueAchievementToast(achievement("b"));
    fly.enqueueAchievementToast(achievement("c"));
    EXPECT_TRUE(fly.inProgress());
    clock.advanceTo(17999);
    EXPECT_TRUE(fly.inProgress());
    clock.advanceTo(18000);
    EXPECT_FALSE(fly.inProgress());
    const std::vector<std::pair<int, QString>> expected{{1000, "a"}, {7000, "b"}, {13000, "c"}};
    EXPECT_EQ(watch.raised, expected);
    EXPECT_EQ(fly.currentAchievement().name, "c"); // kept after its toast is gone
}

TEST(ToastQueue, AnAchievementAfterTheLineWentIdleStartsAtOnce) {
    ManualScheduler clock;
    OnTheFlyObservable fly(&clock);
    FlagWatch watch(fly, clock);
    fly.enqueueAchievementToast(achievement("a"));
    clock.advanceTo(10000);
    fly.enqueueAchievementToast(achievement("b"));
    clock.advanceTo(12000);
    const std::vector<std::pair<int, QString>> expected{{1000, "a"}, {11000, "b"}};
    EXPECT_EQ(watch.raised, expected);
}

// A held line (a walkout on screen) raises nothing: the achievement due meanwhile goes up when the
// hold ends and the next follows a slot later; one earned while held and idle starts on release.
TEST(ToastQueue, AHeldLineRaisesNothingUntilItsRelease) {
    ManualScheduler clock;
    OnTheFlyObservable fly(&clock);
    FlagWatch watch(fly, clock);
    fly.enqueueAchievementToast(achievement("a"));
    fly.holdAchievements(true);
    fly.enqueueAchievementToast(achievement("b"));
    clock.advanceTo(9000);
    EXPECT_TRUE(watch.raised.empty()) << "nothing goes up during the walkout";
    fly.holdAchievements(false);
    clock.advanceTo(20000);
    const std::vector<std::pair<int, QString>> expected{{9000, "a"}, {15000, "b"}};
    EXPECT_EQ(watch.raised, expected);

    // The slot of b ended at 20000, so the line is idle and c has yet to begin its 1000 ms lead:
    // it rises at 30000 + 1000. Above, a had that lead behind it and rose at the moment of
    // release.
    fly.holdAchievements(true);
    fly.enqueueAchievementToast(achievement("c"));
    clock.advanceTo(30000);
    EXPECT_EQ(watch.raised.size(), 2u);
    fly.holdAchievements(false);
    clock.advanceTo(31000);
    ASSERT_EQ(watch.raised.size(), 3u);
    EXPECT_EQ(watch.raised.back(), std::make_pair(31000, QString("c")));
}

TEST(ToastQueue, AchievementsAndObjectivesRunSideBySide) {
    ManualScheduler clock;
    OnTheFlyObservable fly(&clock);
    fly.enqueueAchievementToast(achievement("a"));
    fly.enqueueSeasonObjectiveToast({true, "Win 3 matches", "xp_icon", "+200 XP"});
    clock.advanceTo(999);
    EXPECT_FALSE(fly.showAchievmentToast());
    EXPECT_FALSE(fly.showSeasonObjToast());
    clock.advanceTo(1000);
    EXPECT_TRUE(fly.showAchievmentToast());
    EXPECT_TRUE(fly.showSeasonObjToast());
    EXPECT_EQ(fly.currentObjective().icon, "xp_icon");
    EXPECT_TRUE(fly.seasonObjectivesInProgress());
    clock.advanceTo(6000);
    EXPECT_FALSE(fly.seasonObjectivesInProgress());
}

TEST(ToastQueue, ContentNewsComeOneAfterAnother) {
    ManualScheduler clock;
    OnTheFlyObservable fly(&clock);
    ToastCard old{true, 9, "Old", 80, "ST", "GOLD_RARE", 1, 2};
    fly.setCard2(old);
    fly.setCard3(old);
    ToastCard fresh{false, 10, "New", 88, "CM", "TOTW", 3, 4};

    fly.announceContent({fresh}, {}, {}, false);
    EXPECT_TRUE(fly.card1().present);
    EXPECT_EQ(fly.card1().name, "New");
    EXPECT_EQ(fly.card2(), old); // fewer entries leave the later places as they were
    clock.advanceTo(999);
    EXPECT_FALSE(fly.showingTopToast());
    clock.advanceTo(1000);
    EXPECT_TRUE(fly.showingTopToast());
    // This lies past 15500, the last start in the next test, so a flag still down was left out and
    // is not merely waiting its turn.
    clock.advanceTo(20000);
    EXPECT_FALSE(fly.showingTopSBCToast());
    EXPECT_FALSE(fly.showingTopObjsToast());
    EXPECT_FALSE(fly.showingEvoToast());
}

TEST(ToastQueue, EveryKindAtItsOwnDelay) {
    ManualScheduler clock;
    OnTheFlyObservable fly(&clock);
    ToastCard c{true, 1, "X", 70, "GK", "SILVER", 1, 1};
    fly.announceContent({c, c, c, c}, {c}, {c, c}, true);
    // Nothing here lowers a flag, so those raised earlier stay up and the rows fill from left to
    // right.
    struct Step {
        int at;
        bool cards, sbcs, objectives, evolutions;
    } steps[] = {{1000, true, false, false, false},
                 {6500, true, true, false, false},
                 {11000, true, true, true, false},
                 {15500, true, true, true, true}};
    for (const auto& s : steps) {
        clock.advanceTo(s.at - 1);
        clock.advanceTo(s.at);
        EXPECT_EQ(fly.showingTopToast(), s.cards) << s.at;
        EXPECT_EQ(fly.showingTopSBCToast(), s.sbcs) << s.at;
        EXPECT_EQ(fly.showingTopObjsToast(), s.objectives) << s.at;
        EXPECT_EQ(fly.showingEvoToast(), s.evolutions) << s.at;
    }
}

TEST(ToastQueue, MainMenuMessageHalfASecondLater) {
    ManualScheduler clock;
    OnTheFlyObservable fly(&clock);
    fly.showMainMenuMessage("Ad not ready");
    EXPECT_EQ(fly.mainMenuToastText(), "Ad not ready");
    EXPECT_FALSE(fly.showMainMenuToast());
    clock.advanceTo(500);
    EXPECT_TRUE(fly.showMainMenuToast());
}

} // namespace
