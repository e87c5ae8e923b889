/*
 * Drives the predictor and who-wins models directly, with no screen loaded, against a real voting
 * backend running in the same process. A model's call goes through VotingCloud to
 * FakeVotingTransport, which runs it on the backend and hands the answer back on a later
 * event-loop turn, so tests wait with settleUntil before they read a result. Time is the fake's
 * `now`: votes are sent while it is 10, and setting it to 1000 closes round 2, after which a list
 * is loaded again to show scores. Expected answers come from a second call of twoRounds(), which
 * yields the same content the backend was registered with.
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
    // Clubs are kept in the order their first card appears, each once, as a club already in `out`
    // is skipped. The size test ends the additions at 16 but not the walk, and a catalogue with
    // fewer matching clubs gives a shorter list.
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
    // Round 2 goes in first and round 1 is appended, so index 1 of squads and of groups belongs to
    // the open round. Tests lean on this order: squads[1] is read as the answer of squad 2102 and
    // groups[1] as the scores of group 2202.
    voting::Content c = voting::roundContent(catalogue, 2, schedule, 1000);
    voting::Content before = voting::roundContent(catalogue, 1, schedule, 1000);
    c.squads.insert(c.squads.end(), before.squads.begin(), before.squads.end());
    c.groups.insert(c.groups.end(), before.groups.begin(), before.groups.end());
    return c;
}

// The cloud as the voting models see it: a Game Center switch, and answers from an in-process
// backend running the voting functions (or nothing, when `down`), delivered on a later turn. With
// `loseAnswers` the call runs on the server and its answer is lost on the way back.
class FakeVotingTransport : public VotingTransport {
public:
    FakeVotingTransport() {
        // The clock is passed as a lambda that reads `now` on each call, so a test closes a round
        // by assigning the member, with nothing to register again.
        voting::registerFunctions(backend, twoRounds(), voting::Options{}, [this] { return now; });
        uid = backend.auth().signInWithGameCenter("G:1", "Ann").user->uid;
    }
    bool playerIdentified() override { return identified; }
    void signIn(std::function<void(bool)> done) override { done(true); }
    void call(const QString& name, const VotingJson& payload, Answer done) override {
        ++calls;
        std::optional<VotingJson> answer;
        if (!down) {
            // A down cloud and a lost answer both reach the model as an empty answer, but they
            // leave the server in different states: with `down` the backend never sees the call,
            // while with `loseAnswers` a vote or claim is already recorded there. A result that is
            // not ok is passed on as empty too.
            const auto r = backend.call(name.toStdString(), payload, uid);
            if (r.ok() && !loseAnswers) answer = r.data();
        }
        // The answer and the callback are captured by value, because call() has returned by the
        // time the timer fires. This delay is also what lets a test find inProgress() true right
        // after starting a load.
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

class VotingModelsTest : public test::ScreenTest {
protected:
    // The models the tests make under the harness's engine call the fake.
    void SetUp() override { harness.services().put(&cloud); }
    // The services were given a pointer to `cloud`, a member of this fixture, so the entry is
    // emptied while the cloud still exists.
    void TearDown() override {
        harness.services().put<VotingCloud>(nullptr);
        test::ScreenTest::TearDown();
    }
    template <typename Model> void waitLoaded(Model& m) {
        ASSERT_TRUE(harness.settleUntil([&] { return !m.inProgress(); }));
    }
    // Both who-wins groups of the open round predicted with their real scores and voted, then the
    // round closed (the clock past its end) and the list loaded again.
    void predictBothGroupsExactlyAndCloseTheRound(WhoWinObservableObject& m) {
        m.loadGroups();
        waitLoaded(m);
        const auto content = twoRounds();
        // Each vote is waited for before the next group is selected, because selected() speaks
        // only of the current group. realScores holds two numbers per match, those of match m at
        // 2m and 2m + 1, so six numbers make three matches. `real` refers into `content`, which
        // therefore has to stay a named local.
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
    }

    // Members are built top down and destroyed bottom up: the temporary home is in place before
    // the cloud and is removed after it, and `fake` exists before the cloud that is built from it.
    test::TempHome home;
    std::shared_ptr<FakeVotingTransport> fake = std::make_shared<FakeVotingTransport>();
    VotingCloud cloud{fake};
};

TEST_F(VotingModelsTest, WithoutGameCenterTheListsAskForItAndCallNothing) {
    fake->identified = false;
    PredictorObservableObject predictor{&harness.engine()};
    WhoWinObservableObject whoWins{&harness.engine()};
    // Both loads stop before any call, so the error can be read at once without settling. Each one
    // asks for the authentication screen once, hence the count of two below.
    predictor.loadSquads();
    whoWins.loadGroups();
    const QString text = base::Localization::text(QStringLiteral("not_logged_game_center"));
    EXPECT_EQ(predictor.error(), text);
    EXPECT_EQ(whoWins.error(), text);
    EXPECT_FALSE(predictor.inProgress());
    EXPECT_EQ(fake->calls, 0);
    EXPECT_EQ(fake->authenticationScreens, 2);
}

TEST_F(VotingModelsTest, ALoadIsBusyWhileItRunsAndAFailedOneKeepsTheList) {
    WhoWinObservableObject m{&harness.engine()};
    m.loadGroups();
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

TEST_F(VotingModelsTest, APredictorVoteGoesFromPitchToHitsLeaderboardAndOneReward) {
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
    // Three picks come from the answer and the other eight must not be in it, so the hits are
    // exactly 3. A card is also passed over when its player is already picked, which keeps the
    // eleven to different players even where one player has several cards.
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

    fake->now = 1000; // the server closes the squad
    m.loadSquads();
    waitLoaded(m);
    const QVariantMap shown = m.selected();
    EXPECT_EQ(shown.value("hits").toLongLong(), 3);
    EXPECT_TRUE(shown.value("rewardPack").toString().isEmpty()) << "3 hits pay nothing";
    // The leaderboard has a single entry because Ann is the only player signed in on this backend.
    m.loadLeaderboard();
    ASSERT_TRUE(harness.settleUntil([&] { return m.leaderboard().size() == 1; }));
    EXPECT_EQ(m.leaderboard()[0].toMap().value("name").toString(), QStringLiteral("Ann"));
    m.claimReward();
    ASSERT_TRUE(harness.settleUntil([&] { return !m.message().isEmpty(); }));
    EXPECT_FALSE(rewards::RewardLedger().isClaimed(predictorRewardKey(squadId)));
}

TEST_F(VotingModelsTest, AWhoWinsPredictionIsEnteredSentScoredAndPaidOnce) {
    WhoWinObservableObject m{&harness.engine()};
    m.loadGroups();
    waitLoaded(m);
    ASSERT_TRUE(m.selectGroup(2202)); // three national matches
    EXPECT_FALSE(m.setPrediction(0, -1, 0));
    const auto content = twoRounds();
    const auto& real = content.groups[1].realScores;
    for (int match = 0; match < 3; ++match)
        ASSERT_TRUE(
            m.setPrediction(match, static_cast<int>(real[2 * match]), static_cast<int>(real[2 * match + 1])));
    m.sendVote();
    ASSERT_TRUE(harness.settleUntil([&] { return m.selected().value("voted").toBool(); }));
    fake->now = 1000;
    m.loadGroups();
    waitLoaded(m);
    // An exact score is worth 2 points, so three matches predicted with their real scores make 6.
    EXPECT_EQ(m.selected().value("points").toLongLong(), 6) << "three exact scores";
    EXPECT_EQ(m.selected().value("rewardPack").toString(), QStringLiteral("85+"));
    // Payments are collected in a list, not a flag, so that a second payment would show as a
    // second entry.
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
TEST_F(VotingModelsTest, OnlyTheServersTakenNowPaysAndALostAnswerPaysOnTheRetry) {
    WhoWinObservableObject m{&harness.engine()};
    predictBothGroupsExactlyAndCloseTheRound(m);
    // A failed ASSERT inside the helper ends the helper only, so the test has to stop itself here;
    // going on would claim rewards for votes that were never sent.
    if (HasFatalFailure()) return;
    QStringList paid;
    QObject::connect(&m, &WhoWinObservableObject::rewardPaid, [&](const QString& pack) { paid << pack; });

    // 2201 was taken on another device, under a claim of its own.
    ASSERT_EQ(
        fake->backend.call("whoWinGetReward", {{"groupId", 2201}, {"requestId", "other-device"}}, fake->uid)
            .data()["res"],
        voting::kAccepted);
    // The claim made above is the same player's but carries another request id, so the model's own
    // claim counts as a different one. It is refused: the reward shows as taken, yet nothing is
    // paid or entered in the ledger.
    ASSERT_TRUE(m.selectGroup(2201));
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
    // This has to be a lost answer and not a cloud that is down: the server must have recorded the
    // claim, so that only a retry under the same request id can still be accepted.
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
    // claimReward() is not called on the new model before the payment arrives: loading the
    // leaderboard is enough to finish the open claim. For the server to accept it, the request id
    // must have been kept somewhere other than in `m`.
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
TEST_F(VotingModelsTest, ARewardTheFullDeviceRefusedIsOwedAndPaidOnceThereIsRoom) {
    test::DeviceFaults::install();
    WhoWinObservableObject m{&harness.engine()};
    predictBothGroupsExactlyAndCloseTheRound(m);
    if (HasFatalFailure()) return;
    QStringList paid;
    QObject::connect(&m, &WhoWinObservableObject::rewardPaid, [&](const QString& pack) { paid << pack; });
    const QString owed = base::Localization::text(QStringLiteral("voting_reward_owed"));
    const auto claimWhileFull = [&](std::int64_t group) {
        ASSERT_TRUE(m.selectGroup(group));
        const QString pack = m.selected().value("rewardPack").toString();
        ASSERT_FALSE(pack.isEmpty());
        m.clearMessage();
        // The device stays full until the message has arrived, not just while claimReward() runs,
        // because the server's answer comes on a later turn and the reward can only be recorded
        // then.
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
    // With a reward already owed, the claim is settled without the server, so its message is read
    // straight away with no settling. The same holds for the paying claim further down.
    m.claimReward();
    test::DeviceFaults::setFull(false);
    EXPECT_EQ(fake->calls, calls) << "an owed reward is not asked for again";
    EXPECT_EQ(m.message(), owed);
    EXPECT_TRUE(paid.isEmpty());
    m.claimReward();
    EXPECT_EQ(paid, QStringList{"85+"}) << "paid once the device has room";
    EXPECT_EQ(m.message(), base::Localization::text(QStringLiteral("voting_reward_taken")));
    EXPECT_TRUE(rewards::RewardLedger().isClaimed(whoWinRewardKey(2202)));
    // Once the debt is paid, a further claim goes to the server again and is refused. The message
    // is already non-empty at this point, so the wait has to be for it to change.
    m.claimReward();
    ASSERT_TRUE(
        harness.settleUntil([&] { return m.message() != base::Localization::text("voting_reward_taken"); }));
    EXPECT_EQ(m.message(), base::Localization::text(QStringLiteral("voting_refused_9")));
    EXPECT_EQ(paid.size(), 1) << "and only once";

    // The game closes while the second is owed; the next start pays it.
    claimWhileFull(2201);
    const QString pack = m.selected().value("rewardPack").toString();
    test::DeviceFaults::setFull(true);
    // The call is static and needs no model, so what is owed outlives the model that claimed it.
    // It returns the packs it paid: none while the device is full, then this one, then none again
    // because the debt is cleared.
    EXPECT_TRUE(VotingObservableBase::payOwedRewards({}).isEmpty()) << "still full: still owed";
    test::DeviceFaults::setFull(false);
    EXPECT_EQ(VotingObservableBase::payOwedRewards({}), QStringList{pack});
    EXPECT_TRUE(rewards::RewardLedger().isClaimed(whoWinRewardKey(2201)));
    EXPECT_TRUE(VotingObservableBase::payOwedRewards({}).isEmpty());
}

TEST_F(VotingModelsTest, AVotedSquadShowsItsLookAndItsHitsAndBuildingSavesNothing) {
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
    // Four cards are in the answer but only three of them are among the player's picks. Card 42 is
    // not, so it gets no mask and the map below has three entries.
    s.cardIds = std::vector<std::int64_t>{mine[0], mine[4], mine[9], 42};
    const auto builder = makePredictorSquadBuilder(s, *ctx.cardDao, *ctx.formations);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->masks(), (std::map<std::int64_t, int>{{mine[0], 5}, {mine[4], 5}, {mine[9], 5}}));
    EXPECT_EQ(builder->cardTypeAt(0), cards::CardType::TOTW_GOLD);
    EXPECT_TRUE(builder->formationFixed());
    EXPECT_EQ(squad::SquadInventoryDao::findSquad(predictorSquadCode(55)), nullptr);
    // Building the squad has left no saved copy; the first edit is what writes one.
    builder->removeCard(3);
    EXPECT_NE(squad::SquadInventoryDao::findSquad(predictorSquadCode(55)), nullptr) << "a change is saved";

    // A formation the catalogue does not know gives no builder at all, so callers have to be ready
    // for null.
    s.formation = QStringLiteral("9-0-1");
    EXPECT_EQ(makePredictorSquadBuilder(s, *ctx.cardDao, *ctx.formations), nullptr);
}

} // namespace
