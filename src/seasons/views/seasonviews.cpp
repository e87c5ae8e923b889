/*
 * Holds the state behind the season screens: the season list, the objective groups and the opened
 * season with its levels. Each top-level object reads a SeasonScreenStore, either passed in by C++
 * or found through the engine, and keeps copies that the views bind to. Claims go through the
 * opened season's state, which checks its copies, asks the store, marks the item as claimed and,
 * when the claim was granted, refreshes what depends on it. Engine-made objects hold back loading
 * until the engine's parser callbacks, while those given a store load in their constructor.
 */
#include "seasons/views/seasonviews.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "base/userdefaults.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::seasons {

namespace {

const QString kSeasonsTable = QStringLiteral("LocalizableSeasons");

QString seasonTitle(int season) {
    return base::Localization::text(QStringLiteral("menu_seasons_") + QString::number(season), kSeasonsTable);
}

} // namespace

int storedCurrentSeason() {
    const qint64 stored =
        base::UserDefaults::standard().integer(QString::fromLatin1(SeasonScreens::kCurrentSeasonKey));
    return stored == 0 ? 8 : static_cast<int>(stored);
}

// --- SeasonRewardProgress

void SeasonRewardProgress::update(const SeasonLevelState& state, const SeasonReward& entry,
                                  const rewards::RewardServices& rewards) {
    m_state = state;
    m_state.seasonReward = nullptr; // the track is the season state's; nothing here reads it later
    m_threshold = entry.xp;
    m_reward = SeasonScreens::rewardMap(rewards, entry.rewardItem);
    m_rewardPaid = SeasonScreens::rewardMap(rewards, entry.rewardItemPaid);
    m_rewardView = SeasonScreens::rewardView(rewards, entry.rewardItem);
    m_rewardPaidView = SeasonScreens::rewardView(rewards, entry.rewardItemPaid);
    // One signal after all fields are set, so a binding that reads several of them doesn't see a
    // mix of old and new values.
    Q_EMIT changed();
}

// Flips only the local flag; the caller has already put the claim to the store, so nothing is read
// again here.
void SeasonRewardProgress::markClaimed(bool paid) {
    (paid ? m_state.claimedPaid : m_state.claimed) = true;
    Q_EMIT changed();
}

// --- SeasonListObservableObject

SeasonListObservableObject::SeasonListObservableObject(QObject* parent)
    : QObject(parent)
    , m_currentSeason(storedCurrentSeason()) {}

SeasonListObservableObject::SeasonListObservableObject(const SeasonScreenStore& store, QObject* parent)
    : QObject(parent)
    , m_store(&store)
    , m_currentSeason(storedCurrentSeason()) {
    m_seasonsProgress = loadSeasons();
}

QVariantList SeasonListObservableObject::loadSeasons() const {
    const SeasonScreenStore& store = this->store();
    QVariantList result;
    for (int i = 1; i <= 8; ++i) {
        const auto track = store.track(i);
        base::require(!track.empty(), "A season's reward track is empty");
        // Only the free line counts towards a season's progress; claims on the paid line don't
        // move it. With 5 of 20 levels claimed the list shows "5/20" and a fraction of 0.25.
        const auto done = static_cast<qint64>(store.claimedLevels(i, false).size());
        const auto all = static_cast<qint64>(track.size());
        const auto card = store.mainCardId(i);
        result.append(QVariantMap{
            {QStringLiteral("seasonNum"), i},
            {QStringLiteral("name"), seasonTitle(i).toUpper()},
            {QStringLiteral("mainCardId"), card ? QVariant(*card) : QVariant()},
            {QStringLiteral("active"), i == m_currentSeason},
            {QStringLiteral("total"), static_cast<qint64>(track.back().xp)},
            {QStringLiteral("xp"), store.xp(i).value_or(0)},
            {QStringLiteral("doneLevels"), done},
            {QStringLiteral("allLevels"), all},
            {QStringLiteral("progressFraction"),
             static_cast<double>(static_cast<float>(done) / static_cast<float>(all))},
            {QStringLiteral("levelsText"), QStringLiteral("%1/%2").arg(done).arg(all)},
        });
    }
    return result;
}

void SeasonListObservableObject::reload() {
    m_seasonsProgress = loadSeasons();
    Q_EMIT seasonsProgressChanged();
}

