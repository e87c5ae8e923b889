/*
 * Checks a sixteen-seat knockout bracket from seating to final placement, then the offline run
 * that generates one, the codes on its boxes and the connector lines between them. Most bracket
 * tests follow one path: seats are filled, fifteen scores are applied in one go, and the rounds
 * are then revealed as the local player watches them. Matches 0 to 7 are the first round, 8 to 11
 * the quarter-finals, 12 and 13 the semi-finals and 14 the final. Seats have to be filled before
 * scores are applied, because a bracket with a free seat refuses them. Random draws come from
 * counters, constants or fixed seeds, so results repeat from run to run.
 */
#include "tournaments/bracket.h"

#include "../online/onlinefixture.h"
#include "base/localization.h"
#include "base/random.h"
#include "base/stablehash.h"
#include "packworld.h"
#include "squad/squadbuilder.h"

#include "rewards/eventservice.h"
#include <set>

#include <gtest/gtest.h>

namespace zorv::tournaments {
namespace {

// Scores with the local player (seat 15, player 2 of match 7) winning every match up to
// `lostInRound`: match 7 is 1-3, the local side's later matches as player 2 too.
std::vector<Score> scriptFor(int lostInRound) {
    // The default 2:0 sends player 1 through in each match without the local side. With seat 15 in
    // match 7, this leaves the local path as the one place where player 2 can win.
    std::vector<Score> s(15, Score{2, 0, 0, 0});
    // Local player sits second in match 7, 11, 13 and the final (winners of the higher matches).
    const int mine[4] = {7, 11, 13, 14};
    // With -1 no round matches, so the local side wins all four. After a loss the later scores
    // still read 1:3, but for the team that took its place: with lostInRound 1, match 11 ends 3:1
    // and its winner then wins matches 13 and 14 as player 2.
    for (int r = 0; r < 4; ++r)
        s[static_cast<size_t>(mine[r])] = r == lostInRound ? Score{3, 1, 0, 0} : Score{1, 3, 0, 0};
    return s;
}

// Seats two neighbours per match, so seat i plays in match i / 2. The local uid sits on seat 15
// alone, so a call with 15 seats leaves out the local player as well as filling one seat too few.
Bracket seated(TournamentStatus status = TournamentStatus::READY_TO_ADD, int seats = 16) {
    Bracket b(status, QStringLiteral("me"));
    for (int i = 0; i < seats; ++i) {
        auto p = std::make_shared<Participant>();
        p->uid = i == 15 ? QStringLiteral("me") : QStringLiteral("u%1").arg(i);
        p->name = QStringLiteral("Team %1").arg(i);
        b.playerAdded(i, p);
    }
    return b;
}

// Watches every match the local player still has, returning the rounds played.
int playOut(Bracket& b) {
    int played = 0;
    // The loop ends when there is no next opponent, which happens after a lost match as well as
    // after the final. It relies on advanceRound moving the bracket on each time.
    while (b.getNextOpponent()) {
        b.advanceRound();
        ++played;
    }
    return played;
}

// The whole tournament is decided once the scores are applied, so the results must stay hidden: no
// first-round score, and no team name in a later round, which would give away a winner.
TEST(TournamentBracket, SeatsAndFirstRoundVisibility) {
    auto b = seated();
    ASSERT_TRUE(b.applyScores(scriptFor(-1)));
    EXPECT_EQ(b.matches()[7].player2, b.myTeam());
    EXPECT_FALSE(b.isMyTeamFirst());
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(b.matches()[i].scoreVisible) << i;
    for (int i = 8; i < 14; ++i)
        EXPECT_FALSE(b.matches()[i].visible1 || b.matches()[i].visible2) << i;
    EXPECT_FALSE(b.finalMatch().visible1);
}

TEST(TournamentBracket, ReplayTurnsTheScoreToTheLocalSideAndAdvances) {
    auto b = seated();
    ASSERT_TRUE(b.applyScores(scriptFor(-1)));
    // Match 7 is stored as 1:3 with the local side as player 2, and the replay swaps the sides to
    // 3:1 so that the local goals come first.
    EXPECT_EQ(*b.replayScore(), (Score{3, 1, 0, 0}));
    b.advanceRound();
    EXPECT_EQ(b.currentRound(), 1);
    EXPECT_EQ(b.status(), TournamentStatus::WATCHED1);
    EXPECT_TRUE(b.matches()[7].scoreVisible);
    // Watching round 0 reveals who reached the quarter-final in match 11, but not its score, nor
    // anyone in the semi-final after it.
    EXPECT_TRUE(b.matches()[11].visible2);
    EXPECT_FALSE(b.matches()[11].scoreVisible);
    EXPECT_FALSE(b.matches()[13].visible1);
}

TEST(TournamentBracket, PlacementByTheRoundLost) {
    struct Case {
        // The placement equals the number of matches won. Losing in round 2 means winning matches
        // 7 and 11 and losing 13: three matches watched, placement 2. Round 4 and FINISHED are
        // reached in each case, since a loss skips the rounds left.
        int lostInRound, placement, played;
    } cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {-1, 4, 4}};
    for (const auto& c : cases) {
        auto b = seated();
        ASSERT_TRUE(b.applyScores(scriptFor(c.lostInRound)));
        EXPECT_EQ(playOut(b), c.played) << c.lostInRound;
        EXPECT_EQ(b.currentRound(), 4);
        EXPECT_EQ(b.status(), TournamentStatus::FINISHED);
        EXPECT_EQ(b.finalPlacement(), c.placement) << c.lostInRound;
        EXPECT_EQ(b.hasWonTournament(), c.placement == 4);
        EXPECT_TRUE(b.finalMatch().scoreVisible) << "a finished run shows the whole bracket";
    }
}

TEST(TournamentBracket, ReopeningResumesAfterTheLastWatchedRound) {
    // The stored status alone carries the progress: WATCHED2 makes applyScores reveal rounds 0 and
    // 1 again and stop at the semi-final, with its teams shown and its score hidden.
    auto b = seated(TournamentStatus::WATCHED2);
    ASSERT_TRUE(b.applyScores(scriptFor(-1)));
    EXPECT_EQ(b.currentRound(), 2);
    EXPECT_TRUE(b.matches()[8].scoreVisible);
    EXPECT_TRUE(b.matches()[13].visible2);
    EXPECT_FALSE(b.matches()[13].scoreVisible);
    // Compares addresses, so currentMatch has to point at the bracket's own entry and not at a
    // copy.
    EXPECT_EQ(b.currentMatch(), &b.matches()[13]);
}

TEST(TournamentBracket, ALevelScoreSendsPlayerTwoThroughAndReplaysAsAWin) {
    auto s = scriptFor(-1);
    // Neither level score has penalties, so player 2 goes through in both matches: the local side
    // from match 7, and seat 1 from match 0 into match 8. The replay cannot show 2:2 to a side
    // that advanced, so it must come back with a strict win.
    s[7] = Score{2, 2, 0, 0};
    s[0] = Score{1, 1, 0, 0};
    auto b = seated();
    ASSERT_TRUE(b.applyScores(s));
    EXPECT_EQ(b.matches()[8].player1, b.matches()[0].player2);
    const auto replay = *b.replayScore();
    EXPECT_GT(replay.goals1, replay.goals2) << "the local side went through, so it wins the replay";
    // Penalties decide a level score when there are some.
    EXPECT_FALSE((Score{1, 1, 5, 4}).secondTeamWins());
}

TEST(TournamentBracket, UntrustedRoomsAreRefused) {
    // Seats 0 to 14 are taken and seat 15 is free, so the fifteen valid scores are refused and the
    // bracket goes on waiting for players.
    auto missingSeat = seated(TournamentStatus::READY_TO_ADD, 15);
    EXPECT_FALSE(missingSeat.applyScores(scriptFor(-1)));
    EXPECT_FALSE(missingSeat.isBracketComplete());
    EXPECT_EQ(missingSeat.statusForCurrentRound(), TournamentStatus::WAIT_FOR_PLAYERS);
    auto fewScores = seated();
    EXPECT_FALSE(fewScores.applyScores(std::vector<Score>(14)));
    EXPECT_FALSE(fewScores.replayScore()) << "no score, nothing to replay";
    auto b = seated();
    // Seats run from 0 to 15. One past the end and a negative one are ignored, so the count stays
    // at 16.
    b.playerAdded(16, std::make_shared<Participant>());
    b.playerAdded(-1, std::make_shared<Participant>());
    EXPECT_EQ(b.playerCount(), 16);
}

TEST(OfflineTournament, GeneratedBracketHasNoDrawsAndTheLocalTeamOnSeat15) {
    std::int64_t draws = 0;
    OfflineRun::Deps deps;
    // Draws give 0, 1, 2 and so on, kept inside the bound by the modulo. The first takes nation 1
    // from the front of the list, and the second takes index 1 of those left, which is nation 4.
    deps.random = [&](std::int64_t bound) { return draws++ % bound; };
    deps.nationName = [](std::int64_t id) {
        return id == 1 ? QString() : QStringLiteral("Nation %1").arg(id);
    };
    deps.scoreSeed = 42;
    OfflineRun run(QStringLiteral("r1"), TournamentStatus::READY_TO_ADD, deps);
    const auto& b = run.bracket();
    EXPECT_EQ(b.playerCount(), 16);
    EXPECT_EQ(draws, 16) << "every seat draws a nation, the local one too";
    EXPECT_EQ(b.matches()[0].player1->name, QStringLiteral("ABC")) << "nation 1 has no name here";
    EXPECT_EQ(b.matches()[0].player2->name, QStringLiteral("Nation 4"))
        << "the second draw among the nations left";
    EXPECT_EQ(b.matches()[7].player2->name, QStringLiteral("Your team"));
    EXPECT_EQ(b.matches()[7].player2, b.myTeam());
    ASSERT_TRUE(b.winner() && b.runnerUp());
    // Without a level score the rule that sends player 2 through never decides a generated match.
    for (const auto& s : run.scores()) {
        EXPECT_NE(s.goals1, s.goals2);
        EXPECT_LT(std::max(s.goals1, s.goals2), 5);
    }
    EXPECT_EQ(OfflineRun::drawScores(42), run.scores()) << "the seed alone decides the scores";
    // The seed does not depend on who is named first: both orders of A and B hash the text "BA",
    // so a pairing replays the same way from either side.
    EXPECT_EQ(OfflineRun::makeMatchSeed(QStringLiteral("B"), QStringLiteral("A")),
              base::stableHash(QStringLiteral("BA")));
    EXPECT_EQ(OfflineRun::makeMatchSeed(QStringLiteral("A"), QStringLiteral("B")),
              OfflineRun::makeMatchSeed(QStringLiteral("B"), QStringLiteral("A")));
    EXPECT_EQ(OfflineRun::familyNames().size(), 55u);
    EXPECT_EQ(OfflineRun::nationIds().size(), 47u);
}

// A source that always draws the first entry once gave every seat the same nation.
TEST(OfflineTournament, NoNationPlaysTwiceInABracket) {
    OfflineRun::Deps deps;
    // Index 0 on each draw gives different nations only if a drawn nation leaves the pool before
    // the next draw.
    deps.random = [](std::int64_t) { return 0; };
    deps.nationName = [](std::int64_t id) { return QStringLiteral("Nation %1").arg(id); };
    OfflineRun run(QStringLiteral("n"), TournamentStatus::READY_TO_ADD, deps);
    std::set<QString> flags, names;
    // Winners appear again in later rounds, so the sets are what reduces the places in fifteen
    // matches to the sixteen distinct teams.
    for (const auto& m : run.bracket().matches())
        for (const auto& p : {m.player1, m.player2})
            if (p) flags.insert(p->flag), names.insert(p->name);
    EXPECT_EQ(flags.size(), 16u);
    EXPECT_EQ(names.size(), 16u);
}

// Codes name a seat on the bracket's boxes: no two seats of a bracket show the same one, and only
// the player's own team shows "YOU". Checked over every name a bracket can seat: the whole offline
// nation pool as the game names it, and the generated online teams with the names real players
// bring (several of the default "Player" kind).
TEST(BracketCodes, NoTwoSeatsOfABracketShowTheSameCode) {
    const auto& nations = *test::OnlineCatalogues::shared().cards.nationDao;
    std::vector<QString> offline;
    for (const auto id : OfflineRun::nationIds()) {
        const auto nation = nations.findById(id);
        ASSERT_TRUE(nation && nation->name) << id;
        offline.push_back(base::Localization::text(*nation->name));
    }
    offline.push_back(QStringLiteral("Your team"));
    std::vector<QString> online = OfflineRun::familyNames();
    for (const char* n : {"Player 4821", "Player 4822", "Player", "P.L.A.", "Young", "You", "Ann"})
        online.push_back(QString::fromLatin1(n));
    for (const auto* pool : {&offline, &online}) {
        // The own team is the last name of the pool, which is why pool->back() is its name below.
        // The second pass, with -1, has no own team, so even "You" and "Young" must get a code
        // other than "YOU".
        for (const int mine : {static_cast<int>(pool->size()) - 1, -1}) {
            const auto codes = bracketCodes(*pool, mine);
            ASSERT_EQ(codes.size(), pool->size());
            std::set<QString> seen;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                EXPECT_TRUE(seen.insert(codes[i]).second)
                    << codes[i].toStdString() << " again for " << (*pool)[i].toStdString();
                EXPECT_EQ(codes[i].size(), 3) << (*pool)[i].toStdString();
                if (static_cast<int>(i) != mine) {
                    EXPECT_NE(codes[i], "YOU") << (*pool)[i].toStdString();
                }
            }
            if (mine >= 0) {
                EXPECT_EQ(codes[static_cast<std::size_t>(mine)], shortName(pool->back()))
                    << "the player's own team keeps its plain code";
            }
        }
    }

