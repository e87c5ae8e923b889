/*
 * Runs an online league match from sign-in to kick-off as a chain of cloud callbacks: sign in,
 * join the queue, wait for the response document that names the match, send the squad, then wait
 * for the finished match document. Each start makes a new Attempt, which holds the chain, its
 * single deadline timer and a ChampSimulationService for the listeners and screen callbacks.
 * Callbacks go through Attempt::guarded, so cancelling or replacing an attempt silences what is
 * still under way. A queue answer that reports a changed card status also rewrites the local
 * league rows through applySquadMap.
 */
#include "weekendleague/firestorefutchampionssimulationdao.h"
#include "weekendleague/championslog.h"

#include "base/localization.h"
#include "base/userdefaults.h"
#include "online/onlinerecords.h"
#include "weekendleague/championscloudfundao.h"
#include "weekendleague/championsdaos.h"
#include "weekendleague/championsrequirements.h"

#include <QDebug>
#include <QTimer>

namespace zorv::weekendleague {

namespace {
QString localized(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}
} // namespace

// Holds one run of the chain. `owner` is a plain pointer: it stays usable because the DAO's
// destructor cancels the attempt, and guarded callbacks do nothing once `stopped` is set. It has
// to be created as a shared_ptr, since guarded relies on weak_from_this.
struct FirestoreFutChampionsSimulationDao::Attempt : std::enable_shared_from_this<Attempt> {
    FirestoreFutChampionsSimulationDao* owner = nullptr;
    std::shared_ptr<ChampSimulationService> service;
    squad::SquadBuilderPtr squad;
    bool stopped = false;
    std::unique_ptr<QTimer> timeout;

    const ChampionsMatchDependencies& deps() const { return owner->m_deps; }
    online::OnlineCloud& cloud() const { return *deps().cloud; }
    QString requestId() const {
        return deps().newRequestId ? deps().newRequestId() : online::newDocumentId();
    }

    // A late answer of an attempt that was cancelled or replaced finds it stopped.
    template <typename F> auto guarded(F f) {
        return [weak = weak_from_this(), f = std::move(f)](auto&&... args) {
            // The callback stores only a weak pointer, so a pending request does not keep the
            // attempt alive. The locked `self` holds it for the length of the call, even if the
            // screen's callback cancels the attempt and drops the owner's reference.
            auto self = weak.lock();
            if (!self || self->stopped) return;
            f(*self, std::forward<decltype(args)>(args)...);
        };
    }

    // The timer may be the one whose signal is running: it goes once control is back.
    void stopTimer() {
        if (!timeout) return;
        timeout->stop();
        // Releasing the pointer empties `timeout`, so a new timer can be stored at once while Qt
        // deletes the old one from the event loop.
        timeout.release()->deleteLater();
    }

    // Ends the attempt with a message. The timer is stopped first, so the deadline cannot fire
    // after the failure has been shown.
    void fail(const QString& text) {
        stopTimer();
        service->failOnce(text);
    }

    void begin() {
        cloud().signIn(guarded([](Attempt& a, const std::optional<QString>& uid) {
            if (!uid) {
                qCInfo(lc::weekendleague) << "login failed...";
                return a.fail(localized("draftmaster_error1"));
            }
            qCInfo(lc::weekendleague) << "success...";
            a.owner->m_firestoreUid = uid;
            a.searchForOpponent();
        }));
    }

    // Only the card ids and the app version go out here; the full squad follows in sendSquad once
    // a match exists.
    void searchForOpponent() {
        qCInfo(lc::weekendleague) << "searchForOpponent...";
        ChampQueuePlayer player;
        player.version = deps().appVersion;
        player.squad = squad->cardIds();
        ChampionsCloudFunDao(deps().cloud)
            .addToQueue(player, requestId(),
                        guarded([](Attempt& a, std::optional<ChampAddToQueueResponse> answer) {
                            a.onQueueAnswer(answer);
                        }));
    }

