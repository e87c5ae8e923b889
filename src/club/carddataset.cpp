/*
 * Turns the club's stored copies into the sorted list a card screen shows, and passes favourite
 * changes and sales on to the card service. The list is built in one pass:
 * ClubPresenter::loadCards hands over the owned copies, then CardDataSet::applyFilters tests them,
 * may add the pro card, sorts, replaces the old list and signals. A sale does not touch that list,
 * so a sold copy stays in it until removeFirst or another applyFilters call. ObservableCardSet
 * holds its ids apart from both and signals on real changes alone.
 */
#include "club/carddataset.h"

#include "base/logging.h"
#include "storage/ledger.h"

#include <QDebug>

#include <algorithm>

namespace zorv::club {

// The second member of the result tells whether the id was new, so inserting id 5 twice signals
// once.
void ObservableCardSet::insert(std::int64_t id) {
    if (m_values.insert(id).second) Q_EMIT changed();
}

void ObservableCardSet::remove(std::int64_t id) {
    if (m_values.erase(id) != 0) Q_EMIT changed();
}

void ObservableCardSet::clear() {
    if (m_values.empty()) return;
    m_values.clear();
    Q_EMIT changed();
}

bool canBeTicked(const cards::InventoryCard& copy) {
    return !copy.favorite && !copy.onSale && !copy.evolved;
}

CardDataSet::CardDataSet(cards::MyCardsPresenter& presenter,
                         std::unordered_set<std::int64_t> excludePlayerIds,
                         std::unordered_set<std::int64_t> excludeInventoryIds, ProCard proCard,
                         QObject* parent)
    : QObject(parent)
    , m_presenter(presenter)
    , m_excludePlayerIds(std::move(excludePlayerIds))
    , m_excludeInventoryIds(std::move(excludeInventoryIds))
    , m_proCard(std::move(proCard)) {}

// Without m_only the first test is skipped, while a set but empty m_only excludes every copy. A
// copy without a row id is looked up as -1, the id applyFilters gives the pro card, so m_only must
// contain -1 to keep either.
bool CardDataSet::excluded(const cards::InventoryCard& copy) const {
    if (m_only && m_only->count(copy.inventoryId.value_or(-1)) == 0) return true;
    if (m_excludePlayerIds.count(copy.card->playerId) != 0) return true;
    return m_excludeInventoryIds.count(copy.inventoryId.value_or(-1)) != 0;
}

bool CardDataSet::acceptsCard(const cards::InventoryCard& copy,
                              const cardviews::CardFiltersInfo& filters) const {
    return filters.matchesInventoryCard(copy) && !excluded(copy);
}

namespace {
bool passesFavourites(const cards::InventoryCard& copy, cardviews::FavouritesOption option) {
    switch (option) {
    case cardviews::FavouritesOption::BOTH_FAVOURITES:
        return true;
    case cardviews::FavouritesOption::ONLY_FAVOURITES:
        return copy.favorite;
    case cardviews::FavouritesOption::NOT_FAVOURITES:
        return !copy.favorite;
    }
    return true;
}
} // namespace

void CardDataSet::applyFilters(const cardviews::CardFiltersInfo& filters) {
    qCDebug(lc::club).noquote() << "Filter called!";
    const auto candidates = m_presenter.loadCards();
    std::vector<cards::InventoryCardPtr> result;
    result.reserve(candidates.size() + 1);
    std::unordered_set<std::int64_t> seen;
    const bool duplicates = filters.duplicates();
    const auto favourites = filters.favorites();

    for (const auto& copy : candidates) {
        if (!copy || !copy->card) continue; // a club entry always carries its card; be safe anyway
        if (!passesFavourites(*copy, favourites)) continue;
        if (!filters.matchesCard(*copy->card)) continue;
        if (excluded(*copy)) continue;
        // This runs after the other tests, so a copy they rejected does not count as the first.
        // With three passing copies of card 7, the first insert succeeds and is skipped, and the
        // other two are listed.
        if (duplicates && seen.insert(copy->card->id).second) continue; // the first copy stays out
        result.push_back(copy);
    }

    // The pro card is no spare copy, so it stays out of the duplicates list. The function itself
    // may be empty, and it may also return no card.
    if (m_presenter.withProValue() && !duplicates && m_proCard) {
        if (auto pro = m_proCard()) {
            auto copy = std::make_shared<packs::InventoryCard>(pro);
            copy->inventoryId = -1;
            if (acceptsCard(*copy, filters)) result.push_back(copy);
        }
    }

    const cards::CardComparator comparator(filters.makeGridSort());
    // The stable sort keeps copies that compare equal in loadCards order, with the pro card after
    // its equals because it was appended last.
    std::stable_sort(result.begin(), result.end(),
                     [&](const auto& a, const auto& b) { return comparator.compareInventoryCards(*a, *b); });
    m_data = std::move(result);
    Q_EMIT dataChanged();
}

void CardDataSet::removeFirst(std::optional<std::int64_t> inventoryId) {
    // Optionals are compared here, so an empty id matches the first copy without a row.
    auto it = std::find_if(m_data.begin(), m_data.end(),
                           [&](const auto& copy) { return copy->inventoryId == inventoryId; });
    if (it == m_data.end()) return;
    m_data.erase(it);
    Q_EMIT dataChanged();
}

// The cast is unchecked: the copy must really be a packs::InventoryCard, as the pro card built in
// applyFilters is.
void ClubPresenter::setFavorite(const cards::InventoryCardPtr& copy, bool favorite) {
    m_service.setFavorite(std::static_pointer_cast<packs::InventoryCard>(copy), favorite);
}

void ClubPresenter::sellCard(const cards::InventoryCardPtr& copy) {
    if (!copy || !copy->card || !copy->inventoryId) return;
    const auto price = copy->card->price;
    // One unit of work; a card sold already (another screen, a second tap) pays nothing.
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        // The sale comes before the credit, so if it throws, the coins are not added.
        m_service.sellCard(*std::static_pointer_cast<packs::InventoryCard>(copy));
        if (m_addCoins) m_addCoins(price);
    });
    if (refused) qCInfo(lc::club).noquote() << "Sale refused:" << refused->what();
}

std::vector<cards::CardPtr> ClubPresenter::catalogueCards() const {
    return m_service.listOwnedCatalogueCards();
}

std::vector<cards::InventoryCardPtr> ClubPresenter::loadCards() const {
    std::vector<cards::InventoryCardPtr> out;
    out.reserve(m_service.myCards().size());
    for (const auto& [id, info] : m_service.myCards()) {
        if (info.inventoryCard && info.inventoryCard->card) out.push_back(info.inventoryCard);
    }
    return out;
}

} // namespace zorv::club
