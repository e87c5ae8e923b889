// The online run fed through the room listener of a hand-answered backend: the bracket from the
// room's documents, the replays, the round reports, and the prizes and events paid once.
#include "tournaments/tournamentrun.h"

#include "../online/onlinefixture.h"
#include "faketransport.h"
#include "online/proentry.h"
#include "packworld.h"
#include "proplayer/proplayer.h"

#include <gtest/gtest.h>

namespace zorv::tournaments {
namespace {

using nlohmann::json;
using testing::FakeTransport;

const QString kRoomPath = QStringLiteral("TourRoom/room1/players");

// Each seat gets its own card id, 100 to 115, exactly the range that the knownCard hook in makeRun
// accepts. The seeds differ as well, so a replay seed shows which two seats it was made from.
json seatDoc(int seat) {
    return json{{"u", seat == 15 ? "me" : "u" + std::to_string(seat)},
                {"n", "Team " + std::to_string(seat)},
                {"f", "4-4-2"},
                {"c", 5},
                {"p", std::vector<int>(11, 100 + seat)},
                {"seed", 1000 + seat},
                {"i", true}};
}

// The local player (seat 15) is player 2 of every match it plays; it wins every match before
// `lostInRound` (-1: wins the final too).
json scoresFor(int lostInRound) {
    std::vector<int> flat;
    // The path of seat 15 through the bracket: matches 0 to 7 are the first round, 8 to 11 the
    // second, 12 and 13 the semi-finals, 14 the final. Seat 15 starts in match 15 / 2 = 7, and the
    // winner goes on to 8 + 7 / 2 = 11, then 12 + 3 / 2 = 13, then 14.
    const int mine[4] = {7, 11, 13, 14};
    for (int m = 0; m < 15; ++m) {
        int round = -1;
        for (int r = 0; r < 4; ++r)
            if (mine[r] == m) round = r;
        if (round < 0) {
            // Two goals are appended for each match, so match m sits at 2m and 2m + 1 and the list
            // ends with 30 numbers. Matches without the local player go 2-0 to player 1.
            flat.insert(flat.end(), {2, 0});
        } else if (round == lostInRound) {
            flat.insert(flat.end(), {3, 1});
        } else {
            flat.insert(flat.end(), {1, 3});
        }
    }
    return json{{"scores", flat}};
}

// What the run told its hooks. The vectors keep each report, so their size shows a repeated one
// that a plain flag would hide.
struct Reports {
    std::vector<int> rounds;
    std::vector<std::int64_t> finished;
    int won = 0;
    int unlocked = 0;
};

class TournamentRunTest : public ::testing::Test {
protected:
    std::shared_ptr<TournamentRun> makeRun(TournamentStatus status = TournamentStatus::WAIT_FOR_PLAYERS) {
        return makeRun(world, status);
    }
    // Taking the world as a parameter lets a test open two runs over the same stored packs, which
    // is how a second payment would show.
    std::shared_ptr<TournamentRun> makeRun(const testing::PackWorld& payInto,
                                           TournamentStatus status = TournamentStatus::WAIT_FOR_PLAYERS) {
        ActiveTournament t;
        t.num = 2;
        t.room = QStringLiteral("room1");
        t.status = status;
        TournamentRunHooks hooks;
        hooks.rewards = payInto.services;
        hooks.reportRound = [this](const ActiveTournament&, int r) { reports.rounds.push_back(r); };
        hooks.tournamentFinished = [this](std::int64_t w) { reports.finished.push_back(w); };
        hooks.tournamentWon = [this] { ++reports.won; };
        hooks.unlockWeekendLeague = [this] { ++reports.unlocked; };
        hooks.knownCard = [](std::int64_t id) { return id >= 100 && id < 116; };
        hooks.knownFormation = [](const QString& f) { return f == QLatin1String("4-4-2"); };
        auto run = std::make_shared<TournamentRun>(t, QStringLiteral("me"), hooks);
        // The room is subscribed to here, and FakeTransport keeps no snapshot for latecomers, so a
        // room must be pushed after makeRun. The task is held in the fixture, where the next
        // makeRun replaces it.
        task = dao.listenRoomPlayers(QStringLiteral("room1"), run);
        return run;
    }
    // The whole room goes out as one snapshot and is handled before this returns, so tests check
    // the run's state straight afterwards.
    void fill(std::vector<std::pair<QString, json>> docs) {
        fake->push(kRoomPath, {{}, std::nullopt, std::move(docs)});
    }
    void fullRoom(int lostInRound) {
        std::vector<std::pair<QString, json>> docs;
        for (int i = 0; i < 16; ++i)
            docs.emplace_back(QString::number(i), seatDoc(i));
        docs.emplace_back(QStringLiteral("s"), scoresFor(lostInRound));
        fill(docs);
    }
    // Watches each match the run offers; the replayed scores.
    std::vector<Score> playOut(TournamentRun& run) {
        std::vector<Score> played;
        // The loop relies on finishRound moving the run on: it ends when prepareReplay has no
        // further match to offer, after a defeat or after the final.
        while (auto replay = run.prepareReplay()) {
            played.push_back(replay->score);
            EXPECT_TRUE(run.finishRound(replay->score.goals1, replay->score.goals2));
        }
        return played;
    }

