/*
 * Holds the clan screens' state, carries out the player's clan actions and feeds the views' lists
 * and forms. MainClanObservableObject keeps the clan shown: loadMyClan asks the server for it,
 * then watch follows the stored record, whose changes arrive in onWatchedClan. ClanActions runs
 * one action at a time, from begin to end, and passes a clan that comes with the answer back
 * through applyStoredRecord. The members and upgrades models read from a Clan and refresh on its
 * changed signal, while the editor works on copies until they are saved. Answers come back
 * asynchronously, so callbacks hold a QPointer and do nothing once their owner is gone.
 */
#include "clanscreens.h"

#include "backend/inputchecks.h"
#include "base/localization.h"
#include "base/screenservices.h"
#include "cards/cardpresentation.h"
#include "cards/lookimages.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "clans/clancache.h"
#include "clans/clandisplay.h"
#include "clans/clanhelper.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayerclancache.h"
#include "storage/stateservice.h"

#include <QLoggingCategory>

namespace zorv::clans {

namespace {

// The threshold is warning, so the qCInfo lines below stay silent unless logging rules turn this
// category's info level on.
Q_LOGGING_CATEGORY(lcClanScreens, "zorv.clans.screens", QtWarningMsg)

QString localized(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

} // namespace

// ---------------------------------------------------------------- MainClanObservableObject

ChatAgeNotice& ChatAgeNotice::shared() {
    // One instance for the whole process, made on first use. ClanAgeModel::confirm emits on it and
    // MainClanObservableObject listens, so neither needs to know the other.
    static ChatAgeNotice notice;
    return notice;
}

MainClanObservableObject::MainClanObservableObject(QObject* parent)
    : ObservableObject(parent) {
    connect(&ChatAgeNotice::shared(), &ChatAgeNotice::stored, this,
            &MainClanObservableObject::chatAgeChanged);
    // An empty clan stands here until a lookup succeeds, so m_clan can be dereferenced without a
    // null test, as myPointsToDonate and onWatchedClan do.
    m_clan = Clan::initEmpty();
    // The connection is kept because it belongs to this one Clan object; showClan has to move it
    // when it swaps the clan.
    m_forwarding =
        connect(m_clan.get(), &ObservableObject::objectWillChange, this, &ObservableObject::objectWillChange);
}

MainClanObservableObject::~MainClanObservableObject() {
    stopWatching();
}

// Brings the watch in line with the membership. Outside a clan the id is empty, which ends a
// running watch; the same id leaves it alone; a different id replaces it. Calling it again is
// therefore harmless.
void MainClanObservableObject::watch() {
    const QString id = m_inClan && m_clan ? m_clan->clanId() : QString();
    if (id == m_watched) return;
    stopWatching();
    if (id.isEmpty()) return;
    // Set before watchClan is called, so that a delivery made during that call already passes the
    // id test in the callback.
    m_watched = id;
    QPointer<MainClanObservableObject> self(this);
    m_stopWatch = ClanCloud::of(this).transport->watchClan(id, [self, id](const std::optional<Json>& clan) {
        // The id test drops deliveries still on their way from a watch that has been stopped or
        // replaced: stopWatching empties m_watched, and a newer watch puts another id there.
        if (self && self->m_watched == id) self->onWatchedClan(clan);
    });
}

void MainClanObservableObject::stopWatching() {
    m_watched.clear();
    // The member is emptied before the stop function runs, so a second call, or one made from
    // inside it, finds nothing left to stop.
    if (auto stop = std::exchange(m_stopWatch, {})) stop();
}

void MainClanObservableObject::resumeWatching() {
    watch();
}

void MainClanObservableObject::clearNotice() {
    if (m_notice.isEmpty()) return;
    m_notice.clear();
    Q_EMIT noticeChanged();
}

// Ends the watch first, so the same removal is not reported again, then tells the player and reads
// the membership anew. If the player turns out to be in a clan, the end of that lookup starts a
// new watch.
void MainClanObservableObject::removedFromClan() {
    stopWatching();
    if (!m_inClan) return;
    m_notice = localized("clan_you_were_removed");
    Q_EMIT noticeChanged();
    // The server says what the player is in now.
    loadMyClan();
}

// A delivery is handled in one of three ways. No record, or a record without the player, is a
// removal. A different set of members needs a full read from the server. With the same members the
// record is applied directly.
void MainClanObservableObject::onWatchedClan(const std::optional<Json>& clan) {
    if (!clan) return removedFromClan();
    ClanData record;
    try {
        record = decodeClanData(*clan);
    } catch (const RecordError& e) {
        qCInfo(lcClanScreens) << "watched clan unreadable:" << e.what();
        // An unreadable record says nothing about membership, so it must not count as a removal:
        // the clan shown and the watch both stay.
        return;
    }
    QStringList now;
    bool mine = false;
    for (const ClanMemberData& m : record.members.value_or(std::vector<ClanMemberData>{})) {
        now << QString::fromStdString(m.memberId.value_or(std::string()));
        mine = mine || m.me.value_or(false);
    }
    if (!mine) return removedFromClan();
    QStringList before;
    for (const auto& p : m_clan->players())
        before << p->memberId;
    // Sorting makes the comparison one of membership alone: a record listing B, A equals a clan
    // listing A, B and causes no extra read.
    now.sort();
    before.sort();
    if (now != before) return refreshQuietly();
    // The stored record holds no pro players of the members: they stay as the last answer gave them.
    record.proPlayers = m_proPlayers;
    applyStoredRecord(std::move(record));
}

// Reads the clan without going through setState, so the page never switches to loading and a
// failed read leaves the screen as it was.
void MainClanObservableObject::refreshQuietly() {
    // A lookup on its way brings the fresh clan itself (and must not be overtaken, or its screen
    // would wait for it for ever).
    if (m_inProgress) return;
    // Taking a new number makes the answer of an earlier quiet read stale, and a loadMyClan
    // started later does the same to this one. Only the newest read may change the clan.
    const std::uint64_t lookup = ++m_lookup;
    QPointer<MainClanObservableObject> self(this);
    clanCalls(this).getMyClan([self, lookup](const ClanOutcome<ClanData>& o) {
        if (!self || lookup != self->m_lookup || o.failed) return;
        if (o.code == 0 && o.record) return self->applyRecord(*o.record);
        // Code 1 is the answer for a player in no clan, so it takes the same path as a removal
        // seen by the watch, notice included.
        if (o.code == 1) self->removedFromClan();
        // Anything else: the clan shown stays until the next change.
    });
}

const proplayer::ProPlayerClanCache& MainClanObservableObject::clanCache() const {
    return m_clanCache ? *m_clanCache : proplayer::ProPlayerClanCache::of(this);
}

void MainClanObservableObject::applyStoredRecord(ClanData record) {
    // The clan's standing in the season is worked out by the server from the league when the clan
    // is loaded; the stored record and an action's answer keep what that load gave. A change of
    // members changes that standing (a removed member's results leave with him), so the clan is
    // then read again for the league's figures.
    bool membersChanged = false;
    if (m_clan) {
        QStringList now, before;
        for (const ClanMemberData& m : record.members.value_or(std::vector<ClanMemberData>{}))
            now << QString::fromStdString(m.memberId.value_or(std::string()));
        for (const auto& p : m_clan->players())
            before << p->memberId;
        now.sort();
        before.sort();
        // Worked out before applyRecord, which overwrites the players compared here. onWatchedClan
        // has already found the members equal, so from there this is false; the answer to a kick
        // makes it true.
        membersChanged = now != before;
        record.rank = m_clan->rank();
        record.wins = m_clan->wins();
        record.scored = m_clan->scored();
        record.diff = m_clan->diff();
        // So are the members' shares of it, which their rows show.
        if (record.members)
            for (ClanMemberData& m : *record.members)
                for (const auto& p : m_clan->players())
                    if (p->memberId == QString::fromStdString(m.memberId.value_or(std::string()))) {
                        // Shares are matched by member id, not by position. A member who is new in
                        // the record finds no match and keeps the record's own figures until the
                        // quiet read below.
                        m.wins = p->wins;
                        m.scored = p->scored;
                        m.diff = p->diff;
                    }
    }
    applyRecord(record);
    // Comes after applyRecord, so the new member list shows at once and the season's figures
    // follow when the read is answered.
    if (membersChanged) refreshQuietly();
}

// Updates the clan in place, so the Clan object that views and models hold stays the same one. A
// record that makes no clan is dropped whole, leaving pro players, cache and clan in step with
// each other.
void MainClanObservableObject::applyRecord(const ClanData& record) {
    auto fresh = Clan::initWithData(record);
    if (!fresh) return;
    m_proPlayers = record.proPlayers;
    updateProPlayerClanCache(clanCache(), fresh.get());
    updateClan(*fresh);
}

// Puts a new Clan object in place of the old one, which is destroyed by the assignment. Pointers
// taken from clan() earlier are dead after that, and clanChanged is the cue to fetch it again. The
// clan passed in must not be null.
void MainClanObservableObject::showClan(std::unique_ptr<Clan> clan) {
    disconnect(m_forwarding);
    m_clan = std::move(clan);
    m_forwarding =
        connect(m_clan.get(), &ObservableObject::objectWillChange, this, &ObservableObject::objectWillChange);
    Q_EMIT clanChanged();
    Q_EMIT objectWillChange();
}

// Without a pro player the balance counts as 0, which makes ClanActions::openDonate refuse.
qint64 MainClanObservableObject::myPointsToDonate() const {
    const auto pro = m_clan->myProPlayer();
    return pro ? pro->points : 0;
}

// The order of the tests is the rule: an error hides everything, and loading hides membership. A
// member whose lookup failed has m_inClan true and still gets the error page.
MainClanObservableObject::Page MainClanObservableObject::page() const {
    if (m_error) return Page::Error;
    if (m_inProgress) return Page::Loading;
    return m_inClan ? Page::Clan : Page::FindClan;
}

void MainClanObservableObject::setState(bool inProgress, std::optional<QString> error) {
    m_inProgress = inProgress;
    m_error = std::move(error);
    // Told while the old page still stands, before any binding of the screen has moved on.
    if (const Page now = page(); now != m_shownPage) {
        // Stored before the signal, so a handler that leads back into setState is compared with
        // the new page. A change that stays on the same page, such as loading to loading, skips
        // pageReplacing but still emits stateChanged.
        m_shownPage = now;
        Q_EMIT pageReplacing();
    }
    Q_EMIT stateChanged();
    Q_EMIT objectWillChange();
}

void MainClanObservableObject::appeared() {
    // m_firstCheck stays true until a lookup is answered without failing, so coming back to the
    // screen after a network error or a missing sign-in tries again. The second flag prevents a
    // double lookup while one is running.
    if (m_firstCheck && !m_lookupOnItsWay) loadMyClan();
}

void MainClanObservableObject::loadMyClan() {
    qCInfo(lcClanScreens) << "Reading clan";
    // From here on the answers of all earlier reads, quiet ones included, carry an old number and
    // are ignored.
    const std::uint64_t lookup = ++m_lookup;
    // An overtaken lookup returns before it clears this flag, so it is cleared here. Otherwise the
    // early return for a player who is not signed in would leave it set, and appeared would never
    // ask again.
    m_lookupOnItsWay = false;
    setState(true, std::nullopt);
    auto transport = ClanCloud::of(this).transport;
    if (!transport->playerIdentified()) {
        transport->presentAuthentication();
        setState(false, localized("not_logged_game_center"));
        return;
    }
    m_lookupOnItsWay = true;
    QPointer<MainClanObservableObject> self(this);
    ClanCloudFunDao(transport).getMyClan([self, lookup](const ClanOutcome<ClanData>& o) {
        if (!self || lookup != self->m_lookup) return; // gone, or overtaken by a newer lookup
        self->m_lookupOnItsWay = false;
        self->onMyClanResult(o.code, o.failed, o.record);
    });
}

void MainClanObservableObject::onMyClanResult(std::int64_t code, bool failed,
                                              const std::optional<ClanData>& record) {
    // A failed call carries no news of membership: the clan, m_inClan and m_firstCheck all stay as
    // they were.
    if (failed) return setState(false, localized("network_error"));
    m_firstCheck = false;
    std::optional<QString> error;
    switch (code) {
    case 0: {
        auto fresh = record ? Clan::initWithData(*record) : nullptr;
        // A good code with a missing or unusable record is shown as a network error, and the clan
        // held before stays in place.
        if (!fresh) {
            error = localized("network_error");
            break;
        }
        showClan(std::move(fresh));
        m_proPlayers = record->proPlayers;
        updateProPlayerClanCache(clanCache(), m_clan.get());
        m_inClan = true;
        break;
    }
    case 20:
        error = localized("operation_limit_exceeded");
        break;
    case -2:
        error = localized("please_update");
        break;
    case -1:
        error = localized("draftmaster_maintenance");
        break;
    case 1:
        // The server's one answer for "not in a clan".
        updateProPlayerClanCache(clanCache(), nullptr);
        // The old Clan object stays in m_clan, so code that dereferences it keeps working; page
        // and watch go by m_inClan instead.
        m_inClan = false;
        m_proPlayers.reset();
        break;
    default:
        // Anything else is a fault on the way, not news about membership: the clan shown stays.
        if (code == 9 || code == 10)
            ClanCloud::of(this).transport->recordNonFatal(QStringLiteral("Clans unknown error ") +
                                                          QString::number(code));
        error =
            ClanToast{QStringLiteral("clan_unknown_error"), {QVariant::fromValue<qlonglong>(code)}}.text();
        break;
    }
    setState(false, error);
    // Runs after errors too. With code 20, for example, m_inClan is unchanged, so a watch that
    // removedFromClan had stopped starts again for the clan still shown.
    watch();
}

void MainClanObservableObject::updateClan(const Clan& fresh) {
    m_clan->updateFrom(fresh);
    Q_EMIT clanChanged();
}

bool MainClanObservableObject::hasChatAge() const {
    // An age of 0 means that none has been given yet.
    return storage::StateService().chatAge() != 0;
}

bool MainClanObservableObject::isChatAllowed() const {
    // Chat opens from 18 on: 17 fails the test and 18 passes. An age not yet given is 0, so chat
    // stays closed until one is confirmed.
    return storage::StateService().chatAge() > 17;
}

// ---------------------------------------------------------------- ClanActions

void ClanActions::setMainClanModel(MainClanObservableObject* m) {
    if (m_model == m) return;
    m_model = m;
    Q_EMIT mainClanModelChanged();
}

void ClanActions::setShowToast(bool s) {
    if (m_showToast == s) return;
    m_showToast = s;
    Q_EMIT changed();
}

// Lets one action run at a time. On false the caller must return without calling end, which would
// finish the other action. After true, every path has to reach end, or the object stays busy and
// refuses all further actions.
bool ClanActions::begin() {
    if (m_inProgress) return false;
    m_inProgress = true;
    Q_EMIT changed();
    return true;
}

// The toast text and the idle state are in place before the signals go out, so a handler of
// finished can read the text or start the next action. A toast with an empty key shows nothing.
void ClanActions::end(const ClanToast& toast, bool success) {
    m_toast = toast.key.isEmpty() ? QString() : toast.text();
    m_inProgress = false;
    Q_EMIT changed();
    Q_EMIT finished(success);
    if (m_toast.isEmpty()) return;
    // The toast appears after a delay, by which time the acting screen may have closed and taken
    // this object along; the QPointer covers that.
    QPointer<ClanActions> self(this);
    ClanCloud::of(this).transport->after(kToastDelayMs, [self] {
        if (self) self->setShowToast(true);
    });
}

// Reading the clan again hides the screens opened from the find-a-clan screen (their component
// goes with it), so the acting screen ends, and closes, first.
void ClanActions::endThenReload(const ClanToast& toast, bool success, bool reload) {
    // The model is copied first because closing the acting screen may destroy this object; after
    // end, only this local copy is used.
    const QPointer<MainClanObservableObject> model = m_model;
    end(toast, success);
    if (reload && model) model->loadMyClan();
}

// On false it has already called end with a toast, so the caller just returns. It therefore has to
// come after begin.
bool ClanActions::requireSignedIn() {
    auto transport = ClanCloud::of(this).transport;
    if (transport->playerIdentified()) return true;
    transport->presentAuthentication();
    end({QStringLiteral("not_logged_game_center"), {}}, false);
    return false;
}

void ClanActions::applyClan(const std::optional<ClanData>& record) {
    // Goes through applyStoredRecord rather than applyRecord, so that the season's figures already
    // on screen survive the answer.
    if (record && m_model) m_model->applyStoredRecord(*record);
}

void ClanActions::showServerPoints() {
    // The pro player's screens and the shop show the balance the game holds: after a donation it
    // is the one the server answered with, not the one before it.
    const auto* cache = base::screenService<proplayer::ProPlayerCache>(this);
    // Reads the balance from the clan shown, so this has to run after applyClan; before it, the
    // points from before the donation would be copied.
    const auto mine = m_model ? m_model->clan()->myProPlayer() : std::nullopt;
    if (cache && mine) cache->setPoints(mine->points);
}

namespace {
// Chooses the text for an answer. Failure is tested first, because the code is only looked at when
// the call was answered. Passing an empty success toast, as join does, makes a success silent.
template <typename T>
ClanToast answerToast(ClanAction action, const ClanOutcome<T>& o, const ClanToast& success,
                      const QString& who = {}) {
    if (o.failed) return networkErrorToast();
    if (o.code == 0) return success;
    return toastForCode(action, o.code, who);
}
} // namespace

void ClanActions::join(const QString& clanId) {
    if (!begin()) return;
    qCInfo(lcClanScreens) << "Join clan";
    if (!requireSignedIn()) return;
    QPointer<ClanActions> self(this);
    auto transport = ClanCloud::of(this).transport;
    // Joining another clan leaves the one the player is in: that is no removal to tell about.
    if (m_model) m_model->stopWatching();
    ClanCloudFunDao(transport).joinClan(clanId, transport->playerName(),
                                        [self](const ClanOutcome<NoRecord>& o) {
                                            if (!self) return;
                                            const bool ok = !o.failed && o.code == 0;
                                            // A failed or refused join leaves the player in the
                                            // old clan, so the watch stopped above has to start
                                            // again. After a success the reload starts it for the
                                            // new clan.
                                            if (!ok && self->m_model) self->m_model->resumeWatching();
                                            self->endThenReload(answerToast(ClanAction::Join, o, {}), ok, ok);
                                        });
}

void ClanActions::leave() {
    if (!begin()) return;
    if (!requireSignedIn()) return;
    // Ends rather than merely returning, because begin has already marked the object busy; the
    // empty toast shows no text.
    if (!m_model) return end({}, false);
    // Leaving on purpose: the end of the clan's record is no news (the reload follows in any case).
    m_model->stopWatching();
    QPointer<ClanActions> self(this);
    clanCalls(this).leaveClan(m_model->clan()->clanId(), [self](const ClanOutcome<NoRecord>& o) {
        if (!self) return;
        if (o.failed) return self->end(networkErrorToast(), false);
        if (o.code == 2 || o.code == 3)
            ClanCloud::of(self).transport->recordNonFatal(QStringLiteral("leaveClan error ") +
                                                          QString::number(o.code));
        self->endThenReload({}, o.code == 0, true);
    });
}

void ClanActions::kick(const QString& memberId, const QString& lgn) {
    if (!begin()) return;
    if (!requireSignedIn()) return;
    if (!m_model) return end({}, false);
    QPointer<ClanActions> self(this);
    clanCalls(this).kickClanMember(
        m_model->clan()->clanId(), memberId, [self, lgn](const ClanOutcome<ClanData>& o) {
            if (!self) return;
            // The clan is updated before end, so when finished goes out the member list no longer
            // holds the kicked member. The same order is kept for role changes, upgrades and
            // donations.
            if (!o.failed && o.code == 0) self->applyClan(o.record);
            self->end(answerToast(ClanAction::Kick, o, {QStringLiteral("kicked_from_the_clan"), {lgn}}),
                      !o.failed && o.code == 0);
        });
}

void ClanActions::changeRole(const QString& memberId, const QString& lgn, int role) {
    const auto chosen = ClanRoles::fromRaw(role);
    // An unknown role is refused before begin is tried, so it leaves no busy state behind and
    // shows no toast.
    if (!chosen || !begin()) return;
    qCInfo(lcClanScreens) << "changeClanRole";
    if (!requireSignedIn()) return;
    if (!m_model) return end({}, false);
    m_sentRole = role; // the role the answer's text names is the one sent, captured now
    Q_EMIT changed();
    QPointer<ClanActions> self(this);
    clanCalls(this).changeClanRole(
        m_model->clan()->clanId(), memberId, role,
        [self, lgn, sent = *chosen](const ClanOutcome<ClanData>& o) {
            if (!self) return;
            if (!o.failed && o.code == 0) self->applyClan(o.record);
            const QString name = ClanRoles::localizedName(sent);
            self->end(
                answerToast(ClanAction::Role, o, {QStringLiteral("role_changed"), {lgn, name, name}}, lgn),
                !o.failed && o.code == 0);
        });
}

void ClanActions::upgrade(int upgradeNum) {
    if (!begin()) return;
    if (!requireSignedIn()) return;
    if (!m_model) return end({}, false);
    const Clan* clan = m_model->clan();
    const auto level = clan->upgradeLevel(upgradeNum);
    QPointer<ClanActions> self(this);
    clanCalls(this).upgradeClan(clan->clanId(), upgradeNum, level, [self](const ClanOutcome<ClanData>& o) {
        if (!self) return;
        if (!o.failed && o.code == 0) self->applyClan(o.record);
        self->end(answerToast(ClanAction::Upgrade, o, {QStringLiteral("clan_upgraded"), {}}),
                  !o.failed && o.code == 0);
    });
}

// Opens the donation only with a balance above 0; otherwise the player is told why by a toast and
// finished(false) goes out.
bool ClanActions::openDonate() {
    if (m_model && m_model->myPointsToDonate() > 0) return true;
    end({QStringLiteral("clan_no_points"), {}}, false);
    return false;
}

void ClanActions::donate(qint64 amount) {
    if (!begin()) return;
    // An amount of 0, as from wheels left untouched, or a negative one is refused before the
    // sign-in check, so nothing is sent.
    if (amount < 1) return end({QStringLiteral("donate_at_least_one"), {}}, false);
    if (!requireSignedIn()) return;
    if (!m_model) return end({}, false);
    QPointer<ClanActions> self(this);
    clanCalls(this).donatePointsToClan(
        m_model->clan()->clanId(), amount, [self](const ClanOutcome<ClanData>& o) {
            if (!self) return;
            if (!o.failed && o.code == 0) {
                self->applyClan(o.record);
                self->showServerPoints();
            }
            self->end(
                answerToast(ClanAction::Donate, o, {QStringLiteral("clan_points_has_been_donated"), {}}),
                !o.failed && o.code == 0);
        });
}

void ClanActions::saveClan(bool editing, qint64 badge1, qint64 badge2, qint64 badge3, qint64 kit1,
                           qint64 kit2, int name1, int name2, int open) {
    if (!begin()) return;
    // Both name words must be valid indexes before anything is sent. The code -100 is looked up by
    // toastForCode just as a server's answer would be.
    if (!ClanHelper::validWordIndex(name1) || !ClanHelper::validWordIndex(name2))
        return end(toastForCode(editing ? ClanAction::Update : ClanAction::Create, -100), false);
    if (!requireSignedIn()) return;
    auto transport = ClanCloud::of(this).transport;
    const ClanCloudFunDao::Look look{
        badge1, badge2, badge3, kit1, kit2, name1, name2, transport->playerName(), open};
    QPointer<ClanActions> self(this);
    const auto action = editing ? ClanAction::Update : ClanAction::Create;
    // One callback serves both calls, since both answer with a clan record. An edit is applied to
    // the clan on screen; a new clan is not on screen yet, so its success reads the clan from the
    // server.
    auto done = [self, editing, action](const ClanOutcome<ClanData>& o) {
        if (!self) return;
        const bool ok = !o.failed && o.code == 0;
        if (ok && editing) self->applyClan(o.record);
        self->endThenReload(answerToast(action, o, {}), ok, ok && !editing);
    };
    if (editing && m_model)
        ClanCloudFunDao(transport).changeClanInfo(m_model->clan()->clanId(), look, done);
    else
        ClanCloudFunDao(transport).createClan(look, done);
}

void ClanActions::findById(const QString& code) {
    // Clan ids are upper case and matched exactly: a code typed in lower case names the same clan.
    const QString id = code.trimmed().toUpper();
    if (!begin()) return;
    // The code becomes part of a path on the server: only a well-formed id is sent.
    if (!backend::isValidId(id.toStdString())) return end({QStringLiteral("clan_not_found"), {}}, false);
    QPointer<ClanActions> self(this);
    clanCalls(this).getClanOnListByClanId(id, [self](const ClanOutcome<ClanOnListData>& o) {
        if (!self) return;
        if (!o.failed && o.code == 0 && o.record) {
            // Filled before end, so that handlers of changed and finished already find the entry.
            self->m_found = ClanOnListModel::entryOf(*o.record);
            return self->end({}, true);
        }
        self->end(answerToast(ClanAction::FindById, o, {}), false);
    });
}

void ClanActions::clearFound() {
    m_found.clear();
    Q_EMIT changed();
}

// ---------------------------------------------------------------- ClanMembersModel

ClanMembersModel::ClanMembersModel(QObject* parent)
    : QAbstractListModel(parent) {
    // A minute is the finest unit the relative lines say; half of one keeps them within it.
    m_ticker.setInterval(30 * 1000);
    connect(&m_ticker, &QTimer::timeout, this, &ClanMembersModel::sayMomentsAgain);
    m_ticker.start();
}

void ClanMembersModel::sayMomentsAgain() {
    ++m_tick;
    // Only the dot's colour is announced, as no other role depends on the clock. The row test is
    // needed because an empty list has no valid first and last index.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {DotColor});
    Q_EMIT ticked();
}

void ClanMembersModel::setClan(Clan* clan) {
    if (m_clan == clan) return;
    // The old clan's signal is cut first, so it can no longer reset a model that shows another
    // clan. A null clan is allowed and gives an empty list.
    disconnect(m_watch);
    beginResetModel();
    m_clan = clan;
    endResetModel();
    if (clan)
        m_watch = connect(clan, &Clan::changed, this, [this] {
            beginResetModel();
            endResetModel();
        });
    Q_EMIT clanChanged();
}

int ClanMembersModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent has no children.
    return parent.isValid() || !m_clan ? 0 : int(m_clan->players().size());
}

QVariant ClanMembersModel::data(const QModelIndex& index, int role) const {
    if (!m_clan || !index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const auto& p = *m_clan->players()[std::size_t(index.row())];
    switch (role) {
    case MemberId:
        return p.memberId;
    case Lgn:
        return p.lgn;
    case Role:
        return int(p.clanRole);
    case RoleName:
        return ClanRoles::localizedName(p.clanRole);
    case DotColor:
        return ClanDisplay::activityColor(ClanDisplay::activity(p.lastActiveDate, m_clock()));
    case Results:
        return ClanDisplay::resultsText(p.wins, p.scored, p.diff);
    case Donated:
        return QVariant::fromValue<qlonglong>(p.donated);
    case Ovr:
        return QVariant::fromValue<qlonglong>(m_clan->proPlayerOfMember(p.memberId).ovr);
    case IsMe:
        return p.me;
    case ProBadgeImage:
        return cards::miniCardImageSource(cards::CardType::PRO);
    case ProOvrColor:
        return cards::findPresentation(cards::CardType::PRO).overallAndPositionColor;
    default:
        return {};
    }
}

QHash<int, QByteArray> ClanMembersModel::roleNames() const {
    return {{MemberId, "memberId"},
            {Lgn, "lgn"},
            {Role, "role"},
            {RoleName, "roleName"},
            {DotColor, "dotColor"},
            {Results, "results"},
            {Donated, "donated"},
            {Ovr, "ovr"},
            {IsMe, "isMe"},
            {ProBadgeImage, "proBadgeImage"},
            {ProOvrColor, "proOvrColor"}};
}

// Builds the card from the clan as it stands. Both relative texts count from the same moment, and
// an id that is no longer among the players gives an empty map.
QVariantMap ClanMembersModel::memberCardOf(const Clan& clan, const QString& memberId, const QDateTime& now,
                                           const cardviews::CardSource& source) {
    for (const auto& p : clan.players()) {
        if (p->memberId != memberId) continue;
        const auto& catalogue = source.catalogue();
        const proplayer::CardReferences refs{catalogue.nationDao, catalogue.clubDao, catalogue.leagueDao};
        const auto pro = clan.proPlayerOfMember(p->memberId);
        return QVariantMap{{"face", cardviews::cardFace(ClanDisplay::memberCard(pro, p->lgn, refs), source)},
                           {"memberId", p->memberId},
                           {"lgn", p->lgn},
                           {"roleName", ClanRoles::localizedName(p->clanRole)},
                           {"donated", QVariant::fromValue<qlonglong>(p->donated)},
                           {"ovr", QVariant::fromValue<qlonglong>(pro.ovr)},
                           {"isMe", p->me},
                           {"joinedText", ClanDisplay::joinedText(p->joiningDate, now)},
                           {"lastActiveText", ClanDisplay::lastActiveText(p->lastActiveDate, now)}};
    }
    return {};
}

// The unnamed number does not affect the result. A binding that passes a changing value is simply
// evaluated again, which renews the relative times.
QVariantMap ClanMembersModel::memberCard(const QString& memberId, int) const {
    return m_clan ? memberCardOf(*m_clan, memberId, m_clock(), cardviews::CardSource::of(this))
                  : QVariantMap();
}

// Works out what the viewer may do to a member; the default is nothing, which also covers an
// unknown viewer, an unknown member and the player's own row.
ClanMembersModel::Rights ClanMembersModel::rightsOf(const Clan& clan, const QString& memberId) {
    const ClanPlayer* viewer = clan.me();
    if (!viewer || viewer->memberId == memberId) return {};
    const ClanPlayer* member = nullptr;
    for (const auto& p : clan.players())
        if (p->memberId == memberId) {
            member = p.get();
            break;
        }
    if (!member || member->me) return {};
    Rights r;
    r.changeRole = viewer->clanRole == ClanRole::LEADER;
    // A leader may kick any other member. A co-leader may kick a plain member, but neither another
    // co-leader nor the leader.
    r.kick = viewer->clanRole == ClanRole::LEADER ||
             (viewer->clanRole == ClanRole::CO_LEADER && member->clanRole == ClanRole::MEMBER);
    return r;
}

bool ClanMembersModel::mayKick(const QString& memberId) const {
    return m_clan && rightsOf(*m_clan, memberId).kick;
}

bool ClanMembersModel::mayChangeRole(const QString& memberId) const {
    return m_clan && rightsOf(*m_clan, memberId).changeRole;
}

// ---------------------------------------------------------------- ClanOnListModel

QVariantMap ClanOnListModel::entryOf(const ClanOnListData& c) {
    const auto word = [](const std::optional<std::string>& w) -> qint64 {
        if (!w) return 0;
        // A word that is absent and one that cannot be parsed both become 0, so one bad badge or
        // kit value does not cost the list its row.
        return parsePackedWord(*w).value_or(0);
    };
    // The capacity in the members text follows from the level of upgrade 1; a missing level counts
    // as 0.
    const auto lvl1 = c.upgrade1Lvl.value_or(0);
    return QVariantMap{
        {"clanId", QString::fromStdString(c.clanId.value_or(std::string()))},
        {"name", ClanHelper::fullName(c.name1.value_or(0), c.name2.value_or(0))},
        {"members", ClanDisplay::membersText(c.membersCount.value_or(0), ClanHelper::capacity(lvl1))},
        {"leader", QString::fromStdString(c.leaderId.value_or(std::string()))},
        {"badge1", word(c.badge1)},
        {"badge2", word(c.badge2)},
        {"badge3", word(c.badge3)},
        {"kit1", word(c.kit1)},
        {"kit2", word(c.kit2)}};
}

void ClanOnListModel::setClans(const std::vector<ClanOnListData>& clans) {
    beginResetModel();
    m_rows.clear();
    for (const auto& c : clans)
        m_rows.push_back(entryOf(c));
    endResetModel();
    Q_EMIT changed();
}

// A second call while one is running is ignored. The rows of the last load stay visible until new
// ones arrive, and they also stay after an error.
void ClanOnListModel::loadRandom() {
    if (m_loading) return;
    m_loading = true;
    m_error.clear();
    Q_EMIT changed();
    QPointer<ClanOnListModel> self(this);
    clanCalls(this).getRandomOpenClans([self](const ClanOutcome<ClanListData>& o) {
        if (!self) return;
        self->m_loading = false;
        if (o.failed)
            self->m_error = networkErrorToast().text();
        else if (o.code != 0)
            self->m_error = toastForCode(ClanAction::FindById, o.code).text();
        else if (o.record && o.record->clans)
            return self->setClans(*o.record->clans);
        Q_EMIT self->changed();
    });
}

int ClanOnListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ClanOnListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size())) return {};
    const auto& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case ClanId:
        return row["clanId"];
    case Name:
        return row["name"];
    case Members:
        return row["members"];
    case Badge1:
        return row["badge1"];
    case Badge2:
        return row["badge2"];
    case Badge3:
        return row["badge3"];
    case Kit1:
        return row["kit1"];
    case Kit2:
        return row["kit2"];
    case Entry:
        return row;
    default:
        return {};
    }
}

