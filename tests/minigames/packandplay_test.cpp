/*
 * Checks Pack and Play from its scoring arithmetic up to whole games played over a fake context.
 * The first tests call the static scoring and form functions directly. The fixture then replaces
 * the context's pack callbacks, so that newGame deals known cards to the player and the bot. A
 * test sets both deals before newGame, builds the player's squad from the cards drawn, and passes
 * it to finish with a time. The outcome is read from the score, the saved form and what the
 * callbacks recorded.
 */
#include "minigames/packandplay/packandplaygame.h"
#include "minigamestestutil.h"

#include "cards/carddao.h"
#include "squad/bestsquad.h"
#include "squad/formation.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::minigames {
namespace {

using test::card;
using test::FakeContext;

// Each row holds both squad scores, both times and the points expected. Time matters only on equal
// scores: 118 against 120 loses even at 10 seconds to 91, while 119 each is decided by the lower
// time.
TEST(PackAndPlayScoreTest, PointsFollowTheSquadScoreThenTheTime) {
    struct Case {
        int mine, theirs, myTime, theirTime, points;
    };
    const Case cases[] = {
        {120, 118, 90, 91, 3}, {118, 120, 10, 91, 1},
        {119, 119, 90, 91, 3}, {119, 119, 91, 40, 1}, // a tie lost on time is a loss: no card
        {119, 119, 60, 60, 2},
    };
    for (const Case& c : cases) {
        PackAndPlayScore score;
        score.points = PackAndPlayScore::pointsFor(c.mine, c.theirs, c.myTime, c.theirTime);
        EXPECT_EQ(*score.points, c.points) << c.mine << " " << c.theirs << " " << c.myTime;
        // Only three points make a win, so the draw's two must leave isWin false.
        EXPECT_EQ(score.isWin(), c.points == 3) << c.mine << " " << c.theirs << " " << c.myTime;
    }
}

// Chemistry is added to the rating after the cap: 35 counts as 33 and gives 80 + 33 = 113, while
// 20 is below it and gives 100.
TEST(PackAndPlayScoreTest, ChemistryCountsAtMost33) {
    const std::array<int, 11> high{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5}; // 35
    const std::array<int, 11> low{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0};  // 20
    EXPECT_EQ(PackAndPlayScore::squadScore(80, high), 113);
    EXPECT_EQ(PackAndPlayScore::squadScore(80, low), 100);
}

// A push moves the digits one place right and puts the new result in the ten-thousands: 30000
// becomes 3000, plus 10000 for a loss, 13000.
TEST(PackAndPlayFormTest, NewestResultInTheHighestDigitFiveKept) {
    std::int64_t form = PackAndPlayDao::pushForm(0, 3);
    EXPECT_EQ(form, 30000);
    form = PackAndPlayDao::pushForm(form, 1);
    EXPECT_EQ(form, 13000);
    // From 13000 the five pushes give 21300, 22130, 32213, 13221 and 11322, so each push beyond
    // five results drops the oldest digit.
    for (int points : {2, 2, 3, 1, 1})
        form = PackAndPlayDao::pushForm(form, points);
    EXPECT_EQ(form, 11322); // the first win and loss fell off the right
}

// Openings alternate: the player's of a pack, then the bot's. Each side gets its own fixed deal.
class PackAndPlayGameTest : public ::testing::Test {
protected:
    PackAndPlayGameTest()
        : formations(squad::FormationDao::loadShipped())
        , dao(makeCards(), {}, {}, {})
        , fake(&dao) {
        // These assignments replace the callbacks FakeContext installed, so finished games and
        // wins land in the fixture's events and wins, not in the fake's own counters.
        auto& c = fake.context;
        c.formations = formations.get();
        c.packByCode = [this](const QString& code) -> packs::PackPtr {
            if (unknown.count(code)) return nullptr;
            auto pack = std::make_shared<packs::Pack>();
            pack->code = code;
            return pack;
        };
        c.openPack = [this](const packs::Pack&) {
            // The parity of the count picks the side, so the deals stay apart only while newGame
            // opens packs in strict turns. Opening all ten of the player's first would mix both
            // deals into his cards.
            const auto& deal = (openings++ % 2 == 0) ? myDeal : botDeal;
            std::vector<cards::CardInfo> entries;
            for (const auto& cardPtr : deal) {
                cards::CardInfo e;
                e.card = cardPtr;
                entries.push_back(e);
            }
            return entries;
        };
        c.packValue = [](const std::vector<cards::CardInfo>& e) { return std::int64_t(e.size()) * 100; };
        c.playerName = [] { return QString(); };
        c.badgeId = [] { return std::int64_t(12); };
        c.packAndPlayFinished = [this](std::int64_t p) { events.push_back(p); };
        c.packAndPlayWon = [this] { ++wins; };
    }

