// Two servers on one PostgreSQL: a write through one reaches a listener connected to the other.
#include "testsupport.h"

#include "pgcluster.h"
#include "serverprocess.h"

#include "backend/pgstore.h"
#include "backend/server/backendserver.h"
#include "cloud/remotetransport.h"
#include "evolutions/evolutionsmanager.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

TEST(TwoServers, AWriteThroughOneServerReachesAListenerOnTheOtherInCommitOrder) {
    test::PgCluster cluster;
    if (!cluster.start()) GTEST_SKIP() << "no PostgreSQL: " << cluster.error().toStdString();
    const QString project =
        QStringLiteral("m%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));

    // Server A: the shipped binary, with the game's functions (the camp writes its records).
    test::ServerProcess a;
    ASSERT_TRUE(a.start(cluster.connection(), project));

    // Server B: in this process, with a row that lets players read their own camp records.
    const std::string connection = cluster.connection().toStdString();
    backend::BackendHost host([connection](const std::string& id) -> std::unique_ptr<backend::Store> {
        return std::make_unique<backend::PgStore>(connection, id);
    });
    host.setAllowedProjects({project.toStdString()});
    host.setInstaller([](backend::Backend& backend) {
        using backend::Access;
        backend.rules().add(
            {"evoCamp/{owner}/groups/*", Access::Server, Access::Server, Access::Server, Access::Owner});
    });
    backend::BackendServer b(host);
    ASSERT_TRUE(b.listen());

    RemoteTransport throughA(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(a.port())));
    RemoteTransport throughB(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(b.port())));
    std::optional<AuthUser> ann, annOnB;
    throughA.signInWithGameCenter(project, {"G:ann", "Ann", {}},
                                  [&](const std::optional<AuthUser>& u, const QString&) { ann = u; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.has_value(); }, 5000));
    throughB.signInWithGameCenter(project, {"G:ann", "Ann", ann->secret},
                                  [&](const std::optional<AuthUser>& u, const QString&) { annOnB = u; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return annOnB.has_value(); }, 5000));
    ASSERT_EQ(annOnB->uid, ann->uid) << "one user on both servers";

    QList<DocumentSnapshot> seen;
    throughB.listen(project, "evoCamp/" + ann->uid + "/groups",
                    [&](const DocumentSnapshot& s) { seen.append(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1; }, 5000));
    ASSERT_TRUE(seen[0].error.isEmpty()) << seen[0].error.toStdString();

    std::vector<std::int64_t> groups;
    for (const auto& [id, minutes] : evolutions::campLevelMinutes(evolutions::EvolutionsManager()))
        if (groups.size() < 3) groups.push_back(id);
    ASSERT_EQ(groups.size(), 3u);
    // In reverse id order, so the order heard is the order written.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        std::optional<CallResult> started;
        throughA.callFunction(project, {}, "evoCampStart", Json{{"groupId", *it}}, ann->uid,
                              [&](const CallResult& r) { started = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 5000));
        ASSERT_TRUE(started->ok() && started->data()["res"] == 0) << started->data().dump();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 4; }, 5000)) << "heard " << seen.size() - 1;
    std::vector<std::int64_t> heard;
    for (qsizetype i = 1; i < seen.size(); ++i)
        for (const auto& change : seen[i].changes) {
            EXPECT_EQ(change.type, backend::ChangeType::Added);
            heard.push_back((*change.data)["groupId"].get<std::int64_t>());
        }
    EXPECT_EQ(heard, (std::vector<std::int64_t>(groups.rbegin(), groups.rend())));
}

} // namespace

// Two servers run a function for the same player at once: the one whose records changed under it
// runs again on the other's commit, so neither update is lost (nor a reward claimed twice).
TEST(TwoServers, AFunctionThatRacesAnotherServersCommitRunsAgainInsteadOfLosingIt) {
    test::PgCluster cluster;
    if (!cluster.start()) GTEST_SKIP() << "no PostgreSQL: " << cluster.error().toStdString();
    const std::string connection = cluster.connection().toStdString();
    backend::Backend a(std::make_unique<backend::PgStore>(connection, "race"));
    backend::Backend b(std::make_unique<backend::PgStore>(connection, "race"));
    const auto count = [](backend::Backend& on) { return on.documents().get("counters/c")->value("n", 0); };
    b.functions().add("bump", [&](const Json&, const backend::CallerContext&) {
        b.documents().set("counters/c", Json{{"n", count(b) + 1}});
        return CallResult::success(nullptr);
    });
    int attempts = 0;
    a.functions().add("bumpWhileTheOtherBumps", [&](const Json&, const backend::CallerContext&) {
        const int seen = count(a);
        // The other server commits between this one's read and its write.
        if (attempts++ == 0) {
            EXPECT_TRUE(b.call("bump", Json::object()).ok());
        }
        a.documents().set("counters/c", Json{{"n", seen + 1}});
        return CallResult::success(nullptr);
    });
    a.documents().set("counters/c", Json{{"n", 0}});

    const CallResult result = a.call("bumpWhileTheOtherBumps", Json::object());
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(count(a), 2) << "both updates kept";
}
