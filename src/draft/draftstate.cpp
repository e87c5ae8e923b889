/*
 * Keeps a draft run in the user defaults: its seed, stage, mode, results, prize codes and drawn
 * options. Nothing is cached, so separate instances over the same defaults see the same run.
 * Results are read through loadResultLists, and the result count, wins and track are derived from
 * them. addResult ends the run by itself, while reset clears the run, the mark for collected
 * prizes and the saved squad.
 */
#include "draft/draftstate.h"

#include "base/logging.h"
#include "base/userdefaults.h"
#include "squad/savedsquads.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"

#include <QDebug>

namespace zorv::draft {

namespace {
// These names are the storage format: changing one makes the value saved under the old name
// unreachable.
const QString kSeed = QStringLiteral("draftSeed_conv");
const QString kState = QStringLiteral("draftState_conv");
const QString kPrize1 = QStringLiteral("draftPrize1_conv");
const QString kPrize2 = QStringLiteral("draftPrize2_conv");
const QString kPrize3 = QStringLiteral("draftPrize3_conv");
const QString kBot = QStringLiteral("draft_bo_conv");
const QString kCount = QStringLiteral("draftResultCount_conv");
const QString kDrawn = QStringLiteral("draftDrawn_conv");
const QString kDrawnFormation = QStringLiteral("draftDrawnFormation_conv");

// Side 1 is the player and side 2 the opponent, and i counts from 0, so the player's goals in the
// first match are under draftList1_conv_0.
QString goalsKey(int side, int i) {
    return QStringLiteral("draftList%1_conv_%2").arg(side).arg(i);
}
QString penaltyKey(int side, int i) {
    return QStringLiteral("draftPenalty%1_conv_%2").arg(side).arg(i);
}
} // namespace

StateServiceDraft::StateServiceDraft(base::UserDefaults* defaults)
    : m_defaults(defaults) {}

base::UserDefaults& StateServiceDraft::defaults() const {
    return m_defaults ? *m_defaults : base::UserDefaults::standard();
}

int StateServiceDraft::resultCount() const {
    return static_cast<int>(loadResultLists().first.size());
}

std::pair<std::vector<int>, std::vector<int>> StateServiceDraft::loadResultLists() const {
    auto& d = defaults();
    std::vector<int> mine;
    std::vector<int> theirs;
    // With a count, a 0-0 settled by a shoot-out is a result like any other. Without one, 0-0
    // means the end of the list: stored scores 0-0 and 2-1 give two results with a count of 2, but
    // none when the count is missing.
    const auto count = d.get<qint64>(kCount);
    for (int i = 0; i < kMaxResults; ++i) {
        const int g1 = static_cast<int>(d.integer(goalsKey(1, i)));
        const int g2 = static_cast<int>(d.integer(goalsKey(2, i)));
        if (count) {
            if (i >= *count) break;
        } else if (g1 == 0 && g2 == 0) {
            break; // a store from before the explicit count
        }
        mine.push_back(g1);
        theirs.push_back(g2);
    }
    return {mine, theirs};
}

std::vector<Score> StateServiceDraft::results() const {
    const auto [mine, theirs] = loadResultLists();
    std::vector<Score> out;
    auto& d = defaults();
    for (size_t i = 0; i < mine.size(); ++i)
        out.push_back({mine[i], theirs[i], static_cast<int>(d.integer(penaltyKey(1, static_cast<int>(i)))),
                       static_cast<int>(d.integer(penaltyKey(2, static_cast<int>(i))))});
    return out;
}

int StateServiceDraft::wins() const {
    const auto list = results();
    if (list.empty()) return 0;
    const int n = static_cast<int>(list.size());
    // A loss ends the run, so only the last result can be a loss. Three results with the last one
    // lost make 2 wins.
    return list.back().lost() ? n - 1 : n;
}

std::vector<std::optional<Score>> StateServiceDraft::resultTrack() const {
    const auto list = results();
    std::vector<std::optional<Score>> track;
    if (list.empty()) {
        track.assign(5, std::nullopt);
        return track;
    }
    // The cell index is the number of wins reached. A lost first match sits in cell 0; otherwise
    // cell 0 stays empty and match k sits in cell k, so a win and then a loss give empty, win,
    // loss, empty, empty.
    if (list.front().lost()) {
        track.push_back(list.front());
    } else {
        track.push_back(std::nullopt);
        for (const auto& s : list)
            track.push_back(s);
    }
    while (track.size() < 5)
        track.push_back(std::nullopt);
    return track;
}

void StateServiceDraft::addResult(int myGoals, int opponentGoals, int myPenalties, int opponentPenalties) {
    // The current count is also the index of the new result, so the keys written below continue
    // the list without a gap.
    const int n = resultCount();
    if (n >= kMaxResults) {
        qWarning() << "draft: result ignored, the run already holds" << n;
        return;
    }
    auto& d = defaults();
    d.setInteger(goalsKey(1, n), myGoals);
    d.setInteger(goalsKey(2, n), opponentGoals);
    d.setInteger(penaltyKey(1, n), myPenalties);
    d.setInteger(penaltyKey(2, n), opponentPenalties);
    // Until this write the new scores are not counted. In a store without a count, n came from the
    // 0-0 rule, and this moves the store to the explicit count.
    d.setInteger(kCount, n + 1);
    const Score score{myGoals, opponentGoals, myPenalties, opponentPenalties};
    // The index starts at 0, so n of 3 is the fourth match, which ends the run even when it is
    // won.
    if (score.lost() || n >= 3) setState(kRunOver);
}

void StateServiceDraft::clearResults() {
    auto& d = defaults();
    for (int i = 0; i < kMaxResults; ++i) {
        d.remove(goalsKey(1, i));
        d.remove(goalsKey(2, i));
        d.remove(penaltyKey(1, i));
        d.remove(penaltyKey(2, i));
    }
    // Writing 0 instead of removing the key keeps the store on the explicit count, so a later 0-0
    // is still read as a result.
    d.setInteger(kCount, 0);
}

// The inner scope releases the database connection before the rest of the reset runs. The mode
// flag is not touched here and keeps its value from the previous run.
void StateServiceDraft::reset() {
    {
        // A new run's prizes are collected afresh.
        auto db = storage::DatabaseUtils::openConnection();
        storage::Counters::set(db, kPrizesCollectedCounter, 0);
    }
    setState(kNoDraft);
    clearResults();
    auto& d = defaults();
    // A negative seed marks a draft with no draw yet, which startDraft tests for; a seed of 0 or
    // more would be taken as one to draw from.
    d.setInteger(kSeed, -1);
    d.setString(kPrize1, QString());
    d.setString(kPrize2, QString());
    d.setString(kPrize3, QString());
    d.remove(kDrawn);
    d.remove(kDrawnFormation);
    squad::SquadInventoryDao::deleteSquad(kSquadCode);
}

void StateServiceDraft::startNewDraft() {
    qCDebug(lc::draft).noquote() << "draft state" << getState();
    reset();
    // This has to follow reset, which sets the state to kNoDraft.
    setState(kDrafting);
    qCDebug(lc::draft).noquote() << "draft state" << getState();
}

void StateServiceDraft::setSeed(std::int64_t seed) {
    defaults().setInteger(kSeed, seed);
}
std::int64_t StateServiceDraft::getSeed() const {
    return defaults().integer(kSeed, 0);
}
void StateServiceDraft::setBotDraft(bool bot) {
    defaults().setBoolean(kBot, bot);
}
bool StateServiceDraft::isBotDraft() const {
    // A store that never recorded a mode counts as a run against the computer.
    return defaults().boolean(kBot, true);
}
void StateServiceDraft::setState(int state) {
    qCDebug(lc::draft).noquote() << "set draft state" << state;
    defaults().setInteger(kState, state);
}
int StateServiceDraft::getState() const {
    return static_cast<int>(defaults().integer(kState, 0));
}
void StateServiceDraft::setPrize1(const QString& code) {
    defaults().setString(kPrize1, code);
}
QString StateServiceDraft::getPrize1() const {
    return defaults().string(kPrize1);
}
void StateServiceDraft::setPrize2(const QString& code) {
    defaults().setString(kPrize2, code);
}
QString StateServiceDraft::getPrize2() const {
    return defaults().string(kPrize2);
}
void StateServiceDraft::setPrize3(const QString& code) {
    defaults().setString(kPrize3, code);
}
QString StateServiceDraft::getPrize3() const {
    return defaults().string(kPrize3);
}

std::optional<StoredDraft> StateServiceDraft::storedDraft() const {
    auto& d = defaults();
    const auto ids = d.integerList(kDrawn);
    const QString formation = d.string(kDrawnFormation);
    // The flat list holds 5 captains, 5 captain slots and 23 picks of 5 options, 125 numbers in
    // all. Any other length, or no formation name, counts as no stored draft, and the presenter
    // draws from the seed instead.
    if (ids.size() != 5 + 5 + 23 * 5 || formation.isEmpty()) return std::nullopt;
    StoredDraft out;
    out.formation = formation;
    int k = 0;
    for (int i = 0; i < 5; ++i)
        out.captains[static_cast<size_t>(i)] = ids[k++];
    for (int i = 0; i < 5; ++i) {
        const qint64 slot = ids[k++];
        // Captain slots run from 0 to 10, and one value outside that range rejects the whole draft
        // rather than returning part of it.
        if (slot < 0 || slot > 10) return std::nullopt;
        out.captainSlots[static_cast<size_t>(i)] = static_cast<int>(slot);
    }
    // Option j of pick s is at index 10 + 5s + j, so option 3 of pick 2 is at 23.
    for (auto& pick : out.options)
        for (auto& id : pick)
            id = ids[k++];
    return out;
}

void StateServiceDraft::setStoredDraft(const StoredDraft& draft) {
    base::UserDefaults::IntList ids;
    // The order here (captains, slots, options pick by pick) must stay the same as in storedDraft.
    // The list carries no markers, and swapped parts of the same total length would pass the
    // length check.
    for (auto id : draft.captains)
        ids.push_back(id);
    for (int slot : draft.captainSlots)
        ids.push_back(slot);
    for (const auto& pick : draft.options)
        for (auto id : pick)
            ids.push_back(id);
    auto& d = defaults();
    d.setString(kDrawnFormation, draft.formation);
    d.setIntegerList(kDrawn, ids);
}

} // namespace zorv::draft
