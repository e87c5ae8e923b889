/*
 * Drives interstitial and rewarded adverts against an ad provider whose delay, fill and host
 * window each test sets. Load answers come through the event loop, so a test creates an ad object,
 * calls deliver() and then expects an advert. Showing one creates a presentation in the provider,
 * which the test ticks through its countdown or closes; closing leads to the next load, which
 * needs another deliver(). Interstitial gaps are measured on a clock the fixture moves by hand,
 * while the rewarded interval passes in real time. Log lines tell apart refusals that return the
 * same value.
 */
#include "logcapture.h"
#include "testsupport.h"

#include "platform/adprovider.h"
#include "platform/interstitial.h"
#include "platform/rewarded.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

using zorv::platform::AdProvider;
using zorv::platform::Interstitial;
using zorv::platform::Rewarded;
using zorv::test::LogCapture;

namespace {

// Lets the pending ad answers arrive.
void deliver() {
    // Several passes let an answer that posts further events be followed through. Nothing here
    // waits, so a load with a real delay stays pending.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        // Even with no delay the answer is not given inside the load call; deliver() is still
        // needed.
        provider.setLoadDelay(0);
        provider.setFillEnabled(true);
        // Without a host an advert that has loaded cannot be shown.
        provider.attachHost();
        // Most cases show adverts back to back; the fill limit has its own test.
        provider.setRewardedInterval(0);
    }

    AdProvider provider;
    LogCapture log;
};

class InterstitialTest : public AdsTest {
protected:
    // The adverts read this member through the lambda in make(), so assigning to it moves their
    // clock. The lambda holds the fixture pointer, so an advert must not outlive the fixture.
    qint64 now = 1'700'000'000;
    std::unique_ptr<Interstitial> make() {
        auto ad = std::make_unique<Interstitial>(provider, QStringLiteral("unit"), [this] { return now; });
        deliver();
        return ad;
    }
    void dismiss() {
        // Must follow a successful show. The close starts the next load and deliver() brings its
        // answer, so a further show can succeed at once.
        ASSERT_NE(provider.presentation(), nullptr);
        provider.presentation()->close();
        deliver();
    }
};

} // namespace

TEST_F(InterstitialTest, ShowsAtMostOnceEvery311Seconds) {
    const qint64 start = now;
    auto ad = make();
    ASSERT_TRUE(ad->hasAd());
    struct Step {
        qint64 at;
        bool shown;
        const char* logged;
    };
    // From construction, then from each presented advert; a clock set back counts as due.
    const Step steps[] = {
        {start + 310, false, "Skipping ads (to often)"},
        {start + 311, true, "Show add"},
        {start + 311 + 310, false, "Skipping ads (to often)"},
        {start + 311 + 311 + 100, true, "Show add"},
        {start - 5, true, "Show add"},
    };
    // The steps build on each other. The show at +311 restarts the gap, so +621 is 310 seconds
    // later and refused, while +722 is 411 seconds later and due.
    for (const Step& s : steps) {
        now = s.at;
        // Emptied for each step, since the same message would otherwise still be there from an
        // earlier one.
        log.clear();
        EXPECT_EQ(ad->showIfDue(), s.shown) << "at +" << (s.at - start);
        EXPECT_TRUE(log.has(QString::fromLatin1(s.logged))) << log.lines.join('|').toStdString();
        if (s.shown) {
            // The time of this show is what the next step's gap is measured from.
            EXPECT_EQ(ad->lastInterstitialShownTime(), s.at);
            dismiss();
            EXPECT_TRUE(ad->hasAd()) << "the next advert loads after the dismissal";
        }
    }
    // show() skips the gap test.
    EXPECT_TRUE(ad->show());
}

