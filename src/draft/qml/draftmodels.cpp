/*
 * Backs the draft screens: starting or resuming a draft, putting cards and a manager into a squad,
 * finishing for a score or a reward, and showing challenge progress and the summary. The menu
 * keeps no progress of its own; it reads the stored draft state and answers with the name of the
 * screen to open. A session has to be opened first, which creates its presenter; picks are then
 * checked against what that presenter offers before they reach the squad, and finishing closes the
 * session to a second finish. Challenge completions go to a store that the level and challenge
 * lists copy into rows, so those rows need a reload after a completion.
 */
#include "draftmodels.h"

#include "base/localization.h"
#include "base/random.h"
#include "cards/carddao.h"
#include "cards/contentswitch.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "platform/notificationcenter.h"
#include "squad/qml/squadmodel.h"
#include "squad/savedsquads.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"
#include "storage/ledger.h"

#include <QDebug>

namespace zorv::draft {

namespace {
// A missing prize becomes an empty map rather than being dropped, so a reward row keeps its three
// entries and a prize keeps its column.
QVariantMap prizeMap(const std::optional<DraftPrize>& prize) {
    if (!prize) return {};
    return {{QStringLiteral("kind"),
             prize->kind == DraftPrize::Kind::Pack ? QStringLiteral("pack") : QStringLiteral("card")},
            {QStringLiteral("packCode"), prize->packCode},
            {QStringLiteral("cardId"), QVariant::fromValue<qint64>(prize->cardId)},
            {QStringLiteral("forceTrueName"), prize->forceTrueName}};
}

// A null card becomes id 0 instead of being skipped. Positions must survive, because QML passes
// the index of a captain in this list back to captainPosition().
QVariantList idsOf(const CardList& cards) {
    QVariantList out;
    for (const auto& c : cards)
        out << QVariant::fromValue<qint64>(c ? c->id : 0);
    return out;
}
} // namespace

// ---- menu

DraftMenuModel::DraftMenuModel(QObject* parent)
    : QObject(parent) {}

// A context set from C++ wins; otherwise it is looked up from this object on each call, so nothing
// is cached that could go stale.
const DraftContext& DraftMenuModel::context() const {
    return m_context ? *m_context : DraftContext::of(this);
}

// Read from the store on every call, not kept in a member. Whatever changes the stored state
// therefore has to emit changed() itself, as the methods below do, or bindings keep the old value.
int DraftMenuModel::draftState() const {
    return StateServiceDraft(context().defaults).getState();
}

// Returning early on an equal value keeps QML bindings from being re-evaluated for nothing.
void DraftMenuModel::setDialogActive(bool v) {
    if (m_dialog == v) return;
    m_dialog = v;
    Q_EMIT changed();
}

void DraftMenuModel::setShowToastNoAuth(bool v) {
    if (m_toast == v) return;
    m_toast = v;
    Q_EMIT changed();
}

// Only the dialog branch leaves the store untouched; the running draft is replaced later, in
// confirmNewDraft(), if the player asks for it.
QString DraftMenuModel::enterDraft() {
    // A run whose prizes were collected is over for good: there is nothing to continue, so the
    // tile starts the next draft rather than offer the finished one.
    const int state = draftState();
    if (state != kNoDraft && state != kCollected) {
        setDialogActive(true);
        return QStringLiteral("dialog");
    }
    StateServiceDraft(context().defaults).startNewDraft();
    Q_EMIT changed();
    return QStringLiteral("formation");
}

// m_dialog is written directly instead of through setDialogActive(), so a single changed() covers
// both the closed dialog and the new draft state. It is emitted even if the dialog was already
// closed, since the state changed anyway.
QString DraftMenuModel::confirmNewDraft() {
    StateServiceDraft(context().defaults).startNewDraft();
    m_dialog = false;
    Q_EMIT changed();
    return QStringLiteral("formation");
}

// Picks the screen from the stored progress without changing it. The formation check comes first;
// after it, kDrafting leads to the pitch and any other state to the prizes.
QString DraftMenuModel::continueDraft() {
    StateServiceDraft store(context().defaults);
    m_dialog = false;
    Q_EMIT changed();
    // Left before the formation was chosen: nothing was drawn yet, so choose it now.
    if (store.awaitsFormation()) return QStringLiteral("formation");
    if (store.getState() == kDrafting) return QStringLiteral("draft");
    return QStringLiteral("prizes");
}

// A context without the isPlayerIdentified hook counts as not signed in and takes the toast path.
// A signed-in player gets true even when there is no hook to show the leaderboard.
bool DraftMenuModel::openLeaderboard() {
    const auto& context = this->context();
    if (context.isPlayerIdentified && context.isPlayerIdentified()) {
        if (context.showLeaderboard) context.showLeaderboard(kBestDraftLeaderboard);
        return true;
    }
    setShowToastNoAuth(true);
    platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"));
    return false;
}

QVariantList DraftMenuModel::rewards(bool isBot) const {
    QVariantList rows;
    for (const auto& r : Reward::draftRewards(isBot))
        rows << QVariantMap{{QStringLiteral("img"), r.img},
                            {QStringLiteral("name"), r.name},
                            {QStringLiteral("prizes"),
                             QVariantList{prizeMap(r.prize1), prizeMap(r.prize2), prizeMap(r.prize3)}}};
    return rows;
}

// ---- the draft on the pitch

DraftSession::DraftSession(QObject* parent)
    : QObject(parent) {}

DraftSession::~DraftSession() = default;

const DraftContext& DraftSession::context() const {
    return m_context ? *m_context : DraftContext::of(this);
}

// 0 means no minimum, which is the case for the offline draft.
int DraftSession::minDraftOverall() const {
    return m_challenge ? m_challenge->overall : 0;
}

QString DraftSession::title() const {
    if (!m_challenge) return base::Localization::text(QStringLiteral("Draft"));
    return base::Localization::format(QStringLiteral("draft_challenge_needed"), {m_challenge->overall});
}

// Uses the same squadCode(level) call as SquadNameRole in the challenge list, through a temporary
// score object, so it depends on both m_challenge and m_level being set.
QString DraftSession::squadCode() const {
    if (!m_challenge) return StateServiceDraft::kSquadCode;
    return DBCChallengeScore{false, m_challenge}.squadCode(m_level);
}

QVariantMap DraftSession::rewardItem() const {
    const auto item = m_challenge ? toRewardItem(context().rewards, m_challenge->rewardItem) : nullptr;
    return item ? item->getView() : QVariantMap{};
}

// Opens the offline draft and tells the caller whether the formation chooser comes next. A new
// draft gets a placeholder squad and draws nothing yet; the options are drawn when
// chooseFormation() reaches startDraft(). A resumed draft loads the saved squad, settles its
// formation and restarts the presenter on it at once.
bool DraftSession::openOffline(squad::SquadModel* squad, bool newDraft) {
    const auto& context = this->context();
    if (!squad || !context.formations || !context.pool) {
        qWarning() << "draft: no squad or catalogue for the draft";
        return false;
    }
    // The same session may have held a challenge before. m_challenge drives the title and squad
    // code while m_level drives isChallenge(), so both have to be cleared together.
    m_challenge.reset();
    m_level = 0;
    m_finished = false;
    m_presenter = std::make_unique<DraftPresenterImpl>(context.pool, *context.formations, context.random(),
                                                       context.defaults);
    // Left before the formation was chosen: nothing was drawn yet, so the choice comes first.
    if (!newDraft && StateServiceDraft(context.defaults).awaitsFormation()) newDraft = true;
    if (newDraft) {
        squad->setSquad(squad::SquadBuilder::makeSavedDraftSquad(
            context.formations->formation(QStringLiteral("4-4-2")), StateServiceDraft::kSquadCode));
        // No formation is chosen yet; 4-4-2 only gives the empty squad a shape, so the formation
        // property stays blank until the player decides.
        m_formation.clear();
        Q_EMIT changed();
        return true;
    }
    squad->loadSaved(StateServiceDraft::kSquadCode, true, true, false);
    const StateServiceDraft store(context.defaults);
    const auto stored = store.storedDraft();
    // The options were drawn on the formation stored with them; the squad is moved back onto it.
    m_formation = stored ? stored->formation : squad->squad()->formation()->formationName();
    // If the draft was stored on 4-3-3 and the squad loads on 4-4-2, the squad is changed to 4-3-3
    // so that slot numbers match the stored options. A name the catalogue lacks cannot be applied,
    // and the next check then falls back to the squad's own formation.
    if (const auto f = context.formations->find(m_formation); f && squad->formationName() != m_formation)
        squad->squad()->changeFormation(f);
    if (!context.formations->find(m_formation)) m_formation = squad->formationName();
    m_presenter->startDraft(m_formation, false);
    // A draft already at kDrafted or beyond reopens as finished, so canFinish() refuses it and the
    // score is not reported again.
    m_finished = store.getState() >= kDrafted;
    Q_EMIT changed();
    return false;
}

// Levels count from 1 and positions from 0. Everything is validated before any member changes, so
// a refused call leaves the session as it was.
bool DraftSession::openChallenge(squad::SquadModel* squad, int level, int position) {
    const auto& context = this->context();
    if (!squad || !context.formations || !context.cardDao || level < 1 ||
        level > DraftChallengeTable::kLevels || position < 0 || position >= DraftChallengeTable::kPerLevel)
        return false;
    const auto challenges = LevelDraftDao::getChallenges(level);
    // m_challenge and m_level must be set before loadSaved() below, because squadCode() is built
    // from them.
    m_challenge = challenges[static_cast<size_t>(position)];
    m_level = level;
    m_position = position;
    // Taken from the stored completions, so a challenge completed in an earlier session opens as
    // finished and cannot pay its reward a second time.
    m_finished = DBCChallangesDao().getCompletedPositions(level).count(position) != 0;
    m_formation = m_challenge->formation;
    squad->loadSaved(squadCode(), true, true, false);
    squad->squad()->changeFormation(context.formations->formation(m_formation));
    // The completion is written inside the finish's unit of work; who hears of it is told by
    // finish() once that unit committed.
    m_presenter = DraftMasterPresenter::initWithChallenge(
        *m_challenge, *context.cardDao, *context.formations,
        [level, position] { DBCChallangesDao().addCompleted(level, position); });
    Q_EMIT changed();
    return true;
}

// An unknown formation name is ignored. The squad moves first and the draft is drawn after it, so
// changed() goes out when both already agree.
void DraftSession::chooseFormation(squad::SquadModel* squad, const QString& formation) {
    const auto& context = this->context();
    if (!squad || !m_presenter || !context.formations || !context.formations->find(formation)) return;
    squad->squad()->changeFormation(context.formations->formation(formation));
    startDraft(formation, true);
}

// Needs only a presenter, not started(), because formations are offered before any options are
// drawn.
QStringList DraftSession::drawFormations() {
    return m_presenter ? m_presenter->drawFormations() : QStringList{};
}

// The presenter starts before changed() is emitted, so bindings that re-read started and formation
// see the new draft.
void DraftSession::startDraft(const QString& formation, bool newDraft) {
    if (!m_presenter) return;
    m_presenter->startDraft(formation, newDraft);
    m_formation = formation;
    Q_EMIT changed();
}

QVariantList DraftSession::captainIds() {
    return started() ? idsOf(m_presenter->captains()) : QVariantList{};
}

// Index refers to the order of captainIds(), 0 to 4; -1 stands for no draft or an index outside
// that range.
int DraftSession::captainPosition(int index) {
    if (!started() || index < 0 || index >= 5) return -1;
    return m_presenter->captainPosition(index);
}

// Slots run from 0 to 22; anything else, or a draft that has not started, gives an empty list.
QVariantList DraftSession::optionIds(int slot) {
    if (!started() || slot < 0 || slot >= 23) return {};
    return idsOf(m_presenter->playerOptions(slot));
}

// The managers are kept in m_lastManagers because pickManager() accepts only ids from this list.
// Calling it again replaces the list, and what the player can choose must be what was last shown.
QVariantList DraftSession::managers() {
    if (!started()) return {};
    m_lastManagers = m_presenter->managers();
    QVariantList out;
    for (const auto& m : m_lastManagers)
        out << managerView(*m);
    return out;
}

// The length of the raw card type is passed explicitly, so the conversion does not depend on a
// terminating null.
QVariantMap managerView(const squad::SBManager& m) {
    const auto raw = cards::rawValue(m.cardType());
    return QVariantMap{
        {QStringLiteral("id"), QVariant::fromValue<qint64>(m.id())},
        {QStringLiteral("name"), m.name()},
        {QStringLiteral("nationId"), QVariant::fromValue<qint64>(m.nationId())},
        {QStringLiteral("leagueId"), QVariant::fromValue<qint64>(m.leagueId())},
        {QStringLiteral("cardType"), QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()))}};
}

