// The server's configuration file: each mode's waits reach its functions, and a wait that is
// misspelt, of the wrong type or out of range refuses the file instead of keeping a default; the
// checks the server makes when it starts.
#include "server/serverconfig.h"

#include "serverprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using zorv::backend::Json;
using zorv::backend::ModeOptions;
using zorv::backend::ServerConfig;

TEST(ServerConfig, ModeWaitsAreReadPerModeAndBadOnesRefuseTheFile) {
    struct Case {
        const char* modes;
        bool accepted;
        const char* mode;
        std::int64_t queueWait;
        std::int64_t roomWait;
    };
    const ModeOptions defaults;
    const Case cases[] = {
        {"null", true, "trade", defaults.queueWaitSeconds, defaults.roomWaitSeconds},
        {R"({"trade": {"queueWaitSeconds": 30}})", true, "trade", 30, defaults.roomWaitSeconds},
        {R"({"trade": {"queueWaitSeconds": 30}})", true, "friendly", defaults.queueWaitSeconds,
         defaults.roomWaitSeconds},
        {R"({"tournament": {"roomWaitSeconds": 9, "queueWaitSeconds": 0}})", true, "tournament", 0, 9},
        {R"({"tournament": {"roomWaitSeconds": 10}})", false, "", 0, 0},
        {R"({"trade": {"queueWaitSeconds": "30"}})", false, "", 0, 0},
        {R"({"trade": {"queueWaitSeconds": -1}})", false, "", 0, 0},
        {R"({"trade": {"queueWaitSeconds": 1.5}})", false, "", 0, 0},
        {R"({"trade": {"queueWaitSeconds": 3601}})", false, "", 0, 0},
        {R"({"trade": {"queueWait": 30}})", false, "", 0, 0},
        {R"({"trade": 30})", false, "", 0, 0},
        {R"([1])", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto config = ServerConfig::fromJson(Json{{"modes", Json::parse(c.modes)}}, error);
        ASSERT_EQ(config.has_value(), c.accepted) << c.modes << ": " << error;
        if (!config) {
            EXPECT_NE(error.find("modes"), std::string::npos) << error;
            continue;
        }
        const ModeOptions options = config->modeOptions.of(c.mode);
        EXPECT_EQ(options.queueWaitSeconds, c.queueWait) << c.modes << " " << c.mode;
        EXPECT_EQ(options.roomWaitSeconds, c.roomWait) << c.modes << " " << c.mode;
    }
}

TEST(ServerConfig, WorkersAndLimitsAreReadAndBadOnesRefuseTheFile) {
    struct Case {
        const char* json;
        bool accepted;
        int workers;
        int perAddress;
        int headerTimeoutMs;
        int unsignedPerAddress;
        int signInTimeoutMs;
    };
    const zorv::backend::ServerLimits d;
    const Case cases[] = {
        {"{}", true, 0, d.maxConnectionsPerAddress, d.headerTimeoutMs, d.maxUnsignedPerAddress,
         d.signInTimeoutMs},
        // No cap per address lifts that of those not signed in, unless the file sets it.
        {R"({"workers": 8, "limits": {"connectionsPerAddress": 0, "headerTimeoutMs": 500}})", true, 8, 0, 500,
         0, d.signInTimeoutMs},
        {R"({"limits": {"connectionsPerAddress": 0, "unsignedPerAddress": 300}})", true, 0, 0,
         d.headerTimeoutMs, 300, d.signInTimeoutMs},
        {R"({"limits": {"unsignedPerAddress": 20, "signInTimeoutMs": 700}})", true, 0,
         d.maxConnectionsPerAddress, d.headerTimeoutMs, 20, 700},
        // A total below the default of those not signed in takes half of it for them.
        {R"({"limits": {"connectionsPerAddress": 50}})", true, 0, 50, d.headerTimeoutMs, 25,
         d.signInTimeoutMs},
        {R"({"limits": {"connectionsPerAddress": 0, "unsignedPerAddress": 0}})", true, 0, 0,
         d.headerTimeoutMs, 0, d.signInTimeoutMs},
        {R"({"limits": {"connectionsPerAddress": 50, "unsignedPerAddress": 50}})", false},
        {R"({"limits": {"connectionsPerAddress": 50, "unsignedPerAddress": 0}})", false},
        {R"({"limits": {"signInTimeoutMs": 0}})", false},
        {R"({"workers": -1})", false},
        {R"({"workers": "8"})", false},
        {R"({"limits": {"headerTimeoutMs": 0}})", false},
        {R"({"limits": {"messagesPerSecond": -5}})", false},
        {R"({"limits": 3})", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto config = ServerConfig::fromJson(Json::parse(c.json), error);
        ASSERT_EQ(config.has_value(), c.accepted) << c.json << ": " << error;
        if (!config) continue;
        EXPECT_EQ(config->limits.workers, c.workers) << c.json;
        EXPECT_EQ(config->limits.maxConnectionsPerAddress, c.perAddress) << c.json;
        EXPECT_EQ(config->limits.headerTimeoutMs, c.headerTimeoutMs) << c.json;
        EXPECT_EQ(config->limits.maxUnsignedPerAddress, c.unsignedPerAddress) << c.json;
        EXPECT_EQ(config->limits.signInTimeoutMs, c.signInTimeoutMs) << c.json;
    }
}

// The caps on what one client costs the others, and the balancers trusted to name clients.
TEST(ServerConfig, ClientCapsAndTrustedProxiesAreReadAndBadOnesRefuseTheFile) {
    struct Case {
        const char* json;
        bool accepted;
        qint64 sendQueueBytes = 0;
        int newPlayers = 0;
        int perPlayer = 0;
        std::vector<std::string> proxies = {};
    };
    const zorv::backend::ServerLimits d;
    const Case cases[] = {
        {"{}", true, 8 << 20, 60, 8, {}},
        {R"({"limits": {"sendQueueBytes": 0, "newPlayersPerAddressPerMinute": 0, "connectionsPerPlayer": 2}})",
         true, 0, 0, 2},
        {R"({"limits": {"sendQueueBytes": 6000000000, "trustedProxies": ["127.0.0.1", "10.0.0.0/8", "::1"]}})",
         true,
         6000000000,
         d.maxNewPlayersPerAddressPerMinute,
         d.maxConnectionsPerPlayer,
         {"127.0.0.1", "10.0.0.0/8", "::1"}},
        {R"({"limits": {"sendQueueBytes": -1}})", false},
        {R"({"limits": {"newPlayersPerAddressPerMinute": -1}})", false},
        {R"({"limits": {"connectionsPerPlayer": "8"}})", false},
        {R"({"limits": {"trustedProxies": "127.0.0.1"}})", false},
        {R"({"limits": {"trustedProxies": ["balancer.local"]}})", false},
        {R"({"limits": {"trustedProxies": ["10.0.0.0/40"]}})", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto config = ServerConfig::fromJson(Json::parse(c.json), error);
        ASSERT_EQ(config.has_value(), c.accepted) << c.json << ": " << error;
        if (!config) continue;
        EXPECT_EQ(config->limits.maxSendQueueBytes, c.sendQueueBytes) << c.json;
        EXPECT_EQ(config->limits.maxNewPlayersPerAddressPerMinute, c.newPlayers) << c.json;
        EXPECT_EQ(config->limits.maxConnectionsPerPlayer, c.perPlayer) << c.json;
        EXPECT_EQ(config->limits.trustedProxies, c.proxies) << c.json;
    }
}

// `make run-server` starts the server on the shipped example.
TEST(ServerConfig, TheShippedExampleLoads) {
    std::string error;
    const auto config =
        ServerConfig::load(QStringLiteral(ZORV_SOURCE_DIR "/src/server/server.example.json"), error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->storeKind, "postgres");
    EXPECT_EQ(config->modeOptions.of("tournament").roomWaitSeconds, 8);
}

// The content folder of the file ("dataDir") is the one the server reads: one without the card
// catalogue refuses the start and says what is missing. The file's folder used to be ignored.
TEST(ServerStart, TheConfiguredContentFolderIsReadAndOneWithoutTheCatalogueRefusesTheStart) {
    QTemporaryDir data;
    const QDir content(data.filePath(QStringLiteral("content")));
    ASSERT_TRUE(QDir().mkpath(content.path()));
    const QDir shipped(QStringLiteral(ZORV_SOURCE_DIR "/data"));
    for (const QString& name : shipped.entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
        if (name != QLatin1String("players.json")) {
            ASSERT_TRUE(QFile::link(shipped.filePath(name), content.filePath(name)));
        }
    const QString config = data.filePath(QStringLiteral("server.json"));
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(Json{{"dataDir", content.path().toStdString()}}.dump()));
    }
    zorv::test::ServerProcess server;
    EXPECT_FALSE(
        server.startWith({}, {"--config", config, "--data", data.path(), "--port", "0", "--projects", "t"}));
    EXPECT_TRUE(server.startLog().contains("players.json")) << server.startLog().toStdString();
}
