#include "../careerfakes.h"
#include "art/artpainter.h"
#include "screentest.h"

#include "backend/backend.h"
#include "base/localization.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "proplayer/avatarlayers.h"
#include "proplayer/careerstate.h"
#include "proplayer/catalogue.h"
#include "proplayer/proplayerfunctions.h"
#include "proplayer/qml/careerscreens.h"
#include "proplayer/qml/proplayerqml.h"
#include "proplayer/skilltree.h"
#include "testsupport.h"

#include <QFont>
#include <QQmlEngine>
#include <QQuickItem>

using namespace zorv;
using namespace zorv::proplayer;
using nlohmann::json;

namespace {

// The pro player's server in-process. A script can answer a call itself instead.
class ServerTransport : public ProPlayerTransport {
public:
    explicit ServerTransport(backend::Backend& server)
        : server(server) {}
    void signIn(SignedIn done) override { done(signInWorks); }
    void call(const QString& name, const json& payload, Answer done) override {
        calls.push_back(name);
        if (!online) return done(std::nullopt);
        if (scripted.count(name)) return done(scripted[name]);
        const auto result = server.functions().call(name.toStdString(), payload, {"ann"});
        done(result.ok() && result.data().is_object() ? std::optional(result.data()) : std::nullopt);
    }
    int count(const QString& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    backend::Backend& server;
    bool signInWorks = true;
    bool online = true;
    std::map<QString, json> scripted;
    std::vector<QString> calls;
};

class ProScreens : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        server::FunctionOptions options;
        options.minVersion = 250;
        options.clock = [this] { return now; };
        options.clanFields = [this](const std::string&) { return clanFields; };
        server::registerFunctions(server, options);
        transport = std::make_shared<ServerTransport>(server);
        auto& s = proServices;
        s.transport = [this] { return transport; };
        s.playerIdentified = [this] { return identified; };
        s.presentSignIn = [this] { ++signInRequests; };
        s.appVersion = [this] { return version; };
        cache = std::make_unique<ProPlayerCache>(state, SkillTreeProgressDao{},
                                                 ProCardRules{{nullptr, &proClubs, &proLeagues}, {}});
        harness.services().put(cache.get());
        proServices.shopAnswer = std::make_shared<std::optional<RequestResultShop>>();
        harness.services().put(&proServices);
        start = std::make_unique<ProPlayerStartObservableObject>(*cache, nullptr, &clanCache, &proServices);
        harness.services().put(start.get());
        harness.services().put(&clanCache);
        // As the game does: pro cards draw their avatar.
        harness.services().put(&cardSource);
    }
    void TearDown() override {
        harness.services().put<ProPlayerStartObservableObject>(nullptr);
        harness.services().put<ProPlayerCache>(nullptr);
        harness.services().put<ProPlayerClanCache>(nullptr);
        harness.services().put<ProPlayerScreenServices>(nullptr);
        harness.services().put<CareerScreenContext>(nullptr);
        harness.services().put<cardviews::CardSource>(nullptr);
        ScreenTest::TearDown();
    }
    // The server holds a default player wearing `worn` extra kit and owning `owned` in slot 0.
    void serverHasPlayer(bool male = true) {
        auto player = ProPlayer::makeDefault(male);
        const auto w = player->serialize();
        server.documents().set("proPlayers/ann", json{{"points", 500},
                                                      {"exp", 15},
                                                      {"colors", std::to_string(w.colorsLong)},
                                                      {"parts1", std::to_string(w.partsLong1)},
                                                      {"parts2", std::to_string(w.partsLong2)},
                                                      {"infos", std::to_string(w.infosLong)},
                                                      {"inventoryParts1", std::to_string(0x2005)},
                                                      {"inventoryParts2", "0"}});
    }
    // The menu over the server's player, found by the start's check; null when it was not found.
    QQuickItem* menuOfTheServersPlayer() {
        serverHasPlayer();
        start->checkForProPlayer();
        if (!start->found()) return nullptr;
        return harness.load("ProPlayerMenuView", {}, "Zorv.Proplayer");
    }
    bool shown(QQuickItem* root, const char* name) {
        auto* item = zorv::test::findItem(root, name);
        return item && item->isVisible();
    }
    void shoot(const char* name) {
        const QString dir = qEnvironmentVariable("ZORV_PRO_SHOTS");
        if (!dir.isEmpty()) harness.grab().save(dir + "/" + name + ".png");
    }

    zorv::test::TempHome home;
    backend::Backend server{""};
    std::shared_ptr<ServerTransport> transport;
    ProPlayerScreenServices proServices = ProPlayerScreenServices::standard();
    std::unique_ptr<CareerScreenContext> career;
    // Hands the career screens a context over `services` (replacing the one before).
    void useCareer(CareerScreenServices services) {
        harness.services().put<CareerScreenContext>(nullptr);
        career = std::make_unique<CareerScreenContext>(std::move(services));
        harness.services().put(career.get());
    }
    cardviews::CardSource cardSource{cardviews::CardSource::unwired().catalogue(),
                                     [](const ProPlayer& p) { return avatarLayerList(p); }};
    // The pro card's club and league, as the game's catalogue has them, so its cells draw the league's logo.
    const cards::ClubDao proClubs{
        {cards::Club{kProPlayerClubId, 2203, QStringLiteral("PRO"), {}, QStringLiteral("Pro"), {}, {}}}};
    const cards::LeagueDao proLeagues{{cards::League{2203, QStringLiteral("PRO"), {}, {}, {}, {}, {}}}};
    StateServiceProPlayer state;
    std::unique_ptr<ProPlayerCache> cache;
    std::unique_ptr<ProPlayerStartObservableObject> start;
    // The clan part the server's fetch carries; empty: no clan.
    json clanFields = json::object();
    ProPlayerClanCache clanCache;
    bool identified = true;
    int signInRequests = 0;
    qint64 version = 300;
    std::int64_t now = 1'000'000;
};

// A task card's description shrinks to stay whole on at most two lines, as small as the deck
// draws its cards on a phone.
TEST_F(ProScreens, ATaskCardsDescriptionStaysWholeInTwoLines) {
    const QString text = base::Localization::format("task_goals_tournament_match", {3});
    const QVariantMap task{{"description", text},   {"complete", false}, {"hasPart", false},
                           {"part", QVariantMap()}, {"points", 50},      {"progress", 0.0},
                           {"statusText", "0/3"},   {"xp", 20}};
    for (const int side : {156, 120}) {
        SCOPED_TRACE(side);
        QQuickItem* card = harness.load("DailyTasksCard", {{"task", task}}, "Zorv.Proplayer");
        ASSERT_NE(card, nullptr) << harness.warnings().join('\n').toStdString();
        card->setSize({qreal(side), qreal(side)});
        harness.settle(50);
        QQuickItem* description = zorv::test::findItem(card, "taskDescription");
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->property("text").toString(), text);
        EXPECT_FALSE(description->property("truncated").toBool());
        EXPECT_LE(description->property("lineCount").toInt(), 2);
        EXPECT_LE(description->property("contentHeight").toReal(), description->height() + 0.5);
        EXPECT_LE(description->property("contentWidth").toReal(), description->width() + 0.5);
        delete card;
    }
}

