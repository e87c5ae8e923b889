// What a client's read costs counts the documents it reads, not the store's size: a query or a
// listener of a collection read by pairing reads the caller's documents through the index of the
// players each names, and one whose answer would need more than a read may take is refused. Each
// case runs on SQLite and on PostgreSQL, on a store with many rows beside the caller's own.
#include "testsupport.h"

#include "pgtestcluster.h"

#include "backend/backend.h"
#include "backend/backenddatabase.h"
#include "backend/pgstore.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

using namespace zorv;
using backend::Access;
using backend::Backend;
using backend::CallResult;
using backend::DocumentStore;
using backend::Json;

namespace {

enum class StoreKind { Sqlite, Postgres };

// Beside the caller's own: pairings of other players, and lines everyone may read.
constexpr int kOthers = 1500;
constexpr int kLines = 1200;
const std::string kAnn = "ann";

class ReadCost : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (postgres() && !test::sharedClusterUp())
            GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
        m_project = QStringLiteral("r%1")
                        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                        .toStdString();
    }

    bool postgres() const { return GetParam() == StoreKind::Postgres; }
    std::string sqliteFile() const { return m_dir.filePath(QStringLiteral("reads.sqlite")).toStdString(); }

    std::unique_ptr<backend::Store> openStore() const {
        if (postgres())
            return std::make_unique<backend::PgStore>(test::sharedCluster().connection().toStdString(),
                                                      m_project);
        return std::make_unique<backend::BackendDatabase>(sqliteFile());
    }

    std::unique_ptr<Backend> open() const {
        auto backend = std::make_unique<Backend>(openStore());
        auto& rules = backend->rules();
        rules.add({"TResp3/*", Access::Server, Access::Server, Access::Paired, Access::Paired});
        rules.add({"TMatch/*", Access::Server, Access::Server, Access::Server, Access::Paired});
        rules.add({"TradeLevels/{owner}", Access::Server, Access::Server, Access::Server, Access::Owner});
        rules.add({"Rooms/*/Lines/*", Access::Server, Access::Server, Access::Server, Access::Checked,
                   [](const std::string&, const std::vector<std::string>&) { return true; }});
        return backend;
    }

    // The caller's three responses and two matches among many of other players, his trade level
    // among theirs, and a long room everyone reads.
    void fill(Backend& backend) const {
        auto& docs = backend.documents();
        backend::StoreTransaction unit(backend.store());
        for (int i = 0; i < kOthers; ++i) {
            const std::string a = "p" + std::to_string(i), b = "q" + std::to_string(i);
            docs.set("TResp3/o" + std::to_string(i), Json{{"players", {a, b}}, {"at", i}});
            if (i % 3 == 0) docs.set("TMatch/o" + std::to_string(i), Json{{"players", {a, b}}, {"at", i}});
            if (i % 5 == 0) docs.set("TradeLevels/" + a, Json{{"level", 1}});
            if (i == kOthers / 2) {
                for (int r = 0; r < 3; ++r)
                    docs.set("TResp3/ann" + std::to_string(r), Json{{"players", {kAnn, b}}, {"at", i + r}});
                docs.set("TMatch/ann0", Json{{"players", {a, kAnn}}, {"at", 5}});
                docs.set("TMatch/ann1", Json{{"players", {kAnn, b}}, {"at", 9}});
                docs.set("TradeLevels/ann", Json{{"level", 3}});
            }
        }
        for (int i = 0; i < kLines; ++i)
            docs.set("Rooms/r1/Lines/l" + std::to_string(i), Json{{"date", i}});
        unit.commit();
    }

    struct Cost {
        std::int64_t documents = 0;
        // Rows PostgreSQL itself read of the documents and their index (-1 on SQLite).
        std::int64_t rows = -1;
    };

    // What `read` costs: the documents the store gave, and on PostgreSQL the rows it read to give
    // them (in one unit).
    Cost measure(Backend& backend, const std::function<void()>& read) const {
        auto& store = backend.store();
        // PostgreSQL's counts of this session not yet sent to its statistics: they only grow
        // within a unit.
        const auto rowsRead = [&] {
            return store
                .run({"SELECT 0", "SELECT coalesce(sum(seq_tup_read + coalesce(idx_tup_fetch, 0)), 0)::bigint"
                                  " FROM pg_stat_xact_user_tables WHERE relid IN ('@.documents'::regclass,"
                                  " '@.document_readers'::regclass)"},
                     {})
                .rows.at(0)
                .integer(0);
        };
        Cost cost;
        backend::StoreTransaction unit(store);
        const auto rowsBefore = postgres() ? rowsRead() : 0;
        const auto before = store.documentsRead();
        read();
        cost.documents = store.documentsRead() - before;
        if (postgres()) cost.rows = rowsRead() - rowsBefore;
        unit.commit();
        return cost;
    }

    QTemporaryDir m_dir;
    std::string m_project;
};

