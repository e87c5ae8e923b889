/*
 * Checks the transfers quiz without a screen: how levels open, what the solved table keeps, when
 * packs are paid, which cards are offered and how one pick plays out over time. DAO objects are
 * created wherever needed, since they read and write the same storage, which lies in the temporary
 * home held by the fixture. The timed tests hand the play a scheduler that moves only when told,
 * so a boundary such as 499 against 500 ms is exact.
 */
#include "quizzes/transfers.h"

#include "cards/carddao.h"
#include "rewards/rewarditem.h"
#include "testsupport.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace zorv;
using namespace zorv::quizzes;

namespace {

class TransfersTest : public ::testing::Test {
protected:
    // gtest builds a new fixture per test, and the counts expected below hold only if the table
    // starts empty.
    test::TempHome home;
};

void solve(TransfersDao& dao, int level, int count) {
    for (int p = 0; p < count; ++p)
        dao.save(level, p, true);
}

TEST_F(TransfersTest, LevelsOpenOnTheRunningCountOfSolvedFootballers) {
    TransfersDao dao;
    auto scores = buildTransferLevelScores(dao);
    ASSERT_EQ(scores.size(), 10u);
    EXPECT_TRUE(scores[0].isUnlocked());
    EXPECT_EQ(scores[1].challengesToUnlock, 5);
    EXPECT_EQ(scores[9].challengesToUnlock, 139);

    solve(dao, 0, 20);
    solve(dao, 1, 3);
    scores = buildTransferLevelScores(dao);
    EXPECT_TRUE(scores[0].isCompleted());
    EXPECT_FLOAT_EQ(scores[0].progress(), 1.0f);
    for (int level : {1, 2, 3})
        EXPECT_TRUE(scores[static_cast<size_t>(level)].isUnlocked()) << level;
    // 20 + 3 makes 23 solved across the levels and 18 are still missing, so level 4 opens at 41.
    // The field holds what remains, not the threshold itself.
    EXPECT_EQ(scores[4].challengesToUnlock, 18);
    EXPECT_EQ(dao.countCompleted(), 23);
}

TEST_F(TransfersTest, SavingAFootballerAgainKeepsOneRowAndScoresFollowTheTable) {
    TransfersDao dao;
    const qint64 first = dao.save(3, 7, true);
    const qint64 second = dao.save(3, 7, true);
    // Saving again yields a new id, so an id kept from an earlier save does not identify the
    // footballer; level and position do.
    EXPECT_NE(first, second);
    EXPECT_EQ(dao.countCompleted(), 1);
    const auto scores = buildTransferScores(3, dao);
    ASSERT_EQ(scores.size(), 20u);
    EXPECT_TRUE(scores[7].completed);
    EXPECT_FALSE(scores[6].completed);
    // Levels are slices of 20 in catalogue order: level 3, position 7 is item 3 * 20 + 7 = 67.
    EXPECT_EQ(scores[7].playerId, TransfersManager::shared().items()[67]->playerId);
}

TEST_F(TransfersTest, LevelSlicesShareTheCatalogueAndStopPastTheTenthLevel) {
    const TransfersManager& m = TransfersManager::shared();
    EXPECT_EQ(&m, &TransfersManager::shared());
    EXPECT_EQ(m.playersForLevel(9).front(), m.items()[180]);
    EXPECT_FATAL_STOP(m.playersForLevel(10), "TransfersManager");
    EXPECT_FATAL_STOP(m.playersForLevel(-1), "TransfersManager");
}

TEST_F(TransfersTest, EachLevelPaysItsPackOnceAndLevelZeroNothing) {
    EXPECT_FALSE(TransfersLevelManager::claimLevelReward({}, 0));
    EXPECT_TRUE(TransfersLevelManager::claimLevelReward({}, 1));
    EXPECT_FALSE(TransfersLevelManager::claimLevelReward({}, 1));
    EXPECT_TRUE(rewards::RewardLedger().isClaimed(QStringLiteral("transfers_level_1")));
    EXPECT_EQ(TransfersLevelManager::levels()[6].rewardPack, QStringLiteral("icon_pack"));
}

cards::CardPtr card(std::int64_t id, std::int64_t playerId, cards::CardType kind) {
    auto c = std::make_shared<cards::Card>();
    c->id = id;
    c->playerId = playerId;
    c->cardType = kind;
    // One rating for all cards, so it cannot decide the order in which they are offered.
    c->overall = 85;
    return c;
}

TEST(GuessThePlayerPick, AnyCardOfTheFootballerIsRightAndNoOtherOne) {
    using cards::CardType;
    const std::vector<cards::CardPtr> list = {
        card(1, 10, CardType::RARE_GOLD), card(2, 10, CardType::NONRARE_GOLD),
        card(3, 10, CardType::LEGEND),    card(4, 11, CardType::HERO_CLUB),
        card(5, 12, CardType::RARE_GOLD), card(6, 10, CardType::TOTW_GOLD),
        card(7, 13, CardType::LEGEND)};
    const cards::CardDao dao(list, {}, {}, {});
    const auto offered = GuessThePlayerCardsPresenter::offeredCards(dao);
    std::vector<std::int64_t> ids;
    for (const auto& c : offered)
        ids.push_back(c->id);
    // Latest basic cards first, then icons, then heroes; the in-form card is not offered.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 5, 3, 7, 4}));
    // Cards 2 and 3 are both offered for footballer 10; the answer is the first of them in offered
    // order.
    EXPECT_EQ(GuessThePlayerCardsPresenter::answerCard(offered, 10)->id, 2);
    EXPECT_EQ(GuessThePlayerCardsPresenter::answerCard(offered, 99), nullptr);

    // A pick is judged by its footballer, not by the offer: card 6 is not offered, yet it is right
    // for 10.
    const struct {
        std::int64_t cardId;
        bool right;
    } cases[] = {{2, true}, {3, true}, {6, true}, {5, false}, {4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(GuessThePlayerCardsPresenter::isRightPick(*dao.cardLookup(c.cardId), 10), c.right)
            << c.cardId;
}

// Steps posted with a context run when the test's clock passes their time, unless the context is gone.
class FakeClock : public StepScheduler {
public:
    void post(int delayMs, const QObject* context, std::function<void()> step) override {
        m_steps.push_back({m_now + delayMs, QPointer<const QObject>(context), std::move(step)});
    }
    // Runs the due steps in order of time, searching the list afresh after each one because a step
    // may post others that also fall due by ms.
    void advanceTo(int ms) {
        for (;;) {
            auto next = m_steps.end();
            // The strict comparison keeps steps of equal time in posting order, as new ones are
            // appended at the back.
            for (auto it = m_steps.begin(); it != m_steps.end(); ++it)
                if (it->due <= ms && (next == m_steps.end() || it->due < next->due)) next = it;
            if (next == m_steps.end()) break;
            // Moved out and erased before it runs: a step that posts may reallocate m_steps and
            // leave the iterator dangling.
            auto step = std::move(*next);
            m_steps.erase(next);
            // While a step runs, the clock shows that step's own time, so a follow-up of 1200 ms
            // posted at 500 is due at 1700 even within a single jump to 2900.
            m_now = step.due;
            // QPointer turns null once its object is destroyed; the step has already left the
            // list, so it is dropped for good.
            if (step.context) step.run();
        }
        m_now = ms;
    }

private:
    struct Step {
        int due;
        QPointer<const QObject> context;
        std::function<void()> run;
    };
    int m_now = 0;
    std::vector<Step> m_steps;
};

class PickTimelineTest : public TransfersTest {
protected:
    FakeClock clock;
    TransfersSolveStore store;
    cards::CardPtr right = card(1, 10, cards::CardType::RARE_GOLD);
    cards::CardPtr wrong = card(2, 11, cards::CardType::RARE_GOLD);
};

TEST_F(PickTimelineTest, ARightPickTadasAndIsStoredAtOneAndAHalfSecondsEvenAfterThePageIsGone) {
    auto page = std::make_unique<TransferPickPlay>(2, 4, 10, false, clock, store);
    ASSERT_TRUE(page->pick(*right));
    EXPECT_FALSE(page->pick(*right)) << "one pick at a time";
    clock.advanceTo(499);
    EXPECT_EQ(page->tadaSteps(), 0);
    clock.advanceTo(500);
    EXPECT_EQ(page->tadaSteps(), 1);
    // Steps posted with the page as context die here, so the save at 1500 has to hang on a context
    // that outlives the page.
    page.reset(); // the player pages away
    clock.advanceTo(1499);
    EXPECT_TRUE(TransfersDao().completedPositions(2).empty());
    clock.advanceTo(1500);
    EXPECT_EQ(TransfersDao().completedPositions(2), std::set<int>{4});
}

TEST_F(PickTimelineTest, ARightPickOnALivePageEndsSolvedAndTheTwentiethRaisesTheLevel) {
    TransfersDao dao;
    for (int p = 0; p < 19; ++p)
        dao.save(0, p, true);
    TransferPickPlay page(0, 19, 10, false, clock, store);
    page.pick(*right);
    clock.advanceTo(1500);
    EXPECT_TRUE(page.completed());
    EXPECT_EQ(page.chosenCardId(), 0);
    EXPECT_TRUE(page.showLevelCompleted());
    EXPECT_FALSE(page.pick(*right)) << "a solved page takes no pick";
}

TEST_F(PickTimelineTest, AWrongPickShakesFadesAndGivesTheOutlineBackAtTwoPointNineSeconds) {
    TransferPickPlay page(1, 0, 10, false, clock, store);
    page.pick(*wrong);
    EXPECT_TRUE(page.judging());
    clock.advanceTo(500);
    EXPECT_EQ(page.shakeSteps(), 1);
    EXPECT_DOUBLE_EQ(page.wrongCardOpacity(), 1.0);
    clock.advanceTo(1700);
    EXPECT_DOUBLE_EQ(page.wrongCardOpacity(), 0.0);
    clock.advanceTo(2899);
    EXPECT_TRUE(page.judging());
    clock.advanceTo(2900);
    EXPECT_EQ(page.phase(), TransferPickPlay::Phase::Open);
    EXPECT_TRUE(page.pick(*wrong)) << "picking again is possible at once";
    // The second wrong pick starts at 2900 and would be over at 5800, so 10000 leaves room for a
    // mistaken save to show.
    clock.advanceTo(10000);
    EXPECT_TRUE(TransfersDao().completedPositions(1).empty());
}

} // namespace
