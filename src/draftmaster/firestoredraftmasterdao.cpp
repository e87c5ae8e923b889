/*
 * Drives a ranked search against the backend, from sign-in to the finished match. addToQueue posts
 * a new session to the queue; an accepted answer starts a listener on the response document, which
 * names the match. Then the player is announced and a second listener follows the match document,
 * which brings the opponent, the start and later the result. Answers that touch the dao first
 * check its life flag, and those of a search also check that their session is still the current
 * one. Sending the squad is not tied to a session.
 */
#include "draftmaster/firestoredraftmasterdao.h"
#include "draftmaster/draftmasterlog.h"

#include "backend/payloadreader.h"
#include "base/localization.h"
#include "base/logging.h"
#include "base/optionaltext.h"
#include "draft/draftsummary.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace zorv::draftmaster {

using nlohmann::json;

namespace {

// Makes the id on the device, so the document's path is known before the server writes it.
// sizeof(alphabet) is 63, the 62 characters and the closing zero; less 1 it gives bounded(62), an
// index from 0 to 61 that never hits the zero.
QString newDocumentId() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int i = 0; i < 20; ++i)
        id += QLatin1Char(
            alphabet[QRandomGenerator::global()->bounded(static_cast<int>(sizeof(alphabet) - 1))]);
    return id;
}

