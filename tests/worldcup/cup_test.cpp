/*
 * Plays whole cups through UCLScoresManager and checks the table, the bracket, the saves and the
 * players' availability. A test starts the fixture's cup and then calls recordMyMatch once for
 * each match of my team; that call also simulates the other matches due before my next one and
 * hands the new lists to the serializer. The cup is over for my team once nextMatch is empty. The
 * save tests feed the recorded lists to a second manager and compare the two, and the store test
 * does the same through a file in a temporary directory.
 */
#include "cuptestutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorv::worldcup;
using namespace zorv::worldcup::testing;
using zorv::match::MatchEventType;

namespace {

// Plays my matches with a fixed result until the cup is over; returns my results in order.
void playOut(UCLScoresManager& cup, int myGoals, int theirGoals) {
    // Ends for a losing score too, since a team that is out has no next match.
    while (cup.nextMatch())
        cup.recordMyMatch(myGoals, theirGoals, 0, 0, {});
}

// Everything a save holds, to compare two cups.
std::pair<QList<qint64>, QList<qint64>> state(const UCLScoresManager& cup) {
    // These two lists are what restore takes, so equal lists mean equal saves.
    return {cup.scoresList(), cup.teamsList()};
}

TEST(CupRun, NewCupStartsInTheLeaguePhase) {
    CupFixture f;
    f.start();
    EXPECT_EQ(f.cup->currentStage(), MatchStage::GROUP_STAGE);
    EXPECT_EQ(f.cup->nextMatch(), f.cup->group(0).match(2)) << "position 0 opens against 33 at home";
    // Team ids are the table position plus one: position 33 is team 34, and my position 0 is team
    // 1.
    EXPECT_EQ(f.cup->nextOpponentId(), 34);
    EXPECT_EQ(f.cup->reachedRound(), 0);
    // Even slots are for places of the league table and odd ones for winners of the play-off ties.
    // Slot 2 belongs to place 8, the same seeding the bracket test checks below.
    EXPECT_EQ(f.cup->slotLabel(0), QStringLiteral("G 1"));
    EXPECT_EQ(f.cup->slotLabel(1), QStringLiteral("P 1"));
    EXPECT_EQ(f.cup->slotLabel(2), QStringLiteral("G 8"));
    EXPECT_EQ(f.serializer.clears, 1);
    // The manager refuses a team id that the cup doesn't have when it is constructed.
    EXPECT_THROW(f.make(99, 1), std::invalid_argument);
}

TEST(CupRun, EachOfMyRoundsPlaysExactlyTheRoundsUpToIt) {
    CupFixture f;
    f.start();
    for (int r = 0; r < 8; ++r) {
        f.cup->recordMyMatch(1, 0, 0, 0, {});
        // With 36 teams a round has 18 matches. None of a later round may be played early, or the
        // table before my next match would be wrong.
        for (const auto& m : f.cup->group(0).getMatches()) {
            EXPECT_EQ(m->played, m->round <= r) << "round " << r;
        }
        // The second saved value is the number of matches played: 18 after the first round, 126
        // after the seventh. The eighth is left out because that call can go on into the knock-out
        // matches.
        if (r < 7) {
            EXPECT_EQ(f.serializer.scores[1], 18 * (r + 1)) << "the saved prefix ends with round " << r;
        }
    }
    EXPECT_TRUE(f.cup->isLeaguePhaseFinished());
    // Eight wins at three points each.
    EXPECT_EQ(f.cup->myPoints(), 24);
}

TEST(CupRun, PlayOffPairsFollowTheTableAndTiesBeforeMineArePlayed) {
    CupFixture f;
    f.engine.script = [](const Match& m, std::int64_t, bool) {
        // Stronger ids win, so the table is ordered by id except for my team.
        return m.team1->teamId < m.team2->teamId ? std::pair{2, 0} : std::pair{0, 2};
    };
    f.start();
    // Lose everything but a few: my team (id 1) ends mid-table.
    int round = 0;
    // Three 3:0 wins and then five 0:0 draws give 9 + 5 = 14 points. The test needs a place from 9
    // to 24 here, which the check for my tie below confirms.
    while (f.cup->currentStage() == MatchStage::GROUP_STAGE)
        f.cup->recordMyMatch(round++ < 3 ? 3 : 0, 0, 0, 0, {});
    const auto table = f.cup->group(0).table();
    const auto& ties = f.cup->playOffScores();
    ASSERT_EQ(ties.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        // Each pair holds two indexes into the final table, counted from 0; the first becomes
        // team1 of the tie.
        const auto [a, b] = UCLScoresManager::playOffPairs()[k];
        EXPECT_EQ(ties[k]->match1->team1, table[static_cast<size_t>(a)].team);
        EXPECT_EQ(ties[k]->match1->team2, table[static_cast<size_t>(b)].team);
        EXPECT_EQ(ties[k]->match2->team1, ties[k]->match1->team1) << "both legs keep one orientation";
    }
    // The position of my tie splits the list: matches of the ties before it are played ahead of
    // mine, those after it wait for my result.
    const auto mine =
        std::find_if(ties.begin(), ties.end(), [](const TiePtr& t) { return t->containsTeam(1); });
    ASSERT_NE(mine, ties.end()) << "my team should be in the play-off";
    for (auto it = ties.begin(); it != ties.end(); ++it) {
        EXPECT_EQ((*it)->match1->played, it < mine);
        EXPECT_FALSE((*it)->match2->played);
    }
    EXPECT_EQ(f.cup->currentStage(), MatchStage::PLAYOFF_FIRST_LEG);
    // My result completes the first legs from my tie onward, then plays the second legs of the
    // ties before mine. Were my tie at index 3, first legs 0 to 2 would be played before this
    // call, and all eight first legs plus second legs 0 to 2 after it.
    f.cup->recordMyMatch(1, 0, 0, 0, {});
    for (auto it = ties.begin(); it != ties.end(); ++it) {
        EXPECT_TRUE((*it)->match1->played);
        EXPECT_EQ((*it)->match2->played, it < mine);
    }
    EXPECT_EQ(f.cup->currentStage(), MatchStage::PLAYOFF_SECOND_LEG);
    EXPECT_EQ(f.cup->nextMatchInfo().firstLegGoals1, 1);
    EXPECT_EQ(f.cup->nextMatchInfo().firstLegGoals2, 0);
    // A second leg may end level because the tie is decided on aggregate.
    EXPECT_TRUE(f.cup->nextMatchInfo().allowDraw);
}

TEST(CupRun, TopEightSkipThePlayOffAndTheBracketSeedsThem) {
    CupFixture f;
    f.start();
    // Eight 5:0 wins put my team first. No play-off tie is mine then, so the last of these calls
    // plays all of them, both legs, and stops before the round of 16.
    for (int r = 0; r < 8; ++r)
        f.cup->recordMyMatch(5, 0, 0, 0, {});
    EXPECT_EQ(f.cup->group(0).table()[0].team->teamId, 1);
    EXPECT_EQ(f.cup->currentStage(), MatchStage::ONE_EIGHT_FIRST_LEG);
    for (const auto& t : f.cup->playOffScores())
        EXPECT_TRUE(t->isFinished());
    const auto table = f.cup->group(0).table();
    // Slot 2k takes the table place listed at index k of seededPlaces, so the eight even slots are
    // filled by the top eight.
    for (int slot = 0; slot < 16; slot += 2)
        EXPECT_EQ(
            f.cup->roundOf16Team(slot),
            table[static_cast<size_t>(UCLScoresManager::seededPlaces()[static_cast<size_t>(slot / 2)])].team);
    // Slot 2k + 1 takes the winner of play-off tie k, so each seeded team meets a team from the
    // play-off.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(f.cup->roundOf16Team(2 * k + 1)->teamId,
                  f.cup->playOffTie(static_cast<size_t>(k))->winner()->teamId);
    // Places 0..7 sit in slots 0, 14, 8, 6, 4, 10, 12, 2.
    const int slots[8] = {0, 14, 8, 6, 4, 10, 12, 2};
    // The slots are written out by hand, so a change in seededPlaces itself fails here, while the
    // loop above would follow it.
    for (int place = 0; place < 8; ++place)
        EXPECT_EQ(f.cup->roundOf16Team(slots[place]), table[static_cast<size_t>(place)].team) << place;
    // The round counts as reached as soon as my team is in it, before it has played there.
    EXPECT_EQ(f.cup->reachedRound(), 2);
}

