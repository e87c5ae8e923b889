/*
 * Runs the match screen's model on a hand-driven clock and checks what a viewer sees and hears:
 * minutes, score, listed events, banners, dots and sounds. A helper wires the model to a recording
 * sound player and a finish callback; a test then starts the match, runs the clock until a
 * condition holds and compares the model with the match result. Replays have to end with the
 * stored score, while a live match waits at an interactive situation until it is resolved. The
 * last tests cover what follows the final whistle: the reward pack and the request for a review.
 */
#include "base/localization.h"
#include "matchview/matchscreens.h"
#include "matchview/matchviewcontext.h"
#include "matchviewfixtures.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace zorv::matchview {
namespace {

using match::MatchEventType;

// The model owns the clock, so the raw pointer is valid only as long as the model lives. The sound
// log is shared with the recorder.
struct Played {
    std::unique_ptr<MatchObservableObject> model;
    ManualMatchClock* clock = nullptr;
    std::shared_ptr<QStringList> sounds = std::make_shared<QStringList>();
    int finishCalls = 0;
    std::optional<match::MatchSimulationResult> finalResult;
};

std::unique_ptr<Played> makeModel(const test::TwoTeams& teams, match::MatchSimulationResultPtr result,
                                  std::optional<CupMatchInfo> cup = std::nullopt,
                                  base::Random* random = nullptr) {
    // Played lives on the heap because the finish callback keeps its address; moving the object
    // itself would leave the callback writing to the old place.
    auto played = std::make_unique<Played>();
    MatchObservableObject::Dependencies deps;
    auto clock = std::make_unique<ManualMatchClock>();
    // The pointer must be taken before the clock is moved into the dependencies, as clock is null
    // afterwards.
    played->clock = clock.get();
    deps.clock = std::move(clock);
    deps.sounds = std::make_unique<test::RecordingSounds>(played->sounds);
    deps.random = random;
    auto* p = played.get();
    played->model = std::make_unique<MatchObservableObject>(
        QStringLiteral("Test"), teams.simulation, std::move(result), std::move(cup),
        [p](const match::MatchSimulationResult& r) {
            ++p->finishCalls;
            p->finalResult = r;
        },
        std::move(deps));
    return played;
}

std::vector<MatchEventType> listedTypes(const MatchObservableObject& model) {
    std::vector<MatchEventType> types;
    for (const auto& e : model.shownEvents())
        types.push_back(e->matchEvent->matchEventType);
    return types;
}

// What a replay must list: every event of the result but the missed chances in play, in order,
// with the half-time dividers where the clock puts them.
std::vector<MatchEventType> expectedListing(const match::MatchSimulationResult& result) {
    std::vector<MatchEventType> types;
    bool half = false, extra = false;
    auto dividers = [&](int minute) {
        // A divider goes in before the first recorded minute past its mark: with events in 44 and
        // 50, the half-time entry lands between them. The flags keep each divider to one entry.
        if (!half && minute > 45) {
            types.push_back(MatchEventType::HALFTIME);
            half = true;
        }
        if (!extra && minute > 90 && result.wentBeyondNinety()) {
            types.push_back(MatchEventType::HALFTIME);
            extra = true;
        }
    };
    for (const auto& minute : result.requireList()) {
        dividers(minute->requireMinute());
        for (const auto& e : minute->matchEvents) {
            if (e->matchEventType == MatchEventType::FAILED_GOAL &&
                e->goalType != match::MatchGoalType::PENALTY)
                continue;
            types.push_back(e->matchEventType);
        }
    }
    // Minutes without a record never reach the loop, so a match with nothing after 45 gets its
    // divider here; 121 lies past both marks.
    dividers(121);
    return types;
}

QString sound(const char* channel, audio::SoundEnum s, bool loop = false) {
    return QStringLiteral("%1:%2%3").arg(channel, audio::toString(s), loop ? "*" : "");
}

TEST(MatchModel, ReplaysAWholeMatchOnTheClockWithDotsAndBanners) {
    test::TwoTeams teams;
    auto result = teams.simulate(12345);
    auto played = makeModel(teams, result);
    auto& model = *played->model;
    EXPECT_EQ(model.minute(), 1);
    ASSERT_TRUE(model.trackingData());

    bool sawBanner = false, sawMove = false, sawHalfTimeLayout = false;
    QObject::connect(&model, &MatchObservableObject::stateChanged,
                     [&] { sawBanner |= model.showGoal() || model.showOpponentGoal(); });
    QObject::connect(&model, &MatchObservableObject::tChanged, [&] { sawMove |= model.t() > 0.5; });
    QObject::connect(&model, &MatchObservableObject::trackingChanged, [&] {
        const auto& data = *model.trackingData();
        // One frame means a still layout and not a move; mirrorY tells it from an unmirrored one.
        if (data.trackingData.framesCount == 1 && data.mirrorY) sawHalfTimeLayout = true;
    });
    model.startMatch();
    model.startMatch(); // a return to the pitch tab starts no second clock
    ASSERT_TRUE(played->clock->runUntil([&] { return model.finished(); }));

    EXPECT_EQ(model.goal1(), result->goals1);
    EXPECT_EQ(model.goal2(), result->goals2);
    EXPECT_EQ(model.minute(), result->wentBeyondNinety() ? 120 : 90);
    EXPECT_EQ(listedTypes(model), expectedListing(*result));
    EXPECT_EQ(played->finishCalls, 1);
    EXPECT_EQ(played->finalResult->goals1, result->goals1);
    EXPECT_TRUE(sawHalfTimeLayout);
    if (result->goals1 + result->goals2 > 0) {
        EXPECT_TRUE(sawBanner);
        EXPECT_TRUE(sawMove);
    }
    EXPECT_EQ(played->sounds->front(), sound("fx", audio::SoundEnum::WHISTLE_MATCH_START));
    EXPECT_EQ(played->sounds->at(1), sound("bg", audio::SoundEnum::BACKGROUND_MATCH, true));
    EXPECT_EQ(played->sounds->back(), sound("fx", audio::SoundEnum::WHISTLE_END_MATCH));
    // The stop of the background loop may come anywhere before the final whistle, which has to be
    // the last entry.
    EXPECT_TRUE(played->sounds->contains("bg:stop"));
    EXPECT_EQ(played->clock->pending(), 0); // nothing is scheduled after the final whistle
}

TEST(MatchModel, ReplayWithExtraTimeListsTheNinetyMinuteDivider) {
    test::TwoTeams teams;
    match::MatchSimulationResultPtr result;
    // The seed is searched for, so the test does not depend on one particular seed needing extra
    // time; with none among 1 to 399 the assertion below fails.
    for (std::int64_t seed = 1; seed < 400 && !result; ++seed) {
        auto r = teams.simulate(seed, false);
        if (r->wentBeyondNinety()) result = r;
    }
    ASSERT_TRUE(result);
    auto played = makeModel(teams, result);
    auto& model = *played->model;
    model.hideDots(); // the events tab: no delays but the clock step
    model.startMatch();
    ASSERT_TRUE(played->clock->runUntil([&] { return model.finished(); }));
    EXPECT_EQ(listedTypes(model), expectedListing(*result));
    EXPECT_NE(model.goal1(), model.goal2());
    EXPECT_GT(model.minute(), 90);
    // With dots off a whole match takes about the clock steps only.
    EXPECT_LT(played->clock->now(), 121 * 120 + 60 * 120);
}

TEST(MatchModel, LiveKnockOutGoesToTheShootOutUntilDecided) {
    test::TwoTeams teams;
    auto result = std::make_shared<match::MatchSimulationResult>(77);
    // The result is made with only a seed and the interactive flag; its events are drawn while the
    // clock runs, so the model needs the generator passed below.
    result->interactive = true;
    base::Random random(99);
    auto played =
        makeModel(teams, result, CupMatchInfo{std::make_shared<CupManager>(), false, {}, {}, true}, &random);
    auto& model = *played->model;
    EXPECT_FALSE(model.isReplay());
    model.hideDots();
    model.startMatch();
    int kicks = 0;
    bool sawChangesButton = false;
    QObject::connect(&model, &MatchObservableObject::stateChanged,
                     [&] { sawChangesButton |= model.showChangesButton(); });
    while (!model.finished()) {
        ASSERT_TRUE(
            played->clock->runUntil([&] { return model.showInteractiveAction() || model.finished(); }));
        if (model.finished()) break;
        if (model.penaltyStarted()) {
            // The first team scores every kick, the second misses every kick.
            const bool first = model.nextEvent()->matchEvent->side();
            model.resolveInteractiveAction(first, first);
            ++kicks;
            // The rows keep five places from the first kick on, however few have been taken.
            EXPECT_EQ(model.penaltyGoals1().size(), 5);
            EXPECT_EQ(model.penaltyGoals2().size(), 5);
        } else {
            // The situation is resolved as a miss for its own side, so the match stays 0:0 through
            // 120 minutes and has to reach the shoot-out.
            model.resolveInteractiveAction(model.nextEvent()->matchEvent->side(), false);
        }
    }
    EXPECT_TRUE(sawChangesButton);
    // After five kicks it is 3:0 with three kicks left to the second team, which could still draw
    // level; its third miss leaves two, and that is too few.
    EXPECT_EQ(kicks, 6); // 3:0 after three kicks each is out of reach
    // Shoot-out goals are kept apart from the match score: goal1 and goal2 stay 0 while the score
    // text shows 3:0.
    EXPECT_EQ(model.goal1(), 0);
    EXPECT_EQ(model.goal2(), 0);
    EXPECT_EQ(model.scoreText(), "3:0");
    EXPECT_EQ(model.penaltyGame().goals, (std::array<int, 2>{3, 0}));
    EXPECT_EQ(played->finishCalls, 1);
    EXPECT_EQ(played->finalResult->penaltyGoals1, 3);
    EXPECT_EQ(played->finalResult->penaltyGoals2, 0);
    const auto types = listedTypes(model);
    EXPECT_EQ(std::count(types.begin(), types.end(), MatchEventType::HALFTIME), 3); // 45, 90 and 120
    EXPECT_EQ(std::count(types.begin(), types.end(), MatchEventType::INTERACTIVE_SITUATION), 0);
    EXPECT_EQ(model.eventInfo().value("title").toString(), "winner");
}

TEST(MatchModel, PausingHoldsTheClockUntilResumed) {
    test::TwoTeams teams;
    auto played = makeModel(teams, teams.simulate(5));
    auto& model = *played->model;
    model.hideDots();
    model.startMatch();
    played->clock->advance(120 * 10);
    model.setPaused(true);
    played->clock->advance(120 * 3); // the step in flight may land
    const int held = model.minute();
    // 60000 would be enough for 500 steps of 120, more than a match has.
    played->clock->advance(60000);
    EXPECT_EQ(model.minute(), held);
    EXPECT_TRUE(model.nextMinutePaused());
    model.setPaused(false);
    played->clock->advance(120 * 5);
    EXPECT_GT(model.minute(), held);
}

TEST(MatchModel, HidingTheDotsMidMoveShowsTheLastFrameAndGoesOn) {
    test::TwoTeams teams;
    auto result = teams.simulate(12345);
    ASSERT_GT(result->goals1 + result->goals2, 0);
    auto played = makeModel(teams, result);
    auto& model = *played->model;
    model.startMatch();
    // t counts frames and ends at framesCount, so just above 0.3 the move has begun and its goal
    // is not yet listed.
    ASSERT_TRUE(played->clock->runUntil([&] { return model.t() > 0.3; }));
    const auto listed = model.shownEvents().size();
    const int frames = model.trackingData()->trackingData.framesCount;
    model.hideDots();
    EXPECT_DOUBLE_EQ(model.t(), frames);
    EXPECT_EQ(model.shownEvents().size(), listed + 1); // the goal is booked at once
    model.setShowDots(true);
    ASSERT_TRUE(played->clock->runUntil([&] { return model.finished(); }));
    // The final score shows that the goal booked early by hideDots is not booked again when the
    // match goes on.
    EXPECT_EQ(model.goal1(), result->goals1);
    EXPECT_EQ(model.goal2(), result->goals2);
}

TEST(MatchModel, ClosingTheScreenCancelsItsDeferredSteps) {
    test::TwoTeams teams;
    auto* model = new MatchObservableObject(
        QStringLiteral("T"), teams.simulation, teams.simulate(3), std::nullopt, nullptr, [] {
            // No clock is given, so the model uses one of its own with real timers, which is the
            // case under test here.
            MatchObservableObject::Dependencies deps;
            deps.sounds = std::make_unique<test::RecordingSounds>(std::make_shared<QStringList>());
            return deps;
        }());
    model->startMatch();
    ASSERT_GT(model->findChildren<QObject*>().size(), 0u); // the clock's timers belong to the model
    delete model;
    // Nothing left behind fires on a model that is gone.
    QCoreApplication::processEvents();
    // processEvents alone does not run these deferred deletions, so they are delivered explicitly.
    // The test passes if nothing crashes on the way.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SUCCEED();
}

TEST(MatchRewardGate, AWinStoresOnePackOnceAndTheDialogOnlyShowsAndCloses) {
    QStringList stored;
    MatchViewContext context = MatchViewContext::standAlone();
    context.storeRewardPack = [&](const QString& code) { stored << code; };

    for (const bool win : {true, false}) {
        stored.clear();
        test::TwoTeams teams;
        auto played = makeModel(teams, teams.simulate(11));
        MatchRewardGate gate;
        gate.setContext(&context);
        // Winning is told to the gate from outside, so the same match of seed 11 serves both cases
        // whatever its score.
        gate.setProperty("win", win);
        gate.setProperty("packCode", "club");
        gate.setMatch(played->model.get());
        played->model->hideDots();
        played->model->startMatch();
        ASSERT_TRUE(played->clock->runUntil([&] { return played->model->finished(); }));
        EXPECT_EQ(stored, win ? QStringList{"club"} : QStringList{});
        EXPECT_EQ(gate.showReward(), win);
        // Closing the dialog first shows that the second report does not reopen it.
        gate.setShowReward(false);
        gate.matchEnded(); // a second finish report stores nothing more and shows nothing
        EXPECT_EQ(stored.size(), win ? 1 : 0);
        EXPECT_FALSE(gate.showReward());
    }
}

TEST(ShowMatchActions, AsksForAReviewOnlyAfterAWinWithMoreThanAHundredPacks) {
    struct Case {
        bool won;
        std::int64_t packs;
        bool adShown;
        bool asks;
    };
    // The limit is strict: 100 packs are not enough, 101 are. A loss or an interstitial just shown
    // rules the request out even with enough packs.
    for (const Case c : {Case{true, 100, false, false}, Case{true, 101, false, true},
                         Case{false, 500, false, false}, Case{true, 101, true, false}}) {
        int asked = 0;
        MatchViewContext context = MatchViewContext::standAlone();
        context.openedPacks = [&] { return c.packs; };
        context.showInterstitialIfDue = [&] { return c.adShown; };
        context.requestReview = [&] { ++asked; };
        ShowMatchActions actions;
        actions.setContext(&context);
        EXPECT_EQ(actions.screenDisappeared(c.won), c.asks);
        EXPECT_EQ(asked, c.asks ? 1 : 0);
    }
}

} // namespace
} // namespace zorv::matchview