QHash<int, QByteArray> ClanOnListModel::roleNames() const {
    return {{ClanId, "clanId"}, {Name, "name"}, {Members, "members"}, {Badge1, "badge1"}, {Badge2, "badge2"},
            {Badge3, "badge3"}, {Kit1, "kit1"}, {Kit2, "kit2"},       {Entry, "entry"}};
}

// ---------------------------------------------------------------- ClanAgeModel

int ClanAgeModel::confirm(int row) {
    const int age = ClanDisplay::wheelAge(row);
    // Stored before the signal goes out, because listeners read the age afresh through hasChatAge
    // and isChatAllowed.
    storage::StateService().setChatAge(age);
    Q_EMIT ChatAgeNotice::shared().stored();
    return age;
}

} // namespace zorv::clans

#include "badgesqml.h"
#include "customization/mykitsdao.h"
#include "kitsqml.h"

namespace zorv::clans {

ClanEditorModel::ClanEditorModel(QObject* parent)
    : QObject(parent)
    , m_kit(customization::CustomKitHelper::makeDefaultKit()) {
    m_kitModel = std::make_unique<customization::CustomKitObservableObject>(m_kit);
    connect(m_kitModel.get(), &customization::CustomKitObservableObject::kitChanged, this,
            &ClanEditorModel::edited);
    // Made outside an engine, the model draws on the module's own source; a screen's draws again
    // once its engine is known (classBegin).
    drawStart(ClanDraws{});
}

// QML calls this after creating the object and before setting its properties, so the second draw
// cannot overwrite a value given in QML.
void ClanEditorModel::classBegin() {
    drawStart(ClanDraws::of(this));
}

void ClanEditorModel::drawStart(const ClanDraws& draws) {
    // A new clan starts from a random name and one of the preset badges, drawn in this order; the
    // player may change all of it before saving.
    m_name1 = int(draws.below(std::int64_t(ClanHelper::kWordCount)));
    // The two words are drawn independently, so both may be the same. Changing the order of the
    // draws would give another start for the same source.
    m_name2 = int(draws.below(std::int64_t(ClanHelper::kWordCount)));
    m_badge =
        ui::CustomBadgeHelper::randomPresetBadge([&draws](int bound) { return int(draws.below(bound)); });
    // The old model is deleted at once here, unlike in editClan, because no view of a screen can
    // have bound to it this early.
    m_badgeModel = std::make_unique<customization::CustomBadgeObservableObject>(m_badge, int(m_badge.id));
    connect(m_badgeModel.get(), &customization::CustomBadgeObservableObject::badgeChanged, this,
            &ClanEditorModel::edited);
    // Taken last, because snapshot reads the badge and kit through their models, and both have to
    // exist by then.
    m_start = snapshot();
}

ClanEditorModel::~ClanEditorModel() = default;

// An invalid index or the value already held is ignored without a signal; setName2 and setOpen
// behave the same way.
void ClanEditorModel::setName1(int v) {
    if (!ClanHelper::validWordIndex(v) || v == m_name1) return;
    m_name1 = v;
    Q_EMIT edited();
}

void ClanEditorModel::setName2(int v) {
    if (!ClanHelper::validWordIndex(v) || v == m_name2) return;
    m_name2 = v;
    Q_EMIT edited();
}

void ClanEditorModel::setOpen(int v) {
    if ((v != 0 && v != 1) || v == m_open) return;
    m_open = v;
    Q_EMIT edited();
}

QStringList ClanEditorModel::words() const {
    return ClanTables::clanNameWords();
}

QStringList ClanEditorModel::typeNames() const {
    return ClanTables::clanTypeNames();
}

QObject* ClanEditorModel::badge() const {
    return m_badgeModel.get();
}
QObject* ClanEditorModel::kit() const {
    return m_kitModel.get();
}
qint64 ClanEditorModel::badge1() const {
    return m_badgeModel->badge1();
}
qint64 ClanEditorModel::badge2() const {
    return m_badgeModel->badge2();
}
qint64 ClanEditorModel::badge3() const {
    return m_badgeModel->badge3();
}
qint64 ClanEditorModel::kit1() const {
    return m_kitModel->data1();
}
qint64 ClanEditorModel::kit2() const {
    return m_kitModel->data2();
}

ClanEditorModel::Snapshot ClanEditorModel::snapshot() const {
    return {m_name1, m_name2, m_open, badge1(), badge2(), badge3(), kit1(), kit2()};
}

bool ClanEditorModel::isChanged() const {
    // A new clan always counts as changed, so the name and badge drawn at the start can be saved
    // untouched.
    if (!m_editing) return true;
    // Another leader's edit may have reached the clan meanwhile: what counts is the clan as it is.
    const Snapshot held = m_clan ? Snapshot{m_clan->name1(),  m_clan->name2(),  m_clan->open() == 0 ? 0 : 1,
                                            m_clan->badge1(), m_clan->badge2(), m_clan->badge3(),
                                            m_clan->kit1(),   m_clan->kit2()}
                                 : m_start;
    // Values are compared, not edits: changing the first word from 3 to 4 and back to 3 leaves
    // nothing to save.
    return !(snapshot() == held);
}

void ClanEditorModel::editClan(Clan* clan) {
    if (!clan) return;
    m_editing = true;
    m_clan = clan;
    m_name1 = clan->name1();
    m_name2 = clan->name2();
    m_open = clan->open() == 0 ? 0 : 1;
    // The editors work on their own copies: the clan changes only when the server answers.
    m_badge = *clan->customBadge();
    m_kit = *clan->customKit();
    // Views may still hold the old editors until they rebind: let them go on the event loop.
    m_badgeModel.release()->deleteLater();
    m_kitModel.release()->deleteLater();
    // Between the release above and these two lines both model pointers are null. Nothing that
    // reads badge1 or kit1 may run in that gap, so edited is emitted only at the end.
    m_badgeModel = std::make_unique<customization::CustomBadgeObservableObject>(m_badge);
    m_kitModel = std::make_unique<customization::CustomKitObservableObject>(m_kit);
    connect(m_badgeModel.get(), &customization::CustomBadgeObservableObject::badgeChanged, this,
            &ClanEditorModel::edited);
    connect(m_kitModel.get(), &customization::CustomKitObservableObject::kitChanged, this,
            &ClanEditorModel::edited);
    m_start = snapshot();
    Q_EMIT edited();
}

} // namespace zorv::clans

