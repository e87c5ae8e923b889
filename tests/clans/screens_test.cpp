// Every clan screen and dialog loads without a QML warning, and the entry screen follows the
// lookup's answer.
#include "faketransport.h"
#include "screentest.h"
#include "testsupport.h"

#include "base/localization.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "clans/clandisplay.h"
#include "clans/clanhelper.h"
#include "clans/clanupgrades.h"
#include "clans/lightninground.h"
#include "clanscreens.h"
#include "packs/packdao.h"
#include "packs/qml/packscreensqml.h"
#include "proplayer/avatarlayers.h"
#include "storage/stateservice.h"
#include "ui/custombadge.h"

#include <QFont>
#include <QQmlProperty>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace zorv;
using namespace zorv::clans;

namespace {

Json member(const std::string& id, int role, bool me, const std::string& lgn) {
    return Json{{"lgn", lgn},     {"memberId", id},
                {"role", role},   {"joinDate", 1'600'000'000'000},
                {"donated", 120}, {"lastActiveDate", 1'700'000'000'000},
                {"wins", 12},     {"scored", 30},
                {"diff", 8},      {"me", me}};
}

Json sampleClan() {
    auto c = minimalClan();
    c["name1"] = 40;
    c["name2"] = 300;
    c["clanPoints"] = 2500;
    c["upgrade1Lvl"] = 3;
    c["rank"] = 7;
    c["members"] = Json::array(
        {member("a", 0, false, "<b>Ann</b>"), member("me", 3, true, "Me"), member("c", 2, false, "Cy")});
    c["proPlayers"] = Json::array({Json{{"memberId", "me"},
                                        {"ovr", 71},
                                        {"colorsLong", "0"},
                                        {"partsLong1", "0"},
                                        {"partsLong2", "0"},
                                        {"infosLong", "0"},
                                        {"points", 300}}});
    return c;
}

class ClanScreensSmoke : public test::ScreenTest {
protected:
    ClanScreensSmoke() {
        // As the game does: pro cards draw their avatar.
        harness.services().put(&cardSource);
        harness.services().put(&cloud);
        model.onMyClanResult(0, false, decodeClanData(sampleClan()));
    }
    ~ClanScreensSmoke() override {
        harness.services().put<ClanCloud>(nullptr);
        harness.services().put<cardviews::CardSource>(nullptr);
    }

    // A clan screen over the fixture's clan, and its picture kept when ZORV_CLAN_SHOTS names a folder.
    QQuickItem* loadOverClan(const char* type) {
        QQuickItem* screen =
            harness.load(type, {{"mainClanModel", QVariant::fromValue<QObject*>(&model)}}, "Zorv.Clans");
        harness.settle(200);
        return screen;
    }
    void keepShot(const char* name) {
        if (qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS"))
            harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/" + name + ".png");
    }

    cardviews::CardSource cardSource{
        cardviews::CardSource::unwired().catalogue(),
        [](const proplayer::ProPlayer& p) { return proplayer::avatarLayerList(p); }};
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    // The screens, and the clan objects made under the harness's engine, call the fake.
    ClanCloud cloud{transport};
    MainClanObservableObject model{&harness.engine()};
    ClanActions actions{&harness.engine()};
    ClanMembersModel members{&harness.engine()};
};

TEST_F(ClanScreensSmoke, TheEntryScreenFollowsTheLookup) {
    for (const auto& [answer, shown] : std::vector<std::pair<Json, const char*>>{
             {Json{{"res", 0}, {"clan", sampleClan()}}, "myClanMenuView"},
             {Json{{"res", 1}}, "findClanMenuView"},
             {Json{{"res", 20}}, "clanError"}}) {
        SCOPED_TRACE(shown);
        transport->sent.clear();
        QQuickItem* start = harness.load("ClanStartView", {}, "Zorv.Clans");
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
        EXPECT_EQ(transport->sent.back().name, "getMyClan");
        EXPECT_NE(test::findItem(start, "clanLoading"), nullptr);
        transport->answer(answer);
        ASSERT_TRUE(harness.settleUntil([&] {
            auto* item = test::findItem(start, shown);
            return item && item->isVisible();
        }));
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
    }
}

// Another member's join shows on the clan screen as soon as the clan's record changes, without
// the screen going through its loading state; a player removed from the clan is told so and sees
// the find-a-clan screen.
TEST_F(ClanScreensSmoke, TheClanScreenFollowsJoinsAndARemoval) {
    QQuickItem* start = harness.load("ClanStartView", {}, "Zorv.Clans");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
    transport->answer(Json{{"res", 0}, {"clan", sampleClan()}});
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(start, "membersBox"); }));
    QQuickItem* box = test::findItem(start, "membersBox");
    EXPECT_EQ(box->property("str").toString(), "3/13");

    auto joined = sampleClan();
    joined["members"].push_back(member("d", 0, false, "Dee"));
    transport->sent.clear();
    transport->record("K", joined);
    ASSERT_EQ(transport->sent.size(), 1u);
    transport->answer(Json{{"res", 0}, {"clan", joined}});
    EXPECT_TRUE(harness.settleUntil([&] { return box->property("str").toString() == "4/13"; }, 1000));
    EXPECT_EQ(test::findItem(start, "membersBox"), box) << "the screen stayed; only its figures changed";

    transport->record("K", std::nullopt);
    QQuickItem* notice = test::findItem(start, "clanNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->property("isPresented").toBool());
    EXPECT_EQ(notice->property("text").toString(), base::Localization::text("clan_you_were_removed"));
    transport->answer(Json{{"res", 1}});
    EXPECT_TRUE(harness.settleUntil([&] {
        auto* find = test::findItem(start, "findClanMenuView");
        return find && find->isVisible();
    }));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

// The clan entry at the bottom of a navigation stack, for a player in no clan: the stack once
// the find-a-clan screen shows.
class ClanStackFlow : public ClanScreensSmoke {
protected:
    QQuickItem* openFindClan() {
        stack = harness.loadFile(test::fixturesDir() + "/clans/start_stack.qml");
        if (!stack || !harness.settleUntil([&] { return !transport->sent.empty(); })) return nullptr;
        // Built and shown as the stack's first screen, it looks the clan up once.
        harness.settle(100);
        EXPECT_EQ(transport->sent.size(), 1u);
        transport->answer(Json{{"res", 1}}); // not in a clan
        if (!harness.settleUntil([&] { return test::findItem(stack, "findClanMenuView"); })) return nullptr;
        return test::findItem(stack, "findClanMenuView");
    }
    QQuickItem* top() const { return stack->property("currentItem").value<QQuickItem*>(); }
    bool topIs(const char* name) {
        return harness.settleUntil([&] { return top() && top()->objectName() == name; });
    }
    bool answered(const char* function, const Json& answer) {
        if (!harness.settleUntil([&] { return transport->sent.back().name == function; })) return false;
        transport->answer(answer);
        return true;
    }
    // The server has the player in the clan: read again, the clan shows with nothing over it.
    void expectTheClanAlone(const char* screen) {
        ASSERT_TRUE(answered("getMyClan", Json{{"res", 0}, {"clan", sampleClan()}}));
        ASSERT_TRUE(topIs("clanStartView")) << "the " << screen << " screen is gone";
        EXPECT_TRUE(harness.settleUntil([&] {
            auto* mine = test::findItem(stack, "myClanMenuView");
            return mine && mine->isVisible();
        }));
    }

    QQuickItem* stack = nullptr;
};

// Creating a clan from the find-a-clan screen: the create screen leaves the stack once the server
// has the clan, even though reading the clan again replaces the screen it was opened from.
TEST_F(ClanStackFlow, ACreatedClanClosesTheCreateScreenAndShowsTheClan) {
    QQuickItem* find = openFindClan();
    ASSERT_NE(find, nullptr);
    QMetaObject::invokeMethod(test::findItem(find, "createClanButton"), "clicked");
    ASSERT_TRUE(topIs("createClanView"));
    auto* save = test::findItem(top(), "saveClanButton");
    ASSERT_NE(save, nullptr);
    QMetaObject::invokeMethod(save, "clicked");
    ASSERT_TRUE(answered("createClan", Json{{"res", 0}, {"clan", sampleClan()}}));
    expectTheClanAlone("create");
}

// Joining a clan by its code: the code screen leaves the stack as the create screen does, so that
// neither it nor its back arrow, which has no screen left to go back to, stays over the clan.
TEST_F(ClanStackFlow, AClanJoinedByItsCodeClosesTheCodeScreenAndShowsTheClan) {
    QQuickItem* find = openFindClan();
    ASSERT_NE(find, nullptr);
    QMetaObject::invokeMethod(test::findItem(find, "joinByCodeButton"), "clicked");
    ASSERT_TRUE(topIs("joinClanByCodeView"));
    QQuickItem* code = top();
    test::findItem(code, "clanCodeField")->setProperty("text", "K");
    QMetaObject::invokeMethod(test::findItem(code, "findByCodeButton"), "clicked");
    auto found = minimalClan();
    found["res"] = 0;
    found["membersCount"] = 1;
    ASSERT_TRUE(answered("getClanOnListByClanId", found));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] {
        dialog = test::findItem(code, "joinClanDialog");
        return dialog && dialog->isVisible();
    }));
    QMetaObject::invokeMethod(dialog, "join");
    ASSERT_TRUE(answered("joinClan", Json{{"res", 0}}));
    expectTheClanAlone("code");
}

