/*
 * Runs the simulated advert host and the banner as real QML items and checks what they show
 * against the state of the shared AdProvider. A test loads a view by name, lets the harness settle
 * so that pending work reaches the items, then acts through the provider or by tapping a child
 * found by its object name. The provider outlives each test, so the fixture sets its options again
 * before every one.
 */
#include "screentest.h"
#include "testsupport.h"

#include "platform/adprovider.h"
#include "platform/rewarded.h"

#include <QQuickItem>

using zorv::platform::AdProvider;
using zorv::platform::Rewarded;

namespace {

class AdViewsTest : public zorv::test::ScreenTest {
protected:
    // The banner test ends with fill switched off on the shared provider, so a later test would
    // get no advert without this. The two seconds set here are what the label text and the number
    // of ticks below rely on.
    void SetUp() override {
        provider().setLoadDelay(0);
        provider().setFillEnabled(true);
        provider().setAdSeconds(2, 2);
        // These adverts follow each other at once; the fill limit has its own test.
        provider().setRewardedInterval(0);
    }
    static AdProvider& provider() { return AdProvider::shared(); }

    QString status(QQuickItem* root) {
        // A missing label reads as an empty string, so a test fails on the text comparison instead
        // of crashing.
        auto* text = root->findChild<QQuickItem*>("adStatus");
        return text ? text->property("text").toString() : QString();
    }
};

} // namespace

TEST_F(AdViewsTest, RewardedAdvertCountsDownPaysAndCloses) {
    QQuickItem* host = harness.load("SimulatedAdHost", {}, "Zorv.Platform");
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->isVisible());

    Rewarded rewarded(provider(), QStringLiteral("unit"));
    // The advert has to be loaded before showAd, and loading finishes only once the harness has
    // settled, even with no delay.
    harness.settle(50);
    ASSERT_TRUE(rewarded.hasAd());
    int paid = 0;
    rewarded.showAd([&] { ++paid; });
    harness.settle(50);
    ASSERT_TRUE(host->isVisible());
    EXPECT_EQ(status(host), "Reward in 2 s");

    // Two ticks made by hand use up the two seconds, so the test does not wait for them in real
    // time.
    provider().presentation()->tick();
    provider().presentation()->tick();
    harness.settle(50);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(status(host), "Reward earned! You can close the advert");

    auto* close = host->findChild<QQuickItem*>("adCloseButton");
    ASSERT_NE(close, nullptr);
    zorv::test::tapItem(close);
    harness.settle(50);
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(provider().presentation(), nullptr);
    // Closing after the reward must not pay a second time.
    EXPECT_EQ(paid, 1);
}

TEST_F(AdViewsTest, ClosingTheAdvertEarlyPaysNothing) {
    QQuickItem* host = harness.load("SimulatedAdHost", {}, "Zorv.Platform");
    ASSERT_NE(host, nullptr);
    Rewarded rewarded(provider(), QStringLiteral("unit"));
    harness.settle(50);
    int paid = 0;
    rewarded.showAd([&] { ++paid; });
    harness.settle(50);
    // Tapped while the countdown still has time left, so the reward callback must not run.
    zorv::test::tapItem(host->findChild<QQuickItem*>("adCloseButton"));
    harness.settle(50);
    EXPECT_EQ(provider().presentation(), nullptr);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdViewsTest, BannerIs320By50AndStaysEmptyWithoutFill) {
    for (bool fill : {true, false}) {
        provider().setFillEnabled(fill);
        // Each pass has its own harness, so the banner loads under the fill setting just made and
        // the warnings belong to that pass alone.
        zorv::test::ScreenHarness local;
        QQuickItem* banner = local.load("AdView", {{"bannerId", "unit-banner"}}, "Zorv.Platform");
        ASSERT_NE(banner, nullptr);
        local.settle(100);
        EXPECT_EQ(banner->property("loaded").toBool(), fill);
        auto* content = banner->findChild<QQuickItem*>("bannerContent");
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->size(), QSizeF(320, 50));
        EXPECT_EQ(content->isVisible(), fill);
        EXPECT_TRUE(local.warnings().isEmpty()) << local.warnings().join('\n').toStdString();
    }
}
