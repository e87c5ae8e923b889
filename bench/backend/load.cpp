// The load run: standalone server processes (one, or several behind haproxy) on a throwaway
// PostgreSQL cluster or a SQLite folder, and many WebSocket clients of our own on loopback that
// play a realistic mix. The players are made, grouped ten to a clan and given market listings
// before the run, through the same functions and store the game uses. Each client listens to its
// clan's chat log, then loops: think 0-600 ms, one request of the mix:
//   35 % market best price, 15 % price check of 20 cards, 15 % read of its own document,
//   10 % read of its clan, 15 % clan chat message (heard by the ten members), 10 % friendly queue
//   and cancel.
// At the end: the throughput, p50 and p99 per request kind, the chat's write-to-listener delay,
// the errors by kind, the CPU of the servers, of haproxy and of PostgreSQL, what PostgreSQL's
// active sessions waited on, and the load average. Not a CTest: bounded by --clients and
// --seconds.
//   zorv_backend_load [--clients 1000] [--seconds 20] [--store postgres|sqlite] [--servers 1]
//                     [--workers 0] [--server-cores 0] [--hostile 0]
// --hostile n adds n accounts beside the players, from eight loopback addresses, that keep their
// two calls at once in every shared turn (trade queue, friendly queue, their clans' chat), a tenth
// of them with a second connection that asks for a megabyte content file and stops reading, and on
// each address the attackers of what the server receives (see ReceivingAttacker;
// ZORV_LOAD_RECEIVING=binary,pings,padded,unfinished,slowhttp picks some, "none" none): the
// players' p99 then says what they cost the others, with the first server's resident memory idle,
// at its peak and after they left. The players retry "unavailable" as the game does.
// --attack names what the hostile accounts do, from kAttackers ("turns", the above, by default;
// "boards": clans of their own asking the clan boards, with --free-clans n more clans founded by
// accounts that never connect; "newplayers": fresh player ids from a /24 each, with a real new
// player's sign-in timed beside them). --help lists the flags.
// --server-cores n gives each server process n cores of its own (server s the cores s*n to
// s*n+n-1) and leaves the rest to PostgreSQL, haproxy and the load clients: a process's peak is
// then what its own cores serve, as on a machine of its own.
// ZORV_LOAD_NO_FRIENDLY=1 swaps the friendly queue's share for best prices: to tell whether the
// queue's one turn across all servers is what limits a run.
// The cluster runs with the predicate-lock limits the README's capacity section gives servers:
// ZORV_LOAD_PG_DEFAULTS=1 keeps PostgreSQL's own instead.
// ZORV_LOAD_STATEMENTS=1 loads pg_stat_statements into the cluster and prints the statements that
// took PostgreSQL's time during the run, with their calls and mean time.
#include "backend/backend.h"
#include "backend/backenddatabase.h"
#include "backend/backendhost.h"
#include "backend/pgstore.h"
#include "clans/clanserver.h"
#include "pgcluster.h"
#include "serverrun.h"
#include "weekendleague/championsfunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <pqxx/pqxx>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

using namespace zorv;
using backend::Json;
using bench::clusterCpuSeconds;
using bench::cpuSeconds;
using bench::postmasterPid;
using bench::raiseDescriptorLimit;
using bench::setPredicateLockLimits;
using bench::waitForPort;

namespace {
using Clock = std::chrono::steady_clock;

const std::string kProject = "bench";
using bench::kAskedCards;
using bench::kFirstCard;
using bench::kListedCards;
constexpr int kClanSize = 10;

enum Kind {
    BestPrice,
    PriceCheck,
    OwnDocument,
    ClanRead,
    ChatMessage,
    FriendlyQueue,
    FriendlyCancel,
    kKinds
};
constexpr std::array<const char*, kKinds> kKindNames{"best price",     "price check 20", "own document",
                                                     "clan read",      "chat message",   "friendly queue",
                                                     "friendly cancel"};

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

struct Player {
    std::string playerId;
    std::string uid;
    std::string secret;
    std::string clanId;
    std::string displayName;
};

// The players, their clans, their trader levels and the market's listings, made before the
// servers start: through the clan functions and the auth service, and the market's store.
std::vector<Player> seed(std::unique_ptr<backend::Store> store, int clients, int soloFrom = -1) {
    backend::Backend backend(std::move(store));
    clans::server::FunctionOptions clanOptions;
    // Founding and joining a hundred clans at once is not what the per-minute cap is for.
    clanOptions.callsPerMinute = 1'000'000;
    clans::server::registerFunctions(backend, clanOptions);
    std::vector<Player> players(static_cast<std::size_t>(clients));
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"},
                    {"kit2", "5"},   {"name1", 0},    {"name2", 1},    {"open", 0}};
    for (int i = 0; i < clients; ++i) {
        auto& p = players[static_cast<std::size_t>(i)];
        p.playerId = "G:load" + std::to_string(i);
        p.displayName = "Load " + std::to_string(i);
        const auto signedIn = backend.auth().signInWithGameCenter(p.playerId, p.displayName);
        if (!signedIn.user) throw std::runtime_error("sign-in: " + signedIn.error.message);
        p.uid = signedIn.user->uid;
        p.secret = signedIn.secret;
        backend.documents().set("TradeLevels/" + p.uid, Json{{"level", 1 + i % 5}, {"points", 10 * i}});
        Json payload = look;
        payload["lgn"] = "Load " + std::to_string(i);
        // From soloFrom on, each founds a clan of his own (as accounts do, free) and a third of
        // them played today in the weekend league, so the boards rank many clans.
        const bool solo = soloFrom >= 0 && i >= soloFrom;
        if (solo && i % 3 == 0)
            backend.documents().set(
                "ChampDays/" + std::to_string(weekendleague::championsDayNumber(std::time(nullptr))) +
                    "/players/" + p.uid,
                Json{{"wins", i % 7}, {"loses", 1}, {"scored", i % 11}, {"diff", i % 5}});
        if (solo || i % kClanSize == 0) {
            const auto made = backend.call("createClan", payload, p.uid);
            if (!made.ok() || made.data().value("res", -1) != 0)
                throw std::runtime_error("createClan: " +
                                         (made.ok() ? made.data().dump() : made.error().message));
            p.clanId = made.data()["clan"]["clanId"].get<std::string>();
        } else {
            p.clanId = players[static_cast<std::size_t>(i - i % kClanSize)].clanId;
            payload = Json{{"clanId", p.clanId}, {"lgn", "Load " + std::to_string(i)}};
            const auto joined = backend.call("joinClan", payload, p.uid);
            if (!joined.ok() || joined.data().value("res", -1) != 0)
                throw std::runtime_error("joinClan: " +
                                         (joined.ok() ? joined.data().dump() : joined.error().message));
        }
    }
    // The offers come from the players themselves.
    std::vector<std::string> sellers;
    for (const auto& p : players)
        sellers.push_back(p.uid);
    bench::seedListings(backend.store(), sellers);
    return players;
}

struct Stats {
    std::array<std::vector<double>, kKinds> ms;
    std::array<std::map<std::string, long>, kKinds> errors;
    // Tries answered "unavailable" and sent again: what the p99 of a kind waited for.
    std::array<long, kKinds> retried{};
    std::vector<double> chatDelay;
    long heard = 0;
    long disconnects = 0;
};

