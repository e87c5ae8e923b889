// What a standalone server keeps of players who left: one zorv_backend_server process (on a
// throwaway PostgreSQL cluster, or a SQLite folder), then rounds of new players on loopback who
// play as the load run's players do. In a round every player connects and signs in for the first
// time; ten to a clan, the first founds it and the other nine join it at once. Each then listens
// to its clan's chat log (its 50 newest lines by date) and to its friendly answers, and makes the
// load run's requests one after another, a think of 0-300 ms before each: a best price, a price
// check of 20 cards, a read of its own document, a read of its clan, two chat messages (heard by
// its clan's listeners), the friendly queue and its cancel, another best price. Then it goes
// (half close their socket, half drop it). Once the server holds no client descriptor any more,
// and then 8 s, the server's heap in use (its allocator's count, as the server logs it after handing freed
// memory back) and resident memory are read.
// Printed: the idle figures, then per round the resident memory with every player playing, the
// heap in use and the resident memory after they left, the refused calls by kind and the calls tried
// again (an answer "unavailable" is sent again as the game sends it, five times); at the end
// how far the last round is from the idle server, and its resident memory a minute later. Not a
// CTest: bounded by --players and --rounds, and each round by two minutes (and that minute).
//   zorv_backend_memory [--players 4000] [--rounds 10] [--store postgres|sqlite] [--workers 0]
// A run stopped by SIGTERM, SIGINT or SIGHUP ends the server it started and removes its folder on
// its way out; the server also ends with the run however the run ends (PR_SET_PDEATHSIG), and a
// folder left by a run killed outright is removed by the next run.
// The cluster runs with the predicate-lock limits the README's capacity section gives servers;
// ZORV_LOAD_PG_DEFAULTS=1 keeps PostgreSQL's own instead (the clans' set-up is its hardest part).
// ZORV_MEMORY_KINDS=1 splits each resident figure into the main heap, the rest of the anonymous
// memory (the other threads' arenas, the stacks) and the mapped files.
// ZORV_MEMORY_WRAP=heaptrack runs the server under that program, and ends it with SIGKILL after
// the last round: what the profile then shows as never freed is what the server still held.
#include "backend/backenddatabase.h"
#include "backend/backendhost.h"
#include "backend/pgstore.h"
#include "pgcluster.h"
#include "processmemory.h"
#include "serverrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Json = nlohmann::json;

namespace {
using Clock = std::chrono::steady_clock;
using zorv::bench::kAskedCards;
using zorv::bench::kFirstCard;

const std::string kProject = "bench";
constexpr int kClanSize = 10;

// Resident memory of a process, in MB (0 when it cannot be read).
double residentMb(qint64 pid) {
    return zorv::test::residentMegabytes(std::to_string(pid));
}

// Resident memory of a process by kind, in MB: the main heap, other anonymous memory (the other
// threads' arenas and the stacks) and mapped files (code, libraries).
std::string residentKinds(qint64 pid) {
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    double heap = 0, anonymous = 0, files = 0;
    std::string kind;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string perms, offset, device, inode, name;
            fields >> perms >> offset >> device >> inode >> name;
            kind = name == "[heap]" ? "heap" : (name.empty() || name[0] == '[') ? "anonymous" : "file";
        } else if (first == "Rss:") {
            double kb = 0;
            fields >> kb;
            (kind == "heap" ? heap : kind == "anonymous" ? anonymous : files) += kb / 1024.0;
        }
    }
    char out[128];
    std::snprintf(out, sizeof out, "main heap %.1f, other anonymous %.1f, files %.1f", heap, anonymous,
                  files);
    return out;
}

// Open descriptors of a process: its clients, its store connections and its listening sockets.
long descriptors(qint64 pid) {
    std::error_code error;
    long n = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        ++n;
    return n;
}

// The process that runs `program` among the descendants of `pid` (itself included), or 0.
qint64 findProgram(qint64 pid, const std::string& program) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    if (program.rfind(name, 0) == 0 && !name.empty()) return pid;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator("/proc", error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (entry.empty() || !std::all_of(entry.begin(), entry.end(), ::isdigit)) continue;
        std::ifstream stat(it->path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(text.substr(close + 2));
        std::string state;
        qint64 parent = 0;
        fields >> state >> parent;
        if (parent != pid) continue;
        if (const qint64 found = findProgram(std::stoll(entry), program)) return found;
    }
    return 0;
}