TEST(CupRun, TwentyFifthOrLowerSimulatesTheRestAtOnce) {
    CupFixture f(1, 3);
    f.start();
    // Eight 0:6 defeats leave my team out of the play-off, and the eighth call simulates
    // everything up to the final.
    for (int r = 0; r < 8; ++r)
        f.cup->recordMyMatch(0, 6, 0, 0, {});
    EXPECT_FALSE(f.cup->nextMatch());
    EXPECT_EQ(f.cup->currentStage(), MatchStage::ELIMINATED);
    ASSERT_TRUE(f.cup->finalMatch());
    EXPECT_TRUE(f.cup->finalMatch()->played);
    EXPECT_NE(f.cup->finalMatch()->goals1, f.cup->finalMatch()->goals2) << "the final allows no draw";
    // 144 league matches (8 rounds of 18), then 45 more: 22 ties of two legs and the single final.
    EXPECT_EQ(f.cup->scoresList()[1], 144 + 45);
    // An unchanged count of saves shows that the late result is dropped without writing anything.
    const int saves = f.serializer.saves;
    f.cup->recordMyMatch(1, 0, 0, 0, {});
    EXPECT_EQ(f.serializer.saves, saves) << "a finished cup takes no more results";
}

TEST(CupRun, SimulatedLevelTiesGoToAShootOutWithUnequalPenalties) {
    CupFixture f(1, 11);
    // Both legs end 1:1, so each simulated tie stands at 2:2 and only penalties can decide it.
    f.engine.script = [](const Match&, std::int64_t, bool) { return std::pair{1, 1}; };
    f.start();
    for (int r = 0; r < 8; ++r)
        f.cup->recordMyMatch(0, 6, 0, 0, {});
    int ties = 0;
    for (int round = 0; round < 4; ++round)
        for (const auto& t : f.cup->roundTies(round)) {
            ++ties;
            EXPECT_TRUE(t->match2->withPenalty);
            EXPECT_NE(t->match2->penaltyGoals1, t->match2->penaltyGoals2);
            EXPECT_GE(std::max(t->match2->penaltyGoals1, t->match2->penaltyGoals2), 3);
        }
    // 8 play-off ties, then 8, 4 and 2 in the next three rounds; the final is a single match and
    // not counted.
    EXPECT_EQ(ties, 22);
}