class Client : public QObject {
public:
    Client(const Player& player, quint16 port, Stats& stats, const std::atomic<bool>& measuring,
           std::uint64_t seed)
        : m_player(player)
        , m_stats(stats)
        , m_measuring(measuring)
        , m_random(seed) {
        connect(&m_socket, &QWebSocket::connected, this, [this] {
            send(-1, {{"op", "signIn"},
                      {"playerId", m_player.playerId},
                      {"displayName", m_player.displayName},
                      {"secret", m_player.secret}});
        });
        connect(&m_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& m) { onMessage(m); });
        connect(&m_socket, &QWebSocket::disconnected, this, [this] {
            if (m_measuring) ++m_stats.disconnects;
            m_closed = true;
        });
        m_think.setSingleShot(true);
        // A coarse timer may move by 5 % to wake with its neighbours: the clients would then call
        // in bursts, which players who each think on their own never form.
        m_think.setTimerType(Qt::PreciseTimer);
        connect(&m_think, &QTimer::timeout, this, [this] { callOnce(); });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    }
    bool ready() const { return m_ready; }
    std::function<void()> onReady;
    // Requests sent more than `seconds` ago and still unanswered.
    long overdue(double seconds) const {
        long n = 0;
        for (const auto& [id, sent] : m_sent)
            if (std::chrono::duration<double>(Clock::now() - sent.second).count() > seconds) ++n;
        return n;
    }
    void stop() {
        m_think.stop();
        m_stopped = true;
    }

private:
    void send(int kind, Json request, Clock::time_point first = Clock::now(), int tries = 0) {
        request["id"] = ++m_nextId;
        request["project"] = kProject;
        m_sent[m_nextId] = {kind, first};
        m_socket.sendTextMessage(QString::fromStdString(request.dump()));
        m_requests[m_nextId] = {std::move(request), tries};
    }
    void call(int kind, const char* name, Json payload) {
        send(kind, {{"op", "call"}, {"name", name}, {"uid", m_player.uid}, {"payload", std::move(payload)}});
    }
    std::int64_t anyCard(int among) {
        return kFirstCard + std::uniform_int_distribution<int>(0, among - 1)(m_random);
    }
    void thinkThenCall() {
        if (m_stopped || m_closed) return;
        m_think.start(std::uniform_int_distribution<int>(0, 600)(m_random));
    }
    void callOnce() {
        const int roll = std::uniform_int_distribution<int>(0, 99)(m_random);
        if (roll < 35) {
            call(BestPrice, "findBestPrice", {{"itemId", anyCard(kAskedCards)}, {"kind", "card"}});
        } else if (roll < 50) {
            Json ids = Json::array();
            for (int i = 0; i < 20; ++i)
                ids.push_back(anyCard(kAskedCards));
            call(PriceCheck, "checkPrices", {{"cardIds", ids}, {"kind", "card"}});
        } else if (roll < 65) {
            send(OwnDocument, {{"op", "get"}, {"path", "TradeLevels/" + m_player.uid}});
        } else if (roll < 75) {
            call(ClanRead, "getMyClan", {{"version", 250}});
        } else if (roll < 90) {
            // The listeners read the send time back from the line.
            const auto ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
            call(ChatMessage, "sendMsgToClan",
                 {{"clanId", m_player.clanId}, {"msg", "t" + std::to_string(ns) + " hello"}});
        } else if (!m_friendly) {
            call(BestPrice, "findBestPrice", {{"itemId", anyCard(kAskedCards)}, {"kind", "card"}});
        } else {
            m_responseKey = "r" + m_player.uid.substr(0, 12) + std::to_string(++m_queued);
            call(FriendlyQueue, "addToQueueFriendly",
                 {{"responseKey", m_responseKey}, {"version", 250}, {"rand", 7}, {"ovr", 80}});
        }
    }
    void onEvent(const Json& event) {
        if (event.value("initial", true) || !event.contains("changes")) return;
        const auto now = Clock::now().time_since_epoch();
        for (const auto& change : event["changes"]) {
            if (change.value("type", std::string()) != "added" || !change.contains("data")) continue;
            const auto& data = change["data"];
            if (!data.is_object() || !data.contains("msg") || !data["msg"].is_string()) continue;
            const std::string msg = data["msg"].get<std::string>();
            if (msg.size() < 2 || msg[0] != 't') continue;
            const auto sent = std::chrono::nanoseconds(std::strtoll(msg.c_str() + 1, nullptr, 10));
            if (!m_measuring) continue;
            ++m_stats.heard;
            m_stats.chatDelay.push_back(std::chrono::duration<double, std::milli>(now - sent).count());
        }
    }
    void onMessage(const QString& text) {
        const Json message = Json::parse(text.toStdString(), nullptr, false);
        if (!message.is_object()) return;
        if (message.contains("event")) {
            onEvent(message);
            return;
        }
        const auto id = message.value("id", std::int64_t{0});
        const auto found = m_sent.find(id);
        if (found == m_sent.end()) return;
        const auto [kind, sent] = found->second;
        m_sent.erase(found);
        auto asked = std::move(m_requests[id]);
        m_requests.erase(id);
        // "unavailable" is tried again a quarter of a second later, as the game does, five times:
        // the time counts from the first try, and only the last refusal is an error.
        if (kind >= 0 && !message.value("ok", false) && message.contains("error") &&
            message["error"].value("code", std::string()) == "unavailable" && asked.second < 5 &&
            !m_stopped) {
            if (m_measuring) ++m_stats.retried[static_cast<std::size_t>(kind)];
            QTimer::singleShot(250, this, [this, kind, sent, asked = std::move(asked)]() mutable {
                if (!m_closed) send(kind, std::move(asked.first), sent, asked.second + 1);
            });
            return;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        const bool ok = message.value("ok", false);
        if (kind < 0) { // setting up: signed in, then listening to the clan's chat
            if (!ok) {
                std::fprintf(stderr, "setup refused: %s\n", message.dump().c_str());
                return;
            }
            if (!m_listening) {
                m_listening = true;
                // The chat follows its 50 newest lines by date.
                send(-1, {{"op", "listen"},
                          {"path", "ClanLog/" + m_player.clanId + "/Log"},
                          {"listener", 1},
                          {"orderBy", "date"},
                          {"descending", true},
                          {"limit", 50}});
                return;
            }
            m_ready = true;
            if (onReady) onReady();
            thinkThenCall();
            return;
        }
        std::string error;
        if (!ok) {
            error = message.contains("error") ? message["error"].value("code", std::string("?")) : "?";
        } else if (kind == ClanRead || kind == ChatMessage || kind == FriendlyQueue) {
            // These answer a result code; anything but 0 is a refusal the player would see.
            const auto& data = message["data"];
            const auto res = data.is_object() ? data.value("res", std::int64_t{-999}) : std::int64_t{-999};
            if (res != 0) error = "res " + std::to_string(res);
        }
        if (m_measuring) {
            m_stats.ms[static_cast<std::size_t>(kind)].push_back(ms);
            if (!error.empty()) ++m_stats.errors[static_cast<std::size_t>(kind)][error];
        }
        if (kind == FriendlyQueue && error.empty()) {
            // Off the queue again at once, as a player who taps cancel (paired or not).
            call(FriendlyCancel, "cancelAddToQueueFriendly", {{"responseKey", m_responseKey}});
            return;
        }
        thinkThenCall();
    }

    const Player& m_player;
    Stats& m_stats;
    const std::atomic<bool>& m_measuring;
    std::mt19937_64 m_random;
    QWebSocket m_socket;
    QTimer m_think;
    bool m_listening = false;
    bool m_ready = false;
    bool m_closed = false;
    bool m_stopped = false;
    std::int64_t m_nextId = 0;
    std::int64_t m_queued = 0;
    bool m_friendly = !qEnvironmentVariableIsSet("ZORV_LOAD_NO_FRIENDLY");
    std::string m_responseKey;
    std::map<std::int64_t, std::pair<int, Clock::time_point>> m_sent;
    // Each request on its way, and how often it was tried before.
    std::map<std::int64_t, std::pair<Json, int>> m_requests;
};

const QByteArray kHandshake = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                              "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                              "Sec-WebSocket-Version: 13\r\n\r\n";

