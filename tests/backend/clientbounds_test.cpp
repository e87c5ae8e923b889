// What one client may cost the others, on both stores: a connection that stops reading is closed
// once what waits for it passes its cap (and the game's client comes back with fresh snapshots),
// one address makes a bounded number of new players a minute and one player holds a bounded number
// of connections, and a PROXY header names the client only when a trusted balancer sends it.
#include "clientwaits.h"
#include "processmemory.h"
#include "testsupport.h"

#include "pgtestcluster.h"

#include "backend/pgstore.h"
#include "backend/server/backendserver.h"
#include "cloud/remotetransport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWebSocket>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

QUrl urlOf(quint16 port) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port));
}

const QByteArray kHandshake = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                              "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                              "Sec-WebSocket-Version: 13\r\n\r\n";

// The server's resident memory is this process's: what it holds for a client shows here.
using test::residentMegabytes;

// A WebSocket client on a bare TCP socket: from any loopback address, with any bytes before its
// handshake, and able to stop reading.
class RawClient {
public:
    RawClient(const QString& from, quint16 port, const QByteArray& before = {}) {
        m_socket.bind(QHostAddress(from), 0);
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        if (m_socket.waitForConnected(2000)) m_socket.write(before + kHandshake);
    }

    // Whether the server answered the handshake (false: it closed the connection instead).
    bool upgraded() {
        (void)QTest::qWaitFor(
            [&] {
                m_buffer += m_socket.readAll();
                return m_buffer.contains("\r\n\r\n") || m_socket.state() == QAbstractSocket::UnconnectedState;
            },
            3000);
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) return false;
        const bool ok = m_buffer.startsWith("HTTP/1.1 101");
        m_buffer.remove(0, end + 4);
        return ok;
    }

    void send(const Json& request) { sendFrame(0x1, QByteArray::fromStdString(request.dump())); }

    // One frame of `opcode` (0x1 text, 0x2 binary, 0x9 ping), the last of its message or not.
    void sendFrame(int opcode, const QByteArray& text, bool fin = true, int times = 1) {
        m_socket.write(frameOf(opcode, text, fin).repeated(times));
        m_socket.flush();
    }

    static QByteArray frameOf(int opcode, const QByteArray& text, bool fin) {
        QByteArray frame(1, char((fin ? 0x80 : 0) | opcode));
        if (text.size() < 126) {
            frame += char(0x80 | text.size());
        } else if (text.size() < 65536) {
            frame += char(0x80 | 126);
            frame += char(text.size() >> 8);
            frame += char(text.size() & 0xff);
        } else {
            frame += char(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8)
                frame += char((quint64(text.size()) >> shift) & 0xff);
        }
        const char mask[4] = {0x11, 0x22, 0x33, 0x44};
        frame.append(mask, 4);
        for (qsizetype i = 0; i < text.size(); ++i)
            frame += char(text[i] ^ mask[i % 4]);
        return frame;
    }

    // The close code of the server's close frame, once it came; nothing when the connection
    // ended without one, or none came in time. `pongs`: the pongs read meanwhile.
    std::optional<int> closeCode(int timeoutMs = 10000, int* pongs = nullptr) {
        std::optional<int> out;
        (void)QTest::qWaitFor(
            [&] {
                m_buffer += m_socket.readAll();
                while (const auto payload = frame()) {
                    if (m_opcode == 0xA && pongs) ++*pongs;
                    if (m_opcode == 0x8 && payload->size() >= 2) {
                        out = quint8((*payload)[0]) << 8 | quint8((*payload)[1]);
                        return true;
                    }
                }
                return m_socket.state() == QAbstractSocket::UnconnectedState;
            },
            timeoutMs);
        return out;
    }

    // The next answer with an id (snapshots are skipped); nothing when none came in time.
    std::optional<Json> answer(int timeoutMs = 5000) {
        std::optional<Json> out;
        (void)QTest::qWaitFor(
            [&] {
                m_buffer += m_socket.readAll();
                while (const auto text = frame())
                    if (const Json message = Json::parse(*text, nullptr, false); message.contains("id")) {
                        out = message;
                        return true;
                    }
                return m_socket.state() == QAbstractSocket::UnconnectedState;
            },
            timeoutMs);
        return out;
    }

    // Every message that comes within `ms`.
    std::vector<Json> drain(int ms) {
        std::vector<Json> out;
        (void)QTest::qWaitFor(
            [&] {
                m_buffer += m_socket.readAll();
                while (const auto text = frame())
                    out.push_back(Json::parse(*text, nullptr, false));
                return false;
            },
            ms);
        return out;
    }

    // The messages the loop has read for it so far and not counted yet, counted without running
    // the loop again.
    std::size_t received() {
        m_buffer += m_socket.readAll();
        std::size_t count = 0;
        while (frame())
            ++count;
        return count;
    }

    // From now on the client reads nothing: what the server sends fills the kernel's buffers.
    void stopReading() { m_socket.setReadBufferSize(4096); }
    QTcpSocket& socket() { return m_socket; }

