// The clan screens played as a player plays them, on the game's own cloud link: the embedded
// backend, and the standalone server on SQLite and on PostgreSQL. Bob's game is on screen; Ann,
// the clan's leader, plays on another device of the same host.
#include "gamecloud.h"
#include "screentest.h"
#include "testsupport.h"

#include "base/localization.h"
#include "clans/clanchat.h"
#include "clans/clancloudfundao.h"
#include "clans/clanhelper.h"
#include "clans/clanserver.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudconfiguration.h"
#include "cloud/gamekithelper.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayercache.h"
#include "proplayer/stateserviceproplayer.h"
#include "storage/stateservice.h"
#include "weekendleague/championsfunctions.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

using test::Host;

class ClanJourney : public test::ScreenTest, public ::testing::WithParamInterface<Host> {
protected:
    void SetUp() override {
        if (const auto why = test::GameHost::unavailable(GetParam()); !why.empty()) GTEST_SKIP() << why;
        ASSERT_TRUE(
            game.start(GetParam(), project, [](backend::Backend& b) { server::registerFunctions(b); }));

        // Bob's game: his Game Center player, the clans' app on this test's project, and the
        // host as its cloud.
        test::configureGameCloud(home.file("backend"), project, QStringLiteral("G:bob"),
                                 QStringLiteral("Bob"), device());
        auto& gameCenter = cloud::GameKitHelper::shared();
        gameCenter.authenticateLocalPlayer();
        ASSERT_TRUE(harness.settleUntil([&] { return gameCenter.enabled(); }, 5000));

        annDevice = device();
        ann = signIn(*annDevice, QStringLiteral("G:ann"), QStringLiteral("Ann"));
        ASSERT_FALSE(ann.isEmpty());
    }

    void TearDown() override {
        test::ScreenTest::TearDown();
        // The screens go before the cloud they listen to.
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.settle(50);
        test::resetGameCloud();
        cloud::CloudConfiguration::resetCurrent();
        annDevice.reset();
        game.stop();
    }

