#include "tournaments/tournamentcloud.h"

#include "backend/inputchecks.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "tournaments/tournamentslog.h"

#include <QDebug>
#include <QTimer>

#include <limits>

namespace zorv::tournaments {

using nlohmann::json;

namespace {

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
                out.added.emplace_back(change.path.section(QLatin1Char('/'), -1), *change.data);
            }
            listener(out);
        });
    }
    Cancel schedule(int milliseconds, std::function<void()> work) override {
        auto* timer = new QTimer();
        timer->setSingleShot(true);
        auto alive = std::make_shared<bool>(true);
        QObject::connect(timer, &QTimer::timeout, [timer, alive, work = std::move(work)] {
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
        auto registration = std::make_shared<cloud::ListenerRegistration>(
            cloud::FirestoreSecondSimulationAppHelper::shared().firestore().addSnapshotListener(
                path, std::move(listener)));
        return [registration] { registration->remove(); };
    }
};

std::optional<std::int64_t> integerField(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

std::optional<QString> textField(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

std::optional<std::vector<std::int64_t>> integerList(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return std::nullopt;
    std::vector<std::int64_t> out;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) return std::nullopt;
        out.push_back(v.get<std::int64_t>());
    }
    return out;
}

std::optional<std::int64_t> decimal(const json& j, const char* key) {
    const auto t = textField(j, key);
    if (!t) return std::nullopt;
    bool ok = false;
    const auto v = t->toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(v) : std::nullopt;
}

constexpr std::int64_t kFallbackClub = 99;

} // namespace

std::shared_ptr<TournamentTransport> cloudTournamentTransport() {
    return std::make_shared<CloudTournamentTransport>();
}

void StartTournamentTask::stopListening() {
    m_done = true;
    m_waiting = false;
    if (m_listener) m_listener();
    if (m_timeout) m_timeout();
    m_listener = nullptr;
    m_timeout = nullptr;
}

void RetrievePlayersTask::stopListening() {
    if (m_listener) m_listener();
    m_listener = nullptr;
}

FirebaseTournamentDao::FirebaseTournamentDao(std::shared_ptr<TournamentTransport> transport)
    : m_transport(transport ? std::move(transport) : cloudTournamentTransport()) {}

void FirebaseTournamentDao::signIn(std::function<void(bool)> done) {
    m_transport->signIn(std::move(done));
}

std::map<std::int64_t, QString> FirebaseTournamentDao::loadTournamentDefinitions() const {
    std::map<std::int64_t, QString> out;
    if (m_catalogue)
        for (const auto& d : m_catalogue->tournaments())
            out[d.num] = d.name;
    return out;
}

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
                          m_tournamentVersion = integerField(*answer, "version").value_or(0);
                          const auto secondsLeft = integerField(*answer, "secondsLeft").value_or(0);
                          const auto uid = textField(*answer, "uid").value_or(QString());
                          std::vector<ActiveTournament> list;
                          const auto it = answer->find("tournaments");
                          if (it != answer->end() && it->is_array()) {
                              for (const auto& entry : *it) {
                                  if (!entry.is_object()) continue;
                                  const auto num = integerField(entry, "n");
                                  const TournamentDef* def =
                                      num && m_catalogue ? m_catalogue->findTournament(*num) : nullptr;
                                  if (!def) {
                                      qCInfo(lcTournaments).noquote()
                                          << "Cant find tournament: "
                                          << (num ? QString::number(*num) : QString());
                                      continue;
                                  }
                                  auto t = ActiveTournament::fromDef(*def);
                                  if (const auto s = integerField(entry, "s"); s && *s >= 0 && *s <= 5) {
                                      t.status = static_cast<TournamentStatus>(*s);
                                      t.room = textField(entry, "r");
                                  }
                                  list.push_back(std::move(t));
                              }
                          }
                          done(RetrieveTournamentResult::OK, std::move(list), secondsLeft, uid);
                      }));
}

const online::ProEntryKeys& seatProKeys() {
    static const online::ProEntryKeys keys{"po", "ps", "pc", "pp1", "pp2", "pi"};
    return keys;
}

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
    if (e.withPro && e.pro.is_object())
        for (auto it = e.pro.begin(); it != e.pro.end(); ++it)
            if (!p.contains(it.key())) p[it.key()] = it.value();
    return p;
}

void FirebaseTournamentDao::fail(StartTournamentTask& task,
                                 const std::weak_ptr<StartTournamentCallBack>& callback,
                                 FailedReason reason) {
    if (task.m_done) return;
    task.stopListening();
    if (const auto cb = callback.lock()) cb->onFailed(reason);
}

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
            if (!answer || integerField(*answer, "res").value_or(-99) != 0)
                return fail(*t, callback, FailedReason::NOT_FINISHED);
            addToQueue(tournamentNum, entry, t, callback);
        }));
    return task;
}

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
                          const auto res = integerField(*answer, "res");
                          const auto key = textField(*answer, "respKey");
                          // The key becomes a document path: it must be one id, nothing more.
                          if (!key || !backend::isValidId(key->toStdString()))
                              return fail(*t, callback, FailedReason::NETWORK_ERROR);
                          if (res != 0 && res != -1) return fail(*t, callback, FailedReason::NETWORK_ERROR);
                          listenForRoomStatus(*key, t, callback);
                          if (res == -1)
                              if (const auto cb = callback.lock()) cb->onProPlayerResult(*answer);
                      }));
}

