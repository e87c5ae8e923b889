#include "server/serverconfig.h"

#include "backend/inputchecks.h"
#include "backend/storedrecords.h"
#include "base/paths.h"
#include "cards/catalogue.h"
#include "clans/clanserver.h"
#include "clans/lightningserver.h"
#include "draftmaster/rankedserver.h"
#include "evolutions/evolutioncamp.h"
#include "evolutions/evolutionsmanager.h"
#include "market/marketserver.h"
#include "market/marketstore.h"
#include "online/onlinefunctions.h"
#include "packs/packdao.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayerfunctions.h"
#include "quizzes/votingserver.h"
#include "server/sharedsweep.h"
#include "squad/formation.h"
#include "tournaments/tournamentdefs.h"
#include "tournaments/tournamentserver.h"
#include "trade/tradefunctions.h"
#include "weekendleague/championsfunctions.h"

#include <QDebug>
#include <QFile>

#include <mutex>

namespace zorv::backend {
namespace {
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
    const std::pair<const char*, int*> counts[] = {
        {"connectionsPerAddress", &limits.maxConnectionsPerAddress},
        {"connections", &limits.maxConnections},
        {"listenersPerConnection", &limits.maxListenersPerConnection},
        {"messagesPerSecond", &limits.maxMessagesPerSecond},
        {"headerTimeoutMs", &limits.headerTimeoutMs},
        {"bodyTimeoutMs", &limits.bodyTimeoutMs},
        {"signInTimeoutMs", &limits.signInTimeoutMs},
        {"unsignedPerAddress", &limits.maxUnsignedPerAddress},
    };
    for (const auto& [key, value] : counts) {
        if (!read(*section, key, *value, error)) return false;
        const bool timeout = std::string(key).find("Timeout") != std::string::npos;
        if (*value < (timeout ? 1 : 0)) {
            error = std::string("\"limits.") + key + "\" is " + (timeout ? "at least 1" : "0 or more");
            return false;
        }
    }
    // Connections that have not signed in stay below the address's total, so the players signed
    // in behind one address always have room; a total set below the default takes half of it,
    // and a total lifted (a balancer in front, every player behind one address) lifts it too
    // unless the file sets it.
    const int total = limits.maxConnectionsPerAddress;
    int& unsignedCap = limits.maxUnsignedPerAddress;
    const bool given = section->contains("unsignedPerAddress");
    if (total > 0 && given && (unsignedCap == 0 || unsignedCap >= total)) {
        error = "\"limits.unsignedPerAddress\" is below \"limits.connectionsPerAddress\"";
        return false;
    }
    if (total > 0 && unsignedCap >= total) unsignedCap = std::max(1, total / 2);
    if (total == 0 && !given) unsignedCap = 0;
    return true;
}
} // namespace

std::set<std::string> ServerConfig::gameProjects() {
    return {"local-default", "local-gamecenter", "local-secondary", "local-mainzorv",
            "local-secondaryexchanges"};
}

std::optional<ServerConfig> ServerConfig::fromJson(const Json& root, std::string& error) {
    ServerConfig config;
    config.projects = gameProjects();
    if (const char* data = std::getenv("ZORV_DATA_DIR")) config.dataDir = data;
    if (!root.is_object()) {
        error = "the configuration is not a JSON object";
        return std::nullopt;
    }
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
        if (config.storeKind != "sqlite" && config.storeKind != "postgres") {
            error = "\"store.kind\" is sqlite or postgres";
            return std::nullopt;
        }
    }
    std::vector<std::string> projects;
    if (!read(root, "projects", projects, error)) return std::nullopt;
    if (root.contains("projects")) config.projects = {projects.begin(), projects.end()};
    for (const auto& id : config.projects)
        if (!isValidId(id)) {
            error = "project id \"" + id + "\" is not an id";
            return std::nullopt;
        }
    if (const auto b = root.find("backend"); b != root.end() && b->is_object()) {
        auto& s = config.settings;
        if (!read(*b, "sayHiNeutral", s.sayHiNeutral, error) ||
            !read(*b, "sayHiNeutralFromVersion", s.sayHiNeutralFromVersion, error) ||
            !read(*b, "contentDir", s.contentDir, error) ||
            !read(*b, "testContentDir", s.testContentDir, error) ||
            !read(*b, "contentUpgradeBelow", s.contentUpgradeBelow, error))
            return std::nullopt;
    }
    if (!readLimits(root, config.limits, error)) return std::nullopt;
    auto modes = ModeTable::fromJson(root.value("modes", Json()), error);
    if (!modes) return std::nullopt;
    config.modeOptions = std::move(*modes);
    if (const auto section = root.find("modes"); section != root.end() && section->is_object())
        config.modes = *section;
    return config;
}