TEST(CupRun, MyOwnLevelShootOutIsKeptOnlyWhenDecided) {
    CupFixture f;
    f.start();
    for (int r = 0; r < 8; ++r)
        f.cup->recordMyMatch(5, 0, 0, 0, {});
    // My first leg ends 1:1. With the 0:0 below the aggregate stays level, so the outcome hangs on
    // the shoot-out.
    f.cup->recordMyMatch(1, 1, 0, 0, {});
    const auto tie = f.cup->roundOf16Tie(0);
    ASSERT_TRUE(tie->containsTeam(1));
    // A 3:3 shoot-out names no winner, so the match is stored without penalties.
    f.cup->recordMyMatch(0, 0, 3, 3, {});
    EXPECT_FALSE(tie->match2->withPenalty);
    // Level on aggregate without a shoot-out goes to the second team: my seeded team is first.
    EXPECT_EQ(f.cup->currentStage(), MatchStage::ELIMINATED);
}

TEST(CupRun, WinningTheFinal) {
    CupFixture f;
    f.start();
    playOut(*f.cup, 3, 0);
    EXPECT_TRUE(f.cup->hasWonCup());
    // The value is 0 in the league phase, 2 on entering the round of 16 and 6 for the winner.
    EXPECT_EQ(f.cup->reachedRound(), 6);
    EXPECT_FALSE(f.cup->hasLostFinal());
    // 8 league matches, three ties of two legs and the final make 15; as a top-eight team mine has
    // no play-off.
    EXPECT_EQ(f.cup->myPlayedMatches().size(), 8u + 3u * 2u + 1u) << "both legs of each tie and the final";
    // There is no next match any more, but the call must still answer, with the final's rule.
    EXPECT_FALSE(f.cup->nextMatchInfo().allowDraw);
}

