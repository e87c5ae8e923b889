#include "benchhost.h"

#include "backend/backenddatabase.h"
#include "backend/pgstore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace zorv::bench {

BenchHost::BenchHost(bool postgres) {
    if (postgres && !cluster.start()) {
        std::fprintf(stderr, "no PostgreSQL: %s\n", cluster.error().toLocal8Bit().constData());
        return;
    }
    open(postgres ? cluster.connection().toStdString() : std::string());
}

BenchHost::BenchHost(const std::string& postgresConnection) {
    open(postgresConnection);
}

void BenchHost::open(const std::string& connection) {
    backend::BackendHost::StoreFactory stores;
    if (!connection.empty()) {
        stores = [connection](const std::string& id) -> std::unique_ptr<backend::Store> {
            return std::make_unique<backend::PgStore>(connection, id);
        };
    } else {
        const std::string dir = folder.path().toStdString();
        stores = [dir](const std::string& id) -> std::unique_ptr<backend::Store> {
            return std::make_unique<backend::BackendDatabase>(
                (std::filesystem::path(dir) / backend::BackendHost::fileNameFor(id)).string());
        };
    }
    host = std::make_unique<backend::BackendHost>(stores);
    host->setAllowedProjects({kProject});
    host->setInstaller([](backend::Backend& b) {
        using backend::Access;
        b.rules().add({"players/{owner}", Access::Owner, Access::Owner, Access::Owner, Access::Owner});
        b.rules().add({"trades/*", Access::Paired, Access::Paired, Access::Server, Access::Paired});
    });
    server = std::make_unique<backend::BackendServer>(*host);
    if (!server->listen()) server.reset();
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

} // namespace zorv::bench
