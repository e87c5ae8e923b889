#pragma once

#include "online/proentry.h"
#include "tournaments/bracket.h"
#include "tournaments/tournamentdefs.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::tournaments {

// What the tournament client needs of the backend: the simulation app's functions and documents
// and a main-loop timer. The game's one goes through the simulation app; tests give a fake one
// with a hand-moved clock.
class TournamentTransport {
public:
    using Answer = std::function<void(const std::optional<nlohmann::json>& answer)>;
    // One listener callback: `exists` false for a missing document; `error` non-empty on failure;
    // for a collection the added documents (id, data) of this snapshot, in order.
    struct Snapshot {
        QString error;
        std::optional<nlohmann::json> document;
        std::vector<std::pair<QString, nlohmann::json>> added;
        // A listener's first snapshot, also the one it starts over with after the server's store
        // came back: `added` then holds every document there is, those reported before as well.
        bool initial = false;
    };
    using Listener = std::function<void(const Snapshot&)>;
    // Removes a listener or cancels a timer; calling it twice is harmless.
    using Cancel = std::function<void()>;

    virtual ~TournamentTransport() = default;
    virtual void signIn(std::function<void(bool)> done) = 0;
    virtual void call(const QString& name, const nlohmann::json& payload, Answer done) = 0;
    virtual Cancel listenDocument(const QString& path, Listener listener) = 0;
    virtual Cancel listenCollection(const QString& path, Listener listener) = 0;
    virtual Cancel schedule(int milliseconds, std::function<void()> work) = 0;
};
std::shared_ptr<TournamentTransport> cloudTournamentTransport();

enum class FailedReason { TIMEOUT, NOT_FINISHED, NETWORK_ERROR };
enum class RetrieveTournamentResult { OK, OLD_VERSION, ERROR, MAINTENANCE };

// The start's answer document: the room and the player's status in it.
struct RoomStatus {
    std::optional<QString> r;
    std::optional<int> s;
};

struct Trophy {
    std::int64_t id = 0;
    QString trophyFile;
    QString trophyName;
    std::int64_t cnt = 0;
};

// What the player enters with; the absent fields are left out of the queue call.
struct QueuePlayer {
    std::optional<QString> n;
    std::optional<QString> f;
    std::optional<std::vector<std::int64_t>> p;
    std::optional<std::vector<std::int64_t>> s;
    std::optional<std::int64_t> t;
    std::optional<std::int64_t> c;
    std::optional<std::int64_t> k;
    std::optional<std::int64_t> k2;
    std::optional<bool> i;
    std::optional<std::vector<std::int64_t>> ev;
    // The squad holds the pro card; then also the pro player's avatar and inventory words and its
    // position go with the entry (the server rates the pro player from its own records).
    bool withPro = false;
    nlohmann::json pro = nlohmann::json::object();
};

// Where a seat document of a room keeps the pro player it plays with: "po" (overall), "ps"
// (shooting) and "pc", "pp1", "pp2", "pi" (the avatar's four words as decimal texts).
const online::ProEntryKeys& seatProKeys();

class StartTournamentCallBack {
public:
    virtual ~StartTournamentCallBack() = default;
    virtual void onRoomStatus(const RoomStatus& status) = 0;
    virtual void onFailed(FailedReason reason) = 0;
    // The pro player's result came with the queue answer ("res" -1); the wait goes on.
    virtual void onProPlayerResult(const nlohmann::json&) {}
};

class RetrievePlayersCallBack {
public:
    virtual ~RetrievePlayersCallBack() = default;
    virtual void playerAdded(int seat, ParticipantPtr player) = 0;
    virtual void scoresArrived(const std::vector<Score>& scores) = 0;
    // The room's listener starts over: the documents that follow are the whole room as it is now,
    // those already reported among them.
    virtual void roomStartedOver() {}
    // A room document that cannot be trusted (a seat id that is not a seat, a scores document
    // that is not a list of goal pairs): the run ends in its error state.
    virtual void roomInvalid(const QString& reason) = 0;
};

// One start: its answer listener and its time-out. stopListening ends both, so a cancelled start
// reports nothing more.
class StartTournamentTask {
public:
    void stopListening();
    bool waiting() const { return m_waiting; }

private:
    friend class FirebaseTournamentDao;
    bool m_waiting = false;
    bool m_done = false;
    TournamentTransport::Cancel m_listener;
    TournamentTransport::Cancel m_timeout;
};

class RetrievePlayersTask {
public:
    void stopListening();
    bool listening() const { return static_cast<bool>(m_listener); }

private:
    friend class FirebaseTournamentDao;
    TournamentTransport::Cancel m_listener;
};

