#pragma once

#include "evolutions/evolutioncamp.h"
#include "evolutions/evolutionsmanager.h"
#include "evolutions/evolutionutils.h"

#include <functional>
#include <memory>

class QObject;

namespace zorv::evolutions {

// What the evolution screens borrow from the composition root: the catalogue, the club, the camp's
// server and the rewarded advert. The evolutions unit hands them to its screens through the engine's
// screen services; without them (screen tests, previews) the screens use a catalogue of their own
// and an empty club.
class EvolutionsRuntime {
public:
    using OwnedCards = std::function<std::vector<packs::InventoryCardPtr>()>;

    // The app's rewarded advert, through which the camp speeds a level up. Without it no advert is
    // ever ready.
    struct Rewarded {
        std::function<bool()> ready;
        std::function<void(std::function<void()> onReward)> show;
        // Starts a new load when the last one failed.
        std::function<void()> retryLoad;
    };

    EvolutionsRuntime() = default;
    // `manager` stays the caller's; null: a catalogue of the runtime's own.
    EvolutionsRuntime(EvolutionsManager* manager, OwnedCardLookup ownedCard, OwnedCards ownedCards);

    // The runtime an evolution screen object finds through its engine (base::ScreenServices), or the
    // stand-alone one.
    static const EvolutionsRuntime& of(const QObject* screenObject);

    EvolutionsManager& manager() const;
    packs::InventoryCardPtr ownedCard(std::int64_t inventoryId) const;
    std::vector<packs::InventoryCardPtr> ownedCards() const;
    // The club lookup as a function the evolution rules take.
    OwnedCardLookup ownedCardLookup() const;

    // The camp's way to its server; the cloud client unless one is set.
    void setCampTransport(std::shared_ptr<CampTransport> transport);
    std::shared_ptr<CampTransport> campTransport() const;

    void setRewarded(Rewarded rewarded);
    const Rewarded& rewarded() const { return m_rewarded; }

private:
    EvolutionsManager* m_manager = nullptr;
    mutable std::unique_ptr<EvolutionsManager> m_own;
    OwnedCardLookup m_ownedCard;
    OwnedCards m_ownedCards;
    mutable std::shared_ptr<CampTransport> m_camp;
    Rewarded m_rewarded;
};

} // namespace zorv::evolutions
