/*
 * Turns the server's JSON configuration into a ServerConfig and fits each backend with the game
 * modes that configuration describes. ServerConfig::load parses the file and passes the root to
 * fromJson, which lays the keys it finds over the defaults and stops at the first fault, with the
 * reason in `error` and no config returned. The shipped catalogues are loaded once per process, on
 * first use, and shared by shippedCatalogueProblem and serverHostSetup. The bundle folder
 * therefore has to be set before either is called, as main does in findContent.
 * installServerFunctions then runs for a backend, registering the modes and starting their sweeps.
 */
#include "server/serverconfig.h"

#include "backend/inputchecks.h"
#include "backend/server/proxyheader.h"
#include "backend/storedrecords.h"
#include "base/paths.h"
#include "cards/catalogue.h"
#include "evolutions/evolutionsmanager.h"
#include "modes/modelist.h"
#include "packs/packdao.h"
#include "server/sharedsweep.h"
#include "squad/formation.h"
#include "tournaments/tournamentdefs.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace zorv::backend {
namespace {
// An absent or null key is a success that leaves `out` alone, so `out` must hold its default
// before the call. A value of the wrong type leaves it alone too, as get() throws before the
// assignment.
template <typename T> bool read(const Json& object, const char* key, T& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    try {
        out = it->get<T>();
        return true;
    } catch (const Json::exception&) {
        error = std::string("\"") + key + "\" has the wrong type";
        return false;
    }
}

// Each a count of 0 or more (0: no cap); the time-outs at least 1 ms.
bool readLimits(const Json& root, ServerLimits& limits, std::string& error) {
    // "workers" is read from the root, not from "limits", so it has to come before the early
    // return for a file without that section.
    if (!read(root, "workers", limits.workers, error)) return false;
    if (limits.workers < 0 || limits.workers > 1024) {
        error = "\"workers\" is 0 (one per core) to 1024";
        return false;
    }
    const auto section = root.find("limits");
    if (section == root.end() || section->is_null()) return true;
    if (!section->is_object()) {
        error = "\"limits\" is not an object";
        return false;
    }
    // Each name points at the field it fills, so a read writes straight into `limits`. The table
    // is also the list of accepted names for the misspelling check below: a new limit needs only
    // its row here or in `sizes`.
    const std::pair<const char*, int*> counts[] = {
        {"connectionsPerAddress", &limits.maxConnectionsPerAddress},
        {"connections", &limits.maxConnections},
        {"listenersPerConnection", &limits.maxListenersPerConnection},
        {"messagesPerSecond", &limits.maxMessagesPerSecond},
        {"headerTimeoutMs", &limits.headerTimeoutMs},
        {"bodyTimeoutMs", &limits.bodyTimeoutMs},
        {"signInTimeoutMs", &limits.signInTimeoutMs},
        {"unsignedPerAddress", &limits.maxUnsignedPerAddress},
        {"callsPerPlayer", &limits.maxCallsPerPlayer},
        {"newPlayersPerAddressPerMinute", &limits.maxNewPlayersPerAddressPerMinute},
        {"newPlayersPerPrefixPerMinute", &limits.maxNewPlayersPerPrefixPerMinute},
        {"newPlayersPerMinute", &limits.maxNewPlayersPerMinute},
        {"players", &limits.maxPlayers},
        {"connectionsPerPlayer", &limits.maxConnectionsPerPlayer},
        {"turnWaitTimeoutMs", &limits.turnWaitMs},
        {"turnWaiters", &limits.turnWaiters},
        {"turnsPerPlayerPerMinute", &limits.turnsPerPlayerPerMinute},
        {"messageTimeoutMs", &limits.messageTimeoutMs},
        {"httpConnections", &limits.maxHttpConnections},
        {"httpPendingPerAddress", &limits.maxHttpPendingPerAddress},
    };
    for (const auto& [key, value] : counts) {
        if (!read(*section, key, *value, error)) return false;
        // The key's own text picks the lower bound: "turnWaitTimeoutMs" of 0 is refused, while
        // "turnWaiters" of 0 passes. A new time-out needs "Timeout" in its key to get the bound of
        // 1.
        const bool timeout = std::string(key).find("Timeout") != std::string::npos;
        if (*value < (timeout ? 1 : 0)) {
            error = std::string("\"limits.") + key + "\" is " + (timeout ? "at least 1" : "0 or more");
            return false;
        }
    }
    // Byte counts are 64-bit, so they need a table of their own: an int pointer could not reach
    // these fields.
    const std::pair<const char*, qint64*> sizes[] = {
        {"sendQueueBytes", &limits.maxSendQueueBytes},
        {"sendBytesPerAddress", &limits.maxSendBytesPerAddress},
        {"sendBytes", &limits.maxSendBytes},
        {"pauseAboveBytes", &limits.pauseAboveBytes},
        {"receiveQueueBytes", &limits.maxReceiveQueueBytes},
        {"receiveBytesPerPlayer", &limits.maxReceiveBytesPerPlayer},
        {"receiveBytesPerAddress", &limits.maxReceiveBytesPerAddress},
        {"receiveBytes", &limits.maxReceiveBytes},
        {"httpBodyBytes", &limits.maxHttpBodyBytes},
    };
    for (const auto& [key, value] : sizes) {
        if (!read(*section, key, *value, error)) return false;
        if (*value < 0) {
            error = std::string("\"limits.") + key + "\" is 0 or more";
            return false;
        }
    }
    // A misspelt limit would leave its default in place unseen.
    for (const auto& [key, value] : section->items()) {
        // The init-capture gives the lambda a plain reference, since C++17 does not let a lambda
        // capture a structured binding by name.
        const auto named = [&key = key](const auto& pair) { return key == pair.first; };
        // "trustedProxies" is a list, so it stands in neither table and is let through by name; it
        // is read further down.
        if (key != "trustedProxies" && std::none_of(std::begin(counts), std::end(counts), named) &&
            std::none_of(std::begin(sizes), std::end(sizes), named)) {
            error = "\"limits." + key + "\" is no limit";
            return false;
        }
    }
    // A connection's share of what it sent holds its largest message, or no request would fit.
    if (limits.maxReceiveQueueBytes > 0 && limits.maxReceiveQueueBytes < BackendServer::maxMessageBytes) {
        error =
            "\"limits.receiveQueueBytes\" is 0 or at least " + std::to_string(BackendServer::maxMessageBytes);
        return false;
    }
    if (!read(*section, "trustedProxies", limits.trustedProxies, error)) return false;
    for (const auto& proxy : limits.trustedProxies)
        if (!TrustedProxies::valid(proxy)) {
            error = "\"limits.trustedProxies\" holds \"" + proxy + "\", no address or subnet";
            return false;
        }
    // Connections that have not signed in stay below the address's total, so the players signed
    // in behind one address always have room; a total set below the default takes half of it,
    // and a total lifted (a balancer in front, every player behind one address) lifts it too
    // unless the file sets it.
    const int total = limits.maxConnectionsPerAddress;
    // A reference, so the adjustments below write into `limits` itself.
    int& unsignedCap = limits.maxUnsignedPerAddress;
    const bool given = section->contains("unsignedPerAddress");
    // With a total of 100, a file may set 1 to 99: 100 would leave signed-in players no room, and
    // 0 would mean no cap at all.
    if (total > 0 && given && (unsignedCap == 0 || unsignedCap >= total)) {
        error = "\"limits.unsignedPerAddress\" is below \"limits.connectionsPerAddress\"";
        return false;
    }
    // Reached with too high a cap only when the file did not set it. With a total of 10 and a
    // default cap of 10 or more, the cap becomes 5; with a total of 1 the half rounds down to 0,
    // which would lift the cap, so it is held at 1.
    if (total > 0 && unsignedCap >= total) unsignedCap = std::max(1, total / 2);
    if (total == 0 && !given) unsignedCap = 0;
    return true;
}
} // namespace

