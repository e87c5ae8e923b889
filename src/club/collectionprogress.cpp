/*
 * Counts how much of the card catalogue a player owns and turns the counts into collection tiles.
 * compute gathers the overall totals from the card service and the DAOs, and perMille and
 * formatPerMille turn a pair of counts into a share. The tile builders that count share one path:
 * countGroups tallies catalogue and owned cards by a key, the builder adds captions and images,
 * and a stable sort sets the order. The tally is a std::map, so tiles that tie in the sort stay in
 * ascending key order.
 */
#include "club/collectionprogress.h"

#include "base/localization.h"
#include "cards/cardpresentation.h"
#include "cards/cardtype.h"
#include "cards/contentswitch.h"
#include "cards/lookimages.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace zorv::club {

CollectionProgress CollectionProgress::compute(const packs::CardService& service,
                                               const cards::CardDao& cardDao, const cards::ClubDao& clubDao) {
    CollectionProgress p;
    for (const auto& info : service.countCardsByCardType()) {
        // A kind without catalogue cards would pass as complete at 0 of 0, so it stays out of both
        // kind counts.
        if (info.all == 0) continue;
        ++p.cardTypesAll;
        if (info.have == info.all) ++p.cardTypes;
    }
    for (const auto& info : service.countCardsByLeague()) {
        ++p.leaguesAll;
        if (info.have == info.all) ++p.leagues;
    }
    for (const auto& info : service.countCardsByNation()) {
        ++p.nationsAll;
        if (info.have == info.all) ++p.nations;
    }
    std::unordered_set<std::int64_t> clubIds;
    for (const auto& badge : service.inventoryItemDao().loadAll()) {
        // Several badges of one club count once; a badge without a club or a club id counts for
        // nothing.
        if (badge->club && badge->club->id) clubIds.insert(*badge->club->id);
    }
    p.badges = static_cast<std::int64_t>(clubIds.size());
    p.badgesAll = static_cast<std::int64_t>(clubDao.clubs().size());
    std::unordered_set<std::int64_t> cardIds;
    for (const auto& [id, info] : service.myCards()) {
        // The set folds duplicates: three copies of one card and one copy of another give 2.
        // Entries without a copy or a card are skipped.
        if (info.inventoryCard && info.inventoryCard->card) cardIds.insert(info.inventoryCard->card->id);
    }
    p.cards = static_cast<std::int64_t>(cardIds.size());
    p.cardsAll = static_cast<std::int64_t>(cardDao.cards().size());
    for (const auto& info : service.countCardsByOverall()) {
        ++p.overallsAll;
        if (info.have == info.all) ++p.overalls;
    }
    p.cardsAndBadges = p.cards + p.badges;
    p.cardsAndBadgesAll = p.cardsAll + p.badgesAll;
    return p;
}

// The division truncates, so an unfinished collection never reads as 1000: 1999 of 2000 gives 999.
// The zero test also keeps the division from running with a zero divisor.
std::int64_t perMille(std::int64_t have, std::int64_t all) {
    return all == 0 ? 1000 : have * 1000 / all;
}

QString formatPerMille(std::int64_t value) {
    // As the pack odds write shares: no ".0", and an empty share is "0%".
    if (value < 1) return QStringLiteral("0%");
    if (value % 10 == 0) return QStringLiteral("%1%").arg(value / 10);
    // The quotient is the whole percent and the remainder its single decimal: 5 splits into 0 and
    // 5 and reads "0.5%".
    return QStringLiteral("%1.%2%").arg(value / 10).arg(value % 10);
}

