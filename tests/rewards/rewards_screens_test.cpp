/*
 * Runs the reward screens and the models behind them against a real backend object held in the
 * same process, with a clock that the tests move by hand. The fixture registers the backend
 * functions, signs a player in, hands the transport to the cloud object and then installs the
 * services that models find through the harness engine. A test either loads a view from the
 * Zorv.Rewards module and presses its items, or creates a model on the engine and calls it
 * directly. The outcome is read from shared fixture state: stored packs, owned cards, wallet
 * coins, claim marks and the toast queue. Because the transport answers before a call returns,
 * model tests can check results without waiting, while view tests let the harness settle first.
 */
#include "screentest.h"
#include "testsupport.h"

#include "../fixtures/club/clubworld.h"
#include "backend/backend.h"
#include "cards/playerstats.h"
#include "cardviews/cardsource.h"
#include "packs/packdao.h"
#include "rewards/achievementdao.h"
#include "rewards/eventservice.h"
#include "rewards/rewardfunctions.h"
#include "rewards/rewardscloud.h"
#include "rewards/rewardsmodule.h"
#include "rewards/rewardsqml.h"
#include "storage/gameenvironmentdata.h"
#include "storage/stateservice.h"
#include "ui/ontheflyobservable.h"

#include <QMetaObject>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace zorv::rewards {
namespace {

using cards::CardType;

// The rewards' backend in-process, timed by a clock the test moves; calls answer at once.
class FakeTransport : public RewardsTransport {
public:
    FakeTransport(backend::Backend& server, std::string uid)
        : server(server)
        , uid(std::move(uid)) {}
    bool playerIdentified() override { return identified; }
    void presentAuthentication() override { ++authRequests; }
    // Answers before returning, with the flag as it stands at that moment, so a test can turn the
    // player anonymous between two loads.
    void signIn(SignedIn done) override { done(identified); }
    // Three cases reach the caller as the same empty answer: being offline, a failed backend
    // result, and a result whose data is not a JSON object.
    void call(const QString& name, const nlohmann::json& payload, Answer done) override {
        // Returns before the server is touched, so a call made offline leaves no trace in the
        // backend's records.
        if (!online) return done(std::nullopt);
        const auto result = server.call(name.toStdString(), payload, uid);
        done(result.ok() && result.data().is_object() ? std::optional(result.data()) : std::nullopt);
    }
    backend::Backend& server;
    std::string uid;
    bool identified = true;
    bool online = true;
    int authRequests = 0;
};

// Counted in days from 1 January 1970, the unit that QDate's addDays takes in the constructor; day
// 20000 is 4 October 2024.
constexpr std::int64_t kServerDay = 20000;

// Members are built in the order they are declared and destroyed in reverse, so the objects that
// services points to must stay above wired. GoogleTest makes a new fixture for each test, so
// packs, claims and the clock start afresh.
class RewardScreens : public test::ScreenTest {
protected:
    RewardScreens()
        : world({test::clubCard(1, CardType::RARE_GOLD, 88, 880),
                 test::clubCard(2, CardType::RARE_GOLD, 91, 900),
                 test::clubCard(3, CardType::RARE_SILVER, 70, 300)}) {
        server = std::make_unique<backend::Backend>(":memory:");
        // The lambda reads now on each call instead of copying it, so adding 86400 to the field
        // moves the backend to the next day at once. It captures this, so the backend must not be
        // called after the fixture is gone.
        rewards::rewardfunctions::registerFunctions(*server, [this] { return now; });
        // The uid given by this sign-in goes with each later call, which makes one and the same
        // player claim throughout a test.
        transport =
            std::make_shared<FakeTransport>(*server, server->auth().signInWithGameCenter("G:1", "Ann")->uid);
        // The fixture and the cloud share this object, so flipping online or identified on the
        // fixture's pointer takes effect on the next call a model makes.
        cloud.transport = transport;
        harness.services().put(&cloud);
        packDao.initWithList(packs::PackDao::createPacks());
        // Players 2 and 3 were born on the server's day, in other years.
        const QDate today = QDate(1970, 1, 1).addDays(kServerDay);
        // Player 1 is the counterexample: the birth date is the day after the server's day, so the
        // calendar must leave that card out. With day 20000 the dates are 4 October 1990, 4
        // October 2001 and 5 October 2024.
        stats = std::make_unique<cards::PlayerFutStatDao>(std::unordered_map<std::int64_t, cards::PlayerStat>{
            {2, {2, QDate(1990, today.month(), today.day()), {}, {}}},
            {3, {3, QDate(2001, today.month(), today.day()), {}, {}}},
            {1, {1, today.addDays(1), {}, {}}}});
        harness.services().put(&cardSource);
        services.rewards = {world.myPacks.get(), &packDao, world.service.get(), world.cardDao.get(),
                            &world.wallet};
        services.stateService = &state;
        // A function rather than a pointer, so the stats are looked up when they are asked for.
        services.playerStats = [this] { return stats.get(); };
        services.toasts = &toasts;
        services.achievements = &achievements;
        services.screens = &harness.services();
        // The returned handle keeps the installation; a test that changes services resets the
        // handle first and then installs again.
        wired = install(services);
        harness.services().put(&world.wallet);
    }
    // Fixture members are destroyed before the ScreenTest base that holds the harness. The
    // pointers registered with the harness are therefore cleared here, while the objects behind
    // them still exist; otherwise a screen closing later could reach a dead object.
    ~RewardScreens() override {
        harness.services().put<RewardsCloud>(nullptr);
        // The harness and its screens outlive the services, the counter and the wallet.
        wired.reset();
        harness.services().put<storage::GameEnvironmentData>(nullptr);
        harness.services().put<cardviews::CardSource>(nullptr);
    }
    // Lists one entry per pack, not per group: a group of code "86+" with count 2 gives "86+"
    // twice. A reward paid twice therefore shows up in a comparison even when both packs land in
    // the same group.
    std::vector<QString> storedPacks() const {
        std::vector<QString> codes;
        for (const auto& group : world.myPacks->getAllPacks())
            for (std::int64_t i = 0; i < group->count; ++i)
                codes.push_back(group->packCode);
        return codes;
    }

