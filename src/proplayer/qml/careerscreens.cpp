/*
 * Feeds the QML screens of the daily tasks and the skill tree. CareerScreenContext holds the
 * services and hands out one shared tasks object. DailyTasksModel turns that object's state into
 * maps and forwards claims to it, while SkillTreeModel makes its own skill-tree object and
 * computes the layout anew on each call. Both models are wired up in classBegin and announce new
 * data through their changed signal. Server answers come back through callbacks that first check
 * that the model still exists. Without the needed services the models show defaults or a network
 * error.
 */
#include "careerscreens.h"
#include "proplayerqml.h"

#include "base/localization.h"
#include "base/screenservices.h"
#include "proplayer/skilltree.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace zorv::proplayer {

// The category starts at warning level, so the debug lines below stay silent until logging rules
// enable them.
Q_LOGGING_CATEGORY(lcCareerScreens, "zorv.proplayer.careerscreens", QtWarningMsg)

namespace {

QString l10n(const char* key, const QString& table = base::Localization::kDefaultTable) {
    return base::Localization::text(QString::fromLatin1(key), table);
}

} // namespace

CareerScreenContext::CareerScreenContext(CareerScreenServices services)
    : m_services(std::move(services)) {}

CareerScreenContext::~CareerScreenContext() = default;

const CareerScreenContext& CareerScreenContext::of(const QObject* screenObject) {
    return base::serviceOf<CareerScreenContext>(screenObject);
}

std::shared_ptr<ProPlayerTasksObservableObject> CareerScreenContext::tasksState() const {
    const auto& s = m_services;
    // All four services are dereferenced below, so one missing means no tasks object, and callers
    // have to handle null.
    if (!s.cloud || !s.state || !s.table || !s.random) return nullptr;
    // Made on first use and then kept, so a screen opened again finds the same task list and the
    // same claim in progress.
    if (!m_tasks)
        m_tasks = std::make_shared<ProPlayerTasksObservableObject>(
            ProPlayerTasksObservableObject::Services{*s.table, *s.cloud, *s.state, *s.random, {}, {}, {}});
    return m_tasks;
}

// True means only that the advert was asked to show; the reward arrives later through onReward. On
// false, onReward is dropped without being called.
bool CareerScreenContext::showRewardedAdvert(std::function<void()> onReward) const {
    const auto& s = m_services;
    // Kept as a lambda because it is asked twice: the retry below may change the answer at once,
    // and then the advert still shows in this call.
    const auto ready = [&s] { return s.rewardedReady && s.rewardedReady() && s.showRewarded; };
    if (!ready()) {
        qCDebug(lcCareerScreens) << "Ad not ready";
        if (s.retryRewardedLoad) s.retryRewardedLoad();
        if (!ready()) return false;
    }
    s.showRewarded(std::move(onReward));
    return true;
}

bool showRewardedAdvert(const QObject* screenObject, std::function<void()> onReward) {
    return CareerScreenContext::of(screenObject).showRewardedAdvert(std::move(onReward));
}

DailyTasksModel::DailyTasksModel(QObject* parent)
    : QObject(parent) {}

// Connects the model to the shared tasks object and to the career state. Without a tasks object
// m_state stays empty, which is why the other methods test state() before they use it.
void DailyTasksModel::classBegin() {
    const auto shared = CareerScreenContext::of(this).tasksState();
    m_state = shared;
    // The last screen made is the one the state tells.
    if (shared) shared->changed = [this] { Q_EMIT changed(); };
    // A balance changed elsewhere (a purchase, a donation) shows in the bar at once.
    if (const CareerState* career = CareerScreenContext::of(this).services().state)
        career->observe(this, [this] { Q_EMIT changed(); });
}

qint64 DailyTasksModel::points() const {
    const CareerState* state = CareerScreenContext::of(this).services().state;
    return state ? state->points() : 0;
}

// The callback holds a bare this, so it must be emptied before the model goes; otherwise the
// longer-lived tasks object would call into a destroyed model.
DailyTasksModel::~DailyTasksModel() {
    // The context, and the state with it, may already be gone (the game graph dropped first).
    if (auto* s = state()) s->changed = {};
}

QVariantMap DailyTasksModel::cardOf(const TaskRecord& task) const {
    const CareerState* state = CareerScreenContext::of(this).services().state;
    // Without a career state or a pro player the tile falls back to a male outfield player.
    const bool male = !state || !state->hasProPlayer() || state->isMale();
    const bool goalkeeper = state && state->hasProPlayer() && state->isGoalkeeper();
    return cardOf(task, male, goalkeeper);
}

