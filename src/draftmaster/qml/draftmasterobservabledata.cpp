/*
 * Keeps the state of the ranked mode and passes it between the screens and the dao. A dao is
 * adopted first, then a match runs through startMatchmaking, setMatchInfo, finishDraft and
 * processMatchResult, each filling in part of the two sides and emitting changed() for the
 * bindings. Rating, form and points are copies of the dao's values, refreshed at set moments,
 * while the division is read from the dao at each call. Answers that arrive later go through a
 * QPointer, so they are dropped once the model is gone.
 */
#include "draftmasterobservabledata.h"
#include "draftmaster/draftmasterlog.h"

#include "base/localization.h"
#include "base/logging.h"
#include "base/screenservices.h"
#include "cards/carddao.h"
#include "cloud/gamekithelper.h"
#include "cloud/realcontent.h"
#include "draft/draftcontext.h"
#include "draftmaster/draftmasterrank.h"
#include "match/simulationhelper.h"
#include "platform/notificationcenter.h"
#include "rewards/eventservice.h"
#include "rewards/rewarditem.h"
#include "rewards/rewardsqml.h"
#include "squad/formation.h"
#include "squad/managers.h"
#include "squad/squadbuilder.h"

#include <QDebug>

namespace zorv::draftmaster {

namespace {

// A makeDao hook wins outright, and the context is then not touched. Otherwise the dao gets a
// catalogue assembled from the draft context.
std::unique_ptr<FirestoreDraftMasterDao> defaultDao(const DraftMasterHooks& hooks,
                                                    const draft::DraftContext& context) {
    if (hooks.makeDao) return hooks.makeDao();
    auto catalogue = std::make_shared<RankedCatalogue>();
    // The catalogues are the composition root's and outlive every model.
    catalogue->cards =
        std::shared_ptr<const cards::CardLookupProvider>(std::shared_ptr<void>(), context.cardDao);
    catalogue->formations =
        std::shared_ptr<const squad::FormationDao>(std::shared_ptr<void>(), context.formations);
    // The static local loads the lines on the first call only; later models reuse the same list.
    static const QStringList lines = draft::DraftLines::loadShippedLines();
    catalogue->lines = lines;
    // The badge goes in as the context's callable, not as a number read at this moment.
    return std::make_unique<FirestoreDraftMasterDao>(cloudRankedLink(context.badgeId), std::move(catalogue));
}

// A formation name the catalogue does not know falls back to the first formation of the list, so
// callers with no formation yet can pass an empty name.
std::shared_ptr<squad::SquadBuilder> emptySquad(const RankedCatalogue& catalogue, const QString& formation) {
    auto f = catalogue.formations->find(formation);
    if (!f && !catalogue.formations->formationList().empty())
        f = catalogue.formations->formationList().front();
    auto squad = squad::SquadBuilder::makeDraftSquad(f);
    squad->setForDraft(true);
    squad->setWithBenchPenalty(true);
    return squad;
}

} // namespace

DraftMasterObservableData::DraftMasterObservableData(QObject* parent)
    : QObject(parent) {}

DraftMasterObservableData::DraftMasterObservableData(std::unique_ptr<FirestoreDraftMasterDao> dao,
                                                     QObject* parent)
    : QObject(parent) {
    adopt(std::move(dao));
}

DraftMasterObservableData::~DraftMasterObservableData() {
    // The dao is null when the default constructor ran and classBegin never did.
    if (m_dao) m_dao->cancelAddToQueue();
}

void DraftMasterObservableData::classBegin() {
    // Made by the engine: the hooks and the catalogue it finds make the dao.
    if (!m_dao) adopt(defaultDao(hooks(), context()));
}

// The dao has to be in place first, since the points and the catalogue for both squads are read
// from it. Both squad models hold an empty squad from here on, so screens can bind to them before
// any match.
void DraftMasterObservableData::adopt(std::unique_ptr<FirestoreDraftMasterDao> dao) {
    m_dao = std::move(dao);
    m_points = m_dao->getPoints();
    m_squad1.setSquad(emptySquad(m_dao->catalogue(), {}));
    m_squad2.setSquad(emptySquad(m_dao->catalogue(), {}));
}

// A context set from C++ takes precedence; without one it is looked up through the engine at each
// call, so nothing is cached here.
const draft::DraftContext& DraftMasterObservableData::context() const {
    return m_context ? *m_context : draft::DraftContext::of(this);
}

const DraftMasterHooks& DraftMasterHooks::of(const QObject* screenObject) {
    return base::serviceOf<DraftMasterHooks>(screenObject);
}

const DraftMasterHooks& DraftMasterObservableData::hooks() const {
    return m_hooks ? *m_hooks : DraftMasterHooks::of(this);
}

QString DraftMasterObservableData::badgeImage(std::int64_t badgeId) {
    return cloud::realContentEnabled() ? QStringLiteral("club_%1").arg(badgeId) : QStringLiteral("club_0");
}

bool DraftMasterObservableData::isDivisionCompleted() const {
    // The namespace is needed: unqualified, the name would find this method, which takes no
    // arguments, and hide the free function. The same holds for eloRatingText, pointsChangeText
    // and formatDraftTime below.
    return draftmaster::isDivisionCompleted(m_dao->getPoints(), m_dao->getDivision());
}

QVariantList DraftMasterObservableData::divisions() const {
    // The prize packs by the names the player knows, not by their catalogue codes.
    const auto& services = context().rewards;
    const auto packName = [&services](const QString& code) {
        const QString name = rewards::PackRewardItem::make(services, code)->getName();
        // A pack without a name is shown by its code, so the row is never left blank for a known
        // code.
        return name.isEmpty() ? code : name;
    };
    QVariantList out;
    for (const auto& row : divisionList(m_points, m_dao->getDivision())) {
        QVariantMap m;
        m.insert(QStringLiteral("division"), row.division());
        m.insert(QStringLiteral("points"), row.draftMasterRank->points);
        m.insert(QStringLiteral("pointsNeeded"), row.pointsNeeded.value_or(0));
        m.insert(QStringLiteral("coins"), QVariant::fromValue<qint64>(row.draftMasterRank->coins));
        m.insert(QStringLiteral("prize2"), packName(row.draftMasterRank->prize2));
        m.insert(QStringLiteral("prize3"), packName(row.draftMasterRank->prize3));
        // The three rewards as the ladder shows them; only shown, never paid from here.
        m.insert(QStringLiteral("coinsView"),
                 rewards::CoinsRewardItem::make(services, row.draftMasterRank->coins)->getView());
        m.insert(QStringLiteral("prize2View"),
                 rewards::PackRewardItem::make(services, row.draftMasterRank->prize2)->getView());
        m.insert(QStringLiteral("prize3View"),
                 rewards::PackRewardItem::make(services, row.draftMasterRank->prize3)->getView());
        // pointBias falls back to 0, which can also be a real position, so this flag is what tells
        // "no marker" from "marker at 0".
        m.insert(QStringLiteral("hasMarker"), row.pointBias.has_value());
        m.insert(QStringLiteral("pointBias"), row.pointBias.value_or(0.0f));
        m.insert(QStringLiteral("last"), row.last);
        m.insert(QStringLiteral("claimed"), row.claimed);
        m.insert(QStringLiteral("finished"), row.finished);
        out << m;
    }
    return out;
}

QString DraftMasterObservableData::eloRatingText() const {
    return draftmaster::eloRatingText(m_eloRating, m_eloDiff);
}

QString DraftMasterObservableData::resultText() const {
    return base::Localization::text(resultKey(m_pointsDif));
}

QString DraftMasterObservableData::pointsChangeText() const {
    return draftmaster::pointsChangeText(
        m_eloRating, m_eloDiff, base::Localization::format(QStringLiteral("draftmaster_points"), {m_points}),
        m_pointsDif);
}

QString DraftMasterObservableData::myName() const {
    const auto& context = this->context();
    // The context's callables may be unset, and calling an empty std::function throws, hence the
    // test here and in the other methods that use them.
    return context.playerDisplayName ? context.playerDisplayName() : QString();
}

QString DraftMasterObservableData::myBadgeImage() const {
    const auto& context = this->context();
    return badgeImage(context.badgeId ? context.badgeId() : 0);
}

QString DraftMasterObservableData::opponentName() const {
    // No opponent yet and an opponent without a name both give an empty string; the badge, form
    // and rating getters below fall back to 0 in the same way.
    return m_opponent ? m_opponent->name.value_or(QString()) : QString();
}

QString DraftMasterObservableData::opponentBadgeImage() const {
    return badgeImage(m_opponent ? m_opponent->badgeId.value_or(0) : 0);
}

qint64 DraftMasterObservableData::opponentForm() const {
    return m_opponent ? m_opponent->form.value_or(0) : 0;
}

qint64 DraftMasterObservableData::opponentRating() const {
    return m_opponent ? m_opponent->eloRating.value_or(0) : 0;
}

// Takes over rating, form and rating change together, without emitting changed(). Points are not
// included: callers that need them read them separately and then emit once for the lot.
void DraftMasterObservableData::copyFromDao() {
    m_eloRating = m_dao->getEloRating();
    m_form = m_dao->getForm();
    m_eloDiff = m_dao->getEloDiff();
}

void DraftMasterObservableData::signIn() {
    signIn(myName(), [self = QPointer(this)](bool ok) {
        // signedIn is emitted for a failure too. On success it follows changed(), so its handlers
        // already see the new values.
        if (self) Q_EMIT self->signedIn(ok);
    });
}

void DraftMasterObservableData::signIn(const QString& loginName, std::function<void(bool)> completion) {
    auto self = QPointer(this);
    m_dao->signIn(loginName, [self, completion = std::move(completion)](bool ok) {
        // With the model gone the completion is not called at all, so a caller must not count on
        // always getting an answer.
        if (!self) return;
        if (ok) {
            // The division is set up before the values are copied, because that step may start a
            // new one and reset the points. m_points is then read from the dao again, so the dao's
            // number is the one that stays.
            self->initDivisionIfNeeded();
            self->copyFromDao();
            self->m_points = self->m_dao->getPoints();
            Q_EMIT self->changed();
        }
        completion(ok);
    });
}

void DraftMasterObservableData::initDivisionIfNeeded() {
    // True means a division was just started, so the local points go back to 0 with it. The signal
    // goes out either way.
    if (m_dao->stateService().initDivisionIfNeeded()) m_points = 0;
    Q_EMIT changed();
}

QVariantList DraftMasterObservableData::claimRewards() {
    // An unfinished division pays nothing and returns an empty list without a signal.
    if (!isDivisionCompleted()) return {};
    const auto paid = m_dao->stateService().claimRewards(context().rewards);
    Q_EMIT changed();
    return rewards::viewsOf(paid);
}

QVariantList DraftMasterObservableData::formList(qint64 form) const {
    QVariantList out;
    for (const int r : match::SimulationHelper::decodeForm(form))
        out << r;
    return out;
}

// Clears both sides, the times and the finished flag before queueing. addToQueue comes last so
// that whatever the callback reports, however early, is not wiped by this reset.
void DraftMasterObservableData::startMatchmaking(std::shared_ptr<StartGameCallBack> callback) {
    m_team1 = {};
    m_team2 = {};
    m_time1 = 0;
    m_time2 = 0;
    m_matchFinished = false;
    // New squads are put in instead of emptying the old ones, so anyone still sharing a former
    // squad keeps it unchanged.
    m_squad1.setSquad(emptySquad(m_dao->catalogue(), {}));
    m_squad2.setSquad(emptySquad(m_dao->catalogue(), {}));
    Q_EMIT changed();
    m_dao->addToQueue(std::move(callback));
}

// All three values are stored before the one signal. DraftMasterPitch reads the formation and the
// offer when it is given its model, so this has to run before that.
void DraftMasterObservableData::setMatchInfo(const DraftMasterPlayer& opponent, const QString& formation,
                                             const draft::OneDraftDrawer& drawer) {
    m_opponent = opponent;
    m_formation = formation;
    m_draftDrawer = drawer;
    Q_EMIT changed();
}

// Fills in the player's own side and sends the squad. The squad must not be null, as it is
// dereferenced for sending. Side and time are stored first, because processMatchResult falls back
// on m_time1 when the server gives no time.
void DraftMasterObservableData::finishDraft(std::shared_ptr<squad::SquadBuilder> squad, int seconds) {
    const auto& context = this->context();
    m_team1.badgeId = context.badgeId ? context.badgeId() : 0;
    m_team1.teamName = myName();
    m_team1.kitId = 0;
    m_team1.squadBuilder = squad;
    m_time1 = seconds;
    m_squad1.setSquad(squad);
    qCInfo(lc::draftmaster).noquote() << "Finished: " << seconds;
    m_dao->sendSquad(*squad, seconds);
    Q_EMIT changed();
}

void DraftMasterObservableData::listenForOpponentSquad() {
    auto self = QPointer(this);
    // The dao keeps this callback, which may be called after the screen has closed, so it checks
    // the QPointer first.
    m_dao->setOpponentSquadCallBack([self](const FinishMatchInfo& info) {
        if (self) self->processMatchResult(info);
    });
}

// Rebuilds the opponent's squad in the match's formation. The position in ids is the slot and 0
// marks an empty one: {0, 42, 7} leaves slot 0 empty and puts card 42 in slot 1 and card 7 in slot
// 2. Ids past kSquadSlots are ignored, and a card not in the catalogue leaves its slot empty.
std::shared_ptr<squad::SquadBuilder>
DraftMasterObservableData::buildOpponentSquad(const std::vector<std::int64_t>& ids,
                                              std::optional<std::int64_t> managerId) const {
    const auto& catalogue = m_dao->catalogue();
    auto squad = emptySquad(catalogue, formation());
    for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(kSquadSlots); ++i)
        if (ids[i] != 0)
            if (const auto card = catalogue.cards->cardLookup(ids[i]))
                squad->setCard(static_cast<int>(i), *card);
    // A missing or unknown manager leaves the squad without one.
    if (managerId)
        if (const auto manager = squad::ManagersDao::findManager(*managerId)) squad->setManager(manager);
    return squad;
}

