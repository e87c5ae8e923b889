#pragma once

#include "cards/card.h"
#include "cards/cardlist.h"
#include "cards/inventory.h"
#include "cards/reference.h"
#include "packs/cardservice.h"

#include <QHashFunctions>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::club {

// Owned-of-total counts over the six collection areas. "Owned" counts distinct catalogue card ids
// (duplicates once, evolutions ignored); a group is complete when its two counts are equal.
struct CollectionProgress {
    std::int64_t cards = 0, cardsAll = 0;
    std::int64_t badges = 0, badgesAll = 0;
    std::int64_t leagues = 0, leaguesAll = 0;
    std::int64_t nations = 0, nationsAll = 0;
    std::int64_t cardTypes = 0, cardTypesAll = 0;
    std::int64_t overalls = 0, overallsAll = 0;
    std::int64_t cardsAndBadges = 0, cardsAndBadgesAll = 0;

    static CollectionProgress compute(const packs::CardService& service, const cards::CardDao& cardDao,
                                      const cards::ClubDao& clubDao);
};

// Completion in per mille with integer division; 1000 for an empty collection.
std::int64_t perMille(std::int64_t have, std::int64_t all);
// "12.3%", "57%" for 570, "0%" for nothing.
QString formatPerMille(std::int64_t perMille);

// One collection tile: a group, its owned and total counts and what it shows.
struct ProgressItem {
    QVariant obj; // the group key: overall, position, nation/club/league id, kind raw value, sort
    std::int64_t have = 0;
    std::int64_t all = 0;
    std::optional<QString> image; // an art image name, or a ready image source (a card kind's look)
    std::optional<QString> value;
    QString name;

    // Two tiles are the same tile when they show the same value with the same owned count; the
    // key, total, images and caption play no part.
    bool operator==(const ProgressItem& other) const { return value == other.value && have == other.have; }
};

struct ProgressItemHash {
    size_t operator()(const ProgressItem& item) const {
        return qHashMulti(0, item.value.has_value(), item.value.value_or(QString()), item.have);
    }
};

// Groups catalogue cards (the totals) and owned copies (distinct card ids, catalogue values) by one
// attribute, one item per group present among the catalogue cards, in a fixed order per attribute.
class ProgressItemsCreator {
public:
    struct Lookups {
        const cards::NationDao* nations = nullptr;
        const cards::ClubDao* clubs = nullptr;
        const cards::LeagueDao* leagues = nullptr;
    };

    ProgressItemsCreator(std::vector<cards::CardPtr> cards, Lookups lookups)
        : m_cards(std::move(cards))
        , m_lookups(lookups) {}

    std::vector<ProgressItem> makeProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const;
    std::vector<ProgressItem>
    makePositionProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const;
    std::vector<ProgressItem>
    makeNationProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const;
    std::vector<ProgressItem>
    makeCardTypeProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const;
    std::vector<ProgressItem> makeClubProgressItems(std::optional<std::int64_t> leagueId,
                                                    const std::vector<cards::InventoryCardPtr>& owned) const;
    std::vector<ProgressItem>
    makeLeagueProgressItems(const std::vector<cards::InventoryCardPtr>& owned) const;
    static std::vector<ProgressItem> makeSortProgressItems();

private:
    std::vector<cards::CardPtr> m_cards;
    Lookups m_lookups;
};

} // namespace zorv::club
