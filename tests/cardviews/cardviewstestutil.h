/*
 * Supplies the card view tests with ready-made cards and a scope object that switches real content
 * off and resets it on leaving the block.
 */
#pragma once

#include "cards/card.h"
#include "cloud/realcontent.h"

#include <QStringList>

#include <memory>

namespace zorv::cardviews::test {

inline cards::CardPtr makeCard(std::int64_t id, cards::CardType type = cards::CardType::RARE_GOLD,
                               std::int64_t overall = 80, std::int64_t playerId = 1) {
    auto card = std::make_shared<cards::Card>();
    card->id = id;
    card->cardType = type;
    card->overall = overall;
    card->playerId = playerId;
    card->position = QStringLiteral("ST");
    card->additionalPositions = QStringList();
    // With each statistic at 50, an evolved value such as 91 stands out in a face.
    for (cards::Stat s : cards::kAllStats)
        card->vals.set(s, 50);
    return card;
}

// Turns real pictures off for one test.
class RealContentOff {
public:
    RealContentOff() { cloud::switchOffRealContent(); }
    ~RealContentOff() { cloud::resetRealContentForTests(); }
};

} // namespace zorv::cardviews::test
