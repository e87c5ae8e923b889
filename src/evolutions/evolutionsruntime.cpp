/*
 * Hands out what the constructor and setters supplied and falls back where something is missing:
 * to a catalogue built on first use, the cloud transport, a null card or an empty list. The two
 * built fallbacks are kept in mutable members, so later const calls return the same object.
 */
#include "evolutions/evolutionsruntime.h"

#include "base/screenservices.h"

namespace zorv::evolutions {

EvolutionsRuntime::EvolutionsRuntime(EvolutionsManager* manager, OwnedCardLookup ownedCard,
                                     OwnedCards ownedCards)
    : m_manager(manager)
    , m_ownedCard(std::move(ownedCard))
    , m_ownedCards(std::move(ownedCards)) {}

const EvolutionsRuntime& EvolutionsRuntime::of(const QObject* screenObject) {
    // Unwired, a default-made runtime: it makes its own catalogue and camp client on first use, as
    // a runtime with none handed over does.
    return base::serviceOf<EvolutionsRuntime>(screenObject);
}

EvolutionsManager& EvolutionsRuntime::manager() const {
    if (m_manager) return *m_manager;
    if (!m_own) m_own = std::make_unique<EvolutionsManager>();
    return *m_own;
}

packs::InventoryCardPtr EvolutionsRuntime::ownedCard(std::int64_t inventoryId) const {
    return m_ownedCard ? m_ownedCard(inventoryId) : nullptr;
}

std::vector<packs::InventoryCardPtr> EvolutionsRuntime::ownedCards() const {
    return m_ownedCards ? m_ownedCards() : std::vector<packs::InventoryCardPtr>{};
}

OwnedCardLookup EvolutionsRuntime::ownedCardLookup() const {
    if (m_ownedCard) return m_ownedCard;
    // Calling an empty std::function throws, so callers get a callable that finds no card instead.
    return [](std::int64_t) -> packs::InventoryCardPtr { return nullptr; };
}

void EvolutionsRuntime::setCampTransport(std::shared_ptr<CampTransport> transport) {
    // A null transport makes the next campTransport() choose the cloud client again; holders of
    // the previous one keep it alive.
    m_camp = std::move(transport);
}

std::shared_ptr<CampTransport> EvolutionsRuntime::campTransport() const {
    if (!m_camp) m_camp = cloudCampTransport();
    return m_camp;
}

void EvolutionsRuntime::setRewarded(Rewarded rewarded) {
    m_rewarded = std::move(rewarded);
}

} // namespace zorv::evolutions
