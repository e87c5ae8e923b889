/*
 * Plays the voting screens by taps against a real voting backend running in the process, and
 * repeats the model checks beside them. A tap reaches the screen's model, whose call goes through
 * the VotingCloud put in the harness's services to FakeVotingTransport; the answer returns on a
 * later event-loop turn, so nearly every step waits with settleUntil. The order of a full play is
 * fixed: vote while `now` is 10, set `now` to 1000 to close round 2, go back to the list so that
 * it shows the result, then claim. Items are found by object name, such as "group2202" or
 * "squad2102", which carries the id of the round's content.
 */
#include "votingmodels.h"

#include "../fixtures/storage/devicefaults.h"
#include "backend/backend.h"
#include "base/localization.h"
#include "cards/carddao.h"
#include "quizzes/predictorsquad.h"
#include "quizzes/votingserver.h"
#include "rewards/rewarditem.h"
#include "screentest.h"
#include "squad/formation.h"
#include "squad/savedsquads.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"
#include "testsupport.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QTimer>

#include <map>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::quizzes;
using backend::Json;

namespace {

// Sixteen clubs of the first division, as the server draws its fixtures from.
std::vector<std::int64_t> firstDivisionClubs() {
    std::vector<std::int64_t> out;
    // The whole card list is walked even after 16 clubs are found; the size test merely stops
    // further additions. A club with many cards is taken at its first card and skipped after that.
    for (const auto& card : squad::SquadContext::standalone().cardDao->latestRegularCards())
        if (card->leagueId == 1 && out.size() < 16 &&
            std::find(out.begin(), out.end(), card->clubId) == out.end())
            out.push_back(card->clubId);
    return out;
}

// Two rounds of the game's catalogue, with a known secret: round 1 closed from the start, round 2
// open until t = 1000.
voting::Content twoRounds() {
    const auto& ctx = squad::SquadContext::standalone();
    const auto catalogue =
        voting::roundCatalogue(*ctx.cardDao, *ctx.formations, firstDivisionClubs(), {1, 2, 3, 4, 5, 6});
    const voting::Schedule schedule{0, 42};
    // The same arguments give the same content each time, which lets a test call twoRounds() again
    // to learn the real scores the backend holds. Round 2 stands first, so squads[1] and groups[1]
    // are the open items 2102 and 2202, while 1101 and 1202 belong to the closed round.
    voting::Content c = voting::roundContent(catalogue, 2, schedule, 1000);
    voting::Content before = voting::roundContent(catalogue, 1, schedule, 1000);
    c.squads.insert(c.squads.end(), before.squads.begin(), before.squads.end());
    c.groups.insert(c.groups.end(), before.groups.begin(), before.groups.end());
    return c;
}

// The cloud as the voting screens see it: a Game Center switch, and answers from an in-process
// backend running the voting functions (or nothing, when `down`), delivered on a later turn. With
// `loseAnswers` the call runs on the server and its answer is lost on the way back.
class FakeVotingTransport : public VotingTransport {
public:
    // A test may bring its own content, as the one about singular wording does; the others get the
    // two rounds. The lambda keeps `this` and reads `now` afresh on each call, so the fake must
    // stay where it was built while the backend is in use.
    explicit FakeVotingTransport(voting::Content content = twoRounds()) {
        voting::registerFunctions(backend, std::move(content), voting::Options{}, [this] { return now; });
        uid = backend.auth().signInWithGameCenter("G:1", "Ann").user->uid;
    }
    bool playerIdentified() override { return identified; }
    void signIn(std::function<void(bool)> done) override { done(true); }
    void call(const QString& name, const VotingJson& payload, Answer done) override {
        // The count goes up before `down` is checked, so it tells how often a model tried to call,
        // not how often the server answered.
        ++calls;
        std::optional<VotingJson> answer;
        if (!down) {
            const auto r = backend.call(name.toStdString(), payload, uid);
            // An answer dropped here has already had its effect on the backend. To the model it
            // looks just like a cloud that is down, and the tests of lost claims depend on that
            // likeness.
            if (r.ok() && !loseAnswers) answer = r.data();
        }
        // A zero timer fires only when the event loop runs again, so no answer arrives inside the
        // call that asked for it. Both captures are copies because this frame is gone by then.
        QTimer::singleShot(0, [answer, done] { done(answer); });
    }
    QString playerName() override { return QStringLiteral("Ann"); }
    std::int64_t badgeId() override { return 3; }
    void presentAuthentication() override { ++authenticationScreens; }

    backend::Backend backend{std::string()};
    std::string uid;
    std::int64_t now = 10;
    bool identified = true;
    bool down = false;
    bool loseAnswers = false;
    int calls = 0;
    int authenticationScreens = 0;
};

class VotingScreensTest : public test::ScreenTest {
protected:
    // The screens, and the models the tests make under the harness's engine, call the fake.
    void SetUp() override { harness.services().put(&cloud); }
    void TearDown() override {
        // The entry points at a member of this fixture, so it is taken out before the fixture's
        // members are destroyed.
        harness.services().put<VotingCloud>(nullptr);
        test::ScreenTest::TearDown();
    }
    template <typename Model> void waitLoaded(Model& m) {
        // This waits for the end of a load, good or bad; a caller that needs success has to check
        // error() or the records afterwards.
        ASSERT_TRUE(harness.settleUntil([&] { return !m.inProgress(); }));
    }

