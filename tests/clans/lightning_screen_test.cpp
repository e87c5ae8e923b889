// The lightning round screen over a model whose backend answers when the test says so.
#include "screentest.h"
#include "testsupport.h"

#include "base/localization.h"
#include "clans/lightninground.h"
#include "packs/packdao.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

namespace zorv::clans {
namespace {

using nlohmann::json;
using test::findItem;

class LightningScreenTest : public test::ScreenTest {
protected:
    LightningScreenTest() { harness.services().put(&gameRounds); }
    // The harness (and its engine) outlives this fixture's rounds: the views that show their models
    // go first, and the engine no longer finds the rounds.
    ~LightningScreenTest() override {
        for (const QPointer<QQuickItem>& view : views)
            delete view.data();
        harness.services().put<GameLightningRounds>(nullptr);
    }
    LightningRoundServices fakes() {
        static const auto dao = packs::PackDao::create();
        LightningRoundServices s;
        s.packOf = [](const QString& code) { return dao->getPack(code); };
        s.callSolo = [this](const json&, LightningAnswer done) {
            ++soloCalls;
            pending = std::move(done);
        };
        s.monotonicSeconds = [] { return std::int64_t{100}; };
        return s;
    }
    // With no model given, the view shows the solo round its engine finds, as the game opens it.
    QQuickItem* show(LightningRoundObservableObject* model = nullptr) {
        QVariantMap properties;
        if (model) properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
        QQuickItem* view = harness.load("LightningRoundView", properties, "Zorv.Clans");
        EXPECT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
        views.emplace_back(view);
        return view;
    }
    // Review pictures, written only when ZORV_CLAN_SHOTS names a folder.
    void shot(const char* name) {
        const QString dir = qEnvironmentVariable("ZORV_CLAN_SHOTS");
        if (dir.isEmpty()) return;
        harness.settle(400);
        harness.grab().save(dir + "/" + QString::fromLatin1(name) + ".png");
    }
    static bool shown(QQuickItem* root, const char* name) {
        QQuickItem* item = findItem(root, name);
        return item && item->isVisible();
    }
    static json running() {
        return json{{"res",
                     {{"hasNeverVersion", false},
                      {"inLightingRound", true},
                      {"roundId", "s1"},
                      {"remaining", 4000},
                      {"packs", {{{"pack", "90+"}, {"count", 1}}, {{"pack", "89+"}, {"count", 2}}}}}}};
    }

    test::TempHome home;
    int soloCalls = 0;
    LightningAnswer pending;
    // Last: its fakes read the members above.
    LightningRoundContext rounds{fakes()};
    GameLightningRounds gameRounds{&rounds};
    std::vector<QPointer<QQuickItem>> views;
};

TEST_F(LightningScreenTest, LoadingThenTheRoundThenTheErrorOfALaterCheck) {
    auto& model = rounds.solo();
    QQuickItem* view = show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("model").value<QObject*>(), &model) << "the round of the engine's rounds";
    EXPECT_EQ(soloCalls, 1) << "coming on screen checks the round";
    EXPECT_TRUE(shown(view, "lightningLoading"));
    EXPECT_FALSE(shown(view, "lightningRound"));

    pending(running());
    ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "lightningTimeRow"); }));
    EXPECT_FALSE(shown(view, "lightningLoading"));
    QQuickItem* head = findItem(view, "lightningHeadText");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->property("text").toString(), model.remainingTimeText().toUpper());
    QQuickItem* list = findItem(view, "lightningPackList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("packs").toList().size(), 2);
    EXPECT_EQ(list->property("packSource").toInt(), 1);
    shot("lightning_round");

    // Opening the last pack of a code hides its tile; the time row stays while packs remain.
    QMetaObject::invokeMethod(list, "packOpened", Q_ARG(QString, QStringLiteral("90+")));
    ASSERT_TRUE(harness.settleUntil([&] { return model.counts().value("90+").toInt() == 0; }));
    EXPECT_TRUE(shown(view, "lightningTimeRow"));

    model.checkRound();
    pending(std::nullopt);
    ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "lightningError"); }));
    EXPECT_FALSE(shown(view, "lightningRound"));
    EXPECT_EQ(findItem(view, "lightningError")->property("text").toString(),
              base::Localization::text("network_error"));
    harness.settle(100);
}

TEST_F(LightningScreenTest, NoRoundShowsItsRowAndTheClanModelPassesTheClanSource) {
    auto& model = rounds.solo();
    QQuickItem* view = show(&model);
    ASSERT_NE(view, nullptr);
    pending(json{{"res", {{"hasNeverVersion", false}, {"inLightingRound", false}}}});
    ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "lightningNoRoundRow"); }));
    EXPECT_EQ(findItem(view, "lightningHeadText")->property("text").toString(),
              base::Localization::text("no_lighting_round"));
    shot("lightning_no_round");

    auto& clan = rounds.instanceFor(QStringLiteral("clanA"));
    QQuickItem* clanView = show(&clan);
    ASSERT_NE(clanView, nullptr);
    // No clan source in this fixture: the check fails at once and says so.
    ASSERT_TRUE(harness.settleUntil([&] { return shown(clanView, "lightningError"); }));
    EXPECT_EQ(clan.packSource(), 2);
    EXPECT_FALSE(harness.grab().isNull());
}

// An engine handed no rounds (the screenshot tool) shows rounds of its own, which have no backend:
// the check fails at once and says so.
TEST_F(LightningScreenTest, WithoutTheGamesRoundsTheCheckFailsAndSaysSo) {
    harness.services().put<GameLightningRounds>(nullptr);
    QQuickItem* view = show();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->property("model").value<QObject*>(), &rounds.solo());
    EXPECT_EQ(soloCalls, 0);
    ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "lightningError"); }));
    EXPECT_EQ(findItem(view, "lightningError")->property("text").toString(),
              base::Localization::text("network_error"));
}

} // namespace
} // namespace zorv::clans