std::optional<ServerConfig> ServerConfig::load(const QString& path, std::string& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path.toStdString();
        return std::nullopt;
    }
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
    std::unique_ptr<cards::ShippedCatalogue> cards;
    std::unique_ptr<squad::FormationDao> formations;
    std::string problem;
};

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
            s.problem = e.what();
        }
        if (!s.problem.empty()) {
            s.cards.reset();
            s.formations.reset();
        }
        return s;
    }();
    return shipped;
}

// What a sent squad is checked against: the evolutions always, the cards and formations when the
// server finds the shipped catalogue.
online::SquadCatalogues onlineCatalogues(const evolutions::EvolutionsManager& evolutions) {
    const Shipped& shipped = shippedCatalogues();
    online::SquadCatalogues c;
    c.evolutions = &evolutions;
    if (shipped.cards && shipped.formations) {
        c.cards = shipped.cards->cardDao.get();
        c.formations = shipped.formations.get();
    }
    return c;
}
} // namespace

std::string shippedCatalogueProblem() {
    return shippedCatalogues().problem;
}

void installServerFunctions(Backend& backend, const ServerConfig& config) {
    // The built-in catalogue; the server reads no game database.
    static const evolutions::EvolutionsManager catalogue;
    evolutions::registerCampFunctions(backend, catalogue);
    // Online matches: {"modes": {"online": {"minVersion": n, "maintenance": bool}}}.
    online::OnlineServerOptions options;
    options.catalogues = onlineCatalogues(catalogue);
    const ModeOptions online = config.modeOptions.of("online");
    options.minVersion = online.minVersion;
    options.maintenance = online.maintenance;
    const cards::CardLookupProvider* cards = options.catalogues.cards;
    // A squad's pro card plays as this server rates it from the player's records.
    const online::ProEntryOf proEntry = [&backend](const std::string& uid) {
        return proplayer::server::onlineProEntry(backend, uid);
    };
    options.proEntry = proEntry;
    options.proRecord = proplayer::server::proPlayerRecord;
    // Players who decided to wait at the same instant are paired a moment later.
    const auto queues = online::registerOnlineFunctions(backend, std::move(options));
    startSharedSweep(backend, {"onlineQueues", "online:leftovers", std::chrono::milliseconds(500), true},
                     queues, [q = queues.get()] { q->pairLeftovers(); });
    // Live trades, under the same gates as the online matches.
    trade::TradeServerOptions trades;
    trades.minVersion = online.minVersion;
    trades.maintenance = online.maintenance;
    trades.overallOf = trade::overallsOf(cards);
    // A card listed on the market is not traded away.
    trades.listedOnMarket = market::listedOnMarketOf(backend);
    trade::registerTradeFunctions(backend, std::move(trades));
    // Tournament rooms: {"modes": {"tournament": {"roomWaitSeconds": n, ...}}} sets how long a room
    // waits before generated participants fill it.
    const ModeOptions tour = config.modeOptions.of("tournament");
    tournaments::server::TournamentServerOptions rooms;
    rooms.minVersion = tour.minVersion;
    rooms.maintenance = tour.maintenance;
    rooms.fillAfterSeconds = tour.roomWaitSeconds;
    rooms.overallOf = trade::overallsOf(cards);
    // A squad's pro card plays as this server rates it from the player's records.
    rooms.proEntry = [&backend](const std::string& uid) {
        return proplayer::server::onlineProEntry(backend, uid);
    };
    // A device whose pro player differs from the stored one is sent the stored record.
    rooms.proRecord = [&backend](const std::string& uid) {
        return proplayer::server::proPlayerRecord(backend, uid);
    };
    // Entry rules and generated squads from the shipped catalogue; without it every call is
    // refused (main says why at start).
    if (const Shipped& shipped = shippedCatalogues(); shipped.cards && shipped.formations) {
        static const tournaments::TournamentDao kinds(*shipped.cards->leagueDao);
        rooms.catalogue = {shipped.cards->cardDao.get(), shipped.formations.get(), &kinds, &catalogue};
    }
    // Rooms that waited long enough are filled once per interval by one thread of one server, in
    // turn with the entrants.
    const auto tournamentRooms = tournaments::server::registerTournamentFunctions(backend, std::move(rooms));
    startSharedSweep(backend, {"tournamentRooms", "tour:queue", std::chrono::seconds(2)}, tournamentRooms,
                     [r = tournamentRooms.get()] { tournaments::server::sweepRooms(*r); });
    // The transfer market: {"modes": {"market": {"maintenance": bool, "marketMaker": bool}}}.
    market::MarketServerOptions marketOptions;
    marketOptions.maintenance = config.modeOptions.of("market").maintenance;
    if (config.modes.is_object() && config.modes.contains("market") && config.modes.at("market").is_object())
        marketOptions.marketMaker = config.modes.at("market").value("marketMaker", false);
    marketOptions.cardFacts = market::cardFactsOf(dynamic_cast<const cards::CardDao*>(cards));
    market::registerMarketFunctions(backend, std::move(marketOptions));
    // The ranked draft's routes; the shipped catalogue is read on the first ranked call.
    // Ranked matches whose time ran out are decided once per interval by one thread of one server.
    const auto ranked = draftmaster::registerRankedRoutes(backend);
    startSharedSweep(backend, {"rankedMatches", "ranked:sweep", std::chrono::seconds(5)}, ranked,
                     [r = ranked.get()] { r->sweep(); });
    quizzes::voting::registerFunctions(backend, quizzes::voting::optionsFrom(config.modes));
    proplayer::server::FunctionOptions pro;
    pro.minVersion = online.minVersion;
    pro.maintenance = online.maintenance;
    // The coach and fans upgrades of the player's clan raise a task's reward.
    pro.clanBonus = [&backend](const std::string& uid) { return clans::server::clanTaskBonus(backend, uid); };
    pro.clanFields = [&backend](const std::string& uid) {
        return clans::server::proPlayerClanFields(backend, uid);
    };
    proplayer::server::registerFunctions(backend, pro);
    // The weekend league, under the online gates; without the catalogue every squad is refused.
    weekendleague::ChampionsServerOptions champions;
    champions.minVersion = online.minVersion;
    champions.maintenance = online.maintenance;
    if (const Shipped& shipped = shippedCatalogues(); shipped.cards && shipped.formations) {
        champions.cards = shipped.cards->cardDao.get();
        champions.formations = shipped.formations.get();
    }
    champions.evolutions = &catalogue;
    // A league squad's pro card plays as this server rates it; the server builds that card itself.
    champions.proEntry = [&backend](const std::string& uid) {
        return proplayer::server::onlineProEntry(backend, uid);
    };
    // Process-wide, read by every request thread's functions: set once, not again by each host.
    static std::once_flag proCards;
    std::call_once(proCards, [] {
        online::installProCardOfEntry([](const nlohmann::json& entry) {
            return proplayer::ProPlayer::opponentCardFromEntry(entry, {});
        });
    });
    weekendleague::registerChampionsFunctions(backend, std::move(champions));
    // Clans, under the online modes' version and maintenance gates.
    clans::server::FunctionOptions clanOptions;
    clanOptions.minVersion = online.minVersion;
    clanOptions.maintenance = online.maintenance;
    clans::server::registerFunctions(backend, clanOptions);
    // Lightning rounds: {"modes": {"lightning": {...}}}; codes are checked against the built-in
    // pack catalogue.
    static const std::unique_ptr<packs::PackDao> packCatalogue = packs::PackDao::create();
    clans::lightning::ServerOptions lightning = clans::lightning::optionsFrom(config.modes);
    lightning.isMember = [&backend](const std::string& uid, const std::string& clanId) {
        return clans::server::isClanMember(backend, uid, clanId);
    };
    clans::lightning::registerFunctions(backend, std::move(lightning), *packCatalogue);
}

} // namespace zorv::backend