// The answer's object, or nothing for a refused status or a body of another shape.
std::optional<json> answerObject(int status, const QByteArray& body) {
    if (status != 200) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. Valid
    // JSON that is not an object, such as [1], is turned away as well.
    auto parsed = json::parse(body.toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

struct PlayerForm {
    std::int64_t eloRating = 0;
    std::int64_t form = 0;
};

// The player's rating and form an answer gives; nothing, with the field that failed logged, when
// either is missing or sent as something else.
std::optional<PlayerForm> playerFormOf(const std::optional<json>& answer, const char* what, int status) {
    if (!answer) {
        qCInfo(lc::draftmaster).noquote() << "Error:" << what << "status" << status;
        return std::nullopt;
    }
    backend::PayloadReader in(*answer);
    // Both fields are read before the one check below, since the reader remembers a fault; a
    // half-read pair is not returned.
    const PlayerForm read{in.integer("eloRating"), in.integer("form")};
    if (!in.ok()) {
        qCInfo(lc::draftmaster).noquote() << "Error:" << what << QString::fromStdString(in.fault());
        return std::nullopt;
    }
    return read;
}

QByteArray bodyOf(const json& j) {
    return QByteArray::fromStdString(j.dump());
}

} // namespace

FirestoreDraftMasterDao::FirestoreDraftMasterDao(std::shared_ptr<RankedLink> link,
                                                 std::shared_ptr<const RankedCatalogue> catalogue,
                                                 base::UserDefaults* defaults)
    : m_link(std::move(link))
    , m_catalogue(std::move(catalogue))
    , m_state(defaults) {}

// Answers may still arrive after this. They hold a weak reference to the flag and find it either
// false or gone, so they return before touching the dao.
FirestoreDraftMasterDao::~FirestoreDraftMasterDao() {
    *m_alive = false;
}

// Tells whether an answer still belongs to the running search. If search A was replaced by B, A's
// late answer locks to nothing or to a session other than m_draftMatchService, and gets null
// either way. The returned shared_ptr also keeps the session alive while a handler calls out to
// the screen.
std::shared_ptr<DraftMatchService>
FirestoreDraftMasterDao::current(const std::weak_ptr<DraftMatchService>& session) const {
    auto s = session.lock();
    return s && s == m_draftMatchService ? s : nullptr;
}

void FirestoreDraftMasterDao::fail(DraftMatchService& service, const QString& key) {
    if (!service.markErrorShown()) return;
    if (auto* callback = service.startGameCallback())
        callback->onFailedToStartMatch(base::Localization::text(key));
}

void FirestoreDraftMasterDao::signIn(const QString& loginName, std::function<void(bool)> completion) {
    m_loginName = loginName;
    std::weak_ptr<bool> alive = m_alive;
    m_link->signIn(loginName, [this, alive, completion](const std::optional<QString>& uid) {
        if (!alive.lock() || !*alive.lock()) return;
        if (!uid) return completion(false);
        m_firestoreUid = uid;
        // A rating other than 0 counts as already read and skips the request; 0 stands for not
        // read yet.
        if (m_eloRating != 0) return completion(true);
        // Encoding keeps the uid a single path segment: a/b becomes a%2Fb instead of adding a
        // level.
        const QString path =
            QStringLiteral("formresponse/") + QString::fromLatin1(QUrl::toPercentEncoding(*uid));
        m_link->request(
            QStringLiteral("GET"), path, {}, [this, alive, completion](int status, const QByteArray& body) {
                if (!alive.lock() || !*alive.lock()) return;
                const auto read = playerFormOf(answerObject(status, body), "no player form,", status);
                if (!read) return completion(false);
                m_eloRating = read->eloRating;
                m_form = read->form;
                completion(true);
            });
    });
}

void FirestoreDraftMasterDao::addToQueue(std::shared_ptr<StartGameCallBack> callback) {
    // The search it replaces stops first: none of its listeners may hear for the new one.
    cancelAddToQueue();
    auto session = std::make_shared<DraftMatchService>();
    m_draftMatchService = session;
    const QString id = newDocumentId();
    const QString path = QStringLiteral("Resp/") + id;
    auto link = m_link;
    // Set before the first possible fail(), which needs the callback to reach the screen. The
    // closure holds the link and not the dao, so the document can still be deleted while the dao
    // is being destroyed.
    session->setResponse(ResponseRef{id, [link, path] { link->deleteDocument(path); }}, std::move(callback));
    if (!m_firestoreUid) return fail(*session, QStringLiteral("draftmaster_error1"));
    const auto version = m_link->appVersionNumber();
    qCInfo(lc::draftmaster).noquote() << "queuePlayer.version: " << version;
    const json queuePlayer{
        {"responseKey", id.toStdString()}, {"version", version}, {"uid", m_firestoreUid->toStdString()}};
    // Weak, so that a pending answer does not keep a replaced session and its listeners alive.
    std::weak_ptr<DraftMatchService> weak = session;
    std::weak_ptr<bool> alive = m_alive;
    m_link->request(QStringLiteral("POST"), QStringLiteral("addToQueue"), bodyOf(queuePlayer),
                    [this, alive, weak](int status, const QByteArray& body) {
                        if (alive.lock() && *alive.lock()) onQueueAnswer(weak, status, body);
                    });
}

void FirestoreDraftMasterDao::onQueueAnswer(const std::weak_ptr<DraftMatchService>& weak, int status,
                                            const QByteArray& body) {
    const auto session = current(weak);
    if (!session) return;
    const auto answer = answerObject(status, body);
    if (!answer) {
        qCInfo(lc::draftmaster).noquote() << "Error: no queue answer, status" << status;
        return fail(*session, QStringLiteral("draftmaster_error1"));
    }
    // Either field may be left out; one sent as something else fails the answer.
    backend::PayloadReader in(*answer);
    const auto maintenance = in.maybeInteger("maintenance");
    const auto okVersion = in.maybeInteger("okVersion");
    if (!in.ok()) {
        qCInfo(lc::draftmaster).noquote() << "Error: no queue answer," << QString::fromStdString(in.fault());
        return fail(*session, QStringLiteral("draftmaster_error1"));
    }
    qCInfo(lc::draftmaster).noquote() << "Response okVersion: " << okVersion.value_or(-1);
    // Maintenance comes first: an answer with maintenance 1 and okVersion 1 still ends here. An
    // absent field is unequal to 1, so a missing maintenance lets the search go on, while a
    // missing okVersion asks for an upgrade.
    if (maintenance == 1) return fail(*session, QStringLiteral("draftmaster_maintenance"));
    if (okVersion != 1) {
        if (session->markErrorShown())
            if (auto* callback = session->startGameCallback()) callback->onShouldUpgradeApp();
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    session->setResponseRegistration(
        m_link->listen(QStringLiteral("Resp/") + session->getResponseRef()->id,
                       [this, alive, weak](const std::optional<json>& data, const QString& error) {
                           if (alive.lock() && *alive.lock()) onResponse(weak, data, error);
                       }));
    session->reportProgress(base::Localization::text(QStringLiteral("draftmaster_connected")));
}

// Handles the snapshots of the response document. An error or a body that does not decode stops
// the listener and deletes the document; absent data just means waiting for the next snapshot.
void FirestoreDraftMasterDao::onResponse(const std::weak_ptr<DraftMatchService>& weak,
                                         const std::optional<json>& data, const QString& error) {
    const auto session = current(weak);
    if (!session) return;
    if (!error.isEmpty()) {
        qCInfo(lc::draftmaster).noquote() << "Error fetching document: " << error;
        fail(*session, QStringLiteral("draftmaster_error2"));
        return session->stopResponseListener();
    }
    if (!data) {
        qCDebug(lc::draftmaster).noquote() << "Document data was empty.";
        return;
    }
    // A later snapshot of the same answer (a reconnect) changes nothing.
    if (session->getMatchNum()) return;
    backend::PayloadReader in(*data);
    const auto num = in.integer("num");
    // The match id becomes a document path: it must be one segment.
    const auto matchId = in.id("matchId");
    const auto partner = base::optionalText(in.maybeText("uid"));
    if (!in.ok()) {
        qCInfo(lc::draftmaster).noquote()
            << "the response did not decode:" << QString::fromStdString(in.fault());
        fail(*session, QStringLiteral("draftmaster_error2"));
        return session->stopResponseListener();
    }
    if (partner == m_firestoreUid) {
        fail(*session, QStringLiteral("draftmaster_same_player"));
        // Nothing more can come for this search: it stops listening.
        return session->dropListeners();
    }
    const QString id = QString::fromStdString(matchId);
    // Stored before startMatch(), which reads the side back; from now on later snapshots return
    // early above.
    session->setMatch(num, id);
    session->reportProgress(base::Localization::text(QStringLiteral("draftmaster_opponent_found")));
    startMatch(*session, id);
}

// Announces this player and starts listening to the match document without waiting for the answer.
// The two run side by side: the answer brings a fresh rating and form, the listener brings the
// opponent and the result.
void FirestoreDraftMasterDao::startMatch(DraftMatchService& service, const QString& matchId) {
    const json matchPlayer{{"uid", m_firestoreUid.value_or(QString()).toStdString()},
                           {"name", m_loginName.value_or(QString()).toStdString()},
                           {"badgeId", m_link->badgeId()},
                           {"matchId", matchId.toStdString()},
                           {"num", service.getMatchNum().value_or(0)}};
    std::weak_ptr<DraftMatchService> weak = m_draftMatchService;
    std::weak_ptr<bool> alive = m_alive;
    m_link->request(
        QStringLiteral("POST"), QStringLiteral("startMatch"), bodyOf(matchPlayer),
        [this, alive, weak](int status, const QByteArray& body) {
            if (!alive.lock() || !*alive.lock()) return;
            const auto session = current(weak);
            if (!session) return;
            const auto read = playerFormOf(answerObject(status, body), "no announcement answer,", status);
            if (!read) return fail(*session, QStringLiteral("draftmaster_error4"));
            m_eloRating = read->eloRating;
            m_form = read->form;
            session->reportProgress(base::Localization::text(QStringLiteral("draftmaster_hello_send")));
        });
    service.setMatchListenerRegistration(
        m_link->listen(QStringLiteral("Match/") + matchId,
                       [this, alive, weak](const std::optional<json>& data, const QString& error) {
                           if (alive.lock() && *alive.lock()) onMatch(weak, data, error);
                       }));
}

// Runs for each snapshot of the match document and acts on what is new in it: a stored opponent
// skips the start, a stored result skips the finish. The order matters. A snapshot that holds both
// the opponent and the result first starts the match, so it passes the check for an opponent who
// left, and then delivers the result.
void FirestoreDraftMasterDao::onMatch(const std::weak_ptr<DraftMatchService>& weak,
                                      const std::optional<json>& data, const QString& error) {
    const auto session = current(weak);
    if (!session) return;
    if (!error.isEmpty()) {
        qCInfo(lc::draftmaster).noquote() << "Error fetching document: " << error;
        fail(*session, QStringLiteral("draftmaster_error3"));
        return session->removeMatchListener();
    }
    if (!data) {
        qCDebug(lc::draftmaster).noquote() << "Document data was empty.";
        return;
    }
    QString problem;
    const auto match = DraftMasterMatch::decode(*data, &problem);
    // A match this device cannot play ends with an error text; it never stops the application.
    const auto refuse = [&](const QString& why) {
        qCWarning(lc::draftmaster).noquote() << "ranked match refused:" << why;
        fail(*session, QStringLiteral("draftmaster_error3"));
        session->removeMatchListener();
    };
    if (!match) return refuse(problem);
    const auto num = session->getMatchNum();
    if (num && !session->opponentPlayer()) {
        if (const auto opponent = opponentOf(*match, *num)) {
            // A second check for the same account, as the response document may come without a
            // uid.
            if (opponent->uid == m_firestoreUid) {
                qCInfo(lc::draftmaster).noquote() << "same uid!";
                fail(*session, QStringLiteral("draftmaster_same_player"));
                return session->dropListeners();
            }
            // Formation and draft line are checked before anything is stored, so a refused match
            // leaves the session without an opponent.
            if (!match->formation || !m_catalogue->formations->find(*match->formation))
                return refuse(
                    QStringLiteral("unknown formation %1").arg(match->formation.value_or(QString())));
            auto offer = checkedDraftLine(m_catalogue->lines, match->seed.value_or(-1), *m_catalogue->cards);
            if (const auto* bad = std::get_if<QString>(&offer)) return refuse(*bad);
            // Opponent, formation and drawer must be in place before startMatch(), which hands
            // them to the screen and can do so once.
            session->setOpponent(opponent, *match->formation, *match->seed);
            session->setOneDraftDrawer(std::get<draft::OneDraftDrawer>(offer));
            session->reportProgress(base::Localization::text(QStringLiteral("draftmaster_start_match")));
            session->startMatch();
        }
    }
    // The server decided the match before the opponent ever showed up: nothing is left to draft.
    if (match->finished && !session->matchStarted()) {
        fail(*session, QStringLiteral("draftmaster_opponent_left"));
        return session->removeMatchListener();
    }
    if (!session->hasFinishMatchInfo() && match->finished && num) {
        const auto view = finishInfoOf(*match, *num);
        // Nothing is stored here, so a later snapshot can still bring the result.
        if (!view) return;
        const auto& squad = view->info.opponentPlayers;
        // The result needs exactly kSquadSlots opponent players, both overall scores and the new
        // rating and form. It is refused as a whole before a member changes, so nothing is half
        // taken over.
        if (!squad || squad->size() != static_cast<size_t>(kSquadSlots) || !view->info.myOverall ||
            !view->info.opponentOverall || !view->newEloRating || !view->newForm)
            return refuse(QStringLiteral("the finished match lacks its squads or ratings"));
        // Written before the result is handed over: the handler may run inside
        // setFinishMatchInfo() and can then read the new values from the getters. Without an
        // eloDiff the difference becomes 0 and does not keep that of an earlier match.
        m_eloRating = *view->newEloRating;
        m_eloDiff = view->eloDiff.value_or(0);
        m_form = *view->newForm;
        session->setFinishMatchInfo(view->info);
    }
}

// Builds the squad message for the current match. It needs the side and match id that onResponse()
// stores; before that the call just logs and returns. A squad without a formation sends an empty
// name, one without a manager sends managerId 0.
void FirestoreDraftMasterDao::sendSquad(const squad::SquadBuilder& squad, int time) {
    const auto& session = m_draftMatchService;
    if (!session || !session->getMatchNum() || !session->getMatchId()) {
        qCInfo(lc::draftmaster).noquote() << "sendSquad without a match";
        return;
    }
    const json info{{"squad", squad.cardIds()},
                    {"formation", squad.formation() ? squad.formation()->formationName().toStdString() : ""},
                    {"time", time},
                    {"overall", draft::draftScore(squad)},
                    {"num", *session->getMatchNum()},
                    {"matchId", session->getMatchId()->toStdString()},
                    {"managerId", squad.manager() ? squad.manager()->id() : 0}};
    postSquad(bodyOf(info), kSendAttempts);
}

// Sends the squad and repeats it after a lost answer (status 0) or a server fault (500 and up).
// With kSendAttempts at 3, attemptsLeft runs 3, 2, 1, so the body goes out three times at most.
// Other statuses, a 400 as well as a 200, are final and just logged.
void FirestoreDraftMasterDao::postSquad(const QByteArray& body, int attemptsLeft) {
    std::weak_ptr<bool> alive = m_alive;
    // No session is checked here: the body carries its own match id and side, so a repeat still
    // names the right match after a new search has begun.
    m_link->request(QStringLiteral("POST"), QStringLiteral("sendSquad"), body,
                    [this, alive, body, attemptsLeft](int status, const QByteArray& answer) {
                        if (!alive.lock() || !*alive.lock()) return;
                        // No answer or a server fault: the server takes a squad once, so sending
                        // again is safe.
                        if ((status == 0 || status >= 500) && attemptsLeft > 1) {
                            qCInfo(lc::draftmaster).noquote() << "Error: sendSquad unanswered, sending again";
                            // The dao may be destroyed during this second, so the flag is checked
                            // again before the repeat.
                            QTimer::singleShot(1000, [this, alive, body, attemptsLeft] {
                                if (alive.lock() && *alive.lock()) postSquad(body, attemptsLeft - 1);
                            });
                            return;
                        }
                        qCInfo(lc::draftmaster).noquote() << "sendSquad:" << status << answer.left(200);
                    });
}

// Without a session the handler is dropped, so call this after addToQueue(). A result that is
// already stored and not yet delivered reaches the handler during this call.
void FirestoreDraftMasterDao::setOpponentSquadCallBack(DraftMatchService::OpponentSquadCallBack callBack) {
    if (m_draftMatchService) m_draftMatchService->setOpponentSquadCallBack(std::move(callBack));
}

void FirestoreDraftMasterDao::cancelAddToQueue() {
    const auto session = m_draftMatchService;
    if (!session) return;
    // Asked before stopListeners(), which removes the listener this test depends on.
    if (session->isWaitingForResponse()) {
        const json queuePlayer{{"responseKey", session->getResponseRef()->id.toStdString()},
                               {"version", m_link->appVersionNumber()},
                               {"uid", m_firestoreUid.value_or(QString()).toStdString()}};
        // The answer handler captures nothing of the dao, so it needs no life check.
        m_link->request(QStringLiteral("POST"), QStringLiteral("cancelAddToQueue"), bodyOf(queuePlayer),
                        [](int status, const QByteArray&) {
                            qCInfo(lc::draftmaster).noquote()
                                << (status == 200 ? "removed from queue" : "cant cancel queue");
                        });
    }
    qCInfo(lc::draftmaster).noquote() << "cancel work";
    // Also deletes the response document. The session itself stays in m_draftMatchService until
    // the next addToQueue() replaces it, so its state can still be read.
    session->stopListeners();
}

} // namespace zorv::draftmaster