    // Runs while dao is being initialised, and also fills strongCards and weakCards as it goes.
    // Each list covers the eleven positions of one line-up, so a single deal is enough for a full
    // squad.
    std::vector<cards::CardPtr> makeCards() {
        const QStringList positions = {"GK", "CB", "CB", "LB", "RB", "CM", "CM", "LM", "RM", "ST", "ST"};
        std::vector<cards::CardPtr> all;
        for (int i = 0; i < positions.size(); ++i) {
            // Strong cards share one club, league and nation; weak cards have none in common with
            // each other. The two sides therefore differ in chemistry as well as in rating, 90
            // against 60, which leaves the winner in no doubt.
            auto strong = card(1000 + i, 90, 500 + i, 10, 13, 14);
            auto weak = card(2000 + i, 60, 600 + i, 20 + i, 30 + i, 40 + i);
            for (const auto& c : {strong, weak}) {
                c->position = positions[i];
                c->additionalPositions = QStringList();
                c->name = QStringLiteral("Player %1").arg(c->id);
                for (cards::Stat stat : cards::kAllStats)
                    c->vals.set(stat, c->overall);
            }
            strongCards.push_back(strong);
            weakCards.push_back(weak);
            all.push_back(strong);
            all.push_back(weak);
        }
        return all;
    }

    std::shared_ptr<squad::SquadBuilder> mySquad(const PackAndPlayDao& game) {
        return squad::BestSquadFinderExecutor(*formations).findBestSquad(game.myCards());
    }

