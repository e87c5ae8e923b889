// Review pictures of the pack screens, written only when ZORV_PACK_SHOTS names a folder.

#include "packscreenssupport.h"
#include "screentest.h"

#include "packs/qml/packscreensqml.h"

#include <QDir>
#include <QQuickItem>

namespace zorv::packs {
namespace {

class PackShots : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        m_dir = qEnvironmentVariable("ZORV_PACK_SHOTS");
        if (m_dir.isEmpty()) GTEST_SKIP() << "set ZORV_PACK_SHOTS to a folder to write the pictures";
        QDir().mkpath(m_dir);
    }
    void shot(const char* name, int settleMs) {
        harness.settle(settleMs);
        harness.grab().save(m_dir + "/" + QString::fromLatin1(name) + ".png");
    }
    test::PackScreensWorld world;
    QString m_dir;
};

TEST_F(PackShots, Screens) {
    PackStoreModel store;
    world.myPacks->addPack("gold");
    world.myPacks->addPack("gold");
    world.myPacks->addPack("85+");
    world.myPacks->addPack("80+");
    ASSERT_NE(harness.load("PacksMenuView", {}, "Zorv.Packs"), nullptr);
    shot("store", 400);
    ASSERT_NE(harness.load("MyPackListView", {}, "Zorv.Packs"), nullptr);
    shot("stored_packs", 400);
    ASSERT_NE(harness.load("PackListView", {{"packs", store.packsOfGroup(0)}, {"title", "CLASSIC PACKS"}},
                           "Zorv.Packs"),
              nullptr);
    shot("pack_list", 400);
    ASSERT_NE(harness.load("PackChancesView",
                           {{"pack", store.pack("gold")}, {"store", QVariant::fromValue(&store)}},
                           "Zorv.Packs"),
              nullptr);
    shot("odds", 200);
    ASSERT_NE(harness.load("StarterView", {}, "Zorv.Packs"), nullptr);
    shot("starter", 300);

    // The walkout of a strong card of a kind with its own tunnel, at each phase.
    const auto& all = test::sharedCatalogue().catalogue.cardDao->cards();
    const auto star = std::find_if(all.begin(), all.end(), [](const auto& c) {
        return c->cardType == cards::CardType::TOTW_GOLD && c->overall >= 85;
    });
    ASSERT_NE(star, all.end());
    const QVariantMap lead = cardToMap(**star);
    struct Phase {
        const char* name;
        int at;
        bool second;
    };
    for (const Phase& p :
         {Phase{"walkout_tunnel_flag", 300, false}, Phase{"walkout_tunnel_league", 2700, false},
          Phase{"walkout_reveal", 4800 + 1700, false}, Phase{"walkout_confetti", 4800 + 2600, false},
          Phase{"walkout_end", 4800 + 4000, false}, Phase{"walkout_double_end", 4800 + 6000, true}}) {
        QVariantMap props{{"card", lead}, {"startAtMs", p.at}, {"showSkip", true}};
        if (p.second) {
            QVariantMap second = lead;
            second["overall"] = 91;
            props["secondCard"] = second;
        }
        ASSERT_NE(harness.load("WalkoutView", props, "Zorv.Packs"), nullptr);
        shot(p.name, 250);
    }

    const QString fixture = zorv::test::fixturesDir() + "/packs/screens/OpenedPack.qml";
    ASSERT_NE(harness.loadFile(fixture, {{"code", "gold"}, {"skipWalkout", true}}), nullptr);
    shot("opened_pack", 2000);
    ASSERT_NE(harness.loadFile(fixture, {{"code", "gold"}, {"skipWalkout", true}, {"sell", "sellAll"}}),
              nullptr);
    shot("opened_pack_sold", 2000);
    ASSERT_NE(harness.loadFile(fixture, {{"code", "80+"}, {"skipWalkout", false}}), nullptr);
    shot("opened_walkout_live", 1200);
}

} // namespace
} // namespace zorv::packs