// A query's or a first snapshot's answer as the table reads it: the paths, or the refusal's code.
std::string summary(const CallResult& result) {
    if (!result.ok()) return "refused " + result.error().code;
    std::string out;
    for (const auto& doc : result.data()["documents"])
        out += (out.empty() ? "" : " ") + doc["id"].get<std::string>();
    return out;
}

std::string summary(const std::optional<backend::FunctionError>& error, const backend::ListenerEvent& first) {
    if (error) return "refused " + error->code;
    std::string out;
    for (const auto& change : first.changes)
        out += (out.empty() ? "" : " ") + change.path.substr(change.path.rfind('/') + 1);
    return out;
}

TEST_P(ReadCost, AReadCostsTheCallersDocumentsAtMostWhateverTheCollectionHolds) {
    auto backend = open();
    fill(*backend);
    const auto query = [&](const std::string& collection, DocumentStore::Query q) {
        return summary(backend->clientQuery(kAnn, collection, q));
    };
    const auto listen = [&](const std::string& collection, DocumentStore::Query window) {
        backend::ListenerEvent first;
        DocumentStore::ListenerId id = 0;
        const auto error = backend->clientListen(
            kAnn, collection, [&](const backend::ListenerEvent& e) { first = e; }, id, window);
        backend->documents().unlisten(id);
        return summary(error, first);
    };
    const std::string refused = "refused failed-precondition";
    struct Case {
        const char* read;
        std::function<std::string()> run;
        std::string answer;
        std::int64_t mostDocuments;
    };
    const Case cases[] = {
        {"query TResp3, limit 10",
         [&] {
             return query("TResp3", {"", false, 10});
         },
         "ann0 ann1 ann2", 3},
        {"query TResp3, limit 1",
         [&] {
             return query("TResp3", {"", false, 1});
         },
         "ann0", 1},
        {"query TResp3, no limit", [&] { return query("TResp3", {}); }, "ann0 ann1 ann2", 3},
        {"query TResp3 by a field no document has, limit 10",
         [&] {
             return query("TResp3", {"none", false, 10});
         },
         "ann0 ann1 ann2", 3},
        {"query TMatch by a field, newest first, limit 1",
         [&] {
             return query("TMatch", {"at", true, 1});
         },
         "ann1", 2},
        {"first snapshot of a listen of TMatch", [&] { return listen("TMatch", {}); }, "ann0 ann1", 2},
        {"first snapshot of a windowed listen of TResp3 by a field no document has",
         [&] {
             return listen("TResp3", {"none", true, 10});
         },
         "ann0 ann1 ann2", 3},
        {"query of TradeLevels, of which one's own document alone is readable",
         [&] { return query("TradeLevels", {}); }, refused, 0},
        {"listen of TradeLevels", [&] { return listen("TradeLevels", {}); }, refused, 0},
        {"query of a long room's first lines",
         [&] {
             return query("Rooms/r1/Lines", {"", false, 3});
         },
         "l0 l1 l2", 3},
        {"query of a long room's lines by date",
         [&] {
             return query("Rooms/r1/Lines", {"date", true, 3});
         },
         refused, DocumentStore::kMaxRead + 1},
        {"query of a long room, no limit", [&] { return query("Rooms/r1/Lines", {}); }, refused,
         DocumentStore::kMaxRead + 1},
        {"listen of a long room, no window", [&] { return listen("Rooms/r1/Lines", {}); }, refused,
         DocumentStore::kMaxRead + 1},
    };
    for (const auto& c : cases) {
        std::string answer;
        const Cost cost = measure(*backend, [&] { answer = c.run(); });
        EXPECT_EQ(answer, c.answer) << c.read;
        EXPECT_LE(cost.documents, c.mostDocuments) << c.read;
        // Each document read comes through its index row (and, by pairing, its reader's row).
        if (postgres()) {
            EXPECT_LE(cost.rows, 2 * c.mostDocuments + 2) << c.read;
        }
    }
}