TEST_F(ProScreens, TheStartScreenShowsEachOutcome) {
    identified = false;
    QQuickItem* view = harness.load("ProPlayerStartView", {}, "Zorv.Proplayer");
    ASSERT_NE(view, nullptr);
    harness.settle();
    EXPECT_EQ(start->error(), base::Localization::text("not_logged_game_center"));
    EXPECT_TRUE(shown(view, "startError"));
    EXPECT_EQ(signInRequests, 1);
    EXPECT_TRUE(start->firstCheck());
    EXPECT_EQ(transport->count("getProPlayerWithClan"), 0);

    // Signed in, but the network is gone: the error is the network's, and the next visit asks again.
    identified = true;
    transport->online = false;
    start->appear();
    EXPECT_EQ(start->error(), base::Localization::text("network_error"));
    transport->online = true;
    version = 100;
    start->appear();
    EXPECT_EQ(start->error(), "Wrong app version, please update the app on AppStore");

    // No pro player on the server: the creator opens, and the check is not repeated.
    version = 300;
    start->appear();
    EXPECT_FALSE(start->hasError());
    EXPECT_FALSE(start->firstCheck());
    EXPECT_TRUE(harness.settleUntil([&] { return shown(view, "proPlayerCreator"); }));
    shoot("creator");
    start->appear();
    EXPECT_EQ(transport->count("getProPlayerWithClan"), 3);
}

TEST_F(ProScreens, AFoundPlayerReplacesTheLocalOneAndOpensTheMenu) {
    // An avatar left on the device from an earlier account is replaced by the server's.
    cache->applyProPlayerResult(parseProPlayerResult(json{{"points", 1},
                                                          {"exp", 0},
                                                          {"colors", "0"},
                                                          {"parts1", "0"},
                                                          {"parts2", "0"},
                                                          {"infos", "256"},
                                                          {"inventoryParts1", "0"},
                                                          {"inventoryParts2", "0"},
                                                          {"skillTree1", 0},
                                                          {"skillTree2", 0},
                                                          {"skillTree3", 0},
                                                          {"skillTree4", 0},
                                                          {"skillTree5", 0},
                                                          {"skillTree6", 0}}));
    serverHasPlayer(false);
    QQuickItem* view = harness.load("ProPlayerStartView", {}, "Zorv.Proplayer");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "proPlayerMenu"); }));
    EXPECT_TRUE(start->found());
    EXPECT_EQ(cache->points(), 500);
    EXPECT_FALSE(cache->proPlayer()->isMale);
    EXPECT_EQ(state.getPoints(), 500);
    EXPECT_EQ(cache->proPlayerInventory().getParts()[0]->name, "SOCKS_32");
    harness.settle(400);
    shoot("menu");
}