    // Declared first, so it is in place before the world and the user defaults are built and goes
    // away after them.
    test::TempHome home;
    test::ClubWorld world;
    cardviews::CardSource cardSource{world.catalogue()};
    packs::PackDao packDao;
    base::UserDefaults defaults;
    storage::StateService state{defaults};
    std::unique_ptr<cards::PlayerFutStatDao> stats;
    // The app's toasts, where completed achievements go.
    ui::OnTheFlyObservable toasts{nullptr};
    std::unique_ptr<backend::Backend> server;
    std::shared_ptr<FakeTransport> transport;
    RewardsCloud cloud;
    // Ten minutes past midnight UTC on the server's day, in seconds: 20000 * 86400 + 600 =
    // 1728000600. Adding 86400 keeps the time of day and moves the date by exactly one.
    std::int64_t now = kServerDay * 86400 + 600;
    EventService achievements;
    RewardScreenServices services;
    base::Installed wired;
};

// A smoke test: a screen passes when it loads and gives a non-null picture. What the picture shows
// is not compared with anything.
TEST_F(RewardScreens, EveryScreenDraws) {
    // One reward of each of three kinds, already turned into the map form that the views take as a
    // property.
    const QVariantList rewards{PackRewardItem(services.rewards, "90+").getView(),
                               CoinsRewardItem(5000).getView(),
                               CardRewardItem(services.rewards, 1).getView()};
    // RewardDialog is listed twice, with a reward item and without one, because it has to draw in
    // both cases.
    const struct {
        const char* type;
        QVariantMap props;
    } screens[] = {{"AchievementListView", {}},
                   {"DailyRewardScreen", {}},
                   {"DailyRewardsNewView", {}},
                   {"MainCalendarView", {}},
                   {"EnterCodeView", {}},
                   {"BestPackView", {}},
                   {"BestCardsView", {}},
                   {"ShowRewardView", {{"rewards", rewards}}},
                   {"ShowSeasonRewardView", {{"rewards", rewards}}},
                   {"ShowRewardSBCView", {{"rewards", rewards}}},
                   {"DraftMasterShowRewardView", {{"rewards", rewards}}},
                   {"DraftMasterCompletedShowRewardView", {{"rewards", rewards}}},
                   {"RewardDialog", {{"rewardItem", rewards[0]}, {"title", "New reward"}}},
                   {"RewardDialog", {{"title", "Nothing"}}},
                   {"TrophiesListView", {}},
                   {"CenteredLoadingIndicator", {}},
                   {"RewardItemView", {{"reward", rewards[2]}}}};
    for (int id : {1, 2, 3})
        world.own(id);
    // ZORV_REWARDS_SHOTS=<folder> keeps a picture of each screen for review.
    const QString shots = qEnvironmentVariable("ZORV_REWARDS_SHOTS");
    // Counts saved pictures and leads the file name, which keeps the two RewardDialog entries
    // apart as 12_RewardDialog.png and 13_RewardDialog.png. It stays at 0 when no folder is given.
    int n = 0;
    for (const auto& s : screens) {
        QQuickItem* root = harness.load(QString::fromLatin1(s.type), s.props, QStringLiteral("Zorv.Rewards"));
        ASSERT_NE(root, nullptr) << s.type;
        // Pictures meant to be looked at get the longer wait, so more of the screen's loading and
        // motion is over by then; a plain run stays short.
        harness.settle(shots.isEmpty() ? 250 : 900);
        const QImage picture = harness.grab();
        EXPECT_FALSE(picture.isNull()) << s.type;
        if (!shots.isEmpty()) picture.save(QStringLiteral("%1/%2_%3.png").arg(shots).arg(n++).arg(s.type));
    }
}

// The cabinet tells a won trophy from one not won yet: a single win shows its count and lights its
// cup as more wins do; a trophy never won stands dimmed without a count.
TEST_F(RewardScreens, TheCabinetShowsEveryWonTrophyWithItsCount) {
    const auto trophy = [](int id, const char* name, int cnt) {
        return QVariantMap{
            {"id", id}, {"trophyFile", QStringLiteral("t%1").arg(id)}, {"trophyName", name}, {"cnt", cnt}};
    };
    // A plain map stands in for the view's model, so the counts 0, 1 and 3 are fixed here and no
    // backend answer is involved.
    const QVariantMap model{
        {"inProgress", false},
        {"error", QString()},
        {"trophies", QVariantList{trophy(1, "Never", 0), trophy(2, "Once", 1), trophy(3, "Thrice", 3)}}};
    QQuickItem* root =
        harness.load(QStringLiteral("TrophiesListView"), {{"model", model}}, QStringLiteral("Zorv.Rewards"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    const struct {
        const char* name;
        const char* shown;
        bool lit;
    } cases[] = {{"Never", "Never", false}, {"Once", "Once x1", true}, {"Thrice", "Thrice x3", true}};
    const auto names = test::findItems(root, "trophyName", true);
    const auto pictures = test::findItems(root, "trophyPicture", true);
    ASSERT_EQ(names.size(), 3);
    ASSERT_EQ(pictures.size(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem* cell = nullptr;
        // The label may carry a count, so the cell is found by how its text begins: "Once x1"
        // starts with "Once". This needs trophy names where none begins another. The label's
        // parent is taken as the cell, and the picture is then searched for inside it.
        for (auto* n : names)
            if (n->property("text").toString().startsWith(QLatin1String(c.name))) cell = n->parentItem();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(test::findItem(cell, "trophyName")->property("text").toString(),
                  QString::fromLatin1(c.shown));
        const double opacity = test::findItem(cell, "trophyPicture")->opacity();
        // Full opacity counts as lit and anything below it as dimmed, so the exact dimming can
        // change without touching the test.
        EXPECT_EQ(opacity >= 1.0, c.lit) << opacity;
    }
}

TEST_F(RewardScreens, DailyRewardIsPaidOnceADayAndTheCycleMovesOn) {
    // The model is created without a view; the engine is its way to the installed services.
    DailyRewardObservableObject daily(&harness.engine());
    int claims = 0;
    QObject::connect(&daily, &DailyRewardObservableObject::claimed, [&] { ++claims; });
    // The backend's answer has already arrived when load returns, which is why the next lines can
    // read the day without settling.
    daily.load();
    EXPECT_EQ(daily.rewardDay(), 1);
    ASSERT_TRUE(daily.canClaim());
    daily.claim();
    daily.claim(); // a double tap
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(storedPacks(), std::vector<QString>{"86+"});

    // A fresh dialog the same day asks the backend, which refuses.
    DailyRewardObservableObject again(&harness.engine());
    again.load();
    EXPECT_FALSE(again.canClaim());
    // Only the day paid carries the tick; tomorrow's is still to come.
    const auto done = [&](int n) { return again.days()[n - 1].toMap().value("done").toBool(); };
    EXPECT_EQ(again.rewardDay(), 1);
    EXPECT_TRUE(done(1));
    EXPECT_FALSE(done(2));
    // Taken before the clock moves, so the second day's payment shows as a difference: day 2 pays
    // 100000 coins where day 1 paid a pack.
    const auto coins = world.wallet.coins();
    now += 86400;
    // The same object is loaded again, so a reload has to replace the refusal of the day before
    // with the new day's open claim.
    again.load();
    EXPECT_EQ(again.rewardDay(), 2);
    again.claim();
    EXPECT_EQ(world.wallet.coins(), coins + 100000);
    world.wallet.setCoins(coins);

    // No answer or no identity: an error, and nothing paid.
    now += 86400;
    transport->online = false;
    again.load();
    EXPECT_FALSE(again.error().isEmpty());
    EXPECT_FALSE(again.canClaim());
    transport->online = true;
    // With the connection back, identity is the one thing lacking. The count of 1 also shows that
    // none of the earlier loads asked the player to sign in.
    transport->identified = false;
    again.load();
    EXPECT_EQ(transport->authRequests, 1);
    EXPECT_EQ(storedPacks(), std::vector<QString>{"86+"});
}

TEST_F(RewardScreens, TheDialogsClaimRunsTheCallersAction) {
    QQuickItem* screen =
        harness.load(QStringLiteral("DailyRewardScreen"), {}, QStringLiteral("Zorv.Rewards"));
    ASSERT_NE(screen, nullptr);
    harness.settle(100);
    QQuickItem* claim = test::findOwnedItem(screen, QStringLiteral("dailyClaim"));
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->isEnabled());
    // Emits the button's signal directly, which runs the handler without a pointer event. A
    // disabled button would run it too, so the enabled state is checked separately before and
    // after.
    QMetaObject::invokeMethod(claim, "clicked");
    harness.settle(100);
    EXPECT_TRUE(test::findOwnedItem(screen, QStringLiteral("rewardAdded"))->isVisible());
    EXPECT_FALSE(claim->isEnabled());
    EXPECT_EQ(storedPacks(), std::vector<QString>{"86+"});
}

TEST_F(RewardScreens, ACodeIsRedeemedOnce) {
    EnterCodeModel codes(&harness.engine());
    EXPECT_EQ(codes.installCode().size(), 5);
    // Spaces and lower case are part of the case: the code must be trimmed and put in capitals, as
    // the mark under WELCOME25 shows below. It brings two rewards, of which one is a stored pack.
    codes.redeem(QStringLiteral(" welcome25 "));
    EXPECT_TRUE(codes.error().isEmpty()) << codes.error().toStdString();
    EXPECT_EQ(codes.rewards().size(), 2);
    EXPECT_EQ(storedPacks(), std::vector<QString>{"gold"});
    EXPECT_TRUE(state.isCodeClaimed(QStringLiteral("WELCOME25")));

    codes.redeem(QStringLiteral("WELCOME25")); // marked here
    EXPECT_FALSE(codes.error().isEmpty());
    // Removing the local mark lets the next attempt get past the check on this device, so the
    // refusal that follows has to come from the backend's own record.
    defaults.remove(storage::StateService::claimedCodeKey(QStringLiteral("WELCOME25")));
    codes.redeem(QStringLiteral("WELCOME25")); // the backend remembers it too
    EXPECT_FALSE(codes.error().isEmpty());
    EXPECT_EQ(storedPacks(), std::vector<QString>{"gold"});

    codes.redeem(QStringLiteral("NOSUCH"));
    EXPECT_FALSE(codes.error().isEmpty());
    codes.redeem(QStringLiteral("A-B"));
    EXPECT_FALSE(codes.error().isEmpty());
    codes.redeem(QStringLiteral("KLAVORN")); // the test mode, locally
    EXPECT_TRUE(state.isTestMode());
}

// The redeem screen's own model reads the install code from the state its engine hands over.
TEST_F(RewardScreens, TheRedeemScreenShowsTheInstallCode) {
    ASSERT_NE(harness.load(QStringLiteral("EnterCodeView"), {}, QStringLiteral("Zorv.Rewards")), nullptr);
    harness.settle(100);
    // Checked before the text is compared, because any string contains an empty one and a missing
    // code would then pass unnoticed.
    ASSERT_EQ(state.installCode().size(), 5);
    EXPECT_TRUE(harness.textOf("installCode").contains(state.installCode()))
        << harness.textOf("installCode").toStdString();
}

TEST_F(RewardScreens, BirthdayCardIsClaimedOnceADay) {
    CalendarObservableObject calendar(&harness.engine());
    calendar.load();
    // Players 2 and 3 share the server's day and month; player 1's birthday is tomorrow, so two
    // cards remain. Card 2, rated 91, comes ahead of card 3, rated 70.
    ASSERT_EQ(calendar.cards().size(), 2);
    EXPECT_EQ(calendar.cards()[0].toMap().value("cardId").toLongLong(), 2); // best first
    ASSERT_TRUE(calendar.canClaim());
    calendar.claim();
    // The second call must add nothing, so one owned card is expected after both.
    calendar.claim();
    ASSERT_EQ(world.service->myCards().size(), 1u);
    EXPECT_EQ(world.service->myCards().begin()->second.card->id, 2);
    // A new model has no memory of the claim above, so its refusal must come from what was stored
    // outside the first one.
    CalendarObservableObject reopened(&harness.engine());
    reopened.load();
    EXPECT_FALSE(reopened.canClaim());
}

// A claim that cannot be made says why and leaves the day open, instead of a tap that does nothing.
TEST_F(RewardScreens, ABirthdayClaimThatCannotBeMadeSaysWhy) {
    CalendarObservableObject calendar(&harness.engine());
    calendar.load();
    ASSERT_TRUE(calendar.canClaim());
    // The state service is taken away after the load, so the model still believes the day can be
    // claimed and meets the problem only in claim itself. The old installation is released before
    // the changed services go in.
    wired.reset();
    services.stateService = nullptr;
    wired = install(services);
    calendar.claim();
    EXPECT_FALSE(calendar.error().isEmpty());
    EXPECT_TRUE(calendar.canClaim()) << "nothing was paid: the claim stays open";
    EXPECT_TRUE(world.service->myCards().empty());
    EXPECT_NE(state.lastCalendarDay(), kServerDay);
}

// The claimed birthday card walks out as a pack's best card does, and a tap after the reveal
// closes it.
TEST_F(RewardScreens, TheBirthdayCardWalksOut) {
    QQuickItem* view = harness.load(QStringLiteral("MainCalendarView"), {}, QStringLiteral("Zorv.Rewards"));
    ASSERT_NE(view, nullptr);
    harness.settle(200);
    auto* walkout = view->findChild<QQuickItem*>(QStringLiteral("calendarWalkout"));
    ASSERT_NE(walkout, nullptr);
    EXPECT_FALSE(walkout->isVisible());
    QMetaObject::invokeMethod(view->findChild<QQuickItem*>(QStringLiteral("calendarClaim")), "clicked");
    harness.settle(300);
    EXPECT_TRUE(walkout->isVisible());
    EXPECT_EQ(walkout->property("cardId").toLongLong(), 2);
    ASSERT_EQ(world.service->myCards().size(), 1u) << "paid once, before the reveal";
    // Sets the property by hand instead of waiting for the reveal to play out, since the request
    // to close is expected to work once the card is revealed.
    walkout->setProperty("revealed", true);
    QMetaObject::invokeMethod(walkout, "closeRequested");
    harness.settle(100);
    EXPECT_FALSE(walkout->isVisible());
}

TEST_F(RewardScreens, CompletedAchievementReachesTheToastQueueOnce) {
    QQuickItem* list =
        harness.load(QStringLiteral("AchievementListView"), {}, QStringLiteral("Zorv.Rewards"));
    ASSERT_NE(list, nullptr);
    // The view creates its own model, so the test looks it up there; the posts below must reach a
    // list that is already open.
    auto* model = list->findChild<AchievementListModel*>();
    ASSERT_NE(model, nullptr);
    // Ten events are exactly what pack_open_10 needs, so the last one completes it and queues the
    // toast. The next row shares the count and stands at 10 without being completed.
    for (int i = 0; i < 10; ++i)
        achievements.post({AchievementType::PACK_OPEN, 80});
    EXPECT_TRUE(toasts.currentAchievement().present);
    EXPECT_EQ(toasts.currentAchievement().name, QStringLiteral("achievement_pack_open_10"));
    const QVariantMap first = model->rows().front().toMap();
    EXPECT_EQ(first.value("code").toString(), QStringLiteral("pack_open_10"));
    EXPECT_TRUE(first.value("done").toBool());
    EXPECT_EQ(model->rows()[1].toMap().value("progress").toLongLong(), 10); // the list counted up
    harness.settle(200);
}

// A completed achievement pays the reward its cell shows, once: CLAIM, the reward screen, the
// pack among the player's packs, and a tick in place of the button. An achievement completed by an
// earlier version of the game, before rewards could be claimed, is claimed the same way.
TEST_F(RewardScreens, ACompletedAchievementIsClaimedOnceFromItsCell) {
    // Ten packs opened before claims existed.
    AchievementTypeProgressDao().setCount(QStringLiteral("PACK_OPEN"), 10);
    // The expected pack is read from the achievement itself, so changing the reward there does not
    // break this test. The cast gives null if the reward is no longer a pack, and the assertion
    // stops the test before it is used.
    const auto reward = std::dynamic_pointer_cast<const PackRewardItem>(
        AchievementDao::find(QStringLiteral("pack_open_10"))->rewardItem({}));
    ASSERT_NE(reward, nullptr);
    QQuickItem* list =
        harness.load(QStringLiteral("AchievementListView"), {}, QStringLiteral("Zorv.Rewards"));
    ASSERT_NE(list, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
    EXPECT_EQ(harness.item("claimed_pack_open_10"), nullptr);
    EXPECT_EQ(harness.item("claim_pack_open_100"), nullptr) << "not completed: nothing to claim";

    ASSERT_TRUE(harness.tap("claim_pack_open_10"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("achievementRewardScreen") != nullptr; }))
        << "the reward screen follows the claim";
    EXPECT_EQ(storedPacks(), std::vector<QString>{reward->packCode});
    ASSERT_TRUE(harness.tap("rewardScreenOk"));
    harness.settle(200);
    EXPECT_EQ(harness.item("achievementRewardScreen"), nullptr);
    ASSERT_NE(harness.item("claimed_pack_open_10"), nullptr) << "a tick once claimed";
    EXPECT_EQ(harness.item("claimed_pack_open_10")->property("source").toString(),
              QStringLiteral("image://art/tick"));
    EXPECT_EQ(harness.item("claim_pack_open_10"), nullptr);

    // A second claim, from a list built afresh, pays nothing.
    AchievementListModel again(&harness.engine());
    EXPECT_FALSE(again.claim(QStringLiteral("pack_open_10")));
    EXPECT_FALSE(again.claim(QStringLiteral("pack_open_100"))) << "not completed";
    EXPECT_EQ(storedPacks().size(), 1u);
    EXPECT_TRUE(again.rows().front().toMap().value("claimed").toBool());
}

// A completed row is narrower by its CLAIM button; every name and description still reads to its
// end there, scrolled to row by row as the player scrolls the list.
TEST_F(RewardScreens, EveryAchievementReadsWholeBesideItsClaimButton) {
    for (const AchievementType type : allAchievementTypes())
        AchievementTypeProgressDao().setCount(rawValue(type), 1000000);
    QQuickItem* screen =
        harness.load(QStringLiteral("AchievementListView"), {}, QStringLiteral("Zorv.Rewards"));
    ASSERT_NE(screen, nullptr) << harness.warnings().join('\n').toStdString();
    auto* list = harness.item("achievementList");
    ASSERT_NE(list, nullptr);
    int claimable = 0;
    const auto& all = AchievementDao::allAchievements();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        // Mode 0 is Qt's Beginning, which puts the row at the top of the view. The scroll is
        // needed because a Qt list creates items just around its visible part, so a distant row
        // has no item to examine.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 0));
        const QString code = all[static_cast<size_t>(i)]->code;
        ASSERT_TRUE(harness.settleUntil([&] {
            return harness.item(qPrintable("achievementName_" + code)) != nullptr;
        })) << code.toStdString();
        // Counted but not asserted row by row, since a row may lack the button; the total at the
        // end guards against a run where no row was narrowed and the text check proved little.
        if (harness.item(qPrintable("claim_" + code))) ++claimable;
        for (const char* part : {"achievementName_", "achievementDescription_"}) {
            QQuickItem* text = harness.item(qPrintable(QLatin1String(part) + code));
            ASSERT_NE(text, nullptr) << part << code.toStdString();
            // Qt sets truncated when a text is elided or cut by its line limit, so this catches
            // lost words without comparing any wording.
            EXPECT_FALSE(text->property("truncated").toBool())
                << code.toStdString() << ": " << text->property("text").toString().toStdString();
        }
    }
    EXPECT_GT(claimable, 40) << "the counted achievements wait for their claim";
}

} // namespace
} // namespace zorv::rewards