// The calls refused in a round, by function and answer ("joinClan res 20"), and those answered
// "unavailable" and sent again, by function, from every client thread.
struct Refusals {
    std::mutex lock;
    std::map<std::string, int> counts, retried;
    void add(const std::string& what) {
        std::lock_guard hold(lock);
        ++counts[what];
    }
    void retry(const std::string& what) {
        std::lock_guard hold(lock);
        ++retried[what];
    }
    std::string text() {
        std::lock_guard hold(lock);
        return listed(counts) + "; tried again: " + listed(retried);
    }

private:
    static std::string listed(const std::map<std::string, int>& counts) {
        std::string out;
        for (const auto& [what, n] : counts)
            out += (out.empty() ? "" : ", ") + what + " " + std::to_string(n);
        return out.empty() ? "none" : out;
    }
};

// A clan being set up in a round: its founder's answer lets the others join.
struct Clan {
    std::string id;
    std::vector<class Player*> waiting;
};

// One new player for one round: signs in, founds or joins its clan, listens, plays its requests.
class Player : public QObject {
public:
    Player(std::string playerId, bool founder, std::shared_ptr<Clan> clan, quint16 port, std::uint64_t seed,
           std::atomic<int>& done, std::atomic<int>& failed, Refusals& refusals)
        : m_playerId(std::move(playerId))
        , m_founder(founder)
        , m_clan(std::move(clan))
        , m_random(seed)
        , m_done(done)
        , m_failed(failed)
        , m_refusals(refusals) {
        connect(&m_socket, &QWebSocket::connected, this, [this] {
            send("signIn",
                 {{"op", "signIn"}, {"playerId", m_playerId}, {"displayName", "Mem " + m_playerId}});
        });
        connect(&m_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& m) { onMessage(m); });
        connect(&m_socket, &QWebSocket::disconnected, this, [this] { finish(false); });
        m_think.setSingleShot(true);
        connect(&m_think, &QTimer::timeout, this, [this] { next(); });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    }

    // Leaves: a closing handshake, or (`drop`) the connection simply gone.
    void leave(bool drop) {
        m_left = true;
        m_think.stop();
        m_socket.disconnect(this);
        if (drop)
            m_socket.abort();
        else
            m_socket.close();
    }

    // The founder's clan is there: the players waiting for it join now.
    void join() { call("joinClan", {{"clanId", m_clan->id}, {"lgn", "Mem " + m_playerId}}); }

