#include "backend/backenddatabase.h"
#include "backend/pgstore.h"
#include "backend/server/backendserver.h"
#include "base/paths.h"
#include "server/serverconfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {
// Nothing a client, a peer or the database can cause stops the server: work that a timer or a
// socket started and that failed is logged and the loop goes on (its unit of work was rolled back).
class ServerApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QCoreApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            qWarning().noquote() << "backend: work of the event loop failed:" << e.what();
        } catch (...) {
            qWarning().noquote() << "backend: work of the event loop failed";
        }
        return false;
    }
};

// Every client is a descriptor: take all the system allows, and keep the caps below it.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// A command-line flag over the configuration file: what `--help` says of it and what its value sets
// (a switch has no value name). A value it cannot take refuses the start with the answered text.
struct Flag {
    const char* name;
    const char* description;
    const char* valueName;
    std::function<std::string(zorv::backend::ServerConfig& config, const QString& value)> apply;
};

// In the order `--help` lists them and they are applied: a later store flag wins.
const std::vector<Flag>& flags() {
    using zorv::backend::ServerConfig;
    static const std::vector<Flag> all{
        {"data", "Folder of the SQLite store.", "folder",
         [](ServerConfig& c, const QString& value) {
             c.storeKind = "sqlite";
             c.sqliteFolder = value.toStdString();
             return std::string();
         }},
        {"postgres", "PostgreSQL connection string of the store.", "connection",
         [](ServerConfig& c, const QString& value) {
             c.storeKind = "postgres";
             c.postgres = value.toStdString();
             return std::string();
         }},
        {"port", "WebSocket port.", "port",
         [](ServerConfig& c, const QString& value) {
             c.port = value.toInt();
             return std::string();
         }},
        {"http-port", "HTTP port (0: none).", "port",
         [](ServerConfig& c, const QString& value) {
             c.httpPort = value.toInt();
             return std::string();
         }},
        {"listen", "Address to listen on (default: this machine only).", "address",
         [](ServerConfig& c, const QString& value) {
             c.listen = value.toStdString();
             return std::string();
         }},
        {"projects", "Comma-separated project ids to serve (default: the game's apps).", "ids",
         [](ServerConfig& c, const QString& value) {
             c.projects.clear();
             for (const QString& id : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                 c.projects.insert(id.trimmed().toStdString());
             return std::string();
         }},
        {"neutral", "Answer sayHi with 0.", nullptr,
         [](ServerConfig& c, const QString&) {
             c.settings.sayHiNeutral = true;
             return std::string();
         }},
        {"workers", "Request threads, each with its own store connection (0: one per core).", "n",
         [](ServerConfig& c, const QString& value) {
             c.limits.workers = std::max(0, value.toInt());
             return std::string();
         }},
        {"trusted-proxies",
         "Comma-separated addresses or subnets of the balancers whose PROXY headers name the clients "
         "(default: none).",
         "addresses",
         [](ServerConfig& c, const QString& value) {
             c.limits.trustedProxies.clear();
             for (const QString& entry : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                 const std::string address = entry.trimmed().toStdString();
                 if (!zorv::backend::TrustedProxies::valid(address))
                     return "--trusted-proxies: " + entry.toStdString() + " is no address or subnet";
                 c.limits.trustedProxies.push_back(address);
             }
             return std::string();
         }},
    };
    return all;
}

using zorv::backend::ServerConfig;

// The configuration file (or the defaults) under the command line's flags; none, the refusal
// logged, when the file or a flag's value is refused. `--help` answers and ends here.
std::optional<ServerConfig> configuration(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cloud backend server of Zorv Games 25"));
    parser.addHelpOption();
    const QCommandLineOption configOption(
        QStringLiteral("config"), QStringLiteral("Server configuration file."), QStringLiteral("file"));
    QList<QCommandLineOption> options{configOption};
    for (const Flag& flag : flags())
        options.push_back(
            flag.valueName
                ? QCommandLineOption(QString::fromLatin1(flag.name), QString::fromLatin1(flag.description),
                                     QString::fromLatin1(flag.valueName))
                : QCommandLineOption(QString::fromLatin1(flag.name), QString::fromLatin1(flag.description)));
    parser.addOptions(options);
    parser.process(app);

    std::string error;
    auto config = parser.isSet(configOption) ? ServerConfig::load(parser.value(configOption), error)
                                             : ServerConfig::fromJson(zorv::backend::Json::object(), error);
    if (!config) {
        qCritical().noquote() << "Configuration refused:" << QString::fromStdString(error);
        return std::nullopt;
    }
    for (const Flag& flag : flags()) {
        const QString name = QString::fromLatin1(flag.name);
        if (!parser.isSet(name)) continue;
        if (const std::string problem = flag.apply(*config, parser.value(name)); !problem.empty()) {
            qCritical().noquote() << QString::fromStdString(problem);
            return std::nullopt;
        }
    }
    return config;
}

// The shipped content (the card catalogue) and the folders of the content the server hands out,
// before any mode reads them.
void findContent(ServerConfig& config) {
    if (!config.dataDir.empty()) zorv::base::Paths::setBundleDir(QString::fromStdString(config.dataDir));
    if (const std::string problem = zorv::backend::shippedCatalogueProblem(); !problem.empty())
        qWarning().noquote() << "No card catalogue (" + QString::fromStdString(problem) +
                                    "): tournament calls are refused, as entries cannot be checked against "
                                    "their rules, and so are weekend league squads";
    const QString folder = QString::fromStdString(config.sqliteFolder);
    if (config.settings.contentDir.empty())
        config.settings.contentDir = QDir(folder).filePath(QStringLiteral("content")).toStdString();
    if (config.settings.testContentDir.empty())
        config.settings.testContentDir = QDir(folder).filePath(QStringLiteral("content-test")).toStdString();
}

// The stores of one host: on PostgreSQL one session of its own for all its projects, hearing other
// servers' writes through the process's `changes`; on SQLite a file per project in the folder.
zorv::backend::BackendHost::StoreFactory
openStores(const ServerConfig& config, const std::shared_ptr<zorv::backend::PgChangeHub>& changes) {
    if (changes) {
        auto session = zorv::backend::PgStore::openSession(config.postgres);
        return [session, changes](const std::string& projectId) -> std::unique_ptr<zorv::backend::Store> {
            return std::make_unique<zorv::backend::PgStore>(session, projectId, changes);
        };
    }
    const std::string base = config.sqliteFolder;
    return [base](const std::string& projectId) -> std::unique_ptr<zorv::backend::Store> {
        return std::make_unique<zorv::backend::BackendDatabase>(
            (std::filesystem::path(base) / zorv::backend::BackendHost::fileNameFor(projectId)).string());
    };
}

// The server with its request threads, each with a host of its own on the configured store; none,
// the fault logged, when the store cannot be opened. `config` outlives the server: every host's
// functions read it.
std::unique_ptr<zorv::backend::BackendServer> openServer(ServerConfig& config) {
    // A player's counts (his clan calls of the last minute) are the process's, over every request
    // thread that serves one of his connections.
    config.settings.shared = std::make_shared<zorv::backend::SharedState>();
    // A SQLite store tells only its own process's listeners of a write, so it gets one thread.
    const bool postgres = config.storeKind == "postgres";
    zorv::backend::ServerLimits limits = config.limits;
    if (!postgres) limits.workers = 1;
    try {
        // The process hears other servers' writes on one connection of its own, not on every
        // request thread's: PostgreSQL sends each change once per process.
        std::shared_ptr<zorv::backend::PgChangeHub> changes;
        zorv::backend::BackendServer::HealthCheck health;
        if (postgres) {
            changes = std::make_shared<zorv::backend::PgChangeHub>(config.postgres);
            health = [probe = std::make_shared<zorv::backend::PgProbe>(config.postgres)] {
                return probe->check();
            };
        }
        const auto makeHost = [&config, changes]() {
            auto host =
                std::make_unique<zorv::backend::BackendHost>(openStores(config, changes), config.settings);
            host->setAllowedProjects(config.projects);
            host->setInstaller([&config](zorv::backend::Backend& backend) {
                zorv::backend::installServerFunctions(backend, config);
            });
            return host;
        };
        return std::make_unique<zorv::backend::BackendServer>(makeHost, limits, health);
    } catch (const std::exception& e) {
        qCritical().noquote() << "Cannot open the store:" << e.what();
        return nullptr;
    }
}

// Listens for the game's WebSocket and, when it has a port, HTTP; false, the fault logged, when a
// port or the address cannot be had.
bool startListening(zorv::backend::BackendServer& server, const ServerConfig& config) {
    const QHostAddress address(QString::fromStdString(config.listen));
    if (address.isNull() || config.port < 0 || config.port > 65535 ||
        !server.listen(address, static_cast<quint16>(config.port))) {
        qCritical().noquote() << "Cannot listen on" << QString::fromStdString(config.listen) << config.port;
        return false;
    }
    if (config.httpPort > 0 &&
        (config.httpPort > 65535 || !server.listenHttp(address, static_cast<quint16>(config.httpPort)))) {
        qCritical().noquote() << "Cannot listen for HTTP on" << QString::fromStdString(config.listen)
                              << config.httpPort;
        return false;
    }
    qInfo().noquote() << "Backend listening on" << address.toString() + ":" + QString::number(server.port())
                      << (config.httpPort > 0 ? "and HTTP " + QString::number(server.httpPort()) : QString())
                      << "with its store in"
                      << (config.storeKind == "postgres" ? QStringLiteral("PostgreSQL")
                                                         : QString::fromStdString(config.sqliteFolder))
                      << "on" << server.workerCount() << "request threads";
    return true;
}
} // namespace

// The backend server for several devices on one network, or several servers on one PostgreSQL:
//   zorv_backend_server [--config server.json] [--data folder | --postgres "host=... dbname=..."]
//                       [--port 8765] [--http-port 8766] [--listen 0.0.0.0] [--projects a,b] [--neutral]
//                       [--workers n] [--trusted-proxies 127.0.0.1,10.0.0.0/8]
int main(int argc, char* argv[]) {
    ServerApplication app(argc, argv);
    raiseDescriptorLimit();
    QCoreApplication::setApplicationName(QStringLiteral("zorv_backend_server"));
    auto config = configuration(app);
    if (!config) return 2;
    findContent(*config);
    const auto server = openServer(*config);
    if (!server || !startListening(*server, *config)) return 1;
    return QCoreApplication::exec();
}
