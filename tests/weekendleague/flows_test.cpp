// What the league screens do with the server's answers: the stored match, the finish and its
// prizes, the daily table and its reward, each once.
#include "leaguefixture.h"
#include "testsupport.h"

#include "weekendleague/championsdaos.h"
#include "weekendleague/championsflows.h"
#include "weekendleague/futchampionsstate.h"
#include "weekendleague/futchampmodel.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorv;
using namespace zorv::weekendleague;

namespace {

// A ledger in memory: a key pays once.
struct Ledger {
    // Shared by all functions that claim() hands out, so a repeated key is caught across separate
    // calls too.
    std::set<QString> keys;
    std::vector<QStringList> paid;
    // The returned function holds this, so it must not outlive the ledger. A key seen before gives
    // false and records nothing.
    ClaimOnce claim() {
        return [this](const QString& key, const rewards::RewardList& list) {
            if (!keys.insert(key).second) return false;
            QStringList codes;
            for (const auto& r : list)
                codes << dynamic_cast<const rewards::PackRewardItem&>(*r).packCode;
            // The cast to a reference throws std::bad_cast when a reward is no pack, so such a
            // reward fails the test and cannot drop out of the list unnoticed.
            paid.push_back(codes);
            return true;
        };
    }
};

class Flows : public ::testing::Test {
protected:
    // Declared first, so it is built before state and destroyed after it; the record that state
    // keeps is stored, and a second FutChampionsObservableData reads it back.
    test::TempHome home;
    FutChampionsObservableData state;
    Ledger ledger;