    testing::PackWorld world;
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();
    FirebaseTournamentDao dao{fake};
    std::shared_ptr<RetrievePlayersTask> task;
    Reports reports;
};

TEST_F(TournamentRunTest, FirstReplayTurnsTheRoomScoreToTheLocalSide) {
    auto run = makeRun();
    fullRoom(-1);
    ASSERT_EQ(run->state(), TournamentRun::State::READY);
    // Match 7 pairs seats 14 and 15, so the local team is its player 2. Match 8 belongs to the
    // next round, and its teams stay hidden until the first round has been watched.
    EXPECT_EQ(run->bracket().matches()[7].player2, run->bracket().myTeam());
    EXPECT_FALSE(run->bracket().matches()[8].visible1);
    const auto replay = run->prepareReplay();
    ASSERT_TRUE(replay);
    // The room holds 1-3 for match 7 with the local player second, so the replay turns it to 3-1.
    // Its seed is the sum of both seats' seeds, 1014 + 1015 = 2029.
    EXPECT_EQ(replay->score, (Score{3, 1, 0, 0}));
    EXPECT_EQ(replay->seed, 1014 + 1015);
    EXPECT_EQ(replay->opponentUid, QStringLiteral("u14"));
    EXPECT_TRUE(run->finishRound(3, 1));
    EXPECT_FALSE(run->finishRound(3, 1)) << "a round finishes once";
    EXPECT_EQ(run->bracket().currentRound(), 1);
    EXPECT_EQ(run->activeTournament().status, TournamentStatus::WATCHED1);
    EXPECT_EQ(reports.rounds, std::vector<int>{1});
    // Winning a round stores no packs; the prizes come when the run ends.
    EXPECT_EQ(world.storedPacks(), 0);
}

TEST_F(TournamentRunTest, EndOfRunPaysThePlacementOnce) {
    // The placement equals the number of matches won. Losing in round 1, the second one, follows
    // one win and gives placement 1; losing the final gives 3; and -1, no defeat, gives 4 and is
    // the only case that counts as a tournament won.
    struct Case {
        int lostInRound;
        int placement;
        std::int64_t winningMatches;
        int won;
    };
    const std::vector<Case> cases = {{0, 0, 0, 0}, {1, 1, 1, 0}, {3, 3, 3, 0}, {-1, 4, 4, 1}};
    for (const auto& c : cases) {
        // A new world and empty reports for each case keep the counts below free of earlier
        // payments. The new transport leaves the previous run's listener behind, so it does not
        // receive this case's room.
        testing::PackWorld fresh;
        reports = {};
        fake = std::make_shared<FakeTransport>();
        dao.setTransport(fake);
        auto run = makeRun(fresh);
        fullRoom(c.lostInRound);
        playOut(*run);
        EXPECT_EQ(run->state(), TournamentRun::State::OVER) << c.lostInRound;
        // The bracket stands at 4 even when the local player went out in the first round: the end
        // of the run completes the remaining rounds.
        EXPECT_EQ(run->bracket().currentRound(), 4);
        EXPECT_EQ(run->activeTournament().status, TournamentStatus::FINISHED);
        EXPECT_EQ(run->bracket().finalPlacement(), c.placement);
        const auto prizes = prizesForPlace(c.placement);
        EXPECT_EQ(fresh.storedPacks(), 3) << c.lostInRound;
        // The total of three is fixed above, so each code needs only to be present at least once,
        // which also allows a code that is listed twice.
        for (const auto& code : prizes)
            EXPECT_GE(fresh.storedPacks(code), 1) << code.toStdString();
        EXPECT_EQ(reports.finished, std::vector<std::int64_t>{c.winningMatches});
        EXPECT_EQ(reports.won, c.won);
        EXPECT_EQ(reports.unlocked, c.won);
        EXPECT_EQ(run->hasWonTournament(), c.won == 1);
        EXPECT_TRUE(run->bracket().finalMatch().scoreVisible) << "the end reveals the final";

        // The same run reopened after a restart, at its last round: nothing is paid again.
        auto again = makeRun(fresh, TournamentStatus::WATCHED3);
        // The reports are not cleared before this second run, so a finished list that still has
        // one entry proves that reopening reported nothing.
        fullRoom(c.lostInRound);
        playOut(*again);
        EXPECT_EQ(fresh.storedPacks(), 3);
        EXPECT_EQ(reports.finished.size(), 1u);
        EXPECT_EQ(reports.unlocked, c.won);
    }
}

TEST_F(TournamentRunTest, ReopenedRunResumesAtItsRound) {
    auto run = makeRun(TournamentStatus::WATCHED2);
    fullRoom(-1);
    // Two watched rounds put the run at index 2. The scores of matches 0 to 11, eight of the first
    // round and four of the second, are open at once, while match 12, the first semi-final, is
    // still covered.
    EXPECT_EQ(run->bracket().currentRound(), 2);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(run->bracket().matches()[i].scoreVisible) << i;
    EXPECT_FALSE(run->bracket().matches()[12].scoreVisible);
    EXPECT_EQ(playOut(*run).size(), 2u) << "the semi-final and the final are left";
}

TEST_F(TournamentRunTest, UntrustedRoomsEndInTheErrorState) {
    // Each case starts from a sound room and spoils one thing in it. In the list, positions 0 to
    // 15 are the seats and the last one is the score document; seat 14 is the first opponent and
    // seat 15 the local player.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::pair<QString, json>>&)> spoil;
    };
    const std::vector<Case> cases = {
        {"seat without its flag", [](auto& d) { d[3].second.erase("i"); }},
        {"fewer than 15 scores", [](auto& d) { d.back().second["scores"] = std::vector<int>(28, 1); }},
        {"scores before all seats", [](auto& d) { d.erase(d.begin() + 4); }},
        {"seat twice", [](auto& d) { d[4].first = QStringLiteral("3"); }},
        {"seed sum overflows",
         [](auto& d) {
             // Seats 14 and 15 meet in match 7, whose replay seed is the sum of both. The largest
             // 64-bit value plus 5 does not fit, so the room has to be refused before the
             // addition.
             d[14].second["seed"] = std::numeric_limits<std::int64_t>::max();
             d[15].second["seed"] = 5;
         }},
        {"unknown formation", [](auto& d) { d[14].second["f"] = "9-9-9"; }},
        {"not seated", [](auto& d) { d[15].second["u"] = "someone"; }},
        {"scores not a list", [](auto& d) { d.back().second["scores"] = "x"; }},
    };
    for (const auto& c : cases) {
        fake = std::make_shared<FakeTransport>();
        dao.setTransport(fake);
        auto run = makeRun();
        std::vector<std::pair<QString, json>> docs;
        for (int i = 0; i < 16; ++i)
            docs.emplace_back(QString::number(i), seatDoc(i));
        docs.emplace_back(QStringLiteral("s"), scoresFor(-1));
        c.spoil(docs);
        fill(docs);
        // A refused room must offer no replay, accept no result and pay nothing, so that a bad
        // document cannot lead to a prize.
        EXPECT_FALSE(run->prepareReplay()) << c.name;
        EXPECT_EQ(run->state(), TournamentRun::State::ERROR) << c.name;
        EXPECT_FALSE(run->finishRound(1, 0)) << c.name;
        EXPECT_EQ(world.storedPacks(), 0) << c.name;
    }
}

// A card this installation lacks refuses that match only: the room stays sound, nothing is paid or
// recorded, and once the card is known the match is played.
TEST_F(TournamentRunTest, AnUnknownOpponentCardRefusesThatMatchOnly) {
    auto run = makeRun();
    std::vector<std::pair<QString, json>> docs;
    for (int i = 0; i < 16; ++i)
        docs.emplace_back(QString::number(i), seatDoc(i));
    docs.emplace_back(QStringLiteral("s"), scoresFor(-1));
    // Card 7 lies outside the 100 to 115 that the knownCard hook accepts. Only seat 14, the
    // opponent in match 7, gets it, so the rest of the room stays readable.
    docs[14].second["p"] = std::vector<int>(11, 7);
    fill(docs);
    ASSERT_EQ(run->state(), TournamentRun::State::READY);
    EXPECT_TRUE(run->hasUnknownOpponentCard());
    EXPECT_FALSE(run->prepareReplay());
    // The refusal leaves the state at READY and the round at 0. An ERROR here would bar the match
    // for good, even after the card became known.
    EXPECT_EQ(run->state(), TournamentRun::State::READY);
    EXPECT_FALSE(run->finishRound(1, 0));
    EXPECT_EQ(run->bracket().currentRound(), 0);
    EXPECT_EQ(world.storedPacks(), 0);
}

TEST_F(TournamentRunTest, LevelScoreSendsPlayerTwoThroughEverywhere) {
    auto run = makeRun();
    std::vector<std::pair<QString, json>> docs;
    for (int i = 0; i < 16; ++i)
        docs.emplace_back(QString::number(i), seatDoc(i));
    auto scores = scoresFor(-1);
    // Match 7 starts at index 2 * 7 = 14 of the flat list, so these two lines turn its 1-3 into
    // 2-2.
    scores["scores"][14] = 2; // match 7: 2-2, the local player is its player 2
    scores["scores"][15] = 2;
    docs.emplace_back(QStringLiteral("s"), scores);
    fill(docs);
    const auto replay = run->prepareReplay();
    ASSERT_TRUE(replay);
    // Here goals1 is the local side. The bracket sends player 2 through on a level score, and that
    // is the local player, so a replay shown as 2-2 would contradict the next round.
    EXPECT_GT(replay->score.goals1, replay->score.goals2) << "the replay shows the side the bracket sends on";
    EXPECT_TRUE(run->finishRound(replay->score.goals1, replay->score.goals2));
    EXPECT_EQ(run->bracket().currentRound(), 1);
}

// One seat document as the room listener reads it.
struct SeatReader : RetrievePlayersCallBack {
    // The pointer stays null when the document was not accepted as a seat, which the tests check
    // before building a squad from it.
    void playerAdded(int, ParticipantPtr p) override { player = std::move(p); }
    void scoresArrived(const std::vector<Score>&) override {}
    void roomInvalid(const QString&) override {}
    ParticipantPtr player;
};

// The pro card of a seat plays as the server rated it for that seat; values this device cannot
// read give the default pro player, and the squad still has its eleven.
TEST(ChampionSquadTest, TheProCardPlaysAsTheSeatSays) {
    auto& cat = test::OnlineCatalogues::shared();
    const online::ProCardOfEntry proCards = [](const json& entry) {
        return proplayer::ProPlayer::opponentCardFromEntry(entry, proplayer::CardReferences{});
    };
    // Real catalogue ids are needed because the squad is built from catalogue cards; one starter
    // is then replaced by the id reserved for the pro card.
    auto ids = cat.friendlySquad(QStringLiteral("4-4-2"), 0)->startingCardIds();
    constexpr int kProSlot = 9;
    ids[kProSlot] = online::kProCardId;
    const json seat{{"u", "u3"}, {"n", "Three"}, {"f", "4-4-2"}, {"c", 5},
                    {"seed", 7}, {"i", true},    {"p", ids}};
    // The words of a default pro player are valid by construction, so each failing case below can
    // break a single value and leave the others readable.
    const auto words = proplayer::ProPlayer::makeDefault(false)->serialize();
    const json rated{{"po", 83},
                     {"ps", 77},
                     {"pc", std::to_string(words.colorsLong)},
                     {"pp1", std::to_string(words.partsLong1)},
                     {"pp2", std::to_string(words.partsLong2)},
                     {"pi", std::to_string(words.infosLong)}};
    struct Case {
        const char* name;
        json pro;
        std::int64_t overall;
    };
    // One unreadable word drops the whole set: the readable rating of 83 is not kept, and the card
    // falls back to the default player's 45.
    auto notANumber = rated;
    notANumber["pi"] = "x";
    auto tooHigh = rated;
    tooHigh["po"] = 120;
    const std::vector<Case> cases = {
        {"the server's rating", rated, 83},
        {"a word that is not a number", notANumber, 45},
        {"a rating above 99", tooHigh, 45},
        {"no pro values", json::object(), 45},
    };
    FirebaseTournamentDao dao{std::make_shared<FakeTransport>()};
    for (const auto& c : cases) {
        // A fresh copy of the seat each time, since update only adds or replaces keys and values
        // of an earlier case would otherwise remain.
        auto doc = seat;
        doc.update(c.pro);
        SeatReader reader;
        dao.handleRoomDocument(QStringLiteral("3"), doc, reader);
        ASSERT_TRUE(reader.player) << c.name;
        const auto squad =
            makeChampionSquad(*cat.formations, *cat.cards.cardDao, *reader.player, &cat.evolutions, proCards);
        ASSERT_TRUE(squad) << c.name;
        for (int slot = 0; slot < 11; ++slot) {
            ASSERT_TRUE(squad->cardAt(slot)) << c.name << " slot " << slot;
            if (slot != kProSlot) {
                // The fallback concerns the pro slot alone; the other ten must still be the cards
                // the seat named.
                EXPECT_EQ(squad->cardAt(slot)->cardId(), ids[static_cast<std::size_t>(slot)]) << c.name;
            }
        }
        EXPECT_TRUE(squad->cardAt(kProSlot)->proPlayer()) << c.name;
        EXPECT_EQ(squad->cardAt(kProSlot)->overall(), c.overall) << c.name;
    }
    // A squad holds one pro player.
    SeatReader twice;
    auto doc = seat;
    doc.update(rated);
    // With slot 9 already holding the pro card, this makes two, and the whole squad is refused
    // instead of one of them being dropped.
    doc["p"][2] = online::kProCardId;
    dao.handleRoomDocument(QStringLiteral("3"), doc, twice);
    ASSERT_TRUE(twice.player);
    EXPECT_FALSE(
        makeChampionSquad(*cat.formations, *cat.cards.cardDao, *twice.player, &cat.evolutions, proCards));
    // Without a maker no pro card can be made, and the seat has no eleven.
    SeatReader unmade;
    doc = seat;
    doc.update(rated);
    dao.handleRoomDocument(QStringLiteral("3"), doc, unmade);
    ASSERT_TRUE(unmade.player);
    // The seat is sound again after the reset above; only the empty maker differs, so the missing
    // squad can be put down to it.
    EXPECT_FALSE(makeChampionSquad(*cat.formations, *cat.cards.cardDao, *unmade.player, &cat.evolutions, {}));
}

} // namespace
} // namespace zorv::tournaments