// What the --hostile accounts do (--attack names one): each entry a kind of HostileClient.
enum class Attack { Turns, Boards, NewPlayers };
struct Attacker {
    const char* name;
    Attack attack;
    const char* what;
};
constexpr Attacker kAttackers[] = {
    {"turns", Attack::Turns,
     "keep two calls at once in every shared turn (trade queue, friendly queue, their clan's chat); a "
     "tenth also ask for a megabyte content file and stop reading"},
    {"boards", Attack::Boards,
     "each founds a clan of its own (free) and keeps two calls at once on the clan boards and its "
     "clan (season page, yesterday's top, random open clans, its clan); --free-clans adds clans"},
    {"newplayers", Attack::NewPlayers,
     "each from an address of a /24 of its own signs in fresh player ids as fast as answered; a "
     "real new player signs in every 1.5 s from a quiet /24 meanwhile"},
};

// One of the --hostile accounts, on a bare TCP socket bound to a loopback address of its own
// choosing: signed in, it keeps its two calls at once in the shared turns (the trade queue, the
// friendly queue, its clan's chat), each sent again as soon as it is answered (20 ms after a
// refusal). A hoarder instead asks for the megabyte content file again and again and reads none
// of it; closed by the server, it comes back at once. The other attacks of kAttackers keep their
// two calls at once on the clan boards, or sign in new player ids one after the other.
class HostileClient : public QObject {
public:
    HostileClient(const Player& player, const QString& from, quint16 port, bool hoard,
                  std::atomic<long>& answers, Attack attack = Attack::Turns)
        : m_player(player)
        , m_from(from)
        , m_port(port)
        , m_hoard(hoard)
        , m_attack(attack)
        , m_answers(answers) {
        connect(&m_socket, &QTcpSocket::connected, this, [this] { m_socket.write(kHandshake); });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] { onData(); });
        connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
            if (!m_stopped) QTimer::singleShot(50, this, [this] { open(); });
        });
        open();
    }
    void stop() {
        m_stopped = true;
        m_socket.abort();
    }

private:
    void open() {
        if (m_stopped) return;
        m_socket.abort();
        m_buffer.clear();
        m_upgraded = false;
        m_reading = true;
        m_partial.clear();
        m_socket.setReadBufferSize(0);
        m_socket.bind(QHostAddress(m_from), 0);
        m_socket.connectToHost(QHostAddress::LocalHost, m_port);
    }
    void send(Json request) {
        request["id"] = ++m_nextId;
        request["project"] = kProject;
        const QByteArray text = QByteArray::fromStdString(request.dump());
        QByteArray frame(1, char(0x81));
        if (text.size() < 126) {
            frame += char(0x80 | text.size());
        } else {
            frame += char(0x80 | 126);
            frame += char(text.size() >> 8);
            frame += char(text.size() & 0xff);
        }
        const char mask[4] = {0x11, 0x22, 0x33, 0x44};
        frame.append(mask, 4);
        for (qsizetype i = 0; i < text.size(); ++i)
            frame += char(text[i] ^ mask[i % 4]);
        m_socket.write(frame);
    }
    void call(const char* name, Json payload) {
        send({{"op", "call"}, {"name", name}, {"uid", m_player.uid}, {"payload", std::move(payload)}});
    }
    void signInFresh() {
        send({{"op", "signIn"},
              {"playerId", "G:new-" + m_from.toStdString() + "-" + std::to_string(m_nextId)},
              {"displayName", "New"}});
    }
    // The next of the shared turns (or boards, or new players), in rotation.
    void callAgain() {
        if (m_stopped || m_socket.state() != QAbstractSocket::ConnectedState) return;
        if (m_attack == Attack::NewPlayers) return signInFresh();
        if (m_attack == Attack::Boards) {
            switch (m_next++ % 4) {
            case 0:
                return call("getClanLeaderboardPage", Json::object());
            case 1:
                return call("champGetDailyClansTop100", Json::object());
            case 2:
                return call("getRandomOpenClans", Json::object());
            default:
                return call("getMyClan", {{"version", 251}});
            }
        }
        switch (m_next++ % 3) {
        case 0:
            call("addToQueueTrade", {{"version", 250}});
            break;
        case 1:
            call("addToQueueFriendly",
                 {{"responseKey", "h" + m_player.uid.substr(0, 12) + std::to_string(m_nextId)},
                  {"version", 250},
                  {"rand", 7},
                  {"ovr", 80}});
            break;
        default:
            call("sendMsgToClan", {{"clanId", m_player.clanId}, {"msg", "hostile"}});
        }
    }
    void onData() {
        if (m_reading == false) return;
        m_buffer += m_socket.readAll();
        if (!m_upgraded) {
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            if (end < 0) return;
            m_upgraded = m_buffer.startsWith("HTTP/1.1 101");
            m_buffer.remove(0, end + 4);
            if (!m_upgraded) return m_socket.abort();
            m_signedIn = false;
            if (m_attack == Attack::NewPlayers) {
                m_signedIn = true;
                callAgain();
                callAgain();
                return;
            }
            send({{"op", "signIn"},
                  {"playerId", m_player.playerId},
                  {"displayName", m_player.displayName},
                  {"secret", m_player.secret}});
        }
        while (const auto text = frame()) {
            const Json message = Json::parse(*text, nullptr, false);
            if (!message.is_object() || !message.contains("id")) continue;
            if (!m_signedIn) {
                m_signedIn = message.value("ok", false);
                if (!m_signedIn) continue;
                if (m_hoard) {
                    for (int i = 0; i < 20; ++i)
                        call("contentFile", {{"name", "pack.png"}});
                    // From now on nothing is read: what the server sends fills the kernel's buffers.
                    m_reading = false;
                    m_socket.setReadBufferSize(4096);
                    return;
                }
                callAgain();
                callAgain();
                continue;
            }
            ++m_answers;
            if (message.value("ok", false))
                callAgain();
            else
                QTimer::singleShot(20, this, [this] { callAgain(); });
        }
    }
    std::optional<std::string> frame() {
        if (m_buffer.size() < 2) return std::nullopt;
        qsizetype header = 2;
        quint64 length = quint8(m_buffer[1]) & 0x7f;
        if (length == 126) {
            if (m_buffer.size() < 4) return std::nullopt;
            length = (quint64(quint8(m_buffer[2])) << 8) | quint8(m_buffer[3]);
            header = 4;
        } else if (length == 127) {
            if (m_buffer.size() < 10) return std::nullopt;
            length = 0;
            for (int i = 2; i < 10; ++i)
                length = (length << 8) | quint8(m_buffer[i]);
            header = 10;
        }
        if (quint64(m_buffer.size()) < header + length) return std::nullopt;
        const bool fin = (quint8(m_buffer[0]) & 0x80) != 0;
        const int opcode = quint8(m_buffer[0]) & 0x0f;
        m_partial += m_buffer.mid(header, qsizetype(length)).toStdString();
        m_buffer.remove(0, header + qsizetype(length));
        if (opcode >= 8) {
            m_partial.clear();
            return frame();
        }
        if (!fin) return frame();
        return std::exchange(m_partial, {});
    }

    const Player& m_player;
    QString m_from;
    quint16 m_port;
    bool m_hoard;
    Attack m_attack;
    std::atomic<long>& m_answers;
    QTcpSocket m_socket;
    QByteArray m_buffer;
    std::string m_partial;
    bool m_upgraded = false;
    bool m_signedIn = false;
    bool m_reading = true;
    bool m_stopped = false;
    std::int64_t m_nextId = 0;
    unsigned m_next = 0;
};