    // Declared first, so the temporary home outlives the cloud and the fake, which are destroyed
    // before it.
    test::TempHome home;
    std::shared_ptr<FakeVotingTransport> fake = std::make_shared<FakeVotingTransport>();
    VotingCloud cloud{fake};
};

TEST_F(VotingScreensTest, WithoutGameCenterTheListsAskForItAndCallNothing) {
    fake->identified = false;
    PredictorObservableObject predictor{&harness.engine()};
    WhoWinObservableObject whoWins{&harness.engine()};
    predictor.loadSquads();
    whoWins.loadGroups();
    const QString text = base::Localization::text(QStringLiteral("not_logged_game_center"));
    EXPECT_EQ(predictor.error(), text);
    EXPECT_EQ(whoWins.error(), text);
    EXPECT_FALSE(predictor.inProgress());
    EXPECT_EQ(fake->calls, 0);
    EXPECT_EQ(fake->authenticationScreens, 2);
}

TEST_F(VotingScreensTest, ALoadIsBusyWhileItRunsAndAFailedOneKeepsTheList) {
    WhoWinObservableObject m{&harness.engine()};
    m.loadGroups();
    // This can be checked without a race because the fake's answer needs another turn of the event
    // loop, and none has run since loadGroups().
    EXPECT_TRUE(m.inProgress());
    waitLoaded(m);
    ASSERT_EQ(m.records().size(), 4u) << "the test groups are not listed";
    EXPECT_TRUE(m.error().isEmpty());
    fake->down = true;
    m.loadGroups();
    waitLoaded(m);
    EXPECT_EQ(m.error(), base::Localization::text(QStringLiteral("network_error")));
    EXPECT_EQ(m.records().size(), 4u) << "the old list stays";
    fake->down = false;
    m.loadGroups();
    waitLoaded(m);
    EXPECT_TRUE(m.error().isEmpty()) << "a good load clears the error";
}

TEST_F(VotingScreensTest, APredictorVoteGoesFromPitchToHitsLeaderboardAndOneReward) {
    PredictorObservableObject m{&harness.engine()};
    m.loadSquads();
    waitLoaded(m);
    const std::int64_t squadId = 2102; // a team of the week: any basic card
    ASSERT_TRUE(m.selectSquad(squadId));
    const QVariantList offered = m.cardsToChooseIds();
    ASSERT_GE(offered.size(), 11);
    EXPECT_FALSE(m.placeCard(0, 500044)) << "a TOTY card is not offered for a week's team";
    EXPECT_EQ(squad::SquadInventoryDao::findSquad(predictorSquadCode(squadId)), nullptr)
        << "nothing saved yet";
    // The player gets three cards of the server's answer right.
    const auto& ctx = squad::SquadContext::standalone();
    const auto content = twoRounds();
    const auto& answer = content.squads[1].answer;
    // With three picks from the answer and eight from outside it, the hits must be exactly 3,
    // whatever cards the catalogue offers. The player comparison drops a second card of somebody
    // already picked, since two card ids can share one playerId.
    std::vector<std::int64_t> picks(answer.begin(), answer.begin() + 3);
    for (const QVariant& id : offered) {
        if (picks.size() == 11) break;
        if (std::find(answer.begin(), answer.end(), id.toLongLong()) == answer.end()) {
            const auto card = ctx.cardDao->cardLookup(id.toLongLong());
            bool samePlayer = false;
            for (const std::int64_t p : picks)
                samePlayer = samePlayer || ctx.cardDao->cardLookup(p)->playerId == card->playerId;
            if (!samePlayer) picks.push_back(id.toLongLong());
        }
    }
    for (int slot = 0; slot < 11; ++slot)
        ASSERT_TRUE(m.placeCard(slot, picks[static_cast<size_t>(slot)])) << slot;
    EXPECT_NE(squad::SquadInventoryDao::findSquad(predictorSquadCode(squadId)), nullptr) << "picks are saved";
    m.sendVote();
    ASSERT_TRUE(harness.settleUntil([&] { return m.selected().value("voted").toBool(); }));
    EXPECT_FALSE(m.placeCard(0, picks[0])) << "a sent vote is final";

    // Hits and the leaderboard are looked at only after the clock has reached the end of the round
    // and the squads are loaded again.
    fake->now = 1000; // the server closes the squad
    m.loadSquads();
    waitLoaded(m);
    const QVariantMap shown = m.selected();
    EXPECT_EQ(shown.value("hits").toLongLong(), 3);
    EXPECT_TRUE(shown.value("rewardPack").toString().isEmpty()) << "3 hits pay nothing";
    m.loadLeaderboard();
    ASSERT_TRUE(harness.settleUntil([&] { return m.leaderboard().size() == 1; }));
    EXPECT_EQ(m.leaderboard()[0].toMap().value("name").toString(), QStringLiteral("Ann"));
    m.claimReward();
    ASSERT_TRUE(harness.settleUntil([&] { return !m.message().isEmpty(); }));
    EXPECT_FALSE(rewards::RewardLedger().isClaimed(predictorRewardKey(squadId)));
}

TEST_F(VotingScreensTest, AWhoWinsPredictionIsEnteredSentScoredAndPaidOnce) {
    WhoWinObservableObject m{&harness.engine()};
    m.loadGroups();
    waitLoaded(m);
    ASSERT_TRUE(m.selectGroup(2202)); // three national matches
    EXPECT_FALSE(m.setPrediction(0, -1, 0));
    const auto content = twoRounds();
    const auto& real = content.groups[1].realScores;
    // The scores lie flat, two to a match: match 2 reads entries 4 and 5 of the six.
    for (int match = 0; match < 3; ++match)
        ASSERT_TRUE(
            m.setPrediction(match, static_cast<int>(real[2 * match]), static_cast<int>(real[2 * match + 1])));
    m.sendVote();
    ASSERT_TRUE(harness.settleUntil([&] { return m.selected().value("voted").toBool(); }));
    fake->now = 1000;
    m.loadGroups();
    waitLoaded(m);
    // Two points for each exact score: 3 matches times 2 is 6.
    EXPECT_EQ(m.selected().value("points").toLongLong(), 6) << "three exact scores";
    EXPECT_EQ(m.selected().value("rewardPack").toString(), QStringLiteral("85+"));
    QStringList paid;
    QObject::connect(&m, &WhoWinObservableObject::rewardPaid, [&](const QString& pack) { paid << pack; });
    m.claimReward();
    ASSERT_TRUE(harness.settleUntil([&] { return !paid.isEmpty(); }));
    m.claimReward();
    ASSERT_TRUE(harness.settleUntil([&] { return !m.message().isEmpty(); }));
    EXPECT_EQ(paid, QStringList{"85+"});
    EXPECT_TRUE(rewards::RewardLedger().isClaimed(whoWinRewardKey(2202)));
}

// Only the server's "taken now" pays. A reward taken before (on another device, or before a
// reinstall) pays nothing here; a claim whose answer was lost pays on its retry, once.
TEST_F(VotingScreensTest, OnlyTheServersTakenNowPaysAndALostAnswerPaysOnTheRetry) {
    WhoWinObservableObject m{&harness.engine()};
    m.loadGroups();
    waitLoaded(m);
    const auto content = twoRounds();
    // Both groups are voted in while the round is open, so that each has a pack to claim later:
    // one stands for a reward taken elsewhere, the other for a lost answer. The wait inside the
    // loop keeps the next selectGroup() from hiding whether this vote went in.
    for (const std::int64_t group : {2201, 2202}) {
        ASSERT_TRUE(m.selectGroup(group));
        const auto& real = std::find_if(content.groups.begin(), content.groups.end(), [&](const auto& g) {
                               return g.id == group;
                           })->realScores;
        for (size_t match = 0; match < real.size() / 2; ++match)
            ASSERT_TRUE(m.setPrediction(static_cast<int>(match), static_cast<int>(real[2 * match]),
                                        static_cast<int>(real[2 * match + 1])));
        m.sendVote();
        ASSERT_TRUE(harness.settleUntil([&] { return m.selected().value("voted").toBool(); }));
    }
    fake->now = 1000;
    m.loadGroups();
    waitLoaded(m);
    QStringList paid;
    QObject::connect(&m, &WhoWinObservableObject::rewardPaid, [&](const QString& pack) { paid << pack; });

    // 2201 was taken on another device, under a claim of its own.
    ASSERT_EQ(
        fake->backend.call("whoWinGetReward", {{"groupId", 2201}, {"requestId", "other-device"}}, fake->uid)
            .data()["res"],
        voting::kAccepted);
    ASSERT_TRUE(m.selectGroup(2201));
    // An older message, such as the one from the vote, would satisfy the wait below at once, so
    // the message is emptied before the claim.
    m.clearMessage();
    m.claimReward();
    ASSERT_TRUE(harness.settleUntil([&] { return !m.message().isEmpty(); }));
    EXPECT_EQ(m.message(), base::Localization::text(QStringLiteral("voting_refused_9")));
    EXPECT_TRUE(m.rewardTaken());
    EXPECT_TRUE(paid.isEmpty());
    EXPECT_FALSE(rewards::RewardLedger().isClaimed(whoWinRewardKey(2201)));

    // 2202: the server takes the claim, its answer is lost; the retry is the same claim.
    ASSERT_TRUE(m.selectGroup(2202));
    m.clearMessage();
    // Set only for this one claim and reset below, so that the claim is recorded by the server
    // while the model sees a network error. Nothing may be paid yet, as the model cannot know what
    // the server decided.
    fake->loseAnswers = true;
    m.claimReward();
    ASSERT_TRUE(harness.settleUntil([&] { return !m.message().isEmpty(); }));
    EXPECT_EQ(m.message(), base::Localization::text(QStringLiteral("network_error")));
    EXPECT_TRUE(paid.isEmpty());
    fake->loseAnswers = false;
    // The game was closed meanwhile: the leaderboard says taken, and the open claim is asked again.
    WhoWinObservableObject again{&harness.engine()};
    QObject::connect(&again, &WhoWinObservableObject::rewardPaid, [&](const QString& pack) { paid << pack; });
    again.loadGroups();
    waitLoaded(again);
    ASSERT_TRUE(again.selectGroup(2202));
    // The payment comes from loading the leaderboard alone, before any claimReward() on this
    // model. A claim under a fresh request id would be refused as taken, so the retry has to carry
    // the id of the claim whose answer was lost.
    again.loadLeaderboard();
    ASSERT_TRUE(harness.settleUntil([&] { return !paid.isEmpty(); }));
    EXPECT_EQ(paid, QStringList{"85+"});
    again.claimReward();
    ASSERT_TRUE(harness.settleUntil([&] { return !again.message().isEmpty(); }));
    EXPECT_EQ(again.message(), base::Localization::text(QStringLiteral("voting_refused_9")));
    EXPECT_EQ(paid, QStringList{"85+"}) << "a later claim is a new one, and the reward is taken";
}

// A reward the server gave while the device was full is owed, never lost: the screen says it
// comes later, a second claim while still full asks the server nothing, and once the device has
// room a claim pays it here, once; what a closed game still owes is paid at the next start.
TEST_F(VotingScreensTest, ARewardTheFullDeviceRefusedIsOwedAndPaidOnceThereIsRoom) {
    test::DeviceFaults::install();
    WhoWinObservableObject m{&harness.engine()};
    m.loadGroups();
    waitLoaded(m);
    const auto content = twoRounds();
    for (const std::int64_t group : {2201, 2202}) {
        ASSERT_TRUE(m.selectGroup(group));
        const auto& real = std::find_if(content.groups.begin(), content.groups.end(), [&](const auto& g) {
                               return g.id == group;
                           })->realScores;
        for (size_t match = 0; match < real.size() / 2; ++match)
            ASSERT_TRUE(m.setPrediction(static_cast<int>(match), static_cast<int>(real[2 * match]),
                                        static_cast<int>(real[2 * match + 1])));
        m.sendVote();
        ASSERT_TRUE(harness.settleUntil([&] { return m.selected().value("voted").toBool(); }));
    }
    fake->now = 1000;
    m.loadGroups();
    waitLoaded(m);
    QStringList paid;
    QObject::connect(&m, &WhoWinObservableObject::rewardPaid, [&](const QString& pack) { paid << pack; });
    const QString owed = base::Localization::text(QStringLiteral("voting_reward_owed"));
    const auto claimWhileFull = [&](std::int64_t group) {
        ASSERT_TRUE(m.selectGroup(group));
        const QString pack = m.selected().value("rewardPack").toString();
        ASSERT_FALSE(pack.isEmpty());
        m.clearMessage();
        // The device is full only around the claim, so selecting the group and reading its pack
        // happen normally. It must stay full through the wait, because the answer that would be
        // recorded arrives on a later turn.
        test::DeviceFaults::setFull(true);
        m.claimReward();
        ASSERT_TRUE(harness.settleUntil([&] { return !m.message().isEmpty(); }));
        test::DeviceFaults::setFull(false);
        EXPECT_EQ(m.message(), owed) << "not \"Reward claimed\"";
        EXPECT_TRUE(m.rewardTaken());
        EXPECT_FALSE(rewards::RewardLedger().isClaimed(whoWinRewardKey(group)));
    };

    claimWhileFull(2202);
    EXPECT_TRUE(paid.isEmpty());
    const int calls = fake->calls;
    test::DeviceFaults::setFull(true);
    m.clearMessage();
    // No wait is needed before the checks below: an owed reward is handled on the device, so the
    // message is set when claimReward() returns and the call count stays the same.
    m.claimReward();
    test::DeviceFaults::setFull(false);
    EXPECT_EQ(fake->calls, calls) << "an owed reward is not asked for again";
    EXPECT_EQ(m.message(), owed);
    EXPECT_TRUE(paid.isEmpty());
    m.claimReward();
    EXPECT_EQ(paid, QStringList{"85+"}) << "paid once the device has room";
    EXPECT_EQ(m.message(), base::Localization::text(QStringLiteral("voting_reward_taken")));
    EXPECT_TRUE(rewards::RewardLedger().isClaimed(whoWinRewardKey(2202)));
    m.claimReward();
    // The last message is still the one for a paid reward, so waiting for a non-empty message
    // would end at once. The wait is for a different text, which comes with the server's refusal.
    ASSERT_TRUE(
        harness.settleUntil([&] { return m.message() != base::Localization::text("voting_reward_taken"); }));
    EXPECT_EQ(m.message(), base::Localization::text(QStringLiteral("voting_refused_9")));
    EXPECT_EQ(paid.size(), 1) << "and only once";

    // The game closes while the second is owed; the next start pays it.
    claimWhileFull(2201);
    const QString pack = m.selected().value("rewardPack").toString();
    test::DeviceFaults::setFull(true);
    // What is owed is reached here without any model, as at the start of the game. A failed
    // attempt leaves the debt in place, a good one returns the pack and clears it, and the third
    // call therefore returns nothing.
    EXPECT_TRUE(VotingObservableBase::payOwedRewards({}).isEmpty()) << "still full: still owed";
    test::DeviceFaults::setFull(false);
    EXPECT_EQ(VotingObservableBase::payOwedRewards({}), QStringList{pack});
    EXPECT_TRUE(rewards::RewardLedger().isClaimed(whoWinRewardKey(2201)));
    EXPECT_TRUE(VotingObservableBase::payOwedRewards({}).isEmpty());
}

// Who wins as a player plays it: a tap on a group opens it, the score buttons enter the real
// results, the vote goes in; once the round is closed the list shows the points, and the group's
// claim pays its pack and marks the reward claimed.
TEST_F(VotingScreensTest, AWhoWinsGroupIsPredictedByTapsSentScoredAndClaimed) {
    // The screen is loaded without a model from the test, so everything is checked through item
    // texts and the stack's depth: 1 is the list, 2 an opened group.
    QQuickItem* stack = harness.loadInStack(QStringLiteral("WhoWinListView"), QStringLiteral("Zorv.Quizzes"));
    ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    const auto depth = [&] { return stack->property("depth").toInt(); };
    ASSERT_TRUE(harness.tap("group2202")) << "the open group is listed";
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 2 && top()->objectName() == "whoWinGroup"; }));
    const auto content = twoRounds();
    const auto& real = content.groups[1].realScores;
    ASSERT_EQ(real.size(), 6u);
    for (int match = 0; match < 3; ++match)
        for (int side = 1; side <= 2; ++side) {
            // Names are made of the match counted from 0 and the side counted from 1. For match 1,
            // side 2 the button is "step1_2up", the label "goals1_2", and the real score is entry
            // 2 * 1 + 2 - 1 = 3.
            const std::string at = std::to_string(match) + "_" + std::to_string(side);
            const auto goals = real[static_cast<size_t>(2 * match + side - 1)];
            // A first tap sets the score; a score of nothing is one up and one down.
            ASSERT_TRUE(harness.tap(("step" + at + "up").c_str()));
            // Zero goals takes one up and one down, and the loop below does not run. Three goals
            // takes the first up and two more from the loop.
            if (goals == 0) {
                ASSERT_TRUE(harness.tap(("step" + at + "down").c_str()));
            }
            for (int i = 1; i < goals; ++i)
                ASSERT_TRUE(harness.tap(("step" + at + "up").c_str()));
            // The label is waited for after each side, so a missed tap is reported with its match
            // and side instead of as a wrong total later.
            ASSERT_TRUE(harness.settleUntil([&] {
                return harness.textOf(("goals" + at).c_str()) == QString::number(goals);
            })) << at
                << ": " << harness.textOf(("goals" + at).c_str()).toStdString();
        }
    ASSERT_TRUE(harness.tap("sendButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("messageText") == "Your vote is in!"; }))
        << harness.textOf("messageText").toStdString();

    fake->now = 1000; // the round closes
    // The clock is moved before going back because the test starts no load itself: the list has to
    // pick up the closed round on the return.
    ASSERT_TRUE(harness.tap("backButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 1 && !stack->property("busy").toBool(); }));
    // The row is looked up again at each poll, since the list may replace its rows while loading.
    // A missing row or label gives an empty string, so the wait goes on instead of following a
    // null pointer.
    const auto rowResult = [&] {
        QQuickItem* row = harness.item("group2202");
        QQuickItem* result = row ? test::findItem(row, "rowResult") : nullptr;
        return result ? result->property("text").toString() : QString();
    };
    ASSERT_TRUE(harness.settleUntil([&] { return rowResult() == "6 points"; })) << rowResult().toStdString();
    ASSERT_TRUE(harness.tap("group2202"));
    // Depth 2 alone is not enough here: the claim button may appear only after the group's data
    // has come, so it is waited for as well.
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 2 && harness.item("claimButton") != nullptr; }));
    EXPECT_EQ(harness.textOf("claimButton"), QStringLiteral("Claim 85+"));
    ASSERT_TRUE(harness.tap("claimButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("claimButton") == "Claimed"; }))
        << harness.textOf("claimButton").toStdString();
    EXPECT_TRUE(rewards::RewardLedger().isClaimed(whoWinRewardKey(2202)));
}

// The status line answers an action on the group it was taken on: after a vote in one group the
// next group opened shows no "Your vote is in!", and a closed group the player did not vote in
// says so and asks for no pack picture.
TEST_F(VotingScreensTest, AVoteInOneGroupLeavesTheNextGroupsStatusClear) {
    QQuickItem* stack = harness.loadInStack(QStringLiteral("WhoWinListView"), QStringLiteral("Zorv.Quizzes"));
    ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    const auto depth = [&] { return stack->property("depth").toInt(); };
    ASSERT_TRUE(harness.tap("group2202"));
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 2 && top()->objectName() == "whoWinGroup"; }));
    // One tap up on each side predicts 1-1 in all three matches. The result does not matter here;
    // the vote only has to be complete so that its status message appears.
    for (int match = 0; match < 3; ++match)
        for (int side = 1; side <= 2; ++side)
            ASSERT_TRUE(
                harness.tap(("step" + std::to_string(match) + "_" + std::to_string(side) + "up").c_str()));
    ASSERT_TRUE(harness.tap("sendButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("messageText") == "Your vote is in!"; }));

    ASSERT_TRUE(harness.tap("backButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 1 && !stack->property("busy").toBool(); }));
    // The list must have settled at depth 1 before this tap, or the tap would meet a page that is
    // still moving.
    ASSERT_TRUE(harness.tap("group1202")) << "the closed round's group";
    ASSERT_TRUE(harness.settleUntil([&] {
        return depth() == 2 && !stack->property("busy").toBool() && harness.item("resultLine") != nullptr;
    }));
    EXPECT_EQ(harness.textOf("resultLine"), base::Localization::text(QStringLiteral("voting_not_voted")));
    // The status line must not be found at all, so a message left over from group 2202 fails the
    // test whatever its text.
    EXPECT_EQ(harness.item("messageText"), nullptr) << harness.textOf("messageText").toStdString();
    // The picture item exists even when no pack was earned; what must be empty is its source, so
    // no image is requested. The search starts from the current page so that the list beneath is
    // left out.
    QQuickItem* picture = test::findItem(top(), "rewardPackPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->property("source").toUrl().isEmpty()) << "no pack earned, no pack picture";
}

// The predictor as a player plays it: the tapped team of the week opens on its pitch, each place
// tapped opens the browser of the cards it takes and a tapped card fills it; the vote goes in, and
// once the team is closed the list and the team's screen show the hits.
TEST_F(VotingScreensTest, APredictorTeamIsPickedByTapsSentAndShowsItsHits) {
    QQuickItem* stack =
        harness.loadInStack(QStringLiteral("PredictorListView"), QStringLiteral("Zorv.Quizzes"));
    ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
    const auto depth = [&] { return stack->property("depth").toInt(); };
    // Both conditions are needed: the depth tells which page is on top, and `busy` stays true
    // while the stack is still moving to it.
    const auto settled = [&](int d) {
        return harness.settleUntil([&] { return depth() == d && !stack->property("busy").toBool(); });
    };
    ASSERT_TRUE(harness.tap("squad2102"));
    ASSERT_TRUE(settled(2));
    QQuickItem* screen = stack->property("currentItem").value<QQuickItem*>();
    EXPECT_EQ(screen->objectName(), QStringLiteral("predictorSquad"));
    // The screen's own model is borrowed to learn which cards it offers, while all changes are
    // still made by taps.
    auto* model = screen->property("model").value<PredictorObservableObject*>();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->selected().value("id").toLongLong(), 2102);

    // Three of the server's answer and eight other players, as the model test picks them.
    const auto& ctx = squad::SquadContext::standalone();
    const auto content = twoRounds();
    const auto& answer = content.squads[1].answer;
    std::vector<std::int64_t> picks(answer.begin(), answer.begin() + 3);
    for (const QVariant& id : model->cardsToChooseIds()) {
        if (picks.size() == 11) break;
        // Cards of the answer are passed over beyond the first three, because any further one
        // would raise the hits above the 3 expected at the end.
        if (std::find(answer.begin(), answer.end(), id.toLongLong()) != answer.end()) continue;
        const auto card = ctx.cardDao->cardLookup(id.toLongLong());
        bool samePlayer = false;
        for (const std::int64_t p : picks)
            samePlayer = samePlayer || ctx.cardDao->cardLookup(p)->playerId == card->playerId;
        if (!samePlayer) picks.push_back(id.toLongLong());
    }
    // Checked before the loop below indexes picks[0] to picks[10].
    ASSERT_EQ(picks.size(), 11u);
    // Each place is a round trip: 2 is the team's page, 3 the browser on top of it, and the pick
    // has to bring the stack back to 2 before the next place is tapped.
    for (int slot = 0; slot < 11; ++slot) {
        SCOPED_TRACE(slot);
        const std::string place = "fieldSlot" + std::to_string(slot);
        ASSERT_TRUE(harness.tap(place.c_str()));
        ASSERT_TRUE(settled(3)) << "the browser opens";
        QQuickItem* grid = harness.item("cardGrid");
        ASSERT_NE(grid, nullptr);
        auto* cards = grid->property("model").value<QAbstractItemModel*>();
        ASSERT_NE(cards, nullptr);
        const qint64 cardId = picks[static_cast<size_t>(slot)];
        // The grid is searched by card id through its model, because the order of the cards is not
        // known here. The role number is looked up from its name, and the search is repeated until
        // the row turns up, as the rows may not be there yet.
        int row = -1;
        ASSERT_TRUE(harness.settleUntil([&] {
            for (int r = 0; r < cards->rowCount() && row < 0; ++r)
                if (cards->index(r, 0).data(cards->roleNames().key("cardId")).toLongLong() == cardId) row = r;
            return row >= 0;
        }));
        // A grid view creates items only near its visible part, so the row is brought to the top
        // first; otherwise itemAtIndex would have no item to return.
        QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        // The cell is passed as a function, not a pointer, so it is fetched again whenever the
        // harness asks; it is null as long as the view has not created that cell.
        ASSERT_TRUE(harness.tapWhenResting([&] {
            QQuickItem* cell = nullptr;
            QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, row));
            return cell;
        }));
        ASSERT_TRUE(settled(2)) << "the browser closes with the pick";
        // The page is back before the place is sure to show its card, so the `filled` property is
        // waited for separately. The place is also looked up again, and may be null for a moment.
        ASSERT_TRUE(harness.settleUntil([&] {
            QQuickItem* filled = harness.item(place.c_str());
            return filled && filled->property("filled").toBool();
        })) << "the card fills its place";
    }
    ASSERT_TRUE(harness.tap("sendButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("messageText") == "Your vote is in!"; }))
        << harness.textOf("messageText").toStdString();

    fake->now = 1000; // the server closes the team
    // As with a who-wins group, returning to the list after the clock has moved is what brings in
    // the result, first in the row and then on the reopened team's page.
    ASSERT_TRUE(harness.tap("backButton"));
    ASSERT_TRUE(settled(1));
    const auto rowResult = [&] {
        QQuickItem* row = harness.item("squad2102");
        QQuickItem* result = row ? test::findItem(row, "rowResult") : nullptr;
        return result ? result->property("text").toString() : QString();
    };
    ASSERT_TRUE(harness.settleUntil([&] { return rowResult() == "3 hits"; })) << rowResult().toStdString();
    ASSERT_TRUE(harness.tap("squad2102"));
    ASSERT_TRUE(settled(2));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("resultLine") == "3 hits"; }))
        << harness.textOf("resultLine").toStdString();
}