// The career start keeps its answer's clan part, and the menu shows that clan's row; an answer
// without one (the player has left his clan meanwhile) takes the row away, whatever was held.
TEST_F(ProScreens, TheMenuShowsTheClanOfTheLatestCareerStart) {
    // The word table is the clans'; here each index names itself.
    clanCache.setReaders(
        {[](const ProPlayerClanResult& r) {
             return QStringLiteral("w%1 w%2").arg(r.clanName1.value_or(-1)).arg(r.clanName2.value_or(-1));
         },
         {}});
    serverHasPlayer();
    struct Row {
        const char* what;
        json fields;
        QString name; // empty: no clan row
    };
    const std::vector<Row> rows{
        {"in a clan", json{{"clanName1", 3}, {"clanName2", 7}, {"clanUpg2Lvl", 1}, {"clanUpg3Lvl", 2}},
         "w3 w7"},
        {"left it", json::object(), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        clanFields = row.fields;
        start->checkForProPlayer();
        ASSERT_TRUE(start->found());
        QQuickItem* view = harness.load("ProPlayerMenuView", {}, "Zorv.Proplayer");
        ASSERT_NE(view, nullptr);
        harness.settle();
        EXPECT_EQ(shown(view, "clanRow"), !row.name.isEmpty());
        if (!row.name.isEmpty()) {
            EXPECT_EQ(harness.textOf("clanName"), row.name);
            EXPECT_TRUE(shown(view, "clanBadge"));
            shoot("menu_with_clan");
        }
        delete view; // the next visit opens a menu of its own
    }
}

TEST_F(ProScreens, TheMenuMovesPartsAndOnlyAnAcceptedSaleSells) {
    QQuickItem* view = menuOfTheServersPlayer();
    ASSERT_NE(view, nullptr);
    auto* model = view->property("model").value<ProPlayerMenuObservableObject*>();
    ASSERT_NE(model, nullptr);
    harness.settle();
    EXPECT_TRUE(shown(view, "ratingBand"));
    EXPECT_EQ(model->levelText(), "Level 2  (5/13)");

    model->takeOffPart(0);
    harness.settle();
    EXPECT_TRUE(shown(view, "actionBand"));
    EXPECT_FALSE(shown(view, "ratingBand"));
    shoot("menu_selection");
    view->setProperty("proPlayerPartToSell", model->getChosenPart());
    view->setProperty("showSellItemDialog", true);
    EXPECT_TRUE(harness.settleUntil([&] { return shown(view, "sellBuyConfirm"); }));
    harness.settle(700);
    shoot("sell_dialog");
    view->setProperty("showSellItemDialog", false);
    model->setMenuOpen(true);
    EXPECT_TRUE(harness.settleUntil([&] { return shown(view, "sideMenu_skill_tree"); }));
    harness.settle(400);
    shoot("side_menu");
    model->setMenuOpen(false);
    harness.settle();
    model->putOnPart(2); // socks selected, jersey tapped: refused
    EXPECT_TRUE(model->showErrorToast());
    model->putOnPart(4); // onto the socks: the old socks go into slot 0
    EXPECT_EQ(cache->proPlayer()->proPlayerPartsOnMyPlayer.at(ProPlayerPartType::SOCKS)->proPlayerPartName,
              "SOCKS_32");
    EXPECT_EQ(state.readInventory().getParts()[0]->name, "MALE_SOCKS");
    EXPECT_EQ(cache->card()->vals.get(cards::Stat::Pace), 46); // SOCKS_32 adds one pace

    // A refused sale (any code but 0) sells nothing.
    SellDialogModel sell(*cache, &harness.engine()); // under the engine: it finds the test's services
    transport->scripted["sellProPlayerItem"] = json{{"res", 2}, {"points", 9999}};
    sell.sell(5, 32, -1);
    EXPECT_EQ(cache->points(), 500);
    EXPECT_TRUE(cache->proPlayer()->proPlayerPartsOnMyPlayer.count(ProPlayerPartType::SOCKS));
    transport->online = false;
    sell.sell(5, 32, -1);
    EXPECT_EQ(sell.text(), base::Localization::text("network_error"));
    EXPECT_EQ(cache->points(), 500);

    // Each move reaches the server at once: an online match plays the socks the menu shows.
    const auto onServer = [&] {
        return server::storedProPlayerFrom(*server.documents().get("proPlayers/ann"), "proPlayers/ann");
    };
    EXPECT_EQ(onServer().avatar, cache->proPlayer()->serialize());
    EXPECT_EQ(onServer().inventory, cache->proPlayerInventory().serialize());

    // The server refuses a part it never sold us, and its record replaces ours.
    transport->online = true;
    transport->scripted.clear();
    sell.sell(5, 31, -1);
    EXPECT_EQ(sell.text(), "You don't have this item!");
    EXPECT_EQ(cache->proPlayerInventory().getParts()[0]->name, "MALE_SOCKS");
    EXPECT_EQ(cache->proPlayer()->proPlayerPartsOnMyPlayer.at(ProPlayerPartType::SOCKS)->proPlayerPartName,
              "SOCKS_32");

    // The worn socks sell: half the price credited, their place left empty on the device and on
    // the server alike, and the socks they replaced still in slot 0.
    sell.sell(5, 32, -1);
    EXPECT_EQ(cache->points(), 508);
    EXPECT_FALSE(cache->proPlayer()->proPlayerPartsOnMyPlayer.count(ProPlayerPartType::SOCKS));
    EXPECT_EQ(cache->proPlayerInventory().getParts()[0]->name, "MALE_SOCKS");
    EXPECT_EQ(onServer().points, 508);
    EXPECT_EQ(onServer().avatar, cache->proPlayer()->serialize());
    EXPECT_EQ(onServer().inventory, cache->proPlayerInventory().serialize());
    // Those go back on from the slot; a default part is no one's to sell, so SELL is not offered.
    model->tapInventorySlot(0);
    EXPECT_FALSE(model->chosenPartSellable());
    model->putOnPart(4);
    EXPECT_EQ(cache->proPlayer()->proPlayerPartsOnMyPlayer.at(ProPlayerPartType::SOCKS)->proPlayerPartName,
              "MALE_SOCKS");
    EXPECT_FALSE(cache->proPlayerInventory().getParts()[0]);
    EXPECT_EQ(onServer().avatar, cache->proPlayer()->serialize());
    EXPECT_EQ(server.functions()
                  .call("sellProPlayerItem", json{{"partTypeId", 5}, {"itemIndex", 0}}, {"ann"})
                  .data()["res"],
              server::kSellRefused);
}

// A part sold as a player sells it: a tap on it in the inventory offers SELL, the dialog's
// confirmation credits half its price to the balance shown and empties its place, and the toast
// says what happened.
TEST_F(ProScreens, APartIsSoldByTaps) {
    QQuickItem* view = menuOfTheServersPlayer();
    ASSERT_NE(view, nullptr);
    harness.settle();
    const PartPtr socks = cache->proPlayerInventory().getParts()[0];
    ASSERT_TRUE(socks);
    EXPECT_EQ(harness.textOf("pointsText"), QStringLiteral("500"));
    ASSERT_TRUE(harness.tap("inventorySlot0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("sellButton") != nullptr; }))
        << "SELL is offered";
    ASSERT_TRUE(harness.tap("sellButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("sellBuyConfirm") != nullptr; }))
        << "the dialog opens";
    // The one dialog of a deal: the question, and the half price in pro points on its button.
    EXPECT_TRUE(harness.item("sellDialog"));
    EXPECT_EQ(harness.textOf("sellBuyQuestion"), base::Localization::text("are_you_sure_sell_item"));
    EXPECT_EQ(harness.textOf("sellBuyAmountText"), QString::number(socks->sellPrice()));
    ASSERT_TRUE(harness.tap("sellBuyConfirm"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("sellDialog") == nullptr; })) << "and closes";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("menuToast") != nullptr; }))
        << "the toast shows";
    EXPECT_EQ(view->property("toastText").toString(), base::Localization::text("item_sold"));
    EXPECT_EQ(harness.textOf("pointsText"), QString::number(500 + socks->sellPrice()));
    EXPECT_FALSE(cache->proPlayerInventory().getParts()[0]);
    EXPECT_FALSE(harness.item("inventorySlot0")->property("part").toMap().value("present").toBool());
}

// The menu in the screen's proportions: the six slots as squares of 0.12 of the height, the worn
// kit in two columns standing with equal gaps at the edges and either side of the avatar, the boots
// and ball spread over the avatar's height, and the level bar in the bottom 0.05.
TEST_F(ProScreens, TheMenuLaysItsSlotsKitAndLevelBarOutInProportion) {
    QQuickItem* view = menuOfTheServersPlayer();
    ASSERT_NE(view, nullptr);
    harness.settle();
    const QRectF screen = zorv::test::sceneRect(view);
    const auto at = [&](const char* name) { return zorv::test::sceneRect(zorv::test::findItem(view, name)); };
    const QRectF avatar = at("menuAvatar"), jersey = at("wornTile2"), boots = at("wornTile5"),
                 ball = at("wornTile0");
    const double column = 0.2 * screen.width();
    const double gap = (screen.width() - 2 * column - avatar.width()) / 4;
    const struct {
        const char* what;
        double shown, expected;
    } rows[] = {
        {"slot side", at("inventorySlot4").height(), 0.12 * screen.height()},
        {"slot square", at("inventorySlot4").width(), 0.12 * screen.height()},
        {"left column's centre", jersey.center().x(), screen.left() + gap + column / 2},
        {"avatar's left", avatar.left(), screen.left() + 2 * gap + column},
        {"right column's centre", boots.center().x(), screen.right() - gap - column / 2},
        {"above the boots", boots.top() - avatar.top(), ball.top() - boots.bottom()},
        {"below the ball", avatar.bottom() - ball.bottom(), ball.top() - boots.bottom()},
        {"level bar's middle", at("levelBar").center().y(), screen.bottom() - 0.025 * screen.height()},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(row.shown, row.expected, 1.0) << row.what;
    shoot("menu_proportions");
}

// Moves made while the server has not answered are sent after it, the last one winning; a move
// the server refuses (the device owns other parts than it) takes the server's record instead.
TEST_F(ProScreens, TheArrangementIsSentOneSaveAtATime) {
    serverHasPlayer();
    start->checkForProPlayer();
    ASSERT_TRUE(start->found());
    ProPlayerMenuObservableObject model(*cache, &harness.engine());
    std::vector<std::function<void()>> held;
    auto deferred = std::make_shared<ServerTransport>(server);
    struct Holding : ProPlayerTransport {
        std::shared_ptr<ServerTransport> inner;
        std::vector<std::function<void()>>* held;
        void signIn(SignedIn done) override { done(true); }
        void call(const QString& name, const json& payload, Answer done) override {
            held->push_back([this, name, payload, done] { inner->call(name, payload, done); });
        }
    };
    auto holding = std::make_shared<Holding>();
    holding->inner = deferred;
    holding->held = &held;
    proServices.transport = [holding] { return holding; };

    model.tapInventorySlot(0); // SOCKS_32 on, MALE_SOCKS off into slot 0
    model.putOnPart(4);
    model.tapInventorySlot(0); // and back again
    model.putOnPart(4);
    model.tapInventorySlot(0); // and on once more
    model.putOnPart(4);
    ASSERT_EQ(held.size(), 1u) << "one save at a time";
    const auto first = held.front();
    held.clear();
    first();
    ASSERT_EQ(held.size(), 1u) << "the moves made meanwhile go as one";
    const auto second = held.front();
    held.clear();
    second();
    const auto stored = server::storedProPlayerFrom(*server.documents().get("proPlayers/ann"), "");
    EXPECT_EQ(stored.avatar, cache->proPlayer()->serialize());
    EXPECT_EQ(deferred->count("saveProPlayer"), 2);

    // The server sold the socks meanwhile (another device): the next move is refused, and the
    // server's record replaces the device's.
    proServices.transport = [this] { return transport; };
    auto gone = stored;
    gone.avatar.partsLong1 = ProPlayer::makeDefault(true)->serialize().partsLong1;
    gone.inventory = {};
    server.documents().set("proPlayers/ann", server::storedProPlayerJson(gone));
    model.tapInventorySlot(0); // MALE_SOCKS in slot 0 onto the socks: SOCKS_32 into slot 0
    model.putOnPart(4);
    EXPECT_EQ(transport->count("getProPlayerWithClan"), 2);
    EXPECT_EQ(cache->proPlayer()->serialize().partsLong1, gone.avatar.partsLong1);
    EXPECT_EQ(cache->proPlayerInventory().occupiedCount(), 0);
}

// The drawer's tasks and skill-tree entries open the career's screens, working on the game's
// one pro player: the trees show its points and the tasks load from the server's allowance.
TEST_F(ProScreens, TheDrawerOpensTheCareerScreensOnTheProPlayer) {
    serverHasPlayer();
    start->checkForProPlayer();
    ASSERT_TRUE(start->found());
    zorv::test::FakeCloud cloud;
    cloud.refreshAnswers = {json{{"res", 0}, {"count", 0}, {"remainingSeconds", 600}}};
    CacheCareerState careerState{cache.get()};
    MemoryTaskTable table;
    base::Random random{3};
    CareerScreenServices career;
    career.cloud = &cloud;
    career.state = &careerState;
    career.table = &table;
    career.random = &random;
    useCareer(std::move(career));

    QQuickItem* stack = harness.loadFile(zorv::test::fixturesDir() + "/proplayer/menu_stack.qml");
    ASSERT_NE(stack, nullptr);
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    QQuickItem* menu = top();
    ASSERT_NE(menu, nullptr);
    for (const char* entry : {"tasks", "skill_tree"}) {
        QMetaObject::invokeMethod(menu, "open", Q_ARG(QVariant, QString::fromLatin1(entry)));
        const QString expected = entry == std::string("tasks") ? "dailyTasksStartView" : "skillTreeTabsView";
        ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() == expected; })) << entry;
        auto* model = top()->property("model").value<QObject*>();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->property("ready").toBool()) << entry;
        if (expected == "skillTreeTabsView")
            EXPECT_EQ(model->property("skillPoints").toInt(), static_cast<int>(cache->getSkillPoints()));
        else
            EXPECT_TRUE(harness.settleUntil([&] { return !shown(top(), "tasksLoading"); }));
        EXPECT_FALSE(shown(top(), "tasksLoadError"));
        QMetaObject::invokeMethod(top(), "backRequested");
        ASSERT_TRUE(harness.settleUntil([&] { return top() == menu; })) << entry;
    }
    EXPECT_EQ(cloud.refreshCalls, 1);
    useCareer({});
}