// The active flag is baked into each season's map, so changing the season needs a reload after the
// member is set; otherwise the list would keep marking the old one.
void SeasonListObservableObject::setCurrentSeason(int season) {
    m_currentSeason = season;
    base::UserDefaults::standard().setInteger(QString::fromLatin1(SeasonScreens::kCurrentSeasonKey), season);
    Q_EMIT currentSeasonChanged();
    reload();
}

// --- objectives

SeasonObjectiveItem::SeasonObjectiveItem(SeasonObjectiveShow data, const rewards::RewardServices& rewards,
                                         SeasonObjectiveGroupItem* parentGroup)
    : QObject(parentGroup)
    , m_data(std::move(data))
    , m_rewards(rewards)
    , m_parentGroup(parentGroup) {
    // A total below 1 would make an untouched objective count as completed, since completed()
    // compares count >= total. Raised to 1, it reads "0/1" and stays open.
    if (m_data.total < 1) m_data.total = 1;
}

QString SeasonObjectiveItem::progressText() const {
    // The count may run past the total; a count of 7 for a total of 5 shows as "5/5".
    return QStringLiteral("%1/%2").arg(std::min(m_data.count, m_data.total)).arg(m_data.total);
}

QVariantList SeasonObjectiveItem::rewardItems() const {
    return SeasonScreens::claimViews(m_rewards, m_data.xp, m_data.reward);
}

void SeasonObjectiveItem::setClaimed(bool claimed) {
    m_data.claimed = claimed;
    Q_EMIT changed();
}

SeasonObjectiveGroupItem::SeasonObjectiveGroupItem(const SeasonGroupShow& data,
                                                   const rewards::RewardServices& rewards, QObject* parent)
    : QObject(parent)
    , m_data(data)
    , m_rewards(rewards) {
    // The copies in m_data would go stale once an item is claimed, so the child items below become
    // the only holders of objective state. They are parented to this group and die with it.
    m_data.objectives.clear();
    for (const auto& objective : data.objectives)
        m_objectives.append(new SeasonObjectiveItem(objective, rewards, this));
    m_finishedCount = countClaimedObjectives();
}

QVariantList SeasonObjectiveGroupItem::rewardItems() const {
    return SeasonScreens::claimViews(m_rewards, m_data.xp, m_data.reward);
}

// Counts claimed objectives, not merely completed ones. The list is filled only in the
// constructor, with SeasonObjectiveItem objects, which is what the static_cast relies on.
int SeasonObjectiveGroupItem::countClaimedObjectives() const {
    int n = 0;
    for (QObject* o : m_objectives)
        n += static_cast<SeasonObjectiveItem*>(o)->claimed() ? 1 : 0;
    return n;
}

QString SeasonObjectiveGroupItem::progressText() const {
    return QStringLiteral("%1/%2").arg(countClaimedObjectives()).arg(objectivesCount());
}

double SeasonObjectiveGroupItem::progressFraction() const {
    // An empty group counts as done rather than dividing by zero.
    if (m_objectives.isEmpty()) return 1.0;
    return static_cast<float>(countClaimedObjectives()) / static_cast<float>(objectivesCount());
}

// Called after one of the group's objectives is marked claimed; the signal also refreshes the
// progress text and fraction, which are computed on reading.
void SeasonObjectiveGroupItem::updateFinishedCount() {
    m_finishedCount = countClaimedObjectives();
    Q_EMIT changed();
}

void SeasonObjectiveGroupItem::setClaimed(bool claimed) {
    m_data.claimed = claimed;
    Q_EMIT changed();
}

// Starts incomplete so that setSeasonNum doesn't load while the engine is still assigning
// properties; componentComplete then loads once for the final season number.
SeasonObservableObject::SeasonObservableObject(QObject* parent)
    : QObject(parent)
    , m_complete(false) {}

SeasonObservableObject::SeasonObservableObject(const SeasonScreenStore& store, int seasonNum, QObject* parent)
    : QObject(parent)
    , m_store(&store)
    , m_seasonNum(seasonNum) {
    load();
}

void SeasonObservableObject::setSeasonNum(int season) {
    if (season == m_seasonNum) return;
    m_seasonNum = season;
    Q_EMIT seasonNumChanged();
    if (m_complete) load();
}

void SeasonObservableObject::componentComplete() {
    m_complete = true;
    load();
}

