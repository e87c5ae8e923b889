/*
 * Deals pairs for a memory board by picking a card, finding it a partner and shrinking the pool,
 * until the board is full. generate filters and sorts the catalogue once through buildPool, then
 * findPartner and removeRelated work on what is left. Both rest on relation: 2 or more makes a
 * pair, 1 or less lets a card stay for later pairs.
 */
#include "minigames/memory/memorygenerator.h"

#include "base/random.h"
#include "base/runtimeerror.h"
#include "cards/cardlist.h"
#include "cards/cardtype.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zorv::minigames {

namespace {

bool excludedKind(cards::CardType type) {
    static constexpr std::array<std::string_view, 11> kinds{
        "TOTS_CHAMPIONS", "RED_BRONZE", "RED_SILVER", "RED_GOLD", "RED_GOLD_PLUS", "TOTW_BRONZE", "TOTW_GOLD",
        "TOTW_SILVER",    "RB",         "LEGEND",     "PRO"};
    const std::string_view raw = cards::rawValue(type);
    return std::find(kinds.begin(), kinds.end(), raw) != kinds.end() || cards::isPromo(type) ||
           cards::isIcon(type) || cards::isHero(type);
}

} // namespace

// Club and league do not add up: the same club counts 2 whatever the league ids say. Same nation
// and club gives 3, same nation and league 2, same nation alone 1.
int MemoryGenerator::relation(const cards::Card& a, const cards::Card& b) {
    const int nation = a.nationId == b.nationId ? 1 : 0;
    const int place = a.clubId == b.clubId ? 2 : (a.leagueId == b.leagueId ? 1 : 0);
    return nation + place;
}

std::vector<cards::CardPtr> MemoryGenerator::buildPool(const std::vector<cards::CardPtr>& catalogue) {
    std::vector<cards::CardPtr> pool;
    for (const auto& card : catalogue)
        if (card && card->overall >= 83 && !excludedKind(card->cardType)) pool.push_back(card);
    const cards::CardComparator comparator(cards::GridSort{cards::GridSortType::OVR, false});
    std::sort(pool.begin(), pool.end(), [&](const cards::CardPtr& a, const cards::CardPtr& b) {
        return comparator.compareCards(*a, *b);
    });
    return pool;
}

cards::CardPtr MemoryGenerator::findPartner(const std::vector<cards::CardPtr>& pool, const cards::Card& card,
                                            bool strict) {
    // A strict match scores exactly 2 (nation 1, league 1), so the loop after this one would
    // accept it too. The flag changes which partner is preferred, not whether one is found.
    if (strict)
        for (const auto& other : pool)
            if (other->playerId != card.playerId && other->clubId != card.clubId &&
                other->leagueId == card.leagueId && other->nationId == card.nationId)
                return other;
    for (const auto& other : pool)
        if (other->playerId != card.playerId && relation(*other, card) >= 2) return other;
    return nullptr;
}

std::vector<cards::CardPtr> MemoryGenerator::removeRelated(const std::vector<cards::CardPtr>& pool,
                                                           const cards::Card& a, const cards::Card& b) {
    std::vector<cards::CardPtr> out;
    out.reserve(pool.size());
    // Other cards of the two players are dropped by playerId, even when club, league and nation
    // all differ.
    for (const auto& c : pool)
        if (c->playerId != a.playerId && c->playerId != b.playerId && relation(*c, a) <= 1 &&
            relation(*c, b) <= 1)
            out.push_back(c);
    return out;
}

std::vector<CardPair> MemoryGenerator::generate(const std::vector<cards::CardPtr>& catalogue,
                                                base::Random& random, int side) {
    if (side * side <= 1) return {};
    // An odd side leaves one cell over: 3 gives 9 / 2 = 4 pairs.
    const int pairs = side * side / 2;
    std::vector<cards::CardPtr> pool = buildPool(catalogue);
    std::vector<CardPair> dealt;
    for (int k = 0; k < pairs; ++k) {
        cards::CardPtr a;
        cards::CardPtr b;
        // A bounded number of draws: a thin pool would otherwise keep drawing cards without partner.
        for (int draw = 0; draw < kMaxDrawsPerPick && !b && !pool.empty(); ++draw) {
            // The card is drawn before the strict flag; swapping the two calls would change the
            // board a given random sequence deals. The loop condition keeps the bound above 0.
            a = pool[std::size_t(random.nextIntWithUpperBound(qint64(pool.size())))];
            const bool strict = random.nextBool();
            b = findPartner(pool, *a, strict);
        }
        // Then the first card of the pool, in its order, that still has a partner.
        for (std::size_t i = 0; !b && i < pool.size(); ++i) {
            // a is overwritten until b is found, so the loop ends with the two cards that belong
            // together.
            a = pool[i];
            b = findPartner(pool, *a, false);
        }
        // The pairs dealt so far are lost with the exception, so a caller does not receive a
        // partly filled board.
        if (!b)
            throw base::RuntimeError(
                QStringLiteral("memory: the catalogue holds %1 of the %2 unrelated pairs a board needs")
                    .arg(k)
                    .arg(pairs)
                    .toStdString());
        dealt.emplace_back(a, b);
        pool = removeRelated(pool, *a, *b);
    }
    return dealt;
}

} // namespace zorv::minigames
