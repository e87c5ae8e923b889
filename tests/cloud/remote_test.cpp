#include "cloudfixture.h"

#include "backend/server/backendserver.h"
#include "base/userdefaults.h"
#include "cloud/authenticationmanager.h"
#include "cloud/cloudfunctionexecutor.h"
#include "cloud/leaderboardobservable.h"
#include "cloud/remotetransport.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

using namespace zorv;
using namespace zorv::cloud;

// Two games on two devices, each with its own transport, meeting on one standalone server.
class RemoteTest : public zorv::test::CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_TRUE(server.listen());
        url = QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
    }
    backend::BackendHost host = [] {
        backend::BackendHost h{""};
        // Clan documents are their owner's to write and read.
        h.setInstaller([](backend::Backend& b) {
            using backend::Access;
            b.rules().add({"clans/{owner}", Access::Owner, Access::Owner, Access::Owner, Access::Owner});
        });
        return h;
    }();
    backend::BackendServer server{host};
    QUrl url;
};

TEST_F(RemoteTest, FunctionsAnswerThroughTheServerLaterAndUnknownOnesGiveNothing) {
    BackendApp::setTransport(std::make_shared<RemoteTransport>(url));
    CloudFunctionExecutor executor;
    std::optional<Json> hi, unknown;
    int answers = 0;
    executor.call("sayHi", Json{{"version", 250}}, [&](const std::optional<Json>& a) {
        hi = a;
        ++answers;
    });
    executor.call("noSuchFunction", Json::object(), [&](const std::optional<Json>& a) {
        unknown = a;
        ++answers;
    });
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 3000));
    ASSERT_TRUE(hi);
    EXPECT_EQ((*hi)["res"], 1);
    EXPECT_FALSE(unknown);
}

TEST_F(RemoteTest, ASecondDeviceSeesTheFirstDevicesDocuments) {
    signInGameCenter();
    auto first = std::make_shared<RemoteTransport>(url);
    BackendApp::setTransport(first);

    AuthenticationManager gate;
    std::optional<QString> uid;
    gate.getFirebaseSimulationPlayer([&](bool ok, const std::optional<QString>& u) {
        EXPECT_TRUE(ok);
        uid = u;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return uid.has_value(); }, 3000));
    const QString project =
        CloudConfiguration::current().app(FirestoreSecondSimulationAppHelper::appName).projectId;
    const QString path = "clans/" + *uid;

    // The same player's second device (the install's secret carried over) watches the clan
    // document before it exists.
    RemoteTransport second(url);
    const QString secret = base::UserDefaults::standard().string(QStringLiteral("cloud_auth_secret_") +
                                                                 FirestoreSecondSimulationAppHelper::appName);
    ASSERT_FALSE(secret.isEmpty());
    std::optional<AuthUser> again;
    second.signInWithGameCenter(project, {"G:1001", "Ann", secret},
                                [&](const std::optional<AuthUser>& u, const QString&) { again = u; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.has_value(); }, 3000));
    QList<DocumentSnapshot> seen;
    second.listen(project, path, [&](const DocumentSnapshot& s) { seen.append(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1; }, 3000));
    EXPECT_FALSE(seen[0].data);

    QString error = QStringLiteral("pending");
    FirestoreSecondSimulationAppHelper::shared().firestore().setDocument(
        path, Json{{"owner", uid->toStdString()}}, [&](const QString& e) { error = e; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }, 3000));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ((*seen[1].data)["owner"], uid->toStdString());
}

// The leaderboard screen may be the first thing of a new run to reach the leaderboard app. The
// user stored by the earlier run is no caller on this run's connection until it signs in again:
// the board's first load goes through that sign-in, and the stored user stays.
TEST_F(RemoteTest, ALeaderboardOpenedFirstInANewRunLoadsAfterTheSignIn) {
    const CloudConfiguration configuration = CloudConfiguration::current();
    BackendApp::setTransport(std::make_shared<RemoteTransport>(url));
    signInGameCenter();
    std::optional<bool> reported;
    GameKitHelper::shared().submitScore("BestDraft25", 31, [&](bool ok) { reported = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.has_value(); }, 5000));
    ASSERT_TRUE(*reported);

    // The next run: the stored user and the server's records stay; apps and connection are new.
    configure(configuration);
    BackendApp::setTransport(std::make_shared<RemoteTransport>(url));
    signInGameCenter();
    const QString app = CloudConfiguration::gameCenterAppName;
    BackendApp::configure(app, configuration.app(app));
    AuthClient& auth = BackendApp::app(app)->auth();
    ASSERT_TRUE(auth.currentUser());
    ASSERT_FALSE(auth.signedInThisRun());

    LeaderboardObservable board;
    board.setLeaderboardId("BestDraft25");
    board.reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board.loading(); }, 5000));
    EXPECT_FALSE(board.failed());
    ASSERT_EQ(board.entries()->rowCount(), 1);
    const QModelIndex mine = board.entries()->index(0);
    EXPECT_EQ(mine.data(LeaderboardListModel::ScoreRole).toLongLong(), 31);
    EXPECT_TRUE(mine.data(LeaderboardListModel::IsLocalPlayerRole).toBool());
    EXPECT_TRUE(auth.currentUser()) << "the stored user is kept, not signed out by a refused call";
}