TEST(CupRun, TopScorersCountEveryGoalOfTheCup) {
    CupFixture f;
    f.start();
    // The two goal events agree with the 2:0 score, which the comparison of totals below depends
    // on.
    f.cup->recordMyMatch(
        2, 0, 0, 0,
        minutes({event(MatchEventType::GOAL, 103, true), event(MatchEventType::GOAL, 103, true)}));
    const auto scorers = f.cup->topScorers();
    EXPECT_EQ(scorers.at(103), 2);
    int total = 0;
    for (const auto& [card, goals] : scorers)
        total += goals;
    // Simulated matches count as well, so each of their goals needs a scorer too. Only the first
    // round has been played at this point.
    std::int64_t played = 0;
    for (const auto& m : f.cup->group(0).getMatches())
        played += m->played ? m->goals1 + m->goals2 : 0;
    EXPECT_EQ(total, played);
}

TEST(CupSave, RestoringAtEveryStageRebuildsTheSameCup) {
    for (const qint64 seed : {5, 17, 42}) {
        CupFixture f(1, seed);
        f.start();
        // Seeds 5 and 17 both give 2, so my team wins its matches 3:1; seed 42 gives 0, so it
        // draws them 1:1. The restores therefore cover different paths through the cup.
        const auto myGoals = static_cast<int>(seed % 3);
        while (f.cup->nextMatch()) {
            f.cup->recordMyMatch(myGoals + 1, 1, 0, 0, {});
            // The copy gets another seed on purpose: its results can match only if they come from
            // the saved lists and not from a new simulation.
            auto copy = f.make(1, 999);
            RecordingSerializer quiet;
            copy->restore(&StockSquadGenerator::card, f.serializer.scores, f.serializer.teams, false);
            ASSERT_EQ(state(*copy), state(*f.cup)) << "seed " << seed;
            EXPECT_EQ(copy->currentStage(), f.cup->currentStage());
            EXPECT_EQ(copy->nextOpponentId(), f.cup->nextOpponentId());
        }
    }
}

TEST(CupSave, AbortedMatchCountsAsALossOnce) {
    CupFixture f;
    f.start();
    f.cup->recordMyMatch(1, 0, 0, 0, {});
    // Taken as copies, because managers made by the fixture share its serializer and the restore
    // below reports to it.
    const auto scores = f.serializer.scores, teams = f.serializer.teams;
    auto copy = f.make(1, 8);
    const auto open = f.cup->nextMatch();
    // The last argument says that a match was under way when the save was left; restore settles it
    // and clears the mark.
    copy->restore(&StockSquadGenerator::card, scores, teams, true);
    EXPECT_EQ(f.serializer.abortedCleared, 1);
    // The copy has Match objects of its own, so the open match is found by its index in the first
    // cup and looked up at that index in the second.
    const auto lost = copy->group(0).match(static_cast<size_t>(
        std::find(f.cup->group(0).getMatches().begin(), f.cup->group(0).getMatches().end(), open) -
        f.cup->group(0).getMatches().begin()));
    EXPECT_TRUE(lost->played);
    EXPECT_EQ(lost->goalsOf(1), 0);
    // The aborted match is stored as a 0:4 defeat, whichever side my team was on.
    EXPECT_EQ(lost->goalsOf(lost->opponentId(1)), 4);
    // The recorded win and the aborted match.
    EXPECT_EQ(copy->myPlayedMatches().size(), 2u);
}

