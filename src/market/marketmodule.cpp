/*
 * Wires the market into the running game and returns the handle for it. The function copies what
 * it needs out of the game's services, wraps event and achievement posts in small callbacks, and
 * puts the result among the screens' entries. The settler has to be in the services before they
 * are stored, and settling starts only afterwards, because it works on the stored object.
 */
#include "market/marketmodule.h"

#include "base/screenentries.h"
#include "cardviews/marketdialogs.h"
#include "market/marketservices.h"
#include "market/mylistings.h"
#include "market/pendingpurchases.h"
#include "packs/cardservice.h"
#include "rewards/eventservice.h"
#include "sbc/sbcservice.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "storage/stateservice.h"

#include <QUrl>

#include <memory>

namespace zorv::market {

base::Installed install(const services::GameServices& game) {
    MarketServices s;
    s.cardService = game.club;
    s.inventoryDao = game.inventory;
    // Points into the club service, so `game.club` must be set here, and the address is good only
    // while the object behind it lives.
    s.inventoryItemDao = &game.club->inventoryItemDao();
    s.cardDao = game.cards;
    s.clubDao = game.clubs;
    s.environment = game.wallet;
    // The callbacks capture single members by value rather than `game`, which is only a reference
    // for this call. This one asks the service when it runs, so the reward ids are those of that
    // moment.
    s.rewardCardIds = [challenges = game.challenges] { return challenges->rewardCardIds(); };
    s.buyFinished = [events = game.events](const QVariant& item) {
        events->post(seasons::BuyFinishEvent(item));
    };
    s.marketBought = [achievements = game.achievements] {
        achievements->post({rewards::AchievementType::MARKET_BUY});
    };
    s.marketSold = [achievements = game.achievements] {
        achievements->post({rewards::AchievementType::MARKET_SELL});
    };
    s.openedPacks = [state = game.state] { return state->openedPacks(); };
    s.purchaseNotice = game.notice;
    s.transport = cloudMarketTransport();
    s.wishPrices = std::make_shared<WishListPrices>();
    base::ScreenEntries entries(game.screens);
    // Holds the purchases a cut-off left between screens for as long as the market is wired.
    s.settler = entries.keep(std::make_shared<PendingPurchaseSettler>(PendingPurchaseSettler::onEventLoop()));
    const MarketServices& services = entries.put(std::make_shared<MarketServices>(std::move(s)));
    // `s` was moved from above, so from here on `services` holds the wired values.
    services.settler->settle(services);
    const auto view = [](const char* name) {
        return QUrl(QStringLiteral("qrc:/qt/qml/Zorv/Market/%1.qml").arg(QLatin1String(name)));
    };
    // The card, club and pack screens find the market's dialogs through their engine.
    entries.put(std::make_shared<cardviews::MarketDialogs::Views>(cardviews::MarketDialogs::Views{
        view("CheckPriceDialogView"), view("CheckPriceAndBuyDialogView"), view("PutOnSaleDialogView"),
        view("PutOnSaleClubDialogView"), view("RemoveFromSaleDialogView"),
        view("RemoveFromSaleClubDialogView")}));
    // The wish list's cooldown counts on the system's clock.
    entries.put(std::make_shared<MarketClock>(MarketClock::unwired()));
    return std::move(entries).installed();
}

} // namespace zorv::market