// The skill tree screen over the game's cache; `storePlayer` gives the game a pro player with
// skill points to spend.
class SkillTreeHeader : public ProScreens {
protected:
    void SetUp() override {
        ProScreens::SetUp();
        cache->setNodeBonuses(skillTreeNodeBonuses);
        careerState = std::make_unique<CacheCareerState>(cache.get());
        CareerScreenServices career;
        career.cloud = &cloud;
        career.state = careerState.get();
        career.table = &table;
        career.random = &random;
        useCareer(std::move(career));
    }
    void TearDown() override {
        useCareer({});
        ProScreens::TearDown();
    }
    void storePlayer(bool keeper) {
        auto player = ProPlayer::makeDefault(true);
        if (keeper) player->positionIndex = 0;
        const auto w = player->serialize();
        ProPlayerResult record;
        record.skillTrees.fill(0);
        record.exp = 100;
        record.points = 50;
        record.infos = w.infosLong;
        record.colors = w.colorsLong;
        record.parts1 = w.partsLong1;
        record.parts2 = w.partsLong2;
        record.inventoryParts1 = 0;
        record.inventoryParts2 = 0;
        ASSERT_TRUE(cache->applyProPlayerResult(record));
    }
    // A stat of the header's panel shows its value, then its name.
    QStringList shownTexts(const char* stat) const {
        QStringList out;
        if (auto* item = panel ? zorv::test::findItem(panel, stat) : nullptr)
            for (auto* child : item->childItems())
                if (child->property("text").isValid()) out << child->property("text").toString();
        return out;
    }
    QString shownValue(const char* stat) const { return shownTexts(stat).value(0); }

    zorv::test::FakeCloud cloud;
    std::unique_ptr<CacheCareerState> careerState;
    MemoryTaskTable table;
    base::Random random{3};
    QQuickItem* panel = nullptr;
};

// The header shows the pro card of the game's cache; a bought node raises the card's stat, and
// the header follows, as it does when the card is rebuilt elsewhere in the game.
TEST_F(SkillTreeHeader, ShowsTheProCardAndFollowsItsRise) {
    storePlayer(false);
    const auto pointsBefore = cache->getSkillPoints();
    ASSERT_GT(pointsBefore, 1);

    // Two open shooting nodes, with what each adds to shooting.
    const auto& branch = MissionTreeDao::shipped().getMissionTree(ProPlayerBonusType::SHO_HAN).getBranch();
    std::vector<std::pair<std::int64_t, std::int64_t>> open; // node number, shooting gain
    for (const auto& node : branch.nodes) {
        std::int64_t gain = 0;
        for (const auto& b : node->bonusses)
            if (b.type == ProPlayerBonusType::SHO_HAN) gain += b.points;
        if (gain > 0 && branch.canBuy(node->nodeNum, {})) open.emplace_back(node->nodeNum, gain);
    }
    ASSERT_GE(open.size(), 2u);

    cloud.buyAnswers = {json{{"res", 0}, {"skillPoints", 1}}};
    QQuickItem* view = harness.load("SkillTreeTabsView", {}, "Zorv.Proplayer");
    ASSERT_NE(view, nullptr);
    harness.settle();
    panel = zorv::test::findItem(view, "skillTreeProCard");
    ASSERT_TRUE(panel && panel->isVisible());
    const auto shooting = [&] { return cache->card()->vals.get(cards::Stat::Shooting).value_or(0); };
    const auto shootingBefore = shooting();
    EXPECT_EQ(shownValue("overallStat"), QString::number(cache->card()->overall));
    EXPECT_EQ(shownValue("leftStat1"), QString::number(shootingBefore));
    EXPECT_EQ(shownTexts("leftStat1").value(1), base::Localization::text("sho").toUpper());
    shoot("skill_tree_header");

    // Bought through the tree's dialog: the card's shooting rises and the header shows it.
    QMetaObject::invokeMethod(view, "openNode", Q_ARG(QVariant, QVariant::fromValue(open[0].first)),
                              Q_ARG(QVariant, 1));
    ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "buySkillBuy"); }));
    QMetaObject::invokeMethod(zorv::test::findItem(view, "buySkillBuy"), "clicked");
    ASSERT_EQ(cloud.buyCalls, 1);
    ASSERT_EQ(shooting(), std::min<std::int64_t>(99, shootingBefore + open[0].second));
    EXPECT_TRUE(harness.settleUntil([&] {
        return shownValue("leftStat1") == QString::number(shooting()) &&
               shownValue("overallStat") == QString::number(cache->card()->overall);
    })) << shownValue("leftStat1").toStdString();
    EXPECT_EQ(zorv::test::findItem(view, "skillPointsValue")->property("text").toString(),
              QString::number(pointsBefore - 1));
    harness.settleUntil([&] { return shown(view, "skillTreeToast"); });
    shoot("skill_tree_header_bought");

    // A node stored and the card rebuilt by another part of the game: the header follows too.
    const auto before = shooting();
    cache->addSkillNode({treeIdOf(ProPlayerBonusType::SHO_HAN), open[1].first});
    cache->refreshCard(cache->proPlayer(), cache->skillNodes());
    ASSERT_GT(shooting(), before);
    EXPECT_TRUE(harness.settleUntil([&] { return shownValue("leftStat1") == QString::number(shooting()); }));
}

