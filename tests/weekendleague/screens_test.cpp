// The league's screens load without a QML warning and show what their objects hold: the home
// screen with its ladder and finish dialogs, the pitch with its requirements, the daily tables and
// the leaderboards menu.
#include "../online/fakecloud.h"
#include "screentest.h"
#include "testsupport.h"

#include "base/localization.h"
#include "rewards/rewarditem.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;
using cloud::Json;

namespace {

// Loads the league's QML screens against a fake cloud and drives them by taps, as a player would.
// The context joins the screens to the fixture: it hands out the cloud, the player's name and the
// league record, and it notes claims instead of paying them. A test prepares the record and the
// cloud's answers, loads a view, taps items found by name, waits with settle or settleUntil, and
// then checks the items, the record and the noted claims.
class LeagueScreens : public test::ScreenTest {
protected:
    LeagueScreens() {
        // Reads the member at each call, so a test can put another cloud in its place before it
        // loads a screen.
        context.cloud = [this] { return cloud; };
        context.isPlayerIdentified = [] { return true; };
        context.displayName = [] { return QStringLiteral("Ann"); };
        // Notes the key and the pack codes and reports success even for a key seen before. A
        // screen that claimed twice would therefore show up as a second entry in claims.
        context.claimOnce = [this](const QString& key, const rewards::RewardList& paid) {
            claims << key;
            for (const auto& item : paid)
                if (const auto* pack = dynamic_cast<const rewards::PackRewardItem*>(item.get()))
                    paidPacks << pack->packCode;
            return true;
        };
        // The league's record over the test's defaults, made once the home is set up.
        context.state = std::make_shared<FutChampionsObservableData>();
        // The services get the address of a member, so the context must be withdrawn again before
        // the fixture is gone.
        harness.services().put(&context);
        auto& state = *context.state;
        // Each test starts from an empty, locked league; those that need it open call unlock
        // themselves.
        state.resetAndLock();
        // With the last reward day at 0, the day 20400 used below starts out unpaid.
        state.saveLastRewardDay(0);
    }
    ~LeagueScreens() override {
        // The screens go first, while the context and the record they show still exist. childItems
        // returns a list by value, so deleting the items does not disturb the loop.
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.services().put<ChampionsContext>(nullptr);
    }