// The clan entry over lightning rounds the engine finds, whose clan round answers at once.
class ClanRoundFlow : public ClanStackFlow {
protected:
    class OneRoundPerClan final : public ClanRoundSource {
    public:
        QString currentClanId() const override { return {}; }
        void signIn(std::function<void(bool)> done) override { done(true); }
        void call(const QString& name, const Json& payload, LightningAnswer done) override {
            asked.push_back(QString::fromStdString(payload.value("clanId", std::string())));
            if (name == "checkClanLightingRound")
                done(Json{
                    {"res", 0},
                    {"packs",
                     {{"roundId", "c1"}, {"remaining", 600}, {"packs", {{{"pack", "90+"}, {"count", 2}}}}}}});
        }
        std::vector<QString> asked;
    };
    static LightningRoundServices roundServices(std::shared_ptr<ClanRoundSource> source) {
        static const auto catalogue = packs::PackDao::create();
        LightningRoundServices s;
        s.packOf = [](const QString& code) { return catalogue->getPack(code); };
        s.clanSource = std::move(source);
        s.monotonicSeconds = [] { return std::int64_t{0}; };
        return s;
    }
    ClanRoundFlow() { harness.services().put(&gameRounds); }
    // The stack shows the rounds' models: it goes before them.
    ~ClanRoundFlow() override {
        delete stack;
        harness.services().put<GameLightningRounds>(nullptr);
    }

    test::TempHome home;
    std::shared_ptr<OneRoundPerClan> clanRounds = std::make_shared<OneRoundPerClan>();
    LightningRoundContext rounds{roundServices(clanRounds)};
    GameLightningRounds gameRounds{&rounds};
};