// Before the game holds a pro player the header's panel stays empty; once the server's keeper
// arrives, the card shows with the goalkeeper names.
TEST_F(SkillTreeHeader, StaysEmptyWithoutACardAndNamesAKeepersStats) {
    ASSERT_FALSE(cache->card());
    QQuickItem* view = harness.load("SkillTreeTabsView", {}, "Zorv.Proplayer");
    ASSERT_NE(view, nullptr);
    harness.settle();
    panel = zorv::test::findItem(view, "skillTreeProCard");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());

    storePlayer(true);
    ASSERT_TRUE(cache->card() && cache->card()->isGoalkeeper());
    EXPECT_TRUE(harness.settleUntil([&] { return panel->isVisible(); }));
    const std::pair<const char*, const char*> names[] = {{"leftStat0", "div"},  {"leftStat1", "han"},
                                                         {"leftStat2", "kic"},  {"rightStat0", "ref"},
                                                         {"rightStat1", "spe"}, {"rightStat2", "pos"}};
    for (const auto& [stat, key] : names)
        EXPECT_EQ(shownTexts(stat).value(1), base::Localization::text(key).toUpper()) << stat;
    EXPECT_EQ(shownValue("overallStat"), QString::number(cache->card()->overall));
    shoot("skill_tree_header_keeper");
}

// The creator edits the face and the player's position, nation and gender; the kit is the
// shop's. Its rows show a picture, a colour or a text ahead of their captions.
TEST_F(ProScreens, TheCreatorOffersTheFaceAndShowsEachRowsValue) {
    QQuickItem* view = harness.load("ProPlayerCreatorView", {{"firstCustomization", true}}, "Zorv.Proplayer");
    ASSERT_NE(view, nullptr);
    auto* model = view->property("model").value<ProPlayerCreatorObservableObject*>();
    ASSERT_NE(model, nullptr);
    harness.settle();
    const auto photoOf = [&](const char* row) {
        auto* value = zorv::test::findItem(zorv::test::findItem(view, row), "attValue");
        for (auto* child : value ? value->childItems() : QList<QQuickItem*>{})
            if (child->isVisible() && child->property("source").isValid())
                return child->property("source").toString();
        return QString();
    };
    EXPECT_EQ(photoOf("rowGender"), "image://art/icon_male");
    EXPECT_EQ(photoOf("rowNation"), "image://art/f_" + QString::number(model->nationId()));
    model->setMale(false);
    harness.settle();
    EXPECT_EQ(photoOf("rowGender"), "image://art/icon_female");

    // Shapes for the five face kinds, drawn in the woman's pictures; nothing for the kit.
    using T = ProPlayerPartType;
    for (const auto type : {T::HAIR, T::NOSE, T::EYES, T::EYEBROWS, T::BEARD}) {
        const auto options = model->options(position(type));
        const auto parts = ProPlayerPartDao::shared().getPartsOfType(type);
        ASSERT_EQ(options.size(), static_cast<qsizetype>(parts.size())) << position(type);
        const auto layers = options.front().toMap().value("layers").toList();
        ASSERT_FALSE(layers.isEmpty());
        EXPECT_EQ(layers.front().toMap().value("image").toString(), parts.front()->imagesForWoman.front());
    }
    for (const auto type : {T::JERSEY, T::SHOES, T::BALL, T::SKIN, T::HAND})
        EXPECT_TRUE(model->options(position(type)).isEmpty()) << position(type);
    // The beard's cells stand on the man's head, the eyes' on the woman's.
    for (const auto& [type, under] : {std::pair{T::BEARD, "proplayer_man_under_beard"},
                                      std::pair{T::EYES, "proplayer_woman_under_eyes"}}) {
        view->setProperty("chosenPartType", position(type));
        view->setProperty("showPartTypeDialog", true);
        harness.settle();
        auto* grid = zorv::test::findItem(view, "partTypeGrid");
        ASSERT_TRUE(grid);
        QStringList sources;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->property("source").isValid()) sources << item->property("source").toString();
            for (auto* child : item->childItems())
                collect(child);
        };
        collect(grid);
        EXPECT_TRUE(sources.contains("image://art/" + QString::fromLatin1(under))) << under;
        shoot(under);
        view->setProperty("showPartTypeDialog", false);
        harness.settle();
    }

    // The twelve positions, four to a row in square cells.
    view->setProperty("positionChooserEnabled", true);
    harness.settle();
    auto* positions = zorv::test::findItem(view, "positionGrid");
    ASSERT_TRUE(positions);
    EXPECT_EQ(positions->property("count").toInt(), 12);
    EXPECT_EQ(positions->property("cellWidth").toReal(), positions->property("cellHeight").toReal());
    shoot("creator_positions");
    view->setProperty("positionChooserEnabled", false);
    shoot("creator_woman");
}

TEST_F(ProScreens, TheCreatorSavesThroughTheServerOnce) {
    QQuickItem* view = harness.load("ProPlayerCreatorView", {{"firstCustomization", true}}, "Zorv.Proplayer");
    ASSERT_NE(view, nullptr);
    auto* model = view->property("model").value<ProPlayerCreatorObservableObject*>();
    ASSERT_NE(model, nullptr);
    harness.settle();
    EXPECT_TRUE(model->isMale()); // no stored player: the default man

    const auto hairColour = model->partColor(position(ProPlayerPartType::HAIR));
    model->choosePart(position(ProPlayerPartType::HAIR), 4);
    EXPECT_EQ(model->partColor(position(ProPlayerPartType::HAIR)), hairColour); // a new part keeps its colour
    model->setPartColor(position(ProPlayerPartType::SKIN), 0xFF336699);
    EXPECT_EQ(model->partColor(position(ProPlayerPartType::HAND)), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(model->refreshVersion(), 2);

    ProPlayerCreatorObservableObject genderOnly(*cache, false);
    genderOnly.setMale(false);
    EXPECT_TRUE(genderOnly.wasChanged()); // a gender change alone is a change

    bool finished = false;
    QObject::connect(view, SIGNAL(finished()), view, SLOT(deleteLater()));
    QObject::connect(model, &ProPlayerCreatorObservableObject::saved, [&] { finished = true; });
    shoot("creator_edited");
    transport->online = false;
    model->save();
    EXPECT_TRUE(model->showErrorToast());
    EXPECT_TRUE(model->wasChanged());
    EXPECT_TRUE(cache->isProPlayerMissing());

    transport->online = true;
    model->save();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(model->wasChanged());
    EXPECT_FALSE(cache->isProPlayerMissing());
    EXPECT_EQ(cache->proPlayer()->serialize(), model->proPlayer().serialize());
    EXPECT_EQ(cache->points(), 500);
    EXPECT_EQ(transport->count("saveProPlayer"), 2);
}

TEST_F(ProScreens, CardViewsDrawTheAvatar) {
    auto keeper = ProPlayer::makeDefault(false);
    keeper->positionIndex = 0;
    const auto card =
        std::make_shared<cards::Card>(ProPlayer::makeCard(keeper, {nullptr, &proClubs, &proLeagues}));
    const QVariantMap face = cardviews::cardFace(*card, cardSource);
    ASSERT_TRUE(face.value("hasProPlayer").toBool());
    EXPECT_FALSE(face.value("proPlayerLayers").toList().isEmpty());
    for (const char* type : {"BigCardViewAnim", "CardSBView"}) {
        QQuickItem* view = harness.load(type, {{"face", face}}, "Zorv.Cardviews");
        ASSERT_NE(view, nullptr) << type;
        harness.settle();
        shoot(type);
        EXPECT_TRUE(harness.settleUntil([&] {
            return shown(view, "cardAvatar") || shown(view, "cellAvatar");
        })) << type;
    }
}

} // namespace