private:
    std::optional<std::string> frame() {
        if (m_buffer.size() < 2) return std::nullopt;
        qsizetype header = 2;
        quint64 length = quint8(m_buffer[1]) & 0x7f;
        if (length == 126) {
            if (m_buffer.size() < 4) return std::nullopt;
            length = qFromBigEndian<quint16>(m_buffer.constData() + 2);
            header = 4;
        } else if (length == 127) {
            if (m_buffer.size() < 10) return std::nullopt;
            length = qFromBigEndian<quint64>(m_buffer.constData() + 2);
            header = 10;
        }
        if (quint64(m_buffer.size()) < header + length) return std::nullopt;
        m_opcode = quint8(m_buffer[0]) & 0x0f;
        std::string text = m_buffer.mid(header, qsizetype(length)).toStdString();
        m_buffer.remove(0, header + qsizetype(length));
        return text;
    }

    QTcpSocket m_socket;
    QByteArray m_buffer;
    int m_opcode = 0;
};

QByteArray proxyV1(const QString& client) {
    const bool v6 = client.contains(QLatin1Char(':'));
    return QStringLiteral("PROXY %1 %2 %3 40000 8765\r\n")
        .arg(v6 ? "TCP6" : "TCP4", client, v6 ? "::1" : "127.0.0.1")
        .toLatin1();
}

QByteArray proxyV2(const QString& client) {
    QByteArray out("\r\n\r\n\0\r\nQUIT\n", 12);
    const QHostAddress address(client);
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    out += char(0x21); // version 2, PROXY
    out += char(v6 ? 0x21 : 0x11);
    QByteArray addresses;
    if (v6) {
        const Q_IPV6ADDR source = address.toIPv6Address();
        addresses.append(reinterpret_cast<const char*>(source.c), 16);
        addresses.append(
            reinterpret_cast<const char*>(QHostAddress(QHostAddress::LocalHostIPv6).toIPv6Address().c), 16);
    } else {
        char four[4];
        qToBigEndian<quint32>(address.toIPv4Address(), four);
        addresses.append(four, 4);
        qToBigEndian<quint32>(QHostAddress(QHostAddress::LocalHost).toIPv4Address(), four);
        addresses.append(four, 4);
    }
    addresses += QByteArray("\x9c\x40\x22\x3d", 4); // the ports
    out += char(addresses.size() >> 8);
    out += char(addresses.size() & 0xff);
    return out + addresses;
}

std::optional<AuthUser> signIn(Transport& t, const QString& project, const QString& player,
                               const QString& secret = {}, QString* error = nullptr) {
    return test::signInAndWait(t, project, player, secret, error);
}

Json signInRequest(int id, const std::string& project, const std::string& player,
                   const std::string& secret = {}) {
    Json request{
        {"id", id}, {"op", "signIn"}, {"project", project}, {"playerId", player}, {"displayName", player}};
    if (!secret.empty()) request["secret"] = secret;
    return request;
}

// The server on each store, with the caps each test sets.
class ClientBounds : public ::testing::TestWithParam<const char*> {
protected:
    bool postgres() const { return std::string(GetParam()) == "postgres"; }

    void SetUp() override {
        if (postgres() && !test::sharedClusterUp())
            GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    }

    static backend::ServerLimits noCaps() {
        backend::ServerLimits limits;
        limits.maxMessagesPerSecond = 0;
        limits.maxListenersPerConnection = 0;
        return limits;
    }

    void start(backend::ServerLimits limits, bool http = false, int workers = 0) {
        limits.workers = workers > 0 ? workers : postgres() ? 2 : 1;
        const std::string project = m_project;
        const std::string folder = m_folder.path().toStdString();
        const std::string connection = postgres() ? test::sharedCluster().connection().toStdString() : "";
        const backend::BackendSettings settings = m_settings;
        server = std::make_unique<backend::BackendServer>(
            [=]() -> std::unique_ptr<backend::BackendHost> {
                std::unique_ptr<backend::BackendHost> host;
                if (connection.empty()) {
                    host = std::make_unique<backend::BackendHost>(folder, settings);
                } else {
                    auto session = backend::PgStore::openSession(connection);
                    host = std::make_unique<backend::BackendHost>(
                        [session](const std::string& id) -> std::unique_ptr<backend::Store> {
                            return std::make_unique<backend::PgStore>(session, id);
                        },
                        settings);
                }
                host->setAllowedProjects({project});
                host->setInstaller([](backend::Backend& b) {
                    using backend::Access;
                    b.rules().add(
                        {"notes/{owner}", Access::Owner, Access::Owner, Access::Owner, Access::Owner});
                });
                return host;
            },
            limits);
        ASSERT_TRUE(server->listen());
        if (http) {
            ASSERT_TRUE(server->listenHttp());
        }
    }

