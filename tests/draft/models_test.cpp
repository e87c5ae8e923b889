/*
 * Plays the draft through its screen models: the menu enters a draft, a session picks the squad
 * and finishes it, and the match object plays the run and pays the prizes. The models share one
 * DraftContext, whose services the fixture replaces with members that record the calls, so the
 * effect of one model is read through another or through a recorder. Order counts: a draft is
 * entered before a session opens it, the formation is chosen before cards are picked, and the
 * squad is finished before a match is played. A challenge takes a shorter path, from openChallenge
 * to finish, without the menu.
 */
#include "draftmatchobservableobject.h"
#include "draftmodels.h"

#include "base/random.h"
#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "cards/reference.h"
#include "cardviews/cardsource.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "draft/draftsearch.h"
#include "squad/qml/squadmodel.h"
#include "squad/savedsquads.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::draft;

namespace {

// Stands in for the search for an opponent. It never answers by itself, so a test decides when
// progress or a failure arrives.
class FakeMatchmaker : public DraftMatchmaker {
public:
    void searchDraftMatch(std::shared_ptr<squad::SquadBuilder>, const QString&, Callbacks c) override {
        // Kept after cancel() as well, which lets a test deliver an answer that comes too late.
        // The next search replaces them.
        callbacks = std::move(c);
        ++searches;
    }
    void cancel() override { ++cancels; }
    Callbacks callbacks;
    int searches = 0;
    int cancels = 0;
};

// The stand-alone context with recorders in place of the app's services, handed to each model the
// test makes.
class ModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stand-alone context supplies what is not replaced below, such as the formations and
        // cardDao that the challenge test reads.
        context = DraftContext::standAlone();
        context.defaults = &defaults;
        // The explicit reference type matters: without it the lambda would return a copy, and
        // draws would not advance the fixture's own generator.
        context.random = [this]() -> base::Random& { return random; };
        context.storePack = [this](const QString& code) { packs.push_back(code); };
        context.addCard = [this](std::int64_t id, bool) { cardsAdded.push_back(id); };
        // Evaluated at each call, so a test can sign the player in or out while the models already
        // hold the context.
        context.isPlayerIdentified = [this] { return signedIn; };
        context.playerDisplayName = [] { return QStringLiteral("Tester"); };
        context.reportScore = [this](const QString& board, std::int64_t score) {
            scores.emplace_back(board, score);
        };
        context.setIdleTimerDisabled = [this](bool disabled) { idleTimerDisabled = disabled; };
        // The context now points into this fixture. The models are locals of a test body, so they
        // are gone before these members are.
        context.matchmaker = &matchmaker;
    }

    // Drafts a whole squad: the first option everywhere a slot accepts, and the first manager.
    void draftWholeSquad(DraftSession& session, squad::SquadModel& squad) {
        // pick() returns false for an option the slot does not take, and the loop then tries the
        // next one. A slot whose options are all refused stays empty without a failure here;
        // canFinish shows it.
        for (int slot = 0; slot < 23; ++slot)
            for (const auto& id : session.optionIds(slot))
                if (session.pick(&squad, slot, id.toLongLong())) break;
        const auto managers = session.managers();
        // ASSERT_TRUE returns from this helper and not from the calling test, which is also why
        // the helper has to return void.
        ASSERT_TRUE(session.pickManager(&squad, managers.front().toMap()["id"].toLongLong()));
    }

    // Declared before defaults, so it is in place when they are constructed and outlives them.
    test::TempHome home;
    base::UserDefaults defaults;
    base::Random random{31};
    DraftContext context;
    FakeMatchmaker matchmaker;
    std::vector<QString> packs;
    std::vector<std::int64_t> cardsAdded;
    std::vector<std::pair<QString, std::int64_t>> scores;
    bool signedIn = false;
    bool idleTimerDisabled = false;
};