namespace {

class ProShopScreen : public ProScreens {};

// The daily refresh's last answer is each game's: a second shop of the same game asks the server
// nothing, a shop of another engine in the same process asks for its own.
TEST_F(ProShopScreen, EachGameKeepsItsOwnRefreshAnswer) {
    serverHasPlayer();
    start->checkForProPlayer();
    ASSERT_TRUE(start->found());
    proServices.now = [&] { return now; };
    const auto asked = [&] { return transport->count("canRefreshShop"); };
    const int before = asked();
    {
        ProPlayerShopObservableObject first(*cache, &harness.engine());
        first.loadShop();
        ASSERT_TRUE(harness.settleUntil([&] { return !first.inProgress(); }));
    }
    ASSERT_EQ(asked(), before + 1);
    ASSERT_TRUE(proServices.shopAnswer->has_value());
    {
        ProPlayerShopObservableObject again(*cache, &harness.engine());
        again.loadShop();
        ASSERT_TRUE(harness.settleUntil([&] { return !again.inProgress(); }));
        EXPECT_TRUE(again.canRefresh());
    }
    EXPECT_EQ(asked(), before + 1) << "the game's kept answer stands";

    ProPlayerScreenServices otherServices = proServices;
    otherServices.shopAnswer = std::make_shared<std::optional<RequestResultShop>>();
    base::ScreenServices otherSet;
    otherSet.put(&otherServices);
    QQmlEngine otherEngine;
    base::ScreenServices::attach(otherEngine, &otherSet);
    {
        ProPlayerShopObservableObject other(*cache, &otherEngine);
        other.loadShop();
        ASSERT_TRUE(harness.settleUntil([&] { return !other.inProgress(); }));
    }
    EXPECT_EQ(asked(), before + 2) << "another game asks for its own answer";
    EXPECT_TRUE(otherServices.shopAnswer->has_value());
    base::ScreenServices::attach(otherEngine, nullptr);
}

TEST_F(ProShopScreen, BuyingFromTheShopAndTheDailyRefresh) {
    serverHasPlayer();
    start->checkForProPlayer();
    ASSERT_TRUE(start->found());
    proServices.shopAnswer->reset();
    proServices.now = [&] { return now; };

    QQuickItem* view = harness.load("ProPlayerShopStartView", {}, "Zorv.Proplayer");
    ASSERT_NE(view, nullptr);
    auto* shop = view->property("model").value<ProPlayerShopObservableObject*>();
    ASSERT_NE(shop, nullptr);
    harness.settle();
    EXPECT_FALSE(shop->inProgress());
    EXPECT_TRUE(shop->canRefresh());
    // The offer is the server's, kept on the device for the next visit.
    const auto held = [&] {
        const auto doc = *server.documents().get("proPlayers/ann");
        return ProPlayerInventory::fromSerialized(
                   {*wordFromText(doc["shopParts1"]), *wordFromText(doc["shopParts2"])})
            .getParts();
    };
    EXPECT_EQ(shop->parts(), held());
    EXPECT_EQ(state.readShop(), shop->parts());
    shoot("shop");

    // Level 2 (15 xp): every offered part suits it; buy entry 0 at its catalogue price.
    const PartPtr first = shop->parts()[0];
    ASSERT_TRUE(first);
    BuyDialogModel buy(*cache, &harness.engine());
    QString toast = "unset";
    QObject::connect(&buy, &BuyDialogModel::finished, [&](bool, const QString& text) { toast = text; });
    buy.buy(shop, 0);
    EXPECT_EQ(toast, "");
    EXPECT_EQ(cache->points(), 500 - first->price());
    EXPECT_EQ(*cache->proPlayerInventory().getParts()[1], *first);
    EXPECT_FALSE(shop->parts()[0]);
    EXPECT_FALSE(state.readShop()[0]);
    EXPECT_EQ(shop->parts(), held());
    // As a player buys: a tap on the next entry opens its dialog, whose buy button takes the price
    // off the balance shown, empties the entry and closes the dialog.
    const PartPtr second = shop->parts()[1];
    ASSERT_TRUE(second);
    ASSERT_LE(second->price(), cache->points());
    const std::int64_t before = cache->points();
    harness.settle();
    EXPECT_EQ(harness.textOf("pointsText"), QString::number(before));
    ASSERT_TRUE(harness.tap("shopItem1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("sellBuyConfirm") != nullptr; }))
        << "the dialog opens";
    // The sale's dialog asks the purchase: its question, and the price in pro points on its button.
    EXPECT_TRUE(harness.item("buyDialog"));
    EXPECT_EQ(harness.textOf("sellBuyQuestion"), base::Localization::text("are_you_sure_buy_item"));
    EXPECT_EQ(harness.textOf("sellBuyAmountText"), QString::number(second->price()));
    ASSERT_TRUE(harness.tap("sellBuyConfirm"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("buyDialog") == nullptr; })) << "and closes";
    EXPECT_EQ(harness.textOf("pointsText"), QString::number(before - second->price()));
    // A purchase is told by the toast as a refusal is.
    EXPECT_TRUE(view->property("showToast").toBool());
    EXPECT_EQ(view->property("toastText").toString(), base::Localization::text("You have bought the item"));
    EXPECT_FALSE(shop->parts()[1]);
    EXPECT_FALSE(harness.item("shopItem1")->property("part").toMap().value("present").toBool());
    // The emptied offer keeps its points mark beside a price with no figure.
    EXPECT_NE(test::findVisibleItem(harness.item("shopItem1"), "pricePointsPicture"), nullptr);
    QQuickItem* price = test::findItem(harness.item("shopItem1"), "shopItemPrice");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->property("text").toString(), QString());
    const auto owned = cache->proPlayerInventory().getParts();
    EXPECT_EQ(std::count_if(owned.begin(), owned.end(), [&](const PartPtr& p) { return p && *p == *second; }),
              1)
        << "the part joins the inventory";
    // A part the server does not offer (a list shown from an old visit) is refused, and the
    // server's offer replaces the shown one.
    auto stale = shop->parts();
    stale[0] = first;
    shop->applyOffer(stale);
    buy.buy(shop, 0);
    EXPECT_EQ(toast, base::Localization::text("request_error"));
    EXPECT_EQ(cache->points(), 500 - first->price() - second->price()) << "nothing charged";
    EXPECT_EQ(shop->parts(), held());

    // A refused claim rolls nothing; a granted one rolls and the next waits a day.
    const auto offered = shop->parts();
    transport->scripted["claimRefreshShop"] = json{{"res", 1}};
    shop->claimDailyRefresh();
    EXPECT_EQ(shop->parts(), offered);
    EXPECT_FALSE(shop->canRefresh());
    transport->scripted.clear();
    transport->online = false;
    shop->claimDailyRefresh();
    EXPECT_EQ(shop->parts(), offered);
    transport->online = true;
    shop->claimDailyRefresh();
    EXPECT_NE(shop->parts(), offered);
    EXPECT_EQ(shop->parts(), held());

    // The next visit asks the server, which counts a day from the claim; within that answer's
    // window the screen does not ask again.
    const int asked = transport->count("canRefreshShop");
    now += 10;
    shop->loadShop();
    EXPECT_EQ(transport->count("canRefreshShop"), asked + 1);
    EXPECT_FALSE(shop->canRefresh());
    EXPECT_EQ(shop->remainingText(), base::Localization::text("hours_remaining").replace("%1", "23"));
    now += 3600;
    shop->loadShop();
    EXPECT_EQ(transport->count("canRefreshShop"), asked + 1);

    // With the daily refresh used, a watched advert has the server roll a new list; with no
    // advert to show, the screen says so and the list stays.
    bool adReady = true;
    CareerScreenServices ads;
    ads.rewardedReady = [&] { return adReady; };
    ads.showRewarded = [](std::function<void()> onReward) { onReward(); };
    useCareer(std::move(ads));
    harness.settle();
    auto* adButton = zorv::test::findItem(view, "watchAdRefreshButton");
    ASSERT_NE(adButton, nullptr);
    EXPECT_TRUE(adButton->isVisible());
    shop->clearShopSlot(1); // as a purchase does
    QMetaObject::invokeMethod(adButton, "clicked");
    EXPECT_TRUE(shop->parts()[1]) << "a new list fills every slot";
    EXPECT_EQ(state.readShop(), shop->parts());
    EXPECT_EQ(shop->parts(), held());
    EXPECT_EQ(transport->count("rollProPlayerShop"), 1);
    EXPECT_FALSE(shop->canRefresh());
    adReady = false;
    shop->clearShopSlot(1);
    QMetaObject::invokeMethod(adButton, "clicked");
    harness.settle();
    EXPECT_FALSE(shop->parts()[1]);
    EXPECT_EQ(view->property("toastText").toString(), base::Localization::text("ads_not_ready"));
    useCareer({});
}

} // namespace