    // Only kQueued carries the chain on; each other code ends in a message or a signal to the
    // screen. An answer without a code is handled like no answer.
    void onQueueAnswer(const std::optional<ChampAddToQueueResponse>& answer) {
        qCInfo(lc::weekendleague) << "received addToQuery result...";
        if (!answer || !answer->res) {
            qCInfo(lc::weekendleague) << "result is nil";
            return fail(localized("draftmaster_error1"));
        }
        qCInfo(lc::weekendleague) << "result is not nil";
        switch (*answer->res) {
        case queueres::kQueued: {
            if (!answer->responseKey || !answer->rand) return fail(localized("draftmaster_error1"));
            const QString ref = QStringLiteral("CResp/") + *answer->responseKey;
            // Stored before listening, because the response handler and a later cancel both need
            // the document path and the rand value.
            service->setQueueEntry(squad, ref, *answer->rand);
            qCInfo(lc::weekendleague) << "added:" << ref;
            service->responseRegistration = cloud().listen(
                ref, guarded([](Attempt& a, const cloud::DocumentSnapshot& s) { a.onResponseDocument(s); }));
            service->reportProgress(localized("draftmaster_connected"));
            // The server drops an entry nobody paired within its queue lifetime; a server that
            // went away answers nothing at all.
            startDeadline(deps().searchTimeoutMs, "draftmaster_error2");
            return;
        }
        case queueres::kMaintenance:
            return fail(localized("draftmaster_maintenance"));
        case queueres::kUpgrade:
            return service->signalUpgradeOnce();
        case queueres::kLeagueOver:
            return service->signalFinishOnce();
        case queueres::kPreviousMatch:
            return fail(QStringLiteral("Wait for previous match to finish."));
        case queueres::kSquadChanged:
            return fail(QStringLiteral("Squad chanched during Champions. Click finish button."));
        case queueres::kCheckSquad:
            if (answer->squadMap) {
                // The server's statuses are written to the league rows first, since
                // applyChampionsMasks reads those rows to mark the squad.
                applySquadMap(*squad, *answer->squadMap);
                applyChampionsMasks(*squad);
            }
            return fail(QStringLiteral("Check you squad again."));
        default:
            return fail(
                base::Localization::format(QStringLiteral("clan_unknown_error"), {qlonglong(*answer->res)}));
        }
    }

    void onResponseDocument(const cloud::DocumentSnapshot& snapshot) {
        // Once the queue listener is stopped its registration is empty, so a snapshot still on its
        // way is dropped instead of being handled twice.
        if (!service->responseRegistration) return;
        if (!snapshot.error.isEmpty()) {
            qCInfo(lc::weekendleague).noquote() << "Error fetching document: " << snapshot.error;
            service->stopQueueListener();
            return fail(localized("draftmaster_error2"));
        }
        if (!snapshot.data) {
            qCInfo(lc::weekendleague) << "Document data was empty.";
            // No data yet is not an error: the listener stays and the queue's deadline keeps
            // running.
            return;
        }
        qCInfo(lc::weekendleague).noquote()
            << "Current data: " << QString::fromStdString(snapshot.data->dump());
        const auto response = online::decodeMatchResponse(*snapshot.data);
        // One response with data is enough, so the listener and the document go whether or not it
        // decodes. This also makes isQueued false, so a later cancel no longer sends a queue
        // cancellation.
        service->stopQueueListener();
        if (!response || !response->num || !response->matchId) {
            qCInfo(lc::weekendleague) << "the response does not decode";
            return fail(localized("draftmaster_error2"));
        }
        qCInfo(lc::weekendleague) << "Matchnum: " << *response->num << "MatchId: " << *response->matchId;
        // sendSquad and onMatchDocument read the match id and side from the service, so they are
        // stored before listenToMatch is called.
        service->setMatch(*response->num, *response->matchId);
        // A response naming nobody is broken, not a match against oneself.
        if (!response->uid) return fail(localized("draftmaster_error2"));
        // Both players signed in under the same id, so the pairing is turned down.
        if (response->uid == owner->m_firestoreUid) return fail(localized("draftmaster_same_player"));
        service->reportProgress(localized("draftmaster_opponent_found"));
        listenToMatch(*response->matchId);
    }

    // One deadline at a time: the queue's while waiting for a partner, then the match's.
    void startDeadline(int ms, const char* textKey) {
        stopTimer();
        timeout = std::make_unique<QTimer>();
        timeout->setSingleShot(true);
        auto expired = guarded([textKey](Attempt& a) {
            qCInfo(lc::weekendleague) << "no answer in time:" << textKey;
            if (a.service->matchStarted) return;
            // The queue entry is withdrawn before fail, because failOnce stops the listeners and
            // clears the document path that the key is cut from. For "CResp/abc", section('/', 1)
            // gives "abc". In the match phase isQueued is already false and only the message
            // remains.
            if (a.service->isQueued())
                ChampionsCloudFunDao(a.deps().cloud)
                    .cancelAddToQueue(a.service->randValue.value_or(0),
                                      a.service->responseRef->section('/', 1));
            a.fail(localized(textKey));
        });
        // The timer is also the context object of the connection, so deleting it removes the
        // connection.
        QObject::connect(timeout.get(), &QTimer::timeout, timeout.get(), [expired]() mutable { expired(); });
        timeout->start(ms);
    }