// The side menu's packs row opens the round of the clan shown, held by the game's rounds (the ones
// the pack screens count openings on), and shows its packs.
TEST_F(ClanRoundFlow, ThePacksRowOpensTheShownClansRoundOfTheGamesRounds) {
    stack = harness.loadFile(test::fixturesDir() + "/clans/start_stack.qml");
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
    ASSERT_TRUE(answered("getMyClan", Json{{"res", 0}, {"clan", sampleClan()}}));
    ASSERT_TRUE(harness.tap("sideMenuButton"));
    ASSERT_TRUE(harness.tap("sideRow_packs"));
    ASSERT_TRUE(topIs("lightningRoundView"));
    EXPECT_EQ(top()->property("model").value<QObject*>(), &rounds.instanceFor(QStringLiteral("K")));
    EXPECT_EQ(clanRounds->asked, (std::vector<QString>{"K"})) << "coming on screen checks the clan's round";
    ASSERT_TRUE(harness.settleUntil([&] {
        QQuickItem* row = test::findItem(top(), "lightningTimeRow");
        return row && row->isVisible();
    }));
    QQuickItem* list = test::findItem(top(), "lightningPackList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("packs").toList().size(), 1);
    EXPECT_EQ(list->property("packSource").toInt(), int(packs::PackOpeningSession::LightningRoundClan));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

// The member card of a full member record: his pro player's card and the five lines, the joined
// and last-active ones said relative to now; the member list's rows leave those two to the card.
TEST_F(ClanScreensSmoke, TheMemberCardAndTheRowsShowAFullMemberRecord) {
    // A copy: the clan's members are replaced when the clan is.
    const ClanPlayer ann = *model.clan()->players().back(); // members follow the leader and co-leader
    ASSERT_EQ(ann.memberId, "a");
    QQuickItem* screen = harness.load(
        "MyClanMenuView", {{"mainClanModel", QVariant::fromValue<QObject*>(&model)}}, "Zorv.Clans");
    ASSERT_NE(screen, nullptr);
    harness.settle(200);
    QQuickItem* memberList = test::findItem(screen, "memberList");
    EXPECT_EQ(test::findItems(memberList, "memberName", true).size(), 3);
    for (const char* line : {"memberLastActive", "memberJoined"})
        EXPECT_TRUE(test::findItems(memberList, line, true).isEmpty()) << line << " on a member's row";

    // The clan's points stand in the bar's points mode, and follow a donation without a rebuild.
    QQuickItem* bar = test::findItem(screen, "clanBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(test::findItem(bar, "pointsBalance")->isVisible());
    EXPECT_FALSE(test::findItem(bar, "coinBalance")->isVisible());
    EXPECT_EQ(test::findItem(bar, "pointsText")->property("text").toString(), "2500");
    auto richer = sampleClan();
    richer["clanPoints"] = 2620;
    model.updateClan(*Clan::initWithData(decodeClanData(richer)));
    harness.settle(50);
    EXPECT_EQ(test::findItem(bar, "pointsText")->property("text").toString(), "2620");

    // The card the screen holds for the member tapped last.
    if (qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS"))
        harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/member_list.png");
    screen->setProperty("chosenMember", QVariantMap{{"memberId", "a"}});
    screen->setProperty("showMember", true);
    harness.settle(600);
    QQuickItem* dialog = test::findItem(screen, "showClanMemberDialog");
    ASSERT_NE(dialog, nullptr);
    QQuickItem* card = test::findItem(dialog, "memberCard");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->property("face").toMap().value("overall").toLongLong(), 45)
        << "no pro player: the default";
    const std::vector<std::pair<const char*, QString>> lines{
        {"memberLgn", "<b>Ann</b>"},
        {"memberRole", ClanRoles::localizedName(ClanRole::MEMBER)},
        {"memberDonated", base::Localization::format("donated_clan", {QStringLiteral("120")})},
        {"memberJoined", ClanDisplay::joinedText(ann.joiningDate)},
        {"memberLastActive", ClanDisplay::lastActiveText(ann.lastActiveDate)}};
    for (const auto& [name, text] : lines) {
        QQuickItem* line = test::findItem(dialog, name);
        ASSERT_NE(line, nullptr) << name;
        EXPECT_EQ(line->property("text").toString(), text) << name;
        EXPECT_TRUE(line->isVisible()) << name;
    }
    EXPECT_TRUE(lines[3].second.startsWith("Joined ")) << lines[3].second.toStdString();
    // The viewer leads the clan: both actions on a member.
    EXPECT_TRUE(test::findItem(dialog, "roleButton")->isVisible());
    EXPECT_TRUE(test::findItem(dialog, "kickButton")->isVisible());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
    if (qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS"))
        harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/member_card.png");
}

// A member who looks for other clans from his clan's menu is offered both ways out, founding a
// clan as well as joining by a code.
TEST_F(ClanScreensSmoke, AMemberFindingClansIsOfferedToCreateOne) {
    model.updateClan(*Clan::initWithData(decodeClanData(sampleClan())));
    ASSERT_TRUE(model.property("inClan").toBool());
    QQuickItem* screen = loadOverClan("FindClanMenuView");
    ASSERT_NE(screen, nullptr);
    // The buttons stand beside the list once it has come.
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
    transport->answer(Json{{"res", 0}, {"clans", Json::array()}});
    harness.settle(100);
    for (const char* button : {"joinByCodeButton", "createClanButton"}) {
        QQuickItem* shown = harness.item(button);
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_TRUE(shown->isVisible()) << button;
    }
}

// The clan screen under its own title: the clan's tag, the members, wins and goals boxes, each
// member's donations behind the points mark; the side menu's rows each end in their icon.
TEST_F(ClanScreensSmoke, TheClanScreenShowsItsTagItsResultsAndTheMenusIcons) {
    auto played = sampleClan();
    played["wins"] = 9;
    played["scored"] = 40;
    played["diff"] = 15;
    model.updateClan(*Clan::initWithData(decodeClanData(played)));
    QQuickItem* screen = loadOverClan("MyClanMenuView");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(harness.textOf("barTitle"), base::Localization::text("my_clan").toUpper());
    EXPECT_EQ(harness.textOf("clanCode"), "#K");
    const std::vector<std::tuple<const char*, QString, QString>> boxes{
        {"membersBox", "3/13", base::Localization::text("members").toUpper()},
        {"winsBox", "9", base::Localization::text("champions_wins").toUpper()},
        {"goalsBox", "40:25", base::Localization::text("champions_goals").toUpper()}};
    for (const auto& [name, value, label] : boxes) {
        QQuickItem* box = harness.item(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->property("str").toString(), value) << name;
        EXPECT_EQ(box->property("str2").toString(), label) << name;
        EXPECT_NE(label, label.toLower()) << name << ": a label, not its key";
    }
    const auto donated = test::findItems(test::findItem(screen, "memberList"), "memberDonatedPoints", true);
    ASSERT_EQ(donated.size(), 3);
    for (QQuickItem* row : donated) {
        QQuickItem* mark = test::findItem(row, "pointsMark");
        QQuickItem* figure = test::findItem(row, "pointsFigure");
        EXPECT_EQ(figure->property("text").toString(), "120");
        EXPECT_LT(mark->mapToScene({mark->width(), 0}).x(), figure->mapToScene({0, 0}).x())
            << "the mark leads";
    }

    ASSERT_TRUE(harness.tap("sideMenuButton"));
    harness.settle(400);
    QQuickItem* panelRow = harness.item("sideRow_league");
    ASSERT_NE(panelRow, nullptr);
    for (const char* row : {"league", "upgrades", "info", "packs", "find", "chat", "donate", "leave"}) {
        const QByteArray r(row);
        QQuickItem* cell = harness.item(QByteArray("sideRow_" + r).constData());
        QQuickItem* icon = harness.item(QByteArray("sideIcon_" + r).constData());
        QQuickItem* text = harness.item(QByteArray("sideText_" + r).constData());
        ASSERT_TRUE(cell && icon && text) << row;
        EXPECT_NEAR(cell->height(), cell->parentItem()->parentItem()->parentItem()->height() * 0.1, 1) << row;
        EXPECT_NEAR(icon->width(), cell->width() * 0.2, 1) << row;
        EXPECT_TRUE(icon->isVisible()) << row;
        EXPECT_LE(text->mapToScene({text->width(), 0}).x(), icon->mapToScene({0, 0}).x()) << row;
        EXPECT_GE(icon->mapToScene({0, 0}).x(), screen->width() / 2) << row << ": inside the open panel";
    }
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
    keepShot("side_menu");
}

// The clan screen's header and rows at the sizes it is drawn at: the drawer button in a row of its
// own above the name box, the clan's name as its leader wrote it over its white tag, the member
// rows' login and role at 0.4 and 0.25 of the row; the find screen's two buttons 100 wide over an
// empty answer that shows nothing else; the upgrade dialog's next bonus as its text reads.
TEST_F(ClanScreensSmoke, TheClanScreensDrawTheirPartsAtTheirSizes) {
    QQuickItem* screen = loadOverClan("MyClanMenuView");
    ASSERT_NE(screen, nullptr);
    const qreal W = screen->width(), H = screen->height();
    QQuickItem* drawer = harness.item("drawerButton");
    QQuickItem* icon = harness.item("drawerButtonIcon");
    QQuickItem* nameBox = harness.item("clanNameBox");
    ASSERT_TRUE(drawer && icon && nameBox);
    const struct {
        const char* what;
        qreal shown, expected;
    } sizes[] = {
        {"drawer button", drawer->height(), 0.07 * H},
        {"drawer icon", icon->width(), 0.05 * H},
        {"name box width", nameBox->width(), 0.9 * W},
        {"name box height", nameBox->height(), 0.1 * H},
    };
    for (const auto& size : sizes)
        EXPECT_NEAR(size.shown, size.expected, 1) << size.what;
    EXPECT_LE(drawer->mapToScene({0, drawer->height()}).y(), nameBox->mapToScene({0, 0}).y())
        << "the drawer button has a row of its own above the name";
    const QString name = model.clan()->property("fullName").toString();
    ASSERT_NE(name, name.toUpper()) << "a name with small letters shows the difference";
    EXPECT_EQ(harness.textOf("clanName"), name);
    QQuickItem* code = harness.item("clanCode");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->property("color").value<QColor>(), QColor("#ffffff"));
    EXPECT_TRUE(QQmlProperty(code, "layer.enabled").read().toBool()) << "the tag is a shadowed label";
    QQuickItem* memberList = harness.item("memberList");
    ASSERT_NE(memberList, nullptr);
    QQuickItem* login = test::findItem(memberList, "memberName");
    QQuickItem* role = test::findItem(memberList, "memberRole");
    ASSERT_TRUE(login && role);
    QQuickItem* cell = login->parentItem()->parentItem()->parentItem(); // column, row, cell
    ASSERT_NE(cell, nullptr);
    EXPECT_NEAR(login->property("font").value<QFont>().pixelSize(), cell->height() * 0.4, 1);
    EXPECT_NEAR(role->property("font").value<QFont>().pixelSize(), cell->height() * 0.25, 1);
    EXPECT_NEAR(login->parentItem()->width(), cell->width() * 0.35, 1);
    EXPECT_EQ(login->parentItem()->parentItem()->property("spacing").toReal(), 10);
    keepShot("my_clan");
    screen->setVisible(false);

    // The find screen's two buttons, 100 wide.
    QQuickItem* find = loadOverClan("FindClanMenuView");
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
    transport->answer(Json{{"res", 0}, {"clans", Json::array()}});
    harness.settle(100);
    for (const char* button : {"joinByCodeButton", "createClanButton"}) {
        QQuickItem* shown = harness.item(button);
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_EQ(shown->width(), 100) << button;
    }
    find->setVisible(false);

    QQuickItem* upgrades = loadOverClan("ClanUpgradesView");
    ASSERT_NE(upgrades, nullptr);
    ASSERT_TRUE(harness.tap("upgrade_1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("upgradeNextBonus") != nullptr; }));
    const QString bonus = harness.textOf("upgradeNextBonus");
    EXPECT_TRUE(bonus.startsWith('+') && bonus.endsWith("member places")) << bonus.toStdString();
}

// The upgrades spread down the screen as tall rows: name and level, the bonus, the picture and the
// price bar of the next step; a tap at the top level only says so, one below it asks to upgrade.
TEST_F(ClanScreensSmoke, TheUpgradeRowsShowTheirLevelsAndPricesAndTheTopLevelIsToldNotSold) {
    auto levels = sampleClan();
    levels["upgrade4Lvl"] = 10;
    model.updateClan(*Clan::initWithData(decodeClanData(levels)));
    QQuickItem* screen = loadOverClan("ClanUpgradesView");
    ASSERT_NE(screen, nullptr);
    QQuickItem* list = harness.item("upgradesList");
    ASSERT_NE(list, nullptr);
    QQuickItem* stadium = harness.item("upgrade_1");
    ASSERT_NE(stadium, nullptr);
    EXPECT_NEAR(stadium->width(), list->width() * 0.8, 1);
    EXPECT_NEAR(stadium->height(), list->height() * 0.2, 1);
    EXPECT_EQ(harness.textOf("upgradeTitle_1"),
              base::Localization::text("clan_upgrade_stadium").toUpper() + " 3/10");
    EXPECT_NE(harness.item("upgradePicture_1"), nullptr);
    QQuickItem* price = harness.item("upgradePrice_1");
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->isVisible());
    EXPECT_EQ(test::findItem(price, "pointsFigure")->property("text").toString(),
              QString::number(*ClanUpgrade::priceFrom(3)));
    EXPECT_EQ(harness.item("upgradeMax_1"), nullptr) << "not at its top level";
    ASSERT_NE(harness.item("upgradeMax_4"), nullptr);
    EXPECT_EQ(harness.item("upgradePrice_4"), nullptr) << "nothing left to buy";
    EXPECT_EQ(harness.textOf("upgradeMax_4"), base::Localization::format("max_level", {10}).toUpper());
    EXPECT_TRUE(harness.textOf("upgradeMax_4").contains("10"));

    ASSERT_TRUE(harness.tap("upgrade_4"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("upgradeMaxToast") != nullptr; }));
    EXPECT_EQ(harness.textOf("upgradeMaxToast"), base::Localization::text("clan_upgrade_max"));
    EXPECT_FALSE(screen->property("showUpgrade").toBool());

    ASSERT_TRUE(harness.tap("upgrade_1"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("confirmUpgrade"); }));
    EXPECT_EQ(harness.textOf("confirmUpgrade"), base::Localization::text("upgrade").toUpper());
    QQuickItem* bonus = harness.item("upgradeNextBonus");
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->property("text").toString().isEmpty());
    // Name, question, bonus and the buttons: no price line (it stands on the row).
    EXPECT_TRUE(test::findItems(harness.item("upgradeClanDialog"), "pointsFigure", true).isEmpty());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
    keepShot("upgrades");

    // A bought upgrade reads the clan again: the rows are made afresh, the old ones leave quietly.
    levels["upgrade1Lvl"] = 4;
    model.updateClan(*Clan::initWithData(decodeClanData(levels)));
    EXPECT_TRUE(harness.settleUntil([&] {
        return harness.textOf("upgradeTitle_1") ==
               base::Localization::text("clan_upgrade_stadium").toUpper() + " 4/10";
    })) << harness.textOf("upgradeTitle_1").toStdString();
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

// The relative moments move on while the screen stays open: the open member card's "Last active"
// line says the time afresh as the clock runs.
TEST_F(ClanScreensSmoke, TheMemberTimesMoveOnWhileTheScreenIsOpen) {
    const ClanPlayer ann = *model.clan()->players().back();
    ASSERT_EQ(ann.memberId, "a");
    QQuickItem* screen = harness.load(
        "MyClanMenuView", {{"mainClanModel", QVariant::fromValue<QObject*>(&model)}}, "Zorv.Clans");
    ASSERT_NE(screen, nullptr);
    auto* members = screen->findChild<ClanMembersModel*>();
    ASSERT_NE(members, nullptr);
    // The model outlives this body (the screen goes in the fixture's tear-down and may be asked
    // for its rows then), so its clock holds the moment it says, not a reference to a local.
    const auto clock =
        std::make_shared<QDateTime>(QDateTime::fromSecsSinceEpoch(ann.lastActiveDate + 2 * 60, Qt::UTC));
    QDateTime& now = *clock;
    members->setClock([clock] { return *clock; });
    members->setTickInterval(50);
    // Ann's row: the one with her name.
    const auto annsRow = [&]() -> QQuickItem* {
        for (QQuickItem* item : test::findItems(test::findItem(screen, "memberList"), "memberName", true))
            if (item->property("text").toString() == ann.lgn) return item;
        return nullptr;
    };
    const QString early = ClanDisplay::lastActiveText(ann.lastActiveDate, now);
    ASSERT_TRUE(harness.settleUntil([&] { return annsRow() != nullptr; }));
    // The clan's first snapshot may land after the rows are drawn and lay them out afresh under
    // the tap: until the card opens, tap Ann's row again where it now stands.
    ASSERT_TRUE(harness.settleUntil([&] {
        if (!screen->property("showMember").toBool() && annsRow()) harness.tapWhenResting(annsRow);
        return screen->property("showMember").toBool();
    }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("memberCardRow") != nullptr; }));
    // The card's own line (the rows carry lines of the same name).
    const auto cardLine = [&] {
        QQuickItem* line = test::findItem(test::findItem(screen, "showClanMemberDialog"), "memberLastActive");
        return line ? line->property("text").toString() : QString();
    };
    ASSERT_TRUE(harness.settleUntil([&] { return cardLine() == early; })) << cardLine().toStdString();

    now = now.addSecs(3 * 3600);
    const QString later = ClanDisplay::lastActiveText(ann.lastActiveDate, now);
    ASSERT_NE(later, early);
    EXPECT_TRUE(harness.settleUntil([&] { return cardLine() == later; }, 5000))
        << "the member card stands still";
}

// Clan codes are upper case: a code typed in lower case finds its clan and the field shows it as
// it was looked up.
// The clan screens' bar shows no coins: outside a clan nothing at its right, in one the clan's points.
TEST_F(ClanScreensSmoke, TheClanBarShowsTheClansPointsInAClanAndNothingOutsideOne) {
    MainClanObservableObject outside{&harness.engine()};
    ASSERT_FALSE(outside.property("inClan").toBool());
    for (const char* type : {"FindClanMenuView", "JoinClanByCodeView", "ClanTop100YesterdayView"}) {
        for (MainClanObservableObject* clanModel : {&outside, &model}) {
            const bool inClan = clanModel == &model;
            QQuickItem* screen = harness.load(
                type, {{"mainClanModel", QVariant::fromValue<QObject*>(clanModel)}}, "Zorv.Clans");
            ASSERT_NE(screen, nullptr) << type;
            harness.settle(100);
            QQuickItem* bar = test::findVisibleItem(screen, "clanBar");
            ASSERT_NE(bar, nullptr) << type;
            EXPECT_EQ(test::findVisibleItem(bar, "coinBalance"), nullptr)
                << type << (inClan ? " in a clan" : "");
            EXPECT_EQ(test::findVisibleItem(bar, "pointsBalance") != nullptr, inClan) << type;
            delete screen;
        }
    }
}

// The donation's digit wheels turn as the price wheels do: by a tap on the digit below the middle
// one, and by the mouse wheel.
TEST_F(ClanScreensSmoke, TheDonationWheelsTurnByATapOnADigitAndByTheMouseWheel) {
    QQuickItem* dialog = harness.load(
        "DonateClanPointsDialog", {{"actions", QVariant::fromValue<QObject*>(&actions)}, {"maxPoints", 500}},
        "Zorv.Clans");
    ASSERT_NE(dialog, nullptr);
    const auto digitOf = [&](int wheel) { return dialog->property("numbers").toList().at(wheel).toInt(); };
    QQuickItem* last = test::findItem(dialog, "digitWheel_7");
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(last, "digit1") != nullptr; }));
    harness.settle(600);
    test::tapItem(test::findItem(last, "digit1"));
    ASSERT_TRUE(harness.settleUntil([&] { return digitOf(7) == 1; }))
        << "a tap on the digit below turns to it";
    QQuickItem* tens = test::findItem(dialog, "digitWheel_6");
    ASSERT_NE(tens, nullptr);
    test::wheelOver(tens, -120);
    ASSERT_TRUE(harness.settleUntil([&] { return digitOf(6) == 1; })) << "a notch turns one on";
    EXPECT_EQ(digitOf(7), 1);
}

