/*
 * Computes what the collection screens show from the owned items and the catalogue, without
 * keeping any state of its own. Copies or badges are first counted per id, and those counts then
 * decide which cards or clubs are missing. This works because an id gets an entry when its first
 * copy is counted, so having a key means being owned. The latest-cards functions stand apart from
 * the counts and work from card ids and the card DAO.
 */
#include "club/clubcollections.h"

#include "base/fatal.h"
#include "cards/cardlist.h"

#include <algorithm>

namespace zorv::club {

namespace {
bool passesFavourites(const cards::InventoryCard& copy, cardviews::FavouritesOption option) {
    switch (option) {
    case cardviews::FavouritesOption::ONLY_FAVOURITES:
        return copy.favorite;
    case cardviews::FavouritesOption::NOT_FAVOURITES:
        return !copy.favorite;
    case cardviews::FavouritesOption::BOTH_FAVOURITES:
        break;
    }
    return true;
}
} // namespace

// The counts cover the copies that pass the filter, not the whole club. Two passing copies of card
// 12 and one of card 30 give 12 -> 2 and 30 -> 1, and a card whose copies all fail has no key, so
// makeCardList treats it as missing.
CounterBag countOwnedCopies(const std::vector<cards::InventoryCardPtr>& owned,
                            const cardviews::CardFiltersInfo& filter) {
    CounterBag counts;
    for (const auto& copy : owned) {
        if (!copy || !copy->card) continue; // an unknown catalogue card is kept in the table, not listed
        if (!passesFavourites(*copy, filter.favorites())) continue;
        if (!filter.matchesCard(*copy->card)) continue;
        ++counts[copy->card->id];
    }
    return counts;
}

std::vector<cards::CardPtr> makeCardList(bool onlyNotOwned, const cardviews::CardFiltersInfo& filter,
                                         const CounterBag& counts,
                                         const std::vector<cards::CardPtr>& catalogue) {
    std::vector<cards::CardPtr> list;
    // The counts matter for the missing list alone. Pass counts made with the same filter, or
    // owned cards can show up as missing.
    if (filter.hasActiveFilters() || onlyNotOwned) {
        for (const auto& card : catalogue) {
            if (!card || !filter.matchesCard(*card)) continue;
            if (onlyNotOwned && counts.count(card->id)) continue;
            list.push_back(card);
        }
    } else {
        list = catalogue;
    }
    const cards::CardComparator comparator{cards::GridSort{}};
    std::sort(list.begin(), list.end(), [&](const cards::CardPtr& a, const cards::CardPtr& b) {
        return comparator.compareCards(*a, *b);
    });
    return list;
}

// Counts distinct cards, not copies: with 12 -> 3 and 30 -> 1, the list 12, 18, 30 gives 2.
std::int64_t countOwnedOf(const std::vector<cards::CardPtr>& list, const CounterBag& counts) {
    return std::count_if(list.begin(), list.end(),
                         [&](const cards::CardPtr& card) { return counts.count(card->id) > 0; });
}

std::unordered_map<std::int64_t, int> countOwnedBadges(const std::vector<cards::InventoryItemPtr>& badges) {
    std::unordered_map<std::int64_t, int> counts;
    for (const auto& badge : badges) {
        if (!badge || !badge->club || !badge->club->id) base::fatalStop("An owned badge without its club");
        ++counts[*badge->club->id];
    }
    return counts;
}

std::vector<std::shared_ptr<const cards::Club>>
sortedClubs(const cards::ClubDao& clubDao, const std::unordered_map<std::int64_t, int>& counts,
            bool onlyMissing) {
    std::vector<std::shared_ptr<const cards::Club>> clubs;
    for (const auto& club : clubDao.clubs()) {
        // Checked before the missing test and the sort, since both the key lookup and the club
        // order read these fields.
        if (!club->id || !club->rarity || !club->shortName)
            base::fatalStop("A club without its id, rarity or name");
        if (onlyMissing && counts.count(*club->id)) continue;
        clubs.push_back(club);
    }
    std::sort(clubs.begin(), clubs.end(),
              [](const auto& a, const auto& b) { return cards::clubSortsBefore(*a, *b); });
    return clubs;
}

// Ids are resolved to cards because the comparator needs whole cards, and turned back into ids
// because makeLatestGroupRows takes ids. A group with no known card still gets there, with an
// empty list.
std::vector<cards::LatestGroupRow> makeLatestRows(const cards::LatestGroup& group,
                                                  const cards::CardDao& dao) {
    std::vector<cards::CardPtr> found;
    for (const std::int64_t id : group.cardIds)
        if (auto card = dao.cardLookup(id)) found.push_back(card);
    const cards::CardComparator comparator{cards::GridSort{}};
    std::sort(found.begin(), found.end(), [&](const cards::CardPtr& a, const cards::CardPtr& b) {
        return comparator.compareCards(*a, *b);
    });
    std::vector<std::int64_t> ordered;
    ordered.reserve(found.size());
    for (const auto& card : found)
        ordered.push_back(card->id);
    return cards::makeLatestGroupRows(group.name, ordered, dao);
}

std::vector<cards::LatestGroupRow> makeAllLatestRows(const cards::CardDao& dao) {
    std::vector<cards::LatestGroupRow> rows;
    auto append = [&](const cards::LatestGroup& group) {
        auto part = makeLatestRows(group, dao);
        // The rows of each group are moved, not copied, as part is discarded right after.
        rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    };
    for (const cards::LatestGroup& group : dao.latestGroupList())
        append(group);
    append({QStringLiteral("TOTS"), cards::builtin::totsGroupIds()});
    return rows;
}

} // namespace zorv::club
