// Review pictures of the pack screens, written only when ZORV_PACK_SHOTS names a folder.

#include "packscreenssupport.h"
#include "screentest.h"

#include "packs/qml/packscreensqml.h"

#include <QDir>
#include <QQuickItem>

namespace zorv::packs {
namespace {

// Fixture that turns each loaded view into one PNG in the folder held by m_dir. The harness comes
// from the base class, so it exists before world is built on its services and is destroyed after
// it.
class PackShots : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        m_dir = qEnvironmentVariable("ZORV_PACK_SHOTS");
        // An unset or empty variable ends the run here; GoogleTest does not enter the test body
        // after a skip in SetUp.
        if (m_dir.isEmpty()) GTEST_SKIP() << "set ZORV_PACK_SHOTS to a folder to write the pictures";
        QDir().mkpath(m_dir);
    }
    // Grabs the view alone, then removes it so the next one starts on an empty window.
    void shot(QQuickItem* item, const char* name, int settleMs) {
        // A failed load is reported with the QML warnings. The assertion returns from shot()
        // alone, so the calls for the remaining pictures still run.
        ASSERT_NE(item, nullptr) << harness.warnings().join('\n').toStdString();
        harness.settle(settleMs);
        harness.grab().save(m_dir + "/" + QString::fromLatin1(name) + ".png");
        // The caller gives up the item here; its pointer must not be used after shot() returns.
        delete item;
    }
    test::PackScreensWorld world{100000, &harness.services()};
    QString m_dir;
};

TEST_F(PackShots, Screens) {
    PackStoreModel store(world.screenParent());
    // Gold is stored twice on purpose, so the list of stored packs is drawn with a repeated code.
    world.myPacks->addPack("gold");
    world.myPacks->addPack("gold");
    world.myPacks->addPack("85+");
    world.myPacks->addPack("80+");
    shot(harness.load("PacksMenuView", {}, "Zorv.Packs"), "store", 400);
    shot(harness.load("MyPackListView", {}, "Zorv.Packs"), "stored_packs", 400);
    shot(harness.load("PackListView", {{"packs", store.packsOfGroup(0)}, {"title", "CLASSIC PACKS"}},
                      "Zorv.Packs"),
         "pack_list", 400);
    shot(harness.load("PackListView",
                      {{"packs", store.packsOfGroup(0)}, {"pack", store.pack("gold")}, {"showModal", true}},
                      "Zorv.Packs"),
         "odds", 600);
    shot(harness.load("StarterView", {}, "Zorv.Packs"), "starter", 300);

    // The walkout of a strong card of a kind with its own tunnel, at each phase.
    const auto& all = test::sharedCatalogue().catalogue.cardDao->cards();
    // The first match in catalogue order is taken. From 85 it also clears the tunnel limit of 83.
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
    // Times are milliseconds from the start of the walkout. 4800 is the tunnel length for a
    // non-icon card, so 4800 + 2600 lies 600 ms after the confetti starts at 4800 + 2000, and 4800
    // + 6000 lies past the second burst at 4800 + 5500.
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
        shot(harness.load("WalkoutView", props, "Zorv.Packs"), p.name, 250);
    }

    const QString fixture = zorv::test::fixturesDir() + "/packs/screens/OpenedPack.qml";
    // Every call stores a new pack and yields its row id, so each opened pack below has a row of
    // its own.
    const auto stored = [&](const char* code) {
        return QVariant::fromValue(int(world.myPacks->addPack(code)));
    };
    shot(harness.loadFile(fixture, {{"code", "gold"}, {"rowId", stored("gold")}, {"skipWalkout", true}}),
         "opened_pack", 2000);
    shot(harness.loadFile(
             fixture,
             {{"code", "gold"}, {"rowId", stored("gold")}, {"skipWalkout", true}, {"sell", "sellAll"}}),
         "opened_pack_sold", 2000);
    shot(harness.loadFile(fixture, {{"code", "80+"}, {"rowId", stored("80+")}, {"skipWalkout", false}}),
         "opened_walkout_live", 1200);
    // The opened pack after its walkout, as the player meets it when the walkout ends.
    QQuickItem* afterWalkout =
        harness.loadFile(fixture, {{"code", "85+"}, {"rowId", stored("85+")}, {"skipWalkout", false}});
    ASSERT_NE(afterWalkout, nullptr);
    QObject* session = afterWalkout->property("session").value<QObject*>();
    // Waits up to 20 seconds for the live walkout to accept a tap; on a timeout the test stops
    // before the last picture.
    ASSERT_TRUE(harness.settleUntil([&] { return session->property("canTap").toBool(); }, 20000));
    QMetaObject::invokeMethod(session, "tap");
    shot(afterWalkout, "opened_after_walkout", 2500);
}

} // namespace
} // namespace zorv::packs
