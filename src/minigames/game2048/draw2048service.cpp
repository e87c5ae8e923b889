/*
 * Turns a 2048 tile into a card and describes the reward rows shown for the tiles. The constructor
 * sorts droppable cards into pools, one per tile step, and drawCard() maps a tile to its pool and
 * draws from it, moving to another pool when that one is empty. buildRewards() lists the rows in
 * the same doubling order, so pool numbers, row positions and tile values must stay aligned.
 */
#include "minigames/game2048/draw2048service.h"

#include "base/fatal.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "packs/drawpackservice.h"

namespace zorv::minigames {

using cards::CardType;

namespace {

// The pool of a card, or the two pools of the top bands; -1 for none.
std::pair<int, int> poolsOf(const cards::Card& card) {
    // Bronze and silver cards are placed by type alone; other types fall through to their overall.
    switch (card.cardType) {
    case CardType::NONRARE_BRONZE:
        return {0, -1};
    case CardType::RARE_BRONZE:
        return {1, -1};
    case CardType::NONRARE_SILVER:
        return {2, -1};
    case CardType::RARE_SILVER:
        return {3, -1};
    default:
        break;
    }
    const std::int64_t o = card.overall;
    // Two overalls share a pool: 75 and 76 go to 4, 77 and 78 to 5, up to 87 and 88 in 10.
    if (o >= 75 && o <= 88) return {4 + int((o - 75) / 2), -1};
    // The 4096 and 8192 tiles both promise an 89, so such a card joins both pools; 90 does the
    // same for 16384 and 32768.
    if (o == 89) return {11, 12};
    if (o == 90) return {13, 14};
    // Cards of these other types below 75 or above 90 are in no pool and are never drawn.
    return {-1, -1};
}

} // namespace

Draw2048Service::Draw2048Service(const std::vector<cards::CardPtr>& catalogue) {
    for (const auto& card : catalogue) {
        if (!card || card->undroppable) continue;
        const auto [first, second] = poolsOf(*card);
        if (first >= 0) m_pools[std::size_t(first)].push_back(card);
        if (second >= 0) m_pools[std::size_t(second)].push_back(card);
    }
}

Draw2048Service::Draw2048Service(const cards::CardDao& cardDao)
    : Draw2048Service(cardDao.cards()) {}

int Draw2048Service::poolIndex(std::int64_t tileValue) {
    // Tile 2 gives 0, 4 gives 1 and 64 gives 5. A value matching no step lands in the last pool.
    for (int i = 0; i < kPoolCount - 1; ++i)
        if (tileValue == (std::int64_t{2} << i)) return i;
    return kPoolCount - 1;
}

cards::CardPtr Draw2048Service::drawCard(base::Random& random, std::int64_t tileValue) const {
    const int wanted = poolIndex(tileValue);
    int chosen = -1;
    // Empty pools are replaced by the nearest lower one first, and by a higher one only when
    // nothing lower has cards: if pool 5 is empty, the order is 4 to 0, then 6 upwards.
    for (int i = wanted; i >= 0 && chosen < 0; --i)
        if (!m_pools[std::size_t(i)].empty()) chosen = i;
    for (int i = wanted + 1; i < kPoolCount && chosen < 0; ++i)
        if (!m_pools[std::size_t(i)].empty()) chosen = i;
    // Null means every pool is empty, so callers must check the result.
    if (chosen < 0) return nullptr;
    try {
        return packs::drawCardFromList(m_pools[std::size_t(chosen)], {}, random);
    } catch (const packs::DrawPackError&) {
        // The weighted draw gives up after its attempts (a pool of very high ratings only): an even
        // pick still pays the tile.
        return packs::drawCardEqualChance(m_pools[std::size_t(chosen)], {}, random);
    }
}

QString Reward2048::label() const {
    if (cardType) return QStringLiteral("Card ") + cards::findPresentation(*cardType).name;
    // A row carries either a card type or both overalls; one with neither stops the program.
    if (!overallOne || !overallTwo) base::fatalStop("2048 reward row without its overalls");
    QString text = QStringLiteral("Card ") + QString::number(*overallOne);
    // 75 and 76 read "Card 75 - 76 Overall", while 89 and 89 read just "Card 89 Overall".
    if (*overallTwo != *overallOne) text += QStringLiteral(" - ") + QString::number(*overallTwo);
    return text + QStringLiteral(" Overall");
}

std::vector<Reward2048> RewardsDao::buildRewards() {
    auto kind = [](const char* image, CardType type) {
        return Reward2048{QString::fromLatin1(image), std::nullopt, std::nullopt, type};
    };
    auto band = [](const char* image, std::int64_t one, std::int64_t two) {
        return Reward2048{QString::fromLatin1(image), one, two, std::nullopt};
    };
    // Row i belongs to tile 2 << i. Inserting or reordering a row shifts the pictures
    // tileImageName() returns.
    return {
        kind("game_bronze_2", CardType::NONRARE_BRONZE),
        kind("game_bronze_rare_4", CardType::RARE_BRONZE),
        kind("game_silver_8", CardType::NONRARE_SILVER),
        kind("game_silver_rare_16", CardType::RARE_SILVER),
        band("game_silver_if_32", 75, 76),
        band("game_gold_64", 77, 78),
        band("game_gold_rare_128", 79, 80),
        band("game_ucl_256", 81, 82),
        band("game_gold_rare_if_512", 83, 84),
        band("game_ucl_totg_1024", 85, 86),
        band("game_icon_2048_mid", 87, 88),
        band("game_icon_4096_prime", 89, 89),
        band("game_icon_8192_optimus_91", 89, 89),
        band("game_icon_16384_optimus_92", 90, 90),
        band("game_icon_32768", 90, 90),
    };
}

QString tileImageName(std::int64_t value) {
    static const std::vector<Reward2048> rows = RewardsDao::buildRewards();
    // Value 8 equals 2 << 2 and gets the third row's picture; a value outside the doubling series
    // gets an empty name.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (value == (std::int64_t{2} << i)) return rows[i].image;
    return {};
}

} // namespace zorv::minigames