TEST(CupSave, DamagedSavesAreReportedNotCrashed) {
    CupFixture f;
    f.start();
    // The goal event puts match events into the save, so damage among them can be tested as well.
    f.cup->recordMyMatch(2, 1, 0, 0, minutes({event(MatchEventType::GOAL, 104, true)}));
    const auto scores = f.serializer.scores, teams = f.serializer.teams;
    struct Case {
        const char* what;
        QList<qint64> scores, teams;
    };
    auto cut = [](QList<qint64> l, qsizetype n) { return l.mid(0, l.size() - n); };
    auto badEvent = scores;
    // The minute count of the first saved match: after my id, the count and four score values.
    badEvent[2 + 4] = 5000;
    auto otherTeam = scores;
    // The list begins with the id of my team. The save now says 5, while the manager below is made
    // for team 1.
    otherTeam[0] = 5;
    std::vector<Case> cases = {{"short scores", cut(scores, 3), teams},
                               {"short teams", scores, cut(teams, 1)},
                               {"bad minute count", badEvent, teams},
                               {"other team", otherTeam, teams},
                               {"empty", {}, {}}};
    for (const auto& c : cases) {
        // A new manager for each case, so nothing half read from one save can affect the next.
        auto copy = f.make(1, 1);
        EXPECT_THROW(copy->restore(&StockSquadGenerator::card, c.scores, c.teams, false), CupSaveError)
            << c.what;
    }
    auto copy = f.make(1, 1);
    // An intact save must fail in the same way when its cards can't be found.
    EXPECT_THROW(copy->restore([](std::int64_t) { return zorv::match::CardPtr(); }, scores, teams, false),
                 CupSaveError);
}

