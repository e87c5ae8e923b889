/*
 * Defines the conditions a card must meet to enter an evolution, as one abstract interface with a
 * final class per kind of condition. Callers work through EvolutionRequirement: isFulfilled()
 * decides from the card alone, while description() also needs the catalogues, which are handed in
 * per call and not stored. The parameters of a condition are public but const, so what a
 * constructor has accepted cannot change afterwards. A new kind of condition needs a class here
 * that implements both methods.
 */
#pragma once

#include "evolutions/evolutiontypes.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace zorv::cards {
// Forward declarations suffice because only pointers are held here; code that calls into these
// catalogues must include their full definitions.
class NationDao;
class LeagueDao;
class ClubDao;
} // namespace zorv::cards

namespace zorv::evolutions {

// The catalogues the league, club and nation lines take their names from. The game's root puts
// its own in the screens' services and a screen finds them with of(); a caller without a screen
// passes its own. With none, those lines show no names.
struct RequirementCatalogues {
    // Plain pointers that own nothing: whoever fills the struct keeps the catalogues alive while
    // it is in use. Each may be null on its own, which only empties the names of its own line.
    const cards::NationDao* nations = nullptr;
    const cards::LeagueDao* leagues = nullptr;
    const cards::ClubDao* clubs = nullptr;

    static const RequirementCatalogues& of(const QObject* object);
};

// One entry condition of an evolution: a test of an owned card (by its evolved values where it has
// them) and one display line.
class EvolutionRequirement {
public:
    // Virtual so that deleting a condition through a base pointer runs the destructor of the
    // derived class, which may hold a list.
    virtual ~EvolutionRequirement() = default;
    virtual QString description(const RequirementCatalogues& catalogues) const = 0;
    // Depends only on the card and the stored parameters, so asking does not alter either.
    virtual bool isFulfilled(const packs::InventoryCard& card) const = 0;
};

// The twelve position codes the requirements accept.
const QStringList& knownPositions();

// Met when the card's type is one of those listed; an empty list can never be met.
class EvolutionCardTypeRequirement final : public EvolutionRequirement {
public:
    // In the initializer the name inside the parentheses means the parameter, which hides the
    // member of the same name.
    explicit EvolutionCardTypeRequirement(std::vector<cards::CardType> cardTypes)
        : cardTypes(std::move(cardTypes)) {}
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::vector<cards::CardType> cardTypes;
};

// Met when the card's type is none of those listed, so an empty list is always met.
class EvolutionCardTypeNotRequirement final : public EvolutionRequirement {
public:
    explicit EvolutionCardTypeNotRequirement(std::vector<cards::CardType> cardTypes)
        : cardTypes(std::move(cardTypes)) {}
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::vector<cards::CardType> cardTypes;
};

// Met when the main position or one of the additional positions is listed.
class EvolutionPositionRequirement final : public EvolutionRequirement {
public:
    explicit EvolutionPositionRequirement(QStringList positions); // stops on an unknown code
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const QStringList positions;
};

// Met only when neither the main position nor any additional position is listed.
class EvolutionNotPositionRequirement final : public EvolutionRequirement {
public:
    explicit EvolutionNotPositionRequirement(QStringList positions); // stops on an unknown code
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const QStringList positions;
};

// Met when the card's league id is listed. The ids are not checked on construction; one without a
// catalogue entry just has no name in the text.
class EvolutionLeagueRequirement final : public EvolutionRequirement {
public:
    explicit EvolutionLeagueRequirement(std::vector<std::int64_t> leagues)
        : leagues(std::move(leagues)) {}
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::vector<std::int64_t> leagues;
};

// Works on club ids in the same way as the league condition does on league ids.
class EvolutionClubsRequirement final : public EvolutionRequirement {
public:
    explicit EvolutionClubsRequirement(std::vector<std::int64_t> clubs)
        : clubs(std::move(clubs)) {}
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::vector<std::int64_t> clubs;
};

// Tests the nation id; several ids are alternatives, of which the card needs to match one.
class EvolutionNationsRequirement final : public EvolutionRequirement {
public:
    explicit EvolutionNationsRequirement(std::vector<std::int64_t> nations)
        : nations(std::move(nations)) {}
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::vector<std::int64_t> nations;
};

// Has no parameters: it accepts every card type except the non-rare bronze, silver and gold ones.
class EvolutionRareRequirement final : public EvolutionRequirement {
public:
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
};

// Lower bound on the overall rating, inclusive; the constructor accepts 45 to 99.
class EvolutionMinCardRatingRequirement final : public EvolutionRequirement {
public:
    explicit EvolutionMinCardRatingRequirement(std::int64_t minRating);
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::int64_t minRating;
};

// Upper bound on the overall rating, inclusive, with the same accepted range as the minimum.
class EvolutionMaxCardRatingRequirement final : public EvolutionRequirement {
public:
    explicit EvolutionMaxCardRatingRequirement(std::int64_t maxRating);
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::int64_t maxRating;
};

class EvolutionMaxMinCardRatingRequirement final : public EvolutionRequirement {
public:
    // Takes the minimum first, although the members are declared maximum first. Both are plain
    // integers, so swapped arguments compile; 80 and 60 are then refused by the constructor. Equal
    // values are allowed and admit exactly one rating.
    EvolutionMaxMinCardRatingRequirement(std::int64_t minRating, std::int64_t maxRating);
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::int64_t maxRating;
    const std::int64_t minRating;
};

// The attribute requirements name one of the six face attributes; OVERALL stops.
class EvolutionMinAttributeRequirement final : public EvolutionRequirement {
public:
    EvolutionMinAttributeRequirement(std::int64_t minRating, EvolutionBonusType type);
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::int64_t minRating;
    const EvolutionBonusType evolutionBonusType;
};

// Upper bound on one attribute, inclusive. Goalkeepers meet it whatever the bound, because their
// attribute reads as 0.
class EvolutionMaxAttributeRequirement final : public EvolutionRequirement {
public:
    EvolutionMaxAttributeRequirement(std::int64_t maxRating, EvolutionBonusType type);
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    const std::int64_t maxRating;
    const EvolutionBonusType evolutionBonusType;
};

// Inclusive range for one attribute, which goalkeepers never meet since the lower bound is at
// least 45.
class EvolutionMaxMinAttributeRequirement final : public EvolutionRequirement {
public:
    EvolutionMaxMinAttributeRequirement(std::int64_t minRating, std::int64_t maxRating,
                                        EvolutionBonusType type);
    QString description(const RequirementCatalogues& catalogues) const override;
    bool isFulfilled(const packs::InventoryCard& card) const override;
    // Members are initialized in this declaration order, which the constructor's initializer list
    // follows; keep the two in step when reordering.
    const std::int64_t maxRating;
    const std::int64_t minRating;
    const EvolutionBonusType evolutionBonusType;
};

// The attribute a requirement reads: 0 for a goalkeeper, else the evolved or catalogue value.
std::int64_t requirementAttribute(const packs::InventoryCard& card, EvolutionBonusType type);

} // namespace zorv::evolutions