    // The boxes of drawn offline brackets show the codes the bracket gave.
    for (std::int64_t seed = 1; seed <= 20; ++seed) {
        base::Random random(seed);
        OfflineRun::Deps deps;
        deps.random = [&](std::int64_t bound) { return random.nextInt(bound); };
        deps.nationName = [&](std::int64_t id) {
            return base::Localization::text(*nations.findById(id)->name);
        };
        OfflineRun run(QStringLiteral("c"), TournamentStatus::READY_TO_ADD, deps);
        std::set<QString> shown;
        for (const auto& m : run.bracket().matches()) {
            const auto row = bracketMatchRow(m, [](const Participant&) { return QString(); });
            for (const char* key : {"code1", "code2"})
                if (!row.value(key).toString().isEmpty()) shown.insert(row.value(key).toString());
        }
        // The first round shows all sixteen seats and later boxes repeat codes already in the set.
        // A smaller count means that two seats share a code or that one has none.
        EXPECT_EQ(shown.size(), 16u) << "seed " << seed;
    }
}

// Both elevens of a replay are alike: eleven different strikers rated 80 with every face value 60.
TEST(OfflineTournament, GeneratedSquadsAreElevenEqualStrikers) {
    const auto& formations = *test::OnlineCatalogues::shared().formations;
    Participant p;
    p.formation = QStringLiteral("3-4-3");
    std::int64_t draws = 0;
    const auto squad = OfflineRun::makeOfflineSquad(formations, p, [&](std::int64_t bound) {
        // The bound is the full list of family names on each of the eleven draws. As the counter
        // returns 0 to 10, slot n must carry name n.
        EXPECT_EQ(bound, 55);
        return draws++;
    });
    ASSERT_TRUE(squad);
    EXPECT_EQ(draws, 11);
    std::set<std::int64_t> players;
    for (int slot = 0; slot < 11; ++slot) {
        const auto& card = squad->cardAt(slot);
        ASSERT_TRUE(card) << slot;
        players.insert(card->sbPlayerId());
        EXPECT_EQ(card->sbOverall(), 80);
        EXPECT_EQ(card->sbCardType(), cards::CardType::OFFLINE);
        for (const auto stat : cards::kAllStats)
            EXPECT_EQ(card->sbStat(stat), 60);
        EXPECT_EQ(card->sbPlayerName(), OfflineRun::familyNames()[static_cast<std::size_t>(slot)]);
    }
    EXPECT_EQ(players.size(), 11u);
    p.formation = QStringLiteral("9-9-9");
    // An unknown formation gives no squad. It is refused before any player is drawn, so the empty
    // random source is never called.
    EXPECT_FALSE(OfflineRun::makeOfflineSquad(formations, p, {}));
}