// The id coming from QML is not taken at face value: it must match a card the presenter offers for
// this slot. The squad can still refuse the card, and that result is passed on.
bool DraftSession::pick(squad::SquadModel* squad, int slot, qint64 cardId) {
    if (!squad || !started() || slot < 0 || slot >= 23) return false;
    cards::CardPtr card;
    for (const auto& c : m_presenter->playerOptions(slot))
        if (c && c->id == cardId) card = c;
    // Captains are an offline-only second source, and each fits just its own slot. If captain 2
    // has position 7, his id is accepted for slot 7 and refused for slot 8 unless he is also among
    // that slot's options.
    if (!card && !isChallenge())
        for (int i = 0; i < 5; ++i) {
            const auto captains = m_presenter->captains();
            if (captains[static_cast<size_t>(i)]->id == cardId && m_presenter->captainPosition(i) == slot)
                card = captains[static_cast<size_t>(i)];
        }
    if (!card) return false;
    return squad->squad()->setCard(slot, *card);
}

// Looks only through the list from the last managers() call, so it returns false until that has
// been called.
bool DraftSession::pickManager(squad::SquadModel* squad, qint64 managerId) {
    if (!squad || !started()) return false;
    for (const auto& m : m_lastManagers)
        if (m->id() == managerId) {
            squad->squad()->setManager(m);
            return true;
        }
    return false;
}

