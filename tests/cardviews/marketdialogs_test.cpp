// The card, club and pack screens find the market's dialogs through the engine that shows them.
#include "base/screenservices.h"
#include "cardviews/marketdialogs.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace zorv::cardviews {
namespace {

TEST(MarketDialogsTest, EachEngineShowsTheViewsItsScreenServicesHoldAtTheTimeOfAsking) {
    const QUrl checkPrice(QStringLiteral("qrc:/qt/qml/Zorv/Market/CheckPriceDialogView.qml"));
    QQmlEngine wired;
    QQmlEngine bare;
    base::ScreenServices services;
    base::ScreenServices::attach(wired, &services);
    MarketDialogs* shown = MarketDialogs::create(&wired, &wired);
    MarketDialogs* elsewhere = MarketDialogs::create(&bare, &bare);
    // Asked before the market handed its views (the menu loads before the modes are wired).
    EXPECT_TRUE(shown->checkPrice().isEmpty());

    MarketDialogs::Views views;
    views.checkPrice = checkPrice;
    services.put(&views);
    EXPECT_EQ(shown->checkPrice(), checkPrice);
    EXPECT_TRUE(shown->putOnSale().isEmpty()) << "an empty entry shows nothing";
    EXPECT_TRUE(elsewhere->checkPrice().isEmpty()) << "another engine's screens are not this one's";

    services.put<MarketDialogs::Views>(nullptr);
    EXPECT_TRUE(shown->checkPrice().isEmpty()) << "the dropped market leaves nothing to open";
    base::ScreenServices::attach(wired, nullptr);
}

} // namespace
} // namespace zorv::cardviews
