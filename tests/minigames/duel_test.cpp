/*
 * Tests the duel in two layers: DuelGame, which builds the card pools, draws four cards and finds
 * the answer, and DuelGameObservableObject, which adds clock, lives, score and reward. The game
 * tests use a scripted random source and the catalogue built here. The screen tests run on a fake
 * context whose clock moves only when advanced, so pauses are stepped through explicitly.
 */
#include "minigames/duel/duelgame.h"
#include "minigames/qml/duelgameobservableobject.h"

#include "base/runtimeerror.h"
#include "base/stablehash.h"
#include "cards/carddao.h"
#include "minigamestestutil.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::minigames {
namespace {

using cards::CardType;
using cards::Stat;

cards::CardPtr gold(std::int64_t id, std::int64_t overall, std::int64_t stat, const char* position = "ST") {
    auto c = test::card(id, overall, id, 500 + id % 7, 10 + id % 3, id % 5);
    c->position = QString::fromLatin1(position);
    c->name = QStringLiteral("Player %1").arg(id);
    auto club = std::make_shared<cards::Club>();
    club->id = c->clubId;
    club->cleanName = QStringLiteral("Club %1").arg(c->clubId);
    c->club = club;
    // One value for all stats means an attribute question gives the same result whichever stat it
    // reads.
    for (Stat s : cards::kAllStats)
        c->vals.set(s, stat);
    return c;
}

// Forty outfield and eight keeper gold cards with spread values, and cards the duel never uses.
std::vector<cards::CardPtr> duelCatalogue() {
    std::vector<cards::CardPtr> cards;
    // Overalls run from 75 to 89. The 40 stat values are all different, since 59 is prime, and lie
    // between 40 and 98. Neighbours do occur, such as 40 for i = 0 and 41 for i = 20, so the rule
    // against adjacent values is really exercised.
    for (std::int64_t i = 0; i < 40; ++i)
        cards.push_back(gold(100 + i, 75 + i % 15, 40 + (i * 3) % 59));
    for (std::int64_t i = 0; i < 8; ++i)
        cards.push_back(gold(200 + i, 75 + i, 60 + i * 4, "GK"));
    // These three must be filtered out: the pool test expects exactly 40 and 8 cards.
    auto woman = gold(300, 80, 50);
    woman->male = false;
    auto ancient = gold(301, 80, 50);
    ancient->ancient = true;
    auto silver = gold(302, 70, 50);
    silver->cardType = CardType::RARE_SILVER;
    cards.insert(cards.end(), {woman, ancient, silver});
    return cards;
}

TEST(DuelGameTest, PoolsTakeMaleModernRareGoldsOnly) {
    test::ScriptedRandom random;
    const DuelGame game(duelCatalogue(), random);
    EXPECT_EQ(game.goldCardsField().size(), 40u);
    EXPECT_EQ(game.goldCardsGoalkeepers().size(), 8u);
}

TEST(DuelGameTest, FourDistinctValuesPerKindAndNoRepeatedCard) {
    test::ScriptedRandom random(3);
    DuelGame game(duelCatalogue(), random);
    // Draws are random, so each kind is repeated for both pools to give a rare clash a chance to
    // show.
    for (int round = 0; round < 20; ++round)
        for (const auto kind : kAllDuelQuestionTypes)
            for (const bool keeper : {false, true}) {
                const auto cards = game.drawCards(kind, keeper);
                ASSERT_EQ(cards.size(), 4u);
                std::set<std::int64_t> ids, values;
                for (const auto& c : cards) {
                    ids.insert(c->id);
                    values.insert(cardValue(*c, kind));
                }
                EXPECT_EQ(ids.size(), 4u);
                EXPECT_EQ(values.size(), 4u);
                // Attribute values must also not differ by exactly 1: 40 and 41 may not meet in
                // one question. Looking for a + 1 for each value covers both directions.
                if (isAttributeKind(kind)) {
                    for (auto a : values)
                        EXPECT_FALSE(values.count(a + 1)) << rawValue(kind).toStdString();
                }
            }
}

TEST(DuelGameTest, AThinPoolEndsTheDrawWithAnError) {
    // Five outfield cards sharing one attribute value: no four distinct values exist.
    std::vector<cards::CardPtr> thin;
    for (std::int64_t i = 0; i < 5; ++i)
        thin.push_back(gold(i + 1, 80, 60));
    test::ScriptedRandom random;
    DuelGame game(thin, random);
    // The draw has to give up with an error here; retrying until four distinct values turn up
    // would never end.
    EXPECT_THROW(game.drawCards(DuelQuestionType::PAC, false), base::RuntimeError);
    EXPECT_THROW(game.drawCards(DuelQuestionType::OVERALL, true), base::RuntimeError); // no keepers
}

TEST(DuelGameTest, AnswerIsTheFirstOfEqualMaxima) {
    test::ScriptedRandom random;
    DuelGame game({}, random);
    // Overall has its maximum 88 at indexes 1 and 2, so 1 wins. The stats are all 50, so index 0
    // wins.
    const std::vector<cards::CardPtr> cards{gold(1, 80, 50), gold(2, 88, 50), gold(3, 88, 50),
                                            gold(4, 70, 50)};
    EXPECT_EQ(game.findAnswerIndex(DuelQuestionType::OVERALL, cards), 1);
    EXPECT_EQ(game.findAnswerIndex(DuelQuestionType::PAC, cards), 0);
    EXPECT_EQ(game.findAnswerIndex(DuelQuestionType::OVERALL, {}), -1);
    random.ints = {2};
    EXPECT_EQ(game.findAnswerIndex(DuelQuestionType::NAME, cards), 2); // any card, drawn
    EXPECT_EQ(cardValue(*cards[0], DuelQuestionType::NAME), base::stableHash(QStringLiteral("Player 1")));
}

TEST(DuelGameTest, RewardBoundaries) {
    // Both sides of each step are listed: 4 and 5, 10 and 11, 20 and 21, 35 and 36, 50 and 51.
    const std::pair<int, const char*> cases[] = {{0, "silver"}, {4, "silver"}, {5, "gold"}, {10, "gold"},
                                                 {11, "83+"},   {20, "83+"},   {21, "84+"}, {35, "84+"},
                                                 {36, "85+"},   {50, "85+"},   {51, "86+"}};
    for (const auto& [score, pack] : cases)
        EXPECT_EQ(duelRewardPack(score), QString::fromLatin1(pack)) << score;
}

struct DuelScreen : ::testing::Test {
    // Declared before fake, which is given its address, so it is destroyed after fake.
    cards::CardDao dao{duelCatalogue(), {}, {}, {}};
    test::FakeContext fake{&dao};

