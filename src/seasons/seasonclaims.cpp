/*
 * Grants season rewards and sells the season pass, with the stored claims deciding what is still
 * open. A claim lets the ledger prepare, opens the database and ensures its tables, then checks,
 * records and pays inside one transaction. The ledger hears of the commit only after a Granted
 * result. Preparation can therefore run for a claim that is then turned down.
 */
#include "seasons/seasonclaims.h"

#include "seasons/seasonsservice.h"
#include "seasons/seasonstorage.h"
#include "storage/ledger.h"

#include <QDebug>

namespace zorv::seasons {
namespace {

// A claim's reads, records, XP and payment as one unit of work. A payment that the ledger refuses
// (a balance that would overflow) refuses the claim whole: nothing is recorded or paid.
template <typename F> ClaimResult claimUnit(storage::Connection& db, F&& body) {
    // The body's answer leaves through `result`, because the ledger's run reports only a refusal.
    // A refused payment comes back as NotReady, just like an unfinished objective; only the log
    // tells them apart.
    ClaimResult result = ClaimResult::NotReady;
    const auto refused = storage::Ledger::run([&](storage::Connection&) { result = db.transaction(body); });
    if (refused) {
        qWarning().noquote() << "Season claim refused:" << refused->what();
        return ClaimResult::NotReady;
    }
    return result;
}

} // namespace

// This test, repeated in pay and afterCommit, must stay the same in all three, so that a reward
// gets every ledger call or none.
void SeasonClaims::prepare(const SeasonRewardItemPtr& reward) {
    if (reward && !reward->isXP()) m_ledger.prepare(*reward);
}

void SeasonClaims::pay(storage::Connection& db, const SeasonRewardItemPtr& reward) {
    if (reward && !reward->isXP()) m_ledger.claimReward(db, *reward);
}

void SeasonClaims::afterCommit(const SeasonRewardItemPtr& reward) {
    if (reward && !reward->isXP()) m_ledger.committed(*reward);
}

ClaimResult SeasonClaims::claimObjective(std::int64_t seasonNum, const SeasonObjective& objective) {
    prepare(objective.rewardItem);
    SeasonObjectivesDao objectives;
    SeasonXPDao xp;
    auto db = objectives.open();
    xp.ensure(db);
    const auto result = claimUnit(db, [&] {
        if (objectives.isClaimed(db, objective.code)) return ClaimResult::AlreadyClaimed;
        // An objective without a stored count reads as 0. With a total of 3, a count of 2 is
        // turned down, while 3 or 5 goes on to be claimed.
        if (objectives.getCount(db, objective.code).value_or(0) < objective.total)
            return ClaimResult::NotReady;
        objectives.claimObjective(db, objective.code);
        xp.addXP(db, seasonNum, objective.xp);
        pay(db, objective.rewardItem);
        return ClaimResult::Granted;
    });
    if (result == ClaimResult::Granted) afterCommit(objective.rewardItem);
    return result;
}

ClaimResult SeasonClaims::claimGroup(std::int64_t seasonNum, const SeasonObjectiveGroup& group) {
    prepare(group.rewardItem);
    SeasonObjectivesGroupDao groups;
    SeasonObjectivesDao objectives;
    SeasonXPDao xp;
    auto db = groups.open();
    objectives.ensure(db);
    xp.ensure(db);
    const auto result = claimUnit(db, [&] {
        if (groups.isGroupClaimed(db, group.groupCode)) return ClaimResult::AlreadyClaimed;
        // Reads the members' claims from storage inside the unit, not from the progress objects on
        // screen. A group without objectives passes the loop and can be claimed at once.
        for (const auto& o : group.objectives)
            if (!objectives.isClaimed(db, o->code)) return ClaimResult::NotReady;
        groups.insertGroupCode(db, group.groupCode);
        xp.addXP(db, seasonNum, group.xp);
        pay(db, group.rewardItem);
        return ClaimResult::Granted;
    });
    if (result == ClaimResult::Granted) afterCommit(group.rewardItem);
    return result;
}

ClaimResult SeasonClaims::claimLevel(std::int64_t seasonNum, std::int64_t level, bool paid) {
    const auto track = SeasonsService::seasonRewards(seasonNum);
    // Must come before the indexing below: on a track of 20, levels 1 to 20 map to entries 0 to
    // 19, while 0 and 21 stop here. An empty track turns down every level.
    if (level < 1 || level > static_cast<std::int64_t>(track.size())) return ClaimResult::NotReady;
    const auto& entry = track[static_cast<std::size_t>(level - 1)];
    const bool twoLines = SeasonsService::hasPaidLine(seasonNum);
    if (paid && (!twoLines || !entry.rewardItemPaid)) return ClaimResult::NotReady;
    const auto reward = paid ? entry.rewardItemPaid : entry.rewardItem;

    prepare(reward);
    SeasonXPDao xp;
    SeasonLevelsDao single;
    SeasonLevelsPaidDao lines;
    SeasonPaidPassDao pass;
    auto db = xp.open();
    single.ensure(db);
    lines.ensure(db);
    pass.ensure(db);
    const auto result = claimUnit(db, [&] {
        // On a two-line season `paid` is part of the lookup, so the free and the paid reward of
        // one level are claimed separately.
        const bool claimed = twoLines ? lines.isLevelClaimed(db, seasonNum, level, paid)
                                      : single.isLevelClaimed(db, seasonNum, level);
        if (claimed) return ClaimResult::AlreadyClaimed;
        // The threshold is compared with the season's whole XP, and claiming spends none of it.
        // Earlier levels need not be claimed first.
        if (xp.getXP(db, seasonNum).value_or(0) < entry.xp) return ClaimResult::NotReady;
        if (paid && !pass.isPassBought(db, seasonNum)) return ClaimResult::NotReady;
        if (twoLines)
            lines.claimLevel(db, seasonNum, level, paid);
        else
            single.insertLevel(db, seasonNum, level);
        pay(db, reward);
        return ClaimResult::Granted;
    });
    if (result == ClaimResult::Granted) {
        afterCommit(reward);
        if (level == static_cast<std::int64_t>(track.size())) m_ledger.seasonFinished();
    }
    return result;
}

PassPurchase SeasonClaims::buyPass(std::int64_t seasonNum, packs::CoinWallet& wallet) {
    if (!SeasonsService::hasPaidLine(seasonNum)) return PassPurchase::NoPaidLine;
    SeasonPaidPassDao pass;
    auto db = pass.open();
    // This start value is also the answer when the balance check below returns early. A balance
    // equal to the price is enough.
    PassPurchase outcome = PassPurchase::NotEnoughCoins;
    // The pass and its price commit together; the balance is checked inside the unit.
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        if (pass.isPassBought(db, seasonNum)) {
            outcome = PassPurchase::AlreadyBought;
            return;
        }
        if (wallet.coins() < SeasonsService::kSeasonPassPrice) return;
        wallet.spendCoins(SeasonsService::kSeasonPassPrice); // checked again inside: a race refuses
        pass.insertPass(db, seasonNum);
        outcome = PassPurchase::Bought;
    });
    // A refusal takes precedence over whatever the body had already put in `outcome`.
    return refused ? PassPurchase::NotEnoughCoins : outcome;
}

} // namespace zorv::seasons
