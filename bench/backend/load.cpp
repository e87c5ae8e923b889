// The load run: one server process and many WebSocket clients of our own on loopback. Each client
// signs in, listens on its own document and calls a function once a second; at the end the calls
// per second, the median and 99th percentile of the round trips, the errors and the server's
// memory are printed.
#include "benchhost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

using namespace zorv;
using backend::Json;

namespace {
using Clock = std::chrono::steady_clock;

void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// kB of the process's peak resident memory.
long peakMemoryKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Seconds of CPU the process has used (user and system).
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Stats {
    std::vector<double> ms;
    long errors = 0;
    long calls = 0;
};

class Client : public QObject {
public:
    Client(int index, int clients, quint16 port, Stats& stats, const std::atomic<bool>& measuring)
        : m_index(index)
        , m_clients(clients)
        , m_stats(stats)
        , m_measuring(measuring) {
        connect(&m_socket, &QWebSocket::connected, this, [this] {
            send({{"op", "signIn"},
                  {"playerId", "G:load" + std::to_string(m_index)},
                  {"displayName", "Load"}});
        });
        connect(&m_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& m) { onMessage(m); });
        connect(&m_socket, &QWebSocket::disconnected, this, [this] {
            if (m_measuring) ++m_stats.errors;
        });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        m_timer.setInterval(1000);
        // A coarse timer may move by 5 % to wake with its neighbours: a thousand clients would
        // then call in a few bursts, and the run would measure the queue of a burst, which
        // players who each call on their own clock never form.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { callOnce(); });
    }
    bool ready() const { return m_ready; }
    std::function<void()> onReady;

private:
    void send(Json request) {
        request["id"] = ++m_nextId;
        request["project"] = bench::kProject;
        m_sent[m_nextId] = Clock::now();
        m_socket.sendTextMessage(QString::fromStdString(request.dump()));
    }
    void callOnce() {
        if (m_measuring) ++m_stats.calls;
        send({{"op", "call"}, {"name", "sayHi"}, {"uid", m_uid}, {"payload", {{"version", 250}}}});
    }
    void onMessage(const QString& text) {
        const Json message = Json::parse(text.toStdString(), nullptr, false);
        if (!message.is_object()) return;
        if (message.contains("event")) return; // a snapshot of the client's own document
        const auto id = message.value("id", std::int64_t{0});
        const auto sent = m_sent.find(id);
        if (sent == m_sent.end()) return;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent->second).count();
        m_sent.erase(sent);
        if (!message.value("ok", false)) {
            if (m_measuring) ++m_stats.errors;
            return;
        }
        if (m_uid.empty()) {
            m_uid = message["data"]["uid"].get<std::string>();
            send({{"op", "listen"}, {"path", "players/" + m_uid}, {"listener", 1}});
            return;
        }
        if (!m_ready) {
            m_ready = true;
            if (onReady) onReady();
            // Spread the clients evenly over the second.
            QTimer::singleShot(m_index * 1000 / m_clients, Qt::PreciseTimer, this,
                               [this] { m_timer.start(); });
            return;
        }
        if (m_measuring) m_stats.ms.push_back(ms);
    }

    int m_index;
    int m_clients;
    Stats& m_stats;
    const std::atomic<bool>& m_measuring;
    QWebSocket m_socket;
    QTimer m_timer;
    std::string m_uid;
    bool m_ready = false;
    std::int64_t m_nextId = 0;
    std::map<std::int64_t, Clock::time_point> m_sent;
};
} // namespace

