// Calls that only read run as reads on PostgreSQL (one statement sent alone, or a read-only
// snapshot without predicate locks), and whatever a call that began as a read goes on to write is
// still checked as serializable against other servers.
#include "pgtestcluster.h"

#include "backend/backend.h"
#include "backend/documentstore.h"
#include "backend/pgstore.h"

#include <QRandomGenerator>

#include <pqxx/pqxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <thread>

using namespace zorv;
using backend::CallResult;
using backend::Json;

namespace {

std::string randomProject() {
    return QStringLiteral("u%1")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .toStdString();
}

// Two servers' backends on one project of the shared cluster.
struct TwoServers {
    std::string project = randomProject();
    backend::Backend a{
        std::make_unique<backend::PgStore>(test::sharedCluster().connection().toStdString(), project)};
    backend::Backend b{
        std::make_unique<backend::PgStore>(test::sharedCluster().connection().toStdString(), project)};
};

std::int64_t numberOf(backend::Backend& on, const std::string& path) {
    const auto doc = on.documents().get(path);
    return doc ? doc->value("n", std::int64_t{-1}) : -1;
}

} // namespace

TEST(ReadUnits, SnapshotsTellWhichTransactionsTheySaw) {
    const auto snapshot = backend::StoreSnapshot::parse("10:20:12,15");
    ASSERT_TRUE(snapshot);
    const std::vector<std::pair<std::int64_t, bool>> cases{{9, true},   {10, true}, {12, false}, {13, true},
                                                           {15, false}, {19, true}, {20, false}, {25, false}};
    for (const auto& [txid, seen] : cases)
        EXPECT_EQ(snapshot->sees(txid), seen) << txid;
    EXPECT_TRUE(backend::StoreSnapshot::parse("7:7:"));
    for (const char* bad : {"", "7", "7:", "x:9:", "9:7:", "7:9:8,y"})
        EXPECT_FALSE(backend::StoreSnapshot::parse(bad)) << bad;
}

// A read that makes more than one statement reads them all from one snapshot: another server's
// commit between them is seen by none or by all, not by the second alone.
TEST(ReadUnits, AReadOfSeveralRecordsSeesAnotherServersCommitWholeOrNotAtAll) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    TwoServers servers;
    const auto setPair = [&](std::int64_t n) {
        backend::runRetrying(servers.b.store(), [&] {
            servers.b.documents().set("pair/first", Json{{"n", n}});
            servers.b.documents().set("pair/second", Json{{"n", n}});
        });
    };
    setPair(0);
    int attempts = 0;
    servers.a.functions().add("readPair", [&](const Json&, const backend::CallerContext&) {
        const auto first = numberOf(servers.a, "pair/first");
        // The other server moves both records on between this call's two reads, in its first
        // two runs (a read sent alone, then a read unit).
        if (attempts < 2) setPair(10 + attempts);
        ++attempts;
        const auto second = numberOf(servers.a, "pair/second");
        return CallResult::success(Json{{"first", first}, {"second", second}});
    });
    const auto result = servers.a.call("readPair", Json::object());
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result.data()["first"], result.data()["second"]) << result.data().dump();
    EXPECT_EQ(attempts, 2) << "a read sent alone, then the same as a read unit on one snapshot";
}

