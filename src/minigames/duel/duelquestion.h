#pragma once

#include "cards/card.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::minigames {

// The ten kinds of duel question, in the order the game draws them from: six attributes, the
// overall, and three that name one of the cards.
enum class DuelQuestionType { PAC, SHO, PAS, DRI, DEF, PHY, OVERALL, NAME, CLUB, NATION };

inline constexpr std::array<DuelQuestionType, 10> kAllDuelQuestionTypes = {
    DuelQuestionType::PAC,  DuelQuestionType::SHO,   DuelQuestionType::PAS,     DuelQuestionType::DRI,
    DuelQuestionType::DEF,  DuelQuestionType::PHY,   DuelQuestionType::OVERALL, DuelQuestionType::NAME,
    DuelQuestionType::CLUB, DuelQuestionType::NATION};

bool isAttributeKind(DuelQuestionType kind);
bool isNamingKind(DuelQuestionType kind);
QString rawValue(DuelQuestionType kind); // "PAC" …

// The value a question compares (and keeps apart between the four cards): an attribute, the
// overall, the stable hash of the name or of the club's clean name, the nation id.
std::int64_t cardValue(const cards::Card& card, DuelQuestionType kind);
// The label key of an attribute kind ("pac", or "div" for a goalkeeper); none for the others.
std::optional<QString> attributeLabelKey(bool goalkeeper, DuelQuestionType kind);
// The question shown with the cards, about the answer card.
QString makeQuestionText(const cards::Card& answer, DuelQuestionType kind);

struct DuelQuestion {
    std::vector<cards::CardPtr> cards; // four
    DuelQuestionType duelQuestionType = DuelQuestionType::OVERALL;
    int answerIndex = 0;
};

} // namespace zorv::minigames