int DraftSession::score(squad::SquadModel* squad) const {
    return squad && squad->squad() ? draftScore(*squad->squad()) : 0;
}

// Needs a full squad with a manager that has not been finished yet. A challenge adds its minimum,
// which is inclusive: with an overall of 85, a score of 84 is refused and 85 passes.
bool DraftSession::canFinish(squad::SquadModel* squad) const {
    if (!squad || !squad->squad() || m_finished) return false;
    const auto& s = *squad->squad();
    if (!s.isFull() || !s.manager()) return false;
    return !isChallenge() || draftScore(s) >= minDraftOverall();
}

// Repeats the canFinish() check, so a second tap after success returns false and neither pays nor
// reports twice.
bool DraftSession::finish(squad::SquadModel* squad) {
    if (!canFinish(squad) || !m_presenter) return false;
    const auto& context = this->context();
    if (isChallenge()) {
        // The completion and its reward as one unit of work. A refused unit (a full or failing
        // device) stored neither: the challenge stays open, nothing is announced and the screen
        // shows no reward, so the player can finish it again once the device takes the write.
        const auto refused = storage::Ledger::run([&](storage::Connection&) {
            m_presenter->finishDraft();
            const auto& reward = m_challenge->rewardItem;
            if (reward.kind == DraftPrize::Kind::Pack) {
                if (context.storePack) context.storePack(reward.packCode);
            } else if (context.addCard) {
                context.addCard(reward.cardId, reward.forceTrueName);
            }
        });
        if (refused) {
            qWarning().noquote() << "Draft challenge reward refused:" << refused->what();
            return false;
        }
        // Set only once the unit of work went through; setting it earlier would make canFinish()
        // block the retry after a refused write.
        m_finished = true;
        if (context.events) context.events->draftChallengeCompleted(m_level, m_position);
        Q_EMIT challengeCompleted(m_level, m_position);
    } else {
        // Offline there is no reward to store here, so the draft is closed first and the score
        // then goes to whichever hooks the context provides.
        m_finished = true;
        m_presenter->finishDraft();
        const int value = draftScore(*squad->squad());
        if (context.reportScore) context.reportScore(kBestDraftLeaderboard, value);
        if (context.events) context.events->draftFinished(value);
        if (context.showInterstitial) context.showInterstitial();
    }
    Q_EMIT changed();
    return true;
}