// Walks one draft up to its first pick and asks the menu on the way where to continue. Menu and
// session never call each other here; they agree through the state stored in the shared defaults.
TEST_F(ModelsTest, MenuStartsAndResumesAtTheRightStep) {
    DraftMenuModel menu;
    menu.setContext(&context);
    EXPECT_EQ(menu.enterDraft(), "formation");
    EXPECT_EQ(menu.draftState(), kDrafting);
    // The first call left the state at kDrafting, so this one asks instead of replacing the draft.
    EXPECT_EQ(menu.enterDraft(), "dialog");
    EXPECT_TRUE(menu.isDialogActive());
    // Left before the formation was chosen: back to the formation choice.
    EXPECT_EQ(menu.continueDraft(), "formation");

    DraftSession session;
    session.setContext(&context);
    squad::SquadModel squad;
    EXPECT_TRUE(session.openOffline(&squad, false)) << "resumed before the formation: the chooser";
    EXPECT_FALSE(session.started());
    EXPECT_EQ(session.drawFormations().size(), 5);
    session.chooseFormation(&squad, "4-3-3");
    EXPECT_TRUE(session.started());
    EXPECT_EQ(squad.formationName(), "4-3-3");
    const auto captains = session.captainIds();
    ASSERT_EQ(captains.size(), 5);
    const int slot = session.captainPosition(0);
    EXPECT_TRUE(session.pick(&squad, slot, captains[0].toLongLong()));
    // The modulo keeps the neighbour among the eleven starting slots: slot 3 gives 4, and slot 10
    // wraps to 0.
    EXPECT_FALSE(session.pick(&squad, (slot + 1) % 11, captains[0].toLongLong())) << "not on offer there";
    EXPECT_EQ(menu.continueDraft(), "draft");

    // Resuming rebuilds the same options on the saved squad.
    const auto options7 = session.optionIds(7);
    // This session shares nothing with the first but the context, so equal options and captains
    // must come from what was stored.
    DraftSession resumed;
    resumed.setContext(&context);
    squad::SquadModel again;
    EXPECT_FALSE(resumed.openOffline(&again, false));
    EXPECT_EQ(again.formationName(), "4-3-3");
    EXPECT_EQ(resumed.optionIds(7), options7);
    EXPECT_EQ(resumed.captainIds(), captains);
    EXPECT_TRUE(again.hasCardAt(slot));

    // Confirming replaces the draft without asking again. A captain was already picked, yet
    // continuing leads back to the formation, because the new draft has none.
    EXPECT_EQ(menu.confirmNewDraft(), "formation");
    EXPECT_EQ(menu.continueDraft(), "formation");
    EXPECT_FALSE(menu.openLeaderboard()) << "signed out";
    EXPECT_TRUE(menu.showToastNoAuth());
    EXPECT_EQ(menu.rewards(true).size(), 5);
}

// The draft tile by the stored run's stage: a run under way or with prizes waiting asks first; none,
// or one whose prizes were collected, starts the next draft at once.
TEST_F(ModelsTest, TheDraftTileAsksOnlyWhileARunHasSomethingLeft) {
    for (const auto& [stage, answer] : std::vector<std::pair<int, QString>>{{kNoDraft, "formation"},
                                                                            {kDrafting, "dialog"},
                                                                            {kDrafted, "dialog"},
                                                                            {kRunOver, "dialog"},
                                                                            {kCollected, "formation"}}) {
        SCOPED_TRACE(stage);
        // A separate store over the same defaults, so the menu made below finds the stage as if an
        // earlier visit had left it.
        StateServiceDraft store(&defaults);
        store.startNewDraft();
        store.addResult(2, 1);
        // Set last, because addResult can move the state itself when a result ends the run.
        // startNewDraft comes first to clear what the previous row left behind.
        store.setState(stage);
        DraftMenuModel menu;
        menu.setContext(&context);
        EXPECT_EQ(menu.enterDraft(), answer);
        EXPECT_EQ(menu.isDialogActive(), answer == "dialog");
        if (answer == "formation") {
            EXPECT_EQ(menu.draftState(), kDrafting) << "a new draft";
            EXPECT_TRUE(store.results().empty()) << "the old run's results went with it";
        } else {
            EXPECT_EQ(menu.draftState(), stage) << "untouched until the player chooses";
        }
    }
}