    QString project() const { return QString::fromStdString(m_project); }

    // A server on which 1 MB may wait for a connection, and a player signed in on the game's client,
    // who may write his note.
    void startWithWriter(const QString& playerId) {
        auto limits = noCaps();
        limits.maxSendQueueBytes = 1 << 20;
        start(limits);
        m_writer = std::make_unique<RemoteTransport>(urlOf(server->port()));
        m_player = signIn(*m_writer, project(), playerId);
        ASSERT_TRUE(m_player);
        m_note = QStringLiteral("notes/") + m_player->uid;
    }

    const std::string m_project = QStringLiteral("b%1")
                                      .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                                      .toStdString();
    QTemporaryDir m_folder;
    backend::BackendSettings m_settings;
    std::unique_ptr<backend::BackendServer> server;
    std::unique_ptr<RemoteTransport> m_writer;
    std::optional<AuthUser> m_player;
    QString m_note;
};

// ---- a connection that stops reading -------------------------------------------------------------

// A note of ~200 kB, written again and again by the player's other connection.
QString writeNote(Transport& t, const QString& project, const QString& path, int n) {
    const Json note{{"n", n}, {"blob", std::string(200 * 1024, char('a' + n % 26))}};
    std::optional<QString> error;
    t.writeDocument(project, path, Transport::WriteKind::Set, note, [&](const QString& e) { error = e; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 10000));
    return error.value_or(QStringLiteral("no answer"));
}

TEST_P(ClientBounds, AConnectionThatStopsReadingIsClosedPastItsCapAndTheServerHoldsLittleForIt) {
    ASSERT_NO_FATAL_FAILURE(startWithWriter("G:reader"));
    RemoteTransport& writer = *m_writer;
    const auto& player = m_player;
    const std::string path = m_note.toStdString();

    RawClient reader(QStringLiteral("127.0.0.1"), server->port());
    ASSERT_TRUE(reader.upgraded());
    reader.send(signInRequest(1, m_project, "G:reader", player->secret.toStdString()));
    ASSERT_TRUE(reader.answer().value_or(Json()).value("ok", false));
    // Five hundred listeners of the one note, as in a flood: one push per change between them.
    for (int i = 0; i < 500; ++i)
        reader.send(Json{
            {"id", 10 + i}, {"op", "listen"}, {"project", m_project}, {"path", path}, {"listener", i + 1}});
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(reader.answer().value_or(Json()).value("ok", false)) << "listener " << i;
    reader.stopReading();
    ASSERT_EQ(server->connectionCount(), 2);

    const double before = residentMegabytes();
    double peak = before;
    // 300 notes of 200 kB: 60 MB pushed to a client that reads none of it.
    int written = 0;
    for (; written < 300 && server->connectionCount() == 2; ++written) {
        ASSERT_EQ(writeNote(writer, project(), QString::fromStdString(path), written), QString());
        peak = std::max(peak, residentMegabytes());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->connectionCount() == 1; }, 5000))
        << "the reader is closed once 1 MB waits for it, beyond the kernel's buffers";
    EXPECT_LT(written, 300) << "closed before the flood ended";
    EXPECT_LT(peak - before, 24.0) << "the server held at most its cap and the kernel's share for it ("
                                   << written << " notes written)";
    std::printf("slow reader: closed after %d notes of 200 kB; resident memory +%.1f MB at most\n", written,
                peak - before);
    EXPECT_EQ(writeNote(writer, project(), QString::fromStdString(path), 999), QString())
        << "the writer is served on";
}