    void listenToMatch(const QString& matchId) {
        // The server plays the match once both squads are in; a server or an opponent that went
        // away must not leave the search open for good.
        startDeadline(deps().matchTimeoutMs, "draftmaster_error3");
        sendSquad();
        service->matchListenerRegistration = cloud().listen(
            QStringLiteral("CMatch/") + matchId,
            guarded([](Attempt& a, const cloud::DocumentSnapshot& s) { a.onMatchDocument(s); }));
    }

    void sendSquad() {
        qCInfo(lc::weekendleague) << "sending squad...";
        ChampSquadInfo info;
        info.matchId = service->matchId;
        info.num = service->matchNum;
        // Hooks that are not set fall back to neutral values: badge 0, kit ids 0 and 0, and an
        // empty evolution buffer. The fields are then still present in the payload instead of
        // being left out.
        info.badgeId = deps().badgeId ? deps().badgeId() : 0;
        info.name = owner->m_loginName.value_or(QString());
        const auto kit = deps().kit ? deps().kit() : std::pair<std::int64_t, std::int64_t>{0, 0};
        info.kitId = kit.first;
        info.kitCdId = kit.second;
        info.formation = squad->formation() ? squad->formation()->formationName() : QString();
        // For the messages only: the server computes the strength itself.
        info.overall = squad->overallWithChemistry();
        info.squad = squad->cardIds();
        if (deps().evolutionBuffer) {
            const auto buffer = deps().evolutionBuffer(*squad);
            info.evolutionBuffer = std::vector<std::int64_t>(buffer.begin(), buffer.end());
        } else {
            info.evolutionBuffer = std::vector<std::int64_t>{};
        }
        // The pro card goes as id -1; the server plays it as it rates the player.
        info.withPro = squad->hasProPlayer();
        ChampionsCloudFunDao(deps().cloud)
            .addSquad(info, requestId(), guarded([](Attempt& a, std::optional<std::int64_t> res) {
                          // No answer counts as a refusal. A code of 0 needs no action, since the
                          // match listener reports what follows.
                          if (!res || *res != 0) a.fail(localized("draftmaster_error3"));
                      }));
    }