// JOIN looks the code up with the loading view alone in place of the form; a failed lookup leaves
// its message alone there (no toast over a form), a found clan opens the join dialog over the form
// again, with the clan's name as it is written and the leader's line only for a clan that has one.
TEST_F(ClanScreensSmoke, TheCodeLookupStandsInPlaceOfTheFormAndTheDialogNamesTheClan) {
    const std::vector<std::pair<std::optional<Json>, QString>> failures{
        {Json{{"res", 1}}, base::Localization::text("clan_not_found")},
        {Json{{"res", 20}}, base::Localization::text("operation_limit_exceeded")},
        {std::nullopt, base::Localization::text("network_error")}};
    for (const auto& [answer, message] : failures) {
        SCOPED_TRACE(message.toStdString());
        QQuickItem* screen = loadOverClan("JoinClanByCodeView");
        ASSERT_NE(screen, nullptr);
        test::findItem(screen, "clanCodeField")->setProperty("text", "K");
        ASSERT_TRUE(harness.tap("findByCodeButton"));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("joinByCodeLoading") != nullptr; }));
        EXPECT_TRUE(test::turnsAsTheGamesSpinner(harness, harness.item("joinByCodeLoading")));
        EXPECT_EQ(harness.item("clanCodeField"), nullptr) << "the form is gone while the code is looked up";
        EXPECT_EQ(harness.item("findByCodeButton"), nullptr);
        transport->answer(answer);
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("joinByCodeError") != nullptr; }));
        EXPECT_EQ(harness.textOf("joinByCodeError"), message);
        keepShot("join_by_code_error");
        EXPECT_EQ(harness.item("joinByCodeLoading"), nullptr);
        EXPECT_EQ(harness.item("clanCodeField"), nullptr) << "the message alone";
        harness.settle(700);
        for (QQuickItem* toast : test::findItems(screen, u"", false))
            if (toast->property("isPresented").toBool() && toast->property("text").toString() == message)
                ADD_FAILURE() << "the failure is also a toast";
        delete screen;
    }

    const std::vector<std::pair<const char*, bool>> leaders{{"", false}, {"Ann", true}};
    for (const auto& [leader, shown] : leaders) {
        SCOPED_TRACE(leader);
        QQuickItem* screen = loadOverClan("JoinClanByCodeView");
        ASSERT_NE(screen, nullptr);
        test::findItem(screen, "clanCodeField")->setProperty("text", "K");
        ASSERT_TRUE(harness.tap("findByCodeButton"));
        auto found = minimalClan();
        found["name1"] = 40;
        found["name2"] = 300;
        found["res"] = 0;
        found["membersCount"] = 1;
        if (shown) found["leaderId"] = leader;
        transport->answer(found);
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("joinClanName") != nullptr; }));
        const QString name = ClanHelper::fullName(40, 300);
        ASSERT_NE(name, name.toUpper()) << "a name with small letters shows the difference";
        EXPECT_EQ(harness.textOf("joinClanName"), name);
        EXPECT_EQ(harness.item("joinClanLeader") != nullptr, shown);
        harness.settle(600);
        keepShot(shown ? "join_dialog_leader" : "join_dialog");
        if (shown) {
            EXPECT_EQ(harness.textOf("joinClanLeader"), base::Localization::text("leader") + ": Ann");
        }
        EXPECT_NE(harness.anyItem("clanCodeField"), nullptr);
        EXPECT_TRUE(harness.anyItem("clanCodeField")->isVisible()) << "the form is back behind the dialog";
        delete screen;
    }
}