TEST_F(InterstitialTest, NothingLoadedLeavesTheClockAlone) {
    provider.setLoadDelay(60'000); // the first load never arrives in this test
    auto ad = make();
    // 400 seconds is past the 311-second gap, so the call gets as far as "Show add" and fails on
    // the missing advert. As the time shown is not updated, the advert stays due.
    now += 400;
    const qint64 before = ad->lastInterstitialShownTime();
    EXPECT_FALSE(ad->showIfDue());
    EXPECT_TRUE(log.has("Show add"));
    EXPECT_TRUE(log.has("Ad wasn't ready"));
    EXPECT_EQ(ad->lastInterstitialShownTime(), before);
}

TEST_F(InterstitialTest, AFailedLoadIsRetriedOnceByTheNextShow) {
    provider.setFillEnabled(false);
    auto ad = make();
    EXPECT_TRUE(ad->interstitialError());
    EXPECT_TRUE(log.lines.join('\n').contains("Failed to load interstitial ad with error: "));
    const int loads = provider.loadRequests();

    provider.setFillEnabled(true);
    // With an error recorded, show() presents nothing but clears the error and starts a new load.
    // The call after it finds that load under way and starts no other, hence exactly one more
    // request.
    EXPECT_FALSE(ad->show());
    EXPECT_FALSE(ad->interstitialError());
    EXPECT_FALSE(ad->show()) << "still loading";
    EXPECT_EQ(provider.loadRequests(), loads + 1);
    deliver();
    EXPECT_TRUE(ad->show());
}

TEST_F(InterstitialTest, NoWindowShowsNothing) {
    auto ad = make();
    provider.detachHost();
    // Well past the gap and with an advert loaded, so the missing host is what stops the show.
    now += 1000;
    const qint64 before = ad->lastInterstitialShownTime();
    EXPECT_FALSE(ad->showIfDue());
    EXPECT_EQ(ad->lastInterstitialShownTime(), before);
    EXPECT_EQ(provider.presentation(), nullptr);
}

TEST_F(AdsTest, RewardIsPaidOnceWhenTheCountdownEnds) {
    // The first number is the rewarded countdown, as secondsLeft() confirms below.
    provider.setAdSeconds(3, 2);
    Rewarded rewarded(provider, QStringLiteral("unit"));
    EXPECT_FALSE(rewarded.hasAd()) << "answers never arrive inside the call";
    deliver();
    ASSERT_TRUE(rewarded.hasAd());

    int paid = 0;
    rewarded.showAd([&] { ++paid; });
    EXPECT_TRUE(log.has("Show ad"));
    EXPECT_TRUE(log.has("start present"));
    auto* shown = provider.presentation();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->secondsLeft(), 3);
    // Two ticks leave one second and pay nothing. The third pays, and the fourth, past the end,
    // must not pay again.
    shown->tick();
    shown->tick();
    EXPECT_EQ(paid, 0);
    shown->tick();
    shown->tick();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(shown->rewardEarned());

    // From dismissal until the next load completes there is no ad and no error: a screen asking
    // then starts no second load.
    const int loads = provider.loadRequests();
    shown->close();
    EXPECT_FALSE(rewarded.hasAd());
    EXPECT_FALSE(rewarded.rewardedError());
    // The close has already requested the next advert, so this call joins that pending load: the
    // count rises by one, not two.
    rewarded.loadAd();
    EXPECT_EQ(provider.loadRequests(), loads + 1);
    deliver();
    EXPECT_TRUE(rewarded.hasAd());
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ClosingEarlyOrHavingNoAdPaysNothing) {
    Rewarded rewarded(provider, QStringLiteral("unit"));
    int paid = 0;
    // No deliver() has run yet, so there is no advert, and this callback must not be kept for the
    // one that arrives later.
    rewarded.showAd([&] { ++paid; });
    EXPECT_TRUE(log.has("Ad wasn't ready"));
    EXPECT_EQ(provider.presentation(), nullptr);

    deliver();
    rewarded.showAd([&] { ++paid; });
    ASSERT_NE(provider.presentation(), nullptr);
    provider.presentation()->tick();
    provider.presentation()->close();
    deliver();
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(rewarded.hasAd()) << "the next ad loaded after the early close";

    // An advert is loaded at this point, so the refusal comes from the missing host.
    provider.detachHost();
    rewarded.showAd([&] { ++paid; });
    EXPECT_EQ(provider.presentation(), nullptr);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, NoFillFailsTheLoadUntilAScreenAsksAgain) {
    // Has to be set before the constructor below, which already requests the first load.
    provider.setFillEnabled(false);
    Rewarded rewarded(provider, QStringLiteral("unit"));
    deliver();
    EXPECT_FALSE(rewarded.hasAd());
    EXPECT_TRUE(rewarded.rewardedError());
    EXPECT_TRUE(log.lines.join('\n').contains("Rewarded ad failed to load with error: "));
    deliver();
    EXPECT_EQ(provider.loadRequests(), 1) << "no automatic retry";

    // What a screen does: clear the flag and load again.
    provider.setFillEnabled(true);
    rewarded.setRewardedError(false);
    rewarded.loadAd();
    deliver();
    EXPECT_TRUE(rewarded.hasAd());
}

// Earns the reward of the advert on screen and closes it.
void watchToTheEnd(AdProvider& provider) {
    // Needs an advert on screen. The loop ticks until the reward is earned, and the close then
    // requests the next load without delivering its answer.
    ASSERT_NE(provider.presentation(), nullptr);
    while (!provider.presentation()->rewardEarned())
        provider.presentation()->tick();
    provider.presentation()->close();
}

