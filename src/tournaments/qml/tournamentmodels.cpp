/*
 * Backs the online tournament screens: the open list, the trophy cabinet, the entry with its
 * squad, the knockout bracket and the prize table. A tournament travels between them as a row map:
 * choose returns one, setTournament reads it, placed sends it on with a room, and open starts the
 * bracket from it. The bracket listens to the room through a Relay that feeds a TournamentRun;
 * playNext builds a replay of the room's score and finishMatch records the round. Cloud answers
 * arrive later, so callbacks check a shared flag, a weak pointer or a QPointer before they touch
 * their object.
 */
#include "tournamentmodels.h"

#include "backend/inputchecks.h"
#include "base/localization.h"
#include "cards/cardpresentation.h"
#include "cards/lookimages.h"
#include "cloud/gamekithelper.h"
#include "cloud/networkmanager.h"
#include "match/matchsimulator.h"
#include "online/onlinecontext.h"
#include "online/proentry.h"
#include "online/squadbuffers.h"
#include "packs/playerstats.h"
#include "rewards/eventservice.h"
#include "sbc/sbcmodels.h"
#include "sbc/sbcservice.h"
#include "squad/savedsquads.h"
#include "squad/simulatorsquad.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"
#include "tournaments/tournamentscontext.h"

#include "tournaments/tournamentslog.h"
#include <QDateTime>
#include <QDebug>
#include <QPointer>