    std::shared_ptr<cloud::Transport> device() const { return game.device(); }
    QString signIn(cloud::Transport& transport, const QString& player, const QString& name) {
        std::optional<cloud::AuthUser> user;
        bool done = false;
        transport.signInWithGameCenter(project, {player, name, {}},
                                       [&](const std::optional<cloud::AuthUser>& u, const QString&) {
                                           user = u;
                                           done = true;
                                       });
        EXPECT_TRUE(harness.settleUntil([&] { return done; }, 5000));
        return user ? user->uid : QString();
    }
    // Ann's call from her device; Json() when it was refused.
    Json annCalls(const QString& function, const Json& payload) {
        std::optional<backend::CallResult> out;
        annDevice->callFunction(project, {}, function, payload, ann,
                                [&](const backend::CallResult& r) { out = r; });
        EXPECT_TRUE(harness.settleUntil([&] { return out.has_value(); }, 5000)) << function.toStdString();
        EXPECT_TRUE(out && out->ok()) << function.toStdString();
        return out && out->ok() ? out->data() : Json();
    }
    QString annCreatesAClan() {
        const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                        {"name1", 0},    {"name2", 1},    {"lgn", "Ann"},  {"open", 0}};
        return QString::fromStdString(annCalls("createClan", look)["clan"].value("clanId", ""));
    }

    bool shown(const char* name) const { return harness.item(name) != nullptr; }
    bool showsSoon(const char* name) {
        return harness.settleUntil([&] { return shown(name); });
    }
    QQuickItem* top() const { return stack->property("currentItem").value<QQuickItem*>(); }
    bool topBecomes(const char* name) {
        return harness.settleUntil([&] { return top() && top()->objectName() == name; });
    }
    // Types into the field `name` as a player does: a tap on it, then the keys.
    bool type(const char* name, const QString& text) {
        if (!harness.tap(name)) return false;
        harness.settle(100);
        for (const QChar c : text)
            QTest::keyClick(&harness.window(), c.toLatin1());
        return harness.textOf(name) == text;
    }
    // The texts of the visible items `name` at or below `root`, in the visual tree's order.
    static QStringList texts(QQuickItem* root, const char* name) {
        QStringList out;
        for (QQuickItem* item : test::findItems(root, name, true))
            out << item->property("text").toString();
        return out;
    }
    // The texts of the chat's messages of one kind ("ownMessage", "otherMessage") on screen.
    QStringList messagesShown(const char* cell) {
        QStringList out;
        for (QQuickItem* item : test::findItems(harness.window().contentItem(), cell, true))
            out << texts(item, "messageText");
        return out;
    }
    // The uid Bob's game signed in as.
    static std::string bobUid() {
        auto* app = cloud::BackendApp::app(cloud::FirestoreSecondSimulationAppHelper::appName);
        const auto user = app ? app->auth().currentUser() : std::nullopt;
        return user ? user->uid.toStdString() : std::string();
    }
    // Turns the age wheel notch by notch with the mouse wheel until it stands at `age`.
    bool wheelTo(int age) {
        QQuickItem* wheel = harness.item("ageWheel");
        if (!wheel) return false;
        for (int i = 0; i < 200 && wheel->property("currentIndex").toInt() % 100 != age; ++i) {
            test::wheelOver(wheel, -120);
            harness.settle(20);
        }
        return wheel->property("currentIndex").toInt() % 100 == age;
    }

    // Bob opens the clans (the tile's screen at the bottom of the game's stack) and joins Ann's
    // clan by its code; his clan screen then shows.
    void bobJoinsByCode(const QString& clanId) {
        stack = harness.loadInStack(QStringLiteral("ClanStartView"), QStringLiteral("Zorv.Clans"));
        ASSERT_NE(stack, nullptr);
        ASSERT_TRUE(showsSoon("findClanMenuView")) << "Bob is in no clan yet";
        // The open clans: Ann's row with its members over its places at the right of its name;
        // refresh above the list at the right, the code and create buttons along the bottom.
        ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("clanRowMembers") == "1/10"; }))
            << harness.textOf("clanRowMembers").toStdString();
        QQuickItem* rowName = harness.item("clanRowName");
        QQuickItem* rowCount = harness.item("clanRowMembers");
        EXPECT_LE(rowName->mapToScene({rowName->width(), 0}).x(), rowCount->mapToScene({0, 0}).x());
        QQuickItem* list = harness.item("openClansList");
        QQuickItem* refresh = harness.item("refreshClans");
        const QRectF listBox = list->mapRectToScene(list->boundingRect());
        const QRectF refreshBox = refresh->mapRectToScene(refresh->boundingRect());
        EXPECT_LE(refreshBox.bottom(), listBox.top() + 1);
        EXPECT_GT(refreshBox.left(), listBox.center().x());
        for (const char* button : {"joinByCodeButton", "createClanButton"}) {
            QQuickItem* b = harness.item(button);
            EXPECT_GE(b->mapToScene({0, 0}).y(), listBox.bottom() - 1) << button;
        }
        EXPECT_EQ(harness.textOf("joinByCodeButton"), base::Localization::text("join_using_code").toUpper());
        ASSERT_TRUE(harness.tap("joinByCodeButton"));
        ASSERT_TRUE(topBecomes("joinClanByCodeView"));
        // The code screen: its field asks for the code, JOIN under it.
        ASSERT_TRUE(harness.settleUntil([&] {
            return harness.textOf("barTitle") == base::Localization::text("join_using_code").toUpper();
        })) << harness.textOf("barTitle").toStdString();
        QQuickItem* field = harness.item("clanCodeField");
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->property("placeholderText").toString(), base::Localization::text("enter_clan_code"));
        EXPECT_EQ(field->width(), 200);
        EXPECT_EQ(harness.textOf("findByCodeButton"), base::Localization::text("join").toUpper());
        ASSERT_TRUE(type("clanCodeField", clanId));
        ASSERT_TRUE(harness.tap("findByCodeButton"));
        ASSERT_TRUE(showsSoon("joinButton"));
        ASSERT_TRUE(harness.tap("joinButton"));
        ASSERT_TRUE(topBecomes("clanStartView")) << "the code screen closes once he is in";
        ASSERT_TRUE(showsSoon("myClanMenuView"));
        EXPECT_EQ(harness.textOf("clanCode"), "#" + clanId);
    }

    test::TempHome home;
    const QString project =
        QStringLiteral("cj%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    test::GameHost game;
    std::shared_ptr<cloud::Transport> annDevice;
    QString ann;
    QQuickItem* stack = nullptr;
};