// Write skew: each server's call takes a duty only when nobody has one. Both calls begin as
// reads, read that nobody has, and then write: the rule holds only because the write runs again
// as a serializable unit, and one of the two then sees the other's duty.
TEST(ReadUnits, ACallThatBeganAsAReadAndWritesIsSerializableAgainstAnotherServer) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    TwoServers servers;
    servers.a.documents().set("duty/x", Json{{"on", false}});
    servers.a.documents().set("duty/y", Json{{"on", false}});
    // Each call waits after its reads until the other has read as often: the two runs of each
    // kind overlap, as on two busy servers.
    std::atomic<int> arrivals[2] = {0, 0};
    const auto takeDuty = [&](backend::Backend& on, int me, const std::string& mine) {
        return [&on, &arrivals, me, mine](const Json&, const backend::CallerContext&) {
            const bool anyOn = on.documents().get("duty/x")->value("on", false) ||
                               on.documents().get("duty/y")->value("on", false);
            const int round = ++arrivals[me];
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (arrivals[1 - me] < round && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (anyOn) return CallResult::success(false);
            on.documents().set("duty/" + mine, Json{{"on", true}});
            return CallResult::success(true);
        };
    };
    servers.a.functions().add("takeDuty", takeDuty(servers.a, 0, "x"));
    servers.b.functions().add("takeDuty", takeDuty(servers.b, 1, "y"));
    CallResult onA = CallResult::success(nullptr), onB = CallResult::success(nullptr);
    std::thread other([&] {
        onB = servers.b.call("takeDuty", Json::object());
        arrivals[1] = INT_MAX / 2;
    });
    onA = servers.a.call("takeDuty", Json::object());
    arrivals[0] = INT_MAX / 2;
    other.join();
    ASSERT_TRUE(onA.ok()) << onA.error().message;
    ASSERT_TRUE(onB.ok()) << onB.error().message;
    EXPECT_NE(onA.data().get<bool>(), onB.data().get<bool>()) << "exactly one took the duty";
    const bool x = servers.a.documents().get("duty/x")->value("on", false);
    const bool y = servers.a.documents().get("duty/y")->value("on", false);
    EXPECT_NE(x, y) << "never both on";
}

// A mode's own table written after a read: PostgreSQL refuses the write in the read unit, and the
// call runs again as a unit that may write, which writes once.
TEST(ReadUnits, AWriteToAModesTableAfterAReadRunsOnceAsAWriter) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    TwoServers servers;
    servers.a.store().createTables({{"CREATE TABLE IF NOT EXISTS Visits (n INTEGER)",
                                     "CREATE TABLE IF NOT EXISTS @.visits (n BIGINT)"}});
    static constexpr backend::TableStatement kCount{"SELECT count(*) FROM Visits",
                                                    "SELECT count(*)::bigint FROM @.visits"};
    static constexpr backend::TableStatement kVisit{"INSERT INTO Visits (n) VALUES (?)",
                                                    "INSERT INTO @.visits (n) VALUES ($1)"};
    int runs = 0;
    servers.a.functions().add("visit", [&](const Json&, const backend::CallerContext&) {
        ++runs;
        const auto before = servers.a.store().run(kCount, {}).rows.at(0).integer(0);
        servers.a.store().run(kVisit, {before + 1});
        return CallResult::success(before + 1);
    });
    for (int i = 1; i <= 2; ++i) {
        const auto result = servers.a.call("visit", Json::object());
        ASSERT_TRUE(result.ok()) << result.error().message;
        EXPECT_EQ(result.data(), i);
    }
    EXPECT_EQ(servers.b.store().run(kCount, {}).rows.at(0).integer(0), 2) << "each call wrote once";
    EXPECT_EQ(runs, 4)
        << "the first call ran as a read alone, as a read unit, then as a writer; the second as a writer";
}