TEST_F(AdsTest, ARewardedAdvertFillsAtMostOncePerInterval) {
    // Milliseconds, replacing the zero set by the fixture, and short enough for the test to wait
    // out.
    provider.setRewardedInterval(150);
    provider.setAdSeconds(1, 1);
    Rewarded rewarded(provider, QStringLiteral("unit"));
    deliver();
    int paid = 0;
    rewarded.showAd([&] { ++paid; });
    watchToTheEnd(provider);
    ASSERT_EQ(paid, 1);

    // Straight after a reward the next advert is on its way, with no error to retry: the screen
    // says "Ad not ready" and a second tap pays nothing.
    deliver();
    EXPECT_FALSE(rewarded.hasAd());
    EXPECT_FALSE(rewarded.rewardedError());
    rewarded.showAd([&] { ++paid; });
    EXPECT_EQ(provider.presentation(), nullptr);
    EXPECT_EQ(paid, 1);

    // Once the interval has passed the advert is there again.
    QElapsedTimer waited;
    waited.start();
    // Gives up after 5 seconds, so an advert that does not arrive fails the check below instead of
    // hanging the run.
    while (!rewarded.hasAd() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(rewarded.hasAd());
    // The timer starts a little after the reward was earned, so slightly less than 150 ms may be
    // measured; 100 leaves room for that.
    EXPECT_GE(waited.elapsed(), 100) << "filled before the interval was over";
}

TEST_F(AdsTest, OnlyAnEarnedRewardHoldsBackTheNextRewardedFill) {
    // A minute is far longer than the test runs, so a rewarded advert that loads here was not held
    // back by the interval.
    provider.setRewardedInterval(60'000);
    Rewarded rewarded(provider, QStringLiteral("unit"));
    deliver();
    rewarded.showAd([] {});
    provider.presentation()->close();
    deliver();
    EXPECT_TRUE(rewarded.hasAd()) << "closed early: nothing was earned";

    rewarded.showAd([] {});
    watchToTheEnd(provider);
    deliver();
    EXPECT_FALSE(rewarded.hasAd());
    auto interstitial =
        std::make_unique<Interstitial>(provider, QStringLiteral("i"), [] { return qint64(1); });
    deliver();
    EXPECT_TRUE(interstitial->hasAd()) << "the interval is the rewarded format's alone";
}

TEST_F(AdsTest, WhatFollowsAnAdvertWaitsUntilItIsClosed) {
    Rewarded rewarded(provider, QStringLiteral("unit"));
    deliver();
    QStringList order;
    // The reward is paid while the advert is still up, so what it queues through
    // afterPresentation() has to wait for the close.
    rewarded.showAd([&] {
        order << "reward";
        provider.afterPresentation(nullptr, [&] { order << "toast"; });
    });
    while (!provider.presentation()->rewardEarned())
        provider.presentation()->tick();
    deliver();
    EXPECT_EQ(order, QStringList{"reward"}) << "the advert is still on screen";
    provider.presentation()->close();
    deliver();
    EXPECT_EQ(order, (QStringList{"reward", "toast"}));

    // With no advert on screen it follows on the next turn; a context gone by then hears nothing.
    provider.afterPresentation(nullptr, [&] { order << "now"; });
    {
        // The context is destroyed before deliver() runs the event loop, which cancels the call
        // queued on it.
        QObject gone;
        provider.afterPresentation(&gone, [&] { order << "never"; });
    }
    deliver();
    EXPECT_EQ(order.last(), "now");
    EXPECT_FALSE(order.contains("never"));
}

TEST(AdProviderTest, FillFollowsTheEnvironmentSetting) {
    struct Case {
        const char* value;
        bool fill;
    };
    // A null value stands for the variable being unset, which counts as fill on.
    for (const Case c : {Case{nullptr, true}, Case{"1", true}, Case{"0", false}}) {
        if (c.value)
            qputenv("ZORV_AD_FILL", c.value);
        else
            qunsetenv("ZORV_AD_FILL");
        // A new provider is built for each case because the setting is picked up at construction.
        EXPECT_EQ(AdProvider().fillEnabled(), c.fill) << (c.value ? c.value : "unset");
    }
    // The environment belongs to the whole process, so it is cleared again for the tests that
    // follow.
    qunsetenv("ZORV_AD_FILL");

    EXPECT_EQ(AdProvider().rewardedInterval(), 180'000) << "a few minutes unless set";
    // The variable is given in seconds and the provider reports milliseconds: 30 becomes 30000.
    qputenv("ZORV_AD_REWARDED_INTERVAL", "30");
    EXPECT_EQ(AdProvider().rewardedInterval(), 30'000);
    qunsetenv("ZORV_AD_REWARDED_INTERVAL");
}

TEST(AdProviderTest, AnObjectGoneBeforeItsAnswerHearsNothing) {
    AdProvider provider;
    // The object in the block below is destroyed before the event loop runs, so the answer to its
    // first load is still pending when it goes, while the provider lives on.
    provider.setLoadDelay(0);
    { Rewarded rewarded(provider, QStringLiteral("unit")); }
    deliver(); // would crash if the answer reached the destroyed object
    SUCCEED();
}
