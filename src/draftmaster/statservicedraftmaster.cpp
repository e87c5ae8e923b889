/*
 * Keeps a player's place on the ladder and pays the reward of a division once per run. Division
 * and points live in the user defaults, the run number and the claims in ledgers. A claim lowers
 * the division by one, and at 0 initDivisionIfNeeded starts a new run.
 */
#include "draftmaster/statservicedraftmaster.h"

#include "base/userdefaults.h"
#include "draftmaster/draftmasterrank.h"
#include "storage/ledger.h"

namespace zorv::draftmaster {

namespace {
const QString kRunCounter = QStringLiteral("draftmaster_ladder_run");
}

StateServiceDraftMaster::StateServiceDraftMaster(base::UserDefaults* defaults)
    : m_defaults(defaults) {}

base::UserDefaults& StateServiceDraftMaster::defaults() const {
    // A null pointer stands for the standard defaults, looked up at each use.
    return m_defaults ? *m_defaults : base::UserDefaults::standard();
}

int StateServiceDraftMaster::division() const {
    return static_cast<int>(defaults().integer(kDivisionKey, kEntryDivision));
}

int StateServiceDraftMaster::points() const {
    return static_cast<int>(defaults().integer(kPointsKey, 0));
}

void StateServiceDraftMaster::setDivision(int division) {
    defaults().setInteger(kDivisionKey, division);
}

void StateServiceDraftMaster::setPoints(int points) {
    defaults().setInteger(kPointsKey, points);
}

// Run 2, division 5 gives "draftmaster:2:5". With the run in the key, a new climb can claim the
// same division again.
QString StateServiceDraftMaster::claimKey(std::int64_t run, int division) {
    return QStringLiteral("draftmaster:%1:%2").arg(run).arg(division);
}

std::int64_t StateServiceDraftMaster::currentRun() {
    std::int64_t run = 0;
    storage::Ledger::run([&](storage::Connection& db) { run = storage::Counters::get(db, kRunCounter); });
    return run;
}

rewards::RewardList StateServiceDraftMaster::claimRewards(const rewards::RewardServices& services) {
    const int d = division();
    const auto rank = DraftMasterRank::rankOfDivision(d);
    if (!rank || points() < rank->points) return {};
    const rewards::RewardList items{rewards::CoinsRewardItem::make(services, rank->coins),
                                    rewards::PackRewardItem::make(services, rank->prize2),
                                    rewards::PackRewardItem::make(services, rank->prize3)};
    const QString key = claimKey(currentRun(), d);
    const rewards::RewardLedger ledger;
    // Paid before the division moves, so a stop in between cannot cost the player his reward.
    const bool paid = ledger.claimOnce(key, items);
    // Recorded now or by an earlier claim that stopped before the division moved.
    if (paid || ledger.isClaimed(key)) setDivision(d - 1);
    return paid ? items : rewards::RewardList{};
}

bool StateServiceDraftMaster::initDivisionIfNeeded() {
    if (division() != 0) return false;
    // Counted up before the defaults change: the other way round, a stop in between would leave
    // the new climb on keys already claimed. When refused, the division stays 0 and a later call
    // tries again.
    const auto refused =
        storage::Ledger::run([](storage::Connection& db) { storage::Counters::add(db, kRunCounter, 1); });
    if (refused) return false;
    defaults().change({{kDivisionKey, base::UserDefaults::Value{qint64(kEntryDivision)}},
                       {kPointsKey, base::UserDefaults::Value{qint64(0)}}});
    return true;
}

} // namespace zorv::draftmaster