int main(int argc, char** argv) {
    raiseDescriptorLimit();
    int clients = 1000;
    int seconds = 60;
    bool postgres = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--clients") clients = std::max(1, std::min(5000, std::atoi(argv[i + 1])));
        if (flag == "--seconds") seconds = std::max(1, std::min(600, std::atoi(argv[i + 1])));
        if (flag == "--store") postgres = std::string(argv[i + 1]) == "postgres";
    }
    test::PgCluster cluster;
    if (postgres && !cluster.start()) {
        std::fprintf(stderr, "no PostgreSQL: %s\n", cluster.error().toLocal8Bit().constData());
        return 1;
    }
    const std::string connection = postgres ? cluster.connection().toStdString() : std::string();

    int portPipe[2];
    int stopPipe[2];
    if (pipe(portPipe) != 0 || pipe(stopPipe) != 0) return 1;
    const pid_t serverPid = fork();
    if (serverPid == 0) {
        close(portPipe[0]);
        close(stopPipe[1]);
        QCoreApplication app(argc, argv);
        bench::BenchHost host(connection);
        const quint16 port = host.ok() ? host.server->port() : 0;
        if (write(portPipe[1], &port, sizeof port) != sizeof port) return 1;
        close(portPipe[1]);
        if (!host.ok()) return 1;
        host.server->keepRequestTimes(true);
        QSocketNotifier stop(stopPipe[0], QSocketNotifier::Read);
        QObject::connect(&stop, &QSocketNotifier::activated, [&] {
            // Signing in and listening included: from a message's arrival to its answer.
            const auto& times = host.server->requestTimes();
            std::printf("server side of %zu requests: median %.3f ms, p99 %.3f ms\n", times.size(),
                        bench::percentile(times, 0.5), bench::percentile(times, 0.99));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return QCoreApplication::exec();
    }
    close(stopPipe[0]);
    close(portPipe[1]);
    quint16 port = 0;
    if (read(portPipe[0], &port, sizeof port) != sizeof port || port == 0) return 1;

    QCoreApplication app(argc, argv);
    // The clients are spread over threads of their own: one event loop polling a thousand
    // sockets and timers would add its own queue to every round trip it measures.
    const int threads = std::max(1, std::min(8, clients / 100));
    std::vector<Stats> stats(static_cast<std::size_t>(threads));
    std::atomic<bool> measuring = false;
    std::atomic<int> ready = 0;
    std::vector<std::unique_ptr<QThread>> workers;
    std::vector<std::unique_ptr<QObject>> homes;
    for (int w = 0; w < threads; ++w) {
        auto thread = std::make_unique<QThread>();
        auto home = std::make_unique<QObject>();
        home->moveToThread(thread.get());
        thread->start();
        // Connect in batches, as players arrive, not in one burst.
        QMetaObject::invokeMethod(home.get(), [&, w, home = home.get()] {
            auto* opener = new QTimer(home);
            auto* mine = new std::vector<std::unique_ptr<Client>>();
            QObject::connect(home, &QObject::destroyed, [mine] { delete mine; });
            opener->setInterval(10);
            QObject::connect(opener, &QTimer::timeout, home, [&, w, opener, mine] {
                for (int i = 0; i < 10; ++i) {
                    const int index = w + threads * static_cast<int>(mine->size());
                    if (index >= clients) {
                        opener->stop();
                        return;
                    }
                    mine->push_back(std::make_unique<Client>(index, clients, port,
                                                             stats[static_cast<std::size_t>(w)], measuring));
                    mine->back()->onReady = [&ready] { ++ready; };
                }
            });
            opener->start();
        });
        workers.push_back(std::move(thread));
        homes.push_back(std::move(home));
    }
    const auto readyStart = Clock::now();
    while (ready < clients && Clock::now() - readyStart < std::chrono::seconds(120))
        QThread::msleep(50);
    const long connected = ready;
    if (connected < clients) std::fprintf(stderr, "clients did not all sign in\n");
    const auto serverCpu0 = cpuSeconds(serverPid);
    QThread::msleep(1100);
    measuring = true;
    const auto start = Clock::now();
    QThread::msleep(static_cast<unsigned long>(seconds) * 1000);
    measuring = false;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double serverCpu = (cpuSeconds(serverPid) - serverCpu0) / (elapsed + 1.1);
    const long peakKb = peakMemoryKb(serverPid);
    // The server prints its side of the round trips, then stops.
    if (write(stopPipe[1], "x", 1) != 1) kill(serverPid, SIGTERM);
    waitpid(serverPid, nullptr, 0);
    for (std::size_t w = 0; w < workers.size(); ++w) {
        QMetaObject::invokeMethod(
            homes[w].get(), [home = homes[w].release()] { delete home; }, Qt::BlockingQueuedConnection);
        workers[w]->quit();
        workers[w]->wait();
    }
    Stats all;
    for (auto& part : stats) {
        all.ms.insert(all.ms.end(), part.ms.begin(), part.ms.end());
        all.errors += part.errors;
        all.calls += part.calls;
    }

    std::printf("store %s, %ld of %d clients signed in and listening, %d s\n",
                postgres ? "postgres" : "sqlite", connected, clients, seconds);
    std::printf("%d client threads\n", threads);
    std::printf("calls %zu answered (%ld sent), %.0f calls/s, errors %ld\n", all.ms.size(), all.calls,
                static_cast<double>(all.ms.size()) / elapsed, all.errors);
    std::printf("round trip median %.3f ms, p99 %.3f ms\n", bench::percentile(all.ms, 0.5),
                bench::percentile(all.ms, 0.99));
    std::printf("server CPU %.0f %% of one core, peak memory %.1f MB\n", serverCpu * 100,
                static_cast<double>(peakKb) / 1024.0);
    return all.errors == 0 && connected == clients ? 0 : 1;
}