    // Members are built in this order and destroyed in reverse, so the home is there before the
    // context and outlives it.
    test::TempHome home;
    ChampionsContext context;
    std::shared_ptr<test::FakeOnlineCloud> cloud = std::make_shared<test::FakeOnlineCloud>();
    QStringList claims;
    QStringList paidPacks;
};

TEST_F(LeagueScreens, HomeScreenShowsTheRecordAndFinishesTheLeague) {
    auto& state = *context.state;
    state.unlock();
    state.saveWins(7);
    state.saveLoses(3);
    state.saveScored(21);
    state.saveDiff(9);
    state.saveForm(3133);
    auto* screen =
        harness.load(QStringLiteral("MainChampionsView"), {}, QStringLiteral("Zorv.Weekendleague"));
    ASSERT_NE(screen, nullptr);
    harness.settle();
    ASSERT_NE(harness.anyItem("summary_total"), nullptr);
    // 21 goals scored with a difference of 9 leave 12 against.
    EXPECT_EQ(harness.anyItem("summary_total")->property("text").toString(), "7 - 3  (21:12)");
    // 7 wins at 4 points and 3 losses at 1 point make 31.
    EXPECT_EQ(harness.anyItem("summary_match_points")->property("text").toString(), "31");
    ASSERT_NE(harness.anyItem("rank_9"), nullptr);
    EXPECT_FALSE(harness.anyItem("lockedNote")->isVisible());

    // The ladder scrolls under the buttons, the summary and the form, which stay where they are.
    QQuickItem* buttons = harness.anyItem("buttons");
    QQuickItem* ladder = harness.anyItem("rankLadder");
    ASSERT_TRUE(buttons && ladder);
    // Scene positions are taken before the scroll, so that the comparison afterwards shows whether
    // these items moved.
    const QPointF buttonsAt = buttons->mapToScene({0, 0});
    const QPointF summaryAt = harness.anyItem("summary")->mapToScene({0, 0});
    EXPECT_GE(ladder->mapToScene({0, 0}).y(), summaryAt.y() + harness.anyItem("summary")->height());
    // The limit of 40 steps ends the loop if the ladder does not react to the wheel; the check of
    // contentY then fails instead of the test hanging.
    for (int i = 0; i < 40 && !ladder->property("atYEnd").toBool(); ++i) {
        test::wheelOver(ladder, -120);
        harness.settle(20);
    }
    // A longer wait lets the scrolling come to rest, since the position and contentY are read one
    // after the other below.
    harness.settle(300);
    EXPECT_GT(ladder->property("contentY").toReal(), 0) << "the ladder scrolled";
    EXPECT_EQ(buttons->mapToScene({0, 0}), buttonsAt);
    EXPECT_EQ(harness.anyItem("summary")->mapToScene({0, 0}), summaryAt);
    QQuickItem* lowest = harness.anyItem("rank_0");
    const QRectF ladderBox = ladder->mapRectToScene(ladder->boundingRect());
    // rank_0 lies 10 below the top of the scrolled content. With contentY at 200 it must stand 190
    // above the ladder's upper edge, give or take 1.
    EXPECT_NEAR(lowest->mapToScene({0, 0}).y(), ladderBox.top() + 10 - ladder->property("contentY").toReal(),
                1)
        << "the rungs moved with the ladder";

    // Ten matches: the rank dialog; its decision finishes with the server's count.
    cloud->answers["finishChampions"] = Json{{"wins", 7}, {"loses", 3}, {"leagueId", 4}};
    test::tapItem(harness.anyItem("finishButton"));
    // The dialog may not exist yet, so each round looks for it before asking whether it is
    // visible.
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("rankDialog") && harness.anyItem("rankDialog")->isVisible(); }));
    // The 31 points lie in Rank VII, which starts at 28.
    EXPECT_EQ(harness.anyItem("rankName")->property("text").toString(), "Rank VII");
    test::tapItem(harness.anyItem("decisionButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return state.championsLocked(); }));
    // The 4 in the key is the leagueId of the cloud's answer, which ties the claim to one league.
    EXPECT_EQ(claims, QStringList{QStringLiteral("weekendleague_rank_4")});
    // Finishing also clears the played matches, so the next league counts from zero.
    EXPECT_EQ(state.matchesPlayed(), 0);
    harness.settle();
    EXPECT_TRUE(harness.anyItem("lockedNote")->isVisible());
}

// The backend of the test, holding the finish request unanswered until the test lets it through.
class HeldFinishCloud : public test::FakeOnlineCloud {
public:
    // Calls other than the finish go straight to the fake cloud. The finish is noted in calls as
    // well, but its callback is kept, which leaves the screen waiting for as long as the test
    // needs.
    void call(const QString& name, const Json& payload, Answer done) override {
        if (name != QLatin1String("finishChampions")) return FakeOnlineCloud::call(name, payload, done);
        calls.push_back({name, payload});
        held = std::move(done);
    }
    // Empty until a finish request arrives; a later request would replace the callback of an
    // earlier one.
    Answer held;
};

// While the finish request runs the dialog turns the game's own spinner of painted frames, not a
// stock control, over "Finishing Champions..."; its answer closes it.
TEST_F(LeagueScreens, TheFinishingDialogTurnsTheGamesSpinner) {
    auto held = std::make_shared<HeldFinishCloud>();
    // The swap comes before the view is loaded, so the screen's requests reach the holding cloud.
    cloud = held;
    auto& state = *context.state;
    state.unlock();
    state.saveWins(7);
    state.saveLoses(3);
    ASSERT_NE(harness.load(QStringLiteral("MainChampionsView"), {}, QStringLiteral("Zorv.Weekendleague")),
              nullptr);
    harness.settle();
    test::tapItem(harness.anyItem("finishButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("decisionButton") != nullptr; }));
    ASSERT_TRUE(harness.tap("decisionButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("finishingSpinner") != nullptr; }));
    EXPECT_TRUE(test::turnsAsTheGamesSpinner(harness, harness.item("finishingSpinner")));
    harness.keepShot("league_finishing");
    // The request must have arrived before its kept callback can be called.
    ASSERT_TRUE(held->held);
    // Calling the callback plays the server's answer. The spinner must then go and the league
    // lock, and both are waited for because neither has to happen within this call.
    held->held(Json{{"wins", 7}, {"loses", 3}, {"leagueId", 4}});
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("finishingSpinner") == nullptr; }));
    EXPECT_TRUE(harness.settleUntil([&] { return state.championsLocked(); }));
}

TEST_F(LeagueScreens, AFailedFinishChangesNothingAndSaysSo) {
    auto& state = *context.state;
    state.unlock();
    // One match brings up the dialog about too few matches, where the ten of the first test
    // brought up the rank dialog.
    state.saveWins(1);
    harness.load(QStringLiteral("MainChampionsView"), {}, QStringLiteral("Zorv.Weekendleague"));
    harness.settle();
    // An empty optional in place of a JSON answer makes the request fail.
    cloud->answers["finishChampions"] = std::nullopt;
    test::tapItem(harness.anyItem("finishButton"));
    ASSERT_TRUE(harness.settleUntil([&] {
        return harness.anyItem("fewMatchesDialog") && harness.anyItem("fewMatchesDialog")->isVisible();
    }));
    // Triggers the dialog's second action directly instead of tapping its button; this is the
    // choice that sends the finish request.
    QMetaObject::invokeMethod(harness.anyItem("fewMatchesDialog"), "action2");
    // A failure changes nothing that could be waited for. Without waiting for the request itself,
    // the checks below could pass before it was even sent.
    ASSERT_TRUE(harness.settleUntil([&] { return cloud->lastCall("finishChampions") != nullptr; }));
    harness.settle();
    EXPECT_EQ(state.wins(), 1);
    EXPECT_FALSE(state.championsLocked());
    EXPECT_TRUE(claims.isEmpty());
}

TEST_F(LeagueScreens, PitchShowsTheEntryRules) {
    context.state->unlock();
    harness.load(QStringLiteral("FutChampionFieldView"), {}, QStringLiteral("Zorv.Weekendleague"));
    harness.settle();
    test::tapItem(harness.anyItem("playButton"));
    // The requirements are numbered from 0, so requirement_2 is the last of the three.
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("requirement_2") && harness.anyItem("requirement_2")->isVisible(); }));
    // An empty squad fails the 23-card rule: OK only closes the popup, nothing is searched.
    test::tapItem(harness.anyItem("requirementsOk"));
    harness.settle();
    // Null means that no search request was ever made.
    EXPECT_EQ(cloud->lastCall("addToQueueChampions"), nullptr);
}