// 20 players of one address, each on 4 connections that stop reading while they ask for a
// megabyte's content file again and again: what waits for them stays within the address's budget
// (each connection alone within its cap would hold 8 MB, 640 MB between them), their requests wait
// unanswered once their connections hold a megabyte unread, and the memory is given back once
// they are gone.
TEST_P(ClientBounds, ConnectionsThatStopReadingStayWithinTheirAddresssBudgetAndGiveItBack) {
    const QString content = m_folder.filePath(QStringLiteral("content"));
    ASSERT_TRUE(QDir().mkpath(content));
    QFile pack(content + QStringLiteral("/pack.png"));
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
    pack.write(QByteArray(1 << 20, 'p'));
    pack.close();
    m_settings.contentDir = content.toStdString();
    auto limits = noCaps();
    limits.maxSendBytesPerAddress = 32 << 20;
    limits.maxSendBytes = 48 << 20;
    start(limits);
    const double before = residentMegabytes();

    std::vector<std::unique_ptr<RawClient>> clients;
    for (int player = 0; player < 20; ++player) {
        std::string secret;
        for (int c = 0; c < 4; ++c) {
            clients.push_back(std::make_unique<RawClient>(QStringLiteral("127.0.0.1"), server->port()));
            RawClient& client = *clients.back();
            ASSERT_TRUE(client.upgraded());
            client.send(signInRequest(1, m_project, "G:hoard" + std::to_string(player), secret));
            const Json signedIn = client.answer().value_or(Json());
            ASSERT_TRUE(signedIn.value("ok", false)) << signedIn.dump();
            if (secret.empty()) secret = signedIn["data"].value("secret", "");
        }
    }
    double peak = before;
    for (auto& client : clients) {
        client->stopReading();
        for (int i = 0; i < 12; ++i)
            client->send(Json{{"id", 100 + i},
                              {"op", "call"},
                              {"project", m_project},
                              {"name", "contentFile"},
                              {"payload", {{"name", "pack.png"}}}});
    }
    // Until the server is done with them: every connection closed, or not served until it reads.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            peak = std::max(peak, residentMegabytes());
            return server->connectionCount() == server->pausedServing();
        },
        60000))
        << server->connectionCount() << " connections open, " << server->pausedServing() << " of them paused";
    // Their 640 MB, where each connection was held to its own cap alone; the budgets are 48 MB
    // of bytes waiting, beside the answers on their way and what the allocator keeps of them.
    EXPECT_LT(peak - before, 150.0) << "within the server's budget";
    std::printf("hoarders: resident memory +%.1f MB at most, %d connections left\n", peak - before,
                server->connectionCount());
    clients.clear();
    // Their requests still waiting go unrun with them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->connectionCount() == 0; }, 30000))
        << server->connectionCount() << " connections still open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return residentMegabytes() < before + 32; }, 30000))
        << "given back: " << residentMegabytes() - before << " MB more than before";
}

// ---- what a client sends ---------------------------------------------------------------------