// A window of a collection reads its documents with the snapshot of that read: a write the read
// saw is not shown again from its notice (here: moved out of the window by a later write the
// read saw too), and one that came after the read comes in from its notice alone.
TEST(ReadUnits, AWindowTellsTheWritesItsReadSawFromTheOnesThatCameLater) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string connection = test::sharedCluster().connection().toStdString();
    const std::string project = randomProject();
    backend::PgStore listening(connection, project), writing(connection, project);
    backend::DocumentStore heard(listening), written(writing);
    written.set("log/a", Json{{"date", 5}});
    written.set("log/b", Json{{"date", 6}});
    written.set("log/d", Json{{"date", 10}});
    written.set("log/d", Json{{"date", 1}});
    std::vector<backend::ListenerEvent> events;
    heard.listen(
        "log", [&](const backend::ListenerEvent& e) { events.push_back(e); }, {},
        backend::DocumentStore::Query{"date", true, 2});
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].changes.size(), 2u);
    EXPECT_EQ(events[0].changes[0].path, "log/b");
    EXPECT_EQ(events[0].changes[1].path, "log/a");
    const auto pollFor = [&](std::chrono::milliseconds time) {
        const auto until = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < until) {
            heard.pollChanges();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    pollFor(std::chrono::milliseconds(300));
    EXPECT_EQ(events.size(), 1u) << "the notices of writes the first read saw change nothing";

    written.set("log/e", Json{{"date", 20}});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (events.size() < 2 && std::chrono::steady_clock::now() < until) {
        heard.pollChanges();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(events.size(), 2u);
    ASSERT_EQ(events[1].changes.size(), 2u);
    EXPECT_EQ(events[1].changes[0].type, backend::ChangeType::Added);
    EXPECT_EQ(events[1].changes[0].path, "log/e");
    EXPECT_EQ(events[1].changes[1].type, backend::ChangeType::Removed);
    EXPECT_EQ(events[1].changes[1].path, "log/a");
}

// The shared cluster runs with PostgreSQL's defaults: the advice names the exact settings.
TEST(PredicateLockLimits, DefaultLimitsAreReportedWithTheSettingsToRaise) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const auto advice =
        backend::PgStore::predicateLockAdvice(test::sharedCluster().connection().toStdString());
    ASSERT_TRUE(advice);
    EXPECT_NE(advice->find("max_pred_locks_per_relation = -2"), std::string::npos) << *advice;
    EXPECT_NE(advice->find("ALTER SYSTEM SET max_pred_locks_per_relation = 4096;"), std::string::npos)
        << *advice;
    EXPECT_NE(advice->find("ALTER SYSTEM SET max_pred_locks_per_page = 64;"), std::string::npos) << *advice;
    EXPECT_NE(advice->find("SELECT pg_reload_conf();"), std::string::npos) << *advice;
}