// ---- challenge levels

ChallengeLevelObservableObject::ChallengeLevelObservableObject(QObject* parent)
    : QAbstractListModel(parent) {
    // Rows are computed once here; later completions show up only through reload().
    DBCChallangesDao dao;
    m_scores = buildLevelScores(dao);
}

int ChallengeLevelObservableObject::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_scores.size());
}

// A role it does not know gives an invalid QVariant, and a level without a number reads as 0.
QVariant ChallengeLevelObservableObject::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& s = m_scores[static_cast<size_t>(index.row())];
    switch (role) {
    case LevelNumberRole:
        return s.levelNumber.value_or(0);
    case ChallengesToUnlockRole:
        return s.challengesToUnlock;
    case ChallengesCompletedRole:
        return s.challengesCompleted;
    case AllChallengesRole:
        return s.allChallenges;
    case ProgressTextRole:
        return s.progressText();
    case ProgressRole:
        return s.progress();
    case IsUnlockedRole:
        return s.isUnlocked();
    case IsCompletedRole:
        return s.isCompleted();
    default:
        return {};
    }
}

// QML delegates find roles by these names, so a role added to the enum and data() needs an entry
// here as well.
QHash<int, QByteArray> ChallengeLevelObservableObject::roleNames() const {
    return {{LevelNumberRole, "levelNumber"},
            {ChallengesToUnlockRole, "challengesToUnlock"},
            {ChallengesCompletedRole, "challengesCompleted"},
            {AllChallengesRole, "allChallenges"},
            {ProgressTextRole, "progressText"},
            {ProgressRole, "progress"},
            {IsUnlockedRole, "isUnlocked"},
            {IsCompletedRole, "isCompleted"}};
}