// The --hostile attackers of what the server receives, beside the accounts above, one of each
// kind per hostile address: a flood of empty binary frames and one of pings (neither signed in,
// neither reading), an account sending document reads padded to 256 kB without reading the
// answers, one sending a megabyte text frame that never ends, and slow HTTP requests that never
// finish their headers or their bodies. Each comes back when the server closes it.
class ReceivingAttacker : public QObject {
public:
    enum class Kind { BinaryFlood, PingFlood, PaddedReads, UnfinishedMessage, SlowHttp };
    static constexpr Kind kKinds[] = {Kind::BinaryFlood, Kind::PingFlood, Kind::PaddedReads,
                                      Kind::UnfinishedMessage, Kind::SlowHttp};
    static constexpr const char* kNames[] = {"binary", "pings", "padded", "unfinished", "slowhttp"};
    // ZORV_LOAD_RECEIVING="pings,padded" runs only those (to tell what each costs); "none" none.
    static bool chosen(Kind kind) {
        const QByteArray names = qgetenv("ZORV_LOAD_RECEIVING");
        return names.isEmpty() || names.split(',').contains(kNames[static_cast<int>(kind)]);
    }

    ReceivingAttacker(Kind kind, const Player& player, const QString& from, quint16 port, quint16 httpPort)
        : m_kind(kind)
        , m_player(player)
        , m_from(from)
        , m_port(kind == Kind::SlowHttp ? httpPort : port) {
        connect(&m_socket, &QTcpSocket::connected, this, [this] {
            if (m_kind == Kind::SlowHttp)
                m_socket.write(m_next++ % 2 ? QByteArray("GET /healthz HTTP/1.1\r\nHost: slow\r\n")
                                            : "POST /" + QByteArray::fromStdString(kProject) +
                                                  "/_ah/api/draftMasterApi/v1/addToQueue HTTP/1.1\r\n"
                                                  "Content-Length: 60000\r\n\r\n{");
            else
                m_socket.write(kHandshake);
        });
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] { onData(); });
        connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
            if (!m_stopped) QTimer::singleShot(50, this, [this] { open(); });
        });
        m_tick.setInterval(10);
        connect(&m_tick, &QTimer::timeout, this, [this] { push(); });
        open();
    }
    void stop() {
        m_stopped = true;
        m_tick.stop();
        m_socket.abort();
    }

private:
    void open() {
        if (m_stopped) return;
        m_socket.abort();
        m_buffer.clear();
        m_upgraded = false;
        m_socket.setReadBufferSize(0);
        m_socket.bind(QHostAddress(m_from), 0);
        m_socket.connectToHost(QHostAddress::LocalHost, m_port);
    }
    static QByteArray frameOf(int opcode, const QByteArray& payload, bool fin = true) {
        QByteArray frame(1, char((fin ? 0x80 : 0) | opcode));
        const qsizetype n = payload.size();
        if (n < 126) {
            frame += char(0x80 | n);
        } else if (n < 65536) {
            frame += char(0x80 | 126);
            frame += char(n >> 8);
            frame += char(n & 0xff);
        } else {
            frame += char(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8)
                frame += char((quint64(n) >> shift) & 0xff);
        }
        frame.append("\0\0\0\0", 4); // a mask of zeros: the payload as it is
        return frame + payload;
    }
    void onData() {
        if (m_kind == Kind::SlowHttp) return (void)m_socket.readAll();
        m_buffer += m_socket.readAll();
        if (m_upgraded) return;
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        m_upgraded = m_buffer.startsWith("HTTP/1.1 101");
        if (!m_upgraded) return m_socket.abort();
        if (m_kind == Kind::PaddedReads || m_kind == Kind::UnfinishedMessage) {
            const Json signIn{{"id", 1},
                              {"op", "signIn"},
                              {"project", kProject},
                              {"playerId", m_player.playerId},
                              {"displayName", m_player.displayName},
                              {"secret", m_player.secret}};
            m_socket.write(frameOf(0x1, QByteArray::fromStdString(signIn.dump())));
        }
        if (m_kind == Kind::UnfinishedMessage) {
            m_socket.write(frameOf(0x1, QByteArray(1 << 20, 'u'), false));
            return;
        }
        // From now on nothing is read: what the server sends waits in the kernel.
        m_socket.setReadBufferSize(4096);
        m_tick.start();
    }
    // More of its flood, as long as the kernel takes it (what it cannot send waits here, bounded).
    void push() {
        if (m_stopped || m_socket.state() != QAbstractSocket::ConnectedState) return m_tick.stop();
        if (m_socket.bytesToWrite() > (4 << 20)) return;
        if (m_kind == Kind::BinaryFlood) {
            static const QByteArray frames = frameOf(0x2, {}).repeated(10000);
            m_socket.write(frames);
        } else if (m_kind == Kind::PingFlood) {
            static const QByteArray frames = frameOf(0x9, QByteArray(125, 'p')).repeated(500);
            m_socket.write(frames);
        } else if (m_kind == Kind::PaddedReads) {
            const Json read{{"id", ++m_nextId},
                            {"op", "get"},
                            {"project", kProject},
                            {"path", "users/" + m_player.uid},
                            {"pad", std::string(256 << 10, 'x')}};
            m_socket.write(frameOf(0x1, QByteArray::fromStdString(read.dump())));
        }
    }

    Kind m_kind;
    const Player& m_player;
    QString m_from;
    quint16 m_port;
    QTcpSocket m_socket;
    QTimer m_tick;
    QByteArray m_buffer;
    bool m_upgraded = false;
    bool m_stopped = false;
    std::int64_t m_nextId = 1;
    unsigned m_next = 0;
};

// The resident memory of a process, in MB.
double residentMegabytes(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// What PostgreSQL's client sessions are doing, sampled twice a second on a connection of its own:
// the number of active sessions by wait event ("CPU" when none), and the lock requests waiting.
class PgSampler {
public:
    explicit PgSampler(std::string connection)
        : m_connection(std::move(connection)) {}
    void start() {
        m_thread = std::thread([this] { run(); });
    }
    void stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }
    double commitsPerSecond() const { return m_commits; }
    void print() const {
        if (m_samples == 0) return;
        std::printf("PostgreSQL sessions (mean over %ld samples): ", m_samples);
        for (const auto& [what, n] : m_counts)
            std::printf("%s %.1f, ", what.c_str(), static_cast<double>(n) / static_cast<double>(m_samples));
        std::printf("lock requests waiting %.1f\n",
                    static_cast<double>(m_waitingLocks) / static_cast<double>(m_samples));
        if (!m_waitingKeys.empty()) {
            std::printf("store locks waited for (mean sessions): ");
            for (const auto& [key, n] : m_waitingKeys)
                std::printf("%s %.1f, ", key.c_str(),
                            static_cast<double>(n) / static_cast<double>(m_samples));
            std::printf("\n");
        }
        std::printf("PostgreSQL transactions: %.0f commits/s, %.0f rollbacks/s\n", m_commits, m_rollbacks);
    }

private:
    void run() {
        try {
            pqxx::connection db(m_connection);
            const auto transactions = [&db] {
                pqxx::nontransaction q(db);
                const auto row = q.exec("SELECT xact_commit, xact_rollback FROM pg_stat_database "
                                        "WHERE datname = current_database()")[0];
                return std::make_pair(row[0].as<long>(), row[1].as<long>());
            };
            const auto first = transactions();
            const auto started = Clock::now();
            while (!m_stop) {
                pqxx::nontransaction q(db);
                const auto rows = q.exec(
                    "SELECT state || '/' || coalesce(wait_event_type || ':' || wait_event, 'CPU'), count(*) "
                    "FROM pg_stat_activity WHERE backend_type = 'client backend' AND pid <> pg_backend_pid() "
                    "AND state <> 'idle' GROUP BY 1");
                for (const auto& row : rows)
                    m_counts[row[0].as<std::string>()] += row[1].as<long>();
                m_waitingLocks += q.exec("SELECT count(*) FROM pg_locks WHERE NOT granted")[0][0].as<long>();
                // Which store lock (Store::lockKey) the waiting sessions wait for.
                for (const auto& row :
                     q.exec("SELECT (classid::bigint << 32) | objid::bigint, count(*) FROM pg_locks"
                            " WHERE locktype = 'advisory' AND NOT granted GROUP BY 1"))
                    m_waitingKeys[nameOfKey(row[0].as<std::int64_t>())] += row[1].as<long>();
                ++m_samples;
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
            // Rolled back: a collision that ran again (or a call that failed).
            const auto last = transactions();
            const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
            m_commits = static_cast<double>(last.first - first.first) / elapsed;
            m_rollbacks = static_cast<double>(last.second - first.second) / elapsed;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "sampling PostgreSQL stopped: %s\n", e.what());
        }
    }

    std::string m_connection;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // The store's lock keys of the modes in the mix, as PostgreSQL numbers them (see PgStore).
    static std::string nameOfKey(std::int64_t id) {
        for (const char* key : {"online:friendly", "online:draft", "auth:new-user"}) {
            std::uint64_t hash = 1469598103934665603ull;
            for (unsigned char c : kProject + "\n" + key)
                hash = (hash ^ c) * 1099511628211ull;
            if (static_cast<std::int64_t>(hash) == id) return key;
        }
        return "a player's or a waiting entry's";
    }

    std::map<std::string, long> m_counts;
    std::map<std::string, long> m_waitingKeys;
    long m_waitingLocks = 0;
    long m_samples = 0;
    double m_commits = 0;
    double m_rollbacks = 0;
};