// Bob joins Ann's clan by its code and sees both members; he answers the chat's age question on
// the wheel, sends a message and sees it, and sees Ann's. Ann kicks him while his chat is open:
// his chat closes to the clans screen, which tells him he was removed and offers to find a clan.
TEST_P(ClanJourney, AMemberJoinsChatsAndIsToldOfHisKickWithTheChatOpen) {
    storage::StateService().setChatAge(0);
    const QString clanId = annCreatesAClan();
    ASSERT_FALSE(clanId.isEmpty());
    bobJoinsByCode(clanId);
    if (HasFatalFailure()) return;
    // Both members on the clan screen: the box's count and a row each.
    const auto members = [&] {
        QStringList names = texts(harness.item("memberList"), "memberName");
        names.sort();
        return names;
    };
    EXPECT_TRUE(harness.settleUntil([&] {
        return members() == QStringList{"Ann", "Bob"};
    })) << members().join(',').toStdString();
    EXPECT_EQ(harness.item("membersBox")->property("str").toString().section('/', 0, 0), "2");

    // The chat asks his age first; the wheel turns with the mouse wheel, and 18 opens the chat.
    ASSERT_TRUE(harness.tap("sideMenuButton"));
    ASSERT_TRUE(harness.tap("sideRow_chat"));
    ASSERT_TRUE(showsSoon("clanAgeDialog"));
    ASSERT_TRUE(wheelTo(18));
    ASSERT_TRUE(harness.tap("ageOk"));
    ASSERT_TRUE(topBecomes("clanLogView"));
    ASSERT_TRUE(showsSoon("inputRow")) << "at 18 he may write";
    ASSERT_TRUE(showsSoon("eventRow")) << "the clan's log: Ann founded it, Bob joined";

    ASSERT_TRUE(type("messageField", QStringLiteral("hello from Bob")));
    ASSERT_TRUE(harness.tap("sendButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return messagesShown("ownMessage").contains("hello from Bob"); }));
    EXPECT_EQ(harness.textOf("messageField"), QString()) << "the field is cleared once sent";
    // The server's store comes back: every listener starts over, and the chat and the clan are
    // still heard.
    if (GetParam() == Host::ServerPostgres) {
        ASSERT_TRUE(test::restartListeners(project.toStdString()));
    }
    ASSERT_EQ(
        annCalls("sendMsgToClan", Json{{"clanId", clanId.toStdString()}, {"msg", "welcome, Bob"}})["res"], 0);
    EXPECT_TRUE(harness.settleUntil([&] { return messagesShown("otherMessage").contains("welcome, Bob"); }));

    // Ann kicks him while he reads the chat.
    ASSERT_EQ(
        annCalls("kickClanMember", Json{{"clanId", clanId.toStdString()}, {"memberId", bobUid()}})["res"], 0);
    ASSERT_TRUE(topBecomes("clanStartView")) << "the chat closes to the clans screen";
    EXPECT_TRUE(harness.settleUntil(
        [&] { return harness.textOf("clanNotice") == base::Localization::text("clan_you_were_removed"); }));
    EXPECT_TRUE(showsSoon("findClanMenuView")) << "he is in no clan now";
    EXPECT_FALSE(shown("chatView"));
    harness.settle(500);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

// The clan's figures are the season's, as the server worked them out from the league: Ann's
// week puts the clan first with her wins and goals. Bob donates a few of his pro points; his game
// then holds the balance the server answered with, which the pro player's screens and the shop
// show.
TEST_P(ClanJourney, MyClanShowsTheSeasonsStandingAndADonationTheServersBalance) {
    // Bob's game: his pro player with 500 points, and the same on the server.
    proplayer::StateServiceProPlayer proState;
    proState.saveProPlayer(*proplayer::ProPlayer::makeDefault(true));
    proState.setPoints(500);
    proplayer::ProPlayerCache cache(proState);
    harness.services().put(&cache);
    const std::shared_ptr<void> unwire(
        nullptr, [this](void*) { harness.services().put<proplayer::ProPlayerCache>(nullptr); });
    bool signedIn = false;
    cloud::AuthenticationManager::sharedInstance().getFirebaseSimulationPlayer(
        [&](bool ok, const std::optional<QString>&) { signedIn = ok; });
    ASSERT_TRUE(harness.settleUntil([&] { return signedIn; }, 5000));
    auto& store = game.host->project(project.toStdString()).documents();
    store.set(
        "proPlayers/" + bobUid(),
        Json{
            {"points", 500}, {"ovr", 61}, {"colors", "1"}, {"parts1", "2"}, {"parts2", "3"}, {"infos", "4"}});
    const QString clanId = annCreatesAClan();
    ASSERT_FALSE(clanId.isEmpty());
    const auto today = weekendleague::championsDayNumber(QDateTime::currentSecsSinceEpoch());
    store.set("ChampDays/" + std::to_string(today) + "/players/" + ann.toStdString(),
              Json{{"wins", 7}, {"loses", 3}, {"scored", 18}, {"diff", 6}});

    bobJoinsByCode(clanId);
    if (HasFatalFailure()) return;
    EXPECT_EQ(harness.textOf("rankValue"), "#1");
    EXPECT_EQ(harness.item("winsBox")->property("str").toString(), "7");
    EXPECT_EQ(harness.item("goalsBox")->property("str").toString(), "18:12");
    // The member list adds up to the clan: Ann's row carries her week.
    const auto memberRows = [&] {
        QStringList rows;
        for (auto* results : test::findItems(stack, "memberResults"))
            rows << results->property("text").toString();
        return rows;
    };
    EXPECT_TRUE(memberRows().contains(QStringLiteral("7 (18:12)"))) << memberRows().join(" | ").toStdString();

    ASSERT_TRUE(harness.tap("sideMenuButton"));
    ASSERT_TRUE(harness.tap("sideRow_donate"));
    ASSERT_TRUE(showsSoon("digitWheel_7"));
    QQuickItem* ones = harness.item("digitWheel_7");
    ASSERT_GE(harness.restingCentre([&] { return ones; }).x(), 0) << "the dialog has slid in";
    // The ones wheel left at 3 (how a wheel is turned is the dialog's own test's).
    ones->setProperty("currentIndex", 3);
    const int amount = 3;
    ASSERT_TRUE(harness.tap("donateButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return cache.points() == 500 - amount; })) << cache.points();
    EXPECT_EQ(proState.getPoints(), 500 - amount);
    EXPECT_TRUE(harness.settleUntil([&] { return !shown("donateClanPointsDialog"); }));
    EXPECT_EQ(harness.textOf("rankValue"), "#1") << "the donation's answer keeps the standing";
    EXPECT_TRUE(memberRows().contains(QStringLiteral("7 (18:12)")))
        << "and the members' shares of it: " << memberRows().join(" | ").toStdString();
    harness.settle(300);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

// Bob founds a clan on the create screen; Ann joins it from her device and appears on his clan
// screen; he opens her card from the member list and kicks her; she is gone from the list, the
// screen tells him so, and her own device hears that she is in no clan.
TEST_P(ClanJourney, ALeaderFoundsAClanSeesAJoinAndKicksTheNewcomer) {
    stack = harness.loadInStack(QStringLiteral("ClanStartView"), QStringLiteral("Zorv.Clans"));
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(showsSoon("findClanMenuView"));
    ASSERT_TRUE(harness.tap("createClanButton"));
    ASSERT_TRUE(topBecomes("createClanView"));
    EXPECT_EQ(harness.textOf("saveClanButton"), base::Localization::text("create").toUpper());
    // He turns the first word one row on in the name picker and keeps it.
    ASSERT_TRUE(harness.tap("changeNameButton"));
    ASSERT_TRUE(showsSoon("nameWheel_0"));
    QQuickItem* wheel = harness.item("nameWheel_0");
    const int first = wheel->property("currentIndex").toInt();
    const int next = (first + 1) % int(ClanHelper::kWordCount);
    ASSERT_GE(harness.restingCentre([&] { return wheel; }).x(), 0) << "the picker has slid in";
    test::wheelOver(wheel, -120);
    ASSERT_TRUE(harness.settleUntil([&] { return wheel->property("currentIndex").toInt() == next; }));
    ASSERT_TRUE(harness.tap("confirmClanName"));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.textOf("nameWord1") == ClanHelper::words()[std::size_t(next)]; }));
    const QString name = harness.textOf("nameWord1") + " " + harness.textOf("nameWord2");
    ASSERT_TRUE(harness.settleUntil([&] { return harness.seenOnTop("saveClanButton"); }, 5000))
        << "the picker has slid away";
    ASSERT_TRUE(harness.tap("saveClanButton"));
    ASSERT_TRUE(topBecomes("clanStartView")) << "the create screen closes once the clan stands";
    ASSERT_TRUE(showsSoon("myClanMenuView"));
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(harness.textOf("clanName"), name) << "the clan bears the name it was made with, as given";
    const QString code = harness.textOf("clanCode").mid(1);
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(texts(harness.item("memberList"), "memberName"), QStringList{"Bob"});

    ASSERT_EQ(annCalls("joinClan", Json{{"clanId", code.toStdString()}, {"lgn", "Ann"}})["res"], 0);
    const auto members = [&] {
        QStringList names = texts(harness.item("memberList"), "memberName");
        names.sort();
        return names;
    };
    ASSERT_TRUE(harness.settleUntil([&] {
        return members() == QStringList{"Ann", "Bob"};
    })) << "the join shows on the leader's screen by itself: "
        << members().join(',').toStdString();

    // Ann's row, her card, the kick and its confirmation.
    ASSERT_TRUE(harness.tapWhenResting([&]() -> QQuickItem* {
        for (QQuickItem* name : test::findItems(harness.item("memberList"), "memberName", true))
            if (name->property("text") == "Ann") return name;
        return nullptr;
    }));
    ASSERT_TRUE(showsSoon("kickButton"));
    ASSERT_TRUE(harness.tap("kickButton"));
    ASSERT_TRUE(showsSoon("confirmKick"));
    ASSERT_TRUE(harness.tap("confirmKick"));
    EXPECT_TRUE(harness.settleUntil([&] { return members() == QStringList{"Bob"}; }))
        << members().join(',').toStdString();
    EXPECT_TRUE(harness.settleUntil([&] {
        return harness.textOf("clanToast") ==
               base::Localization::format(QStringLiteral("kicked_from_the_clan"), {QStringLiteral("Ann")});
    })) << harness.textOf("clanToast").toStdString();
    EXPECT_EQ(annCalls("getMyClan", Json{{"version", 251}})["res"], 1) << "Ann is in no clan now";
    harness.settle(300);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hosts, ClanJourney, test::kEveryHost, test::HostName{});

} // namespace