// Goes from an empty store to collected prizes in one pass. The match results are not fixed by the
// test, so it checks rules that hold for any number of wins.
TEST_F(ModelsTest, AFinishedDraftPlaysItsRunAgainstTheBotAndPays) {
    // The signed-in name names the player's side, as on the online opponent's device, whatever
    // club the first run chose; "My team" while nobody is signed in.
    cards::Club chosen;
    chosen.id = 4711;
    chosen.shortName = QStringLiteral("Harbour Town");
    const cards::ClubDao clubs(std::vector<cards::Club>{chosen});
    const auto& shipped = cardviews::CardSource::unwired().catalogue();
    // The shipped cards, nations and leagues with a club list of one. The source points to clubs,
    // the services to the source and the engine to the services, so this order of declaration lets
    // each outlive its user.
    cardviews::CardSource source({shipped.cardDao, shipped.nationDao, shipped.leagueDao, &clubs});
    base::ScreenServices services;
    services.put(&source);
    QQmlEngine engine;
    base::ScreenServices::attach(engine, &services);
    // Selects the club above, so its short name is there to be found and the team name check below
    // can tell the two apart.
    context.badgeId = [] { return std::int64_t{4711}; };
    signedIn = true;
    DraftMenuModel menu;
    menu.setContext(&context);
    menu.enterDraft();
    DraftSession session;
    session.setContext(&context);
    squad::SquadModel squad;
    session.openOffline(&squad, true);
    session.chooseFormation(&squad, "4-4-2");
    EXPECT_FALSE(session.canFinish(&squad));
    draftWholeSquad(session, squad);
    ASSERT_TRUE(session.canFinish(&squad));
    const int score = session.score(&squad);
    EXPECT_TRUE(session.finish(&squad));
    EXPECT_FALSE(session.finish(&squad)) << "once";
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0], std::make_pair(QString("BestDraft25"), std::int64_t{score}));
    // A finished squad leads to "prizes" even before its first match, not back to the picking
    // step.
    EXPECT_EQ(menu.continueDraft(), "prizes");

    // Made for a screen of an engine whose catalogue holds that club.
    DraftMatchObservableObject run(&engine);
    run.setContext(&context);
    EXPECT_TRUE(run.canPlayBotMatch());
    EXPECT_TRUE(run.canPlayOnlineMatch());
    int played = 0;
    // The run ends at the first loss or the fourth win. The limit of 5 stops a run that fails to
    // end, and the check for at most 4 matches then reports it.
    while (run.draftState() == kDrafted && played < 5) {
        // Signed in for the first and third match, signed out for the second and fourth. The name
        // must follow the state at the time each match is made.
        signedIn = played % 2 == 0;
        ASSERT_TRUE(run.playBotMatch());
        ++played;
        ASSERT_NE(run.matchSetup(), nullptr);
        EXPECT_EQ(run.matchSetup()->simulation->myTeam.teamName, signedIn ? "Tester" : "My team");
        EXPECT_TRUE(run.matchStart());
        // Shoot-out goals are added to the goals, so 1:1 with 5:4 on penalties compares 6 with 5.
        EXPECT_NE(run.matchSimulationResult()->goals1 + run.matchSimulationResult()->penaltyGoals1,
                  run.matchSimulationResult()->goals2 + run.matchSimulationResult()->penaltyGoals2)
            << "no draws in a draft";
        // The first match against the bot fixes the mode, so online play is closed from here on
        // although it was open before the loop.
        EXPECT_FALSE(run.canPlayOnlineMatch());
        // Lowered so that the check in the next round sees what that playBotMatch did and not a
        // leftover.
        run.setMatchStart(false);
    }
    EXPECT_LE(played, 4);
    EXPECT_EQ(run.draftState(), kRunOver);
    EXPECT_EQ(run.scoreSlots().size(), 5);
    EXPECT_EQ(run.prizeItems().size(), 3);
    EXPECT_FALSE(run.playBotMatch()) << "the run is over";
    EXPECT_TRUE(run.collectPrizes());
    EXPECT_EQ(packs.size(), 3u);
    // Derived from the wins this run reached: two wins against the bot, for example, pay 84+, 85+
    // and 86+. The comparison below covers their order too.
    const auto expected = Reward::prizesForWins(run.wins(), true);
    EXPECT_EQ(packs, (std::vector<QString>{expected[0], expected[1], expected[2]}));
    EXPECT_EQ(run.draftState(), kCollected);
    EXPECT_FALSE(run.collectPrizes());
}

