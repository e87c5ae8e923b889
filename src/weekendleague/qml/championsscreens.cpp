/*
 * Backs the league's home screen, the pitch where a match is searched, and the daily top 100. They
 * take their services from ChampionsContext and share the record it holds, so a result stored by
 * the pitch reaches the home screen through the record's signals. Server answers come by callback:
 * the home screen and the tables check an `alive` flag before touching themselves, while the pitch
 * cancels its attempt on destruction.
 */
#include "championsscreens.h"

#include "base/dateutils.h"
#include "base/localization.h"
#include "match/simulationhelper.h"
#include "matchview/matchobservableobject.h"
#include "sbc/challenge.h"
#include "weekendleague/championscloudfundao.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/championsrequirements.h"
#include "weekendleague/futchampionsstate.h"
#include "weekendleague/futchampmodel.h"

namespace zorv::weekendleague {
namespace {

// An unset prize is skipped, so the list may hold fewer than three entries. fromWins carries the
// rank's minimum points, hence the key fromPoints.
QVariantMap rewardMap(const rewards::RewardServices& rewards, const draft::Reward& reward) {
    QVariantList prizes;
    for (const auto& prize : {reward.prize1, reward.prize2, reward.prize3})
        if (prize) prizes.push_back(draft::toRewardItem(rewards, *prize)->getView());
    return {{"img", reward.img},
            {"name", reward.name},
            {"fromPoints", reward.fromWins.value_or(0)},
            {"prizes", prizes}};
}

std::shared_ptr<online::OnlineCloud> leagueCloud(const ChampionsContext& c) {
    return c.cloud ? c.cloud() : online::simulationAppCloud();
}

// A missing callback counts as not signed in.
bool identified(const ChampionsContext& c) {
    return c.isPlayerIdentified && c.isPlayerIdentified();
}
} // namespace

// --- the home screen ------------------------------------------------------------------------

ChampionsMain::ChampionsMain(QObject* parent)
    : QObject(parent) {
    // The time left changes without any signal from the record, so a tick every 30 seconds tells
    // the screen to read it again.
    m_clock.setInterval(30000);
    connect(&m_clock, &QTimer::timeout, this, &ChampionsMain::clockChanged);
    m_clock.start();
}

// The context is looked up through the object itself, so this waits for the engine's call after
// construction. The lock is connected separately because saving it emits no recordChanged.
void ChampionsMain::classBegin() {
    auto* record = &state();
    connect(record, &FutChampionsObservableData::recordChanged, this, &ChampionsMain::changed);
    connect(record, &FutChampionsObservableData::championsLockedChanged, this, &ChampionsMain::changed);
}

FutChampionsObservableData& ChampionsMain::state() const {
    return *ChampionsContext::of(this).state;
}

int ChampionsMain::wins() const {
    return state().wins();
}
int ChampionsMain::loses() const {
    return state().loses();
}
int ChampionsMain::points() const {
    return state().points();
}
int ChampionsMain::matchesPlayed() const {
    return state().matchesPlayed();
}
bool ChampionsMain::locked() const {
    return state().championsLocked();
}
QString ChampionsMain::total() const {
    return totalText(state().wins(), state().loses(), state().scored(), state().diff());
}
QString ChampionsMain::timeLeft() const {
    return base::DateUtils::timeLeftUntilHourUtcText(17);
}

QVariantList ChampionsMain::form() const {
    QVariantList out;
    for (const int r : match::SimulationHelper::decodeForm(state().form()))
        out.push_back(r);
    return out;
}

QVariantList ChampionsMain::ranks() const {
    QVariantList out;
    for (const auto& rung : buildRewardRanks(state().wins(), state().loses())) {
        auto m = rewardMap(ChampionsContext::of(this).rewards, rung.reward);
        // A rung without the marker sends -1, which cannot be mistaken for a position, as those
        // run from 0 to 1.
        m.insert({{"first", rung.first},
                  {"last", rung.last},
                  {"bias", rung.bias.value_or(-1.0)},
                  {"completed", rung.completed},
                  {"current", rung.current},
                  {"index", rung.index}});
        out.push_back(m);
    }
    return out;
}

QVariantMap ChampionsMain::currentRank() const {
    return rewardMap(ChampionsContext::of(this).rewards,
                     FutChampModel::rankReward(state().wins(), state().loses()));
}

// True means only that the request went out; the result arrives later through flowChanged and
// rewardsGranted. False means the player has to sign in first.
bool ChampionsMain::confirmFinish() {
    const auto& context = ChampionsContext::of(this);
    if (!identified(context)) {
        Q_EMIT signInNeeded();
        return false;
    }
    m_finishing = true;
    m_error.clear();
    Q_EMIT flowChanged();
    // The answer is applied even when the progress dialog was closed: the server has finished the
    // league by then, and the claim is keyed by its league number.
    // The answer may come after this screen went: it keeps the record and the claim it reports to.
    ChampionsCloudFunDao(leagueCloud(context))
        .finishChampions(online::newDocumentId(),
                         [this, alive = m_alive, record = context.state, claimOnce = context.claimOnce,
                          rewards = context.rewards](std::optional<ChampResponse> answer) {
                             // Down to the alive check only captured values may be used, as `this`
                             // can be gone. Moving the check up would drop the server's answer for
                             // a closed screen.
                             auto outcome = finishLeague(answer, *record, rewards, claimOnce);
                             if (!*alive) return;
                             m_finishing = false;
                             m_error = outcome.error.value_or(QString());
                             m_rewards = rewards::viewsOf(outcome.rewards);
                             Q_EMIT flowChanged();
                             if (!outcome.rewards.empty()) Q_EMIT rewardsGranted();
                         });
    return true;
}

// Hides the progress only; the request goes on, and its answer can still set an error or rewards
// afterwards.
void ChampionsMain::dismissFinishing() {
    m_finishing = false;
    Q_EMIT flowChanged();
}

void ChampionsMain::clearError() {
    m_error.clear();
    Q_EMIT flowChanged();
}

void ChampionsMain::clearRewards() {
    m_rewards.clear();
    Q_EMIT flowChanged();
}

// --- the pitch ------------------------------------------------------------------------------

ChampionsField::ChampionsField(QObject* parent)
    : QObject(parent)
    , m_squad(new squad::SquadModel(this)) {
    connect(m_squad, &squad::SquadModel::changed, this, &ChampionsField::squadChanged);
    m_message = base::Localization::text(QStringLiteral("connecting_to_server"));
}

// The search object exists only from here on, which is why later methods test m_dao. newRequestId
// and searchTimeoutMs keep their defaults: fresh document ids and 125 seconds in the queue.
void ChampionsField::classBegin() {
    const auto& c = ChampionsContext::of(this);
    ChampionsMatchDependencies deps;
    deps.cloud = leagueCloud(c);
    deps.appVersion = c.appVersion ? c.appVersion() : 0;
    deps.catalogues = c.catalogues;
    deps.evolutionBuffer = c.evolutionBuffer;
    deps.loginName = c.displayName;
    deps.badgeId = c.badgeId;
    deps.kit = c.kit;
    deps.nextRand = c.nextRand;
    deps.matchTimeoutMs = c.matchTimeoutMs;
    m_dao = std::make_unique<FirestoreFutChampionsSimulationDao>(std::move(deps));
    // The saved squad is read through the squad context this screen's engine hands it.
    m_squad->loadSaved(QStringLiteral("futchamp"), true, false, true);
    // Has to follow loadSaved, so that the masks go onto the saved squad and not the one held
    // before.
    applyChampionsMasks(*m_squad->squad());
}

ChampionsField::~ChampionsField() {
    // The callbacks given to start capture a bare `this`, so the attempt must end before the
    // object does.
    if (m_dao) m_dao->cancel();
}

QVariantList ChampionsField::requirements() const {
    QVariantList out;
    for (const auto& s : FutChampModel::makeChallenge()->requirementStatuses(*m_squad->squad()))
        out.push_back(QVariantMap{{"description", s.description}, {"finished", s.finished}});
    return out;
}

bool ChampionsField::allFulfilled() const {
    return FutChampModel::makeChallenge()->allRequirementsFulfilled(*m_squad->squad());
}

// Cards can leave the squad only until the first win or loss is stored; resetting the record
// allows it again.
bool ChampionsField::canRemoveCards() const {
    return ChampionsContext::of(this).state->matchesPlayed() == 0;
}

// An empty result means the search has begun; otherwise it is the key of the reason, and later
// failures arrive in m_error instead. With 14 matches played a fifteenth may start; with 15 the
// search is refused.
QString ChampionsField::startSearch() {
    const auto& context = ChampionsContext::of(this);
    if (!identified(context)) {
        Q_EMIT signInNeeded();
        return QStringLiteral("not_logged_game_center");
    }
    // The server keeps the limit; this check only spares a search it would refuse.
    if (context.state->matchesPlayed() > 14) return QStringLiteral("you_have_played");
    // Only an object the engine made has its search.
    if (!m_dao) return QStringLiteral("network_error");
    // Set before start, so that whatever a callback changes is not overwritten by the initial
    // state.
    m_connecting = true;
    m_error.clear();
    m_message = base::Localization::text(QStringLiteral("connecting_to_server"));
    Q_EMIT keepAwake(true);
    Q_EMIT stateChanged();
    const auto squad = m_squad->squad();
    // The callbacks are matched by position: start, upgrade, finish, failed, progress. Upgrade and
    // finish share a type, as do failed and progress, so swapping them would still compile. All
    // but progress end the search.
    m_dao->start(squad, {[this](const match::SimulationPlayer& p, const ChampSimulationResultInfo& info) {
                             onStart(p, info);
                         },
                         [this] {
                             endSearch();
                             m_upgrade = true;
                             Q_EMIT stateChanged();
                         },
                         [this] {
                             endSearch();
                             m_finish = true;
                             Q_EMIT stateChanged();
                         },
                         [this](const QString& text) {
                             endSearch();
                             m_error = text;
                             Q_EMIT stateChanged();
                         },
                         [this](const QString& text) {
                             m_message = text;
                             Q_EMIT stateChanged();
                         }});
    return {};
}

// Takes back the keepAwake(true) of startSearch. It does not emit stateChanged; callers do that
// once their own fields are set.
void ChampionsField::endSearch() {
    m_connecting = false;
    Q_EMIT keepAwake(false);
}

void ChampionsField::cancelSearch() {
    if (m_dao) m_dao->cancel();
    if (m_connecting) endSearch();
    Q_EMIT stateChanged();
}

void ChampionsField::clearOutcome() {
    m_error.clear();
    m_upgrade = false;
    m_finish = false;
    Q_EMIT stateChanged();
}

void ChampionsField::closeMatch() {
    if (!m_match) return;
    // deleteLater keeps the object until control returns to the event loop, so handlers still
    // running on it can finish. The pointer is cleared before the signal, so the screen reads
    // null.
    m_match->deleteLater();
    m_match = nullptr;
    Q_EMIT stateChanged();
}

void ChampionsField::refreshMasks() {
    applyChampionsMasks(*m_squad->squad());
}

void ChampionsField::onStart(const match::SimulationPlayer& opponent, const ChampSimulationResultInfo& info) {
    endSearch();
    const auto& c = ChampionsContext::of(this);
    const auto own = m_squad->squad();
    // Stored first; the statistics and the season event only report what was stored.
    storeMatchResult(*c.state, *own, info);
    if (c.matchRecorded && info.matchSimulationResult) c.matchRecorded(*own, *info.matchSimulationResult);
    match::TeamSquad mine;
    mine.teamName = c.displayName ? c.displayName() : QString();
    mine.badgeId = c.badgeId ? c.badgeId() : 0;
    mine.squadBuilder = own;
    if (c.kit) std::tie(mine.kitId, mine.kitCdId) = c.kit();
    match::TeamSquad theirs;
    theirs.teamName = opponent.name;
    theirs.badgeId = opponent.badgeId;
    theirs.squadBuilder = info.squadBuilder;
    theirs.kitId = opponent.kitId;
    theirs.kitCdId = opponent.kitCdId;
    // With a gap among the opponent's starters no match is opened and only the score is shown as
    // text. The result has been stored above either way.
    if (info.squadBuilder && info.squadBuilder->hasEmptyStarterSlot()) {
        m_error = base::Localization::format(QStringLiteral("champions_old_cards_score"),
                                             {info.goals1, info.goals2});
    } else {
        const auto& state = *c.state;
        const int w = state.wins();
        // The wins are read after storing, so the ad follows the win that brings the total to 3,
        // 5, 8 or 11. The goals test keeps a loss at 3 wins from showing it again.
        m_showAd = info.goals1 > info.goals2 && (w == 3 || w == 5 || w == 8 || w == 11);
        const QString title =
            base::Localization::format(QStringLiteral("match_name_fut_champions"), {state.matchesPlayed()});
        if (m_match) m_match->deleteLater();
        m_match = new matchview::MatchSetup(
            title, std::make_shared<match::MatchSimulation>(std::move(mine), std::move(theirs)),
            info.matchSimulationResult, this);
    }
    refreshMasks();
    Q_EMIT squadChanged();
    Q_EMIT stateChanged();
}

// --- the daily tables -----------------------------------------------------------------------

ChampionsTop100::ChampionsTop100(QObject* parent)
    : QObject(parent) {}

// Only switches the day; the rows stay until loadRanks brings another answer.
void ChampionsTop100::setToday(bool today) {
    if (m_today == today) return;
    m_today = today;
    Q_EMIT todayChanged();
}

// The order matters: an error hides even a table loaded earlier, and no_ranks needs an answer to
// have come. Empty text means there are rows to show.
QString ChampionsTop100::status() const {
    if (m_wasError) return QStringLiteral("error");
    if (!m_hasAnswer) return QStringLiteral("waiting");
    if (m_ranks.isEmpty()) return QStringLiteral("no_ranks");
    return {};
}

QVariantList ChampionsTop100::rewards() const {
    return rewards::viewsOf(m_view.rewards);
}

void ChampionsTop100::loadRanks() {
    ChampionsCloudFunDao(leagueCloud(ChampionsContext::of(this)))
        .getTop100(m_today, [this, alive = m_alive](std::optional<Top100Response> answer) {
            if (*alive) applyTop100Response(answer);
        });
}

void ChampionsTop100::applyTop100Response(const std::optional<Top100Response>& answer) {
    const auto& c = ChampionsContext::of(this);
    // The namespace has to be named, because the member function of the same name hides the free
    // one.
    auto view = weekendleague::applyTop100Response(answer, m_today, *c.state, c.rewards, c.top100Reached);
    if (view.error) {
        // An earlier table stays; the screen says "error" from now on.
        m_wasError = true;
        Q_EMIT loaded();
        return;
    }
    m_hasAnswer = true;
    m_view = std::move(view);
    m_ranks.clear();
    int position = 0;
    for (const auto& r : m_view.ranks) {
        ++position;
        // Places come from the order of the rows, starting at 1. Goals against are derived: 30
        // scored with a diff of 12 gives 18. Missing numbers count as 0.
        m_ranks.push_back(QVariantMap{{"position", position},
                                      {"name", r.name.value_or(QString())},
                                      {"badgeId", qlonglong(r.badgeId.value_or(0))},
                                      {"wins", qlonglong(r.wins.value_or(0))},
                                      {"loses", qlonglong(r.loses.value_or(0))},
                                      {"scored", qlonglong(r.scored.value_or(0))},
                                      {"against", qlonglong(r.scored.value_or(0) - r.diff.value_or(0))}});
    }
    Q_EMIT loaded();
}

// Claims for the day and place of the last loaded table. The offer is withdrawn whatever the
// outcome, and the return value passes on the claim's own result.
bool ChampionsTop100::claim() {
    const auto& c = ChampionsContext::of(this);
    const bool paid = claimDayReward(m_view.day, m_view.place, *c.state, c.rewards, c.claimOnce);
    m_view.offerReward = false;
    Q_EMIT loaded();
    return paid;
}

} // namespace zorv::weekendleague