// Once the player has given his age, the side menu of the same screen offers the clan log: the
// menu follows the stored age without being built again.
TEST_F(ClanScreensSmoke, TheSideMenuOffersTheLogOnceTheAgeIsGiven) {
    storage::StateService().setChatAge(0);
    QQuickItem* screen = loadOverClan("MyClanMenuView");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(harness.tap("sideMenuButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("sideText_chat") != nullptr; }));
    EXPECT_EQ(harness.textOf("sideText_chat"), base::Localization::text("chat").toUpper());
    ASSERT_TRUE(harness.tap("sideRow_chat"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("ageOk") != nullptr; }));
    harness.item("ageWheel")->setProperty("currentIndex", 518);
    ASSERT_TRUE(harness.tap("ageOk"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("clanAgeDialog") == nullptr; }));
    EXPECT_EQ(storage::StateService().chatAge(), 18);
    ASSERT_TRUE(harness.tap("sideMenuButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("sideText_chat") != nullptr; }));
    EXPECT_EQ(harness.textOf("sideText_chat"), base::Localization::text("clan_log").toUpper());
    harness.settle(400);
    keepShot("side_menu_after_age");
    storage::StateService().setChatAge(0);
}

// The find screen shows the loading view, and after a failure the message, alone: no refresh, no
// list and no buttons stand beside them. A good answer lists each clan on the kit's list row, 0.9 of
// the screen wide and a quarter of that high.
TEST_F(ClanScreensSmoke, TheFindScreenShowsItsLoadingOrItsFailureAlone) {
    QQuickItem* screen = loadOverClan("FindClanMenuView");
    ASSERT_NE(screen, nullptr);
    const char* content[] = {"refreshClans", "openClansList", "joinByCodeButton", "createClanButton"};
    const auto expectAlone = [&](const char* state) {
        EXPECT_NE(harness.item(state), nullptr) << state;
        for (const char* name : content)
            EXPECT_EQ(harness.item(name), nullptr) << name << " beside " << state;
    };
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
    EXPECT_EQ(transport->sent.back().name, "getRandomOpenClans");
    expectAlone("findClanLoading");
    keepShot("find_clan_loading");
    auto listed = minimalClan();
    listed["name1"] = 40;
    listed["name2"] = 300;
    listed["membersCount"] = 4;
    transport->answer(Json{{"res", 0}, {"clans", Json::array({listed})}});
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("clanRow") != nullptr; }));
    QQuickItem* row = harness.item("clanRow");
    EXPECT_TRUE(QString::fromLatin1(row->metaObject()->className()).startsWith("MenuButtonListItemStyle"));
    EXPECT_NEAR(row->width(), screen->width() * 0.9, 0.5);
    EXPECT_NEAR(row->height(), row->width() * 0.25, 0.5);
    EXPECT_EQ(test::findItem(row, "clanRowName")->property("text").toString(), ClanHelper::fullName(40, 300));
    keepShot("find_clan_list");
    for (const char* name : content)
        EXPECT_NE(harness.item(name), nullptr) << name;

    transport->sent.clear();
    ASSERT_TRUE(harness.tap("refreshClans"));
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
    expectAlone("findClanLoading");
    transport->answer(Json{{"res", 20}});
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("findClanError") != nullptr; }));
    EXPECT_EQ(harness.textOf("findClanError"), base::Localization::text("operation_limit_exceeded"));
    expectAlone("findClanError");
    EXPECT_EQ(harness.item("findClanLoading"), nullptr);
    keepShot("find_clan_error");
}