void SeasonObservableObject::load() {
    // The old groups outlive the change signal and are deleted later from the event loop, because
    // delegates may still be bound to them while the view switches to the new list.
    QList<QObject*> old = m_groups;
    m_groups.clear();
    const SeasonScreenStore& store = this->store();
    for (const auto& group : store.groups(m_seasonNum))
        m_groups.append(new SeasonObjectiveGroupItem(group, store.rewards, this));
    Q_EMIT seasonObjectiveGroupsChanged();
    for (QObject* o : old)
        o->deleteLater();
}

// --- SeasonXPObservableData

SeasonXPObservableData::SeasonXPObservableData(QObject* parent)
    : QObject(parent)
    , m_complete(false) {}

// m_complete keeps its default of true here, so later changes of the season or the list reload at
// once.
SeasonXPObservableData::SeasonXPObservableData(const SeasonScreenStore& store, int seasonNum,
                                               SeasonListObservableObject* list, QObject* parent)
    : QObject(parent)
    , m_store(&store)
    , m_seasonNum(seasonNum)
    , m_list(list) {
    load();
}

void SeasonXPObservableData::setSeasonNum(int season) {
    if (season == m_seasonNum) return;
    m_seasonNum = season;
    Q_EMIT seasonNumChanged();
    if (m_complete) load();
}

void SeasonXPObservableData::setSeasonListObservableObject(SeasonListObservableObject* list) {
    if (list == m_list) return;
    m_list = list;
    if (m_complete) load();
}

void SeasonXPObservableData::componentComplete() {
    m_complete = true;
    load();
}

void SeasonXPObservableData::load() {
    const SeasonScreenStore& store = this->store();
    // m_list is a QPointer, so a list that has been destroyed reads as null and the stored season
    // is used instead.
    m_currentSeason = m_list ? m_list->currentSeason() : storedCurrentSeason();
    m_xp = store.xp(m_seasonNum).value_or(0);
    // One-line seasons have no pass, so the store isn't asked and the flag stays false.
    m_paidSeasonPaid = twoTrack() && store.passBought(m_seasonNum);
    // The track must be in place before xpChanged goes out, since the nextLevelXP property is
    // notified by that signal and reads the track.
    m_track = store.track(m_seasonNum);
    base::require(!m_track.empty(), "A season's reward track is empty");
    qDeleteAll(m_levels);
    m_levels.clear();
    for (std::size_t i = 0; i < m_track.size(); ++i)
        m_levels.append(new SeasonRewardProgress(static_cast<int>(i) + 1, this));
    Q_EMIT currentSeasonChanged();
    Q_EMIT xpChanged();
    Q_EMIT paidSeasonPaidChanged();
    // The new level objects are filled before levelsChanged announces them, so cells don't start
    // out with empty rewards.
    rebuildLevels();
    Q_EMIT levelsChanged();
}

// Updates the existing level objects in place, so a change of XP or claims redraws the cells
// without replacing the list. It relies on m_track and m_levels having been built together in
// load().
void SeasonXPObservableData::rebuildLevels() {
    const SeasonScreenStore& store = this->store();
    const auto states =
        buildLevelList(m_track, m_xp, store.claimedLevels(m_seasonNum, false),
                       twoTrack() ? store.claimedLevels(m_seasonNum, true) : std::set<std::int64_t>{});
    for (std::size_t i = 0; i < states.size() && i < static_cast<std::size_t>(m_levels.size()); ++i)
        static_cast<SeasonRewardProgress*>(m_levels[static_cast<int>(i)])
            ->update(states[i], m_track[i], store.rewards);
}

// Level numbers start at 1, so level 1 is index 0; a number outside the track gives null, which
// claimLevel turns into a refusal.
SeasonRewardProgress* SeasonXPObservableData::level(int levelNum) const {
    if (levelNum < 1 || levelNum > m_levels.size()) return nullptr;
    return static_cast<SeasonRewardProgress*>(m_levels[levelNum - 1]);
}

void SeasonXPObservableData::setShowToastNotCoins(bool shown) {
    if (shown == m_showToastNotCoins) return;
    m_showToastNotCoins = shown;
    Q_EMIT showToastNotCoinsChanged();
}

void SeasonXPObservableData::setModalIsDisplayed(bool shown) {
    if (shown == m_modalIsDisplayed) return;
    m_modalIsDisplayed = shown;
    Q_EMIT modalIsDisplayedChanged();
}

QString SeasonXPObservableData::title() const {
    return seasonTitle(m_seasonNum);
}

