#include "screentest.h"

#include "backend/backend.h"
#include "backend/evocamp.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionsruntime.h"
#include "evolutions/qml/evolutioncampmodel.h"
#include "testsupport.h"

#include "../evofixture.h"

#include <QQuickItem>

#include <map>

using namespace zorv;
using namespace zorv::evolutions;

namespace {

// The camp's server in-process, timed by a clock the test moves; calls answer at once.
class FakeCampTransport : public CampTransport {
public:
    FakeCampTransport(backend::Backend& server, std::string uid)
        : server(server)
        , uid(std::move(uid)) {}
    bool playerIdentified() override { return identified; }
    void signIn(SignedIn done) override { done(signInWorks); }
    void call(const QString& name, const nlohmann::json& payload, Answer done) override {
        if (!online) return done(std::nullopt);
        const auto result = server.call(name.toStdString(), payload, uid);
        done(result.ok() && result.data().is_object() ? std::optional(result.data()) : std::nullopt);
    }
    backend::Backend& server;
    std::string uid;
    bool identified = true;
    bool signInWorks = true;
    bool online = true;
};

class CampScreen : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        server = std::make_unique<backend::Backend>(home.file("backend.sqlite").toStdString());
        backend::evocamp::registerFunctions(*server, campLevelMinutes(manager), [this] { return now; });
        transport = std::make_shared<FakeCampTransport>(
            *server, server->auth().signInWithGameCenter("G:1", "Ann")->uid);
        club[1] = evolutions::test::owned(evolutions::test::card(100, 70, "ST"), 1);
        EvolutionsRuntime::install(
            &manager, [this](std::int64_t id) { return club.count(id) ? club[id] : nullptr; },
            [this] { return std::vector<packs::InventoryCardPtr>{club[1]}; });
        EvolutionsRuntime::setCampTransport(transport);
    }
    void TearDown() override {
        EvolutionsRuntime::reset();
        EvolutionsRuntime::setCampTransport(nullptr);
        ScreenTest::TearDown();
    }
    QVariantMap entry(EvolutionCampModel& camp, qint64 groupId) {
        for (const auto& g : camp.groups())
            if (g.toMap().value("groupId").toLongLong() == groupId) return g.toMap();
        return {};
    }
    zorv::test::TempHome home;
    EvolutionsManager manager;
    std::unique_ptr<backend::Backend> server;
    std::shared_ptr<FakeCampTransport> transport;
    std::map<std::int64_t, std::shared_ptr<packs::InventoryCard>> club;
    std::int64_t now = 5'000'000;
};

// Group 911 takes cards rated up to 75 and waits five minutes at each of its levels.
TEST_F(CampScreen, StartWaitSpeedUpAndClaim) {
    QQuickItem* view = harness.load("EvolutionCampView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    auto* camp = view->findChild<EvolutionCampModel*>();
    ASSERT_NE(camp, nullptr);
    harness.settle();
    EXPECT_FALSE(camp->inProgress());
    EXPECT_EQ(camp->groups().size(), 19);

    camp->start(911, 1);
    EXPECT_TRUE(entry(*camp, 911).value("started").toBool());
    EXPECT_TRUE(club[1]->isEvolved());

    camp->claim(911); // not trained yet: the server refuses, the screen shows why
    EXPECT_FALSE(camp->inProgress());
    EXPECT_FALSE(camp->error().isEmpty());
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("campError")->isVisible());

    now += 300;
    camp->loadCampList(); // a later success clears the error
    EXPECT_TRUE(camp->error().isEmpty());
    EXPECT_TRUE(entry(*camp, 911).value("claimable").toBool());
    camp->claim(911);
    EXPECT_TRUE(camp->error().isEmpty());
    EXPECT_EQ(entry(*camp, 911).value("lvl").toInt(), 1);
    EvolutionsProgressDao progress;
    EXPECT_EQ(progress.loadAll().find(911)->evolutionLevel, 1);

    // Half the time plus the speed-up is enough on both sides.
    now += 150;
    camp->speedUp(911);
    camp->loadCampList();
    EXPECT_TRUE(entry(*camp, 911).value("claimable").toBool());
    camp->claim(911);
    EXPECT_TRUE(camp->error().isEmpty());
    EXPECT_EQ(entry(*camp, 911).value("lvl").toInt(), 2);
    EXPECT_FALSE(entry(*camp, 911).value("speedUp").toBool()); // the mark went with the claim
}

TEST_F(CampScreen, EveryFailureEndsTheLoadingState) {
    auto camp = std::make_unique<EvolutionCampModel>();
    transport->online = false;
    camp->loadCampList();
    EXPECT_FALSE(camp->inProgress());
    EXPECT_FALSE(camp->error().isEmpty());
    transport->online = true;
    transport->signInWorks = false;
    camp->loadCampList();
    EXPECT_FALSE(camp->inProgress());
    transport->signInWorks = true;
    transport->identified = false;
    camp->loadCampList();
    EXPECT_FALSE(camp->inProgress());
    transport->identified = true;
    camp->loadCampList();
    EXPECT_FALSE(camp->inProgress());
    EXPECT_TRUE(camp->error().isEmpty());
}

// The speed-up dialog goes through the app's rewarded advert: the level is sped up only when the
// reward is earned, and without a loaded advert a failed load is retried and no button is offered.
TEST_F(CampScreen, SpeedUpThroughTheRewardedAdvert) {
    bool ready = false;
    int retries = 0;
    bool earn = false;
    int shows = 0;
    EvolutionsRuntime::setRewarded({[&] { return ready; },
                                    [&](std::function<void()> onReward) {
                                        ++shows;
                                        if (earn) onReward();
                                    },
                                    [&] { ++retries; }});
    QQuickItem* view = harness.load("EvolutionCampView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    auto* camp = view->findChild<EvolutionCampModel*>();
    harness.settle();
    camp->start(911, 1);
    harness.settle();

    QMetaObject::invokeMethod(view, "openSpeedUp", Q_ARG(QVariant, 911));
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("speedUpDialog")->isVisible());
    EXPECT_FALSE(view->findChild<QQuickItem*>("watchAdButton")->isVisible());
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(camp->watchAdToSpeedUp(911));
    EXPECT_EQ(shows, 0);

    ready = true;
    camp->loadCampList();
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("watchAdButton")->isVisible());
    EXPECT_TRUE(camp->watchAdToSpeedUp(911)); // closed before the reward: nothing changes
    EXPECT_FALSE(entry(*camp, 911).value("speedUp").toBool());
    earn = true;
    QMetaObject::invokeMethod(view, "watchAd");
    harness.settle();
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(entry(*camp, 911).value("speedUp").toBool());
    EXPECT_EQ(EvolutionsSpeedUpDao().loadAll(), (std::vector<std::int64_t>{911}));
    EXPECT_FALSE(view->findChild<QQuickItem*>("speedUpDialog")->isVisible());
    EXPECT_FALSE(camp->watchAdToSpeedUp(911)); // once per level
    QMetaObject::invokeMethod(view, "openSpeedUp", Q_ARG(QVariant, 911));
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("alreadySpedUp")->isVisible());
}

} // namespace
