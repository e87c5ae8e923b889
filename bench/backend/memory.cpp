// What a standalone server keeps of players who left: one zorv_backend_server process (on a
// throwaway PostgreSQL cluster, or a SQLite folder), then rounds of new players on loopback. In a
// round every player connects, signs in for the first time, listens to its friendly answers,
// says hi, joins and leaves the friendly queue, asks a best price and reads its own document, then
// goes (half close their socket, half drop it). After each round, once the server holds no client
// descriptor any more, the server's resident memory is read from /proc.
// Printed: the idle figure, then per round the figure with every player connected and the one
// after they left, and how far the last one is from the idle one. Not a CTest: bounded by
// --players and --rounds, and each round by a minute.
//   zorv_backend_memory [--players 4000] [--rounds 10] [--store postgres|sqlite] [--workers 0]
// ZORV_MEMORY_KINDS=1 splits each figure into the main heap, the rest of the anonymous memory
// (the other threads' arenas, the stacks) and the mapped files.
// ZORV_MEMORY_WRAP=heaptrack runs the server under that program, and ends it with SIGKILL after
// the last round: what the profile then shows as never freed is what the server still held.
#include "pgcluster.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Json = nlohmann::json;

namespace {
using Clock = std::chrono::steady_clock;

const std::string kProject = "bench";

void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Resident memory of a process, in MB (0 when it cannot be read).
double residentMb(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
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

bool waitForPort(quint16 port, int seconds) {
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < until) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (probe.waitForConnected(500)) return true;
        QThread::msleep(100);
    }
    return false;
}

// One new player for one round: signs in, then sends its requests one after another.
class Player : public QObject {
public:
    Player(std::string playerId, quint16 port, std::atomic<int>& done, std::atomic<int>& failed)
        : m_playerId(std::move(playerId))
        , m_done(done)
        , m_failed(failed) {
        connect(&m_socket, &QWebSocket::connected, this, [this] {
            send({{"op", "signIn"}, {"playerId", m_playerId}, {"displayName", "Mem " + m_playerId}});
        });
        connect(&m_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& m) { onMessage(m); });
        connect(&m_socket, &QWebSocket::disconnected, this, [this] { finish(false); });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    }

    // Leaves: a closing handshake, or (`drop`) the connection simply gone.
    void leave(bool drop) {
        m_socket.disconnect(this);
        if (drop)
            m_socket.abort();
        else
            m_socket.close();
    }

private:
    void send(Json request) {
        request["id"] = ++m_step;
        request["project"] = kProject;
        m_socket.sendTextMessage(QString::fromStdString(request.dump()));
    }
    void call(const char* name, Json payload) {
        send({{"op", "call"}, {"name", name}, {"uid", m_uid}, {"payload", std::move(payload)}});
    }

    void onMessage(const QString& text) {
        const Json message = Json::parse(text.toStdString(), nullptr, false);
        if (!message.is_object() || message.contains("event")) return;
        if (!message.value("ok", false) && m_step == 1) {
            std::fprintf(stderr, "sign-in refused: %s\n", message.dump().c_str());
            finish(false);
            return;
        }
        const std::string key = "m" + m_playerId;
        switch (m_step) {
        case 1:
            m_uid = message["data"].value("uid", std::string());
            send({{"op", "listen"}, {"path", "FResp/" + key}, {"listener", 1}});
            break;
        case 2:
            call("sayHi", {{"version", 250}});
            break;
        case 3:
            call("addToQueueFriendly", {{"responseKey", key}, {"version", 250}, {"rand", 7}, {"ovr", 80}});
            break;
        case 4:
            call("cancelAddToQueueFriendly", {{"responseKey", key}});
            break;
        case 5:
            call("findBestPrice", {{"itemId", 150000}, {"kind", "card"}});
            break;
        case 6:
            send({{"op", "get"}, {"path", "TradeLevels/" + m_uid}});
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
    std::string m_uid;
    std::atomic<int>& m_done;
    std::atomic<int>& m_failed;
    QWebSocket m_socket;
    int m_step = 0;
    bool m_finished = false;
};

// The players of one client thread.
struct Crowd {
    std::unique_ptr<QThread> thread;
    std::unique_ptr<QObject> home;
    std::vector<Player*> players;
};
} // namespace