    std::unique_ptr<squad::FormationDao> formations;
    // Must stay declared before dao: members are built in declaration order, and makeCards pushes
    // into these vectors from dao's initialiser.
    std::vector<cards::CardPtr> strongCards, weakCards;
    cards::CardDao dao;
    FakeContext fake;
    std::vector<cards::CardPtr> myDeal, botDeal;
    std::set<QString> unknown;
    int openings = 0;
    std::vector<std::int64_t> events;
    int wins = 0;
};

TEST_F(PackAndPlayGameTest, NewGameOpensTenPacksForEachSideFromThePools) {
    myDeal = strongCards;
    botDeal = weakCards;
    PackAndPlayDao game{fake.context};
    ASSERT_FALSE(game.newGame());
    ASSERT_EQ(game.packs().size(), 10u);
    ASSERT_EQ(game.drawnPacks()[0].size(), 10u);
    ASSERT_EQ(game.drawnPacks()[1].size(), 10u);
    // Ten packs of the same eleven cards: repeats are kept, not merged.
    EXPECT_EQ(game.myCards().size(), 110u);
    // The fixture values a pack at 100 a card, so eleven cards cost 1100.
    EXPECT_EQ(*game.drawnPacks()[1][0].price, 1100);
    // Bounds of each pool's run in packs(): indices 0 to 4, 5 to 7 and 8 to 9, that is five, three
    // and two picks. Codes must differ within a run.
    const int firsts[] = {0, 5, 8, 10};
    for (int p = 0; p < 3; ++p) {
        std::set<QString> codes;
        for (int i = firsts[p]; i < firsts[p + 1]; ++i) {
            const QString& code = *game.packs()[std::size_t(i)]->code;
            EXPECT_TRUE(codes.insert(code).second)
                << "pool " << p << " picked " << code.toStdString() << " twice";
            const auto& pool = PackAndPlayDao::pools()[std::size_t(p)].codes;
            EXPECT_NE(std::find(pool.begin(), pool.end(), code), pool.end());
        }
    }
}

TEST_F(PackAndPlayGameTest, AThinPoolOrAnUnknownPackGivesAnErrorInsteadOfAGame) {
    PackAndPlayDao game{fake.context};
    // Two picks from one distinct code would draw for ever.
    EXPECT_TRUE(game.newGame({{{"gold", "gold", "gold"}, 2}}));
    EXPECT_TRUE(game.newGame({{{"gold"}, 2}}));
    EXPECT_TRUE(game.packs().empty());
    EXPECT_TRUE(game.myCards().empty());
    unknown.insert("88+");
    // Two picks from two codes must take both, so the unknown one is met whatever the random draw.
    EXPECT_TRUE(game.newGame({{{"88+", "87+"}, 2}}));
    EXPECT_TRUE(game.packs().empty());
    // The errors have to come before the first pack is opened; a single opening would also upset
    // the turn order of the deals.
    EXPECT_EQ(openings, 0);
}

TEST_F(PackAndPlayGameTest, AWinPaysOneCardOfTheElevenOnceAndRecordsOnce) {
    myDeal = strongCards;
    botDeal = weakCards;
    PackAndPlayDao game{fake.context};
    ASSERT_FALSE(game.newGame());
    game.finish(mySquad(game), 40);
    // The clock running out in the same instant, with another squad: nothing more happens.
    game.finish(std::make_shared<squad::SquadBuilder>(formations->formation("4-4-2"), false), 90);

    const auto& score = *game.score();
    EXPECT_EQ(*score.points, 3);
    EXPECT_EQ(*score.myTime, 40);
    // One second beyond the 90 that the player's time is limited to, so a level score would go to
    // the player even at the limit.
    EXPECT_EQ(*score.opponentTime, 91);
    EXPECT_EQ(score.myTeam.teamName, "Me");
    EXPECT_EQ(score.myTeam.badgeId, 12);
    EXPECT_EQ(score.opponentTeam.teamName, "Bot");
    ASSERT_TRUE(score.rewardCardId);
    EXPECT_FALSE(score.packReward);
    EXPECT_TRUE(score.myTeam.squadBuilder->cardWithId(*score.rewardCardId));
    // The fake lists only claims the ledger accepted, whereas reported and events grow on every
    // call, so together they show that the second finish had no effect.
    ASSERT_EQ(fake.claims.size(), 1u);
    EXPECT_EQ(fake.claims[0].first, game.gameKey());
    ASSERT_EQ(fake.reported.size(), 1u);
    EXPECT_EQ(fake.reported[0].first, "BestPackAndPlay25");
    EXPECT_EQ(fake.reported[0].second, PackAndPlayScore::squadScore(*score.myTeam.squadBuilder));
    EXPECT_EQ(events, std::vector<std::int64_t>{3});
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(game.form(), 30000);
}

TEST_F(PackAndPlayGameTest, ALossPaysTheGoldPackAndNoWin) {
    myDeal = weakCards;
    botDeal = strongCards;
    // With no identified player the score must not be reported, yet the reward, the event and the
    // form still follow.
    fake.identified = false;
    PackAndPlayDao game{fake.context};
    ASSERT_FALSE(game.newGame());
    game.finish(mySquad(game), 200); // more than the clock allows counts as the limit
    const auto& score = *game.score();
    EXPECT_EQ(*score.points, 1);
    EXPECT_EQ(*score.myTime, 90);
    EXPECT_FALSE(score.isWin());
    EXPECT_FALSE(score.rewardCardId);
    EXPECT_EQ(score.packReward, "gold");
    EXPECT_EQ(fake.claims.size(), 1u);
    EXPECT_TRUE(fake.reported.empty());
    EXPECT_EQ(events, std::vector<std::int64_t>{1});
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(game.form(), 10000);
}

} // namespace
} // namespace zorv::minigames