TEST(CupStore, BothListsChangeInOneWriteAndADamagedSaveIsSetAside) {
    QTemporaryDir dir;
    Names names;
    StockSquadGenerator squads;
    ScriptedEngine engine;
    const auto config = config36();
    QString runId;
    {
        // The store and the cup live in a block of their own, so the next store has only the file
        // to read from.
        CupStore store(dir.path(), QStringLiteral("ucl"));
        UCLScoresManager cup(1, names, store, squads, engine, config, 4);
        cup.startCup(squads.cardIds(1));
        // Read after startCup, since the run belongs to the cup just started.
        runId = store.runId();
        EXPECT_FALSE(runId.isEmpty());
        cup.recordMyMatch(1, 0, 0, 0, {});
        // Leaves the file as it is when the game ends during a match.
        store.setAborted(true);
    }
    {
        // A new process reads the file back and settles the aborted match.
        CupStore store(dir.path(), QStringLiteral("ucl"));
        EXPECT_TRUE(store.hasCup());
        UCLScoresManager cup(1, names, store, squads, engine, config, 4);
        ASSERT_TRUE(restoreCup(cup, store, &StockSquadGenerator::card));
        EXPECT_EQ(cup.myPlayedMatches().size(), 2u);
        EXPECT_FALSE(store.aborted());
        EXPECT_EQ(store.runId(), runId) << "a resumed cup keeps its run";
        // Two rounds of 18: the recorded one and the one completed by settling the aborted match.
        // The result is already back in the store, so another restart would not charge the loss
        // again.
        EXPECT_EQ(store.scores()[1], 36);
        // A list of another type under one key, as a torn or foreign write would leave it.
        store.defaults().setString(CupStore::kTeams, QStringLiteral("x"));
    }
    CupStore store(dir.path(), QStringLiteral("ucl"));
    UCLScoresManager cup(1, names, store, squads, engine, config, 4);
    QString error;
    EXPECT_FALSE(restoreCup(cup, store, &StockSquadGenerator::card, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(store.hasCup()) << "the damaged save is set aside, so the next start is a new cup";
    // The scores list is kept under another key even though only the teams list was damaged.
    EXPECT_FALSE(store.defaults().integerList(QStringLiteral("damaged_scores_")).isEmpty());
    // The first failure removed the save, so a second try finds no cup and returns false as well.
    EXPECT_FALSE(restoreCup(cup, store, &StockSquadGenerator::card)) << "nothing to restore";
}

// Availability before my next match, from scripted events in my own matches.
TEST(CupAvailability, InjuriesBookingsAndRedsCarryOver) {
    using E = MatchEventType;
    auto injured = [](std::int64_t card, int matches) {
        auto e = event(E::INJURY, card, true);
        e->injuryMatches = matches;
        return e;
    };
    auto yellow = [](std::int64_t card) { return event(E::YELLOW_CARD, card, true); };
    struct Case {
        const char* what;
        std::vector<std::vector<zorv::match::MatchEventPtr>> matches; // my matches in order
        std::int64_t card;
        PlayerStatus expected;
    };
    // Expected values are yellows, red and injury. An empty inner list is still a match played: an
    // injury of 3 followed by one reads 2. A single yellow survives a clean match early in the
    // cup, but one from the fifth match is gone after the sixth; two yellows or a red are cleared
    // by the match that serves them.
    const std::vector<Case> cases = {
        {"injury with matches left", {{injured(102, 3)}, {}}, 102, {0, false, 2}},
        {"injury healed", {{injured(102, 1)}, {}}, 102, {0, false, 0}},
        {"one yellow pending", {{yellow(103)}, {}}, 103, {1, false, 0}},
        {"second yellow suspends", {{yellow(103)}, {yellow(103)}}, 103, {2, false, 0}},
        {"suspension served", {{yellow(103)}, {yellow(103)}, {}}, 103, {0, false, 0}},
        {"fifth match single yellow wiped", {{}, {}, {}, {}, {yellow(104)}, {}}, 104, {0, false, 0}},
        {"red in the last match", {{}, {event(E::RED_CARD, 105, true)}}, 105, {0, true, 0}},
        {"red served", {{event(E::RED_CARD, 105, true)}, {}}, 105, {0, false, 0}},
    };
    for (const auto& c : cases) {
        CupFixture f;
        f.start();
        for (const auto& events : c.matches)
            f.cup->recordMyMatch(1, 0, 0, 0, minutes(events));
        const auto statuses = f.cup->playerStatuses(1);
        const auto it = statuses.find(c.card);
        // A card without an entry counts as clean, so the cases expecting zeros hold whether or
        // not the map lists it.
        const PlayerStatus got = it == statuses.end() ? PlayerStatus{} : it->second;
        EXPECT_EQ(got.yellows, c.expected.yellows) << c.what;
        EXPECT_EQ(got.red, c.expected.red) << c.what;
        EXPECT_EQ(got.injury, c.expected.injury) << c.what;
    }
}

TEST(CupAvailability, AFirstLegRedCardCarriesIntoTheSecondLeg) {
    CupFixture f;
    f.start();
    for (int r = 0; r < 8; ++r)
        f.cup->recordMyMatch(5, 0, 0, 0, {});
    // The ninth match is my first leg in the round of 16, as the eight wins skip the play-off.
    f.cup->recordMyMatch(1, 0, 0, 0, minutes({event(MatchEventType::RED_CARD, 106, true)}));
    ASSERT_EQ(f.cup->currentStage(), MatchStage::ONE_EIGHT_SECOND_LEG);
    EXPECT_TRUE(f.cup->playerStatuses(1).at(106).red);
    EXPECT_EQ(f.cup->myPlayedMatches().size(), 9u);
}

TEST(CupStamina, SimulatedStartersTireAndEveryoneRecovers) {
    CupFixture f;
    f.start();
    f.cup->recordMyMatch(1, 0, 0, 0, {});
    // A simulated team: starters from 100 drop to 20, then recover to 80.
    for (const auto& [card, stamina] : f.cup->staminaOfTeam(2))
        EXPECT_EQ(stamina, 80) << card;
    // Each card recovers 60 up to a limit of 100: 10 becomes 70, and 90 stops at 100.
    f.cup->updateStamina(1, {{101, 10}, {102, 90}});
    // The whole map is compared: just the two cards passed in remain, so the call replaces the
    // team's stamina and does not merge into it.
    EXPECT_EQ(f.cup->staminaOfTeam(1), (std::map<std::int64_t, int>{{101, 70}, {102, 100}}));
}

TEST(CupStamina, MyLiveMatchLeavesItsStaminaAndItRecoversOnceBeforeTheNext) {
    CupFixture f;
    f.start();
    // Card 999 is no card of mine: the live match cannot give it stamina.
    f.cup->recordMyMatch(1, 0, 0, 0, {}, {{100, 5}, {101, 30}, {999, 50}});
    const auto& mine = f.cup->staminaOfTeam(1);
    // 5 + 60 = 65 and, below, 30 + 60 = 90. A second recovery would bring both to 100, so these
    // values show that it happens once.
    EXPECT_EQ(mine.at(100), 65);
    EXPECT_EQ(mine.at(101), 90);
    EXPECT_EQ(mine.at(102), 100) << "a card the match did not report keeps its stamina";
    EXPECT_EQ(mine.count(999), 0u);
}

} // namespace
