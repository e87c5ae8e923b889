#pragma once

#include "cards/cardtype.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zorv::cards {
class SBCard;
class NationDao;
class LeagueDao;
class ClubDao;
} // namespace zorv::cards

namespace zorv::squad {
class SquadBuilder;
}

namespace zorv::sbc {

// What a requirement may preset in the card search opened for a challenge. The search screen
// owns the real filter state and copies the fields that are set.
struct CardFilterPreset {
    enum class Gender { ANY, ONLY_WOMEN, ONLY_MEN };
    std::optional<std::int64_t> nation;
    std::optional<std::int64_t> club;
    std::optional<std::int64_t> league;
    std::optional<cards::CardType> cardType;
    Gender genderOption = Gender::ANY;
    bool operator==(const CardFilterPreset&) const = default;
};

// One rule a submitted squad must meet. Only the eleven starter slots count; empty slots are
// skipped. `description` with a squad appends the tally being tested as " (N)".
class SBCRequirement {
public:
    virtual ~SBCRequirement() = default;
    virtual QString description(const squad::SquadBuilder* squad) const = 0;
    virtual bool isFulfilled(const squad::SquadBuilder& squad) const = 0;
    virtual void applyFilter(CardFilterPreset&) const {}
};

using SBCRequirementPtr = std::shared_ptr<SBCRequirement>;

inline const QString kRequirementsTable = QStringLiteral("LocalizableRequirements");

// Counting helpers over the starter slots 0 to 10.
namespace SBCHelper {
QString currentValueSuffix(std::int64_t n);
void forEachStarter(const squad::SquadBuilder& squad,
                    const std::function<void(int, const cards::SBCard&)>& visit);
int countStarters(const squad::SquadBuilder& squad,
                  const std::function<bool(const cards::SBCard&)>& predicate);
int countStartersOfNation(const squad::SquadBuilder& squad, std::int64_t nationId);
int countStartersOfLeague(const squad::SquadBuilder& squad, std::int64_t leagueId);
int countStartersOfClub(const squad::SquadBuilder& squad, std::int64_t clubId);
int countStartersOfTwoNations(const squad::SquadBuilder& squad, std::int64_t a, std::int64_t b);
int countStartersOfTwoLeagues(const squad::SquadBuilder& squad, std::int64_t a, std::int64_t b);
int countStartersOfTwoClubs(const squad::SquadBuilder& squad, std::int64_t a, std::int64_t b);
// The squad rating requirements compare: with bench for a draft squad.
int squadRating(const squad::SquadBuilder& squad);
// Sum of the starters' chemistry, capped at 33.
int chemistryTotal(const squad::SquadBuilder& squad);

// Names for the texts; an unknown id or a missing name stops the application.
QString nationName(const cards::NationDao& dao, std::int64_t id); // a key of the default table
QString leagueNameInDao(std::int64_t id, const cards::LeagueDao& dao);
QString clubShortName(const cards::ClubDao& dao, std::int64_t id);
} // namespace SBCHelper

} // namespace zorv::sbc