// The test framework builds a new fixture for each test, so the pack store counts what this run
// alone put there.
class OfflinePayout : public ::testing::Test {
protected:
    testing::PackWorld packs;
};

// Random results against generated teams would be an endless source of packs: the run ends with
// nothing stored.
TEST_F(OfflinePayout, TheRunIsPlayedToItsEndAndPaysNothing) {
    OfflineRun::Deps deps;
    deps.random = [](std::int64_t) { return 0; };
    deps.scoreSeed = 7;
    OfflineRun run(QStringLiteral("pay"), TournamentStatus::READY_TO_ADD, deps);
    int rounds = 0;
    while (run.bracket().getNextOpponent()) {
        // The replay score has the local goals first, the order finishRound takes. A loss ends the
        // run early, so the number of rounds depends on the seed, but at least the first match is
        // played.
        const auto s = *run.bracket().replayScore();
        EXPECT_TRUE(run.finishRound(s.goals1, s.goals2));
        ++rounds;
    }
    EXPECT_GE(rounds, 1);
    EXPECT_EQ(run.bracket().currentRound(), 4);
    EXPECT_FALSE(run.finishRound(1, 0)) << "a finished run has no match left";
    EXPECT_EQ(packs.storedPacks(), 0);
}

} // namespace
} // namespace zorv::tournaments