private:
    void send(const std::string& what, Json request, int tried = 1) {
        request["id"] = ++m_sent;
        request["project"] = kProject;
        m_what = what;
        m_tried = tried;
        m_socket.sendTextMessage(QString::fromStdString(request.dump()));
        m_request = std::move(request);
    }
    void call(const char* name, Json payload) {
        send(name, {{"op", "call"}, {"name", name}, {"uid", m_uid}, {"payload", std::move(payload)}});
    }
    std::int64_t anyCard() {
        return kFirstCard + std::uniform_int_distribution<int>(0, kAskedCards - 1)(m_random);
    }

    void onMessage(const QString& text) {
        const Json message = Json::parse(text.toStdString(), nullptr, false);
        if (!message.is_object() || message.contains("event")) return;
        if (message.value("id", std::int64_t{0}) != m_sent) return;
        const bool ok = message.value("ok", false);
        // "unavailable" is tried again a quarter of a second later, as the game does, five times;
        // only the last refusal counts.
        if (!ok && message.contains("error") &&
            message["error"].value("code", std::string()) == "unavailable" && m_tried < 5) {
            m_refusals.retry(m_what);
            QTimer::singleShot(250, this, [this] {
                if (!m_left) send(m_what, m_request, m_tried + 1);
            });
            return;
        }
        const Json& data = message.contains("data") ? message["data"] : Json();
        std::string refusal;
        if (!ok)
            refusal = message.contains("error") ? message["error"].value("code", std::string("?")) : "?";
        else if (m_what != "findBestPrice" && data.is_object() && data.contains("res") && data["res"] != 0)
            refusal = "res " + data["res"].dump(); // a refusal the player would see (a best price is a price)
        if (!refusal.empty()) m_refusals.add(m_what + " " + refusal);
        if (m_what == "signIn") {
            if (!ok) {
                finish(false);
                return;
            }
            m_uid = data.value("uid", std::string());
            if (!m_founder) {
                // Every member joins as soon as the clan is there, all nine at once.
                if (m_clan->id.empty())
                    m_clan->waiting.push_back(this);
                else
                    join();
                return;
            }
            call("createClan", {{"badge1", "1"},
                                {"badge2", "2"},
                                {"badge3", "3"},
                                {"kit1", "4"},
                                {"kit2", "5"},
                                {"name1", 0},
                                {"name2", 1},
                                {"open", 0},
                                {"lgn", "Mem " + m_playerId}});
            return;
        }
        if (m_what == "createClan") {
            if (!refusal.empty()) {
                finish(false);
                for (Player* other : std::exchange(m_clan->waiting, {}))
                    other->finish(false);
                return;
            }
            m_clan->id = data["clan"].value("clanId", std::string());
            for (Player* other : std::exchange(m_clan->waiting, {}))
                other->join();
        }
        if (m_what == "joinClan" && !refusal.empty()) {
            finish(false);
            return;
        }
        if (m_what == "createClan" || m_what == "joinClan") {
            // The chat follows its 50 newest lines by date, as the game does.
            send("listen chat", {{"op", "listen"},
                                 {"path", "ClanLog/" + m_clan->id + "/Log"},
                                 {"listener", 1},
                                 {"orderBy", "date"},
                                 {"descending", true},
                                 {"limit", 50}});
            return;
        }
        if (m_what == "listen chat") {
            send("listen answers", {{"op", "listen"}, {"path", "FResp/" + key()}, {"listener", 2}});
            return;
        }
        if (m_what == "addToQueueFriendly" && refusal.empty()) {
            call("cancelAddToQueueFriendly", {{"responseKey", key()}});
            return;
        }
        m_think.start(std::uniform_int_distribution<int>(0, 300)(m_random));
    }

    // A response key is an id: the uid's letters, not the player id's colon.
    std::string key() const { return "m" + m_uid.substr(0, 20); }

    // The load run's requests, one after another.
    void next() {
        switch (m_step++) {
        case 0:
            call("findBestPrice", {{"itemId", anyCard()}, {"kind", "card"}});
            break;
        case 1: {
            Json ids = Json::array();
            for (int i = 0; i < 20; ++i)
                ids.push_back(anyCard());
            call("checkPrices", {{"cardIds", ids}, {"kind", "card"}});
            break;
        }
        case 2:
            send("get", {{"op", "get"}, {"path", "TradeLevels/" + m_uid}});
            break;
        case 3:
            call("getMyClan", {{"version", 250}});
            break;
        case 4:
        case 5:
            call("sendMsgToClan", {{"clanId", m_clan->id}, {"msg", "hello " + std::to_string(m_step)}});
            break;
        case 6:
            call("addToQueueFriendly", {{"responseKey", key()}, {"version", 250}, {"rand", 7}, {"ovr", 80}});
            break;
        case 7:
            call("findBestPrice", {{"itemId", anyCard()}, {"kind", "card"}});
            break;
        default:
            finish(true);
        }
    }

    void finish(bool ok) {
        if (m_finished) return;
        m_finished = true;
        ++m_done;
        if (!ok) ++m_failed;
    }

    std::string m_playerId;
    bool m_founder;
    std::shared_ptr<Clan> m_clan;
    std::mt19937_64 m_random;
    std::string m_uid;
    std::atomic<int>& m_done;
    std::atomic<int>& m_failed;
    Refusals& m_refusals;
    QWebSocket m_socket;
    QTimer m_think;
    std::int64_t m_sent = 0;
    std::string m_what;
    Json m_request; // the last one sent, to send again
    int m_tried = 1;
    int m_step = 0;
    bool m_finished = false;
    bool m_left = false;
};

// The players of one client thread.
struct Crowd {
    std::unique_ptr<QThread> thread;
    std::unique_ptr<QObject> home;
    std::vector<Player*> players;
};