    // Called for each snapshot of the match document, so it has to cope with unfinished states and
    // repeats. Errors, undecodable data and refusals end the attempt, while a match that is not
    // finished just waits for the next snapshot or the deadline.
    void onMatchDocument(const cloud::DocumentSnapshot& snapshot) {
        if (!snapshot.error.isEmpty()) {
            qCInfo(lc::weekendleague).noquote() << "Error fetching document: " << snapshot.error;
            service->stopMatchListener();
            return fail(localized("draftmaster_error3"));
        }
        if (!snapshot.data) {
            qCInfo(lc::weekendleague) << "Document data was empty.";
            return;
        }
        qCInfo(lc::weekendleague).noquote()
            << "Current data (match): " << QString::fromStdString(snapshot.data->dump());
        const auto match = ChampSimulationMatch::decode(*snapshot.data);
        if (!match) {
            qCInfo(lc::weekendleague) << "decode error";
            service->stopMatchListener();
            return fail(localized("draftmaster_error3"));
        }
        if (match->refused()) {
            service->stopMatchListener();
            return fail(localized("draftmaster_error3"));
        }
        // `finished` is optional, and an empty one also differs from true, so both absent and
        // false mean keep waiting. The first test ignores snapshots that arrive after the start,
        // as the listener is not removed when the match begins.
        if (service->matchStarted || match->finished != true) return;
        // Without a stored side this is 0, for which opponentFromMatch gives nothing.
        const std::int64_t side = service->matchNum.value_or(0);
        const auto opponent = opponentFromMatch(*match, side);
        if (!opponent) {
            qCInfo(lc::weekendleague) << "Opponent not found!";
            return;
        }
        qCInfo(lc::weekendleague) << "Opponent found!";
        service->reportProgress(localized("draftmaster_start_match"));
        // Taken modulo 1000000, so a value of 12345678 gives 345678. Without a nextRand hook the
        // seed is 0.
        const std::int64_t seed = deps().nextRand ? deps().nextRand() % 1000000 : 0;
        auto built = resultInfoFromMatch(*match, side, *squad, deps().catalogues, seed);
        if (!built.info) {
            qCInfo(lc::weekendleague).noquote() << "decode error" << built.error;
            service->stopMatchListener();
            return fail(localized("draftmaster_error3"));
        }
        base::UserDefaults::standard().set(
            QStringLiteral("lp_fc"),
            base::UserDefaults::Value{qint64(built.info->goals1 > built.info->goals2 ? 3 : 1)});
        owner->m_form = built.info->form;
        // The deadline is stopped before the screen is told, so it cannot expire while the match
        // is being shown.
        stopTimer();
        service->startMatchOnce(*opponent, *built.info);
    }
};

FirestoreFutChampionsSimulationDao::FirestoreFutChampionsSimulationDao(
    ChampionsMatchDependencies dependencies)
    : m_deps(std::move(dependencies)) {}

FirestoreFutChampionsSimulationDao::~FirestoreFutChampionsSimulationDao() {
    cancel();
}

const std::shared_ptr<ChampSimulationService>& FirestoreFutChampionsSimulationDao::simulationService() const {
    // The method returns a reference, so the case without an attempt needs an empty pointer that
    // lives on after the call.
    static const std::shared_ptr<ChampSimulationService> none;
    return m_attempt ? m_attempt->service : none;
}

// Ends the attempt under way before building a new one, so only one runs at a time. begin comes
// last because its callbacks use the owner, squad, service and login name set above it.
void FirestoreFutChampionsSimulationDao::start(squad::SquadBuilderPtr squad,
                                               ChampionsMatchCallbacks callbacks) {
    cancel();
    m_attempt = std::make_shared<Attempt>();
    m_attempt->owner = this;
    m_attempt->squad = std::move(squad);
    m_attempt->service = std::make_shared<ChampSimulationService>(
        m_deps.cloud, std::move(callbacks.onStart), std::move(callbacks.onUpgrade),
        std::move(callbacks.onFinish), std::move(callbacks.onFailed), std::move(callbacks.onProgress));
    m_loginName = m_deps.loginName ? m_deps.loginName() : QString();
    m_attempt->begin();
}

void FirestoreFutChampionsSimulationDao::cancel() {
    if (!m_attempt) return;
    // Moving the pointer out first makes a nested cancel return at once, and the local variable
    // keeps the attempt alive until the end of this method.
    auto attempt = std::move(m_attempt);
    auto& service = *attempt->service;
    // Has to run before stopAll, which clears the document path and the registration that isQueued
    // looks at.
    if (service.isQueued())
        ChampionsCloudFunDao(m_deps.cloud)
            .cancelAddToQueue(service.randValue.value_or(0), service.responseRef->section('/', 1));
    service.stopAll();
    attempt->stopTimer();
    attempt->stopped = true;
}

// Rebuilds the league's stored card statuses from the server's map. The map is keyed by card id
// while the rows go by inventory id, so each slot translates one to the other. Cards missing from
// the map get no status.
void FirestoreFutChampionsSimulationDao::applySquadMap(const squad::SquadBuilder& squad,
                                                       const std::map<std::int64_t, std::int64_t>& squadMap) {
    std::vector<std::int64_t> ids;
    std::vector<std::int64_t> booked, bookedTwice, sentOff;
    std::map<std::int64_t, int> injuries;
    for (int slot = 0; slot < squad::SquadBuilder::kTotalSlots; ++slot) {
        const auto& card = squad.cardAt(slot);
        const std::int64_t inventoryId = card ? card->inventoryId().value_or(0) : 0;
        // One id is added per slot, with 0 for an empty slot or a card without an inventory id, so
        // the list always has kTotalSlots entries.
        ids.push_back(inventoryId);
        if (inventoryId == 0) continue;
        const auto it = squadMap.find(card->cardId());
        if (it == squadMap.end()) continue;
        const std::int64_t code = it->second;
        if (code == cardstatus::kBooked) booked.push_back(inventoryId);
        if (code == cardstatus::kBookedTwice) {
            booked.push_back(inventoryId);
            bookedTwice.push_back(inventoryId);
        }
        if (code == cardstatus::kSentOff) sentOff.push_back(inventoryId);
        // Code 5 means two matches out (5 - 3). Code 21 is above the injury base as well, so
        // without the second test a player booked twice would also be stored as injured for 18
        // matches.
        if (code > cardstatus::kInjuryBase && code != cardstatus::kBookedTwice)
            injuries[inventoryId] = int(code - cardstatus::kInjuryBase);
    }
    qCDebug(lc::weekendleague) << "trelk injury map: %@" << injuries.size() << "trelk yellows: %@"
                               << booked.size() << "trelk yellows2: %@" << bookedTwice.size()
                               << "trelk red: %@" << sentOff.size();
    CareerDao dao;
    // The old statuses are reset first, so that the new ones are not added on top of them.
    dao.resetDivision(CareerDao::kLeagueDivision);
    // A player booked twice is in both lists, so his id is passed as booked in this call and again
    // in the next.
    if (!bookedTwice.empty()) dao.updateAfterMatch(CareerDao::kLeagueDivision, ids, {}, bookedTwice, {});
    dao.updateAfterMatch(CareerDao::kLeagueDivision, ids, sentOff, booked, injuries);
}

} // namespace zorv::weekendleague
