// The server's configuration file: each mode's waits reach its functions, and a wait that is
// misspelt, of the wrong type or out of range refuses the file instead of keeping a default.
#include "server/serverconfig.h"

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
    };
    const zorv::backend::ServerLimits defaults;
    const Case cases[] = {
        {"{}", true, 0, defaults.maxConnectionsPerAddress, defaults.headerTimeoutMs},
        {R"({"workers": 8, "limits": {"connectionsPerAddress": 0, "headerTimeoutMs": 500}})", true, 8, 0,
         500},
        {R"({"workers": -1})", false, 0, 0, 0},
        {R"({"workers": "8"})", false, 0, 0, 0},
        {R"({"limits": {"headerTimeoutMs": 0}})", false, 0, 0, 0},
        {R"({"limits": {"messagesPerSecond": -5}})", false, 0, 0, 0},
        {R"({"limits": 3})", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto config = ServerConfig::fromJson(Json::parse(c.json), error);
        ASSERT_EQ(config.has_value(), c.accepted) << c.json << ": " << error;
        if (!config) continue;
        EXPECT_EQ(config->limits.workers, c.workers) << c.json;
        EXPECT_EQ(config->limits.maxConnectionsPerAddress, c.perAddress) << c.json;
        EXPECT_EQ(config->limits.headerTimeoutMs, c.headerTimeoutMs) << c.json;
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
