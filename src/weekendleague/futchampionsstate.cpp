/*
 * Holds the league's record in memory and mirrors it in the user defaults. The constructor reads
 * the stored values once; after that the getters answer from members, and each save function sets
 * its member, signals, then writes the store. resetAndLock uses the same functions, so listeners
 * hear every step.
 */
#include "weekendleague/futchampionsstate.h"

#include "base/userdefault.h"

namespace zorv::weekendleague {

// The keys and defaults of the league's stored values. A fresh install starts locked.
class StateServiceFutChampions {
public:
    explicit StateServiceFutChampions(base::UserDefaults* store)
        : wins(QStringLiteral("fut_champ_wins"), 0, store)
        , loses(QStringLiteral("fut_champ_loses"), 0, store)
        , scored(QStringLiteral("fut_champ_scored"), 0, store)
        , diff(QStringLiteral("fut_champ_diff"), 0, store)
        , form(QStringLiteral("fut_champ_form"), 0, store)
        , championsLocked(QStringLiteral("fut_champ_locked"), true, store)
        , lastRewardDay(QStringLiteral("fut_champ_last_reward_day"), 0, store) {}

    base::UserDefault<qint64> wins;
    base::UserDefault<qint64> loses;
    base::UserDefault<qint64> scored;
    base::UserDefault<qint64> diff;
    base::UserDefault<qint64> form;
    base::UserDefault<bool> championsLocked;
    base::UserDefault<qint64> lastRewardDay;
};

// m_store is declared first in the class, so it is built before the counters that read through it;
// initialisation follows declaration order, not this list.
FutChampionsObservableData::FutChampionsObservableData(base::UserDefaults* store, QObject* parent)
    : QObject(parent)
    , m_store(new StateServiceFutChampions(store))
    , m_wins(int(m_store->wins.value()))
    , m_loses(int(m_store->loses.value()))
    , m_scored(int(m_store->scored.value()))
    , m_diff(int(m_store->diff.value()))
    , m_form(int(m_store->form.value()))
    , m_lastRewardDay(int(m_store->lastRewardDay.value()))
    , m_championsLocked(m_store->championsLocked.value()) {}

// The header only forward-declares the store's type, so the delete has to stand where that type is
// complete.
FutChampionsObservableData::~FutChampionsObservableData() {
    delete m_store;
}

// The member changes before the signals, so a slot that calls a getter sees the new value, while
// the user defaults hold the old one until the last line. Saving an equal value signals too.
#define ZORV_SAVE(Name, member, field, signal, record)                                                       \
    void FutChampionsObservableData::Name(int value) {                                                       \
        member = value;                                                                                      \
        Q_EMIT signal();                                                                                     \
        if (record) Q_EMIT recordChanged();                                                                  \
        m_store->field = qint64(value);                                                                      \
    }

ZORV_SAVE(saveWins, m_wins, wins, winsChanged, true)
ZORV_SAVE(saveLoses, m_loses, loses, losesChanged, true)
ZORV_SAVE(saveScored, m_scored, scored, scoredChanged, true)
ZORV_SAVE(saveDiff, m_diff, diff, diffChanged, true)
ZORV_SAVE(saveForm, m_form, form, formChanged, true)
ZORV_SAVE(saveLastRewardDay, m_lastRewardDay, lastRewardDay, lastRewardDayChanged, false)
#undef ZORV_SAVE

void FutChampionsObservableData::saveChampionsLocked(bool value) {
    m_championsLocked = value;
    Q_EMIT championsLockedChanged();
    m_store->championsLocked = value;
}

// Each save signals by itself, so a slot can see a half-cleared record: from 7 wins and 3 losses,
// matchesPlayed reads 3 after the first call and 0 after the second.
void FutChampionsObservableData::resetAndLock() {
    saveWins(0);
    saveLoses(0);
    saveDiff(0);
    saveScored(0);
    saveForm(0);
    saveChampionsLocked(true);
}

} // namespace zorv::weekendleague