std::set<std::string> ServerConfig::gameProjects() {
    return {"local-default", "local-gamecenter", "local-secondary", "local-mainzorv",
            "local-secondaryexchanges"};
}

// Also called with an empty object when no file is given, which yields the plain defaults.
// Command-line flags are applied to the result afterwards and so win over the file.
std::optional<ServerConfig> ServerConfig::fromJson(const Json& root, std::string& error) {
    ServerConfig config;
    config.projects = gameProjects();
    // Taken before the file is read, so a "dataDir" in the file replaces it.
    if (const char* data = std::getenv("ZORV_DATA_DIR")) config.dataDir = data;
    if (!root.is_object()) {
        error = "the configuration is not a JSON object";
        return std::nullopt;
    }
    // The port numbers are only checked for type here; startListening refuses those out of range,
    // once the flags have had their say.
    if (!read(root, "listen", config.listen, error) || !read(root, "port", config.port, error) ||
        !read(root, "httpPort", config.httpPort, error) || !read(root, "dataDir", config.dataDir, error))
        return std::nullopt;
    if (const auto store = root.find("store"); store != root.end()) {
        if (!store->is_object()) {
            error = "\"store\" is not an object";
            return std::nullopt;
        }
        if (!read(*store, "kind", config.storeKind, error) ||
            !read(*store, "folder", config.sqliteFolder, error) ||
            !read(*store, "connection", config.postgres, error))
            return std::nullopt;
        // openServer treats every kind but "postgres" as SQLite, so a misspelt kind that got past
        // here would quietly open the wrong store.
        if (config.storeKind != "sqlite" && config.storeKind != "postgres") {
            error = "\"store.kind\" is sqlite or postgres";
            return std::nullopt;
        }
    }
    std::vector<std::string> projects;
    if (!read(root, "projects", projects, error)) return std::nullopt;
    // The file's list replaces the default projects instead of adding to them, and an id listed
    // twice counts once.
    if (root.contains("projects")) config.projects = {projects.begin(), projects.end()};
    for (const auto& id : config.projects)
        if (!isValidId(id)) {
            error = "project id \"" + id + "\" is not an id";
            return std::nullopt;
        }
    if (const auto b = root.find("backend"); b != root.end() && b->is_object()) {
        // Content folders still empty after this and the flags are filled in by findContent, as
        // "content" and "content-test" under the SQLite folder.
        auto& s = config.settings;
        if (!read(*b, "sayHiNeutral", s.sayHiNeutral, error) ||
            !read(*b, "sayHiNeutralFromVersion", s.sayHiNeutralFromVersion, error) ||
            !read(*b, "contentDir", s.contentDir, error) ||
            !read(*b, "testContentDir", s.testContentDir, error) ||
            !read(*b, "contentUpgradeBelow", s.contentUpgradeBelow, error))
            return std::nullopt;
    }
    if (!readLimits(root, config.limits, error)) return std::nullopt;
    // Without a "modes" key, readModeOptions is handed a null value.
    auto modeOptions = modes::readModeOptions(root.value("modes", Json()), error);
    if (!modeOptions) return std::nullopt;
    config.modeOptions = std::move(*modeOptions);
    return config;
}

