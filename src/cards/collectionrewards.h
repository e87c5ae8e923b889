#pragma once

#include "cards/cardtype.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace zorv::cards {

// One item of a collection's reward: a stored pack of a code, or coins. The collection screens turn
// these into reward items (a pack reward stores the pack, a coins reward credits the balance).
struct CollectionRewardItem {
    enum class Kind { Pack, Coins };
    Kind kind = Kind::Pack;
    QString packCode;
    std::int64_t coins = 0;

    static CollectionRewardItem pack(const QString& code) { return {Kind::Pack, code, 0}; }
    static CollectionRewardItem coinsOf(std::int64_t amount) { return {Kind::Coins, {}, amount}; }
    bool operator==(const CollectionRewardItem&) const = default;
};

// The reward of a complete collection of the kind: two packs, then coins; empty for a kind
// without a reward. Every call builds a new list.
std::vector<CollectionRewardItem> makeCollectionRewards(CardType type);

} // namespace zorv::cards