// Each attacker of what the server receives, or answers by itself, beside an honest player: his
// reads answer meanwhile, and what the server holds for the attacker stays within its bounds. Each
// waits for what the server does about it (a close, a socket no longer read), not for a time.
TEST_P(ClientBounds, AttackersOfWhatTheServerReceivesAreHeldToTheirBoundsAndHonestReadsAnswer) {
    backend::ServerLimits limits;
    limits.messageTimeoutMs = 5000;
    limits.maxConnectionsPerAddress = 40;
    limits.maxUnsignedPerAddress = 20;
    limits.maxHttpPendingPerAddress = 8;
    limits.maxNewPlayersPerAddressPerMinute = 0;
    start(limits, true);
    RemoteTransport honest(urlOf(server->port()));
    const auto player = signIn(honest, project(), "G:honest");
    ASSERT_TRUE(player);
    const QString note = QStringLiteral("notes/") + player->uid;
    ASSERT_EQ(writeNote(honest, project(), note, 1), QString());
    const auto honestReads = [&](const char* name) {
        for (int i = 0; i < 5; ++i) {
            std::optional<QString> error;
            honest.getDocument(project(), note,
                               [&](const std::optional<Json>&, const QString& e) { error = e; });
            EXPECT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 10000)) << name << ": no answer";
            EXPECT_EQ(error.value_or(QStringLiteral("none")), QString()) << name;
        }
    };
    // A player signed in on a raw connection from `from`.
    const auto signedInClient = [&](const QString& from, const std::string& who, std::string& secret) {
        auto client = std::make_unique<RawClient>(from, server->port());
        EXPECT_TRUE(client->upgraded());
        client->send(signInRequest(1, m_project, who, secret));
        const Json answer = client->answer().value_or(Json());
        EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
        if (secret.empty() && answer.contains("data")) secret = answer["data"].value("secret", "");
        return client;
    };

    struct Attacker {
        const char* name;
        std::function<void()> attack;
    };
    const Attacker attackers[] = {
        {"binary flood: closed at its first binary frame (1003), nothing answered",
         [&] {
             RawClient flood(QStringLiteral("127.0.0.5"), server->port());
             ASSERT_TRUE(flood.upgraded());
             flood.sendFrame(0x2, {}, true, 20000);
             EXPECT_EQ(flood.closeCode(), 1003);
             EXPECT_TRUE(flood.drain(0).empty());
         }},
        {"ping flood: past the connection's messages a second its socket is read no further",
         [&] {
             RawClient flood(QStringLiteral("127.0.0.6"), server->port());
             ASSERT_TRUE(flood.upgraded());
             const QByteArray payload(125, 'p');
             flood.sendFrame(0x9, payload, true, 5000);
             ASSERT_TRUE(QTest::qWaitFor([&] { return server->pausedReading() > 0; }, 20000))
                 << "its reading is paused";
             int pongs = 0;
             (void)flood.closeCode(200, &pongs);
             // Its burst of messages, and what one read of its socket held beyond.
             EXPECT_LT(pongs, 1500) << "of 5000 pings";
             std::printf("ping flood: %d pongs of 5000 pings before its reading paused\n", pongs);
             honestReads("while pings wait");
         }},
        {"padded requests: one player's 8 connections, their waiting requests within his budget",
         [&] {
             std::string secret;
             std::vector<std::unique_ptr<RawClient>> clients;
             for (int c = 0; c < 8; ++c)
                 clients.push_back(signedInClient(QStringLiteral("127.0.0.7"), "G:padded", secret));
             ASSERT_EQ(server->pausedReading(), 0);
             const std::string pad(512 * 1024, 'x');
             for (auto& client : clients)
                 for (int i = 0; i < 30; ++i)
                     client->send(Json{{"id", 10 + i},
                                       {"op", "get"},
                                       {"project", m_project},
                                       {"path", "notes/nobody"},
                                       {"pad", pad}});
             // Until their sockets are read no further, or (the threads keeping up) all are answered.
             qint64 peak = 0;
             std::size_t answered = 0;
             ASSERT_TRUE(QTest::qWaitFor(
                 [&] {
                     peak = std::max(peak, server->receivedWaiting());
                     for (auto& client : clients)
                         answered += client->drain(0).size();
                     return server->pausedReading() > 0 || answered >= 8 * 30;
                 },
                 60000))
                 << answered << " answered";
             honestReads("while padded requests wait");
             peak = std::max(peak, server->receivedWaiting());
             // The player's budget, and a message on each connection beyond it.
             EXPECT_LT(peak, limits.maxReceiveBytesPerPlayer + 8 * (1 << 20)) << "of 120 MB sent";
             std::printf("padded requests: at most %.1f MB received and waiting of 120 MB sent\n",
                         static_cast<double>(peak) / (1 << 20));
             // What a socket reads ahead of the WebSocket: the frame under way and a little
             // more, not whatever the kernel held.
             const qint64 buffered = server->largestSocketBuffer();
             EXPECT_LT(buffered, qint64(pad.size()) + (192 << 10)) << "in one socket's buffer";
             std::printf("padded requests: at most %.0f kB in one socket's buffer, %.1f MB in all now\n",
                         static_cast<double>(buffered) / 1024,
                         static_cast<double>(server->socketBuffered()) / (1 << 20));
             clients.clear();
             EXPECT_TRUE(QTest::qWaitFor([&] { return server->receivedWaiting() == 0; }, 30000))
                 << "their requests go unrun with them: " << server->receivedWaiting() << " bytes left";
         }},
        {"unfinished message: counted while it comes, its connection closed at its deadline",
         [&] {
             std::string secret;
             auto client = signedInClient(QStringLiteral("127.0.0.8"), "G:unfinished", secret);
             client->sendFrame(0x1, QByteArray(512 * 1024, 'u'), false);
             EXPECT_TRUE(QTest::qWaitFor([&] { return server->receivedWaiting() >= 512 * 1024; }, 20000))
                 << "its bytes count";
             EXPECT_EQ(client->closeCode(30000), 1008);
             EXPECT_TRUE(QTest::qWaitFor([&] { return server->receivedWaiting() == 0; }, 20000));
         }},
        {"slow HTTP: one address's unfinished requests are capped apart from its players",
         [&] {
             std::vector<std::unique_ptr<QTcpSocket>> slow;
             for (int i = 0; i < 50; ++i) {
                 slow.push_back(std::make_unique<QTcpSocket>());
                 slow.back()->bind(QHostAddress(QStringLiteral("127.0.0.9")), 0);
                 slow.back()->connectToHost(QHostAddress::LocalHost, server->httpPort());
                 slow.back()->write("GET /heal");
             }
             EXPECT_TRUE(QTest::qWaitFor(
                 [&] {
                     return std::count_if(slow.begin(), slow.end(), [](const auto& socket) {
                                return socket->state() == QAbstractSocket::UnconnectedState;
                            }) == 42;
                 },
                 20000))
                 << "all but 8 refused";
             EXPECT_EQ(server->httpConnectionCount(), 8);
             std::string secret;
             auto player = signedInClient(QStringLiteral("127.0.0.9"), "G:besideSlowHttp", secret);
             EXPECT_EQ(test::httpStatus(server->httpPort(), "GET /healthz HTTP/1.1\r\n\r\n",
                                        QHostAddress(QStringLiteral("127.0.0.10"))),
                       200);
             // A body is not waited for on a route that does not exist, nor past the cap.
             const QByteArray missing = "POST /" + QByteArray::fromStdString(m_project) +
                                        "/nowhere HTTP/1.1\r\nContent-Length: 60000\r\n\r\n";
             EXPECT_EQ(test::httpStatus(server->httpPort(), missing), 404);
         }},
    };
    for (const Attacker& attacker : attackers) {
        SCOPED_TRACE(attacker.name);
        const int open = server->connectionCount();
        attacker.attack();
        honestReads(attacker.name);
        EXPECT_TRUE(QTest::qWaitFor([&] { return server->connectionCount() == open; }, 30000))
            << "its connections gone: " << server->connectionCount() << " open, " << open << " before, "
            << server->pausedReading() << " not read";
    }
}