void FirebaseTournamentDao::listenForRoomStatus(const QString& respKey,
                                                const std::shared_ptr<StartTournamentTask>& task,
                                                const std::weak_ptr<StartTournamentCallBack>& callback) {
    task->m_waiting = true;
    // The start runs to its outcome even when the caller lets go of the task; the outcome (or a
    // cancel) removes the listener and the timer that hold it.
    std::shared_ptr<StartTournamentTask> heldTask = task;
    task->m_listener = m_transport->listenDocument(
        QStringLiteral("TourResp/") + respKey,
        [heldTask, callback](const TournamentTransport::Snapshot& snap) {
            const auto& t = heldTask;
            if (!t || t->m_done) return;
            if (!snap.error.isEmpty()) {
                qCInfo(lcTournaments).noquote() << "Listen failed: " << snap.error;
                return;
            }
            if (!snap.document) {
                qCInfo(lcTournaments) << "Document does not exist";
                return;
            }
            RoomStatus status;
            status.r = textField(*snap.document, "r");
            if (const auto s = integerField(*snap.document, "s"); s && *s >= 0 && *s <= 5)
                status.s = static_cast<int>(*s);
            t->stopListening();
            if (const auto cb = callback.lock()) cb->onRoomStatus(status);
        });
    task->m_timeout = m_transport->schedule(
        kAnswerWindowMs, [heldTask, callback] { fail(*heldTask, callback, FailedReason::TIMEOUT); });
}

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
            if (snap.initial) {
                if (const auto cb = callback.lock()) cb->roomStartedOver();
            }
            for (const auto& [id, data] : snap.added) {
                const auto cb = callback.lock();
                if (!cb) return;
                handleRoomDocument(id, data, *cb);
            }
        }));
    qCInfo(lcTournaments).noquote() << "Listen on: " << path;
    return task;
}

void FirebaseTournamentDao::handleRoomDocument(const QString& id, const json& data,
                                               RetrievePlayersCallBack& callback) const {
    if (id == QLatin1String("s")) {
        const auto flat = integerList(data, "scores");
        if (!flat) {
            qCInfo(lcTournaments) << "problem with scores";
            return callback.roomInvalid(QStringLiteral("scores"));
        }
        std::vector<Score> scores;
        for (std::size_t i = 0; i + 1 < flat->size(); i += 2) {
            const auto in = [](std::int64_t g) { return g >= 0 && g <= 99; };
            if (!in((*flat)[i]) || !in((*flat)[i + 1])) return callback.roomInvalid(QStringLiteral("scores"));
            scores.push_back(Score{static_cast<int>((*flat)[i]), static_cast<int>((*flat)[i + 1]), 0, 0});
        }
        return callback.scoresArrived(scores);
    }
    bool ok = false;
    const int seat = id.toInt(&ok);
    if (!ok || seat < 0 || seat >= Bracket::kSeats || !data.is_object())
        return callback.roomInvalid(QStringLiteral("seat ") + id);
    auto p = std::make_shared<Participant>();
    p->uid = textField(data, "u").value_or(QString());
    p->name = textField(data, "n").value_or(QString());
    p->formation = textField(data, "f").value_or(QString());
    p->kitId = integerField(data, "k");
    p->kitCdId = integerField(data, "k2");
    if (const auto it = data.find("i"); it != data.end() && it->is_boolean()) p->iosPlayer = it->get<bool>();
    p->seed = integerField(data, "seed");
    p->evolutionBuffer = integerList(data, "ev").value_or(std::vector<std::int64_t>{});
    if (const auto po = integerField(data, "po"); po && *po > 0) {
        p->proInfos = decimal(data, "pi");
        p->proParts1 = decimal(data, "pp1");
        p->proParts2 = decimal(data, "pp2");
        p->proColors = decimal(data, "pc");
        p->proNationId = integerField(data, "pn");
        p->proOverall = po;
        p->proSho = integerField(data, "ps");
    }
    const auto club = integerField(data, "c");
    p->clubId = club && (!m_clubKnown || m_clubKnown(*club)) ? *club : kFallbackClub;
    p->players = integerList(data, "p").value_or(std::vector<std::int64_t>{});
    qCInfo(lcTournaments).noquote() << "name " << p->name;
    callback.playerAdded(seat, std::move(p));
}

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

void FirebaseTournamentDao::getTournamentTrophies(
    std::function<void(std::optional<std::vector<Trophy>>)> done) {
    m_transport->call(QStringLiteral("getTournamentTrophies"), json::object(),
                      whileAlive([this, done](const std::optional<json>& answer) {
                          if (!answer) return done(std::nullopt);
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
                              if (!ok || !e.value().is_number_integer()) continue;
                              Trophy t;
                              t.id = num;
                              // Built from the parsed number, so a key such as "3/../x" names no file.
                              t.trophyFile = QStringLiteral("t%1").arg(num);
                              const auto n = names.find(num);
                              t.trophyName = n == names.end() ? QString() : n->second;
                              t.cnt = e.value().get<std::int64_t>();
                              out.push_back(std::move(t));
                          }
                          done(out);
                      }));
}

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

std::int64_t trophyCount(const std::vector<Trophy>& received) {
    std::map<std::int64_t, std::int64_t> byId;
    for (const auto& t : received)
        byId[t.id] = std::max<std::int64_t>(0, t.cnt);
    std::int64_t n = 0;
    for (const auto& [id, cnt] : byId)
        n += cnt;
    return n;
}

Countdown remainingTime(std::int64_t s) {
    if (s >= 3601) return {QStringLiteral("hours_remaining"), s / 3600};
    if (s >= 61) return {QStringLiteral("minutes_remaining"), s / 60};
    return {QStringLiteral("seconds_remaining"), s};
}

} // namespace zorv::tournaments
