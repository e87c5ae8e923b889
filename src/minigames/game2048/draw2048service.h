#pragma once

#include "cards/card.h"
#include "cards/cardtype.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::base {
class Random;
} // namespace zorv::base
namespace zorv::cards {
class CardDao;
} // namespace zorv::cards

namespace zorv::minigames {

// One card pool per 2048 tile value (2 … 32768), built in one pass over the catalogue. The four
// lowest tiles pay the four basic kinds; the others a band of overall ratings of any other kind.
class Draw2048Service {
public:
    static constexpr int kPoolCount = 15;

    explicit Draw2048Service(const std::vector<cards::CardPtr>& catalogue);
    explicit Draw2048Service(const cards::CardDao& cardDao);

    // The pool index of a tile value: 2 → 0 … 16384 → 13; 32768 and every other value → 14.
    static int poolIndex(std::int64_t tileValue);
    const std::vector<cards::CardPtr>& pool(int index) const { return m_pools[std::size_t(index)]; }
    const std::vector<cards::CardPtr>& poolFor(std::int64_t tileValue) const {
        return pool(poolIndex(tileValue));
    }

    // A weighted draw from the value's pool (lower ratings more often). A thin catalogue can leave a
    // pool empty: the draw then takes the nearest lower pool that has cards, else the nearest
    // higher one, and gives nothing only when every pool is empty.
    cards::CardPtr drawCard(base::Random& random, std::int64_t tileValue) const;

private:
    std::array<std::vector<cards::CardPtr>, kPoolCount> m_pools;
};

// What one tile value pays, for the reward list: a basic kind or an overall band.
struct Reward2048 {
    QString image;
    std::optional<std::int64_t> overallOne;
    std::optional<std::int64_t> overallTwo;
    std::optional<cards::CardType> cardType;

    // "Card 75 - 76 Overall", "Card 89 Overall", "Card " + the kind's display name.
    QString label() const;
};

struct RewardsDao {
    // Fifteen rows, row i for tile value 2^(i+1).
    static std::vector<Reward2048> buildRewards();
};

// The picture of a tile value ("game_bronze_2" …), empty for a value without one.
QString tileImageName(std::int64_t value);

} // namespace zorv::minigames