namespace zorv::tournaments {

using base::Localization;

namespace {

QString statusKeyOf(TournamentStatus s) {
    return tournamentStatusText(s);
}

// A side's club badge; "club_0" while the real content is not allowed.
QVariantMap matchRow(const BracketMatch& m, bool real) {
    return bracketMatchRow(
        m, [real](const Participant& p) { return QStringLiteral("club_%1").arg(real ? p.clubId : 0); });
}

// Reads back the fields that tournamentRow writes; the requirement text and mini cards are derived
// and are ignored. A missing key leaves the field at its default. A row made from a tournament
// without a name carries an empty string, so the name comes back set but empty, and users of it
// have to test for both.
ActiveTournament fromRow(const QVariantMap& row) {
    ActiveTournament t;
    if (row.contains(QStringLiteral("num"))) t.num = row.value(QStringLiteral("num")).toLongLong();
    if (row.contains(QStringLiteral("name"))) t.name = row.value(QStringLiteral("name")).toString();
    if (row.contains(QStringLiteral("cardImg"))) t.cardImg = row.value(QStringLiteral("cardImg")).toString();
    const int s = row.value(QStringLiteral("status")).toInt();
    // The range is checked before the cast, so 3 is taken as it is while 7 or -1 becomes
    // READY_TO_ADD. A missing status reads as 0.
    t.status = s >= 0 && s <= 5 ? static_cast<TournamentStatus>(s) : TournamentStatus::READY_TO_ADD;
    const auto room = row.value(QStringLiteral("room")).toString();
    if (!room.isEmpty()) t.room = room;
    return t;
}

} // namespace

// With full content the list passes through unchanged. Otherwise the tournaments numbered 2 and 20
// remain, in their order, and one without a number is dropped: 1, 2, 5, 20 becomes 2, 20.
std::vector<ActiveTournament> filterForContent(std::vector<ActiveTournament> list, bool fullContentAllowed) {
    if (fullContentAllowed) return list;
    std::vector<ActiveTournament> out;
    for (auto& t : list)
        if (t.num && (*t.num == 2 || *t.num == 20)) out.push_back(std::move(t));
    return out;
}

// Flattens the optionals for QML, which gets a value under each key: 0 for a missing number, "t0"
// for a missing card image and an empty string for a missing name or room. The status goes out as
// a plain int for fromRow and as a text key for display.
QVariantMap tournamentRow(const ActiveTournament& t) {
    // The cell's line: the first requirement as it reads without a squad.
    const auto requirements = t.getRequirements();
    QVariantList miniCards;
    for (const auto type : t.allowedCards)
        miniCards.push_back(cards::miniCardImageSource(type));
    return {{QStringLiteral("requirementText"),
             requirements.empty() ? QString() : requirements.front()->description(nullptr)},
            {QStringLiteral("miniCards"), miniCards},
            {QStringLiteral("num"), static_cast<qint64>(t.num.value_or(0))},
            {QStringLiteral("name"), t.name.value_or(QString())},
            {QStringLiteral("cardImg"), t.cardImg.value_or(QStringLiteral("t0"))},
            {QStringLiteral("status"), static_cast<int>(t.status)},
            {QStringLiteral("statusKey"), statusKeyOf(t.status)},
            {QStringLiteral("room"), t.room.value_or(QString())}};
}

// ----- the open list -----

std::function<std::int64_t()>& ActiveTournamentsObservableObject::clock() {
    // Callers get a reference to one shared function, so assigning to it replaces the time source
    // for all the lists at once. The default counts whole seconds since the epoch, the unit that
    // m_secondsLeft is added to.
    static std::function<std::int64_t()> c = [] { return QDateTime::currentSecsSinceEpoch(); };
    return c;
}

ActiveTournamentsObservableObject::ActiveTournamentsObservableObject(QObject* parent)
    : QObject(parent) {}

// A context set on the object wins over the one looked up through it.
const TournamentsContext& ActiveTournamentsObservableObject::context() const {
    return m_context ? *m_context : TournamentsContext::of(this);
}

QVariantList ActiveTournamentsObservableObject::activeTournaments() const {
    QVariantList out;
    for (const auto& t : m_list)
        out.push_back(tournamentRow(t));
    return out;
}

// Picking a finished tournament opens it for a new entry: its status is reset in the list first,
// so the returned row already says READY_TO_ADD. An index outside the list gives an empty map.
QVariantMap ActiveTournamentsObservableObject::choose(int index) {
    if (index < 0 || index >= static_cast<int>(m_list.size())) return {};
    auto& t = m_list[static_cast<std::size_t>(index)];
    if (t.status == TournamentStatus::FINISHED) {
        t.status = TournamentStatus::READY_TO_ADD;
        // Told later: the tapped cell is rebuilt from the list, not under its own tap.
        QMetaObject::invokeMethod(this, &ActiveTournamentsObservableObject::changed, Qt::QueuedConnection);
    }
    return tournamentRow(t);
}

bool ActiveTournamentsObservableObject::fullContentAllowed() const {
    return context().fullContentAllowed();
}

// Loads in three steps, each of which can end the load: a local check of the player, the sign-in,
// then the list itself. Each way out clears m_inProgress and emits changed, since a flag left set
// would keep the screen waiting.
void ActiveTournamentsObservableObject::authenticateAndLoad() {
    m_inProgress = true;
    Q_EMIT changed();
    if (!cloud::GameKitHelper::isLocalPlayerIdentified()) {
        m_inProgress = false;
        m_error = Localization::text(QStringLiteral("not_logged_game_center"));
        Q_EMIT changed();
        return;
    }
    // The callbacks copy this shared flag and test it before using this, because an answer can
    // come after the object is gone. The cloud access is captured by reference and has to outlive
    // the request.
    auto alive = m_alive;
    auto& dao = *context().cloud;
    dao.signIn([this, alive, &dao](bool signedIn) {
        if (!*alive) return;
        if (!signedIn) {
            // A refused gate ends the load: the error shows, and the next appearance loads again.
            m_error = Localization::text(QStringLiteral("gamehelper_sign_in_failed"));
            m_inProgress = false;
            Q_EMIT changed();
            return;
        }
        qCInfo(lcTournaments) << "Retrieve tournament list";
        dao.getTournaments(
            [this, alive](RetrieveTournamentResult r, auto list, std::int64_t seconds, QString uid) {
                if (*alive) applyList(r, std::move(list), seconds, uid);
            });
    });
}

// Puts one server answer into the list state. An outdated version or maintenance sets the error
// and keeps the rows already shown, while a network error empties them. The countdown moves only
// with a good answer, so a failure leaves the earlier one running.
void ActiveTournamentsObservableObject::applyList(RetrieveTournamentResult result,
                                                  std::optional<std::vector<ActiveTournament>> list,
                                                  std::int64_t secondsLeft, const QString& uid) {
    switch (result) {
    case RetrieveTournamentResult::OLD_VERSION:
        m_error = Localization::text(QStringLiteral("please_update"));
        break;
    case RetrieveTournamentResult::MAINTENANCE:
        m_error = Localization::text(QStringLiteral("server_down_tournament"));
        break;
    case RetrieveTournamentResult::ERROR:
        m_error = Localization::text(QStringLiteral("network_error"));
        m_list.clear();
        break;
    case RetrieveTournamentResult::OK:
        // The list is optional even in a good answer; a missing one counts as empty.
        m_list =
            filterForContent(list.value_or(std::vector<ActiveTournament>{}), context().fullContentAllowed());
        m_secondsLeft = secondsLeft;
        // Taken on arrival of the answer: secondsLeft counts from here, and isRefreshNeeded and
        // remainingTimeText both add the two.
        m_lastRequestTime = clock()();
        // open and attach read this uid back from the cloud access to tell the run which
        // participant is the player.
        context().cloud->setServerUid(uid);
        // A good answer replaces an earlier failure's text.
        m_error.clear();
        break;
    }
    m_inProgress = false;
    Q_EMIT changed();
}

bool ActiveTournamentsObservableObject::isRefreshNeeded() const {
    if (m_inProgress) return true;
    // With an answer at 1000 and 60 seconds left, 1059 leaves 1 and the list still holds; at 1060
    // nothing is left and a refresh is due.
    return m_lastRequestTime + m_secondsLeft - clock()() < 1;
}

// The time left is worked out on each call, so the text moves on without a new request.
// remainingTime picks both the phrase and the number that goes into it.
QString ActiveTournamentsObservableObject::remainingTimeText() const {
    const auto c = remainingTime(m_lastRequestTime + m_secondsLeft - clock()());
    return Localization::format(c.key, {QVariant::fromValue(c.value)});
}

// ----- the trophy cabinet -----

TrophiesObservableObject::TrophiesObservableObject(QObject* parent)
    : QObject(parent) {}

// Shows progress first, then asks the cloud for the player's trophies. Without an identified
// player no request is sent and the cabinet is emptied, so it does not go on showing an earlier
// load.
void TrophiesObservableObject::loadTrophies() {
    m_inProgress = true;
    Q_EMIT changed();
    if (!cloud::GameKitHelper::isLocalPlayerIdentified()) {
        m_inProgress = false;
        m_error = Localization::text(QStringLiteral("not_logged_game_center"));
        m_trophies.clear();
        Q_EMIT changed();
        return;
    }
    auto alive = m_alive;
    TournamentsContext::of(this).cloud->getTournamentTrophies([this, alive](auto received) {
        if (*alive) applyTrophies(received);
    });
}

// No value means the request failed; an empty list is a good answer from a player without
// trophies. The old rows go in both cases.
void TrophiesObservableObject::applyTrophies(const std::optional<std::vector<Trophy>>& received) {
    m_trophies.clear();
    if (!received) {
        m_error = Localization::text(QStringLiteral("network_error"));
        m_inProgress = false;
        Q_EMIT changed();
        return;
    }
    const auto& context = TournamentsContext::of(this);
    const auto* catalogue = context.catalogue;
    // With a catalogue the rows are the received trophies merged into it; without one they are
    // shown as received.
    const auto rows = catalogue ? mergeTrophies(*catalogue, *received) : *received;
    for (const auto& t : rows)
        m_trophies.push_back(QVariantMap{{QStringLiteral("id"), static_cast<qint64>(t.id)},
                                         {QStringLiteral("trophyFile"), t.trophyFile},
                                         {QStringLiteral("trophyName"), t.trophyName},
                                         {QStringLiteral("cnt"), static_cast<qint64>(t.cnt)}});
    // Counted from what the server sent, not from the merged rows. A failed load returns before
    // this and leaves the counter alone.
    if (context.setTrophyCounter) context.setTrophyCounter(trophyCount(*received));
    m_inProgress = false;
    Q_EMIT changed();
}

// ----- entering -----

TournamentEntryObservableObject::TournamentEntryObservableObject(QObject* parent)
    : QObject(parent) {
    // The cloud access holds the callback weakly; this object outlives none of its starts.
    m_self = std::shared_ptr<StartTournamentCallBack>(this, [](StartTournamentCallBack*) {});
    // Every change on the pitch is checked against the requirements again.
    connect(&m_squad, &squad::SquadModel::changed, this, &TournamentEntryObservableObject::changed);
}

// m_self has a deleter that does nothing, so resetting it frees no memory; it makes the weak
// references held elsewhere expire. The listening task is stopped first, while the object is still
// whole.
TournamentEntryObservableObject::~TournamentEntryObservableObject() {
    if (m_task) m_task->stopListening();
    m_self.reset();
}

// Takes the tournament to enter. The catalogue's definition, when there is one, replaces the row's
// fields, but status and room belong to the player's entry and are always copied from the row.
// m_tournament has to be set before loadSquad and useFilters, which read it without a check.
void TournamentEntryObservableObject::setTournament(const QVariantMap& row) {
    const auto t = fromRow(row);
    const auto* catalogue = TournamentsContext::of(this).catalogue;
    const auto* def = catalogue && t.num ? catalogue->findTournament(*t.num) : nullptr;
    m_tournament = def ? ActiveTournament::fromDef(*def) : t;
    m_tournament->status = t.status;
    m_tournament->room = t.room;
    loadSquad();
    useFilters();
    Q_EMIT changed();
}

namespace {
// The player's own squad, the one the club screen edits.
const QString kSavedSquadCode = QStringLiteral("friendly");
} // namespace

// The squad is kept by tournament name, so a name "Cup" gives "tournament_Cup", and two
// tournaments of the same name share one squad.
QString TournamentEntryObservableObject::savedSquadCode(const QString& tournamentName) {
    return QStringLiteral("tournament_") + tournamentName;
}

// Fills the pitch in one of three ways: an empty 3-4-3 for a tournament without a name, the squad
// kept under its code, or the player's saved squad as a starting point.
void TournamentEntryObservableObject::loadSquad() {
    const auto& context = squad::SquadContext::of(this);
    if (!m_tournament->name || m_tournament->name->isEmpty()) {
        // Nothing to keep it under: an unsaved squad for this visit.
        qCWarning(lcTournaments).noquote() << "A tournament without a name; its squad is not kept";
        m_squad.setSquad(std::make_shared<squad::SquadBuilder>(
            context.formations->formation(QStringLiteral("3-4-3")), false));
        return;
    }
    // The squad kept for this tournament, of the player's own cards. A card since put on the
    // market loads as an empty slot, as a sold one does.
    auto sources = context.sources();
    // Wraps the ownedCard lookup of the copied sources; the context's own stays as it is. A null
    // result stands for a card the player cannot field, be it missing or on sale.
    sources.ownedCard = [&context](std::int64_t inventoryId) -> std::shared_ptr<const cards::SBCard> {
        auto card = context.ownedCard ? context.ownedCard(inventoryId) : nullptr;
        if (card && context.isOnSale && context.isOnSale(*card)) return nullptr;
        return card;
    };
    const auto code = savedSquadCode(*m_tournament->name);
    if (squad::SquadInventoryDao::findSquad(code)) {
        m_squad.setSquad(squad::SquadPersistorImpl::loadSavedSquad(code, false, false, true, sources));
        return;
    }
    // Nothing kept for this tournament yet: the pitch starts from the player's saved squad, and
    // the first edit keeps it under the tournament's code (the saved squad itself stays as it is).
    auto start = squad::SquadPersistorImpl::loadSavedSquad(kSavedSquadCode, false, false, true, sources);
    // The persistor is swapped before the model receives the squad, so an edit on the pitch cannot
    // be written under the saved squad's code.
    start->setSquadPersistor(std::make_shared<squad::SquadPersistorImpl>(code, true));
    m_squad.setSquad(std::move(start));
}

// Ties the card picker to the tournament's filters. Runs again for each tournament set, so it has
// to undo the previous link before it makes a new one.
void TournamentEntryObservableObject::useFilters() {
    FilterCatalogues catalogues;
    if (const sbc::SBCService* service = sbc::Challenges::of(this).service) {
        const sbc::SBCCatalogues c = service->catalogues();
        catalogues = {&c.nationDao, &c.leagueDao, &c.clubDao};
    }
    // Without this, a change to the previous tournament's filters would go on refreshing the
    // picker.
    disconnect(m_filtersConnection);
    // The game's cache, found through the engine; without one, this screen's own.
    cardviews::FiltersCache* cache = cardviews::FilterStates::of(this).cache;
    m_filters = tournamentFilters(*m_tournament, catalogues, cache ? *cache : m_ownFilters);
    if (!m_filters) {
        // No filters for this tournament: the predicate left by an earlier one has to be cleared,
        // or its limits would still apply.
        m_cardFilter.setPredicate({});
        return;
    }
    // The predicate captures this pointer rather than the object, so it goes on reading the
    // filters it was made with even when m_filters is set anew.
    cardviews::CardFiltersInfo* filters = m_filters;
    m_cardFilter.setPredicate([filters](const cards::SBCard& card) { return filtersAdmit(*filters, card); });
    // The cached state outlives this screen; a change to it lists the picker's cards again.
    m_filtersConnection = connect(m_filters, &cardviews::CardFiltersInfo::changed, &m_cardFilter,
                                  &squad::CardPickerFilter::changed);
}

// One row per requirement, worded for the present squad. Text and outcome each go out under two
// keys with the same value. Without a squad the text is still given and the requirement counts as
// unmet.
QVariantList TournamentEntryObservableObject::requirements() const {
    QVariantList out;
    if (!m_tournament) return out;
    const auto& squad = m_squad.squad();
    for (const auto& r : m_tournament->getRequirements()) {
        const QString text = r->description(squad.get());
        const bool met = squad && r->isFulfilled(*squad);
        out.push_back(QVariantMap{{QStringLiteral("text"), text},
                                  {QStringLiteral("met"), met},
                                  {QStringLiteral("description"), text},
                                  {QStringLiteral("finished"), met}});
    }
    return out;
}

// Decides whether start may send the squad: there has to be a tournament, eleven starters, a real
// card in each slot, and each requirement fulfilled.
bool TournamentEntryObservableObject::requirementsMet() const {
    if (!m_tournament) return false;
    const auto& squad = m_squad.squad();
    if (!squad || squad->startingCardIds().size() != 11) return false;
    // Eleven cards; the player's own pro card may be one of them, once.
    int proCards = 0;
    const auto ids = squad->startingCardIds();
    for (int slot = 0; slot < static_cast<int>(ids.size()); ++slot) {
        const auto id = ids[static_cast<std::size_t>(slot)];
        const auto& card = squad->cardAt(slot);
        // Both the id and the card must say it is the pro card. It then skips the id check below;
        // a second one fails the squad at once. A slot with the pro id but another card falls
        // through and is judged by its id like the rest.
        if (id == online::kProCardId && card && card->proPlayer()) {
            if (++proCards > 1) return false;
            continue;
        }
        // An id of zero or less is no card to enter with, so one such slot among eleven is enough
        // to refuse.
        if (id <= 0) return false;
    }
    for (const auto& r : m_tournament->getRequirements())
        if (!r->isFulfilled(*squad)) return false;
    return true;
}

// Checks the squad, packs it into a QueuePlayer and asks the cloud for a place. The answer comes
// back through onRoomStatus or onFailed. A second call while connecting does nothing, so one tap
// too many does not queue the player twice.
void TournamentEntryObservableObject::start() {
    if (m_connecting || !m_tournament || !m_tournament->num) return;
    m_error.clear();
    if (!requirementsMet()) {
        m_error = Localization::text(QStringLiteral("tour_requirements_unmet"));
        Q_EMIT changed();
        return;
    }
    const auto& online = online::OnlineContext::of(this);
    const auto& squad = m_squad.squad();
    QueuePlayer entry;
    // The hooks of the online context may be empty; each is tested, and the entry then goes
    // without that detail, with an empty name or badge 0.
    entry.n = online.displayName ? online.displayName() : QString();
    if (squad->formation() && squad->formation()->name) entry.f = *squad->formation()->name;
    entry.p = squad->startingCardIds();
    entry.c = online.badgeId ? online.badgeId() : 0;
    if (online.kit) {
        const auto [k1, k2] = online.kit();
        entry.k = k1;
        entry.k2 = k2;
    }
    std::vector<std::int64_t> buffer;
    if (online.evolutionInfos)
        for (const auto v : online::buildEvolutionBuffer(*squad, online.evolutionInfos()))
            buffer.push_back(v);
    // Assigned even when empty: without an evolutionInfos hook the entry carries an empty list.
    entry.ev = buffer;
    // The server rates the pro card itself; the avatar's words and its position go along.
    entry.withPro = squad->hasProPlayer();
    if (entry.withPro) {
        if (online.proPlayerPayload) entry.pro = online.proPlayerPayload();
        // The pro player's own position, not the slot it was put in.
        const auto& context = squad::SquadContext::of(this);
        // Written after the payload has been assigned, since the assignment would overwrite it.
        // Without a pro card, or with an empty position, the payload stays as the hook made it.
        if (const auto pro = context.proPlayerCard ? context.proPlayerCard() : nullptr;
            pro && !pro->sbPosition().isEmpty())
            entry.pro["proPosition"] = pro->sbPosition().toStdString();
    }
    // Set before the request, so an answer delivered during the call can clear it without being
    // overwritten afterwards.
    m_connecting = true;
    Q_EMIT changed();
    m_task = TournamentsContext::of(this).cloud->startTournament(*m_tournament->num, m_self, entry);
}

// Stops waiting for a room. Clearing m_connecting lets start be called again; the squad and the
// tournament stay as they are.
void TournamentEntryObservableObject::cancel() {
    if (m_task) m_task->stopListening();
    m_task.reset();
    m_connecting = false;
    Q_EMIT changed();
}

// Ends a successful wait. A missing or malformed room id is treated as a network error, so placed
// is never emitted without a valid room.
void TournamentEntryObservableObject::onRoomStatus(const RoomStatus& status) {
    m_connecting = false;
    m_task.reset();
    if (!status.r || !backend::isValidId(status.r->toStdString())) {
        m_error = Localization::text(QStringLiteral("network_error"));
        Q_EMIT changed();
        return;
    }
    // Room and status go into a copy; m_tournament keeps the state it was set with.
    auto t = *m_tournament;
    t.room = status.r;
    // An answer without a status means the room is still filling.
    t.status = status.s ? static_cast<TournamentStatus>(*status.s) : TournamentStatus::WAIT_FOR_PLAYERS;
    // changed goes out ahead of placed, so the connecting state is cleared before the screen moves
    // on to the bracket.
    Q_EMIT changed();
    Q_EMIT placed(tournamentRow(t));
}

void TournamentEntryObservableObject::onProPlayerResult(const nlohmann::json& answer) {
    // The server holds another pro player than this device: its record replaces the local one.
    if (const auto& apply = TournamentsContext::of(this).applyProPlayerResult) apply(answer);
}

// Ends a failed wait. Dropping the task and the connecting flag makes another start possible, and
// the reason picks the text shown.
void TournamentEntryObservableObject::onFailed(FailedReason reason) {
    m_connecting = false;
    m_task.reset();
    switch (reason) {
    case FailedReason::TIMEOUT:
        m_error = Localization::text(QStringLiteral("tour_start_timeout"));
        break;
    case FailedReason::NOT_FINISHED:
        m_error = Localization::text(QStringLiteral("tour_not_finished"));
        break;
    case FailedReason::NETWORK_ERROR:
        m_error = Localization::text(QStringLiteral("network_error"));
        break;
    }
    Q_EMIT changed();
}

// ----- the knockout bracket -----

// Hands the room listener's documents to the current run and tells the screen.
class TournamentObservableObject::Relay : public RetrievePlayersCallBack {
public:
    // The relay owns its run but only watches its owner. A late document therefore still lands in
    // the run it was meant for, even when attach has since given the screen a new one or the
    // screen is gone.
    Relay(TournamentObservableObject* owner, std::shared_ptr<TournamentRun> run)
        : m_owner(owner)
        , m_run(std::move(run)) {}
    void playerAdded(int seat, ParticipantPtr p) override {
        m_run->playerAdded(seat, std::move(p));
        if (m_owner) Q_EMIT m_owner->changed();
    }
    void scoresArrived(const std::vector<Score>& s) override {
        m_run->scoresArrived(s);
        if (m_owner) Q_EMIT m_owner->changed();
    }
    // The screen is not told here; the next player or score to arrive emits changed.
    void roomStartedOver() override { m_run->roomStartedOver(); }
    void roomInvalid(const QString& reason) override {
        m_run->roomInvalid(reason);
        if (m_owner) Q_EMIT m_owner->changed();
    }

private:
    QPointer<TournamentObservableObject> m_owner;
    std::shared_ptr<TournamentRun> m_run;
};

TournamentObservableObject::TournamentObservableObject(QObject* parent)
    : QObject(parent) {}

// Stops the room listener, so no more documents are asked for on behalf of a closed screen.
TournamentObservableObject::~TournamentObservableObject() {
    detach();
}

const TournamentsContext& TournamentObservableObject::context() const {
    return m_context ? *m_context : TournamentsContext::of(this);
}

// Switches the screen to another tournament. The old listener has to go first, because attach
// returns at once while one is active. As in setTournament, the catalogue's definition is
// preferred, with status and room taken from the row.
void TournamentObservableObject::open(const QVariantMap& tournament) {
    detach();
    auto t = fromRow(tournament);
    const auto& ctx = context();
    const auto* catalogue = ctx.catalogue;
    if (const auto* def = catalogue && t.num ? catalogue->findTournament(*t.num) : nullptr) {
        auto full = ActiveTournament::fromDef(*def);
        full.status = t.status;
        full.room = t.room;
        t = full;
    }
    // attach makes its own run from this one's tournament; this one carries the tournament there.
    m_run = std::make_shared<TournamentRun>(t, ctx.cloud->serverUid().value_or(QString()), ctx.run);
    m_lastResult.clear();
    attach();
}

// Starts listening to the room, and does nothing when no tournament is open or a listener is
// already active. The run comes first, then the relay that feeds it, then the task that feeds the
// relay.
void TournamentObservableObject::attach() {
    if (!m_run || listening()) return;
    // A new listener reports every document again, so the run starts afresh from the status it
    // reached: the watched rounds stay watched.
    const auto& ctx = context();
    m_run = std::make_shared<TournamentRun>(m_run->activeTournament(),
                                            ctx.cloud->serverUid().value_or(QString()), ctx.run);
    m_relay = std::make_shared<Relay>(this, m_run);
    m_task = ctx.cloud->listenRoomPlayers(m_run->activeTournament().room.value_or(QString()), m_relay);
    Q_EMIT changed();
}

// Stops the listener but keeps m_run, so the bracket can still be shown and a later attach picks
// up its tournament and status.
void TournamentObservableObject::detach() {
    if (m_task) m_task->stopListening();
    m_task.reset();
}

namespace {
bool deviceOnline(const TournamentsContext& ctx) {
    // A hook in the context takes precedence over the shared network manager.
    return ctx.networkAvailable ? ctx.networkAvailable() : cloud::NetworkManager::shared().isAvailable();
}
} // namespace

// Opens the player's next match, or settles it without a screen. The refusals come first and leave
// the round unplayed: a match already open, a card that is not known here, no network, no replay
// to prepare. After that the squads are rebuilt and simulated towards the room's score; if any
// part of that fails, the bare score is recorded.
void TournamentObservableObject::playNext() {
    if (!m_run || m_matchStart) return;
    // A card this installation lacks: this match is not played; the room stays as it is.
    if (m_run->state() == TournamentRun::State::READY && m_run->hasUnknownOpponentCard()) {
        m_shouldUpgradeApp = true;
        Q_EMIT changed();
        return;
    }
    if (!deviceOnline(context())) {
        m_networkToast = true;
        Q_EMIT changed();
        return;
    }
    const auto replay = m_run->prepareReplay();
    if (!replay) {
        Q_EMIT changed();
        return;
    }
    // Both devices rebuild the match from the same squads, the sum of the seeds and the two uids,
    // so each sees the same events ending in the room's score.
    const auto& online = online::OnlineContext::of(this);
    const auto& cat = online.catalogues;
    const auto me = m_run->bracket().myTeam();
    // Cleared before the attempt: if the squads cannot be rebuilt, m_setup may still hold an
    // earlier match, and recordRound would otherwise credit that match's statistics again.
    m_mySquad.reset();
    if (cat.cards && cat.formations && online.cardDao && me) {
        auto mine = makeChampionSquad(*cat.formations, *cat.cards, *me, cat.evolutions, cat.proCard);
        auto theirs =
            makeChampionSquad(*cat.formations, *cat.cards, *replay->opponent, cat.evolutions, cat.proCard);
        if (mine && theirs) {
            match::MatchSimulator sim(
                std::make_shared<squad::SimulatorSquadFromBuilder>(mine, *online.cardDao),
                std::make_shared<squad::SimulatorSquadFromBuilder>(theirs, *online.cardDao), replay->seed,
                replay->myUid, replay->opponentUid);
            // The score is fixed beforehand, so the simulation only finds events that lead to it.
            // No result drops through to the fallback at the end.
            if (auto result = sim.simulateWithFixedScore({replay->score.goals1, replay->score.goals2})) {
                const auto team = [](const Participant& p, squad::SquadBuilderPtr squad) {
                    match::TeamSquad t;
                    // Other players' names are shown as plain text by the match screen.
                    t.teamName = p.name;
                    t.badgeId = p.clubId;
                    t.squadBuilder = std::move(squad);
                    t.kitId = p.kitId.value_or(0);
                    t.kitCdId = p.kitCdId.value_or(0);
                    t.tieBreakId = p.uid;
                    return t;
                };
                m_mySquad = mine;
                auto simulation = std::make_shared<match::MatchSimulation>(team(*me, mine),
                                                                           team(*replay->opponent, theirs));
                // The finished result plays back minute by minute; nothing is simulated live.
                result->interactive = false;
                // Deferred, because QML or the old setup's own callback may still be using it.
                if (m_setup) m_setup->deleteLater();
                // The round's title is taken now, while the run still stands at this round;
                // recording the result moves it on.
                m_setup = new matchview::MatchSetup(Localization::text(m_run->statusText()),
                                                    std::move(simulation), result, this);
                m_setup->friendly = false;
                // The setup can finish after the screen has closed; the QPointer is null by then
                // and the call is skipped.
                QPointer<TournamentObservableObject> self(this);
                m_setup->onFinish = [self](const match::MatchSimulationResult&) {
                    if (self) self->finishMatch();
                };
                // An advert after a won quarter-final only.
                m_showAd = result->goals1 > result->goals2 && m_run->bracket().currentRound() == 1;
                m_matchStart = true;
                Q_EMIT changed();
                return;
            }
        }
    }
    // The squads cannot be rebuilt here: the room's score stands as the result.
    recordRound(replay->score.goals1, replay->score.goals2);
    Q_EMIT changed();
}

// Called when the replay ends, by the setup or by the screen. Needs the network again, as it may
// have gone during the match. The setup is kept when offline, so a later call records the same
// result.
void TournamentObservableObject::finishMatch() {
    // The prepared replay's result is what is recorded, whatever the caller saw.
    if (!m_run || !m_setup || !m_setup->result) return;
    if (!deviceOnline(context())) {
        // The round stays unrecorded; the player finishes again once online.
        m_networkToast = true;
        Q_EMIT changed();
        return;
    }
    recordRound(m_setup->result->goals1, m_setup->result->goals2);
    Q_EMIT changed();
}

// Books one round, from a watched replay or from the bare score. The text is written before the
// once-only check, which does no harm, since a repeated end writes the same score.
void TournamentObservableObject::recordRound(int goalsMine, int goalsTheirs) {
    m_lastResult = QStringLiteral("%1 - %2").arg(goalsMine).arg(goalsTheirs);
    // Once per round: a second end of the same replay pays and reports nothing.
    if (!m_run->finishRound(goalsMine, goalsTheirs)) return;
    const auto& hooks = context().run;
    // m_mySquad is set only when the replay was built, so a round settled by the bare score counts
    // no appearances and does not call matchPlayed.
    if (m_mySquad && m_setup && m_setup->result) {
        // The owned starters' appearances, goals and cards, as after every other played match.
        if (const auto& lookup = online::OnlineContext::of(this).inventoryIdOfCard)
            packs::PlayerStatsService(lookup).recordMatchStats(
                online::matchStatsInput(*m_mySquad, *m_setup->result));
        if (hooks.matchPlayed) hooks.matchPlayed(*m_mySquad, *m_setup->result);
    }
    // Released after the statistics have used it, so that it cannot be credited to another round.
    m_mySquad.reset();
    // The cup after the final is won, tested once the round has moved the bracket on.
    if (m_run->hasWonTournament()) m_showCup = true;
}

// An unchanged value emits nothing, which keeps a QML binding that writes back from going round in
// circles. The other setters follow the same rule.
void TournamentObservableObject::setMatchStart(bool start) {
    if (m_matchStart == start) return;
    m_matchStart = start;
    Q_EMIT changed();
}

void TournamentObservableObject::setShowCup(bool show) {
    if (m_showCup == show) return;
    m_showCup = show;
    Q_EMIT changed();
}

void TournamentObservableObject::setShouldUpgradeApp(bool show) {
    if (m_shouldUpgradeApp == show) return;
    m_shouldUpgradeApp = show;
    Q_EMIT changed();
}

// The pairing to show before kick-off, empty until the run is ready, the seats are filled and an
// opponent is known. With a seat still open the row could show a pairing that is not complete.
QVariantMap TournamentObservableObject::nextMatch() const {
    if (!m_run || m_run->state() != TournamentRun::State::READY || playerCount() < Bracket::kSeats) return {};
    const auto* m = m_run->bracket().currentMatch();
    return m && m_run->bracket().getNextOpponent() ? matchRow(*m, context().fullContentAllowed())
                                                   : QVariantMap{};
}

void TournamentObservableObject::setShowNetworkErrorToast(bool show) {
    if (m_networkToast == show) return;
    m_networkToast = show;
    Q_EMIT changed();
}

// Empty until a tournament has been opened, or when it has no card image; the "t0" that
// tournamentRow falls back to is not used here.
QString TournamentObservableObject::cupImage() const {
    return m_run ? m_run->activeTournament().cardImg.value_or(QString()) : QString();
}

QString TournamentObservableObject::tournamentName() const {
    return m_run ? m_run->activeTournament().name.value_or(QString()) : QString();
}

QVariantList TournamentObservableObject::matches() const {
    QVariantList out;
    if (!m_run) return out;
    // Read once for the whole list, so the badges in one answer are either all real or all
    // "club_0".
    const bool real = context().fullContentAllowed();
    for (const auto& m : m_run->bracket().matches())
        out.push_back(matchRow(m, real));
    return out;
}

QVariantMap TournamentObservableObject::finalMatch() const {
    if (!m_run) return {};
    return matchRow(m_run->bracket().finalMatch(), context().fullContentAllowed());
}

// Named only while the run is ready. In other states the answer is empty, even if the bracket
// could already name someone.
QString TournamentObservableObject::opponentName() const {
    if (!m_run || m_run->state() != TournamentRun::State::READY) return {};
    const auto o = m_run->bracket().getNextOpponent();
    return o ? o->name : QString();
}

// One general text for whatever reason the room gave; the reason itself stays with the run.
QString TournamentObservableObject::error() const {
    if (!m_run || m_run->state() != TournamentRun::State::ERROR) return {};
    return Localization::text(QStringLiteral("tour_room_error"));
}

// The connectors between the matches, as lists of x and y points. They are worked out from an
// empty bracket made here, so they do not depend on the open run and can be drawn before one
// exists.
QVariantList TournamentObservableObject::lines() const {
    const Bracket layout(TournamentStatus::READY_TO_ADD, QString());
    QVariantList out;
    for (const auto& stroke : connectorLines(layout.matches(), 1, 1, 0.18, 0.14).strokes) {
        QVariantList points;
        for (const auto& [x, y] : stroke)
            points.push_back(QVariantMap{{QStringLiteral("x"), x}, {QStringLiteral("y"), y}});
        out.push_back(points);
    }
    return out;
}

// Empty until the tournament is finished, since the placement that decides the prizes is not
// settled before then.
QVariantList TournamentObservableObject::prizes() const {
    if (!finished()) return {};
    return rewards::viewsOf(m_run->prizeRewards());
}

// Lists the prizes for each placement from 0 to 4, five rows in all, without needing an open
// tournament. Placements 0 to 3 carry an empty image name.
QVariantList TournamentPrizeTable::tiers() const {
    QVariantList out;
    // From the first round's exit up to the winner, whose row alone carries the cup's picture.
    constexpr int kWinner = 4;
    for (int placement = 0; placement <= kWinner; ++placement) {
        rewards::RewardList items;
        // A placement can have several prizes; each code becomes a pack item, built with the
        // rewards access of the context.
        for (const auto& code : prizesForPlace(placement))
            items.push_back(rewards::PackRewardItem::make(TournamentsContext::of(this).run.rewards, code));
        out.push_back(QVariantMap{
            {QStringLiteral("name"), Localization::text(placementKey(placement))},
            {QStringLiteral("img"), placement == kWinner ? QStringLiteral("tournaments_menu") : QString()},
            {QStringLiteral("prizes"), rewards::viewsOf(items)}});
    }
    return out;
}

} // namespace zorv::tournaments