TEST_F(VotingScreensTest, AVotedSquadShowsItsLookAndItsHitsAndBuildingSavesNothing) {
    const auto& ctx = squad::SquadContext::standalone();
    const auto offered = cardsToChoose(*ctx.cardDao, PredictorSquadType::TOTW, std::nullopt);
    PredictorSquad s;
    s.id = 55;
    s.name = QStringLiteral("TOTW 9");
    s.formation = ctx.formations->formationCodes().value(0);
    std::vector<std::int64_t> mine;
    for (size_t i = 0; mine.size() < 11 && i < offered.size(); ++i)
        mine.push_back(offered[i * 7]->id);
    s.myCardIds = mine;
    // The fourth id matches none of the player's cards, which shows that only picks found in the
    // answer are masked: three masks for four answer cards.
    s.cardIds = std::vector<std::int64_t>{mine[0], mine[4], mine[9], 42};
    const auto builder = makePredictorSquadBuilder(s, *ctx.cardDao, *ctx.formations);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->masks(), (std::map<std::int64_t, int>{{mine[0], 5}, {mine[4], 5}, {mine[9], 5}}));
    EXPECT_EQ(builder->cardTypeAt(0), cards::CardType::TOTW_GOLD);
    EXPECT_TRUE(builder->formationFixed());
    // A lookup that only displays a voted squad must leave no saved copy behind; the removal below
    // proves that the same builder does save once something changes.
    EXPECT_EQ(squad::SquadInventoryDao::findSquad(predictorSquadCode(55)), nullptr);
    builder->removeCard(3);
    EXPECT_NE(squad::SquadInventoryDao::findSquad(predictorSquadCode(55)), nullptr) << "a change is saved";

    s.formation = QStringLiteral("9-0-1");
    // An unknown formation code is reported as null, not as an empty squad.
    EXPECT_EQ(makePredictorSquadBuilder(s, *ctx.cardDao, *ctx.formations), nullptr);
}

