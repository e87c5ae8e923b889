/*
 * Drives the match screen's logic, the draft pitch and their shared model directly, with no QML
 * engine and no answering server. The model holds the match; a pitch fills a squad from its offer
 * and hands it to the model with the time taken, and a result put into the DAO's session comes
 * back through the model as points. Calls to the idle timer and to the finished-match hook are
 * recorded in lists, so the tests can check their order and number. A match must be set before a
 * pitch is given the model.
 */
#include "draftmasterobservabledata.h"
#include "draftmasterplay.h"

#include "base/localization.h"
#include "base/userdefaults.h"
#include "draft/draftcontext.h"
#include "rankedfixture.h"
#include "squad/squadbuilder.h"
#include "testsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zorv::draftmaster {
namespace {

// Owns everything the screen objects point at. The context and the hooks are handed over as plain
// pointers, so these members must outlive the model and any pitch or play object made in a test.
class RankedScreensTest : public ::testing::Test {
protected:
    RankedScreensTest() {
        std::vector<cards::CardPtr> all;
        // Gathers all 23 x 5 = 115 cards on offer, so whichever option a test picks can be found
        // through the context as well.
        for (int s = 0; s < 23; ++s)
            for (int k = 0; k < 5; ++k)
                all.push_back(world.catalogue->cards->cardLookup(test::RankedWorld::option(s, k)));
        cardDao = std::make_unique<cards::CardDao>(all, std::unordered_set<std::int64_t>{},
                                                   std::vector<std::int64_t>{}, std::vector<std::int64_t>{});
        context.cardDao = cardDao.get();
        context.formations = world.catalogue->formations.get();
        // Records the argument as given: true turns the idle timer off, false turns it back on.
        context.setIdleTimerDisabled = [this](bool off) { idle.push_back(off); };
        context.badgeId = [] { return std::int64_t(3); };
        context.playerDisplayName = [] { return QString("Anna"); };
        hooks.matchFinished = [this](std::int64_t points) { reported.push_back(points); };
        link = std::make_shared<test::SilentLink>();
        // Made last, because the model is given the context and the hooks filled in above.
        model = makeModel();
    }
    // Drops the model while the context, hooks and link it uses still exist.
    ~RankedScreensTest() override { model.reset(); }
    // The screen objects are made here rather than by the engine: each is handed the draft context,
    // and the model the mode's hooks too, as the engine's objects would find them.
    std::unique_ptr<DraftMasterObservableData> makeModel() {
        // Each model gets a DAO of its own, over the same link, catalogue and defaults.
        auto made = std::make_unique<DraftMasterObservableData>(
            std::make_unique<FirestoreDraftMasterDao>(link, world.catalogue, &defaults));
        made->setContext(&context);
        made->setHooks(&hooks);
        return made;
    }
    void startMatch() {
        model->setMatchInfo(DraftMasterPlayer{QString("u2"), QString("Bo"), 33121, 7, 1490}, "4-3-3",
                            world.offer);
    }
    // Picks option 1 for all 23 slots and then a manager. A failed ASSERT leaves only this helper
    // and not the test that called it, so the pitch may come back half filled.
    void fill(DraftMasterPitch& pitch) {
        for (int s = 0; s < 23; ++s)
            ASSERT_TRUE(pitch.pick(s, test::RankedWorld::option(s, 1)));
        // All 23 cards are in, yet the squad does not count as complete until a manager is picked.
        ASSERT_FALSE(pitch.canFinish()) << "no manager yet";
        ASSERT_FALSE(pitch.managers().isEmpty());
        ASSERT_TRUE(pitch.pickManager(world.offer.managers[0]));
    }