// The device's whole access to the online tournaments. The tournaments' unit owns the game's one and
// hands it to the screens in their context.
class FirebaseTournamentDao {
public:
    static constexpr int kAnswerWindowMs = 10000;

    explicit FirebaseTournamentDao(std::shared_ptr<TournamentTransport> transport = {});
    // Its pending answers point at this one client.
    FirebaseTournamentDao(const FirebaseTournamentDao&) = delete;
    FirebaseTournamentDao& operator=(const FirebaseTournamentDao&) = delete;

    void setTransport(std::shared_ptr<TournamentTransport> transport) { m_transport = std::move(transport); }
    // The catalogue the list and the trophies name their tournaments from.
    void setCatalogue(const TournamentDao* catalogue) { m_catalogue = catalogue; }
    // Whether a badge id names a known club; unknown ones become club 99.
    void setClubCheck(std::function<bool(std::int64_t)> known) { m_clubKnown = std::move(known); }
    void setAppVersion(std::int64_t version) { m_appVersion = version; }

    const std::optional<QString>& serverUid() const { return m_serverUid; }
    void setServerUid(std::optional<QString> uid) { m_serverUid = std::move(uid); }
    std::int64_t tournamentVersion() const { return m_tournamentVersion; }

    void signIn(std::function<void(bool)> done);
    using ListDone =
        std::function<void(RetrieveTournamentResult, std::optional<std::vector<ActiveTournament>>,
                           std::int64_t secondsLeft, QString uid)>;
    void getTournaments(ListDone done);
    std::shared_ptr<StartTournamentTask> startTournament(std::int64_t tournamentNum,
                                                         std::weak_ptr<StartTournamentCallBack> callback,
                                                         QueuePlayer entry);
    std::shared_ptr<RetrievePlayersTask> listenRoomPlayers(const QString& room,
                                                           std::weak_ptr<RetrievePlayersCallBack> callback);
    void increaseTournamentRound(const ActiveTournament& tournament, int currentRound);
    void getTournamentTrophies(std::function<void(std::optional<std::vector<Trophy>>)> done);
    std::map<std::int64_t, QString> loadTournamentDefinitions() const;

    // One room document, as the listener hands it on.
    void handleRoomDocument(const QString& id, const nlohmann::json& data,
                            RetrievePlayersCallBack& callback) const;
    static nlohmann::json queuePayload(const QueuePlayer& entry, std::int64_t tournamentVersion);

private:
    void addToQueue(std::int64_t tournamentNum, const QueuePlayer& entry,
                    const std::shared_ptr<StartTournamentTask>& task,
                    const std::weak_ptr<StartTournamentCallBack>& callback);
    void listenForRoomStatus(const QString& respKey, const std::shared_ptr<StartTournamentTask>& task,
                             const std::weak_ptr<StartTournamentCallBack>& callback);
    static void fail(StartTournamentTask& task, const std::weak_ptr<StartTournamentCallBack>& callback,
                     FailedReason reason);

    // Wraps an answer or listener so that it does nothing once this client is gone: the transport
    // (the cloud app, one per process) may deliver a pending answer after the tournaments unit that
    // owned this client was dropped.
    template <class F> auto whileAlive(F work) const {
        return [life = std::weak_ptr<const char>(m_alive), work = std::move(work)](auto&&... args) {
            if (life.expired()) return;
            work(std::forward<decltype(args)>(args)...);
        };
    }

    std::shared_ptr<const char> m_alive = std::make_shared<const char>('\0');
    std::shared_ptr<TournamentTransport> m_transport;
    const TournamentDao* m_catalogue = nullptr;
    std::function<bool(std::int64_t)> m_clubKnown;
    std::optional<QString> m_serverUid;
    std::int64_t m_tournamentVersion = 0;
    std::int64_t m_appVersion = 0;
};

// The cabinet's rows: every catalogue tournament in catalogue order with the received count (0
// when none came); received numbers the catalogue lacks are dropped, the later of two equal ones
// counts.
std::vector<Trophy> mergeTrophies(const TournamentDao& catalogue, const std::vector<Trophy>& received);
// The trophies counter: the cups won, each cup of a kind counted (a kind won twice counts two).
std::int64_t trophyCount(const std::vector<Trophy>& received);
// The open list's remaining time: the text key and the number it is filled with.
struct Countdown {
    QString key;
    std::int64_t value = 0;
    bool operator==(const Countdown&) const = default;
};
Countdown remainingTime(std::int64_t secondsLeft);

} // namespace zorv::tournaments
