#pragma once

#include "cards/card.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

class QObject;

namespace zorv::cards {
class CardDao;
}
namespace zorv::platform {
class Rewarded;
}

namespace zorv::menus {

// What the menu pages read from the rest of the game. The composition root fills it in; each
// source left empty shows the tile's placeholder pictures, so the menus draw before the features
// behind them exist.
struct MenuSources {
    const cards::CardDao* cardDao = nullptr;
    // The pack store's first three shop images.
    std::function<QStringList()> threePackImages;
    // The club's best three owned cards.
    std::function<std::vector<cards::CardPtr>()> bestOwnedCards;
    // The first three challenge reward cards.
    std::function<std::vector<cards::CardPtr>()> sbcRewardCards;
    // Distinct catalogue ids of every owned card.
    std::function<std::unordered_set<std::int64_t>()> ownedCardIds;
    // The card collection's completion in per mille: distinct catalogue cards owned over the
    // catalogue's cards; empty reads as nothing collected.
    std::function<int()> collectionPermille;
    // Told the whole collection percentage each time the collection tile appears.
    std::function<void(int percent)> onCollectionPercent;
    // The player's pro card, when one exists; the pro player's, filled once every mode is in.
    std::function<std::optional<cards::Card>()> proCard;
    // The game's rewarded advert, for the reward-video tile; none: the tile tells the player no ad
    // is ready.
    platform::Rewarded* rewardAd = nullptr;
    // What opens a link tile's page, answering whether something took it; empty: the system's
    // browser.
    std::function<bool(const QString& url)> openLink;

    // The sources a menu screen object finds through its engine (base::ScreenServices), or the
    // empty ones.
    static const MenuSources& of(const QObject* screenObject);
};

// The image of the menu's packs tile while the start-up check has failed.
QStringList todaysPackImages();

} // namespace zorv::menus
