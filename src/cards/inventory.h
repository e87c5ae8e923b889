#pragma once

#include "cards/card.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::cards {

// An owned copy of a catalogue card, as the card lists and orders need it. The club inventory
// stores it; an evolved copy carries its own overall, statistics and kind.
class InventoryCard {
public:
    std::optional<std::int64_t> inventoryId;
    CardPtr card;
    bool firstOwner = true;
    bool favorite = false;
    bool onSale = false;
    bool evolved = false;
    std::optional<std::int64_t> evolvedOverall;
    std::array<std::optional<std::int64_t>, 6> evolvedStats; // indexed by Stat
    std::optional<CardType> evolvedCardType;

    std::int64_t currentOverall() const { return evolvedOverall.value_or(card ? card->overall : 0); }
    CardType currentCardType() const {
        return evolvedCardType.value_or(card ? card->cardType : CardType::RARE_GOLD);
    }
    // The evolved value when present, else the catalogue card's.
    std::int64_t currentStat(Stat stat) const;
    std::int64_t getPac() const { return currentStat(Stat::Pace); }
    std::int64_t getSho() const { return currentStat(Stat::Shooting); }
    std::int64_t getPas() const { return currentStat(Stat::Passing); }
    std::int64_t getDri() const { return currentStat(Stat::Dribbling); }
    std::int64_t getDef() const { return currentStat(Stat::Defending); }
    std::int64_t getPhy() const { return currentStat(Stat::Physical); }
    // The main position followed by the additional ones.
    QStringList listPositions() const;
};

// An owned club badge.
class InventoryItem {
public:
    std::optional<std::int64_t> inventoryItemId;
    std::shared_ptr<const Club> club;
    bool onSale = false;
};

using InventoryCardPtr = std::shared_ptr<InventoryCard>;
using InventoryItemPtr = std::shared_ptr<InventoryItem>;

// The club order applied to the clubs of two owned badges (both must hold their club).
bool clubRecordSortsBefore(const InventoryItem& a, const InventoryItem& b);

// "The first owned copy" of a catalogue card: the one with the lowest inventory id, so the answer
// does not depend on the order of a hash map. Nothing when no copy holds that card.
InventoryCardPtr firstCopyOf(const std::vector<InventoryCardPtr>& copies, std::int64_t cardId);

} // namespace zorv::cards