// The server's own account of its heap ("heap 34.7 MB in use"), from the last such line of its
// log after `from` bytes; 0 when there is none.
double loggedHeap(const QString& logPath, qint64 from) {
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(from)) return 0;
    double heap = 0;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const auto at = line.indexOf("; heap ");
        if (at >= 0) heap = line.mid(at + 7).split(' ').value(0).toDouble();
    }
    return heap;
}
// The server a run started and its folder, as a signal handler needs them (it may only call what is
// safe in one: kill, fork, exec): the server's process, and the shell command that removes the
// folder once that process has gone, both made before any signal may need them.
volatile sig_atomic_t g_server = 0;
std::array<char, 2048> g_removal{};
const std::array<int, 3> kStopSignals{SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, kStopSignals.size()> g_beforeStop{};
// The file in a run's folder that names the process the folder is for.
const char* const kOwnerFile = "owner";
const char* const kFolderPrefix = "zorv-memory-";

void onStopSignal(int signal) {
    if (g_server > 0) ::kill(static_cast<pid_t>(g_server), SIGKILL);
    if (g_removal[0] != 0 && ::fork() == 0) {
        // Its own session, so that what ends this process's group does not end the removal.
        ::setsid();
        const char* const argv[] = {"/bin/sh", "-c", g_removal.data(), nullptr};
        ::execv("/bin/sh", const_cast<char* const*>(argv));
        ::_exit(127);
    }
    // Then as the signal would have gone: the handler before this one, or the default.
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        if (kStopSignals[i] == signal) ::sigaction(signal, &g_beforeStop[i], nullptr);
    ::raise(signal);
}

// The server and the folder a signal ends: written with the signals held back, so a handler never
// reads half of it. The folder goes once the server (if any) has ended, or after five seconds.
void endOnSignal(pid_t server, const QString& folder) {
    sigset_t stops, before;
    sigemptyset(&stops);
    for (const int signal : kStopSignals)
        sigaddset(&stops, signal);
    ::sigprocmask(SIG_BLOCK, &stops, &before);
    g_server = server;
    std::snprintf(g_removal.data(), g_removal.size(),
                  "for i in $(seq 50); do grep -qs ') [^Z]' /proc/%d/stat || break; sleep 0.1; done; "
                  "rm -rf -- '%s'",
                  static_cast<int>(server), folder.toLocal8Bit().constData());
    static bool installed = false;
    if (!installed) {
        installed = true;
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = onStopSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            ::sigaction(kStopSignals[i], &action, &g_beforeStop[i]);
        }
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

// Folders of runs that are gone (killed outright): removed. A folder whose run still lives, or
// that names no run yet (one being made), is left alone.
void sweepStaleFolders() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(QDir::tempPath().toStdString(), error)) {
        if (entry.path().filename().string().rfind(kFolderPrefix, 0) != 0) continue;
        std::ifstream owner(entry.path() / kOwnerFile);
        long pid = 0;
        if (!(owner >> pid) || pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)
            continue;
        fs::remove_all(entry.path(), error);
    }
}
} // namespace

