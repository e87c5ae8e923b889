#pragma once

#include "squad/squadbuilder.h"

#include <QString>

#include <memory>
#include <vector>

namespace zorv::base {
class RandomGenerator;
}
namespace zorv::cards {
class CardLookupProvider;
}

namespace zorv::squad {

using FormationMap = base::OrderedDictionary<QString, SBFormationPtr>;

// Greedy fill of the eleven: each starter slot, in order, takes the candidate of that main
// position that gives the whole squad the highest chemistry plus rating (ties: higher overall,
// then the earlier candidate). Nothing is reconsidered afterwards.
class BestSquadFinder {
public:
    BestSquadFinder(std::vector<SBCardImplPtr> cards, SBFormationPtr formation);

    std::shared_ptr<SquadBuilder> findBest();
    void fillSlot(SquadBuilder& squad, int slot) const;

private:
    std::vector<SBCardImplPtr> m_cards;
    SBFormationPtr m_formation;
};

// The best squad of a pool of catalogue cards.
class BestSquadFinderExecutor {
public:
    explicit BestSquadFinderExecutor(const FormationDao& formationDao)
        : m_formationDao(formationDao) {}

    // The greedy fill on every formation, in the catalogue's order; the first of equal scores
    // stays. None only when the catalogue has no formation.
    std::shared_ptr<SquadBuilder> findBestSquad(const std::vector<cards::CardPtr>& cards) const;
    // The same pool on one formation drawn at random; sorts `cards` in place by overall.
    std::shared_ptr<SquadBuilder> buildBestSquad(std::vector<cards::CardPtr>& cards,
                                                 base::RandomGenerator& random) const;
    // The fill over squad cards already made (owned cards of the club), in the given order after a
    // stable sort by overall; what the club screen and the benchmark use.
    std::shared_ptr<SquadBuilder> findBestSquad(std::vector<SBCardImplPtr> cards) const;

private:
    const FormationDao& m_formationDao;
};

// Score of a squad for every search: capped team chemistry plus rating.
inline int squadScore(const SquadBuilder& squad) {
    return squad.overallWithChemistry();
}

// A random club's squad, or why there is none.
struct ClubSquadResult {
    std::shared_ptr<SquadBuilder> squad;
    QString error;
    explicit operator bool() const { return squad != nullptr; }
};

// Computer squads from catalogue cards: one club's, a random listed club's, or a given team's.
class ClubSquadFinder {
public:
    // The clubs a random opponent comes from; 73 stands twice, so it comes twice as often.
    static const std::vector<std::int64_t>& clubList();
    // Draws of randomClubSquad before it gives up.
    static constexpr int kMaxClubDraws = 64;

    explicit ClubSquadFinder(const cards::CardLookupProvider& cardDao)
        : m_cardDao(cardDao) {}

    // One squad on the formation with bench (and the substitutes when asked), or none when a
    // starter or substitute slot cannot be filled.
    std::shared_ptr<SquadBuilder> buildSquad(const SBFormationPtr& formation,
                                             const std::vector<const cards::SBCard*>& cards,
                                             bool withSubstitutes) const;
    std::shared_ptr<SquadBuilder> buildSquad(const SBFormationPtr& formation,
                                             const std::vector<cards::CardPtr>& cards,
                                             bool withSubstitutes) const;
    // The club's men's cards on every formation; every squad of the best score, formation order.
    std::vector<std::shared_ptr<SquadBuilder>> bestClubSquads(const std::vector<cards::CardPtr>& cards,
                                                              const FormationMap& formations,
                                                              std::int64_t clubId,
                                                              bool withSubstitutes) const;
    // A best squad of a club drawn from the list. Draws are bounded; a catalogue where no listed
    // club can field a squad gives an error.
    ClubSquadResult randomClubSquad(const std::vector<cards::CardPtr>& cards, const FormationMap& formations,
                                    bool withSubstitutes, base::RandomGenerator& random) const;
    // The single best squad of all given cards; the first of equal scores stays.
    std::shared_ptr<SquadBuilder> bestSquad(const std::vector<cards::CardPtr>& cards,
                                            const FormationMap& formations, bool withSubstitutes) const;
    // The best complete elevens (no substitutes) of the cards with these ids.
    std::vector<std::shared_ptr<SquadBuilder>>
    bestSquadsForCardIds(const FormationDao& formationDao, const std::vector<std::int64_t>& cardIds) const;

private:
    std::vector<std::shared_ptr<SquadBuilder>> bestOf(const std::vector<cards::CardPtr>& candidates,
                                                      const FormationMap& formations, bool withSubstitutes,
                                                      bool completeOnly) const;
    const cards::CardLookupProvider& m_cardDao;
};

} // namespace zorv::squad