    zorv::test::TempHome home;
    base::UserDefaults defaults;
    test::RankedWorld world;
    std::unique_ptr<cards::CardDao> cardDao;
    draft::DraftContext context;
    DraftMasterHooks hooks;
    std::vector<bool> idle;
    // The points passed to the hook, one entry for each report.
    std::vector<std::int64_t> reported;
    std::shared_ptr<test::SilentLink> link;
    std::unique_ptr<DraftMasterObservableData> model;
};

TEST_F(RankedScreensTest, LeavingTheMatchScreenEndsItsDelaysAndTheSearch) {
    {
        DraftMasterPlay play;
        play.setContext(&context);
        play.setModel(model.get());
        play.appear();
        EXPECT_TRUE(play.pending()) << "matchmaking waits a second";
        play.disappear();
        EXPECT_FALSE(play.pending());
    }
    // A single false: leaving came before matchmaking began, so the idle timer had not been turned
    // off at all.
    EXPECT_EQ(idle, std::vector<bool>{false}) << "the idle timer is back on";
    EXPECT_TRUE(link->paths.isEmpty()) << "nobody was queued";

    // Gone while the opponent-found dialog shows: the switch to the draft never comes.
    model->signIn("Anna", [](bool) {});
    DraftMasterPlay play;
    play.setContext(&context);
    play.setModel(model.get());
    // Called directly to skip the one-second delay that appear starts.
    play.startMatchmaking();
    play.opponentShown();
    EXPECT_TRUE(play.pending());
    play.disappear();
    EXPECT_FALSE(play.pending());
    // The list runs on from the block above: its false comes first, then this search turns the
    // timer off and leaving turns it on again.
    EXPECT_EQ(idle, (std::vector<bool>{false, true, false}));
    // Signing in asks for the form and the search joins the queue; leaving adds no further request
    // to these two.
    EXPECT_EQ(link->paths, (QStringList{"formresponse/me", "addToQueue"}));
}

TEST_F(RankedScreensTest, AFailedSearchShowsItsTextAndTurnsTheIdleTimerBackOn) {
    model->signIn("Anna", [](bool) {});
    // Set after signing in, so that it is the queue request that gets the failure. The link
    // answers within the call, which is why the error can be checked without waiting.
    link->answerStatus = 503;
    DraftMasterPlay play;
    play.setContext(&context);
    play.setModel(model.get());
    play.startMatchmaking();
    EXPECT_FALSE(play.inProgress());
    EXPECT_EQ(play.error(), base::Localization::text("draftmaster_error1"));
    EXPECT_EQ(idle, (std::vector<bool>{true, false}));
    EXPECT_TRUE(link->paths.contains("addToQueue"));
    // The wait is what the draft left of 135 seconds: 135 - 100 = 35. A player who used the full
    // 120 still waits 15.
    for (const auto& [seconds, wait] : {std::pair{0, 135}, {100, 35}, {120, 15}}) {
        play.draftFinished(seconds);
        EXPECT_EQ(play.maxSecondsWaiting(), wait);
        EXPECT_EQ(play.screenNum(), 2);
    }
}

TEST_F(RankedScreensTest, ThePitchHandsTheSquadOverOnce) {
    startMatch();
    {
        DraftMasterPitch pitch;
        pitch.setContext(&context);
        pitch.setModel(model.get());
        ASSERT_TRUE(pitch.ready());
        QSignalSpy finished(&pitch, &DraftMasterPitch::finished);
        fill(pitch);
        ASSERT_TRUE(pitch.canFinish());
        // The first hand-over wins. Finishing again, running out of time and leaving the screen
        // all return false afterwards, and the time stays 37 rather than 40 or 50.
        EXPECT_TRUE(pitch.finish(37));
        EXPECT_FALSE(pitch.finish(40));
        EXPECT_FALSE(pitch.timeUp());
        EXPECT_FALSE(pitch.disappear(50));
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished[0][0].toInt(), 37);
        EXPECT_FALSE(pitch.canFinish());
        EXPECT_FALSE(pitch.pick(0, test::RankedWorld::option(0, 2))) << "a handed-over squad is final";
        EXPECT_EQ(model->time1(), 37);
        EXPECT_EQ(model->team1().teamName, "Anna");
    }
    {
        // A new pitch over the same model can be drafted and handed over again: being final
        // belongs to the pitch, not to the model.
        DraftMasterPitch pitch;
        pitch.setContext(&context);
        pitch.setModel(model.get());
        QSignalSpy finished(&pitch, &DraftMasterPitch::finished);
        ASSERT_TRUE(pitch.pick(0, test::RankedWorld::option(0, 0)));
        EXPECT_TRUE(pitch.timeUp()) << "an incomplete squad goes as it is";
        EXPECT_FALSE(pitch.finish(10));
        ASSERT_EQ(finished.count(), 1);
        // Running out of time is recorded as 120 seconds, although nobody passes a time in.
        EXPECT_EQ(finished[0][0].toInt(), 120);
        EXPECT_EQ(model->time1(), 120);
    }
    {
        DraftMasterPitch pitch;
        pitch.setContext(&context);
        pitch.setModel(model.get());
        QSignalSpy finished(&pitch, &DraftMasterPitch::finished);
        // Leaving hands over even an untouched squad together with its time, but without the
        // finished signal that would move the screens on.
        EXPECT_TRUE(pitch.disappear(12));
        EXPECT_EQ(finished.count(), 0) << "leaving tells nobody";
        EXPECT_EQ(model->time1(), 12);
    }
}

TEST_F(RankedScreensTest, EndingAPreviewPutsBackWhatTheSlotHeld) {
    startMatch();
    DraftMasterPitch pitch;
    pitch.setContext(&context);
    pitch.setModel(model.get());
    // Refers to the pitch's own squad, so each check below sees its current state.
    const auto& squad = *pitch.squad()->squad();
    ASSERT_TRUE(pitch.pick(4, test::RankedWorld::option(4, 0)));
    pitch.preview(4, test::RankedWorld::option(4, 3));
    EXPECT_EQ(squad.cardAt(4)->cardId(), test::RankedWorld::option(4, 3));
    // A second preview on top of the first. Ending it must bring back option 0, which was picked,
    // and not option 3, which was only previewed.
    pitch.preview(4, test::RankedWorld::option(4, 2));
    pitch.previewEnded();
    ASSERT_TRUE(squad.hasCardAt(4));
    EXPECT_EQ(squad.cardAt(4)->cardId(), test::RankedWorld::option(4, 0));
    EXPECT_EQ(squad.chosenIndex(), -1);
    // A slot that held nothing before the preview must be empty again after it.
    pitch.preview(5, test::RankedWorld::option(5, 1));
    pitch.previewEnded();
    EXPECT_FALSE(squad.hasCardAt(5));
}