namespace {

// Totals per key over the catalogue cards, owned counts over distinct owned card ids.
template <typename Key, typename KeyOf>
std::map<Key, std::pair<std::int64_t, std::int64_t>>
countGroups(const std::vector<cards::CardPtr>& cards, const std::vector<cards::InventoryCardPtr>& owned,
            KeyOf keyOf, const std::function<bool(const cards::Card&)>& counts = {}) {
    std::map<Key, std::pair<std::int64_t, std::int64_t>> groups; // key -> (have, all)
    for (const auto& card : cards) {
        if (counts && !counts(*card)) continue;
        // Only this pass creates groups, each starting at (0, 0). With catalogue keys 80, 80 and
        // 81, and two copies of one of the 80 cards owned, the result is 80: (1, 2) and 81: (0,
        // 1).
        ++groups[keyOf(*card)].second;
    }
    std::unordered_set<std::int64_t> seen;
    for (const auto& copy : owned) {
        // The null tests must come first because the insert reads the card's id. A failed insert
        // means another copy of this card was already counted.
        if (!copy || !copy->card || !seen.insert(copy->card->id).second) continue;
        // Uses find, not operator[], so an owned card whose key has no group is dropped instead of
        // adding a group with a total of 0. The counts filter reaches owned cards only this way,
        // so it should depend on nothing but the key.
        auto it = groups.find(keyOf(*copy->card));
        if (it != groups.end()) ++it->second.first;
    }
    return groups;
}

// Puts the most owned first and breaks ties by the larger total: 3 of 8, 5 of 10 and 3 of 20
// become 5 of 10, 3 of 20, 3 of 8.
void byHaveThenAll(std::vector<ProgressItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const ProgressItem& a, const ProgressItem& b) {
        if (a.have != b.have) return a.have > b.have;
        return a.all > b.all;
    });
}

QString idText(std::int64_t id) {
    return QString::number(id);
}

} // namespace

std::vector<ProgressItem>
ProgressItemsCreator::makeProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const {
    std::vector<ProgressItem> items;
    for (const auto& [overall, counts] :
         countGroups<std::int64_t>(m_cards, owned, [](const cards::Card& c) { return c.overall; })) {
        items.push_back({QVariant::fromValue(overall), counts.first, counts.second, std::nullopt,
                         QString::number(overall), QString()});
    }
    // Highest overall first. The values are compared as text, which matches the numeric order as
    // long as all overalls have the same number of digits.
    std::stable_sort(items.begin(), items.end(), [](const ProgressItem& a, const ProgressItem& b) {
        return a.value.value_or(QString()) > b.value.value_or(QString());
    });
    return items;
}

std::vector<ProgressItem>
ProgressItemsCreator::makePositionProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const {
    std::vector<ProgressItem> items;
    for (const auto& [position, counts] :
         countGroups<QString>(m_cards, owned, [](const cards::Card& c) { return c.mainPosition(); })) {
        // The text key uses the position in lower case, so "GK" looks up "pos_gk", while the group
        // key keeps its original case.
        items.push_back({position, counts.first, counts.second, std::nullopt,
                         base::Localization::text(QStringLiteral("pos_") + position.toLower()), QString()});
    }
    // Sorts by the localized caption, so the order of the tiles can change with the language.
    std::stable_sort(items.begin(), items.end(), [](const ProgressItem& a, const ProgressItem& b) {
        return a.value.value_or(QString()) < b.value.value_or(QString());
    });
    return items;
}

std::vector<ProgressItem>
ProgressItemsCreator::makeNationProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const {
    std::vector<ProgressItem> items;
    for (const auto& [nationId, counts] :
         countGroups<std::int64_t>(m_cards, owned, [](const cards::Card& c) { return c.nationId; })) {
        QString name;
        // The name stays empty when there is no nation DAO, no such nation or no name; the tile is
        // still listed.
        if (m_lookups.nations) {
            if (auto nation = m_lookups.nations->findById(nationId); nation && nation->name)
                name = base::Localization::text(*nation->name);
        }
        items.push_back({QVariant::fromValue(nationId), counts.first, counts.second,
                         QStringLiteral("f_%1").arg(nationId), idText(nationId), name});
    }
    byHaveThenAll(items);
    return items;
}

