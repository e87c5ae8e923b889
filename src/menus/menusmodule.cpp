#include "menus/menusmodule.h"

#include "base/screenentries.h"
#include "cards/carddao.h"
#include "menus/bestfirst.h"
#include "menus/menusources.h"
#include "packs/cardservice.h"
#include "packs/packdao.h"
#include "rewards/eventservice.h"
#include "sbc/sbcservice.h"

#include <memory>

namespace zorv::menus {

namespace {

// The menu tiles: the catalogue's newest cards, the club's collection and best cards, the packs and
// challenge pictures.
MenuSources menuSourcesOf(const services::GameServices& game) {
    MenuSources menu;
    menu.cardDao = game.cards;
    // The collection tile counts the catalogue's cards only: the distinct catalogue cards owned
    // over the catalogue's size (badges have their own collection).
    menu.collectionPermille = [cards = game.cards, club = game.club] {
        const auto& catalogue = cards->cardIds();
        std::int64_t owned = 0;
        for (const std::int64_t id : club->collectOwnedCardIds())
            owned += catalogue.count(id) > 0 ? 1 : 0;
        return menus::collectionPermille(owned, std::int64_t(cards->cards().size()));
    };
    menu.ownedCardIds = [club = game.club] { return club->collectOwnedCardIds(); };
    menu.onCollectionPercent = [achievements = game.achievements](int percent) {
        achievements->post({rewards::AchievementType::CARDS_COLLECTION, percent});
    };
    // The packs tile: the first three pictures of the built-in catalogue's shown shop packs.
    menu.threePackImages = [] {
        QStringList images;
        for (const auto& pack : packs::PackDao::createPacks()) {
            if (pack->hidden.value_or(false) || pack->isAdPack() || !pack->fileName) continue;
            if (images.contains(*pack->fileName)) continue;
            images.append(*pack->fileName);
            if (images.size() == 3) break;
        }
        return images;
    };
    // The My Cards tile: the club's three best cards by overall, each as the player owns it (an
    // evolved copy with its own overall and kind, not its catalogue card's).
    menu.bestOwnedCards = [club = game.club] {
        std::vector<cards::CardPtr> best;
        const packs::PackInfo nine = club->findBestNineCardsByOverall();
        if (nine.cards)
            for (const auto& entry : *nine.cards) {
                if (best.size() == 3) break;
                const auto& owned = entry.inventoryCard;
                if (!owned || !owned->card) continue;
                auto face = std::make_shared<cards::Card>(*owned->card);
                face->overall = owned->currentOverall();
                face->cardType = owned->currentCardType();
                best.push_back(std::move(face));
            }
        return best;
    };
    // The challenges tile: the cards the first three card-paying challenges give.
    menu.sbcRewardCards = [challenges = game.challenges, cards = game.cards] {
        std::vector<cards::CardPtr> found;
        for (const auto& challenge : challenges->getAllSBCs().list()) {
            if (found.size() == 3) break;
            if (!challenge->rewardItem || !challenge->rewardItem->isCard()) continue;
            const auto it = cards->cardIds().find(challenge->rewardItem->cardId);
            if (it != cards->cardIds().end() && it->second) found.push_back(it->second);
        }
        return found;
    };
    menu.rewardAd = game.rewarded;
    return menu;
}

} // namespace

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    entries.put(std::make_shared<MenuSources>(menuSourcesOf(game)));
    return std::move(entries).installed();
}

} // namespace zorv::menus