int main(int argc, char** argv) {
    zorv::bench::raiseDescriptorLimit();
    int count = 4000;
    int rounds = 10;
    int workers = 0;
    bool postgres = true;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::printf(
                "zorv_backend_memory: what a standalone server keeps of players who left, over rounds of\n"
                "new players on loopback\n"
                "  --players n   players a round, in clans of %d (4000, at most 8000)\n"
                "  --rounds n    rounds (10, at most 50)\n"
                "  --store s     postgres (a throwaway cluster) or sqlite (postgres)\n"
                "  --workers n   request threads of the server (0: one per core)\n"
                "  --help        this list\n"
                "Environment: ZORV_LOAD_PG_DEFAULTS=1, ZORV_MEMORY_KINDS=1, ZORV_MEMORY_WRAP=program\n"
                "(see the head of memory.cpp).\n",
                kClanSize);
            return 0;
        }
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--players") count = std::max(kClanSize, std::min(8000, std::atoi(argv[i + 1])));
        if (flag == "--rounds") rounds = std::max(1, std::min(50, std::atoi(argv[i + 1])));
        if (flag == "--workers") workers = std::max(0, std::min(64, std::atoi(argv[i + 1])));
        if (flag == "--store") postgres = std::string(argv[i + 1]) != "sqlite";
    }
    count -= count % kClanSize;
    QCoreApplication app(argc, argv);
    const QString serverProgram = QCoreApplication::applicationDirPath() + "/zorv_backend_server";
    if (!QFileInfo::exists(serverProgram)) {
        std::fprintf(stderr, "no %s: build zorv_backend_server\n", serverProgram.toLocal8Bit().constData());
        return 1;
    }
    sweepStaleFolders();
    QTemporaryDir work(QDir::tempPath() + "/" + kFolderPrefix + "XXXXXX");
    if (!work.isValid()) return 1;
    {
        std::ofstream owner(work.filePath(kOwnerFile).toStdString());
        owner << ::getpid() << "\n";
    }
    // Before the cluster's own handlers, which end the cluster and then hand the signal on here.
    endOnSignal(0, work.path());
    zorv::test::PgCluster cluster;
    if (postgres && !cluster.start()) {
        std::fprintf(stderr, "no PostgreSQL: %s\n", cluster.error().toLocal8Bit().constData());
        return 1;
    }
    const std::string connection = postgres ? cluster.connection().toStdString() : std::string();
    const bool predicateLimits = postgres && !qEnvironmentVariableIsSet("ZORV_LOAD_PG_DEFAULTS") &&
                                 zorv::bench::setPredicateLockLimits(connection);
    const std::string sqliteFolder = work.filePath(QStringLiteral("sqlite")).toStdString();
    std::filesystem::create_directories(sqliteFolder);
    // The market's offers, so that prices are found as in the load run.
    try {
        std::unique_ptr<zorv::backend::Store> store;
        if (postgres)
            store = std::make_unique<zorv::backend::PgStore>(connection, kProject);
        else
            store = std::make_unique<zorv::backend::BackendDatabase>(
                (std::filesystem::path(sqliteFolder) / zorv::backend::BackendHost::fileNameFor(kProject))
                    .string());
        std::vector<std::string> sellers;
        for (int i = 0; i < 200; ++i)
            sellers.push_back("seller" + std::to_string(i));
        zorv::bench::seedListings(*store, sellers);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seeding failed: %s\n", e.what());
        return 1;
    }

    // As an operator would start it, with the per-address caps lifted: every player comes from
    // 127.0.0.1.
    const quint16 port = zorv::test::freePort();
    Json config{
        {"listen", "127.0.0.1"},
        {"port", port},
        {"projects", {kProject}},
        {"workers", workers},
        {"limits", {{"connectionsPerAddress", 0}, {"unsignedPerAddress", 0}, {"connections", 20000}}}};
    // Every player of a round is new, from the one address.
    config["limits"]["newPlayersPerAddressPerMinute"] = 0;
    config["limits"]["newPlayersPerPrefixPerMinute"] = 0;
    // A round's players all sign in for the first time within seconds, from this one address.
    config["limits"]["newPlayersPerMinute"] = 0;
    config["store"] = postgres ? Json{{"kind", "postgres"}, {"connection", connection}}
                               : Json{{"kind", "sqlite"}, {"folder", sqliteFolder}};
    const QString configPath = work.filePath(QStringLiteral("server.json"));
    {
        QFile file(configPath);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(QByteArray::fromStdString(config.dump()));
    }
    const QString logPath = work.filePath(QStringLiteral("server.log"));
    QProcess server;
    server.setStandardOutputFile(logPath);
    server.setStandardErrorFile(logPath, QIODevice::Append);
    const QString wrap = qEnvironmentVariable("ZORV_MEMORY_WRAP");
    // The server goes with this run, whatever ends it.
    const pid_t run = ::getpid();
    server.setChildProcessModifier([run] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != run) ::_exit(1);
    });
    if (wrap.isEmpty())
        server.start(serverProgram, {QStringLiteral("--config"), configPath});
    else
        server.start(wrap, {serverProgram, QStringLiteral("--config"), configPath});
    if (!server.waitForStarted(10000) || !zorv::bench::waitForPort(port, 60)) {
        std::fprintf(stderr, "the server did not start; its log:\n");
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().constData());
        return 1;
    }
    endOnSignal(static_cast<pid_t>(server.processId()), work.path());
    const qint64 pid =
        wrap.isEmpty() ? server.processId() : findProgram(server.processId(), "zorv_backend_server");
    if (pid <= 0) {
        std::fprintf(stderr, "no server process under %s\n", wrap.toLocal8Bit().constData());
        return 1;
    }
    // The probe of waitForPort has gone; the descriptors left are the server's own.
    QThread::msleep(1000);
    const long ownDescriptors = descriptors(pid);
    const double idle = residentMb(pid);
    std::printf("server idle: %.1f MB (%ld descriptors), %s store%s, %d players a round in clans of %d\n",
                idle, ownDescriptors, postgres ? "PostgreSQL" : "SQLite",
                !postgres         ? ""
                : predicateLimits ? " (predicate-lock limits raised)"
                                  : " (PostgreSQL's default predicate-lock limits)",
                count, kClanSize);
    const bool kinds = qEnvironmentVariableIsSet("ZORV_MEMORY_KINDS");
    if (kinds) std::printf("  %s\n", residentKinds(pid).c_str());

    const int threads = std::max(1, std::min(8, count / 250));
    std::vector<Crowd> crowds(static_cast<std::size_t>(threads));
    for (auto& crowd : crowds) {
        crowd.thread = std::make_unique<QThread>();
        crowd.home = std::make_unique<QObject>();
        crowd.home->moveToThread(crowd.thread.get());
        crowd.thread->start();
    }
    double last = idle;
    double firstHeap = 0, lastHeap = 0;
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        std::atomic<int> done = 0;
        std::atomic<int> failed = 0;
        Refusals refusals;
        const auto started = Clock::now();
        for (int t = 0; t < threads; ++t) {
            Crowd& crowd = crowds[static_cast<std::size_t>(t)];
            // Arriving in batches, as players do, not in one burst; a clan's ten on one thread.
            QMetaObject::invokeMethod(crowd.home.get(), [&, t, round] {
                auto* opener = new QTimer(crowd.home.get());
                auto clan = std::make_shared<int>(t);
                opener->setInterval(10);
                QObject::connect(opener, &QTimer::timeout, crowd.home.get(), [&, opener, clan, round] {
                    if (*clan * kClanSize >= count) {
                        opener->deleteLater();
                        opener->stop();
                        return;
                    }
                    auto shared = std::make_shared<Clan>();
                    for (int m = 0; m < kClanSize; ++m) {
                        const int index = *clan * kClanSize + m;
                        auto* player = new Player(
                            "G:mem" + std::to_string(round) + "-" + std::to_string(index), m == 0, shared,
                            port, static_cast<std::uint64_t>(round * 100000 + index), done, failed, refusals);
                        player->setParent(crowd.home.get());
                        crowd.players.push_back(player);
                    }
                    *clan += threads;
                });
                opener->start();
            });
        }
        while (done < count && Clock::now() - started < std::chrono::seconds(120))
            QThread::msleep(50);
        const double connected = residentMb(pid);
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        const qint64 logBefore = QFileInfo(logPath).size();
        for (auto& crowd : crowds)
            QMetaObject::invokeMethod(
                crowd.home.get(),
                [&crowd] {
                    for (std::size_t i = 0; i < crowd.players.size(); ++i) {
                        crowd.players[i]->leave(i % 2 == 1);
                        crowd.players[i]->deleteLater();
                    }
                    crowd.players.clear();
                },
                Qt::BlockingQueuedConnection);
        // Gone once the server holds no client descriptor; then a while for what it does after
        // (its request threads close the sessions, and it hands back what they freed).
        const auto left = Clock::now();
        while (descriptors(pid) > ownDescriptors && Clock::now() - left < std::chrono::seconds(30))
            QThread::msleep(100);
        QThread::msleep(8000);
        last = residentMb(pid);
        const double heap = loggedHeap(logPath, logBefore);
        if (round == 0) firstHeap = heap;
        lastHeap = heap;
        failures += failed;
        std::printf(
            "round %2d: %d players in %.1f s (%d failed), %.1f MB playing; after they left heap %.1f MB"
            " in use, %.1f MB resident (%ld descriptors); refused: %s\n",
            round + 1, count, seconds, failed.load(), connected, heap, last, descriptors(pid),
            refusals.text().c_str());
        if (kinds) std::printf("  %s\n", residentKinds(pid).c_str());
        std::fflush(stdout);
    }
    std::printf(
        "after the last round: %.1f MB resident, %.2fx the idle %.1f MB; heap in use %.1f MB after the"
        " first round, %.1f MB after the last\n",
        last, last / idle, idle, firstHeap, lastHeap);
    // A minute on, what the players' calls kept for their minute (call counts, memberships) has
    // gone too.
    std::fflush(stdout);
    const qint64 logBeforeMinute = QFileInfo(logPath).size();
    QThread::msleep(60000);
    const double later = residentMb(pid);
    const double laterHeap = loggedHeap(logPath, logBeforeMinute);
    std::printf("a minute later: %.1f MB resident (%.2fx the idle)", later, later / idle);
    if (laterHeap > 0) std::printf(", heap %.1f MB in use after a trim", laterHeap);
    std::printf("\n");
    if (kinds) std::printf("  %s\n", residentKinds(pid).c_str());
    std::fflush(stdout);
    for (auto& crowd : crowds) {
        crowd.thread->quit();
        crowd.thread->wait();
    }
    if (!wrap.isEmpty()) ::kill(static_cast<pid_t>(pid), SIGKILL);
    server.terminate();
    server.waitForFinished(wrap.isEmpty() ? 10000 : 120000);
    // The server's own account of its heap after each drop.
    QFile log(logPath);
    if (log.open(QIODevice::ReadOnly))
        for (const QByteArray& line : log.readAll().split('\n'))
            if (line.contains("connections open after")) std::printf("%s\n", line.constData());
    return failures == 0 ? 0 : 1;
}
