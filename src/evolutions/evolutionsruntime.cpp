#include "evolutions/evolutionsruntime.h"

#include <memory>

namespace zorv::evolutions {

namespace {
struct State {
    EvolutionsManager* manager = nullptr;
    std::unique_ptr<EvolutionsManager> own;
    OwnedCardLookup ownedCard;
    EvolutionsRuntime::OwnedCards ownedCards;
    std::shared_ptr<CampTransport> camp;
};
State& state() {
    static State s;
    return s;
}
} // namespace

void EvolutionsRuntime::install(EvolutionsManager* manager, OwnedCardLookup ownedCard,
                                OwnedCards ownedCards) {
    auto& s = state();
    s.manager = manager;
    s.ownedCard = std::move(ownedCard);
    s.ownedCards = std::move(ownedCards);
}

void EvolutionsRuntime::reset() {
    install(nullptr, {}, {});
}

EvolutionsManager& EvolutionsRuntime::manager() {
    auto& s = state();
    if (s.manager) return *s.manager;
    if (!s.own) s.own = std::make_unique<EvolutionsManager>();
    return *s.own;
}

packs::InventoryCardPtr EvolutionsRuntime::ownedCard(std::int64_t inventoryId) {
    const auto& s = state();
    return s.ownedCard ? s.ownedCard(inventoryId) : nullptr;
}

std::vector<packs::InventoryCardPtr> EvolutionsRuntime::ownedCards() {
    const auto& s = state();
    return s.ownedCards ? s.ownedCards() : std::vector<packs::InventoryCardPtr>{};
}

} // namespace zorv::evolutions

namespace zorv::evolutions {
void EvolutionsRuntime::setCampTransport(std::shared_ptr<CampTransport> transport) {
    state().camp = std::move(transport);
}
std::shared_ptr<CampTransport> EvolutionsRuntime::campTransport() {
    auto& s = state();
    if (!s.camp) s.camp = cloudCampTransport();
    return s.camp;
}
} // namespace zorv::evolutions
