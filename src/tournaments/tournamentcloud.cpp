/*
 * Turns the tournament server's calls and live documents into checked values for the screens. Two
 * paths run through it. A start goes from a status check to the queue call and then to a wait on
 * one response document, ending in a room, a failure or a cancel. A room's player collection is
 * followed until its task is stopped, each added document becoming a seat or the score list. The
 * version stored by the list call goes into the later check, queue and round calls, so the list
 * has to be loaded first.
 */
#include "tournaments/tournamentcloud.h"

#include "backend/inputchecks.h"
#include "backend/payloadreader.h"
#include "base/optionaltext.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "tournaments/tournamentslog.h"

#include <QDebug>
#include <QTimer>

#include <limits>

namespace zorv::tournaments {

using nlohmann::json;

namespace {

// Adapts the cloud helpers to the small interface the DAO works against. Each listen or schedule
// call hands back a Cancel function, which is the way to end it.
class CloudTournamentTransport final : public TournamentTransport {
public:
    void signIn(std::function<void(bool)> done) override {
        cloud::AuthenticationManager::sharedInstance().signInSimulation(
            [done = std::move(done)](bool success, const std::optional<QString>&) { done(success); });
    }
    void call(const QString& name, const json& payload, Answer done) override {
        cloud::FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(name, payload,
                                                                                         std::move(done));
    }
    Cancel listenDocument(const QString& path, Listener listener) override {
        return listen(path, [listener](const cloud::DocumentSnapshot& snap) {
            Snapshot out;
            out.error = snap.error;
            out.document = snap.data;
            listener(out);
        });
    }
    Cancel listenCollection(const QString& path, Listener listener) override {
        return listen(path, [listener](const cloud::DocumentSnapshot& snap) {
            Snapshot out;
            out.error = snap.error;
            out.initial = snap.initial;
            for (const auto& change : snap.changes) {
                // Only additions count: a seat or the scores are written once, and a later
                // rewrite of a seated player's document changes nothing the bracket shows.
                if (change.type != backend::ChangeType::Added || !change.data) continue;
                // The last path segment is the document's own id, so ".../players/5" is passed on
                // as "5"; handleRoomDocument reads it as a seat number or as the scores key.
                out.added.emplace_back(change.path.section(QLatin1Char('/'), -1), *change.data);
            }
            listener(out);
        });
    }
    // Runs the work once after the delay. Cancelling clears the shared flag and leaves the timer
    // running, so whatever the work captures stays alive until the timer fires and deletes itself.
    Cancel schedule(int milliseconds, std::function<void()> work) override {
        auto* timer = new QTimer();
        timer->setSingleShot(true);
        auto alive = std::make_shared<bool>(true);
        QObject::connect(timer, &QTimer::timeout, [timer, alive, work = std::move(work)] {
            // Deletion is deferred because this code runs inside the timer's own signal. It comes
            // before the flag test so that a cancelled timer is freed too.
            timer->deleteLater();
            if (!*alive) return;
            *alive = false;
            work();
        });
        timer->start(milliseconds);
        return [alive] { *alive = false; };
    }

private:
    Cancel listen(const QString& path, cloud::Transport::SnapshotListener listener) {
        // The registration is shared so that the returned Cancel can be copied, with all copies
        // acting on the same listener.
        auto registration = std::make_shared<cloud::ListenerRegistration>(
            cloud::FirestoreSecondSimulationAppHelper::shared().firestore().addSnapshotListener(
                path, std::move(listener)));
        return [registration] { registration->remove(); };
    }
};

// Tournament answers and room documents are read loosely, as they always were: a field sent wrong
// reads as absent, which each reader answers with its default or by refusing what needs it. A pro
// player's words are decimal texts, with a "+" from some hosts.
constexpr backend::ReadRules kLoose{.wrongTypeIsAbsent = true, .plusSignedWords = true};
// A room's lists (seats, scores, evolutions) are far shorter than this.
constexpr std::size_t kListRoom = 4096;

// Club given to a seat whose document names no club, or one that m_clubKnown rejects.
constexpr std::int64_t kFallbackClub = 99;

} // namespace

std::shared_ptr<TournamentTransport> cloudTournamentTransport() {
    return std::make_shared<CloudTournamentTransport>();
}

// Ends a start on success, failure or cancel. m_done is set before anything is cancelled, so a
// server answer still on its way finds it and is dropped. A second call does nothing more, because
// both cancel functions are cleared.
void StartTournamentTask::stopListening() {
    m_done = true;
    m_waiting = false;
    if (m_listener) m_listener();
    if (m_timeout) m_timeout();
    m_listener = nullptr;
    m_timeout = nullptr;
}

// Unlike the start's task this one keeps no done flag: removing the listener is all it does, and
// repeating it is harmless.
void RetrievePlayersTask::stopListening() {
    if (m_listener) m_listener();
    m_listener = nullptr;
}

// A null transport selects the cloud one; passing another lets the same logic run without the
// cloud.
FirebaseTournamentDao::FirebaseTournamentDao(std::shared_ptr<TournamentTransport> transport)
    : m_transport(transport ? std::move(transport) : cloudTournamentTransport()) {}

void FirebaseTournamentDao::signIn(std::function<void(bool)> done) {
    m_transport->signIn(std::move(done));
}

// Maps tournament numbers to names for the trophy list. Without a catalogue the map is empty; if a
// number occurs twice the last name stays.
std::map<std::int64_t, QString> FirebaseTournamentDao::loadTournamentDefinitions() const {
    std::map<std::int64_t, QString> out;
    if (m_catalogue)
        for (const auto& d : m_catalogue->tournaments())
            out[d.num] = d.name;
    return out;
}

// Reports through done on each path. The markers are tested in order before the list is read, so
// an answer carrying both "maintenance" and "wrongVersion" counts as MAINTENANCE, and neither
// changes the stored version.
void FirebaseTournamentDao::getTournaments(ListDone done) {
    const json payload{{"ios", 1}, {"version", m_appVersion}};
    m_transport->call(QStringLiteral("getTournaments"), payload,
                      whileAlive([this, done](const std::optional<json>& answer) {
                          if (!answer || !answer->is_object())
                              return done(RetrieveTournamentResult::ERROR, std::nullopt, 0, {});
                          if (answer->contains("maintenance"))
                              return done(RetrieveTournamentResult::MAINTENANCE, std::nullopt, 0, {});
                          if (answer->contains("wrongVersion"))
                              return done(RetrieveTournamentResult::OLD_VERSION, std::nullopt, 0, {});
                          backend::PayloadReader in(*answer, kLoose);
                          // Kept for the later check, queue and round calls. An answer without a
                          // version sets it to 0, replacing an earlier value.
                          m_tournamentVersion = in.integerOr("version", 0);
                          const auto secondsLeft = in.integerOr("secondsLeft", 0);
                          const auto uid = QString::fromStdString(in.textOr("uid", {}));
                          std::vector<ActiveTournament> list;
                          // A missing list is not an error: the result is still OK, with no
                          // tournaments.
                          if (const json* tournaments = in.maybeList("tournaments")) {
                              for (const auto& entry : *tournaments) {
                                  if (!entry.is_object()) continue;
                                  backend::PayloadReader one(entry, kLoose);
                                  const auto num = one.maybeInteger("n");
                                  const TournamentDef* def =
                                      num && m_catalogue ? m_catalogue->findTournament(*num) : nullptr;
                                  // A tournament absent from the catalogue has no definition to
                                  // build from, so that entry alone is skipped and the rest of the
                                  // list stands.
                                  if (!def) {
                                      qCInfo(lcTournaments).noquote()
                                          << "Cant find tournament: "
                                          << (num ? QString::number(*num) : QString());
                                      continue;
                                  }
                                  auto t = ActiveTournament::fromDef(*def);
                                  // The range protects the enum cast. The room is read only
                                  // together with a status; without one, the entry keeps what
                                  // fromDef gave it, even if "r" was sent.
                                  if (const auto s = one.maybeInteger("s", {.min = 0, .max = 5})) {
                                      t.status = static_cast<TournamentStatus>(*s);
                                      t.room = base::optionalText(one.maybeText("r"));
                                  }
                                  list.push_back(std::move(t));
                              }
                          }
                          done(RetrieveTournamentResult::OK, std::move(list), secondsLeft, uid);
                      }));
}

// Short keys for a pro player's fields in a seat document. They are passed by position, and
// handleRoomDocument reads the same names as literals, so a change here has to be made there as
// well.
const online::ProEntryKeys& seatProKeys() {
    static const online::ProEntryKeys keys{"po", "ps", "pc", "pp1", "pp2", "pi"};
    return keys;
}

// Builds the queue call's arguments. Unset optional fields are left out altogether rather than
// sent as null.
json FirebaseTournamentDao::queuePayload(const QueuePlayer& e, std::int64_t tournamentVersion) {
    json p{{"withPro", e.withPro}, {"tournamentVersion", tournamentVersion}};
    if (e.f) p["formation"] = e.f->toStdString();
    if (e.n) p["teamName"] = e.n->toStdString();
    if (e.p) p["players"] = *e.p;
    if (e.t) p["tournamentNum"] = *e.t;
    if (e.c) p["flag"] = *e.c;
    if (e.k) p["kitId"] = *e.k;
    if (e.k2) p["kitCdId"] = *e.k2;
    if (e.ev) p["evolutionBuffer"] = *e.ev;
    // The pro player's fields go in last and cannot replace one already present: with a formation
    // set, a "formation" key inside e.pro is ignored. When withPro is false none of them are sent.
    if (e.withPro && e.pro.is_object())
        for (auto it = e.pro.begin(); it != e.pro.end(); ++it)
            if (!p.contains(it.key())) p[it.key()] = it.value();
    return p;
}

// The single way a start fails. The m_done test keeps a late failure from following an earlier
// outcome, and listening stops before the callback runs, so the callback meets a task that is
// already closed. The task is closed even when the callback object is gone.
void FirebaseTournamentDao::fail(StartTournamentTask& task,
                                 const std::weak_ptr<StartTournamentCallBack>& callback,
                                 FailedReason reason) {
    if (task.m_done) return;
    task.stopListening();
    if (const auto cb = callback.lock()) cb->onFailed(reason);
}

// Checks the tournament's status first and queues only if that succeeds. The task is returned at
// once, before any outcome, so the caller can cancel during either call. The callback is held
// weakly: if its owner goes away the start still finishes, but reports to nobody.
std::shared_ptr<StartTournamentTask>
FirebaseTournamentDao::startTournament(std::int64_t tournamentNum,
                                       std::weak_ptr<StartTournamentCallBack> callback, QueuePlayer entry) {
    qCInfo(lcTournaments) << "start tournament";
    entry.t = tournamentNum;
    entry.i = true;
    auto task = std::make_shared<StartTournamentTask>();
    const json check{{"tournamentVersion", m_tournamentVersion}, {"tournamentNum", tournamentNum}};
    // The start runs to its outcome even when the caller lets go of the task; the outcome (or a
    // cancel) removes the listener and the timer that hold it.
    std::shared_ptr<StartTournamentTask> heldTask = task;
    m_transport->call(
        QStringLiteral("checkTournamentStatus"), check,
        whileAlive([this, heldTask, callback, entry, tournamentNum](const std::optional<json>& answer) {
            const auto& t = heldTask;
            if (!t || t->m_done) return;
            // The default of -99 makes a missing or mistyped "res" count as a refusal, since only
            // 0 lets the start go on. No answer at all also ends as NOT_FINISHED here, whereas the
            // queue step reports NETWORK_ERROR.
            if (!answer || backend::PayloadReader(*answer, kLoose).integerOr("res", -99) != 0)
                return fail(*t, callback, FailedReason::NOT_FINISHED);
            addToQueue(tournamentNum, entry, t, callback);
        }));
    return task;
}

// Second step of a start. The tournament number is already in entry.t, so the first parameter is
// not needed.
void FirebaseTournamentDao::addToQueue(std::int64_t, const QueuePlayer& entry,
                                       const std::shared_ptr<StartTournamentTask>& task,
                                       const std::weak_ptr<StartTournamentCallBack>& callback) {
    qCInfo(lcTournaments) << "add to query";
    // The start runs to its outcome even when the caller lets go of the task; the outcome (or a
    // cancel) removes the listener and the timer that hold it.
    std::shared_ptr<StartTournamentTask> heldTask = task;
    m_transport->call(QStringLiteral("addToQueueTournaments"), queuePayload(entry, m_tournamentVersion),
                      whileAlive([this, heldTask, callback](const std::optional<json>& answer) {
                          const auto& t = heldTask;
                          if (!t || t->m_done) return;
                          if (!answer) return fail(*t, callback, FailedReason::NETWORK_ERROR);
                          backend::PayloadReader in(*answer, kLoose);
                          const auto res = in.maybeInteger("res");
                          // The key becomes a document path: it must be one id, nothing more.
                          const auto key = in.maybeText("respKey", {.id = true});
                          // The key is required whatever "res" says: even an answer with res 0
                          // fails without a valid one, as there would be no document to wait on.
                          if (!key) {
                              qCInfo(lcTournaments).noquote()
                                  << "addToQueue answer refused:" << QString::fromStdString(in.fault());
                              return fail(*t, callback, FailedReason::NETWORK_ERROR);
                          }
                          // An absent "res" is an empty optional, which differs from both 0 and
                          // -1, so it fails here too.
                          if (res != 0 && res != -1) return fail(*t, callback, FailedReason::NETWORK_ERROR);
                          listenForRoomStatus(QString::fromStdString(*key), t, callback);
                          // With -1 the start keeps waiting for its room. The callback gets the
                          // raw answer as an extra notice, and onRoomStatus or onFailed can still
                          // follow. Listening is set up first, so the task is already waiting when
                          // the notice arrives.
                          if (res == -1)
                              if (const auto cb = callback.lock()) cb->onProPlayerResult(*answer);
                      }));
}

// Waits for the response document or the timeout, whichever comes first; the first to arrive
// closes the task and so shuts out the other. Neither handler captures the DAO, so both work even
// after it is destroyed.
void FirebaseTournamentDao::listenForRoomStatus(const QString& respKey,
                                                const std::shared_ptr<StartTournamentTask>& task,
                                                const std::weak_ptr<StartTournamentCallBack>& callback) {
    task->m_waiting = true;
    // The start runs to its outcome even when the caller lets go of the task; the outcome (or a
    // cancel) removes the listener and the timer that hold it.
    std::shared_ptr<StartTournamentTask> heldTask = task;
    task->m_listener =
        m_transport->listenDocument(QStringLiteral("TourResp/") + respKey,
                                    [heldTask, callback](const TournamentTransport::Snapshot& snap) {
                                        const auto& t = heldTask;
                                        if (!t || t->m_done) return;
                                        // A listen error or a document not yet written does not
                                        // end the start. The task stays open for a later snapshot,
                                        // and the timeout decides if none comes.
                                        if (!snap.error.isEmpty()) {
                                            qCInfo(lcTournaments).noquote()
                                                << "Listen failed: " << snap.error;
                                            return;
                                        }
                                        if (!snap.document) {
                                            qCInfo(lcTournaments) << "Document does not exist";
                                            return;
                                        }
                                        RoomStatus status;
                                        backend::PayloadReader in(*snap.document, kLoose);
                                        status.r = base::optionalText(in.maybeText("r"));
                                        // Both fields are optional. A document without a usable
                                        // status or room still ends the wait and is passed on with
                                        // those fields at their defaults, so the receiver has to
                                        // check them.
                                        if (const auto s = in.maybeInteger("s", {.min = 0, .max = 5}))
                                            status.s = static_cast<int>(*s);
                                        // Closed before the callback, so the timeout can no longer
                                        // report a failure for a start that got its answer.
                                        t->stopListening();
                                        if (const auto cb = callback.lock()) cb->onRoomStatus(status);
                                    });
    task->m_timeout = m_transport->schedule(
        kAnswerWindowMs, [heldTask, callback] { fail(*heldTask, callback, FailedReason::TIMEOUT); });
}

// Follows a room's seats and scores with no time limit. The task returned is not null even for an
// invalid room id; in that case roomInvalid is called before this returns, so the caller does not
// hold the task yet, and no listener exists.
std::shared_ptr<RetrievePlayersTask>
FirebaseTournamentDao::listenRoomPlayers(const QString& room,
                                         std::weak_ptr<RetrievePlayersCallBack> callback) {
    auto task = std::make_shared<RetrievePlayersTask>();
    if (!backend::isValidId(room.toStdString())) {
        if (const auto cb = callback.lock()) cb->roomInvalid(QStringLiteral("room id"));
        return task;
    }
    const QString path = QStringLiteral("TourRoom/%1/players").arg(room);
    task->m_listener = m_transport->listenCollection(
        path, whileAlive([this, callback](const TournamentTransport::Snapshot& snap) {
            if (!snap.error.isEmpty()) {
                qCInfo(lcTournaments).noquote() << "Listen failed: " << snap.error;
                return;
            }
            // An initial snapshot brings the existing documents as additions again. The receiver
            // is told to start over before they are delivered, otherwise old seats would mix with
            // the new set.
            if (snap.initial) {
                if (const auto cb = callback.lock()) cb->roomStartedOver();
            }
            for (const auto& [id, data] : snap.added) {
                // Locked anew for each document, because handling one may release the receiver.
                // The rest of the snapshot is then dropped.
                const auto cb = callback.lock();
                if (!cb) return;
                handleRoomDocument(id, data, *cb);
            }
        }));
    qCInfo(lcTournaments).noquote() << "Listen on: " << path;
    return task;
}

// The id decides the meaning: "s" holds the scores, and other ids must be seat numbers. A document
// that fits neither is reported through roomInvalid and delivers nothing.
void FirebaseTournamentDao::handleRoomDocument(const QString& id, const json& data,
                                               RetrievePlayersCallBack& callback) const {
    if (id == QLatin1String("s")) {
        // The scores are read without kLoose, unlike a seat: a list that cannot be read makes the
        // room invalid instead of falling back to a default.
        backend::PayloadReader in(data);
        const auto flat = in.maybeIntegers("scores", kListRoom);
        if (!flat) {
            qCInfo(lcTournaments).noquote() << "problem with scores" << QString::fromStdString(in.fault());
            return callback.roomInvalid(QStringLiteral("scores"));
        }
        std::vector<Score> scores;
        // The flat list holds two goals per match: [2, 1, 0, 3] becomes 2:1 and 0:3. An odd last
        // number has no partner and is ignored, so [2, 1, 0] gives just 2:1.
        for (std::size_t i = 0; i + 1 < flat->size(); i += 2) {
            const auto in = [](std::int64_t g) { return g >= 0 && g <= 99; };
            // One goal count outside 0 to 99 rejects the whole list, so the receiver does not get
            // the scores of only some matches.
            if (!in((*flat)[i]) || !in((*flat)[i + 1])) return callback.roomInvalid(QStringLiteral("scores"));
            scores.push_back(Score{static_cast<int>((*flat)[i]), static_cast<int>((*flat)[i + 1]), 0, 0});
        }
        return callback.scoresArrived(scores);
    }
    bool ok = false;
    const int seat = id.toInt(&ok);
    // The seat must lie from 0 to kSeats - 1, which lets the receiver use it as an index.
    if (!ok || seat < 0 || seat >= Bracket::kSeats || !data.is_object())
        return callback.roomInvalid(QStringLiteral("seat ") + id);
    auto p = std::make_shared<Participant>();
    backend::PayloadReader in(data, kLoose);
    p->uid = QString::fromStdString(in.textOr("u", {}));
    p->name = QString::fromStdString(in.textOr("n", {}));
    p->formation = QString::fromStdString(in.textOr("f", {}));
    p->kitId = in.maybeInteger("k");
    p->kitCdId = in.maybeInteger("k2");
    if (const auto ios = in.maybeFlag("i")) p->iosPlayer = *ios;
    p->seed = in.maybeInteger("seed");
    p->evolutionBuffer = in.integersOr("ev", {}, kListRoom);
    // The pro player's fields are read only with a positive "po". Otherwise they all stay unset,
    // even if the document contains some of them.
    if (const auto po = in.maybeInteger("po"); po && *po > 0) {
        p->proInfos = in.maybeWord("pi");
        p->proParts1 = in.maybeWord("pp1");
        p->proParts2 = in.maybeWord("pp2");
        p->proColors = in.maybeWord("pc");
        p->proNationId = in.maybeInteger("pn");
        p->proOverall = po;
        p->proSho = in.maybeInteger("ps");
    }
    const auto club = in.maybeInteger("c");
    // With no m_clubKnown check installed, whatever club was sent is kept. With one, an unknown
    // club becomes 99, so the participant is still seated.
    p->clubId = club && (!m_clubKnown || m_clubKnown(*club)) ? *club : kFallbackClub;
    p->players = in.integersOr("p", {}, kListRoom);
    qCInfo(lcTournaments).noquote() << "name " << p->name;
    callback.playerAdded(seat, std::move(p));
}

// Sends the round without waiting: the outcome is only logged, with no retry and no word to the
// caller. The handler captures nothing, so it does not depend on the DAO's lifetime.
void FirebaseTournamentDao::increaseTournamentRound(const ActiveTournament& tournament, int currentRound) {
    json payload{{"tournamentVersion", m_tournamentVersion}, {"currentRound", currentRound}};
    if (tournament.num) payload["tournamentNum"] = *tournament.num;
    m_transport->call(QStringLiteral("increaseTournamentRound"), payload,
                      [](const std::optional<json>& answer) {
                          if (answer)
                              qCInfo(lcTournaments) << "increaseCurrentRound ok";
                          else
                              qCInfo(lcTournaments) << "increaseCurrentRound error:";
                      });
}

// Keeps two cases apart: nullopt means that no answer came, an empty list that the answer held no
// usable trophies.
void FirebaseTournamentDao::getTournamentTrophies(
    std::function<void(std::optional<std::vector<Trophy>>)> done) {
    m_transport->call(QStringLiteral("getTournamentTrophies"), json::object(),
                      whileAlive([this, done](const std::optional<json>& answer) {
                          if (!answer) return done(std::nullopt);
                          // On an answer that is not an object, find returns end(), so the test
                          // below covers that case as well.
                          const auto it = answer->find("trophies");
                          std::vector<Trophy> out;
                          if (it == answer->end() || !it->is_object()) {
                              qCInfo(lcTournaments) << "Error: No result or trophies map";
                              return done(out);
                          }
                          const auto names = loadTournamentDefinitions();
                          for (auto e = it->begin(); e != it->end(); ++e) {
                              bool ok = false;
                              const auto num = QString::fromStdString(e.key()).toLongLong(&ok);
                              // Keys that are not numbers and counts that are not integers are
                              // skipped one by one, without spoiling the other trophies.
                              if (!ok || !e.value().is_number_integer()) continue;
                              Trophy t;
                              t.id = num;
                              // Built from the parsed number, so a key such as "3/../x" names no file.
                              t.trophyFile = QStringLiteral("t%1").arg(num);
                              const auto n = names.find(num);
                              // A trophy whose tournament is not in the catalogue is kept here
                              // with an empty name; mergeTrophies later leaves it out.
                              t.trophyName = n == names.end() ? QString() : n->second;
                              t.cnt = e.value().get<std::int64_t>();
                              out.push_back(std::move(t));
                          }
                          done(out);
                      }));
}

// Gives one trophy per catalogue tournament, in catalogue order. With tournaments 1, 2 and 3 and a
// received trophy for 2 only, 1 and 3 appear with a count of 0. Received trophies outside the
// catalogue are dropped, and of two with the same id the last wins.
std::vector<Trophy> mergeTrophies(const TournamentDao& catalogue, const std::vector<Trophy>& received) {
    std::map<std::int64_t, Trophy> byId;
    for (const auto& t : received)
        byId[t.id] = t;
    std::vector<Trophy> out;
    for (const auto& d : catalogue.tournaments()) {
        const auto it = byId.find(d.num);
        if (it != byId.end()) {
            out.push_back(it->second);
            continue;
        }
        out.push_back(Trophy{d.num, QStringLiteral("t%1").arg(d.num), d.name, 0});
    }
    return out;
}

// Adds up the trophies won, taking the last entry per id and negative counts as 0: (7, 2), (7, 3)
// and (9, -1) give 3. Unlike mergeTrophies it also counts tournaments missing from the catalogue.
std::int64_t trophyCount(const std::vector<Trophy>& received) {
    std::map<std::int64_t, std::int64_t> byId;
    for (const auto& t : received)
        byId[t.id] = std::max<std::int64_t>(0, t.cnt);
    std::int64_t n = 0;
    for (const auto& [id, cnt] : byId)
        n += cnt;
    return n;
}

// Picks the largest fitting unit and rounds down. The limits lie one second past the full unit, so
// 3600 gives 60 minutes and 3601 gives 1 hour, while 60 stays 60 seconds and 61 gives 1 minute.
// Zero and negative values come back unchanged as seconds.
Countdown remainingTime(std::int64_t s) {
    if (s >= 3601) return {QStringLiteral("hours_remaining"), s / 3600};
    if (s >= 61) return {QStringLiteral("minutes_remaining"), s / 60};
    return {QStringLiteral("seconds_remaining"), s};
}

} // namespace zorv::tournaments