// With ZORV_LOAD_STATEMENTS set: the cluster restarted with pg_stat_statements, so a run can say
// which statements PostgreSQL spent its time on.
bool loadStatementStatistics(test::PgCluster& cluster) {
    try {
        {
            pqxx::connection db(cluster.connection().toStdString());
            pqxx::nontransaction q(db);
            q.exec("ALTER SYSTEM SET shared_preload_libraries = 'pg_stat_statements'");
        }
        if (!cluster.stopFast() || !cluster.startAgain()) return false;
        pqxx::connection db(cluster.connection().toStdString());
        pqxx::nontransaction q(db);
        q.exec("CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "no statement statistics: %s\n", e.what());
        return false;
    }
}

void resetStatementStatistics(const std::string& connection) {
    pqxx::connection db(connection);
    pqxx::nontransaction q(db);
    q.exec("SELECT pg_stat_statements_reset()");
}

void printStatementStatistics(const std::string& connection, double elapsed) {
    try {
        pqxx::connection db(connection);
        pqxx::nontransaction q(db);
        const auto rows = q.exec("SELECT calls, total_exec_time, mean_exec_time, left(regexp_replace(query, "
                                 "'\\s+', ' ', 'g'), 110) FROM pg_stat_statements "
                                 "ORDER BY total_exec_time DESC LIMIT 25");
        std::printf("PostgreSQL statements by time: calls/s, ms/s, mean ms, statement\n");
        for (const auto& row : rows)
            std::printf("  %8.0f %8.1f %7.3f  %s\n", row[0].as<double>() / elapsed,
                        row[1].as<double>() / elapsed, row[2].as<double>(), row[3].c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "statement statistics: %s\n", e.what());
    }
}

// Keeps this process (and what it starts from now on) to the cores first to end - 1.
bool keepTo(int first, int end) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (int c = first; c < end; ++c)
        CPU_SET(c, &cores);
    return sched_setaffinity(0, sizeof cores, &cores) == 0;
}
} // namespace

// A real new player beside the newplayers attack: every 1.5 s a fresh player id signs in on a new
// connection from an address of a quiet /24 of its own (127.200.n.1 on), as one player among many
// does; how long each sign-in took from the connection's handshake on, and how many were refused.
class NewPlayerProbe : public QObject {
public:
    struct Times {
        std::mutex lock;
        std::vector<double> ms;
        long refused = 0;
    };
    NewPlayerProbe(quint16 port, Times& times)
        : m_port(port)
        , m_times(times) {
        connect(&m_timer, &QTimer::timeout, this, [this] { next(); });
        m_timer.start(1500);
    }

private:
    void next() {
        ++m_next;
        auto* socket = new QTcpSocket(this);
        auto buffer = std::make_shared<QByteArray>();
        auto began = std::make_shared<Clock::time_point>(Clock::now());
        socket->bind(QHostAddress(QStringLiteral("127.%1.%2.1").arg(200 + m_next / 250).arg(m_next % 250)),
                     0);
        connect(socket, &QTcpSocket::connected, socket, [socket] { socket->write(kHandshake); });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, began] {
            *buffer += socket->readAll();
            if (buffer->startsWith("HTTP/")) {
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0) return;
                buffer->remove(0, end + 4);
                const QByteArray text = QByteArray::fromStdString(Json{
                    {"op", "signIn"},
                    {"id", 1},
                    {"project", kProject},
                    {"playerId", "G:real-" + std::to_string(m_next)},
                    {"displayName", "Real"}}.dump());
                QByteArray frame(1, char(0x81));
                if (text.size() < 126) {
                    frame += char(0x80 | text.size());
                } else {
                    frame += char(0x80 | 126);
                    frame += char(text.size() >> 8);
                    frame += char(text.size() & 0xff);
                }
                frame.append(4, char(0));
                socket->write(frame + text);
                return;
            }
            // The answer: a short text frame (2 or 4 bytes of header).
            if (buffer->size() < 4) return;
            const int length = quint8((*buffer)[1]) & 0x7f;
            const qsizetype header = length == 126 ? 4 : 2;
            const qsizetype size =
                length == 126 ? (qsizetype(quint8((*buffer)[2])) << 8) | quint8((*buffer)[3]) : length;
            if (buffer->size() < header + size) return;
            const Json answer = Json::parse(buffer->mid(header, size).toStdString(), nullptr, false);
            {
                std::lock_guard guard(m_times.lock);
                if (answer.is_object() && answer.value("ok", false))
                    m_times.ms.push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - *began).count());
                else if (++m_times.refused == 1)
                    std::fprintf(stderr, "a real new player refused: %s\n",
                                 buffer->mid(header, size).constData());
            }
            socket->disconnect();
            socket->abort();
            socket->deleteLater();
        });
        socket->connectToHost(QHostAddress::LocalHost, m_port);
    }

    quint16 m_port;
    Times& m_times;
    QTimer m_timer;
    int m_next = 0;
};