// The clan screen's rows at the fractions of the screen they are drawn at: the rank row 0.1 of the
// height with its values at 0.55 of the row, the members row 0.05 of it with three boxes 0.2 of the
// width between equal spaces (values at 0.58 of the row, labels at 0.26), and each member on the
// kit's list row 0.9 of the width and 0.15 of that high; a tap on a row opens the member's card.
TEST_F(ClanScreensSmoke, TheClanScreensRowsStandAtTheirFractions) {
    QQuickItem* screen = loadOverClan("MyClanMenuView");
    ASSERT_NE(screen, nullptr);
    const qreal W = screen->width(), H = screen->height();
    const auto fontOf = [](QQuickItem* text) { return text->property("font").value<QFont>(); };
    QQuickItem* infoRow = harness.item("clanInfoRow");
    ASSERT_NE(infoRow, nullptr);
    EXPECT_TRUE(QString::fromLatin1(infoRow->metaObject()->className()).startsWith("ClanInfoView"));
    EXPECT_NEAR(infoRow->height(), H * 0.1, 0.5);
    for (const char* value : {"rankValue", "stadiumValue", "coachValue", "fansValue", "packsValue"}) {
        QQuickItem* text = harness.item(value);
        ASSERT_NE(text, nullptr) << value;
        EXPECT_NEAR(fontOf(text).pixelSize(), H * 0.1 * 0.55, 1) << value;
        EXPECT_NEAR(text->parentItem()->parentItem()->width(), W * 0.2, 0.5) << value;
    }
    EXPECT_EQ(harness.textOf("rankValue"), "#7");
    EXPECT_EQ(harness.textOf("stadiumValue"), "3");

    QList<QRectF> boxes;
    for (const char* name : {"membersBox", "winsBox", "goalsBox"}) {
        QQuickItem* box = harness.item(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(QString::fromLatin1(box->metaObject()->className()).startsWith("ClanMembersInfoBoxView"))
            << name;
        EXPECT_NEAR(box->width(), W * 0.2, 0.5) << name;
        EXPECT_NEAR(box->height(), H * 0.05, 0.5) << name;
        EXPECT_NEAR(fontOf(test::findItem(box, "membersBoxValue")).pixelSize(), H * 0.05 * 0.58, 1) << name;
        EXPECT_NEAR(fontOf(test::findItem(box, "membersBoxLabel")).pixelSize(), H * 0.05 * 0.26, 1) << name;
        boxes << test::sceneRect(box);
    }
    // Four equal spaces share what the boxes and the row's spacing of 10 leave.
    const qreal space = (W * 0.4 - 60) / 4;
    EXPECT_NEAR(boxes[0].left(), space + 10, 0.5);
    EXPECT_NEAR(boxes[1].left() - boxes[0].right(), space + 20, 0.5);
    EXPECT_NEAR(boxes[2].left() - boxes[1].right(), space + 20, 0.5);
    EXPECT_NEAR(W - boxes[2].right(), space + 10, 0.5);

    const auto rows = test::findItems(harness.item("memberList"), "memberRow", true);
    ASSERT_EQ(rows.size(), 3);
    for (QQuickItem* row : rows) {
        EXPECT_TRUE(
            QString::fromLatin1(row->metaObject()->className()).startsWith("MenuButtonListItemStyle"));
        EXPECT_NEAR(row->width(), W * 0.9, 0.5);
        EXPECT_NEAR(row->height(), W * 0.9 * 0.15, 0.5);
        EXPECT_NEAR(test::sceneRect(row).center().x(), W / 2, 0.5);
    }
    EXPECT_NEAR(test::sceneRect(rows[1]).top() - test::sceneRect(rows[0]).bottom(), 5, 0.5);
    ASSERT_TRUE(harness.tapWhenResting([&] { return rows[2]; }));
    ASSERT_TRUE(harness.settleUntil([&] { return screen->property("showMember").toBool(); }));
    EXPECT_EQ(screen->property("chosenMember").toMap().value("memberId").toString(), "a") << "the last row";
}

TEST_F(ClanScreensSmoke, ACodeTypedInLowerCaseIsLookedUpInUpperCase) {
    QQuickItem* screen = harness.load(
        "JoinClanByCodeView", {{"mainClanModel", QVariant::fromValue<QObject*>(&model)}}, "Zorv.Clans");
    ASSERT_NE(screen, nullptr);
    QQuickItem* field = test::findItem(screen, "clanCodeField");
    ASSERT_NE(field, nullptr);
    field->setProperty("text", " ab12cd34 ");
    QMetaObject::invokeMethod(test::findItem(screen, "findByCodeButton"), "clicked");
    ASSERT_TRUE(harness.settleUntil([&] { return !transport->sent.empty(); }));
    EXPECT_EQ(transport->sent.back().name, "getClanOnListByClanId");
    EXPECT_EQ(transport->sent.back().payload.value("clanId", ""), "AB12CD34");
    EXPECT_EQ(field->property("text").toString(), " AB12CD34 ");
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

// An unranked clan's rank box says so in full, inside its box.
TEST_F(ClanScreensSmoke, TheRankBoxOfAnUnrankedClanFitsItsText) {
    auto unranked = sampleClan();
    unranked["rank"] = 0;
    model.onMyClanResult(0, false, decodeClanData(unranked));
    QQuickItem* screen = harness.load(
        "MyClanMenuView", {{"mainClanModel", QVariant::fromValue<QObject*>(&model)}}, "Zorv.Clans");
    ASSERT_NE(screen, nullptr);
    harness.settle(200);
    QQuickItem* value = test::findItem(screen, "rankValue");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->property("text").toString(), base::Localization::text("unranked").toUpper());
    // Centred in its box, with room for its shadow on both sides.
    const double text = value->property("contentWidth").toDouble();
    const double left = value->mapToScene({(value->width() - text) / 2, 0}).x();
    EXPECT_GE(left, 3) << "the text starts clear of the screen's edge";
    EXPECT_LE(text, value->width() - 6) << "and fits its box";
    if (qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS"))
        harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/unranked.png");
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

// A clan being created starts from a random name and one of the preset badges, drawn from the
// game's shared source in that order; editing a clan starts from its own.
TEST_F(ClanScreensSmoke, ANewClanStartsFromARandomNameAndPresetBadge) {
    std::vector<std::int64_t> draws{5, 700, 12};
    std::vector<std::int64_t> bounds;
    ClanDraws shared([&](std::int64_t bound) {
        bounds.push_back(bound);
        const auto next = draws.front();
        draws.erase(draws.begin());
        return next;
    });
    harness.services().put(&shared);
    QQuickItem* screen = harness.load(
        "CreateClanView", {{"mainClanModel", QVariant::fromValue<QObject*>(&model)}, {"editing", false}},
        "Zorv.Clans");
    harness.services().put<ClanDraws>(nullptr);
    ASSERT_NE(screen, nullptr);
    harness.settle(100);
    EXPECT_EQ(bounds, (std::vector<std::int64_t>{std::int64_t(ClanHelper::kWordCount),
                                                 std::int64_t(ClanHelper::kWordCount), 31}));
    auto* editor = screen->findChild<ClanEditorModel*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->name1(), 5);
    EXPECT_EQ(editor->name2(), 700);
    const ui::CustomBadge preset = ui::CustomBadgeHelper::presetBadges()[12];
    QQuickItem* badge = test::findItem(screen, "editedBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->property("badge1").toLongLong(), preset.packPartInfos());
    EXPECT_EQ(badge->property("badge2").toLongLong(), preset.packColors(ui::BadgePartType::PATTERN));
    EXPECT_EQ(badge->property("badge3").toLongLong(), preset.packColors(ui::BadgePartType::SHAPE));
    EXPECT_EQ(editor->badge()->property("presetId").toInt(), 12);
    EXPECT_NE(badge->property("badge1").toLongLong(),
              ui::CustomBadgeHelper::makeDefaultBadge().packPartInfos());

    // Without the game's source the module draws on its own, still among the presets.
    ClanEditorModel own;
    bool found = false;
    for (const auto& p : ui::CustomBadgeHelper::presetBadges())
        found = found || p.packPartInfos() == own.badge1();
    EXPECT_TRUE(found);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
}

TEST_F(ClanScreensSmoke, EveryScreenAndDialogLoads) {
    actions.setMainClanModel(&model);
    members.setClan(model.clan());
    const QVariantMap entry{{"clanId", "K"}, {"name", "AC Albion"}, {"members", "3/13"}, {"leader", "Me"},
                            {"badge1", 0},   {"badge2", 0},         {"badge3", 0}};
    const QVariantMap someone{{"memberId", "a"},      {"lgn", "<b>Ann</b>"}, {"isMe", false},
                              {"roleName", "Member"}, {"donated", 120},      {"ovr", 45}};
    const QVariant obj = QVariant::fromValue<QObject*>(&model);
    const QVariant act = QVariant::fromValue<QObject*>(&actions);
    const std::vector<std::pair<QString, QVariantMap>> views{
        {"MyClanMenuView", {{"mainClanModel", obj}}},
        {"FindClanMenuView", {{"mainClanModel", obj}}},
        {"JoinClanByCodeView", {{"mainClanModel", obj}}},
        {"ClanUpgradesView", {{"mainClanModel", obj}}},
        {"CreateClanView", {{"mainClanModel", obj}, {"editing", false}}},
        {"CreateClanView", {{"mainClanModel", obj}, {"editing", true}}},
        {"ClanSideMenu", {{"mainClanModel", obj}, {"isOpen", true}}},
        {"JoinClanDialog", {{"actions", act}, {"clan", entry}, {"inClan", true}}},
        {"LeaveClanDialog", {{"actions", act}, {"clan", QVariant::fromValue<QObject*>(model.clan())}}},
        {"ShowClanMemberDialog", {{"member", someone}}},
        {"ShowClanMemberDialog", {{"member", someone}, {"members", QVariant::fromValue<QObject*>(&members)}}},
        {"KickClanMemberDialog", {{"actions", act}, {"member", someone}}},
        {"ChangeClanRoleDialog", {{"actions", act}, {"member", someone}}},
        {"UpgradeClanDialog",
         {{"actions", act},
          {"mayUpgrade", true},
          {"upgrade",
           QVariantMap{{"upgradeNum", 2}, {"name", "Coach"}, {"price", 300}, {"nextBonus", "+4%"}}}}},
        {"DonateClanPointsDialog", {{"actions", act}, {"maxPoints", 300}}},
        {"ClanAgeDialog", {}},
        {"ChooseClanNameDialog", {{"name1Index", 40}, {"name2Index", 300}}},
        {"ChooseClanTypeDialog", {{"typeIndex", 1}}},
    };
    for (const auto& [type, props] : views) {
        SCOPED_TRACE(type.toStdString());
        harness.clearWarnings();
        QQuickItem* item = harness.load(type, props, "Zorv.Clans");
        ASSERT_NE(item, nullptr);
        harness.settle(100);
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
        if (qEnvironmentVariableIsSet("ZORV_CLAN_SHOTS"))
            harness.grab().save(qEnvironmentVariable("ZORV_CLAN_SHOTS") + "/" + type + ".png");
    }
}

} // namespace