// Takes a search through its four courses: refused, running, left and failed. The idle timer is
// disabled while a search runs and has to be enabled again on both ways out.
TEST_F(ModelsTest, LeavingDuringASearchCancelsItAndRestoresTheIdleTimer) {
    DraftMenuModel menu;
    menu.setContext(&context);
    menu.enterDraft();
    DraftSession session;
    session.setContext(&context);
    squad::SquadModel squad;
    session.openOffline(&squad, true);
    session.chooseFormation(&squad, "4-4-2");
    draftWholeSquad(session, squad);
    session.finish(&squad);

    DraftMatchObservableObject run;
    run.setContext(&context);
    run.startOnlineMatch();
    EXPECT_TRUE(run.showError()) << "signed out: no search";
    // The refusal comes before the matchmaker is reached.
    EXPECT_EQ(matchmaker.searches, 0);
    EXPECT_FALSE(run.connecting());

    signedIn = true;
    run.startOnlineMatch();
    EXPECT_EQ(matchmaker.searches, 1);
    EXPECT_TRUE(run.connecting());
    EXPECT_TRUE(idleTimerDisabled);
    matchmaker.callbacks.onProgress("waiting");
    EXPECT_EQ(run.connectingMessage(), "waiting");
    run.leave();
    EXPECT_EQ(matchmaker.cancels, 1);
    EXPECT_FALSE(idleTimerDisabled);
    EXPECT_FALSE(run.connecting());
    // A late answer after the cancel changes nothing.
    matchmaker.callbacks.onFailure(QString("late"));
    // The refused first attempt had raised this flag, so false also shows that the model has
    // lowered it since.
    EXPECT_FALSE(run.showError());
    EXPECT_EQ(run.matchesPlayed(), 0);

    // A failure ends the search with the dialog and the timer back on.
    run.startOnlineMatch();
    // The new search stored its own callbacks, so this failure belongs to a live search and is
    // shown, unlike the late one.
    matchmaker.callbacks.onFailure(QString("no opponent"));
    EXPECT_TRUE(run.showError());
    EXPECT_EQ(run.error(), "no opponent");
    EXPECT_FALSE(idleTimerDisabled);
}