QVariantMap DailyTasksModel::cardOf(const TaskRecord& task, bool isMale, bool isGoalkeeper) {
    QVariantMap card;
    // A task with no code, or with one the catalogue does not know, leaves kind null and the
    // description empty; the rest of the card is still filled.
    const auto* kind = task.code ? ProPlayerTaskDao::shared().getTask(*task.code) : nullptr;
    card[QStringLiteral("code")] = task.code.value_or(QString());
    card[QStringLiteral("description")] =
        kind ? base::Localization::formatCount(kind->descResId, task.total) : QString();
    card[QStringLiteral("xp")] = QVariant::fromValue(task.xp);
    card[QStringLiteral("points")] = QVariant::fromValue(task.points);
    const auto part = task.rewardPart();
    card[QStringLiteral("hasPart")] = task.partNum.has_value();
    // The part's tile (its picture, not its catalogue name); an empty tile without a part type.
    card[QStringLiteral("part")] = partTile(part, isMale, isGoalkeeper);
    card[QStringLiteral("cnt")] = QVariant::fromValue(task.cnt);
    card[QStringLiteral("total")] = QVariant::fromValue(task.total);
    // A count past the goal still completes the task, and the bar is capped: 5 of 3 gives complete
    // and a progress of 1.0, while 2 of 5 gives 0.4.
    const bool done = task.cnt >= task.total;
    card[QStringLiteral("complete")] = done;
    // A goal of 0 never comes from the draw; it shows an empty bar rather than dividing by it.
    card[QStringLiteral("progress")] =
        task.total > 0 ? std::min(1.0, double(task.cnt) / double(task.total)) : 0.0;
    // A finished task shows the claim text. An unfinished one with a goal below 2 gets a plain
    // "not completed", as a count would add nothing; otherwise the count leads, so 2 of 5 starts
    // with "2 / 5 ".
    QString status;
    if (done)
        status = l10n("claim_reward").toUpper();
    else if (task.total < 2)
        status = l10n("sbc_not_completed", QStringLiteral("LocalizableSBC"));
    else
        status = QStringLiteral("%1 / %2 ").arg(task.cnt).arg(task.total) +
                 l10n("sbc_completed", QStringLiteral("LocalizableSBC"));
    card[QStringLiteral("statusText")] = status;
    return card;
}

QVariantList DailyTasksModel::tasks() const {
    QVariantList out;
    if (!state()) return out;
    for (const auto& t : state()->tasksList)
        out.append(cardOf(t));
    return out;
}

QVariantMap DailyTasksModel::chosenTask() const {
    return state() && state()->chosenTask ? cardOf(*state()->chosenTask) : QVariantMap();
}

// An empty text means no error. A missing tasks object is shown as a network error.
QString DailyTasksModel::error() const {
    if (!state()) return l10n("network_error");
    return state()->error.value_or(QString());
}

// Leaves early when nothing changes, so a binding that writes the same value back does not set off
// another changed signal.
void DailyTasksModel::setShowClaimTaskToast(bool show) {
    if (!state() || state()->showClaimTaskToast == show) return;
    state()->showClaimTaskToast = show;
    Q_EMIT changed();
}

QString DailyTasksModel::titleText() const {
    return state() ? state()->titleText() : l10n("daily_tasks").toUpper();
}

QString DailyTasksModel::clanBonusText() const {
    const auto& bonus = CareerScreenContext::of(this).services().clanBonus;
    // Without a bonus source the line still appears, with zeros; negative bonuses are shown as 0
    // too.
    const ClanBonusLine line = bonus ? bonus() : ClanBonusLine{};
    return base::Localization::format(QStringLiteral("task_clan_bonusses"),
                                      {QVariant::fromValue(std::max<std::int64_t>(0, line.points)),
                                       QVariant::fromValue(std::max<std::int64_t>(0, line.exp))})
        .toUpper();
}

void DailyTasksModel::loadTasks() {
    qCDebug(lcCareerScreens) << "Tasks StartView onAppear";
    if (state()) state()->loadTasks();
}

void DailyTasksModel::chooseTask(int index) {
    // The sign is tested before the cast, since -1 would turn into a huge index.
    if (state() && index >= 0) state()->chooseTask(static_cast<std::size_t>(index));
}

