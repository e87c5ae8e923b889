#pragma once

#include "pgcluster.h"

#include "backend/server/backendserver.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace zorv::bench {

inline const std::string kProject = "bench";

// One server on a SQLite folder or a throwaway PostgreSQL cluster, with rows that let each player
// write and read its own document and the pairs of a "trades" document.
struct BenchHost {
    explicit BenchHost(bool postgres);
    // On a cluster that runs already (empty: a SQLite folder of its own).
    explicit BenchHost(const std::string& postgresConnection);
    bool ok() const { return server != nullptr; }

    void open(const std::string& postgresConnection);

    QTemporaryDir folder;
    test::PgCluster cluster;
    std::unique_ptr<backend::BackendHost> host;
    std::unique_ptr<backend::BackendServer> server;
};

// Milliseconds: the median and the 99th percentile.
double percentile(std::vector<double> values, double fraction);

} // namespace zorv::bench