// The testers stay attached while completions change the rows. In Fatal mode a breach of the item
// model rules ends the whole test program, not just this test.
TEST_F(ModelsTest, ChallengeLevelsAndListsUnderTheModelTester) {
    ChallengeLevelObservableObject levels;
    QAbstractItemModelTester levelTester(&levels, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(levels.rowCount(), 2);
    EXPECT_FALSE(levels.isUnlocked(2));
    ChallengeObservableObject list;
    list.setContext(&context);
    QAbstractItemModelTester listTester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The property is addressed by its name as a string. If it were renamed, this line would still
    // compile and merely add a dynamic property.
    list.setProperty("challengeLevelObservableObject", QVariant::fromValue(&levels));
    list.setLevelNumber(1);
    ASSERT_EQ(list.rowCount(), 10);
    // Levels count from 1 and positions from 0, so row 3 of level 1 is "dbc_1_3".
    EXPECT_EQ(list.data(list.index(3), ChallengeObservableObject::SquadNameRole).toString(), "dbc_1_3");
    // Positions 0 to 8, nine of the ten, so level 2 opens before level 1 is complete.
    for (int p = 0; p < 9; ++p)
        list.completeChallenge(1, p);
    list.completeChallenge(1, 8); // a second report of the same completion stores nothing
    // Asks the DAO rather than the list, so the repeated report is seen to have left nine stored
    // positions.
    EXPECT_EQ(DBCChallangesDao().getCompletedPositions(1).size(), 9u);
    EXPECT_TRUE(list.data(list.index(8), ChallengeObservableObject::CompletedRole).toBool());
    EXPECT_TRUE(levels.isUnlocked(2)) << "nine completions open level 2";
    EXPECT_EQ(levels.data(levels.index(0), ChallengeLevelObservableObject::ProgressTextRole).toString(),
              "9/10");
}

// Tries one challenge twice in the same session: first with a squad that is too weak, then with
// one that a search of the same pool finds.
TEST_F(ModelsTest, AChallengeFinishesOnlyAtItsMinimumAndPaysOnce) {
    DraftSession session;
    session.setContext(&context);
    squad::SquadModel squad;
    // A challenge brings its own formation, so there is no formation to choose before picking.
    ASSERT_TRUE(session.openChallenge(&squad, 1, 0));
    EXPECT_EQ(squad.formationName(), "4-2-3-1 (2)");
    EXPECT_EQ(session.squadCode(), "dbc_1_0");
    EXPECT_EQ(session.minDraftOverall(), 124);
    EXPECT_EQ(session.captainPosition(3), 0);
    // The weakest option everywhere does not reach the minimum.
    for (int slot = 0; slot < 23; ++slot) {
        auto ids = session.optionIds(slot);
        // Walks the options from last to first, the reverse of draftWholeSquad. It yields a weak
        // squad as long as the strongest options are listed first.
        for (int k = ids.size() - 1; k >= 0; --k)
            if (session.pick(&squad, slot, ids[k].toLongLong())) break;
    }
    session.pickManager(&squad, session.managers().front().toMap()["id"].toLongLong());
    EXPECT_FALSE(session.canFinish(&squad));
    EXPECT_FALSE(session.finish(&squad));
    // A refused finish pays nothing and leaves the session open for the second attempt.
    EXPECT_TRUE(packs.empty());
    // The squad the pool search finds does (the content check proves every pool).
    const auto& challenge = *LevelDraftDao::getChallenges(1)[0];
    // Searches the challenge's own player list in its own formation, so the cards found are ones
    // the session offers in the same slots.
    const auto reach = searchOffer(OneDraftDrawer::fromList(challenge.players),
                                   context.formations->formation(challenge.formation), *context.cardDao);
    // Removes the weak cards from the squad; the session keeps its offers, from which the next
    // loop picks.
    squad.clear();
    for (int slot = 0; slot < 23; ++slot)
        ASSERT_TRUE(session.pick(&squad, slot, reach.squad->cardAt(slot)->sbCardId()));
    // The result is not needed, as the id comes from the search. The call keeps the order of
    // asking for the offer before picking from it.
    session.managers();
    ASSERT_TRUE(session.pickManager(&squad, reach.squad->manager()->id()));
    ASSERT_TRUE(session.canFinish(&squad)) << session.score(&squad);
    int completed = 0;
    // A lambda connected without a receiver runs directly inside finish(), so the counter can be
    // read right after it without an event loop.
    QObject::connect(&session, &DraftSession::challengeCompleted, [&](int level, int position) {
        EXPECT_EQ(level, 1);
        EXPECT_EQ(position, 0);
        ++completed;
    });
    {
        EXPECT_TRUE(session.finish(&squad));
        EXPECT_EQ(packs, std::vector<QString>{"84+"});
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(session.finish(&squad));
        EXPECT_EQ(packs.size(), 1u);
        // A new session knows nothing of the first, so it must find the completion and the squad
        // in storage.
        DraftSession reopened;
        reopened.setContext(&context);
        squad::SquadModel same;
        reopened.openChallenge(&same, 1, 0);
        EXPECT_TRUE(reopened.finished()) << "a completed challenge does not pay again";
        EXPECT_TRUE(same.isFull()) << "its squad was saved under dbc_1_0";
    }
}

} // namespace