namespace zorv::tournaments {
namespace {

using Points = std::vector<std::pair<double, double>>;

// The wanted points are fractions of the drawing, scaled here to its size: x 0.125 at width 390 is
// 48.75. The size check comes first because a shorter stroke would be read past its end.
void expectStroke(const Points& got, const Points& want, double W, double H, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first * W, 1e-9) << what << " point " << i;
        EXPECT_NEAR(got[i].second, want[i].second * H, 1e-9) << what << " point " << i;
    }
}

TEST(TournamentConnectors, FollowTheDrawingsGeometry) {
    // No one is seated, so the lines have to come from the bracket's shape and not from its teams.
    const Bracket b(TournamentStatus::READY_TO_ADD, QStringLiteral("me"));
    // The unit size shows the fractions as they are. The second has unlike sides, so a mix-up of
    // width and height shows.
    for (const auto& [W, H] : {std::pair{1.0, 1.0}, std::pair{390.0, 610.0}}) {
        const auto p = connectorLines(b.matches(), W, H, 0.18, 0.14);
        // Per quarter: fork, stem, link; the first quarter adds the axis above and below the circle.
        ASSERT_EQ(p.strokes.size(), 14u);
        expectStroke(p.strokes[0], {{0.125, 0.14}, {0.125, 0.168}, {0.375, 0.168}, {0.375, 0.14}}, W, H,
                     "fork");
        // The stem leaves the middle of the fork, (0.125 + 0.375) / 2 = 0.25, and runs as far down
        // as the fork did: 0.028.
        expectStroke(p.strokes[1], {{0.25, 0.168}, {0.25, 0.196}}, W, H, "stem");
        // The link starts 0.14 below the stem's end, 0.196 + 0.14 = 0.336, and stops at 0.5 - 0.18
        // / 2 = 0.41. On the right side the same sum gives 0.59.
        expectStroke(p.strokes[2], {{0.25, 0.336}, {0.25, 0.364}, {0.41, 0.364}}, W, H, "link");
        expectStroke(p.strokes[3], {{0.5, 0.434}, {0.5, 0.46}}, W, H, "axis above");
        expectStroke(p.strokes[4], {{0.5, 0.54}, {0.5, 0.566}}, W, H, "axis below");
        EXPECT_NEAR(p.circleX, 0.5 * W, 1e-9);
        EXPECT_NEAR(p.circleY, 0.5 * H, 1e-9);
        // The radius follows the height alone, 24.4 at height 610. The axis strokes stop at its
        // edge: 0.5 - 0.04 = 0.46 above and 0.54 below.
        EXPECT_NEAR(p.circleRadius, 0.04 * H, 1e-9);
        // The top-right quarter ends its link on the right of the semi-final.
        EXPECT_NEAR(p.strokes[7].back().first, 0.59 * W, 1e-9);
        // The bottom-left quarter mirrors the top-left one.
        expectStroke(p.strokes[8], {{0.125, 0.86}, {0.125, 0.832}, {0.375, 0.832}, {0.375, 0.86}}, W, H,
                     "bottom fork");
        // Mirrored heights are 1 - y, so 0.168 becomes 0.832 and 0.196 becomes 0.804, while x
        // stays the same.
        expectStroke(p.strokes[9], {{0.25, 0.832}, {0.25, 0.804}}, W, H, "bottom stem");
        expectStroke(p.strokes[10], {{0.25, 0.664}, {0.25, 0.636}, {0.41, 0.636}}, W, H, "bottom link");
        EXPECT_NEAR(p.strokes[13].back().first, 0.59 * W, 1e-9);
    }
}

} // namespace
} // namespace zorv::tournaments
