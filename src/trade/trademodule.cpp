/*
 * Wires live trading into the game in two passes. The first builds the trade context out of the
 * game's services, registers it with the level limits and settles trades left pending; the second
 * connects the context to the online modes, which it looks up among the registered entries. Each
 * pass returns a handle that undoes its own registrations when dropped.
 */
#include "trade/trademodule.h"

#include "base/screenentries.h"
#include "cloud/gamekithelper.h"
#include "online/onlinecloud.h"
#include "online/onlinecontext.h"
#include "packs/additionalpackservice.h"
#include "platform/interstitial.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "storage/gameenvironmentdata.h"
#include "storage/stateservice.h"
#include "storage/traderlevellimits.h"
#include "trade/pendingtrades.h"
#include "trade/tradecontext.h"
#include "trade/traderlevel.h"

#include <QCoreApplication>

#include <memory>

namespace zorv::trade {

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    // The club's and the packs' put-on-sale read the market maximum from the trader level rules.
    entries.put(std::make_shared<storage::TraderLevelLimits>(TradeLevelRules::limits()));
    auto context = std::make_shared<TradeContext>();
    // Still used after the pointer is moved into the entries below: the move hands over ownership,
    // while the object stays where it is.
    auto& c = *context;
    c.cloud = [] { return online::simulationAppCloud(); };
    c.cardDao = game.cards;
    c.cardService = game.club;
    c.wallet = game.wallet;
    c.displayName = [] { return cloud::GameKitHelper::localPlayerDisplayName(); };
    // The getters capture the single service they need rather than game, which is only a reference
    // for the length of this call. They read at each call, so a changed badge, level or wish list
    // shows without a new install.
    c.badgeId = [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); };
    c.tradeLevel = [state = game.state] { return std::int64_t(state->tradeLevel()); };
    c.wishlist = [state = game.state] {
        std::vector<std::int64_t> ids;
        for (const auto id : state->tradeWishList())
            ids.push_back(id);
        return ids;
    };
    c.openedPacks = [state = game.state] { return std::int64_t(state->openedPacks()); };
    // Unlike the getters around it, this is a value taken once, at install.
    c.appVersion = packs::AdditionalPackService::appVersionNumber(QCoreApplication::applicationVersion());
    c.tradeFinished = [events = game.events] { events->post(seasons::SeasonObjectiveTradeEvent(true)); };
    c.showInterstitial = [interstitial = game.interstitial] { interstitial->showIfDue(); };
    entries.put(std::move(context));
    // A trade cut off between the server's check and its outcome ends here, the same on both clubs.
    settlePendingTrades(c);
    return std::move(entries).installed();
}

base::Installed link(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    auto* trade = game.screens->find<TradeContext>();
    const auto* online = game.screens->find<online::OnlineContext>();
    // If either context is absent the slot is left as it was and the returned handle has nothing
    // to undo.
    if (trade && online)
        entries.fill(trade->recordPlayedPlayer,
                     [online](const online::PlayedPlayer& met) { online->recordPlayedPlayer(met); });
    return std::move(entries).installed();
}

} // namespace zorv::trade