std::optional<ServerConfig> ServerConfig::load(const QString& path, std::string& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path.toStdString();
        return std::nullopt;
    }
    // A parse failure is reported with the file's path; faults found later by fromJson name the
    // key or value instead.
    const auto root = parseBounded(file.readAll().toStdString());
    if (!root) {
        error = path.toStdString() + " is not JSON";
        return std::nullopt;
    }
    return fromJson(*root, error);
}

namespace {
// The shipped catalogue when the server finds it (the bundle folder: "dataDir", ZORV_DATA_DIR),
// else why not.
struct Shipped {
    // Whenever `problem` has text, both pointers are null.
    std::unique_ptr<cards::ShippedCatalogue> cards;
    std::unique_ptr<squad::FormationDao> formations;
    std::string problem;
};

// The static is built by the first caller while other threads wait, and its outcome, good or bad,
// stays until the process ends: files added later are not picked up without a restart.
const Shipped& shippedCatalogues() {
    static const Shipped shipped = [] {
        Shipped s;
        if (base::Paths::bundleResource(QStringLiteral("players"), QStringLiteral("json")).isEmpty() ||
            base::Paths::bundleResource(QStringLiteral("sb"), QStringLiteral("json")).isEmpty()) {
            s.problem = "no players.json and sb.json in " + base::Paths::bundleDir().toStdString();
            return s;
        }
        try {
            s.cards = std::make_unique<cards::ShippedCatalogue>(cards::ShippedCatalogue::load());
            s.formations = squad::FormationDao::loadShipped();
            if (!s.formations) s.problem = "the formations do not load";
        } catch (const std::exception& e) {
            // Caught here because an exception leaving the initialiser would leave the static
            // unbuilt, and the next call would try the whole load again.
            s.problem = e.what();
        }
        if (!s.problem.empty()) {
            // Cards may have loaded before the formations failed; dropping both keeps half a
            // catalogue from being used.
            s.cards.reset();
            s.formations.reset();
        }
        return s;
    }();
    return shipped;
}

} // namespace

// Empty when the catalogue loaded. The call in findContent is what triggers the load, at start,
// before a request thread exists.
std::string shippedCatalogueProblem() {
    return shippedCatalogues().problem;
}

// The setup carries raw pointers to objects that are static here or in shippedCatalogues, so they
// stay valid for every backend until the process exits. The catalogue pointers set in the last
// block keep their defaults when nothing was loaded.
modes::HostSetup serverHostSetup(const ServerConfig& config) {
    // The built-in catalogues; the server reads no game database.
    static const evolutions::EvolutionsManager evolutions;
    static const std::unique_ptr<packs::PackDao> packCatalogue = packs::PackDao::create();
    modes::HostSetup setup;
    setup.modes = config.modeOptions;
    setup.catalogues.evolutions = &evolutions;
    setup.catalogues.packs = packCatalogue.get();
    // Entry rules, sent squads and generated squads from the shipped catalogue; without it the
    // modes that need one refuse every call (main says why at start).
    if (const Shipped& shipped = shippedCatalogues(); shipped.cards && shipped.formations) {
        // Built only once the cards are there, as it needs their leagues. Being finished after the
        // shipped catalogue, it is also destroyed before it.
        static const tournaments::TournamentDao kinds(*shipped.cards->leagueDao);
        setup.catalogues.cards = shipped.cards->cardDao.get();
        setup.catalogues.nations = shipped.cards->nationDao.get();
        setup.catalogues.formations = shipped.formations.get();
        setup.catalogues.tournamentKinds = &kinds;
    }
    return setup;
}

// Runs for each backend a host installs, on whichever configuration main holds, so `config` must
// outlive the hosts.
void installServerFunctions(Backend& backend, const ServerConfig& config) {
    // Every request thread has the modes on a backend of its own, and servers share the store: each
    // sweep runs once per interval across all of them.
    for (modes::ModeSweep& sweep : modes::registerModeFunctions(backend, serverHostSetup(config)))
        startSharedSweep(backend, sweep.plan, std::move(sweep.alive), std::move(sweep.sweep));
}

} // namespace zorv::backend