    Top100View applyTopResponse(const std::optional<Top100Response>& answer, bool today,
                                const std::function<void()>& count) {
        return applyTop100Response(answer, today, state, {}, count);
    }
};

TEST_F(Flows, FinishPaysTheServersRankOncePerLeague) {
    state.unlock();
    state.saveWins(2); // the device's own count is not what pays
    SeasonsDao().insertMatch(-1, 1, 0);
    // Gives player 5 a red card, so that the finish below has one to clear.
    CareerDao().updateAfterMatch(0, {5}, {5}, {}, {});
    // The answer was lost: nothing changes and the player may try again.
    auto lost = finishLeague(std::nullopt, state, {}, ledger.claim());
    EXPECT_EQ(lost.error, "Request error. Chcek network");
    EXPECT_EQ(state.wins(), 2);
    EXPECT_FALSE(state.championsLocked());

    const ChampResponse answer{3, 12, 7};
    auto done = finishLeague(answer, state, {}, ledger.claim());
    EXPECT_FALSE(done.error);
    ASSERT_EQ(done.rewards.size(), 3u);
    EXPECT_EQ(ledger.paid,
              (std::vector<QStringList>{{"91+", "pick_tots_champions_3", "all_tots_champions"}}));
    // The finish clears the device's league: no matches played, no season rows, and the league
    // locked. The player's career row stays, with its red back at 0.
    EXPECT_EQ(state.matchesPlayed(), 0);
    EXPECT_TRUE(state.championsLocked());
    EXPECT_TRUE(SeasonsDao().getAllMatches().empty());
    EXPECT_EQ(CareerDao().getLeaguePlayers().front().red, 0);
    // The retry of a request whose answer was lost: the server answers the same league.
    auto retried = finishLeague(answer, state, {}, ledger.claim());
    // This league's key is already in the ledger, so the claim gives false and no rewards come
    // back.
    EXPECT_TRUE(retried.rewards.empty());
    EXPECT_EQ(ledger.paid.size(), 1u);
}

// The first two numbers of an answer count the matches: 1 + 3 = 4 and 0 + 0 = 0 fall short of
// five, while 3 + 12 = 15 paid in the test above. The league is locked all the same, which is why
// each round unlocks it first.
TEST_F(Flows, FewerThanFiveMatchesFinishWithoutPrizes) {
    for (const auto& answer : {ChampResponse{1, 3, 2}, ChampResponse{0, 0, 3}}) {
        state.unlock();
        const auto done = finishLeague(answer, state, {}, ledger.claim());
        EXPECT_TRUE(done.rewards.empty());
        EXPECT_TRUE(state.championsLocked());
    }
    EXPECT_TRUE(ledger.paid.empty());
    EXPECT_TRUE(finishLeague(ChampResponse{std::nullopt, 9, 4}, state, {}, ledger.claim()).error)
        << "an answer without losses is no answer";
}

TEST_F(Flows, YesterdaysPlaceIsOfferedAndCountedOnceADay) {
    int counted = 0;
    const auto count = [&] { ++counted; };
    // Holds the day, the player's place and the table of ranks.
    const Top100Response yesterday{20400, 7, std::vector<ChampOneRank>(3)};
    // Today's table never offers anything.
    EXPECT_FALSE(applyTopResponse(yesterday, true, count).offerReward);
    EXPECT_EQ(counted, 0);
    // The offer stands until it is claimed, so each visit shows it again, while only the first one
    // calls count.
    for (int visit = 0; visit < 3; ++visit) {
        const auto view = applyTopResponse(yesterday, false, count);
        EXPECT_TRUE(view.offerReward);
        EXPECT_EQ(view.place, 7);
        EXPECT_EQ(view.rewards.size(), 3u);
    }
    EXPECT_EQ(counted, 1) << "dismissing the dialog and coming back counts the day once";
    EXPECT_TRUE(claimDayReward(20400, 7, state, {}, ledger.claim()));
    EXPECT_EQ(ledger.paid, (std::vector<QStringList>{{"93+", "players_100_81", "all_tots_champions"}}));
    EXPECT_FALSE(applyTopResponse(yesterday, false, count).offerReward);
    // Across a restart the day stays claimed.
    FutChampionsObservableData restarted;
    EXPECT_FALSE(claimDayReward(20400, 7, restarted, {}, ledger.claim()));
    EXPECT_EQ(ledger.paid.size(), 1u);
    // A next day counts and pays again; day 0 and places of none never do.
    EXPECT_TRUE(applyTopResponse(Top100Response{20401, 51, {}}, false, count).offerReward);
    EXPECT_EQ(counted, 2);
    EXPECT_FALSE(applyTopResponse(Top100Response{20402, 0, {}}, false, count).offerReward);
    EXPECT_FALSE(applyTopResponse(Top100Response{-3, 4, {}}, false, count).offerReward);
    EXPECT_FALSE(claimDayReward(0, 1, restarted, {}, ledger.claim()));
    EXPECT_TRUE(applyTopResponse(std::nullopt, false, count).error);
    // An answer without a table shows an empty one; it is the missing answer above that counts as
    // an error.
    const auto empty = applyTopResponse(Top100Response{20402, 0, std::nullopt}, true, count);
    EXPECT_FALSE(empty.error);
    EXPECT_TRUE(empty.ranks.empty());
}

TEST_F(Flows, AStoredMatchWritesTheStatusesTheRowAndThenTheRecord) {
    auto& cat = leaguetest::Catalogues::shared();
    const auto squad = cat.ownedSquad(0);
    auto result = std::make_shared<match::MatchSimulationResult>(1);
    // The list is optional and has to exist before the minute is pushed into it below.
    result->list.emplace();
    auto minute = std::make_shared<match::OneMatchMinute>(30);
    const auto add = [&](match::MatchEventType type, int slot, int injury = 0) {
        auto e = std::make_shared<match::MatchEvent>(type);
        e->player = squad->cardAt(slot);
        e->forFirstTeam = true;
        e->injuryMatches = injury;
        minute->addEvent(e);
    };
    add(match::MatchEventType::YELLOW_CARD, 1);
    add(match::MatchEventType::RED_CARD, 2);
    add(match::MatchEventType::INJURY, 3, 2);
    add(match::MatchEventType::YELLOW_CARD, 4);
    add(match::MatchEventType::YELLOW_CARD, 4);
    result->list->push_back(minute);
    ChampSimulationResultInfo info;
    info.matchSimulationResult = result;
    // These are the league's totals, while goals1 and goals2 are the score of this match alone:
    // the season row gets 2 scored and the record 9.
    info.wins = 4;
    info.loses = 1;
    info.scored = 9;
    info.diff = 5;
    info.form = 33313;
    info.goals1 = 2;
    info.goals2 = 1;
    storeMatchResult(state, *squad, info);
    std::map<std::int64_t, CareerSquadPlayer> rows;
    for (const auto& p : CareerDao().getLeaguePlayers())
        rows[*p.inventoryId] = p;
    const auto inv = [&](int slot) { return *squad->cardAt(slot)->inventoryId(); };
    // All 23 cards get a row, though only slots 1 to 4 had an event. The count comes first because
    // rows[...] adds an empty row for a key it does not find.
    EXPECT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[inv(1)].yellows, 1);
    EXPECT_EQ(rows[inv(2)].red, 1);
    EXPECT_EQ(rows[inv(3)].injury, 2);
    EXPECT_EQ(rows[inv(4)].red, 1) << "two bookings send the card off";
    EXPECT_EQ(rows[inv(4)].yellows, 0);
    ASSERT_EQ(SeasonsDao().getAllMatches().size(), 1u);
    EXPECT_EQ(SeasonsDao().getAllMatches()[0].scored, 2);
    EXPECT_EQ(state.wins(), 4);
    EXPECT_EQ(state.form(), 33313);
    // A new object sees the 9, so the total was stored and not just held by state.
    EXPECT_EQ(FutChampionsObservableData().scored(), 9);
}

} // namespace