// Overwrites the rows without changing their number, which is why dataChanged is enough and views
// keep their scroll position and delegates. With no rows there is no valid index range to
// announce, hence the empty check.
void ChallengeLevelObservableObject::reload() {
    DBCChallangesDao dao;
    const auto fresh = buildLevelScores(dao);
    for (size_t i = 0; i < fresh.size() && i < m_scores.size(); ++i)
        m_scores[i] = fresh[i];
    if (!m_scores.empty()) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

// An unknown level counts as locked. The answer comes from the cached rows, so it is as current as
// the last reload().
bool ChallengeLevelObservableObject::isUnlocked(int levelNumber) const {
    for (const auto& s : m_scores)
        if (s.levelNumber == levelNumber) return s.isUnlocked();
    return false;
}

// ---- the challenges of a level

ChallengeObservableObject::ChallengeObservableObject(QObject* parent)
    : QAbstractListModel(parent) {}

const DraftContext& ChallengeObservableObject::context() const {
    return m_context ? *m_context : DraftContext::of(this);
}

// The level starts at 0, which is out of range, so the list stays empty until a valid level is
// set. Switching levels replaces all rows, so it is wrapped in a model reset; levelNumberChanged
// follows the reset because count is notified through it too.
void ChallengeObservableObject::setLevelNumber(int level) {
    if (level == m_level || level < 1 || level > DraftChallengeTable::kLevels) return;
    beginResetModel();
    m_level = level;
    DBCChallangesDao dao;
    m_scores = buildChallengeScores(dao, level);
    endResetModel();
    Q_EMIT levelNumberChanged();
}

int ChallengeObservableObject::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_scores.size());
}