// Reduces an answer to one code for QML: -1 when no answer came, -2 when it came without a res,
// otherwise the res itself. The answer is stored before the signal goes out, because a handler may
// call finishClaim straight away.
void DailyTasksModel::answered(bool skipped, const std::optional<ClaimTaskFunResult>& answer) {
    m_lastAnswer = answer;
    int code = -1;
    if (answer) code = answer->res ? static_cast<int>(*answer->res) : -2;
    if (skipped)
        Q_EMIT skipAnswered(code);
    else
        Q_EMIT claimAnswered(code);
}

void DailyTasksModel::claimTask() {
    // Claiming and skipping test the same flag, so neither starts while the other is waiting for
    // its answer.
    if (!state() || state()->claimInProgress) return;
    // The answer can arrive after the screen has closed; the QPointer is then null and the answer
    // is ignored.
    QPointer<DailyTasksModel> self(this);
    state()->claimTask([self](const std::optional<ClaimTaskFunResult>& answer) {
        if (self) self->answered(false, answer);
    });
}

void DailyTasksModel::skipTask() {
    if (!state() || state()->claimInProgress) return;
    QPointer<DailyTasksModel> self(this);
    state()->skipTask([self](const std::optional<ClaimTaskFunResult>& answer) {
        if (self) self->answered(true, answer);
    });
}

// Hands the stored answer to the tasks object only when the screen asks, not when it arrives. The
// reset makes a second call do nothing, and a call without an answer does nothing either.
void DailyTasksModel::finishClaim() {
    if (state() && m_lastAnswer) state()->onClaimFinished(*m_lastAnswer);
    m_lastAnswer.reset();
}

void DailyTasksModel::drawFreshTasks() {
    if (state()) state()->drawFreshTasks();
}

// Signals adsNotReady at once when no advert can be shown. Otherwise adRewardEarned follows when
// the reward callback runs, provided the model still exists.
void DailyTasksModel::watchAd() {
    QPointer<DailyTasksModel> self(this);
    if (!showRewardedAdvert(this, [self] {
            if (self) Q_EMIT self->adRewardEarned();
        }))
        Q_EMIT adsNotReady();
}

SkillTreeModel::SkillTreeModel(QObject* parent)
    : QObject(parent) {}

void SkillTreeModel::classBegin() {
    const auto& s = CareerScreenContext::of(this).services();
    // Leaves m_object null when a service is missing; layout then shows no bought nodes and buy
    // reports a network error.
    if (!s.state || !s.cloud) return;
    m_object = std::make_unique<ProPlayerSkillTreeObservableObject>(*s.state, *s.cloud);
    m_object->changed = [this] { Q_EMIT changed(); };
    s.state->observe(this, [this] { Q_EMIT changed(); });
}

qint64 SkillTreeModel::points() const {
    const CareerState* state = CareerScreenContext::of(this).services().state;
    return state ? state->points() : 0;
}

int SkillTreeModel::overall() const {
    const auto card = proCard();
    return card ? static_cast<int>(card->overall) : 0;
}

QVariantList SkillTreeModel::leftStats() const {
    const auto card = proCard();
    return card ? proCardStats(card.get(), card->isGoalkeeper(), true) : QVariantList{};
}

QVariantList SkillTreeModel::rightStats() const {
    const auto card = proCard();
    return card ? proCardStats(card.get(), card->isGoalkeeper(), false) : QVariantList{};
}

QStringList SkillTreeModel::tabLabels() const {
    QStringList out;
    // The id is dereferenced unchecked, so each entry of groups() must be a tree id that
    // bonusTypeFromTreeId knows. The temporary Latin-1 bytes live until the end of the statement,
    // long enough for l10n to read them.
    for (const auto& id : groups())
        out << l10n(skillShortKey(*bonusTypeFromTreeId(id.toInt()), isGk()).toLatin1().constData()).toUpper();
    return out;
}