TEST_F(LeagueScreens, YesterdaysTableOffersThePlaceReward) {
    cloud->answers["champGetTop100"] = Json{
        {"day", 20400},
        {"rank", 2},
        {"ranks",
         Json::array(
             {{{"name", "Bob"}, {"badgeId", 0}, {"wins", 9}, {"loses", 1}, {"scored", 30}, {"diff", 20}},
              {{"name", "Ann"}, {"badgeId", 0}, {"wins", 8}, {"loses", 2}, {"scored", 10}, {"diff", 4}}})}};
    harness.load(QStringLiteral("Top100ListView"), {{"todayTop100", false}},
                 QStringLiteral("Zorv.Weekendleague"));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("claimButton") && harness.anyItem("claimButton")->isVisible(); }));
    // The view's todayTop100 property must reach the server as the today flag.
    EXPECT_EQ(cloud->lastCall("champGetTop100")->payload, (Json{{"today", false}}));
    test::tapItem(harness.anyItem("claimButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return !claims.isEmpty(); }));
    // The key carries the day from the answer, so each day's table has a claim of its own.
    EXPECT_EQ(claims, QStringList{QStringLiteral("weekendleague_day_20400")});
    // The paid day is also stored in the league record, apart from the claim key.
    EXPECT_EQ(context.state->lastRewardDay(), 20400);
    // The paid prize is shown on the reward screen, whose button closes it.
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("rewardScreenOk") && harness.anyItem("rewardScreenOk")->isVisible(); }));
    test::tapItem(harness.anyItem("rewardScreenOk"));
    harness.settle();
    EXPECT_FALSE(harness.anyItem("wonPrizes")->isVisible());
    const auto rows = harness.anyItem("ranks");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->property("count").toInt(), 2);
}