int main(int argc, char** argv) {
    raiseDescriptorLimit();
    int clients = 1000;
    int seconds = 20;
    int servers = 1;
    int workers = 0;
    int serverCores = 0;
    int hostile = 0;
    int freeClans = 0;
    const Attacker* attacker = &kAttackers[0];
    bool postgres = true;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::printf(
                "zorv_backend_load: a load run of standalone servers on loopback\n"
                "  --clients n       players playing the mix (1000, at most 8000)\n"
                "  --seconds n       how long they play (20, at most 600)\n"
                "  --store s         postgres (a throwaway cluster) or sqlite (postgres)\n"
                "  --servers n       server processes behind haproxy, PostgreSQL only (1, at most 8)\n"
                "  --workers n       request threads of each server (0: one per core)\n"
                "  --server-cores n  cores kept for each server process (0: shared)\n"
                "  --hostile n       hostile accounts beside the players (0, at most 4000)\n"
                "  --attack name     what they do (turns):\n");
            for (const auto& a : kAttackers)
                std::printf("      %-12s %s\n", a.name, a.what);
            std::printf("  --free-clans n    clans founded by accounts that never connect, one each (0)\n"
                        "  --help            this list\n"
                        "Environment: ZORV_LOAD_NO_FRIENDLY=1, ZORV_LOAD_PG_DEFAULTS=1, "
                        "ZORV_LOAD_STATEMENTS=1 (see the head of load.cpp).\n");
            return 0;
        }
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--clients") clients = std::max(kClanSize, std::min(8000, std::atoi(argv[i + 1])));
        if (flag == "--seconds") seconds = std::max(1, std::min(600, std::atoi(argv[i + 1])));
        if (flag == "--servers") servers = std::max(1, std::min(8, std::atoi(argv[i + 1])));
        if (flag == "--workers") workers = std::max(0, std::min(64, std::atoi(argv[i + 1])));
        if (flag == "--store") postgres = std::string(argv[i + 1]) != "sqlite";
        if (flag == "--server-cores") serverCores = std::max(0, std::min(64, std::atoi(argv[i + 1])));
        if (flag == "--hostile") hostile = std::max(0, std::min(4000, std::atoi(argv[i + 1])));
        if (flag == "--free-clans") freeClans = std::max(0, std::min(20000, std::atoi(argv[i + 1])));
        if (flag == "--attack") {
            attacker = nullptr;
            for (const auto& a : kAttackers)
                if (argv[i + 1] == std::string(a.name)) attacker = &a;
            if (!attacker) {
                std::fprintf(stderr, "no attack %s (--help lists them)\n", argv[i + 1]);
                return 1;
            }
        }
    }
    clients -= clients % kClanSize;
    hostile -= hostile % kClanSize;
    QCoreApplication app(argc, argv);
    if (!postgres) servers = 1; // a SQLite store tells only its own process's listeners
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString serverProgram = binDir + "/zorv_backend_server";
    if (!QFileInfo::exists(serverProgram)) {
        std::fprintf(stderr, "no %s: build zorv_backend_server\n", serverProgram.toLocal8Bit().constData());
        return 1;
    }

    // Before the cluster starts: PostgreSQL and haproxy keep to the cores the servers leave.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (serverCores > 0 && servers * serverCores >= cores) {
        std::fprintf(stderr, "%d servers of %d cores leave none of the %d for the rest\n", servers,
                     serverCores, cores);
        return 1;
    }
    if (serverCores > 0 && !keepTo(servers * serverCores, cores)) std::perror("sched_setaffinity");

    QTemporaryDir work;
    test::PgCluster cluster;
    if (postgres && !cluster.start()) {
        std::fprintf(stderr, "no PostgreSQL: %s\n", cluster.error().toLocal8Bit().constData());
        return 1;
    }
    const std::string connection = postgres ? cluster.connection().toStdString() : std::string();
    const bool statements =
        postgres && qEnvironmentVariableIsSet("ZORV_LOAD_STATEMENTS") && loadStatementStatistics(cluster);
    const bool predicateLimits =
        postgres && !qEnvironmentVariableIsSet("ZORV_LOAD_PG_DEFAULTS") && setPredicateLockLimits(connection);
    const std::string sqliteFolder = work.filePath(QStringLiteral("sqlite")).toStdString();
    std::filesystem::create_directories(sqliteFolder);

    const auto seedStart = Clock::now();
    std::vector<Player> players;
    try {
        std::unique_ptr<backend::Store> store;
        if (postgres)
            store = std::make_unique<backend::PgStore>(connection, kProject);
        else
            store = std::make_unique<backend::BackendDatabase>(
                (std::filesystem::path(sqliteFolder) / backend::BackendHost::fileNameFor(kProject)).string());
        // The hostile accounts in clans of their own, after the players'.
        const bool solo = attacker->attack == Attack::Boards || freeClans > 0;
        players = seed(std::move(store), clients + hostile + freeClans, solo ? clients : -1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seeding failed: %s\n", e.what());
        return 1;
    }
    std::printf("seeded %d players in %d clans, %d listings in %.1f s\n", clients + hostile + freeClans,
                (clients + hostile) / kClanSize + freeClans, kListedCards * 5,
                std::chrono::duration<double>(Clock::now() - seedStart).count());

    // The servers, each as an operator would start it, with the per-address cap lifted: every
    // client (or haproxy) comes from 127.0.0.1.
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<quint16> ports;
    for (int s = 0; s < servers; ++s) {
        const quint16 port = test::freePort();
        quint16 httpPort = test::freePort();
        while (httpPort == port || std::count(ports.begin(), ports.end(), httpPort) > 0)
            httpPort = test::freePort();
        Json config{
            {"listen", "127.0.0.1"}, {"port", port},
            {"httpPort", httpPort},  {"projects", {kProject}},
            {"workers", workers},    {"limits", {{"connectionsPerAddress", 0}, {"connections", 20000}}}};
        config["store"] = postgres ? Json{{"kind", "postgres"}, {"connection", connection}}
                                   : Json{{"kind", "sqlite"}, {"folder", sqliteFolder}};
        // The megabyte file the hoarders of --hostile ask for.
        const std::string content = work.filePath(QStringLiteral("content")).toStdString();
        std::filesystem::create_directories(content);
        std::ofstream(content + "/pack.png", std::ios::binary) << std::string(1 << 20, 'p');
        config["backend"] = Json{{"contentDir", content}};
        const QString path = work.filePath(QStringLiteral("server%1.json").arg(s));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(QByteArray::fromStdString(config.dump()));
        file.close();
        auto process = std::make_unique<QProcess>();
        process->setStandardOutputFile(work.filePath(QStringLiteral("server%1.log").arg(s)));
        process->setStandardErrorFile(work.filePath(QStringLiteral("server%1.log").arg(s)),
                                      QIODevice::Append);
        if (serverCores > 0) {
            process->setChildProcessModifier(
                [first = s * serverCores, serverCores] { keepTo(first, first + serverCores); });
        }
        process->start(serverProgram, {QStringLiteral("--config"), path});
        if (!process->waitForStarted(10000) || !waitForPort(port, 60)) {
            std::fprintf(stderr, "server %d did not start; its log:\n", s);
            QFile log(work.filePath(QStringLiteral("server%1.log").arg(s)));
            if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().constData());
            return 1;
        }
        processes.push_back(std::move(process));
        ports.push_back(httpPort);
        ports.push_back(port);
    }
    // Several servers: haproxy in front, as backend/server/haproxy.cfg sets it up.
    std::unique_ptr<QProcess> haproxy;
    quint16 clientPort = ports[1];
    if (servers > 1) {
        clientPort = test::freePort();
        std::string cfg =
            "global\n    maxconn " + std::to_string(clients + 500) +
            "\ndefaults\n    mode http\n    timeout connect 5s\n    timeout client 60s\n"
            "    timeout server 60s\n    timeout tunnel 1h\n    retries 3\n    option redispatch\n"
            "frontend zorv\n    bind 127.0.0.1:" +
            std::to_string(clientPort) +
            "\n    default_backend zorv_servers\nbackend zorv_servers\n    balance leastconn\n"
            "    option httpchk GET /healthz\n    http-check expect status 200\n"
            "    timeout check 2s\n    default-server fall 3 rise 2\n";
        for (int s = 0; s < servers; ++s)
            cfg += "    server s" + std::to_string(s) + " 127.0.0.1:" + std::to_string(ports[2 * s + 1]) +
                   " check port " + std::to_string(ports[2 * s]) + " inter 2s\n";
        const QString path = work.filePath(QStringLiteral("haproxy.cfg"));
        std::ofstream(path.toStdString()) << cfg;
        haproxy = std::make_unique<QProcess>();
        haproxy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        haproxy->setStandardOutputFile(QProcess::nullDevice());
        haproxy->start(QStringLiteral("haproxy"), {QStringLiteral("-db"), QStringLiteral("-f"), path});
        if (!haproxy->waitForStarted(10000) || !waitForPort(clientPort, 20)) {
            std::fprintf(stderr, "haproxy did not start\n");
            return 1;
        }
        QThread::msleep(2500); // its first health checks
    }

    // The clients on threads of their own: one event loop polling thousands of sockets and timers
    // would add its own queue to every round trip it measures.
    const int threads = std::max(1, std::min(16, clients / 125));
    std::vector<Stats> stats(static_cast<std::size_t>(threads));
    std::vector<std::vector<Client*>> clientsOf(static_cast<std::size_t>(threads));
    std::atomic<bool> measuring = false;
    std::atomic<int> ready = 0;
    std::vector<std::unique_ptr<QThread>> loops;
    std::vector<std::unique_ptr<QObject>> homes;
    for (int w = 0; w < threads; ++w) {
        auto thread = std::make_unique<QThread>();
        auto home = std::make_unique<QObject>();
        home->moveToThread(thread.get());
        thread->start();
        // A clan's members share a thread: clans w, w + threads, ... are this thread's.
        auto mine = std::make_shared<std::vector<int>>();
        for (int clan = w; clan * kClanSize < clients; clan += threads)
            for (int m = 0; m < kClanSize; ++m)
                mine->push_back(clan * kClanSize + m);
        // Connect in batches, as players arrive, not in one burst.
        QMetaObject::invokeMethod(home.get(), [&, w, home = home.get(), mine] {
            auto* opener = new QTimer(home);
            auto next = std::make_shared<std::size_t>(0);
            opener->setInterval(10);
            QObject::connect(opener, &QTimer::timeout, home, [&, w, opener, home, mine, next] {
                for (int i = 0; i < 10; ++i, ++*next) {
                    if (*next >= mine->size()) {
                        opener->stop();
                        return;
                    }
                    const int index = (*mine)[*next];
                    auto* client = new Client(players[static_cast<std::size_t>(index)], clientPort,
                                              stats[static_cast<std::size_t>(w)], measuring,
                                              static_cast<std::uint64_t>(index) * 7919 + 1);
                    client->setParent(home);
                    client->onReady = [&ready] { ++ready; };
                    clientsOf[static_cast<std::size_t>(w)].push_back(client);
                }
            });
            opener->start();
        });
        loops.push_back(std::move(thread));
        homes.push_back(std::move(home));
    }
    const auto readyStart = Clock::now();
    while (ready < clients && Clock::now() - readyStart < std::chrono::seconds(120))
        QThread::msleep(50);
    const long connected = ready;
    if (connected < clients) std::fprintf(stderr, "clients did not all sign in and listen\n");
    // A few seconds for the clients' loops to spread out before the measured window.
    QThread::msleep(3000);

    // The hostile accounts, from eight loopback addresses, on a thread of their own; a tenth of
    // them hoard. They have two seconds to fill the queues before the window opens.
    const qint64 serverPid = processes[0]->processId();
    const double idleMemory = residentMegabytes(serverPid);
    double peakMemory = idleMemory;
    std::atomic<long> hostileAnswers = 0;
    NewPlayerProbe::Times newPlayerTimes;
    QThread hostileLoop;
    QObject* hostileHome = nullptr;
    // The attackers of what the server receives, on the same thread, under a home of their own.
    QObject* receivingHome = nullptr;
    if (hostile > 0) {
        hostileHome = new QObject;
        hostileHome->moveToThread(&hostileLoop);
        hostileLoop.start();
        QMetaObject::invokeMethod(hostileHome, [&, home = hostileHome] {
            for (int h = 0; h < hostile; ++h) {
                const Player& player = players[static_cast<std::size_t>(clients + h)];
                // New players come from a /24 each; the others from eight addresses.
                const QString from = attacker->attack == Attack::NewPlayers
                                         ? QStringLiteral("127.%1.%2.1").arg(1 + h / 250).arg(h % 250)
                                         : QStringLiteral("127.0.0.%1").arg(2 + h % 8);
                (new HostileClient(player, from, clientPort, false, hostileAnswers, attacker->attack))
                    ->setParent(home);
                if (h % 10 == 0 && attacker->attack == Attack::Turns)
                    (new HostileClient(player, from, clientPort, true, hostileAnswers))->setParent(home);
            }
            if (attacker->attack == Attack::NewPlayers)
                (new NewPlayerProbe(clientPort, newPlayerTimes))->setParent(home);
        });
        receivingHome = new QObject;
        receivingHome->moveToThread(&hostileLoop);
        QMetaObject::invokeMethod(receivingHome, [&, home = receivingHome] {
            for (int a = 0; a < std::min(hostile, 8); ++a) {
                const Player& player = players[static_cast<std::size_t>(clients + a)];
                const QString from = QStringLiteral("127.0.0.%1").arg(2 + a);
                for (const auto kind : ReceivingAttacker::kKinds)
                    for (int n = 0; ReceivingAttacker::chosen(kind) &&
                                    n < (kind == ReceivingAttacker::Kind::SlowHttp ? 40 : 1);
                         ++n)
                        (new ReceivingAttacker(kind, player, from, clientPort, ports[0]))->setParent(home);
            }
        });
        for (int i = 0; i < 20; ++i) {
            QThread::msleep(100);
            peakMemory = std::max(peakMemory, residentMegabytes(serverPid));
        }
    }

    std::vector<double> serverCpu0;
    for (const auto& p : processes)
        serverCpu0.push_back(cpuSeconds(p->processId()));
    const long postmaster = postgres ? postmasterPid(cluster.folder().toStdString()) : 0;
    const double pgCpu0 = clusterCpuSeconds(postmaster);
    const double haproxyCpu0 = haproxy ? cpuSeconds(haproxy->processId()) : 0;
    rusage self0{};
    getrusage(RUSAGE_SELF, &self0);
    PgSampler sampler(connection);
    if (postgres) sampler.start();
    if (statements) resetStatementStatistics(connection);
    const std::string loadBefore = loadAverage();
    measuring = true;
    const auto start = Clock::now();
    const long hostileAnswers0 = hostileAnswers;
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        QThread::msleep(100);
        peakMemory = std::max(peakMemory, residentMegabytes(serverPid));
    }
    measuring = false;
    const long hostileServed = hostileAnswers - hostileAnswers0;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const std::string loadAfter = loadAverage();
    std::vector<double> serverCpu;
    for (std::size_t s = 0; s < processes.size(); ++s)
        serverCpu.push_back((cpuSeconds(processes[s]->processId()) - serverCpu0[s]) / elapsed);
    const double pgCpu = (clusterCpuSeconds(postmaster) - pgCpu0) / elapsed;
    const double haproxyCpu = haproxy ? (cpuSeconds(haproxy->processId()) - haproxyCpu0) / elapsed : 0;
    rusage self1{};
    getrusage(RUSAGE_SELF, &self1);
    const auto tv = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    const double selfCpu =
        (tv(self1.ru_utime) + tv(self1.ru_stime) - tv(self0.ru_utime) - tv(self0.ru_stime)) / elapsed;
    if (postgres) sampler.stop();

    // The hostile accounts leave: the server's memory a while after they are gone.
    double afterMemory = 0;
    if (hostileHome) {
        QMetaObject::invokeMethod(
            hostileHome,
            [home = hostileHome] {
                for (QObject* child : home->children())
                    if (auto* client = dynamic_cast<HostileClient*>(child)) client->stop();
                delete home;
            },
            Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(
            receivingHome,
            [home = receivingHome] {
                for (QObject* child : home->children())
                    static_cast<ReceivingAttacker*>(child)->stop();
                delete home;
            },
            Qt::BlockingQueuedConnection);
        hostileLoop.quit();
        hostileLoop.wait();
        // The attackers' memory back within a minute of their going (the players play on).
        const auto left = Clock::now();
        afterMemory = residentMegabytes(serverPid);
        while (Clock::now() - left < std::chrono::seconds(60) && afterMemory > 1.2 * idleMemory) {
            QThread::msleep(500);
            afterMemory = residentMegabytes(serverPid);
        }
    }

    // Stop the loops; a request unanswered after two seconds is counted as lost.
    long overdue = 0;
    for (std::size_t w = 0; w < homes.size(); ++w) {
        QMetaObject::invokeMethod(
            homes[w].get(),
            [&, w] {
                for (auto* c : clientsOf[w])
                    c->stop();
            },
            Qt::BlockingQueuedConnection);
    }
    QThread::msleep(2000);
    for (std::size_t w = 0; w < homes.size(); ++w) {
        QMetaObject::invokeMethod(
            homes[w].get(),
            [&, w, home = homes[w].release()] {
                for (auto* c : clientsOf[w])
                    overdue += c->overdue(2.0);
                delete home;
            },
            Qt::BlockingQueuedConnection);
        loops[w]->quit();
        loops[w]->wait();
    }
    // A server that went away during the run says why in its log.
    for (std::size_t s = 0; s < processes.size(); ++s) {
        // The main thread runs no event loop meanwhile: ask the process itself.
        if (!processes[s]->waitForFinished(0)) continue;
        std::printf("server %zu exited during the run (status %d, code %d); the end of its log:\n", s,
                    static_cast<int>(processes[s]->exitStatus()), processes[s]->exitCode());
        QFile log(work.filePath(QStringLiteral("server%1.log").arg(s)));
        if (log.open(QIODevice::ReadOnly)) {
            const QByteArray text = log.readAll();
            std::printf("%s\n", text.right(3000).constData());
        }
    }
    for (auto& p : processes) {
        p->terminate();
        if (!p->waitForFinished(10000)) p->kill();
    }
    if (haproxy) {
        haproxy->terminate();
        haproxy->waitForFinished(5000);
    }

    Stats all;
    for (auto& part : stats) {
        for (int k = 0; k < kKinds; ++k) {
            auto& into = all.ms[static_cast<std::size_t>(k)];
            const auto& from = part.ms[static_cast<std::size_t>(k)];
            into.insert(into.end(), from.begin(), from.end());
            for (const auto& [what, n] : part.errors[static_cast<std::size_t>(k)])
                all.errors[static_cast<std::size_t>(k)][what] += n;
            all.retried[static_cast<std::size_t>(k)] += part.retried[static_cast<std::size_t>(k)];
        }
        all.chatDelay.insert(all.chatDelay.end(), part.chatDelay.begin(), part.chatDelay.end());
        all.heard += part.heard;
        all.disconnects += part.disconnects;
    }

    std::printf("store %s, %d server process%s (%s workers)%s, %ld of %d clients signed in and listening, "
                "%.0f s, %d client threads\n",
                postgres ? "postgres" : "sqlite", servers, servers > 1 ? "es" : "",
                !postgres     ? "1"
                : workers > 0 ? std::to_string(workers).c_str()
                              : "one per core",
                servers > 1 ? " behind haproxy" : "", connected, clients, elapsed, threads);
    std::printf("load average before %s, after %s\n", loadBefore.c_str(), loadAfter.c_str());
    if (serverCores > 0)
        std::printf(
            "each server on %d cores of its own; PostgreSQL, haproxy and the clients on the other %d\n",
            serverCores, cores - servers * serverCores);
    if (postgres)
        std::printf("PostgreSQL predicate-lock limits: %s\n",
                    predicateLimits ? "max_pred_locks_per_relation 4096, max_pred_locks_per_page 64"
                                    : "PostgreSQL's defaults");
    std::size_t answered = 0;
    long errors = 0;
    std::printf("%-16s %9s %8s %9s %9s %8s  errors\n", "kind", "answered", "per s", "p50 ms", "p99 ms",
                "retried");
    for (int k = 0; k < kKinds; ++k) {
        const auto& ms = all.ms[static_cast<std::size_t>(k)];
        answered += ms.size();
        std::string errorText;
        for (const auto& [what, n] : all.errors[static_cast<std::size_t>(k)]) {
            errors += n;
            errorText += what + " " + std::to_string(n) + "; ";
        }
        std::printf("%-16s %9zu %8.0f %9.1f %9.1f %8ld  %s\n", kKindNames[static_cast<std::size_t>(k)],
                    ms.size(), static_cast<double>(ms.size()) / elapsed, percentile(ms, 0.5),
                    percentile(ms, 0.99), all.retried[static_cast<std::size_t>(k)],
                    errorText.empty() ? "0" : errorText.c_str());
    }
    std::printf("throughput %.0f requests/s, errors %ld, unanswered after 2 s %ld, connections lost %ld\n",
                static_cast<double>(answered) / elapsed, errors, overdue, all.disconnects);
    std::printf("chat write-to-listener: %ld deliveries, p50 %.1f ms, p99 %.1f ms\n", all.heard,
                percentile(all.chatDelay, 0.5), percentile(all.chatDelay, 0.99));
    if (attacker->attack == Attack::NewPlayers && hostile > 0) {
        std::lock_guard guard(newPlayerTimes.lock);
        std::printf("real new players: %zu signed in, p50 %.1f ms, max %.1f ms, %ld refused\n",
                    newPlayerTimes.ms.size(), percentile(newPlayerTimes.ms, 0.5),
                    newPlayerTimes.ms.empty()
                        ? 0.0
                        : *std::max_element(newPlayerTimes.ms.begin(), newPlayerTimes.ms.end()),
                    newPlayerTimes.refused);
    }
    if (hostile > 0) {
        std::vector<double> honest;
        for (const auto& ms : all.ms)
            honest.insert(honest.end(), ms.begin(), ms.end());
        std::printf("hostile: %d accounts, attack %s (%d hoarding), %.0f of their calls answered/s; "
                    "honest players p50 %.1f ms, p99 %.1f ms, errors %ld\n",
                    hostile, attacker->name, attacker->attack == Attack::Turns ? (hostile + 9) / 10 : 0,
                    static_cast<double>(hostileServed) / elapsed, percentile(honest, 0.5),
                    percentile(honest, 0.99), [&] {
                        long n = 0;
                        for (const auto& kind : all.errors)
                            for (const auto& [what, count] : kind)
                                n += count;
                        return n;
                    }());
        std::printf("server memory: idle %.0f MB, peak %.0f MB, after %.0f MB (%.2f x idle)\n", idleMemory,
                    peakMemory, afterMemory, afterMemory / std::max(1.0, idleMemory));
    }
    std::string perServer;
    double serversTotal = 0;
    for (const double c : serverCpu) {
        serversTotal += c;
        char b[32];
        std::snprintf(b, sizeof b, "%s%.2f", perServer.empty() ? "" : " + ", c);
        perServer += b;
    }
    std::printf("CPU in cores: servers %.2f (%s), PostgreSQL %.2f, haproxy %.2f, load clients %.2f\n",
                serversTotal, perServer.c_str(), pgCpu, haproxyCpu, selfCpu);
    sampler.print();
    // What a request costs: the servers' and PostgreSQL's CPU (haproxy's too when there), and
    // PostgreSQL's commits, over the requests answered.
    const double perSecond = static_cast<double>(answered) / elapsed;
    if (perSecond > 0) {
        std::printf("per request: CPU %.3f ms (servers %.3f, PostgreSQL %.3f, haproxy %.3f)",
                    1000 * (serversTotal + pgCpu + haproxyCpu) / perSecond, 1000 * serversTotal / perSecond,
                    1000 * pgCpu / perSecond, 1000 * haproxyCpu / perSecond);
        if (postgres) std::printf(", PostgreSQL commits %.2f", sampler.commitsPerSecond() / perSecond);
        std::printf("\n");
    }
    if (statements) printStatementStatistics(connection, elapsed);
    return errors == 0 && overdue == 0 && all.disconnects == 0 && connected == clients ? 0 : 1;
}
