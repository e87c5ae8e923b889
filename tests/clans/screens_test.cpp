// Every clan screen and dialog loads without a QML warning, and the entry screen follows the
// lookup's answer.
#include "faketransport.h"
#include "screentest.h"

#include "clanscreens.h"

#include <QQuickItem>

#include <gtest/gtest.h>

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
        ClanTransport::use(transport);
        model.onMyClanResult(0, false, decodeClanData(sampleClan()));
    }
    ~ClanScreensSmoke() override { ClanTransport::use(nullptr); }

    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    MainClanObservableObject model;
    ClanActions actions;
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

TEST_F(ClanScreensSmoke, EveryScreenAndDialogLoads) {
    actions.setMainClanModel(&model);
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
        {"KickClanMemberDialog", {{"actions", act}, {"member", someone}}},
        {"ChangeClanRoleDialog", {{"actions", act}, {"member", someone}}},
        {"UpgradeClanDialog",
         {{"actions", act},
          {"mayUpgrade", true},
          {"upgrade",
           QVariantMap{{"upgradeNum", 2}, {"name", "Coach"}, {"price", 300}, {"nextBonus", "+4%"}}}}},
        {"DonateClanPointsDialog", {{"actions", act}, {"maxPoints", 300}}},
        {"ClanAgeDialog", {}},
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