namespace {

// The pro player's screens as a player reaches them: the main menu's tile, the pro player's menu,
// its drawer, and from there the parts shop and the creator, each back to the menu by its arrow.
class ProPlayerJourney : public ProScreens {
protected:
    // The game's cache knows its nations, which the creator's flags offer.
    void SetUp() override {
        ProScreens::SetUp();
        start.reset();
        cache = std::make_unique<ProPlayerCache>(state, SkillTreeProgressDao{},
                                                 ProCardRules{{&nations, &proClubs, &proLeagues}, {}});
        harness.services().put(cache.get());
        start = std::make_unique<ProPlayerStartObservableObject>(*cache, nullptr, &clanCache, &proServices);
        harness.services().put(start.get());
    }
    const cards::NationDao nations{
        {cards::Nation{0, QStringLiteral("nobody"), {}}, cards::Nation{27, QStringLiteral("Zeta"), {}},
         cards::Nation{14, QStringLiteral("Alpha"), {}}, cards::Nation{45, QStringLiteral("Mid"), {}}}};
    QQuickItem* top() const { return stack->property("currentItem").value<QQuickItem*>(); }
    // The arrow of the screen on top of the stack.
    bool tapBack() {
        return harness.tapWhenResting([this] { return zorv::test::findVisibleItem(top(), "backButton"); });
    }
    bool openFromDrawer(const char* entry) {
        if (!harness.tap("drawerButton")) return false;
        const QString name = QStringLiteral("sideMenu_") + QString::fromLatin1(entry);
        return harness.tapWhenResting([&] { return harness.item(name.toUtf8().constData()); });
    }
    QString titleOnTop() const {
        auto* title = zorv::test::findVisibleItem(top(), "barTitle");
        return title ? title->property("text").toString() : QString();
    }
    QString textIn(const char* holder, const char* name) const {
        auto* item = zorv::test::findItem(harness.item(holder), name);
        return item ? item->property("text").toString() : QString();
    }
    QQuickItem* stack = nullptr;
};

TEST_F(ProPlayerJourney, FromTheMainMenuTileToTheShopAndTheCreator) {
    serverHasPlayer();
    proServices.shopAnswer->reset();
    proServices.now = [&] { return now; };
    stack = harness.loadFile(zorv::test::fixturesDir() + "/menus/home_stack.qml");
    ASSERT_NE(stack, nullptr);
    harness.settle(100);
    ASSERT_TRUE(harness.tap("tab3")) << "the online page";
    ASSERT_TRUE(harness.tap("tile_pro_player"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("proPlayerMenu") != nullptr; }));
    QQuickItem* start = top();