qint64 SeasonXPObservableData::nextLevelXP() const {
    // Bindings can read this before the season has loaded, when the track is still empty; 0 is
    // returned then. The qualifier is needed because the member function hides the free one of the
    // same name.
    return m_track.empty() ? 0 : seasons::nextLevelXP(m_track, m_xp);
}

// Runs after a granted objective or group claim: the added XP can finish further levels, so their
// states are rebuilt, and the list is reloaded because it shows the XP too.
void SeasonXPObservableData::refreshXP() {
    m_xp = store().xp(m_seasonNum).value_or(0);
    Q_EMIT xpChanged();
    rebuildLevels();
    if (m_list) m_list->reload();
}

void SeasonXPObservableData::activateSeason() {
    m_currentSeason = m_seasonNum;
    Q_EMIT currentSeasonChanged();
    // The list stores the choice itself and refreshes its active flags; without a list the default
    // is written directly.
    if (m_list)
        m_list->setCurrentSeason(m_seasonNum);
    else
        base::UserDefaults::standard().setInteger(QString::fromLatin1(SeasonScreens::kCurrentSeasonKey),
                                                  m_seasonNum);
}

bool SeasonXPObservableData::buySeasonPass() {
    if (m_paidSeasonPaid || !twoTrack()) return false;
    if (!store().buyPass(m_seasonNum)) return false;
    // Set only after the store confirmed the purchase, since claimLevel relies on this flag to
    // allow claims on the paid line.
    m_paidSeasonPaid = true;
    Q_EMIT paidSeasonPaidChanged();
    return true;
}

void SeasonXPObservableData::openBuyPassDialog() {
    // Made outside an engine (by C++ code), it reads the committed balance all the same.
    const qint64 coins = storage::GameEnvironmentData::of(this).coins();
    // Only chooses what to show and takes no coins; buySeasonPass does that through the store. A
    // balance of exactly 2000000 opens the dialog, 1999999 shows the toast.
    if (coins >= SeasonScreens::kSeasonPrice)
        setModalIsDisplayed(true);
    else
        setShowToastNotCoins(true);
}

// The cheap checks on the local copies come first, so a tap on an unreached or already claimed
// level doesn't reach the store. The paid line also needs a two-line season and a bought pass.
bool SeasonXPObservableData::claimLevel(int levelNum, bool paid) {
    SeasonRewardProgress* lvl = level(levelNum);
    if (!lvl || !lvl->finished()) return false;
    if (paid) {
        if (!twoTrack() || !m_paidSeasonPaid || lvl->claimedPaid()) return false;
    } else if (lvl->claimed()) {
        return false;
    }
    const bool granted = store().claimLevel(m_seasonNum, levelNum, paid);
    // Granted or not, the level is claimed in the store now; the cell shows it so.
    lvl->markClaimed(paid);
    // The list's count of done levels comes from the store's claims, so it is reloaded once a new
    // one is stored.
    if (granted && m_list) m_list->reload();
    return granted;
}

bool SeasonXPObservableData::claimObjective(QObject* objectiveObject) {
    // The cast gives null for a null pointer or another type of object, and the claim is then
    // refused.
    auto* objective = qobject_cast<SeasonObjectiveItem*>(objectiveObject);
    if (!objective || objective->claimed() || !objective->completed()) return false;
    const bool granted = store().claimObjective(m_seasonNum, objective->code());
    objective->setClaimed(true);
    // The group is told before the XP refresh, so its count is current even when the store granted
    // nothing. The parent is held by a QPointer and may be null.
    if (SeasonObjectiveGroupItem* group = objective->parentGroup()) group->updateFinishedCount();
    if (granted) refreshXP();
    return granted;
}

bool SeasonXPObservableData::claimObjectiveGroup(QObject* groupObject) {
    auto* group = qobject_cast<SeasonObjectiveGroupItem*>(groupObject);
    // rewardReady also holds for an unclaimed group without objectives, as 0 claimed of 0 is
    // enough.
    if (!group || !group->rewardReady()) return false;
    base::require(!group->groupCode().isEmpty(), "An objective group has no code");
    const bool granted = store().claimGroup(m_seasonNum, group->groupCode());
    group->setClaimed(true);
    if (granted) refreshXP();
    return granted;
}

// A group that isn't ready, is already claimed or whose claim the store didn't grant leads to its
// objectives.
QString SeasonXPObservableData::openOrClaimGroup(QObject* group) {
    return claimObjectiveGroup(group) ? QStringLiteral("reward") : QStringLiteral("objectives");
}

} // namespace zorv::seasons