// The game's client on a thread that stalls while it is pushed to: closed past the cap, it comes
// back by itself and its listener starts over with a fresh first snapshot, as after a restart.
// A connection that signs in one fresh player after another is one player in its request thread's
// turns, whoever it signs in as: counted as a new, idle player at each sign-in, every such
// connection stood level with an honest player's read, which then waited for one request of each.
TEST_P(ClientBounds, AConnectionSigningInFreshPlayersOneAfterAnotherTakesNoFreshTurnWithEach) {
    auto limits = noCaps();
    limits.maxNewPlayersPerAddressPerMinute = 0;
    limits.maxNewPlayersPerPrefixPerMinute = 0;
    limits.maxNewPlayersPerMinute = 0;
    limits.maxUnsignedPerAddress = 0;
    // One request thread: the turns are those of one thread's connections.
    start(limits, false, 1);
    RemoteTransport honest(urlOf(server->port()));
    const auto player = signIn(honest, project(), "G:reader");
    ASSERT_TRUE(player);
    constexpr int kChurners = 300;
    constexpr int kSignIns = 3;
    std::vector<std::unique_ptr<RawClient>> churners;
    for (int c = 0; c < kChurners; ++c) {
        churners.push_back(std::make_unique<RawClient>(QStringLiteral("127.0.0.12"), server->port()));
        ASSERT_TRUE(churners.back()->upgraded());
    }
    // Each signs in once, then queues its next fresh players at once.
    for (int c = 0; c < kChurners; ++c) {
        churners[c]->send(signInRequest(1, m_project, "G:churn-" + std::to_string(c) + "-0"));
        ASSERT_TRUE(churners[c]->answer(20000)) << "churner " << c;
    }
    for (int i = 1; i <= kSignIns; ++i)
        for (int c = 0; c < kChurners; ++c)
            churners[c]->send(
                signInRequest(1 + i, m_project, "G:churn-" + std::to_string(c) + "-" + std::to_string(i)));
    ASSERT_TRUE(churners.back()->answer(20000)) << "the churners' sign-ins run";
    // Once they run, a read of the honest player's: the churners' sign-ins answered from then on
    // until it is, as far as this test's loop has read them (counted without running it again).
    for (auto& churner : churners)
        (void)churner->drain(0);
    std::optional<QString> error;
    honest.getDocument(project(), QStringLiteral("notes/") + player->uid,
                       [&](const std::optional<Json>&, const QString& e) { error = e; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 30000));
    EXPECT_EQ(*error, QString());
    std::size_t before = 0;
    for (auto& churner : churners)
        before += churner->received();
    // Its own turn comes after the request that runs, not after a round of one from each of the
    // churners (what it waited for before, and more while this test's loop took its answer).
    EXPECT_LT(before, std::size_t(kChurners)) << "of " << kChurners * kSignIns << " sign-ins";
    std::printf("fresh players: %zu of the churners' sign-ins answered before the read\n", before);
}

TEST_P(ClientBounds, TheGamesClientClosedAsASlowReaderReconnectsAndStartsOverWithAFreshSnapshot) {
    ASSERT_NO_FATAL_FAILURE(startWithWriter("G:stall"));
    RemoteTransport& writer = *m_writer;
    const auto& player = m_player;
    const QString& path = m_note;
    ASSERT_EQ(writeNote(writer, project(), path, 0), QString());

    // The game's client lives on a thread of its own, ended with the test however it ends.
    struct GameThread {
        QThread thread;
        QObject anchor;
        std::unique_ptr<RemoteTransport> game;
        GameThread() {
            thread.start();
            anchor.moveToThread(&thread);
        }
        ~GameThread() {
            QMetaObject::invokeMethod(
                &anchor, [this] { game.reset(); }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        }
    } gameThread;
    QObject& anchor = gameThread.anchor;
    std::unique_ptr<RemoteTransport>& game = gameThread.game;
    std::mutex lock;
    std::vector<std::pair<bool, int>> heard; // (initial, n)
    std::atomic<bool> signedIn{false};
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            game = std::make_unique<RemoteTransport>(urlOf(server->port()));
            game->signInWithGameCenter(
                project(), GameCenterCredential{"G:stall", "G:stall", player->secret},
                [&](const std::optional<AuthUser>& user, const QString&) { signedIn = user.has_value(); });
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn.load(); }, 10000));
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            game->listen(project(), path, [&](const DocumentSnapshot& s) {
                std::lock_guard guard(lock);
                heard.emplace_back(s.initial, s.data ? s.data->value("n", -1) : -1);
            });
        },
        Qt::BlockingQueuedConnection);
    const auto heardCount = [&] {
        std::lock_guard guard(lock);
        return heard.size();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return heardCount() == 1; }, 10000));
    {
        std::lock_guard guard(lock);
        ASSERT_EQ(heard[0], std::make_pair(true, 0));
    }
    ASSERT_EQ(server->connectionCount(), 2);

    // The game's thread is busy until the server gives up on it: nothing it is sent is read
    // meanwhile.
    QMetaObject::invokeMethod(&anchor, [this] {
        for (int i = 0; i < 1000 && server->connectionCount() == 2; ++i)
            QThread::msleep(20);
    });
    int written = 1;
    for (; written < 300 && server->connectionCount() == 2; ++written)
        ASSERT_EQ(writeNote(writer, project(), path, written), QString());
    ASSERT_LT(written, 300) << "the stalled client is closed as a slow reader";
    const int last = written - 1;

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            std::lock_guard guard(lock);
            return !heard.empty() && heard.back() == std::make_pair(true, last) &&
                   server->connectionCount() == 2;
        },
        20000))
        << "it reconnected and heard the note as it is now, as a first snapshot";
    {
        std::lock_guard guard(lock);
        EXPECT_TRUE(heard.front().first);
    }
    ASSERT_EQ(writeNote(writer, project(), path, 1000), QString());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            std::lock_guard guard(lock);
            return heard.back() == std::make_pair(false, 1000);
        },
        10000))
        << "and the changes after it";
}