#include "clans/clanupgrades.h"

namespace zorv::clans {

void ClanUpgradesModel::setClan(Clan* clan) {
    if (m_clan == clan) return;
    disconnect(m_watch);
    m_clan = clan;
    // Rows are worked out on each read and not stored, so forwarding the clan's change is enough
    // to refresh them.
    if (clan) m_watch = connect(clan, &Clan::changed, this, &ClanUpgradesModel::rowsChanged);
    Q_EMIT clanChanged();
    Q_EMIT rowsChanged();
}

QVariantList ClanUpgradesModel::rows() const {
    QVariantList out;
    for (const auto& u : ClanUpgrade::makeUpgrades(m_clan)) {
        const auto level = u.currentLevel.value_or(0);
        // The price of the step from the current level to the next. When there is none, the map
        // below says 0, so a 0 there does not mean a free upgrade.
        const auto price = ClanUpgrade::priceFrom(level);
        // At level 2 of 5, levelText is "2/5", bonus describes level 2 and nextBonus level 3.
        // nextBonus is filled in at the highest level too, so a view should look at maxed before
        // showing it.
        out << QVariantMap{
            {"upgradeNum", QVariant::fromValue<qlonglong>(*u.upgradeNum)},
            {"name", base::Localization::text(*u.nameRes)},
            {"image", *u.imgRes},
            {"level", QVariant::fromValue<qlonglong>(level)},
            {"levelText", QString::number(level) + QLatin1Char('/') + QString::number(u.maxLevel())},
            {"bonus", ClanBonus::localizedText(level, u.clanBonus1)},
            {"nextBonus", ClanBonus::localizedText(level + 1, u.clanBonus1)},
            {"price", QVariant::fromValue<qlonglong>(price.value_or(0))},
            {"maxed", u.isMaxed()}};
    }
    return out;
}

QStringList ClanTables::clanNameWords() {
    // Built on the first call and kept; later calls return a cheap shared copy. The order follows
    // ClanHelper::words().
    static const QStringList words = [] {
        QStringList out;
        for (const char* w : ClanHelper::words())
            out << QString::fromLatin1(w);
        return out;
    }();
    return words;
}

QStringList ClanTables::clanTypeNames() {
    return ClanHelper::typeNames();
}

// Passes the wheels' rows on in the order given. An entry that is not a number becomes row 0
// instead of stopping the sum.
qint64 ClanWheels::amount(const QVariantList& rows) {
    std::vector<int> r;
    for (const auto& v : rows)
        r.push_back(v.toInt());
    return ClanDisplay::wheelAmount(r);
}

} // namespace zorv::clans
