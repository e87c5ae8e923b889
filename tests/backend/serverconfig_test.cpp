// The server's configuration file: each mode's options reach its functions, and an option that is
// misspelt, of the wrong type or out of range refuses the file instead of keeping a default; the
// checks the server makes when it starts.
#include "server/serverconfig.h"

#include "backend/backend.h"

#include "serverprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using zorv::backend::Json;
using zorv::backend::ServerConfig;

// Each mode reads its own part of "modes"; any part may carry the gates and waits every mode's
// part takes.
TEST(ServerConfig, ModeOptionsAreReadByTheirModeAndBadOnesRefuseTheFile) {
    struct Case {
        const char* modes;
        bool accepted;
        std::int64_t roomWait = 8;
        std::int64_t onlineVersion = 0;
        std::int64_t votingVersion = 0;
        std::int64_t openSeconds = zorv::quizzes::voting::Options{}.openSeconds;
        bool marketMaker = false;
    };
    const Case cases[] = {
        {"null", true},
        {R"({"trade": {"queueWaitSeconds": 30}})", true},
        {R"({"tournament": {"roomWaitSeconds": 9, "queueWaitSeconds": 0}})", true, 9},
        {R"({"online": {"minVersion": 250, "maintenance": false}})", true, 8, 250},
        // The voting quizzes take the version gate by the name every mode gives it.
        {R"({"voting": {"openSeconds": 120, "minVersion": 300}})", true, 8, 0, 300, 120},
        {R"({"market": {"marketMaker": true, "maintenance": false}})", true, 8, 0, 0, 604800, true},
        {R"({"lightning": {"minVersion": 5, "dailyRounds": false, "solo": []}})", true},
        {R"({"tournament": {"roomWaitSeconds": 10}})", false},
        {R"({"trade": {"queueWaitSeconds": "30"}})", false},
        {R"({"trade": {"queueWaitSeconds": -1}})", false},
        {R"({"trade": {"queueWaitSeconds": 1.5}})", false},
        {R"({"trade": {"queueWaitSeconds": 3601}})", false},
        {R"({"trade": {"queueWait": 30}})", false},
        {R"({"online": {"minVersion": -1}})", false},
        {R"({"online": {"maintenance": "no"}})", false},
        {R"({"voting": {"openSeconds": 0}})", false},
        {R"({"voting": {"minimumVersion": 300}})", false},
        {R"({"market": {"marketMaker": 1}})", false},
        {R"({"lightning": {"minVersion": "5"}})", false},
        // An option of another mode is no option here.
        {R"({"market": {"openSeconds": 120}})", false},
        {R"({"online": {"marketMaker": true}})", false},
        {R"({"voting": {"solo": []}})", false},
        {R"({"trade": 30})", false},
        {R"([1])", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto config = ServerConfig::fromJson(Json{{"modes", Json::parse(c.modes)}}, error);
        ASSERT_EQ(config.has_value(), c.accepted) << c.modes << ": " << error;
        if (!config) {
            EXPECT_NE(error.find("modes"), std::string::npos) << error;
            continue;
        }
        const auto& options = config->modeOptions;
        EXPECT_EQ(options.tournament.fillAfterSeconds, c.roomWait) << c.modes;
        EXPECT_EQ(options.online.minVersion, c.onlineVersion) << c.modes;
        EXPECT_EQ(options.voting.minimumVersion, c.votingVersion) << c.modes;
        EXPECT_EQ(options.voting.openSeconds, c.openSeconds) << c.modes;
        EXPECT_EQ(options.market.marketMaker, c.marketMaker) << c.modes;
    }
}

// What a mode read from the file is what its functions answer by.
TEST(ServerConfig, AModesVersionGateFromTheFileGatesItsCalls) {
    std::string error;
    const auto config = ServerConfig::fromJson(Json{{"modes", {{"voting", {{"minVersion", 300}}}}}}, error);
    ASSERT_TRUE(config) << error;
    zorv::backend::Backend b{""};
    zorv::backend::installServerFunctions(b, *config);
    EXPECT_EQ(b.call("predictorGetAllVoting", Json{{"version", 299}}).data().value("wrongVersion", false),
              true);
    EXPECT_FALSE(b.call("predictorGetAllVoting", Json{{"version", 300}}).data().contains("wrongVersion"));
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
        {"{}", true, 4 << 20, 60, 8, {}},
        {R"({"limits": {"sendQueueBytes": 0, "newPlayersPerAddressPerMinute": 0, "connectionsPerPlayer": 2}})",
         true, 0, 0, 2},
        {R"({"limits": {"sendQueueBytes": 6000000000, "trustedProxies": ["127.0.0.1", "10.0.0.0/8", "::1"]}})",
         true,
         6000000000,
         d.maxNewPlayersPerAddressPerMinute,
         d.maxConnectionsPerPlayer,
         {"127.0.0.1", "10.0.0.0/8", "::1"}},
        {R"({"limits": {"sendQueueBytes": -1}})", false},
        // A misspelt limit, or one out of its range, refuses the file rather than keep a default.
        {R"({"limits": {"sendQueueByte": 5}})", false},
        {R"({"limits": {"receiveQueueBytes": 1000}})", false},
        {R"({"limits": {"receiveBytesPerAddress": -1}})", false},
        {R"({"limits": {"messageTimeoutMs": 0}})", false},
        {R"({"limits": {"httpPendingPerAddress": -3}})", false},
        {R"({"limits": {"httpBodyBytes": "64k"}})", false},
        {R"({"limits": {"newPlayersPerAddressPerMinute": -1}})", false},
        {R"({"limits": {"newPlayersPerPrefixPerMinute": -1}})", false},
        {R"({"limits": {"newPlayersPerMinute": -5}})", false},
        {R"({"limits": {"players": -1}})", false},
        {R"({"limits": {"players": "many"}})", false},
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
    // The bounds on new players and players in all: their defaults, and what a file sets.
    std::string error;
    const auto defaults = ServerConfig::fromJson(Json::parse("{}"), error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->limits.maxNewPlayersPerPrefixPerMinute, 300);
    EXPECT_EQ(defaults->limits.maxNewPlayersPerMinute, 6000);
    EXPECT_EQ(defaults->limits.maxPlayers, 5000000);
    const auto set = ServerConfig::fromJson(
        Json::parse(
            R"({"limits": {"newPlayersPerPrefixPerMinute": 0, "newPlayersPerMinute": 100, "players": 7}})"),
        error);
    ASSERT_TRUE(set) << error;
    EXPECT_EQ(set->limits.maxNewPlayersPerPrefixPerMinute, 0);
    EXPECT_EQ(set->limits.maxNewPlayersPerMinute, 100);
    EXPECT_EQ(set->limits.maxPlayers, 7);
    // What a client sends has limits of its own, read as the others are.
    const auto received = ServerConfig::fromJson(
        Json::parse(
            R"({"limits": {"receiveQueueBytes": 4194304, "receiveBytesPerPlayer": 0, "receiveBytes": 1000000000,
                        "messageTimeoutMs": 2500, "httpConnections": 300, "httpPendingPerAddress": 4,
                        "httpBodyBytes": 8192}})"),
        error);
    ASSERT_TRUE(received) << error;
    EXPECT_EQ(received->limits.maxReceiveQueueBytes, 4194304);
    EXPECT_EQ(received->limits.maxReceiveBytesPerPlayer, 0);
    EXPECT_EQ(received->limits.maxReceiveBytesPerAddress, d.maxReceiveBytesPerAddress);
    EXPECT_EQ(received->limits.maxReceiveBytes, 1000000000);
    EXPECT_EQ(received->limits.messageTimeoutMs, 2500);
    EXPECT_EQ(received->limits.maxHttpConnections, 300);
    EXPECT_EQ(received->limits.maxHttpPendingPerAddress, 4);
    EXPECT_EQ(received->limits.maxHttpBodyBytes, 8192);
}

// `make run-server` starts the server on the shipped example.
TEST(ServerConfig, TheShippedExampleLoads) {
    std::string error;
    const auto config =
        ServerConfig::load(QStringLiteral(ZORV_SOURCE_DIR "/src/server/server.example.json"), error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->storeKind, "postgres");
    EXPECT_EQ(config->modeOptions.tournament.fillAfterSeconds, 8);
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
