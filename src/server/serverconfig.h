#pragma once

#include "modes/modelist.h"

#include "backend/backendhost.h"
#include "backend/server/backendserver.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace zorv::backend {

// The standalone server's settings: a JSON file (--config), then the command line's flags over it.
// {
//   "listen": "127.0.0.1", "port": 8765, "httpPort": 8766 (0: none),
//   "store": {"kind": "sqlite", "folder": "<folder>"} | {"kind": "postgres", "connection": "<libpq string>"},
//   "projects": ["local-default", ...] (default: the game's apps),
//   "dataDir": "<the shipped catalogue; default $ZORV_DATA_DIR>",
//   "backend": {"sayHiNeutral", "sayHiNeutralFromVersion", "contentDir", "testContentDir",
//   "contentUpgradeBelow"},
//   "workers": n (request threads, each with its own store connection; default 0: one per core),
//   "limits": {"connectionsPerAddress", "unsignedPerAddress", "connections", "listenersPerConnection",
//              "messagesPerSecond", "headerTimeoutMs", "bodyTimeoutMs", "signInTimeoutMs",
//              "callsPerPlayer", "sendQueueBytes", "sendBytesPerAddress", "sendBytes",
//              "pauseAboveBytes", "newPlayersPerAddressPerMinute", "newPlayersPerPrefixPerMinute",
//              "newPlayersPerMinute", "players", "connectionsPerPlayer",
//              "turnWaitTimeoutMs", "turnWaiters", "turnsPerPlayerPerMinute",
//              "trustedProxies": ["<address or subnet>", ...]} (see
//              ServerLimits; "unsignedPerAddress" stays below "connectionsPerAddress"),
//   "modes": {"<mode>": {"minVersion": n, "maintenance": bool, "queueWaitSeconds": n,
//   "roomWaitSeconds": n, and the options of that mode}} (each mode's readOptions says what it
//   takes: the tournament's room wait, the market's trader, the voting rounds' length, the
//   lightning rounds; see modes::readModeOptions)
// }
// No key or password is built in: a PostgreSQL password belongs in the connection string of the
// file (or in ~/.pgpass), never in the source.
struct ServerConfig {
    std::string listen = "127.0.0.1";
    int port = 8765;
    int httpPort = 0;
    std::string storeKind = "sqlite";
    std::string sqliteFolder = "backend-data";
    std::string postgres;
    std::set<std::string> projects;
    std::string dataDir;
    BackendSettings settings;
    ServerLimits limits;
    // Each mode's options, read by the mode from the "modes" section, which its functions are
    // handed.
    modes::ModeOptions modeOptions;

    // The game's own apps, the projects served unless the file names others.
    static std::set<std::string> gameProjects();
    // Nothing and a message for an unreadable file or a field of the wrong type.
    static std::optional<ServerConfig> fromJson(const Json& root, std::string& error);
    static std::optional<ServerConfig> load(const QString& path, std::string& error);
};

// Why the server has no shipped card catalogue (empty when it has one): read from the bundle
// folder once, on the first call. Without it the tournament rooms refuse every call, since no
// entry can be checked against its rule, and weekend league squads are refused.
std::string shippedCatalogueProblem();

// What the server hands every mode: the configured mode options and the built-in and shipped
// catalogues.
modes::HostSetup serverHostSetup(const ServerConfig& config);
// Every mode's functions (the list both hosts walk, src/modes) on one request thread's backend,
// with their sweeps shared across the threads and servers.
void installServerFunctions(Backend& backend, const ServerConfig& config);

} // namespace zorv::backend