// Two listeners of one path on one connection share their events: each change is sent once,
// naming both, and the game's client hands it to both.
TEST_P(ClientBounds, ListenersOfOnePathOnOneConnectionShareOnePushAndTheGameHearsItOnEach) {
    start(noCaps());
    RemoteTransport game(urlOf(server->port()));
    const auto player = signIn(game, project(), "G:twice");
    ASSERT_TRUE(player);
    const QString path = QStringLiteral("notes/") + player->uid;

    RawClient raw(QStringLiteral("127.0.0.1"), server->port());
    ASSERT_TRUE(raw.upgraded());
    raw.send(signInRequest(1, m_project, "G:twice", player->secret.toStdString()));
    ASSERT_TRUE(raw.answer().value_or(Json()).value("ok", false));
    for (int token : {1, 2})
        raw.send(Json{{"id", 10 + token},
                      {"op", "listen"},
                      {"project", m_project},
                      {"path", path.toStdString()},
                      {"listener", token}});
    ASSERT_TRUE(raw.answer().value_or(Json()).value("ok", false));
    ASSERT_TRUE(raw.answer().value_or(Json()).value("ok", false));

    std::vector<int> first, second;
    game.listen(project(), path,
                [&](const DocumentSnapshot& s) { first.push_back(s.data ? s.data->value("n", -1) : -1); });
    game.listen(project(), path,
                [&](const DocumentSnapshot& s) { second.push_back(s.data ? s.data->value("n", -1) : -1); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.empty() && !second.empty(); }, 5000));

    ASSERT_EQ(writeNote(game, project(), path, 7), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.back() == 7 && second.back() == 7; }, 5000))
        << "each of the game's listeners hears the change";
    // The raw client's stream: each listener had its own first snapshot, then the change comes
    // once, for both tokens.
    std::vector<Json> changes;
    for (const Json& message : raw.drain(1000))
        if (message.value("event", "") == "snapshot" && !message.value("initial", true))
            changes.push_back(message);
    ASSERT_EQ(changes.size(), 1u) << "one push for the two listeners";
    EXPECT_EQ(changes[0]["listeners"], Json::array({1, 2}));
    EXPECT_EQ(changes[0]["data"].value("n", -1), 7);
}

// ---- new players and connections per player --------------------------------------------------------