// The gift button of each voting list opens what every score pays: the predictor by hits, best
// first; who-wins by points under one header per group size, as the payer chooses its table.
TEST_F(VotingScreensTest, EachVotingListShowsItsRewardTable) {
    auto* predictor = new PredictorObservableObject(&harness.engine());
    auto* whoWins = new WhoWinObservableObject(&harness.engine());
    // The expected counts cover score rows only: 7 for the predictor with no headers, 11 for
    // who-wins spread under four headers. The first row's label stands for the best result, which
    // proves the order starts at the top.
    const struct {
        const char* type;
        QObject* model;
        QString firstRow;
        int rows;
        QStringList headers;
    } cases[] = {
        {"PredictorListView", predictor, "11 hits", 7, {}},
        {"WhoWinListView",
         whoWins,
         "10 points",
         11,
         {QStringLiteral("Matches in the group: 8+"), QStringLiteral("Matches in the group: 4\u20137"),
          QStringLiteral("Matches in the group: 2\u20133"), QStringLiteral("Matches in the group: 1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        QQuickItem* view = harness.load(c.type, {{"model", QVariant::fromValue(c.model)}}, "Zorv.Quizzes");
        ASSERT_NE(view, nullptr) << harness.warnings().join("\n").toStdString();
        auto* list = view->findChild<QQuickItem*>("votingRewards");
        ASSERT_NE(list, nullptr);
        // The table is already part of the view but hidden; `showingRewards` is set directly here
        // in place of a tap on the gift button.
        EXPECT_FALSE(list->isVisible());
        view->setProperty("showingRewards", true);
        auto* rows = list->findChild<QQuickItem*>("rewardRows");
        ASSERT_TRUE(harness.settleUntil([&] { return rows->property("count").toInt() == c.rows; }));
        EXPECT_TRUE(list->isVisible());
        // The headers in list order. Only the delegates near the view exist, so the list is read
        // at the top and again at the end; a group's header text is its own, so none counts twice.
        QStringList headers;
        QStringList labels;
        const auto read = [&] {
            // Child items come in no useful order, so the visible headers are sorted by their y
            // position: a std::map keyed by y yields them from top to bottom.
            std::map<qreal, QString> shown;
            for (QQuickItem* row : rows->property("contentItem").value<QQuickItem*>()->childItems())
                for (QQuickItem* text : row->childItems()) {
                    if (text->objectName() == QLatin1String("groupHeader") && text->isVisible())
                        shown[row->y()] = text->property("text").toString();
                    if (text->objectName() == QLatin1String("rowLabel"))
                        labels << text->property("text").toString();
                }
            // Headers gather over several reads, each new text appended once. Reading the top
            // first and the end later therefore keeps the list order, provided the two reads
            // together cover every header.
            for (const auto& [y, text] : shown)
                if (!headers.contains(text)) headers << text;
            // The return value lets settleUntil stop once enough headers are known; for the
            // predictor, which expects none, that is at the first read.
            return headers.size() == c.headers.size();
        };
        read();
        QMetaObject::invokeMethod(rows, "positionViewAtEnd");
        // The result is not asserted, because the comparison below fails with the headers actually
        // found, which says more than a timeout.
        harness.settleUntil(read);
        EXPECT_EQ(headers, c.headers) << headers.join(" | ").toStdString();
        EXPECT_TRUE(labels.contains(c.firstRow)) << labels.join(", ").toStdString();
        // Each view is removed before the next is loaded, so names shared by both, such as
        // "rewardRows", cannot match the earlier one.
        delete view;
    }
}

// A week's round on its last full day, with a group of a single match: the lists read "1 day left"
// and "1 match", as the player sees them on the rows.
TEST_F(VotingScreensTest, TheListsCountOneDayAndOneMatchInTheSingular) {
    const auto& ctx = squad::SquadContext::standalone();
    const auto catalogue =
        voting::roundCatalogue(*ctx.cardDao, *ctx.formations, firstDivisionClubs(), {1, 2, 3, 4, 5, 6});
    const std::int64_t week = 7 * 86400;
    voting::Content content = voting::roundContent(catalogue, 2, voting::Schedule{0, 42}, week);
    // A match takes two entries in both arrays, so both are cut to 2; cutting only one would leave
    // scores without teams or teams without scores.
    content.groups.front().matches.resize(2); // two teams, one match
    content.groups.front().realScores.resize(2);
    auto oneDay = std::make_shared<FakeVotingTransport>(std::move(content));
    // Thirty hours before the end: 604800 - 108000 = 496800. That is one full day and six hours,
    // which the list has to show as "1 day left".
    oneDay->now = week - 30 * 3600;
    VotingCloud oneDayCloud{oneDay};
    // This replaces the fixture's cloud before any screen is loaded, so the screens below read the
    // week-long round.
    harness.services().put(&oneDayCloud);
    const struct {
        const char* screen;
        const char* line;
        const char* text;
    } cases[] = {{"PredictorListView", "rowRemaining", "1 day left"},
                 {"WhoWinListView", "rowMatches", "1 match \u00b7 Open"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        QQuickItem* stack =
            harness.loadInStack(QString::fromLatin1(c.screen), QStringLiteral("Zorv.Quizzes"));
        ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
        // The row line exists only once the list has loaded, so it is waited for before its text
        // is read.
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item(c.line) != nullptr; }));
        EXPECT_EQ(harness.textOf(c.line).toStdString(), c.text);
        delete stack;
    }
    // The local cloud ends with this test body, before TearDown runs, so the services are pointed
    // back at the fixture's own cloud first.
    harness.services().put(&cloud);
}

TEST_F(VotingScreensTest, EveryVotingScreenLoads) {
    auto* predictor = new PredictorObservableObject(&harness.engine());
    predictor->loadSquads();
    waitLoaded(*predictor);
    // The two selections give the detail screens something to show, and they differ on purpose in
    // state: a closed squad here and an open group below.
    predictor->selectSquad(1101); // closed from the start
    auto* whoWins = new WhoWinObservableObject(&harness.engine());
    whoWins->loadGroups();
    waitLoaded(*whoWins);
    whoWins->selectGroup(2201);
    // Each model serves both its list and its detail screen, so a screen is also loaded with
    // whatever state the one before it left behind.
    const std::vector<std::pair<QString, QVariantMap>> screens = {
        {"PredictorListView", {{"model", QVariant::fromValue<QObject*>(predictor)}}},
        {"PredictorSquadView", {{"model", QVariant::fromValue<QObject*>(predictor)}}},
        {"WhoWinListView", {{"model", QVariant::fromValue<QObject*>(whoWins)}}},
        {"WhoWinGroupView", {{"model", QVariant::fromValue<QObject*>(whoWins)}}},
    };
    for (const auto& [type, props] : screens) {
        SCOPED_TRACE(type.toStdString());
        QQuickItem* view = harness.load(type, props, QStringLiteral("Zorv.Quizzes"));
        ASSERT_NE(view, nullptr) << harness.warnings().join("\n").toStdString();
        // A screen may start a load of its own when it opens, so both models are given the chance
        // to finish before the view is deleted.
        harness.settleUntil([&] { return !predictor->inProgress() && !whoWins->inProgress(); });
        delete view;
    }
}

} // namespace
