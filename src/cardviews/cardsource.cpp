#include "cardviews/cardsource.h"

#include "cards/catalogue.h"

#include <memory>

namespace zorv::cardviews {

namespace {

CardSource::Catalogue g_catalogue;
CardSource::OwnedCardIds g_ownedCardIds;

const CardSource::Catalogue& ownShippedCatalogue() {
    static const std::unique_ptr<cards::ShippedCatalogue> shipped =
        std::make_unique<cards::ShippedCatalogue>(cards::ShippedCatalogue::loadOrStop());
    static const CardSource::Catalogue catalogue{shipped->cardDao.get(), shipped->nationDao.get(),
                                                 shipped->leagueDao.get(), shipped->clubDao.get()};
    return catalogue;
}

} // namespace

void CardSource::use(const Catalogue& catalogue) {
    g_catalogue = catalogue;
}

void CardSource::release(const cards::CardDao* cardDao) {
    if (g_catalogue.cardDao == cardDao) g_catalogue = {};
}

void CardSource::useOwnedCardIds(OwnedCardIds ownedCardIds) {
    g_ownedCardIds = std::move(ownedCardIds);
}

const CardSource::Catalogue& CardSource::catalogue() {
    return g_catalogue.cardDao ? g_catalogue : ownShippedCatalogue();
}

const std::unordered_map<std::int64_t, std::int64_t>& CardSource::photoCardMap() {
    return catalogue().cardDao->photoCardMap();
}

std::unordered_set<std::int64_t> CardSource::ownedCardIds() {
    return g_ownedCardIds ? g_ownedCardIds() : std::unordered_set<std::int64_t>{};
}

} // namespace zorv::cardviews