// From the league's home by taps: the leaderboards, yesterday's table with the player first, the
// dialog on the shield with the place and CLAIM, which pays place 1's three packs once and shows
// them; yesterday's table opened again offers nothing more.
TEST_F(LeagueScreens, YesterdaysFirstPlaceIsPaidOnceFromTheHomeScreen) {
    context.state->unlock();
    cloud->answers["champGetTop100"] = Json{
        {"day", 20400},
        {"rank", 1},
        {"ranks",
         Json::array(
             {{{"name", "Ann"}, {"badgeId", 0}, {"wins", 9}, {"loses", 1}, {"scored", 30}, {"diff", 20}}})}};
    // The view is loaded in a stack because this test walks through several screens and comes back
    // with the back button.
    QQuickItem* stack =
        harness.loadInStack(QStringLiteral("MainChampionsView"), QStringLiteral("Zorv.Weekendleague"));
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(harness.tap("leaderboardButton"));
    ASSERT_TRUE(harness.tap("yesterdayTile"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("claimButton"); }));
    QQuickItem* dialog = harness.item("rewardDialog");
    ASSERT_NE(dialog, nullptr);
    // Searching inside the dialog keeps a header of the same name elsewhere from being taken for
    // this one.
    QQuickItem* header = test::findOwnedItem(dialog, "rewardHeader");
    ASSERT_NE(header, nullptr);
    // Expected texts come from the localization tables, so the check does not depend on the
    // wording.
    EXPECT_EQ(header->property("title").toString(), base::Localization::text("fc_completed"));
    EXPECT_EQ(harness.textOf("placeText"),
              base::Localization::text(QStringLiteral("1"), QStringLiteral("LocalizableSeasons")));
    EXPECT_EQ(harness.textOf("claimButton"), base::Localization::text("claim").toUpper());
    ASSERT_TRUE(harness.tap("claimButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("rewardScreenOk"); }));
    EXPECT_EQ(claims, QStringList{QStringLiteral("weekendleague_day_20400")});
    // The packs of the first place, in the order of its three prizes.
    EXPECT_EQ(paidPacks, (QStringList{"94+", "players_100_84", "all_tots_champions"}));
    EXPECT_EQ(harness.anyItem("wonPrizes")->property("rewards").toList().size(), 3);
    // The closed dialog can still be found by name, so its isPresented property is read instead of
    // its absence.
    EXPECT_FALSE(harness.anyItem("rewardDialog")->property("isPresented").toBool()) << "the claim closes it";
    ASSERT_TRUE(harness.tap("rewardScreenOk"));
    ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("rewardScreenOk"); }));

    // Back to the leaderboards and into yesterday's table again: the day is paid.
    ASSERT_TRUE(harness.tap("backButton"));
    // The stack is busy during a transition; the next tap waits until the leaderboards stand
    // still.
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.item("yesterdayTile") && !stack->property("busy").toBool(); }));
    ASSERT_TRUE(harness.tap("yesterdayTile"));
    ASSERT_TRUE(
        harness.settleUntil([&] { return harness.item("ranks") && !stack->property("busy").toBool(); }));
    // A dialog that must not appear cannot be waited for, so the test gives it half a second to
    // show up.
    harness.settle(500);
    EXPECT_FALSE(harness.anyItem("rewardDialog")->property("isPresented").toBool());
    // The fixture would accept the same key again, so a size of 1 shows that no second claim was
    // made.
    EXPECT_EQ(claims.size(), 1) << "paid once";
}

TEST_F(LeagueScreens, LeaderboardsMenuAndTodaysTableLoad) {
    // Rank 0 means the player is not in the table, and the answer carries no ranks at all.
    cloud->answers["champGetTop100"] = Json{{"day", 20401}, {"rank", 0}};
    harness.load(QStringLiteral("FutChampionsLeaderboardsView"), {}, QStringLiteral("Zorv.Weekendleague"));
    harness.settle();
    for (const char* tile : {"todayTile", "yesterdayTile", "clansSeasonTile", "clansYesterdayTile"})
        EXPECT_NE(harness.anyItem(tile), nullptr) << tile;
    // Clears the first screen away, so that the lookups below cannot find its items.
    for (QQuickItem* item : harness.window().contentItem()->childItems())
        delete item;
    harness.load(QStringLiteral("Top100ListView"), {{"todayTop100", true}},
                 QStringLiteral("Zorv.Weekendleague"));
    // Waits for the request as well as for the text, since a status text that merely differs from
    // "waiting" does not prove that the table was asked for.
    ASSERT_TRUE(harness.settleUntil([&] {
        return harness.anyItem("statusText") &&
               harness.anyItem("statusText")->property("text").toString() != "waiting" &&
               cloud->lastCall("champGetTop100");
    }));
    harness.settle();
    // Today's table with rank 0 has no reward to offer.
    EXPECT_EQ(harness.anyItem("rewardDialog")->property("isPresented").toBool(), false);
}

} // namespace