// A window whose order no document has cannot step by a change: it is read again as the window
// (the caller's documents), never the collection, and no other player's pairing moves it at all;
// once the listener is gone nothing reads again.
TEST_P(ReadCost, AWindowThatCannotStepIsReadAgainByItsWindowAlone) {
    auto writer = open();
    fill(*writer);
    auto listening = postgres() ? open() : nullptr;
    Backend& backend = listening ? *listening : *writer;
    std::set<std::string> shown;
    DocumentStore::ListenerId id = 0;
    ASSERT_FALSE(backend.clientListen(kAnn, "TResp3",
                                      [&](const backend::ListenerEvent& e) {
                                          for (const auto& change : e.changes)
                                              if (change.type == backend::ChangeType::Removed)
                                                  shown.erase(change.path);
                                              else
                                                  shown.insert(change.path);
                                      },
                                      id, {"none", false, 10}));
    ASSERT_EQ(shown.size(), 3u);
    const auto heard = [&](std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            backend.documents().pollChanges();
            if (shown.size() == count) return true;
            QThread::msleep(5);
        } while (std::chrono::steady_clock::now() < until);
        return false;
    };
    constexpr int kPairings = 40;
    const auto before = backend.store().documentsRead();
    const auto writerBefore = writer->store().documentsRead();
    for (int i = 0; i < kPairings; ++i)
        writer->documents().set("TResp3/n" + std::to_string(i), Json{{"players", {"x", "y"}}});
    writer->documents().set("TResp3/annNew", Json{{"players", {"y", kAnn}}});
    ASSERT_TRUE(heard(4));
    // On SQLite the listener is the writer's backend: each write reads its document back once.
    const auto writes = postgres() ? 0 : writer->store().documentsRead() - writerBefore;
    EXPECT_LE(backend.store().documentsRead() - before - (postgres() ? 0 : writes), 4 + 4)
        << "the caller's four documents, read again at most twice";

    backend.documents().unlisten(id);
    const auto closed = backend.store().documentsRead();
    for (int i = 0; i < 10; ++i)
        writer->documents().set("TResp3/ann" + std::to_string(10 + i), Json{{"players", {kAnn}}});
    QThread::msleep(100);
    backend.documents().pollChanges();
    const auto after = backend.store().documentsRead() - closed;
    EXPECT_EQ(after, postgres() ? 0 : 10) << "nothing is read for a listener that is gone";
}

// The index follows every write of a document: a player it names no more, or a document removed,
// is no longer read for him, whether it named players before or not.
TEST_P(ReadCost, TheIndexOfThePlayersFollowsEveryWrite) {
    auto backend = open();
    auto& docs = backend->documents();
    const auto reads = [&](const std::string& player) {
        return summary(backend->clientQuery(player, "TMatch", {}));
    };
    docs.set("TMatch/m1", Json{{"at", 1}});
    docs.set("TMatch/m1", Json{{"players", {kAnn, "bob"}}});
    docs.set("TMatch/m2", Json{{"players", {"bob"}}});
    EXPECT_EQ(reads(kAnn), "m1");
    EXPECT_EQ(reads("bob"), "m1 m2");
    docs.update("TMatch/m1", Json{{"players", {"bob", "cid"}}});
    docs.set("TMatch/m2", Json{{"at", 2}});
    EXPECT_EQ(reads(kAnn), "");
    EXPECT_EQ(reads("bob"), "m1");
    EXPECT_EQ(reads("cid"), "m1");
    docs.remove("TMatch/m1");
    const auto before = backend->store().documentsRead();
    EXPECT_EQ(reads("bob"), "");
    EXPECT_EQ(reads("cid"), "");
    EXPECT_EQ(backend->store().documentsRead(), before) << "nothing is left to read for them";
    // A document made under a fresh id is read for the players it names at once.
    const auto id = docs.add("TMatch", Json{{"players", {"dan"}}});
    ASSERT_TRUE(id);
    EXPECT_EQ(reads("dan"), *id);
}

// A store made before the index of the players documents name gets it filled from the documents
// there: a pairing stored then is read through it.
TEST_P(ReadCost, AStoreOfTheFormerSchemaIndexesThePlayersItsDocumentsName) {
    {
        auto backend = open();
        backend->documents().set("TMatch/old", Json{{"players", {kAnn, "bob"}}, {"at", 1}});
        backend->documents().set("TMatch/other", Json{{"players", {"cid", "dan"}}});
    }
    if (postgres()) {
        pqxx::connection admin(test::sharedCluster().connection().toStdString());
        pqxx::work w(admin);
        w.exec("DROP TABLE " + admin.quote_name("p_" + m_project) + ".document_readers");
        w.commit();
    } else {
        SQLite::Database db(sqliteFile(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE DocumentReaders");
        db.exec("PRAGMA user_version=2");
    }
    auto backend = open();
    EXPECT_EQ(summary(backend->clientQuery(kAnn, "TMatch", {})), "old");
    EXPECT_EQ(summary(backend->clientQuery("dan", "TMatch", {})), "other");
    EXPECT_EQ(summary(backend->clientQuery("eve", "TMatch", {})), "");
}

INSTANTIATE_TEST_SUITE_P(Stores, ReadCost, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) {
                             return info.param == StoreKind::Postgres ? std::string("PostgreSQL")
                                                                      : std::string("SQLite");
                         });

} // namespace