// Turns the server's result into the finished match. Meant to run once per match, since each call
// adds m_pointsDif to the dao's points.
void DraftMasterObservableData::processMatchResult(const FinishMatchInfo& info) {
    const auto& context = this->context();
    // The score comes straight from the dao, because m_eloRating still holds the value from before
    // the match until copyFromDao runs.
    if (context.isPlayerIdentified && context.isPlayerIdentified() && context.reportScore)
        context.reportScore(kDraftMasterLeaderboard, m_dao->getEloRating());
    copyFromDao();
    // The result is the server's: its record of both draft times breaks a tie, not this device's
    // clock, so the points shown agree with the rating change the server made.
    if (info.myTime) m_time1 = static_cast<int>(*info.myTime);
    // Missing overalls count as 0, and an opponent without a time counts as having used the whole
    // clock.
    m_pointsDif = pointsForResult(info.myOverall.value_or(0), info.opponentOverall.value_or(0), m_time1,
                                  info.opponentTime.value_or(kDraftSeconds));
    m_team2.teamName = opponentName();
    m_team2.kitId = 0;
    m_team2.badgeId = m_opponent ? m_opponent->badgeId.value_or(0) : 0;
    m_team2.squadBuilder = buildOpponentSquad(info.opponentPlayers.value_or(std::vector<std::int64_t>{}),
                                              info.opponentManagerId);
    m_squad2.setSquad(m_team2.squadBuilder);
    m_time2 = static_cast<int>(info.opponentTime.value_or(kDraftSeconds));
    // The change is added to the dao's total and read back: with 4 points and a change of 3,
    // setPoints gets 7, and m_points takes whatever the dao then reports.
    m_dao->setPoints(m_dao->getPoints() + m_pointsDif);
    m_points = m_dao->getPoints();
    // Set once both sides, times and points are complete, so a screen reacting to the signal never
    // shows half a result.
    m_matchFinished = true;
    Q_EMIT changed();
    if (auto* achievements = rewards::RewardScreenServices::of(this).achievements)
        achievements->post({rewards::AchievementType::DRAFT_MASTER});
    if (const auto& finished = hooks().matchFinished) finished(m_pointsDif);
}