    // A slot's part is chosen, refused by a worn tile of another kind (the selection stays), then
    // put on: the ratings come back with the socks' pace.
    auto* menu = harness.item("proPlayerMenu")->property("model").value<ProPlayerMenuObservableObject*>();
    ASSERT_NE(menu, nullptr);
    const auto paceShown = [&] {
        auto* stat = harness.item("leftStat0");
        return stat && !stat->childItems().isEmpty() ? stat->childItems().front()->property("text").toString()
                                                     : QString();
    };
    EXPECT_EQ(paceShown(), "45");
    ASSERT_TRUE(harness.tap("inventorySlot0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("actionBand") != nullptr; }));
    EXPECT_EQ(harness.item("ratingBand"), nullptr);
    EXPECT_EQ(harness.textOf("applyButton"), base::Localization::text("put_on").toUpper());
    ASSERT_TRUE(harness.tap("wornTile2"));
    EXPECT_TRUE(menu->showErrorToast()) << "socks are no jersey";
    EXPECT_EQ(menu->chosenInventoryPartSlot(), 0);
    ASSERT_TRUE(harness.tap("applyButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("ratingBand") != nullptr; }));
    EXPECT_EQ(paceShown(), "46");
    EXPECT_EQ(cache->proPlayer()->proPlayerPartsOnMyPlayer.at(ProPlayerPartType::SOCKS)->proPlayerPartName,
              "SOCKS_32");
    // The worn socks chosen offer to come off, and do, into the first free slot.
    ASSERT_TRUE(harness.tap("wornTile4"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("actionBand") != nullptr; }));
    EXPECT_EQ(harness.textOf("applyButton"), base::Localization::text("take_off").toUpper());
    ASSERT_TRUE(harness.tap("applyButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("ratingBand") != nullptr; }));
    EXPECT_EQ(cache->proPlayerInventory().getParts()[1]->name, "SOCKS_32");

    // The drawer's rows each show their own picture; the skill tree's writes its unspent points on
    // the hexagon.
    ASSERT_TRUE(harness.tap("drawerButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("sideMenuIcon_skill_tree") != nullptr; }));
    for (const char* entry : {"tasks", "customize", "shop", "skill_tree"}) {
        QQuickItem* icon = harness.item(("sideMenuIcon_" + std::string(entry)).c_str());
        ASSERT_NE(icon, nullptr) << entry;
        const QString source = icon->property("source").toString();
        ASSERT_TRUE(source.startsWith("image://art/")) << entry;
        EXPECT_TRUE(art::ArtPainter::knowsName(source.mid(12))) << source.toStdString();
    }
    EXPECT_EQ(harness.item("sideMenuIcon_skill_tree")->property("source").toString(),
              QStringLiteral("image://art/skill_points_hex"));
    EXPECT_EQ(harness.textOf("skillPointsText"), QString::number(cache->getSkillPoints()));
    menu->setMenuOpen(false);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("sideMenuIcon_skill_tree") == nullptr; }));

    // The shop: six offers in two rows of three, each with its description and price.
    ASSERT_TRUE(openFromDrawer("shop"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("shopItem5") != nullptr; }));
    auto* shop = top()->property("model").value<ProPlayerShopObservableObject*>();
    ASSERT_NE(shop, nullptr);
    harness.settle(300);
    shoot("journey_shop");
    EXPECT_EQ(titleOnTop(), base::Localization::text("shop").toUpper());
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        const std::string name = "shopItem" + std::to_string(slot);
        QQuickItem* cell = harness.item(name.c_str());
        ASSERT_NE(cell, nullptr);
        const QRectF at = zorv::test::sceneRect(cell);
        const QRectF first = zorv::test::sceneRect(harness.item(slot < 3 ? "shopItem0" : "shopItem3"));
        EXPECT_DOUBLE_EQ(at.top(), first.top()) << "a row holds three";
        if (slot % 3) {
            EXPECT_GT(
                at.left(),
                zorv::test::sceneRect(harness.item(("shopItem" + std::to_string(slot - 1)).c_str())).left());
        }
        if (slot >= 3) {
            EXPECT_GT(at.top(), zorv::test::sceneRect(harness.item("shopItem0")).bottom() - 1);
        }
        const PartPtr part = shop->parts()[static_cast<std::size_t>(slot)];
        ASSERT_TRUE(part);
        EXPECT_EQ(textIn(name.c_str(), "shopItemDesc"), part->desc.toUpper());
        EXPECT_EQ(textIn(name.c_str(), "shopItemPrice"), QString::number(part->price()));
        QQuickItem* mark = zorv::test::findItem(cell, "pricePointsPicture");
        ASSERT_NE(mark, nullptr) << "the price wears the points picture";
        EXPECT_EQ(mark->property("source").toString(), QStringLiteral("image://art/po_points"));
    }
    EXPECT_EQ(harness.item("pointsPicture")->property("source").toString(),
              QStringLiteral("image://art/po_points"))
        << "the balance in the bar wears it too";
    // The free refresh is offered and nothing counts down; once claimed, the header tells the time
    // to the next and the advert's refresh takes the button's place.
    EXPECT_EQ(harness.textOf("shopRemaining"), QString());
    EXPECT_EQ(harness.textOf("dailyRefreshButton"), base::Localization::text("daily_refresh").toUpper());
    EXPECT_EQ(harness.item("watchAdRefreshButton"), nullptr);
    ASSERT_TRUE(harness.tap("dailyRefreshButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("watchAdRefreshButton") != nullptr; }));
    EXPECT_EQ(harness.item("dailyRefreshButton"), nullptr);
    EXPECT_FALSE(shop->remainingText().isEmpty());
    EXPECT_EQ(harness.textOf("shopRemaining"), shop->remainingText().toUpper());
    EXPECT_EQ(harness.textOf("watchAdRefreshButton"),
              base::Localization::text("Refresh (WATCH AD)").toUpper());
    shoot("journey_shop_claimed");
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(harness.settleUntil([&] { return top() == start; }));

    // Without the network the error stands in for the shop, under the shop's own bar.
    transport->online = false;
    proServices.shopAnswer->reset();
    ASSERT_TRUE(openFromDrawer("shop"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("shopError") != nullptr; }));
    EXPECT_EQ(harness.item("shopItem0"), nullptr);
    EXPECT_EQ(titleOnTop(), base::Localization::text("shop").toUpper());
    harness.settle(400);
    shoot("journey_shop_error");
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(harness.settleUntil([&] { return top() == start; }));
    transport->online = true;

    // The creator edits the pro player the game has, under the title for a change.
    ASSERT_TRUE(openFromDrawer("customize"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("proPlayerCreator") != nullptr; }));
    EXPECT_EQ(titleOnTop(), base::Localization::text("customize_proplayer").toUpper());
    harness.settle(300);
    shoot("journey_creator");
    ASSERT_TRUE(tapBack()) << "nothing changed: back leaves at once";
    ASSERT_TRUE(harness.settleUntil([&] { return top() == start; }));

    // The nation row opens the flags: each cell a flag over half its height, a tenth's gap and the
    // name on one line; a tap takes that nation and closes the dialog, and back then asks first.
    ASSERT_TRUE(openFromDrawer("customize"));
    ASSERT_TRUE(harness.tap("rowNation"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("flagCell") != nullptr; }));
    harness.settle(400);
    shoot("journey_creator_flags");
    QQuickItem* cell = harness.item("flagCell");
    const QRectF flag = zorv::test::sceneRect(zorv::test::findItem(cell, "flagImage"));
    const QRectF name = zorv::test::sceneRect(zorv::test::findItem(cell, "flagName"));
    EXPECT_NEAR(flag.height(), 0.5 * cell->height(), 0.5);
    EXPECT_NEAR(name.top() - flag.bottom(), 0.1 * cell->height(), 0.5);
    EXPECT_NEAR(zorv::test::findItem(cell, "flagName")->property("font").value<QFont>().pixelSize(),
                0.12 * cell->height(), 1.0);
    auto* creator = top()->property("model").value<ProPlayerCreatorObservableObject*>();
    ASSERT_NE(creator, nullptr);
    // A nation other than the saved one.
    const auto cells = zorv::test::findItems(top(), "flagCell", true);
    ASSERT_GE(cells.size(), 2);
    const auto idOf = [](QQuickItem* c) { return c->property("modelData").toMap().value("id").toLongLong(); };
    QQuickItem* other = idOf(cells[0]) == cache->proPlayer()->nationId.value_or(-1) ? cells[1] : cells[0];
    const qint64 first = idOf(other);
    ASSERT_TRUE(zorv::test::tapItem(other));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("flagCell") == nullptr; }))
        << "the dialog closes";
    EXPECT_EQ(creator->nationId(), first);
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("decision2") != nullptr; })) << "quit first?";
    ASSERT_TRUE(harness.tap("decision2"));
    ASSERT_TRUE(harness.settleUntil([&] { return top() == start; }));
    EXPECT_NE(cache->proPlayer()->nationId, first) << "leaving keeps the saved nation";
    delete stack;
}

} // namespace