TEST_F(RankedScreensTest, AResultCountsOnceForPointsAndReports) {
    // Starts a search first, so that the DAO has a session for the result to be put into.
    model->startMatchmaking(std::make_shared<StartGameCallBackImpl>());
    startMatch();
    DraftMasterPitch pitch;
    pitch.setContext(&context);
    pitch.setModel(model.get());
    fill(pitch);
    pitch.finish(50);
    // Listening begins before the result exists, so the model is told as soon as the session gets
    // it.
    model->listenForOpponentSquad();
    FinishMatchInfo info;
    info.myOverall = 90;
    info.opponentOverall = 90;
    info.opponentTime = 70;
    info.opponentPlayers = world.firstOptions();
    info.opponentManagerId = world.offer.managers[1];
    auto* session = model->dao().draftMatchService();
    ASSERT_NE(session, nullptr);
    session->setFinishMatchInfo(info);
    // The same result arrives twice, and the listening below asks for it once more. Points must
    // still be 3, not 6 or 9, and the hook must have been called once.
    session->setFinishMatchInfo(info);
    model->listenForOpponentSquad();
    EXPECT_TRUE(model->matchFinished());
    // The result carries no time for this player, so the model's own 50 seconds are set against
    // the opponent's 70.
    EXPECT_EQ(model->pointsDif(), 3) << "equal scores: the faster draft wins";
    EXPECT_EQ(model->points(), 3);
    EXPECT_EQ(model->dao().getPoints(), 3);
    EXPECT_EQ(reported, std::vector<std::int64_t>{3});
    EXPECT_EQ(model->time2(), 70);
    EXPECT_EQ(model->team2().teamName, "Bo");
    EXPECT_EQ(model->team2().squadBuilder->cardIds(), world.firstOptions());
    EXPECT_EQ(model->resultText(), base::Localization::text("you_win"));

    // The start dialog's forms, newest result first as decodeForm gives them.
    EXPECT_EQ(model->formList(33121), (QVariantList{3, 3, 1, 2, 1}));
    // Zeros are left out and the row is filled up at the end: the digits 3, 0, 2, 0, 1 become 3,
    // 2, 1, 0, 0.
    EXPECT_EQ(model->formList(30201), (QVariantList{3, 2, 1, 0, 0}));

    // No result and the player leaves: one point, no rating change shown.
    model->incrementPoints();
    // Adds one to the 3 points already won.
    EXPECT_EQ(model->points(), 4);
    EXPECT_EQ(model->eloDiff(), 0);
}

// With both overalls at 90 only the times decide. When the result brings a time for this player,
// it replaces the one the device measured, both in the comparison and on screen.
TEST_F(RankedScreensTest, ATieGoesAsTheServersRecordOfBothTimesDecides) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> serverTime;
        // What the match is worth: 3 for a win, 2 for a draw, 1 for a loss.
        int points;
        int shownTime;
    };
    // The device drafted in 50 s by its own clock; the opponent in 70 s.
    const Case cases[] = {
        {"the server recorded 80 s: the opponent was faster", 80, 1, 80},
        {"the server recorded 50 s too", 50, 3, 50},
        {"the same recorded time: a draw", 70, 2, 70},
    };
    for (const auto& c : cases) {
        // A new model for each case, so no match or result carries over. The previous round's
        // pitch is gone by then, and nothing there still points at the model being replaced.
        model = makeModel();
        model->startMatchmaking(std::make_shared<StartGameCallBackImpl>());
        startMatch();
        DraftMasterPitch pitch;
        pitch.setContext(&context);
        pitch.setModel(model.get());
        fill(pitch);
        pitch.finish(50);
        model->listenForOpponentSquad();
        FinishMatchInfo info;
        info.myOverall = 90;
        info.opponentOverall = 90;
        info.opponentTime = 70;
        // Against the opponent's 70 seconds, 80 loses, 50 wins and 70 draws, while the device's
        // own 50 would have won each time.
        info.myTime = c.serverTime;
        info.opponentPlayers = world.firstOptions();
        info.opponentManagerId = world.offer.managers[1];
        model->dao().draftMatchService()->setFinishMatchInfo(info);
        EXPECT_EQ(model->pointsDif(), c.points) << c.what;
        EXPECT_EQ(model->time1(), c.shownTime) << c.what;
    }
}

} // namespace
} // namespace zorv::draftmaster
