#pragma once

// The one throwaway PostgreSQL cluster of a test program: started by the first test that needs
// it, stopped when the program's tests end.

#include "pgcluster.h"

#include "backend/backend.h"
#include "backend/backendhost.h"
#include "backend/pgstore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zorv::test {

inline PgCluster& sharedCluster() {
    static PgCluster instance;
    return instance;
}

// False (the reason in sharedCluster().error()) when PostgreSQL is not installed or does not start.
inline bool sharedClusterUp() {
    static const bool started = sharedCluster().start();
    return started;
}

// A backend on `project` of the shared cluster (started first with sharedClusterUp).
inline std::unique_ptr<backend::Backend> sharedClusterBackend(const std::string& project) {
    return std::make_unique<backend::Backend>(
        std::make_unique<backend::PgStore>(sharedCluster().connection().toStdString(), project));
}

// A host whose every project lives in the shared cluster (started first with sharedClusterUp),
// hearing the projects' changes as the server binary does: through one listening connection.
inline std::unique_ptr<backend::BackendHost> sharedClusterHost() {
    const std::string connection = sharedCluster().connection().toStdString();
    auto changes = std::make_shared<backend::PgChangeHub>(connection);
    return std::make_unique<backend::BackendHost>(
        [connection, changes](const std::string& id) -> std::unique_ptr<backend::Store> {
            return std::make_unique<backend::PgStore>(backend::PgStore::openSession(connection), id, changes);
        });
}

namespace detail {
class SharedClusterEnvironment : public ::testing::Environment {
public:
    void TearDown() override { sharedCluster().stop(); }
};
inline ::testing::Environment* const kSharedClusterEnvironment =
    ::testing::AddGlobalTestEnvironment(new SharedClusterEnvironment);
} // namespace detail

} // namespace zorv::test