// After the store's session was lost, a window starts over from a fresh read, and moves on from
// what that read showed, not from the window it held before.
TEST(ReadUnits, AWindowMovesOnFromItsFreshReadAfterTheSessionWasLost) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    const std::string connection = test::sharedCluster().connection().toStdString();
    const std::string project = randomProject();
    backend::PgStore listening(connection, project), writing(connection, project);
    backend::DocumentStore heard(listening), written(writing);
    written.set("log/a", Json{{"date", 5}});
    written.set("log/b", Json{{"date", 6}});
    std::vector<backend::ListenerEvent> events;
    heard.listen(
        "log", [&](const backend::ListenerEvent& e) { events.push_back(e); }, {},
        backend::DocumentStore::Query{"date", true, 2});
    ASSERT_EQ(events.size(), 1u);
    {
        pqxx::connection admin(connection);
        pqxx::nontransaction q(admin);
        // The listening store's session: the last statement it ran read this project's schema.
        const auto ended =
            q.exec_params("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <>"
                          " pg_backend_pid() AND position($1 in query) > 0 AND query LIKE '%taken%'",
                          "p_" + project);
        ASSERT_EQ(ended.size(), 1u);
    }
    // Meanwhile the window's newest comes: the fresh read shows c and b.
    written.set("log/c", Json{{"date", 10}});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (events.size() < 2 && std::chrono::steady_clock::now() < until) {
        try {
            heard.pollChanges();
        } catch (const backend::StoreUnavailable&) {
            // Made again at a later poll.
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[1].initial);
    // d comes between c and b: b leaves the window (a was never in the fresh one).
    written.set("log/d", Json{{"date", 7}});
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (events.size() < 3 && std::chrono::steady_clock::now() < later) {
        heard.pollChanges();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(events.size(), 3u);
    ASSERT_EQ(events[2].changes.size(), 2u);
    EXPECT_EQ(events[2].changes[0].type, backend::ChangeType::Added);
    EXPECT_EQ(events[2].changes[0].path, "log/d");
    EXPECT_EQ(events[2].changes[1].type, backend::ChangeType::Removed);
    EXPECT_EQ(events[2].changes[1].path, "log/b");
}

// A collection read a page at a time gives what one listing gives, in the same order, on both
// stores: each page starts after the last document of the one before, whatever was removed,
// replaced or added to another collection meanwhile.
TEST(DocumentPages, PagesFollowTheListingAndSkipNothing) {
    std::vector<std::unique_ptr<backend::Backend>> backends;
    backends.push_back(std::make_unique<backend::Backend>(""));
    if (test::sharedClusterUp()) backends.push_back(test::sharedClusterBackend(randomProject()));
    for (auto& on : backends) {
        auto& docs = on->documents();
        for (const char* id : {"e", "b", "x", "a", "d", "c", "f"}) {
            docs.set(std::string("queue/") + id, Json{{"id", id}});
            docs.set(std::string("other/") + id, Json{{"id", id}});
        }
        docs.remove("queue/x");
        docs.set("queue/b", Json{{"id", "b"}, {"again", true}}); // a write keeps its place
        const auto all = docs.list("queue");
        ASSERT_EQ(all.size(), 6u);
        for (const std::size_t size :
             {std::size_t{1}, std::size_t{2}, std::size_t{4}, std::size_t{6}, std::size_t{10}}) {
            std::vector<std::string> paged;
            std::optional<backend::StoredDocument> last;
            for (;;) {
                const auto page = docs.page("queue", last ? &*last : nullptr, size);
                ASSERT_LE(page.size(), size);
                for (const auto& doc : page)
                    paged.push_back(doc.path);
                if (page.size() < size) break;
                last = page.back();
            }
            std::vector<std::string> listed;
            for (const auto& doc : all)
                listed.push_back(doc.path);
            EXPECT_EQ(paged, listed) << "pages of " << size;
        }
        EXPECT_TRUE(docs.page("queue", nullptr, 0).empty());
        EXPECT_TRUE(docs.page("queue/e", nullptr, 5).empty()) << "a document is no collection";
        EXPECT_EQ(docs.page("queue", nullptr, 1).at(0).data, Json({{"id", "e"}}));
    }
}

// A function that wrote once (a stale record refreshed) reads as a read again a few calls later,
// and one that always writes is not tried as a read at every call.
TEST(ReadUnits, AFunctionThatWroteOnceGoesBackToReadingAndOneThatAlwaysWritesStaysAWriter) {
    if (!test::sharedClusterUp())
        GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
    TwoServers servers;
    auto& on = servers.a;
    on.store().createTables(
        {{"CREATE TABLE IF NOT EXISTS Probe (n INTEGER)", "CREATE TABLE IF NOT EXISTS @.probe (n BIGINT)"}});
    // How the run that answered ran, as PostgreSQL says.
    static constexpr backend::TableStatement kIsolation{
        "SELECT 'serializable'", "SELECT current_setting('transaction_isolation') FROM (SELECT count(*) FROM "
                                 "@.probe) p"};
    on.documents().set("stale/flag", Json{{"write", false}});
    int runs = 0;
    on.functions().add("refresh", [&](const Json& payload, const backend::CallerContext&) {
        ++runs;
        (void)on.documents().get("stale/flag");
        const auto isolation = on.store().run(kIsolation, {}).rows.at(0).text(0);
        if (payload.value("write", false)) on.documents().set("stale/written", Json{{"at", runs}});
        return CallResult::success(isolation);
    });
    const auto refresh = [&](bool write) {
        const auto result = on.call("refresh", Json{{"write", write}});
        EXPECT_TRUE(result.ok()) << result.error().message;
        return result.ok() ? result.data().get<std::string>() : std::string();
    };
    EXPECT_EQ(refresh(false), "repeatable read");
    EXPECT_EQ(refresh(true), "serializable");
    std::vector<std::string> after;
    for (int i = 0; i < 20; ++i)
        after.push_back(refresh(false));
    const auto firstRead = std::find(after.begin(), after.end(), "repeatable read");
    EXPECT_LE(firstRead - after.begin(), 4) << "back to reading within a few calls";
    EXPECT_TRUE(
        std::all_of(firstRead, after.end(), [](const std::string& s) { return s == "repeatable read"; }));

    runs = 0;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(refresh(true), "serializable");
    EXPECT_LE(runs, 108) << "a function that always writes is tried as a read now and then only";
}
