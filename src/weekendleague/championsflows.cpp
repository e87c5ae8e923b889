/*
 * Applies the league's results and server answers to this device: a finished match, the end of a
 * league, the top-100 table and a day's reward. The order of steps matters in three of them: the
 * match rows are written before the totals in the shared state, the league's prizes are claimed
 * before the reset, and a day's prizes are claimed before the day is marked as rewarded.
 */
#include "weekendleague/championsflows.h"
#include "weekendleague/championslog.h"

#include "base/userdefault.h"
#include "match/matchrecords.h"
#include "weekendleague/championsdaos.h"
#include "weekendleague/futchampionsstate.h"
#include "weekendleague/futchampmodel.h"

#include <QDebug>

namespace zorv::weekendleague {

void storeMatchResult(FutChampionsObservableData& state, const squad::SquadBuilder& ownSquad,
                      const ChampSimulationResultInfo& info) {
    LeagueMatchRecord record;
    record.squadIds = ownSquad.allInventoryIds();
    // Without a simulation result the lists stay empty, yet the squad is still aged by one match
    // below.
    if (const auto& result = info.matchSimulationResult) {
        for (const auto& minute : result->requireList())
            for (const auto& e : minute->matchEvents)
                if (e->matchEventType == match::MatchEventType::RED_CARD && e->forFirstTeam.value_or(false) &&
                    e->player && e->player->sbInventoryId())
                    record.sentOff.push_back(*e->player->sbInventoryId());
        // A card may now be in the list twice, from a red card event and from here;
        // updateAfterMatch tests only whether an id is present.
        for (const auto id : result->doubleBookedPlayersOfFirstTeam())
            record.sentOff.push_back(id);
        // Two bookings in one match already count as a sending-off, so only single ones raise the
        // running count of yellows.
        record.booked = result->singleBookedPlayersOfFirstTeam();
        record.injuries = result->injuriesOfFirstTeam();
        qCDebug(lc::weekendleague) << "yellows: " << record.booked.size();
    }
    record.scored = info.goals1;
    record.lost = info.goals2;
    storeLeagueMatch(record);
    // The values replace what the state holds and are not added to it.
    state.saveWins(int(info.wins));
    state.saveLoses(int(info.loses));
    state.saveForm(int(info.form));
    state.saveDiff(int(info.diff));
    state.saveScored(int(info.scored));
}

void resetAfterFinish(FutChampionsObservableData& state) {
    SeasonsDao().deleteMatches();
    CareerDao().resetDivision(CareerDao::kLeagueDivision);
    state.resetAndLock();
}

FinishOutcome finishLeague(const std::optional<ChampResponse>& answer, FutChampionsObservableData& state,
                           const rewards::RewardServices& rewards, const ClaimOnce& claimOnce) {
    FinishOutcome out;
    // An answer lacking either total is treated like no answer, and the league stays open on the
    // device.
    if (!answer || !answer->wins || !answer->loses) {
        out.error = QStringLiteral("Request error. Chcek network");
        return out;
    }
    const int wins = int(*answer->wins), loses = int(*answer->loses);
    // With 3 wins and 1 loss (4 matches) no prize is paid, but the league is still reset below.
    if (wins + loses >= 5) {
        qCInfo(lc::weekendleague) << "isShowRewardViewActive";
        const auto rank = FutChampModel::rankReward(wins, loses);
        const rewards::RewardList prizes = {draft::toRewardItem(rewards, *rank.prize1),
                                            draft::toRewardItem(rewards, *rank.prize2),
                                            draft::toRewardItem(rewards, *rank.prize3)};
        // Without the server's league number the totals themselves name the league.
        const QString key = answer->leagueId
                                ? leagueClaimKey(*answer->leagueId)
                                : leagueClaimKey(0) + QStringLiteral("_%1_%2").arg(wins).arg(loses);
        // When the key was paid before, the outcome's rewards stay empty and the reset goes on all
        // the same.
        if (claimOnce && claimOnce(key, prizes)) out.rewards = prizes;
    }
    resetAfterFinish(state);
    return out;
}

namespace {
base::UserDefault<qint64> countedDay() {
    return base::UserDefault<qint64>(QStringLiteral("fut_champ_top100_counted_day"), 0);
}
} // namespace

Top100View applyTop100Response(const std::optional<Top100Response>& answer, bool today,
                               FutChampionsObservableData& state, const rewards::RewardServices& rewards,
                               const std::function<void()>& countAchievement) {
    Top100View view;
    if (!answer) {
        view.error = true;
        return view;
    }
    view.ranks = answer->ranks.value_or(std::vector<ChampOneRank>{});
    // Today's table is still being played for, so place and day keep their zeros and no reward is
    // offered.
    if (today) return view;
    view.place = answer->rank.value_or(0);
    view.day = answer->day.value_or(-1);
    // A missing place becomes 0 and a missing day -1, and both fail here.
    if (view.place > 0 && view.day > 0 && view.day != state.lastRewardDay()) {
        view.rewards = FutChampModel::placeReward(rewards, int(view.place)).prizes();
        view.offerReward = true;
        auto counted = countedDay();
        // The day is stored before the callback runs, so opening the table again finds it counted.
        if (counted.value() != view.day) {
            counted = view.day;
            if (countAchievement) countAchievement();
        }
    }
    return view;
}

bool claimDayReward(std::int64_t day, std::int64_t place, FutChampionsObservableData& state,
                    const rewards::RewardServices& rewards, const ClaimOnce& claimOnce) {
    if (day == 0 || day == state.lastRewardDay()) return false;
    const bool paid =
        claimOnce && claimOnce(dayClaimKey(day), FutChampModel::placeReward(rewards, int(place)).prizes());
    // Marked even when the claim reports an earlier payment, which ends the offer in
    // applyTop100Response.
    state.saveLastRewardDay(int(day));
    return paid;
}

} // namespace zorv::weekendleague
