#pragma once

#include "cards/card.h"

#include <utility>
#include <vector>

namespace zorv::base {
class Random;
} // namespace zorv::base

namespace zorv::minigames {

using CardPair = std::pair<cards::CardPtr, cards::CardPtr>;

// Deals the memory board: pairs of two different, related players (same club, or same league and
// nation), each pair unrelated to every other card on the board so every pair can be told apart.
class MemoryGenerator {
public:
    // Draws for one pick before the deal stops drawing and takes the first card that has a partner.
    static constexpr int kMaxDrawsPerPick = 64;

    // side * side / 2 pairs from the catalogue (8 for the 4 x 4 board); empty for a side of 1 or less.
    // Throws base::RuntimeError when the catalogue cannot fill the board.
    static std::vector<CardPair> generate(const std::vector<cards::CardPtr>& catalogue, base::Random& random,
                                          int side);

    // 0 … 3: one for the nation, two for the club, else one for the league.
    static int relation(const cards::Card& a, const cards::Card& b);
    // The cards a deal may use, best first.
    static std::vector<cards::CardPtr> buildPool(const std::vector<cards::CardPtr>& catalogue);
    // Strict: another club of the same league and nation first. Null when the card has no partner.
    static cards::CardPtr findPartner(const std::vector<cards::CardPtr>& pool, const cards::Card& card,
                                      bool strict);
    // The pool without both players and without every card related to either.
    static std::vector<cards::CardPtr> removeRelated(const std::vector<cards::CardPtr>& pool,
                                                     const cards::Card& a, const cards::Card& b);
};

} // namespace zorv::minigames
