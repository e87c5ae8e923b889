#pragma once

// The one throwaway PostgreSQL cluster of a test program: started by the first test that needs
// it, stopped when the program's tests end.

#include "pgcluster.h"

#include "backend/backend.h"
#include "backend/backendhost.h"
#include "backend/pgstore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <pqxx/pqxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// Ends the connection a server of the shared cluster hears `project`'s changes on, as a restart of
// the database ends it: the server listens again, and every listener of the project starts over
// with a fresh first snapshot, which holds what was written meanwhile. True once the server
// listens again (the test's event loop runs meanwhile, for a server in the test's process).
inline bool restartListeners(const std::string& project) {
    const std::string connection = sharedCluster().connection().toStdString();
    const std::string channel = backend::PgStore::channelFor(project);
    const auto listening = [&] {
        std::vector<int> pids;
        pqxx::connection admin(connection);
        pqxx::nontransaction w(admin);
        for (const auto& row : w.exec_params(
                 "SELECT pid FROM pg_stat_activity WHERE query LIKE 'LISTEN%' || $1 || '%'", channel))
            pids.push_back(row[0].as<int>());
        return pids;
    };
    const auto before = listening();
    if (before.empty()) return false;
    {
        pqxx::connection admin(connection);
        pqxx::nontransaction w(admin);
        for (const int pid : before)
            w.exec_params("SELECT pg_terminate_backend($1)", pid);
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const auto now = listening();
        if (!now.empty() && std::none_of(now.begin(), now.end(), [&](int pid) {
                return std::find(before.begin(), before.end(), pid) != before.end();
            }))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return false;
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