int main(int argc, char** argv) {
    raiseDescriptorLimit();
    int count = 4000;
    int rounds = 10;
    int workers = 0;
    bool postgres = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--players") count = std::max(1, std::min(8000, std::atoi(argv[i + 1])));
        if (flag == "--rounds") rounds = std::max(1, std::min(50, std::atoi(argv[i + 1])));
        if (flag == "--workers") workers = std::max(0, std::min(64, std::atoi(argv[i + 1])));
        if (flag == "--store") postgres = std::string(argv[i + 1]) != "sqlite";
    }
    QCoreApplication app(argc, argv);
    const QString serverProgram = QCoreApplication::applicationDirPath() + "/zorv_backend_server";
    if (!QFileInfo::exists(serverProgram)) {
        std::fprintf(stderr, "no %s: build zorv_backend_server\n", serverProgram.toLocal8Bit().constData());
        return 1;
    }
    QTemporaryDir work;
    zorv::test::PgCluster cluster;
    if (postgres && !cluster.start()) {
        std::fprintf(stderr, "no PostgreSQL: %s\n", cluster.error().toLocal8Bit().constData());
        return 1;
    }
    const std::string sqliteFolder = work.filePath(QStringLiteral("sqlite")).toStdString();
    std::filesystem::create_directories(sqliteFolder);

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
    config["store"] = postgres
                          ? Json{{"kind", "postgres"}, {"connection", cluster.connection().toStdString()}}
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
    if (wrap.isEmpty())
        server.start(serverProgram, {QStringLiteral("--config"), configPath});
    else
        server.start(wrap, {serverProgram, QStringLiteral("--config"), configPath});
    if (!server.waitForStarted(10000) || !waitForPort(port, 60)) {
        std::fprintf(stderr, "the server did not start; its log:\n");
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().constData());
        return 1;
    }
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
    std::printf("server idle: %.1f MB (%ld descriptors), %s store, %d players a round\n", idle,
                ownDescriptors, postgres ? "PostgreSQL" : "SQLite", count);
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
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        std::atomic<int> done = 0;
        std::atomic<int> failed = 0;
        const auto started = Clock::now();
        for (int t = 0; t < threads; ++t) {
            Crowd& crowd = crowds[static_cast<std::size_t>(t)];
            // Arriving in batches, as players do, not in one burst.
            QMetaObject::invokeMethod(crowd.home.get(), [&, t, round] {
                auto* opener = new QTimer(crowd.home.get());
                auto next = std::make_shared<int>(t);
                opener->setInterval(5);
                QObject::connect(opener, &QTimer::timeout, crowd.home.get(), [&, opener, next, round] {
                    for (int i = 0; i < 5; ++i, *next += threads) {
                        if (*next >= count) {
                            opener->deleteLater();
                            opener->stop();
                            return;
                        }
                        auto* player =
                            new Player("G:mem" + std::to_string(round) + "-" + std::to_string(*next), port,
                                       done, failed);
                        player->setParent(crowd.home.get());
                        crowd.players.push_back(player);
                    }
                });
                opener->start();
            });
        }
        while (done < count && Clock::now() - started < std::chrono::seconds(60))
            QThread::msleep(50);
        const double connected = residentMb(pid);
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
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
        // Gone once the server holds no client descriptor; then a moment for what it does after.
        const auto left = Clock::now();
        while (descriptors(pid) > ownDescriptors && Clock::now() - left < std::chrono::seconds(30))
            QThread::msleep(100);
        QThread::msleep(3000);
        last = residentMb(pid);
        failures += failed;
        std::printf("round %2d: %d players in %.1f s (%d failed), %.1f MB connected, %.1f MB after they left"
                    " (%ld descriptors)\n",
                    round + 1, count, seconds, failed.load(), connected, last, descriptors(pid));
        if (kinds) std::printf("  %s\n", residentKinds(pid).c_str());
        std::fflush(stdout);
    }
    std::printf("after the last round: %.1f MB, %+.0f %% of the idle %.1f MB\n", last,
                100.0 * (last - idle) / idle, idle);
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