TEST_F(RemoteTest, NoServerMeansNothingOnTheUiThreadNotAHang) {
    const quint16 port = server.port();
    auto transport =
        std::make_shared<RemoteTransport>(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port + 1)));
    BackendApp::setTransport(transport);
    bool answered = false;
    std::optional<Json> answer = Json::object();
    CloudFunctionExecutor().call("sayHi", Json::object(), [&](const std::optional<Json>& a) {
        answer = a;
        answered = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 20000));
    EXPECT_FALSE(answer);
}

// A server that answers each call with a message of the wrong shape, after two events of the
// wrong shape: the transport reads each as without the field, never stops the game.
TEST(RemoteTransportMessages, AMessageWithAFieldOfAnotherTypeReadsAsWithoutIt) {
    struct Case {
        const char* what;
        Json reply; // "id" is added
        std::string code;
    };
    const Case cases[] = {
        {"ok as a text", Json{{"ok", "yes"}, {"data", 1}}, "internal"},
        {"error code as a number", Json{{"ok", false}, {"error", {{"code", 5}, {"message", "m"}}}},
         "internal"},
        {"error as a text", Json{{"ok", false}, {"error", "bad"}}, "internal"},
        {"a good failure", Json{{"ok", false}, {"error", {{"code", "not-found"}}}}, "not-found"},
    };
    QWebSocketServer server(QStringLiteral("hostile"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    std::size_t next = 0;
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        QWebSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [&, socket](const QString& text) {
            const Json request = Json::parse(text.toStdString(), nullptr, false);
            if (!request.is_object() || !request.contains("id") || next >= std::size(cases)) return;
            for (const Json& event :
                 {Json{{"event", 7}}, Json{{"event", "snapshot"},
                                           {"listeners", "all"},
                                           {"initial", 1},
                                           {"changes", Json::array({5, Json{{"type", 3}, {"path", 4}}})}}})
                socket->sendTextMessage(QString::fromStdString(event.dump()));
            Json reply = cases[next++].reply;
            reply["id"] = request["id"];
            socket->sendTextMessage(QString::fromStdString(reply.dump()));
        });
    });
    RemoteTransport transport(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())));
    for (const Case& c : cases) {
        std::optional<CallResult> result;
        transport.callFunction("p", "", "f", Json::object(), "u", [&](const CallResult& r) { result = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000)) << c.what;
        ASSERT_FALSE(result->ok()) << c.what;
        EXPECT_EQ(result->error().code, c.code) << c.what;
    }
}

// A connection that stays opening past a request's time-out (a balancer that holds it, a network
// that stalls): the request is answered as failed, and is not sent once the connection opens after
// all, so a FINISH the player was told had failed never ends his league behind his back. A request
// made after the connection opened goes through the same connection.
TEST(RemoteTransportTimeOut, ARequestThatTimedOutWhileTheConnectionOpenedIsNeverSent) {
    QWebSocketServer server(QStringLiteral("recorder"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QStringList received;
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        QWebSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [&, socket](const QString& text) {
            const Json request = Json::parse(text.toStdString(), nullptr, false);
            if (!request.is_object()) return;
            received.append(QString::fromStdString(request.value("name", std::string())));
            socket->sendTextMessage(QString::fromStdString(
                Json{{"id", request["id"]}, {"ok", true}, {"data", Json::object()}}.dump()));
        });
    });
    // The stalling hop: holds the game's bytes until it is let through, then pipes both ways.
    QTcpServer relay;
    ASSERT_TRUE(relay.listen(QHostAddress::LocalHost));
    QTcpSocket* game = nullptr;
    QTcpSocket upstream;
    QByteArray held;
    bool through = false;
    QObject::connect(&relay, &QTcpServer::newConnection, [&] {
        game = relay.nextPendingConnection();
        QObject::connect(game, &QTcpSocket::readyRead, game, [&] {
            const QByteArray bytes = game->readAll();
            if (through)
                upstream.write(bytes);
            else
                held += bytes;
        });
    });
    QObject::connect(&upstream, &QTcpSocket::readyRead, &upstream, [&] { game->write(upstream.readAll()); });

    RemoteTransport transport(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(relay.serverPort())));
    std::optional<CallResult> stale;
    transport.callFunction("p", "", "finish", Json::object(), "u", [&](const CallResult& r) { stale = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stale.has_value(); }, RemoteTransport::timeoutMs + 10000));
    EXPECT_FALSE(stale->ok());

    upstream.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(upstream.waitForConnected(10000));
    through = true;
    upstream.write(std::exchange(held, {}));
    std::optional<CallResult> fresh;
    transport.callFunction("p", "", "after", Json::object(), "u", [&](const CallResult& r) { fresh = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.has_value(); }, 20000));
    EXPECT_TRUE(fresh->ok());
    EXPECT_EQ(received.join(u',').toStdString(), "after");
}
