#pragma once

#include "online/onlinecloud.h"
#include "online/playedplayerdao.h"

#include <QString>

class QObject;

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zorv::cards {
class CardDao;
}
namespace zorv::packs {
class CardService;
}
namespace zorv::storage {
class GameEnvironmentData;
}

namespace zorv::trade {

class PendingTradeSettler;

// What live trades borrow from the composition root. Its unit installs it; a process without
// one (a screen test, the screenshot tool) gets an empty one, on which a trade reports that it
// cannot start.
struct TradeContext {
    std::function<std::shared_ptr<online::OnlineCloud>()> cloud;
    const cards::CardDao* cardDao = nullptr;
    packs::CardService* cardService = nullptr;
    storage::GameEnvironmentData* wallet = nullptr;
    std::function<QString()> displayName;
    std::function<std::int64_t()> badgeId;
    std::function<std::int64_t()> tradeLevel;
    std::function<std::vector<std::int64_t>()> wishlist;
    std::function<std::int64_t()> openedPacks;
    std::int64_t appVersion = 0;
    // The season event of one completed trade; runs once per trade id.
    std::function<void()> tradeFinished;
    // The interstitial, when one is due (after some completed trades).
    std::function<void()> showInterstitial;
    // Stores an opponent met after inviting him by his code, told to the online modes' invite
    // lists (the second pass fills it from them); empty, the meeting is stored and told no one.
    std::function<void(const online::PlayedPlayer&)> recordPlayedPlayer;

    // The context a trade screen object finds through its engine (base::ScreenServices), or the
    // empty one.
    static const TradeContext& of(const QObject* screenObject);

    // The one settler of this context's pending trades, made by settlePendingTrades.
    mutable std::shared_ptr<PendingTradeSettler> settler;

    bool canTrade() const { return cloud && cardDao && cardService && wallet; }
};

} // namespace zorv::trade