void DraftMasterObservableData::incrementPoints() {
    m_dao->setPoints(m_dao->getPoints() + 1);
    m_points = m_dao->getPoints();
    // No result came, so the rating change of an earlier match must not be shown beside this
    // point.
    m_eloDiff = 0;
    Q_EMIT changed();
}

bool DraftMasterObservableData::playerIdentified() const {
    const auto& context = this->context();
    return context.isPlayerIdentified && context.isPlayerIdentified();
}

void DraftMasterObservableData::presentGameCenterSignIn() const {
    platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"));
}

void DraftMasterObservableData::openLeaderboard() const {
    const auto& context = this->context();
    // The sign-in also appears when the context offers no leaderboard callable.
    if (!playerIdentified() || !context.showLeaderboard) return presentGameCenterSignIn();
    context.showLeaderboard(kDraftMasterLeaderboard);
}

QString DraftMasterObservableData::formatDraftTime(int seconds) const {
    return draftmaster::formatDraftTime(seconds);
}

QVariantMap DraftMasterObservableData::stars(int rating) const {
    const auto s = squad::starsForRating(rating);
    return {{QStringLiteral("stars"), s.stars}, {QStringLiteral("half"), s.half}};
}

// Counts from the model's own copy, unlike incrementPoints, which starts from the dao. A negative
// n takes points away: 5 with -2 writes 3.
void DraftMasterObservableData::addPoints(int n) {
    m_points += n;
    m_dao->setPoints(m_points);
    Q_EMIT changed();
}

} // namespace zorv::draftmaster
