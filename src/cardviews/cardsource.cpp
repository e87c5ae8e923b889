/*
 * Gives card views their catalogue through a lookup by QObject, and builds on first use a fallback
 * source over the shipped catalogue with no avatar function. An unset function gives an empty
 * result, so callers need no check before the call.
 */
#include "cardviews/cardsource.h"

#include "base/screenservices.h"
#include "cards/catalogue.h"

#include <memory>

namespace zorv::cardviews {

CardSource::CardSource(const Catalogue& catalogue, ProPlayerLayers proPlayerLayers)
    : m_catalogue(catalogue)
    , m_proPlayerLayers(std::move(proPlayerLayers)) {}

const CardSource& CardSource::of(const QObject* object) {
    return base::serviceOf<CardSource>(object);
}

const CardSource& CardSource::unwired() {
    // Must stay declared before source, which keeps raw pointers into it: function statics are
    // destroyed in reverse order of construction, so the catalogue outlives the source that points
    // at it.
    static const std::unique_ptr<cards::ShippedCatalogue> shipped =
        std::make_unique<cards::ShippedCatalogue>(cards::ShippedCatalogue::loadOrStop());
    static const CardSource source(
        {shipped->cardDao.get(), shipped->nationDao.get(), shipped->leagueDao.get(), shipped->clubDao.get()});
    return source;
}

const std::unordered_map<std::int64_t, std::int64_t>& CardSource::photoCardMap() const {
    return m_catalogue.cardDao->photoCardMap();
}

QVariantList CardSource::proPlayerLayers(const proplayer::ProPlayer& player) const {
    return m_proPlayerLayers ? m_proPlayerLayers(player) : QVariantList();
}

const OwnedCardIds& OwnedCardIds::of(const QObject* object) {
    return base::serviceOf<OwnedCardIds>(object);
}

std::unordered_set<std::int64_t> OwnedCardIds::operator()() const {
    return collect ? collect() : std::unordered_set<std::int64_t>{};
}

} // namespace zorv::cardviews
