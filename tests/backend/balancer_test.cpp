// Two servers behind haproxy (the shipped sample configuration), on PostgreSQL through pgbouncer in
// session pooling: the games reach one address, a write through one server reaches a listener on
// the other, and a client whose server goes away is taken over by the other one.
#include "testsupport.h"

#include "pgcluster.h"

#include "backend/pgstore.h"
#include "backend/server/backendserver.h"
#include "cloud/remotetransport.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

QString findProgram(const QString& name) {
    return QStandardPaths::findExecutable(name,
                                          {"/usr/sbin", "/usr/local/sbin", "/usr/bin", "/usr/local/bin"});
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A daemon of the test, stopped with it.
struct Daemon {
    QProcess process;
    ~Daemon() {
        process.kill();
        process.waitForFinished(5000);
    }
};

// One server of the pair, in this process, on its own connection through pgbouncer.
struct Server {
    Server(const std::string& connection, const std::string& project) {
        host = std::make_unique<backend::BackendHost>(
            [connection](const std::string& id) -> std::unique_ptr<backend::Store> {
                return std::make_unique<backend::PgStore>(connection, id);
            });
        host->setAllowedProjects({project});
        host->setInstaller([](backend::Backend& b) {
            b.rules().add({"trades/*", backend::Access::Paired, backend::Access::Paired,
                           backend::Access::Server, backend::Access::Paired});
        });
        // Caps per client off, as for any host served in a test, and haproxy's address trusted:
        // the sample configuration sends a PROXY header.
        backend::ServerLimits limits = backend::ServerLimits::uncapped();
        limits.socketThreads = backend::BackendServer::defaultSocketThreads;
        limits.trustedProxies = {"127.0.0.1"};
        server = std::make_unique<backend::BackendServer>(*host, limits);
        port = test::freePort();
        httpPort = test::freePort();
        listening = server->listen(QHostAddress::LocalHost, port) &&
                    server->listenHttp(QHostAddress::LocalHost, httpPort);
    }
    std::unique_ptr<backend::BackendHost> host;
    std::unique_ptr<backend::BackendServer> server;
    quint16 port = 0;
    quint16 httpPort = 0;
    bool listening = false;
};

// The sample configuration with this test's ports, quick health checks and a connection cap that
// fits any descriptor limit.
QByteArray haproxyConfig(quint16 front, const Server& a, const Server& b) {
    QFile sample(QStringLiteral(ZORV_SOURCE_DIR "/src/server/haproxy.cfg"));
    if (!sample.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(sample.readAll());
    text.replace(QRegularExpression(QStringLiteral("maxconn \\d+")), QStringLiteral("maxconn 100"));
    text.replace(QRegularExpression(QStringLiteral("bind 127\\.0\\.0\\.1:\\d+")),
                 QStringLiteral("bind 127.0.0.1:%1").arg(front));
    for (const auto& [name, server] : {std::pair{"a", &a}, std::pair{"b", &b}})
        text.replace(
            QRegularExpression(QStringLiteral("server %1 127\\.0\\.0\\.1:\\d+ check port \\d+").arg(name)),
            QStringLiteral("server %1 127.0.0.1:%2 check port %3")
                .arg(name)
                .arg(server->port)
                .arg(server->httpPort));
    text.replace(QRegularExpression(QStringLiteral("inter \\d+s")), QStringLiteral("inter 100ms"));
    return text.toUtf8();
}

std::optional<AuthUser> signIn(Transport& t, const QString& project, const QString& secret = {}) {
    std::optional<AuthUser> out;
    bool done = false;
    t.signInWithGameCenter(project, {"G:ann", "Ann", secret},
                           [&](const std::optional<AuthUser>& u, const QString&) {
                               out = u;
                               done = true;
                           });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    return out;
}

QString set(Transport& t, const QString& project, const QString& path, const Json& data) {
    std::optional<QString> error;
    t.writeDocument(project, path, Transport::WriteKind::Set, data, [&](const QString& e) { error = e; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 10000));
    return error.value_or(QStringLiteral("no answer"));
}

TEST(Balancer, TwoServersBehindHaproxyOnPgbouncerShareWritesAndTakeOverAClient) {
    const QString haproxy = findProgram(QStringLiteral("haproxy"));
    const QString pgbouncer = findProgram(QStringLiteral("pgbouncer"));
    if (haproxy.isEmpty() || pgbouncer.isEmpty()) GTEST_SKIP() << "haproxy or pgbouncer is not installed";
    test::PgCluster cluster;
    if (!cluster.start()) GTEST_SKIP() << "no PostgreSQL: " << cluster.error().toStdString();
    const QString dir = cluster.folder();

    // pgbouncer on a Unix socket beside the cluster's, session pooling: a server's connection
    // carries its LISTEN.
    const int bouncerPort = cluster.port() + 1;
    ASSERT_TRUE(writeFile(dir + "/users.txt", "\"zorv\" \"\"\n"));
    ASSERT_TRUE(
        writeFile(dir + "/pgbouncer.ini", QStringLiteral("[databases]\n"
                                                         "postgres = host=%1 port=%2 dbname=postgres\n"
                                                         "[pgbouncer]\n"
                                                         "listen_addr =\n"
                                                         "listen_port = %3\n"
                                                         "unix_socket_dir = %1\n"
                                                         "auth_type = trust\n"
                                                         "auth_file = %1/users.txt\n"
                                                         "pool_mode = session\n"
                                                         "max_client_conn = 50\n"
                                                         "default_pool_size = 20\n")
                                              .arg(dir)
                                              .arg(cluster.port())
                                              .arg(bouncerPort)
                                              .toUtf8()));
    Daemon bouncer;
    bouncer.process.setProcessChannelMode(QProcess::MergedChannels);
    test::startUnprivileged(bouncer.process, pgbouncer, {dir + "/pgbouncer.ini"});
    // pgbouncer makes its socket file a moment before it listens on it, and a server that connects
    // in between is refused: wait until the socket takes a connection.
    const QString bouncerSocket = dir + "/.s.PGSQL." + QString::number(bouncerPort);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QLocalSocket probe;
            probe.connectToServer(bouncerSocket);
            return probe.waitForConnected(1000);
        },
        10000))
        << bouncer.process.readAll().toStdString();
    const std::string viaBouncer =
        QStringLiteral("host=%1 port=%2 user=zorv dbname=postgres").arg(dir).arg(bouncerPort).toStdString();

    const QString project = QStringLiteral("balanced");
    auto a = std::make_unique<Server>(viaBouncer, project.toStdString());
    auto b = std::make_unique<Server>(viaBouncer, project.toStdString());
    ASSERT_TRUE(a->listening && b->listening);

    const quint16 front = test::freePort();
    const QByteArray config = haproxyConfig(front, *a, *b);
    ASSERT_FALSE(config.isEmpty());
    ASSERT_TRUE(writeFile(dir + "/haproxy.cfg", config));
    Daemon balancer;
    balancer.process.setProcessChannelMode(QProcess::MergedChannels);
    test::startUnprivileged(balancer.process, haproxy, {"-db", "-f", dir + "/haproxy.cfg"});
    ASSERT_TRUE(balancer.process.waitForStarted(5000));

    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(front));
    RemoteTransport watcher(url), writer(url);
    std::optional<AuthUser> ann;
    // haproxy may still be starting: the first sign-in waits for it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ann = signIn(watcher, project);
            return ann.has_value() || balancer.process.state() == QProcess::NotRunning;
        },
        15000))
        << balancer.process.readAll().toStdString();
    ASSERT_TRUE(ann);
    const bool watcherOnA = a->server->connectionCount() == 1;
    ASSERT_TRUE(signIn(writer, project, ann->secret));
    ASSERT_EQ(a->server->connectionCount(), 1) << "least connections: one client on each server";
    ASSERT_EQ(b->server->connectionCount(), 1);

    QList<DocumentSnapshot> seen;
    watcher.listen(project, "trades", [&](const DocumentSnapshot& s) { seen.append(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1; }, 10000));
    ASSERT_TRUE(seen[0].error.isEmpty()) << seen[0].error.toStdString();
    const Json players{ann->uid.toStdString()};
    for (const char* id : {"t3", "t1", "t2"})
        ASSERT_EQ(set(writer, project, QStringLiteral("trades/") + id, Json{{"players", players}}),
                  QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 4; }, 10000)) << "heard " << seen.size() - 1;
    std::vector<std::string> heard;
    for (qsizetype i = 1; i < seen.size(); ++i)
        for (const auto& change : seen[i].changes)
            heard.push_back(change.path.toStdString());
    EXPECT_EQ(heard, (std::vector<std::string>{"trades/t3", "trades/t1", "trades/t2"})) << "in commit order";

    // The watcher's server goes away: its client comes back through the same address to the
    // other server, signs in again and starts over with a fresh first snapshot.
    (watcherOnA ? a : b).reset();
    ASSERT_EQ(set(writer, project, "trades/t4", Json{{"players", players}}), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 5 && seen.back().initial; }, 20000))
        << "heard " << seen.size();
    std::vector<std::string> fresh;
    for (const auto& change : seen.back().changes)
        fresh.push_back(change.path.toStdString());
    EXPECT_EQ(fresh, (std::vector<std::string>{"trades/t3", "trades/t1", "trades/t2", "trades/t4"}));
    EXPECT_EQ((watcherOnA ? b : a)->server->connectionCount(), 2);
}

} // namespace
