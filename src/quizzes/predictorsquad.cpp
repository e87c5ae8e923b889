/*
 * Rebuilds a predictor squad's pitch from card ids. The ids come from the sent vote if there is
 * one, otherwise from the inventory under the squad's code. The same code goes to the persistor,
 * so picks saved in one visit are found in the next.
 */
#include "quizzes/predictorsquad.h"

#include "cards/carddao.h"
#include "match/simulationhelper.h"
#include "squad/formation.h"
#include "squad/savedsquads.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"

#include <algorithm>

namespace zorv::quizzes {

QString predictorSquadCode(std::int64_t squadId) {
    return QStringLiteral("predictor_%1").arg(squadId);
}

namespace {

cards::CardType votedLook(PredictorSquadType type) {
    switch (type) {
    case PredictorSquadType::TOTY:
        return cards::CardType::TOTY;
    case PredictorSquadType::TOTW:
        return cards::CardType::TOTW_GOLD;
    case PredictorSquadType::TOTS:
        return cards::CardType::TOTS_GOLD;
    case PredictorSquadType::OTHER:
        break;
    }
    // Reached for OTHER and for a value outside the enum, so each kind gets a look.
    return cards::CardType::RARE_GOLD;
}

} // namespace

std::shared_ptr<squad::SquadBuilder> makePredictorSquadBuilder(const PredictorSquad& s,
                                                               const cards::CardDao& cards,
                                                               const squad::FormationDao& formations) {
    if (!s.id) return nullptr;
    const auto formation = formations.find(s.formation);
    if (!formation) return nullptr;
    const QString code = predictorSquadCode(*s.id);
    // A vote counts as sent as soon as the list exists, even when it is empty; saved picks are
    // then not looked up.
    const bool voted = s.myCardIds.has_value();
    std::vector<std::int64_t> picks;
    if (voted)
        picks = *s.myCardIds;
    else if (const auto saved = squad::SquadInventoryDao::findSquad(code))
        picks = saved->cards;
    auto builder = std::make_shared<squad::SquadBuilder>(formation, false);
    builder->setFormationFixed(true);
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots && slot < static_cast<int>(picks.size());
         ++slot) {
        // The position in the list is the slot number and 0 marks an empty slot. An id without a
        // card leaves its slot empty too, so the players after it keep their places.
        const auto card = picks[static_cast<size_t>(slot)] == 0
                              ? nullptr
                              : cards.cardLookup(picks[static_cast<size_t>(slot)]);
        if (!card) continue;
        if (voted)
            builder->setCard(slot, squad::SBCardChanged(card, votedLook(s.squadType())));
        else
            builder->setCard(slot, match::SimulationHelper::makeProPlayerCard(*card));
    }
    // Needs both the answer and the vote. With answer 7, 9, 11 and vote 9, 11, 20, only 9 and 11
    // get a mask.
    if (s.cardIds && s.myCardIds) {
        std::map<std::int64_t, int> masks;
        for (const std::int64_t id : *s.cardIds)
            if (std::find(s.myCardIds->begin(), s.myCardIds->end(), id) != s.myCardIds->end()) masks[id] = 5;
        builder->setMasks(masks);
    }
    builder->setSquadPersistor(std::make_shared<squad::SquadPersistorImpl>(code, false));
    return builder;
}

} // namespace zorv::quizzes