std::vector<ProgressItem>
ProgressItemsCreator::makeCardTypeProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const {
    std::vector<ProgressItem> items;
    for (const auto& [index, counts] : countGroups<int>(
             m_cards, owned, [](const cards::Card& c) { return cards::cardTypeIndex(c.cardType); })) {
        // The group key is an index into allCardTypes(), so cardTypeIndex and that list must agree
        // on the order.
        const auto type = cards::allCardTypes()[static_cast<size_t>(index)];
        const auto raw = cards::rawValueString(type);
        items.push_back({raw, counts.first, counts.second, cards::miniCardImageSource(type), raw,
                         cards::findPresentation(type).name});
    }
    // Kinds without a collection place come first, then the collection order.
    std::stable_sort(items.begin(), items.end(), [](const ProgressItem& a, const ProgressItem& b) {
        // The sort reads the kind back from obj and dereferences the result unchecked, so obj must
        // hold a raw value that parses. Two kinds without a place compare as equal and keep their
        // index order: places 2, -1, 0, -1 end as -1, -1, 0, 2.
        const int ia = cards::collectionIndex(*cards::cardTypeFromRawValue(a.obj.toString()));
        const int ib = cards::collectionIndex(*cards::cardTypeFromRawValue(b.obj.toString()));
        if (ia < 0) return ib >= 0;
        return ib >= 0 && ia < ib;
    });
    return items;
}

std::vector<ProgressItem>
ProgressItemsCreator::makeClubProgressItems(std::optional<std::int64_t> leagueId,
                                            const std::vector<cards::InventoryCardPtr>& owned) const {
    const bool real = cards::realContentEnabled();
    // The league is taken from the card's club, not from the card's own leagueId. The answer thus
    // depends only on the club id, which is the group key here, so a club is listed whole or not
    // at all.
    auto inLeague = [&](const cards::Card& card) {
        if (!leagueId) return true;
        std::optional<std::int64_t> clubLeague;
        if (m_lookups.clubs) {
            if (auto club = m_lookups.clubs->findById(card.clubId)) clubLeague = club->leagueId;
        }
        // A club that can't be found leaves clubLeague empty, which never equals a requested
        // league, so its cards are left out.
        return clubLeague == leagueId;
    };
    std::vector<ProgressItem> items;
    for (const auto& [clubId, counts] : countGroups<std::int64_t>(
             m_cards, owned, [](const cards::Card& c) { return c.clubId; }, inLeague)) {
        std::shared_ptr<const cards::Club> club =
            m_lookups.clubs ? m_lookups.clubs->findById(clubId) : nullptr;
        QString name;
        if (club) name = real ? club->shortName.value_or(QString()) : club->code.value_or(QString());
        // With real content off, all clubs share the picture "club_0" and are named by their code;
        // the id in obj and value still tells them apart.
        items.push_back({QVariant::fromValue(clubId), counts.first, counts.second,
                         real ? QStringLiteral("club_%1").arg(clubId) : QStringLiteral("club_0"),
                         idText(clubId), name});
    }
    byHaveThenAll(items);
    return items;
}

std::vector<ProgressItem>
ProgressItemsCreator::makeLeagueProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const {
    const bool real = cards::realContentEnabled();
    std::vector<ProgressItem> items;
    for (const auto& [leagueId, counts] :
         countGroups<std::int64_t>(m_cards, owned, [](const cards::Card& c) { return c.leagueId; })) {
        // An unknown league or a null DAO only costs the name; the group keeps its tile and
        // counts.
        auto league = m_lookups.leagues ? m_lookups.leagues->findById(leagueId) : nullptr;
        QString name;
        if (league) name = real ? league->name.value_or(QString()) : league->code.value_or(QString());
        items.push_back({QVariant::fromValue(leagueId), counts.first, counts.second,
                         real ? QStringLiteral("l_%1").arg(leagueId) : QStringLiteral("club_0"),
                         idText(leagueId), name});
    }
    byHaveThenAll(items);
    return items;
}

// These tiles offer sort choices and count nothing. With have at 0 throughout, the value text
// alone tells them apart in ProgressItem's comparison.
std::vector<ProgressItem> ProgressItemsCreator::makeSortProgressItems() {
    std::vector<ProgressItem> items;
    for (auto type : {cards::GridSortType::OVR, cards::GridSortType::PAC, cards::GridSortType::PHY,
                      cards::GridSortType::PAS, cards::GridSortType::SHO, cards::GridSortType::DEF,
                      cards::GridSortType::DRI}) {
        const auto raw = cards::rawValue(type);
        items.push_back({raw, 0, 0, std::nullopt, raw, QString()});
    }
    return items;
}

} // namespace zorv::club
