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
    EvolutionsRuntime::Rewarded rewarded;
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
    state().rewarded = {};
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

namespace zorv::evolutions {
void EvolutionsRuntime::setRewarded(Rewarded rewarded) {
    state().rewarded = std::move(rewarded);
}
const EvolutionsRuntime::Rewarded& EvolutionsRuntime::rewarded() {
    return state().rewarded;
}

void installEvolutionScreenServices(EvolutionScreenServices services) {
    EvolutionsRuntime::install(services.manager, std::move(services.ownedCard),
                               std::move(services.ownedCards));
    EvolutionsRuntime::setRewarded(std::move(services.rewarded));
    EvolutionsRuntime::setCampTransport(std::move(services.campTransport));
}
} // namespace zorv::evolutions