QVariant ChallengeObservableObject::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& s = m_scores[static_cast<size_t>(index.row())];
    const auto& c = *s.challenge;
    switch (role) {
    case NameRole:
        return c.name;
    case TitleRole:
        return base::Localization::text(c.name);
    case NumberRole:
        // A challenge without a number of its own falls back to its row, counted from 0.
        return c.number.value_or(index.row());
    case OverallRole:
        return c.overall;
    case FormationRole:
        return c.formation;
    case CompletedRole:
        return s.completed;
    case SquadNameRole:
        return s.squadCode(m_level);
    case RewardRole:
        return prizeMap(c.rewardItem);
    default:
        return {};
    }
}

QHash<int, QByteArray> ChallengeObservableObject::roleNames() const {
    return {{NameRole, "name"},           {TitleRole, "title"},         {NumberRole, "number"},
            {OverallRole, "overall"},     {FormationRole, "formation"}, {CompletedRole, "completed"},
            {SquadNameRole, "squadName"}, {RewardRole, "reward"}};
}

void ChallengeObservableObject::completeChallenge(int level, int position) {
    // The challenge screen's session records its own completion; a second report only refreshes.
    DBCChallangesDao dao;
    // Storing and announcing happen only for a completion not yet on record, so the event sink
    // hears of it once even though DraftSession::finish() may have reported it already.
    if (dao.getCompletedPositions(level).count(position) == 0) {
        dao.addCompleted(level, position);
        if (auto* sink = context().events) sink->draftChallengeCompleted(level, position);
    }
    // The row is touched only if the completed challenge belongs to the level on display. Marking
    // the cached score avoids rebuilding the list, and just CompletedRole is announced.
    if (level == m_level && position >= 0 && position < rowCount()) {
        m_scores[static_cast<size_t>(position)].completed = true;
        Q_EMIT dataChanged(index(position), index(position), {CompletedRole});
    }
    // Runs in either case, since the level rows are cached and a completion can change progress
    // and unlocking. The pointer is a QPointer and is null when no level list was set or it has
    // been destroyed.
    if (m_levels) m_levels->reload();
}

// ---- summary

DraftSummaryObject::DraftSummaryObject(QObject* parent)
    : QObject(parent) {}

const DraftContext& DraftSummaryObject::context() const {
    return m_context ? *m_context : DraftContext::of(this);
}

// The summary is built when the squad is set, and setting the same pointer again returns early, so
// later edits to that squad do not change the figures shown.
void DraftSummaryObject::setSquad(squad::SquadModel* squad) {
    if (m_squad == squad) return;
    m_squad = squad;
    const auto& context = this->context();
    if (squad && squad->squad() && context.cardDao)
        m_model = DraftSummaryModel::build(squad->squad(), *context.cardDao);
    Q_EMIT changed();
}

QVariantList DraftSummaryObject::links() const {
    const auto& context = this->context();
    const bool real = cards::realContentEnabled();
    QVariantList out;
    auto add = [&](const std::optional<std::int64_t>& nation, const std::optional<std::int64_t>& league,
                   const std::optional<int>& count) {
        // The count decides whether a link exists. Nation and league are dereferenced without a
        // check of their own, so the summary model has to fill all three together.
        if (!count) return;
        out << QVariantMap{
            {QStringLiteral("image"), DraftSummaryModel::linkImageName(*nation, *league, real)},
            {QStringLiteral("name"),
             DraftSummaryModel::linkName(*nation, *league, context.nations, context.leagues)},
            {QStringLiteral("count"), *count}};
    };
    // The order is left, centre, right, but missing links close up: with only left and right
    // present, the right one is entry 1, not entry 2.
    add(m_model.nationLeftId, m_model.leagueLeftId, m_model.nationLeftCount);
    add(m_model.nationCenterId, m_model.leagueCenterId, m_model.nationCenterCount);
    add(m_model.nationRightId, m_model.leagueRightId, m_model.nationRightCount);
    return out;
}

} // namespace zorv::draft
