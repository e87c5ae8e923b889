#pragma once

// The same calls on every host a game talks to: its embedded backend, and the standalone server on
// SQLite and on the test program's shared PostgreSQL cluster. A suite derives from HostUnderTest,
// installs its mode's functions in SetUp, and talks to the host through client(), signIn() and
// call(); its tests run once per host.

#include "pgtestcluster.h"

#include "backend/backenddatabase.h"
#include "backend/backendhost.h"
#include "backend/server/backendserver.h"
#include "cloud/embeddedtransport.h"
#include "cloud/remotetransport.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorv::test {

// A store that counts the documents it is asked to read (one document, a collection, a page):
// what a call costs the store, whatever store it is.
template <typename Base> class CountingStore : public Base {
public:
    template <typename... Args>
    explicit CountingStore(std::shared_ptr<std::atomic<long>> reads, Args&&... args)
        : Base(std::forward<Args>(args)...)
        , m_reads(std::move(reads)) {}

    std::optional<backend::StoredDocument> document(const std::string& path) override {
        ++*m_reads;
        return Base::document(path);
    }
    std::vector<backend::StoredDocument> documents(const std::string& parent) override {
        ++*m_reads;
        return Base::documents(parent);
    }
    std::vector<backend::StoredDocument> documentsAfter(const std::string& parent,
                                                        const backend::StoredDocument* after,
                                                        std::size_t limit) override {
        ++*m_reads;
        return Base::documentsAfter(parent, after, limit);
    }

private:
    std::shared_ptr<std::atomic<long>> m_reads;
};

enum class Host { Embedded, ServerSqlite, ServerPostgres };

inline const auto kEveryHost = ::testing::Values(Host::Embedded, Host::ServerSqlite, Host::ServerPostgres);

// The test name of each host. Suites named the SQLite server differently ("Server", "Remote", ...)
// before they shared this fixture; each keeps its own word so that its test names stay the same.
struct HostName {
    const char* sqliteServer = "ServerSqlite";
    std::string operator()(const ::testing::TestParamInfo<Host>& info) const {
        switch (info.param) {
        case Host::Embedded:
            return "Embedded";
        case Host::ServerSqlite:
            return sqliteServer;
        case Host::ServerPostgres:
            return "ServerPostgres";
        }
        return "Unknown";
    }
};

class HostUnderTest : public ::testing::TestWithParam<Host> {
protected:
    // Each test has a project of its own (the PostgreSQL cluster is shared by the whole program):
    // `projectPrefix` and 16 random hex digits.
    explicit HostUnderTest(const char* projectPrefix = "h")
        : project(QStringLiteral("%1%2")
                      .arg(QLatin1String(projectPrefix))
                      .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))) {}

    // Makes the host with `installer` registering each project's functions, and for the server
    // hosts a server listening on a loopback port. False when the test cannot go on: skipped
    // without PostgreSQL, or failed when the server does not listen.
    [[nodiscard]] bool install(backend::BackendHost::Installer installer) {
        start(std::move(installer));
        return !IsSkipped() && !HasFatalFailure();
    }

    // One more device of a player, talking to the host as a game would.
    std::unique_ptr<cloud::Transport> client() {
        if (server) return std::make_unique<cloud::RemoteTransport>(serverUrl());
        return std::make_unique<cloud::EmbeddedTransport>(*host);
    }
    // Where the server hosts' server listens.
    QUrl serverUrl() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port())); }

    // The uid `player` signs in as through GameCenter; empty when the sign-in failed.
    QString signIn(cloud::Transport& transport, const QString& player) {
        std::optional<cloud::AuthUser> out;
        bool done = false;
        transport.signInWithGameCenter(project, cloud::GameCenterCredential{player, player, {}},
                                       [&](const std::optional<cloud::AuthUser>& user, const QString&) {
                                           out = user;
                                           done = true;
                                       });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return out ? out->uid : QString();
    }

    // The answer of function `name` called as `uid`; Json() when refused (a failure of the test as
    // well where the suite sets everyCallSucceeds).
    backend::Json call(cloud::Transport& transport, const QString& uid, const QString& name,
                       const backend::Json& payload) {
        std::optional<backend::CallResult> out;
        transport.callFunction(project, {}, name, payload, uid,
                               [&](const backend::CallResult& r) { out = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 5000));
        if (everyCallSucceeds) {
            EXPECT_TRUE(out && out->ok()) << name.toStdString();
        }
        return out && out->ok() ? out->data() : backend::Json();
    }

    const QString project;
    // Set before install(): the host's stores count their reads here.
    std::shared_ptr<std::atomic<long>> documentReads;
    // Suites whose calls are all meant to be answered set this: a refusal then fails the test.
    bool everyCallSucceeds = false;
    std::unique_ptr<backend::BackendHost> host;
    std::unique_ptr<backend::BackendServer> server;

private:
    std::unique_ptr<backend::BackendHost> countingClusterHost() const {
        const std::string connection = sharedCluster().connection().toStdString();
        auto changes = std::make_shared<backend::PgChangeHub>(connection);
        return std::make_unique<backend::BackendHost>(
            [connection, changes,
             reads = documentReads](const std::string& id) -> std::unique_ptr<backend::Store> {
                return std::make_unique<CountingStore<backend::PgStore>>(
                    reads, backend::PgStore::openSession(connection), id, changes);
            });
    }

    void start(backend::BackendHost::Installer installer) {
        if (GetParam() == Host::ServerPostgres) {
            if (!sharedClusterUp())
                GTEST_SKIP() << "no PostgreSQL: " << sharedCluster().error().toStdString();
            host = documentReads ? countingClusterHost() : sharedClusterHost();
        } else if (documentReads) {
            host = std::make_unique<backend::BackendHost>(
                [reads = documentReads](const std::string&) -> std::unique_ptr<backend::Store> {
                    return std::make_unique<CountingStore<backend::BackendDatabase>>(reads, std::string());
                });
        } else {
            host = std::make_unique<backend::BackendHost>(std::string());
        }
        // The server watches the changes of the projects it serves.
        host->setAllowedProjects({project.toStdString()});
        host->setInstaller(std::move(installer));
        if (GetParam() != Host::Embedded) {
            server = std::make_unique<backend::BackendServer>(*host);
            ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
        }
    }
};

} // namespace zorv::test