    // Wraps round to stay a valid index: 3 becomes 0.
    static int wrong(const DuelGameObservableObject& duel) { return (duel.currentAnswerIndex() + 1) % 4; }
};

TEST_F(DuelScreen, TheClockRunsOutOnTheHundredAndFirstTick) {
    DuelGameObservableObject duel{fake.context};
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(duel.tick()) << i;
    // Reaching 0 is not yet a time-out; only the next tick, to -10, reports it.
    EXPECT_EQ(duel.timeOut(), 0);
    EXPECT_TRUE(duel.tick());
    EXPECT_EQ(duel.timeOut(), -10);
    EXPECT_EQ(duel.answer(-1), QVariant(false)); // a time-out is a wrong answer
    EXPECT_EQ(duel.lives(), 2);
    EXPECT_FALSE(duel.tick()); // the clock stands while the answer shows
    EXPECT_EQ(duel.timeOut(), -10);
}

TEST_F(DuelScreen, ThreeLivesThenOnePackAndTheDialog) {
    // Set before the duel is created, so the first right answer ties the best score and the second
    // beats it.
    fake.state.setBestScoreDuel(1);
    DuelGameObservableObject duel{fake.context};
    EXPECT_EQ(duel.answer(duel.currentAnswerIndex()), QVariant(true));
    // An invalid QVariant means the tap was ignored, which differs from false, a wrong answer that
    // costs a life.
    EXPECT_FALSE(duel.answer(0).isValid()); // taps during the pause are not taken
    EXPECT_EQ(duel.score(), 1);
    EXPECT_TRUE(fake.reported.empty()); // equal to the best: nothing stored or sent
    fake.clock.advance(DuelGameObservableObject::kRevealMs + DuelGameObservableObject::kSlideMs);
    EXPECT_EQ(duel.answer(duel.currentAnswerIndex()), QVariant(true));
    EXPECT_EQ(fake.state.bestScoreDuel(), 2);
    EXPECT_EQ(fake.reported.size(), 1u);
    // The clock is advanced before each answer, since the previous one left the duel paused. After
    // the last life it is not advanced, so the checks that follow run before the dialog opens.
    for (int life = 3; life > 0; --life) {
        fake.clock.advance(DuelGameObservableObject::kRevealMs + DuelGameObservableObject::kSlideMs);
        EXPECT_EQ(duel.answer(wrong(duel)), QVariant(false));
        EXPECT_EQ(duel.lives(), life - 1);
    }
    EXPECT_FALSE(duel.answer(0).isValid());
    ASSERT_EQ(fake.claims.size(), 1u); // stored before the dialog opens
    EXPECT_EQ(fake.duelEvents, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(fake.duelAchievementChecks, 1);
    EXPECT_FALSE(duel.rewardDisplayed());
    fake.clock.advance(DuelGameObservableObject::kRevealMs + DuelGameObservableObject::kSlideMs);
    EXPECT_TRUE(duel.rewardDisplayed());
    EXPECT_EQ(duel.tick(), false);
    EXPECT_FALSE(duel.running());

    // Restarting resets lives and score but keeps the best score of 2.
    duel.restart();
    EXPECT_EQ(duel.lives(), 3);
    EXPECT_EQ(duel.score(), 0);
    EXPECT_EQ(duel.highScore(), 2);
    EXPECT_TRUE(duel.running());
}

} // namespace
} // namespace zorv::minigames