// The last argument is not read: a QML binding that passes a changing value there is evaluated
// again when it changes.
QVariantMap SkillTreeModel::layout(int treeId, double width, int /*version*/) const {
    QVariantMap out;
    const auto type = bonusTypeFromTreeId(treeId);
    // An unknown tree, or a view that has no width yet, gives an empty map without any of the keys
    // set below.
    if (!type || width <= 0) return out;
    const auto finished =
        m_object ? m_object->finishedNodesOfTree(treeId) : std::map<std::int64_t, std::int64_t>{};
    const auto engine = TreeEngine::make(MissionTreeDao::shipped().getMissionTree(*type), finished,
                                         static_cast<float>(width));
    const bool gk = isGk();
    QVariantList nodes;
    float lowest = 0;
    for (const auto* node : engine.nodes) {
        const auto& icon = gk ? node->resId2 : node->resId;
        if (!icon) continue; // a node without the role's picture gets no cell
        // Counts only nodes that get a cell, so pictureless ones add no empty space at the bottom.
        lowest = std::max(lowest, node->visualTop());
        nodes.append(QVariantMap{{QStringLiteral("nodeNum"), QVariant::fromValue(node->nodeNum)},
                                 {QStringLiteral("left"), node->visualLeft()},
                                 {QStringLiteral("top"), node->visualTop()},
                                 {QStringLiteral("image"), *icon},
                                 {QStringLiteral("bought"), finished.contains(node->nodeNum)},
                                 {QStringLiteral("archetype"), node->isArchetype}});
    }
    QVariantList arrows;
    for (const auto& a : engine.arrows)
        arrows.append(QVariantMap{{QStringLiteral("resId"), a.resId},
                                  {QStringLiteral("x"), a.xStart},
                                  {QStringLiteral("y"), a.yStart},
                                  {QStringLiteral("width"), a.width},
                                  {QStringLiteral("height"), a.height},
                                  {QStringLiteral("colored"), a.colored},
                                  {QStringLiteral("scaleX"), a.scaleX},
                                  {QStringLiteral("scaleY"), a.scaleY}});
    out[QStringLiteral("nodes")] = nodes;
    out[QStringLiteral("arrows")] = arrows;
    out[QStringLiteral("cellWidth")] = engine.squareWidth;
    out[QStringLiteral("cellHeight")] = engine.squareHeight;
    // The lowest cell's top plus its height and a margin of 10: a top of 400 and a height of 60
    // give 470.
    out[QStringLiteral("contentHeight")] = lowest + engine.squareHeight + 10;
    return out;
}

QVariantMap SkillTreeModel::nodeInfo(int treeId, int nodeNum, int /*version*/) const {
    QVariantMap out;
    const auto type = bonusTypeFromTreeId(treeId);
    if (!type) return out;
    const auto& tree = MissionTreeDao::shipped().getMissionTree(*type);
    const auto finished =
        m_object ? m_object->finishedNodesOfTree(treeId) : std::map<std::int64_t, std::int64_t>{};
    // Only node states and contents are read from this engine, no positions, so the width need not
    // match the screen's.
    const auto engine = TreeEngine::make(tree, finished, 375);
    const auto it = engine.nodesMap.find(nodeNum);
    // The test for bonuses also protects the front() call below.
    if (it == engine.nodesMap.end() || it->second->bonusses.empty()) return out;
    const Node& node = *it->second;
    const bool gk = isGk();
    const auto state = node.state();
    const auto kind = node.bonusses.front().type;
    // Both tables are indexed by the bonus type's numeric value, so their order must follow that
    // enum and its values must stay within 0 to 5. Value 1 picks "sho_desc" for an outfield player
    // and "han_desc" for a goalkeeper.
    static const char* const outfield[] = {"pac_desc", "sho_desc", "pas_desc",
                                           "dri_desc", "def_desc", "phy_desc"};
    static const char* const keeper[] = {"div_desc", "han_desc", "kic_desc",
                                         "ref_desc", "spe_desc", "pos_desc"};
    QString description = l10n((gk ? keeper : outfield)[static_cast<int>(kind)]);
    // Only a locked node's text is put in capitals, together with its suffix.
    if (state == NodeState::INACTIVE)
        description = (description + QStringLiteral(" (") + l10n("locked") + QStringLiteral(")")).toUpper();
    out[QStringLiteral("state")] = state == NodeState::FINISHED ? QStringLiteral("bought")
                                   : state == NodeState::ACTIVE ? QStringLiteral("available")
                                                                : QStringLiteral("locked");
    out[QStringLiteral("image")] = (gk ? node.resId2 : node.resId).value_or(QString());
    out[QStringLiteral("archetype")] = node.isArchetype;
    out[QStringLiteral("description")] = description;
    out[QStringLiteral("bonusText")] = node.bonusText(gk);
    return out;
}

// Every outcome is reported through buyFinished: an empty text when no failure came back,
// otherwise the message to show.
void SkillTreeModel::buy(int treeId, int nodeNum) {
    if (!m_object) {
        Q_EMIT buyFinished(l10n("network_error"));
        return;
    }
    QPointer<SkillTreeModel> self(this);
    m_object->buySkillNode(treeId, nodeNum, [self](const std::optional<QString>& failure) {
        if (self) Q_EMIT self->buyFinished(failure.value_or(QString()));
    });
}

} // namespace zorv::proplayer
