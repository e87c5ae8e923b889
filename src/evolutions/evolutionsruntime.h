#pragma once

#include "evolutions/evolutioncamp.h"
#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionutils.h"

#include <functional>

namespace zorv::evolutions {

// What the evolution screens borrow from the composition root: the catalogue and the club. The
// root installs them at start-up; without them (screen tests, previews) the screens use a catalogue
// of their own and an empty club.
class EvolutionsRuntime {
public:
    using OwnedCards = std::function<std::vector<packs::InventoryCardPtr>()>;

    static void install(EvolutionsManager* manager, OwnedCardLookup ownedCard, OwnedCards ownedCards);
    static void reset();

    static EvolutionsManager& manager();
    static packs::InventoryCardPtr ownedCard(std::int64_t inventoryId);
    static std::vector<packs::InventoryCardPtr> ownedCards();

    // The camp's way to its server; the cloud client unless one is set.
    static void setCampTransport(std::shared_ptr<CampTransport> transport);
    static std::shared_ptr<CampTransport> campTransport();

    // The app's rewarded advert, through which the camp speeds a level up. Without it no advert is
    // ever ready.
    struct Rewarded {
        std::function<bool()> ready;
        std::function<void(std::function<void()> onReward)> show;
        // Starts a new load when the last one failed.
        std::function<void()> retryLoad;
    };
    static void setRewarded(Rewarded rewarded);
    static const Rewarded& rewarded();
};

// Everything the composition root hands the evolution screens at start-up.
struct EvolutionScreenServices {
    EvolutionsManager* manager = nullptr;
    OwnedCardLookup ownedCard;
    EvolutionsRuntime::OwnedCards ownedCards;
    EvolutionsRuntime::Rewarded rewarded;
    // The cloud client when not set.
    std::shared_ptr<CampTransport> campTransport;
};
void installEvolutionScreenServices(EvolutionScreenServices services);

} // namespace zorv::evolutions