// Signing in a fresh player id costs nothing to the client: 2,000 of them from one address make
// only the address's minute of new players; its returning players and other addresses sign in.
TEST_P(ClientBounds, TwoThousandNewPlayersFromOneAddressArePastTheirCapAndTheAddressStillSignsIn) {
    auto limits = noCaps();
    limits.maxNewPlayersPerAddressPerMinute = 20;
    limits.maxConnectionsPerPlayer = 3;
    start(limits);
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<RawClient>> flood;
    for (int c = 0; c < 40; ++c) {
        flood.push_back(std::make_unique<RawClient>(QStringLiteral("127.0.0.1"), server->port()));
        ASSERT_TRUE(flood.back()->upgraded());
        for (int i = 0; i < 50; ++i)
            flood.back()->send(signInRequest(i, m_project, "G:fresh" + std::to_string(c * 50 + i)));
    }
    int made = 0, refused = 0;
    std::string firstSecret, firstPlayer;
    for (int c = 0; c < 40; ++c)
        for (int i = 0; i < 50; ++i) {
            const auto answer = flood[c]->answer(20000);
            ASSERT_TRUE(answer) << "connection " << c << " answer " << i;
            if (answer->value("ok", false)) {
                ++made;
                if (firstSecret.empty()) {
                    firstSecret = (*answer)["data"].value("secret", "");
                    firstPlayer = "G:fresh" + std::to_string(c * 50 + answer->value("id", 0));
                }
            } else {
                EXPECT_EQ((*answer)["error"]["code"], "resource-exhausted") << *answer;
                refused += 1;
            }
        }
    const double minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60;
    EXPECT_GE(made, 20);
    EXPECT_LE(made, 21 + static_cast<int>(minutes * 20))
        << "the address's minute of new players, and no more";
    EXPECT_EQ(made + refused, 2000);

    RemoteTransport returning(urlOf(server->port()));
    EXPECT_TRUE(signIn(returning, project(), QString::fromStdString(firstPlayer),
                       QString::fromStdString(firstSecret)))
        << "a returning player of the address signs in";
    RawClient elsewhere(QStringLiteral("127.0.0.2"), server->port());
    ASSERT_TRUE(elsewhere.upgraded());
    elsewhere.send(signInRequest(1, m_project, "G:neighbour"));
    EXPECT_TRUE(elsewhere.answer().value_or(Json()).value("ok", false))
        << "another address has its own minute";

    // The returning player, on his flood connection, the one above and one more, is at his cap of
    // three; one more is refused until one of his closes.
    std::vector<std::unique_ptr<RemoteTransport>> more;
    for (int i = 0; i < 1; ++i) {
        more.push_back(std::make_unique<RemoteTransport>(urlOf(server->port())));
        ASSERT_TRUE(signIn(*more.back(), project(), QString::fromStdString(firstPlayer),
                           QString::fromStdString(firstSecret)));
    }
    RemoteTransport fourth(urlOf(server->port()));
    QString error;
    EXPECT_FALSE(signIn(fourth, project(), QString::fromStdString(firstPlayer),
                        QString::fromStdString(firstSecret), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("too many connections"))) << error.toStdString();
    more.pop_back();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return signIn(fourth, project(), QString::fromStdString(firstPlayer),
                          QString::fromStdString(firstSecret))
                .has_value();
        },
        5000))
        << "a connection closed makes room";
}

// ---- the client's address behind a balancer ----------------------------------------------------------

// 127.0.0.2 is the balancer; every address may hold one connection. A header from the balancer
// names the client the cap counts; one from anywhere else is refused, whatever it names.
TEST_P(ClientBounds, APROXYHeaderNamesTheClientOnlyFromATrustedBalancer) {
    auto limits = noCaps();
    limits.maxConnectionsPerAddress = 1;
    limits.maxUnsignedPerAddress = 1;
    limits.trustedProxies = {"127.0.0.2"};
    start(limits, true);
    const QString balancer = QStringLiteral("127.0.0.2");
    const QString stranger = QStringLiteral("127.0.0.3");
    struct Case {
        const char* name;
        QString from;
        QByteArray header;
        bool served;
        // A second connection with the same header: refused when the first counts as its client.
        bool secondServed;
    };
    const Case cases[] = {
        {"v1 from the balancer", balancer, proxyV1("10.1.0.1"), true, false},
        {"v1 IPv6 from the balancer", balancer, proxyV1("2001:db8::1"), true, false},
        {"v2 from the balancer", balancer, proxyV2("10.1.0.2"), true, false},
        {"v2 IPv6 from the balancer", balancer, proxyV2("2001:db8::2"), true, false},
        {"the balancer's own, without a header", balancer, {}, true, false},
        {"v1 from a stranger", stranger, proxyV1("10.1.0.3"), false, false},
        {"v2 from a stranger", stranger, proxyV2("10.1.0.4"), false, false},
        {"a malformed header from the balancer", balancer, "PROXY TCP4 nonsense\r\n", false, false},
    };
    std::vector<std::unique_ptr<RawClient>> open;
    for (const Case& c : cases) {
        open.push_back(std::make_unique<RawClient>(c.from, server->port(), c.header));
        EXPECT_EQ(open.back()->upgraded(), c.served) << c.name;
        auto second = std::make_unique<RawClient>(c.from, server->port(), c.header);
        EXPECT_EQ(second->upgraded(), c.secondServed) << c.name << ": its client's cap holds";
    }
    // The one connection of 10.1.0.1, through the balancer, signs in and is served.
    open[0]->send(signInRequest(1, m_project, "G:behind"));
    EXPECT_TRUE(open[0]->answer().value_or(Json()).value("ok", false));

    // The HTTP port: the balancer's health checks come without a header; a header from a stranger
    // is refused.
    const auto status = [&](const QString& from, const QByteArray& before) {
        return test::httpStatus(server->httpPort(), before + "GET /healthz HTTP/1.1\r\nHost: test\r\n\r\n",
                                QHostAddress(from));
    };
    open.clear();
    QTest::qWait(100);
    EXPECT_EQ(status(balancer, {}), 200) << "a health check";
    EXPECT_EQ(status(balancer, proxyV2("10.1.0.9")), 200);
    EXPECT_EQ(status(stranger, proxyV1("10.1.0.9")), 400);
}

INSTANTIATE_TEST_SUITE_P(Stores, ClientBounds, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
