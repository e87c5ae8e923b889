#pragma once

#include "base/counterbag.h"
#include "base/random.h"
#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "cards/cardlist.h"
#include "cards/reference.h"
#include "packs/pack.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zorv::packs {

// A pack that cannot be drawn from the catalogue as it stands: a slot whose filter no card (or
// club) passes, a list whose candidates are all drawn already, slots that do not add up. The
// opening reports it and changes nothing.
struct DrawPackError : base::RuntimeError {
    using base::RuntimeError::RuntimeError;
};

// The raw result of a draw, in draw order.
struct DrawPack {
    std::vector<cards::CardPtr> cards;
    std::vector<std::shared_ptr<const cards::Club>> clubs;
};

// Rating weight of a card in thousandths: a weighted draw accepts a picked card with this chance,
// so lower ratings come far more often (a 97 is accepted 2 times in 1000).
int overallWeight(std::int64_t overall);

// The weighted draw of one card not yet among `drawn`: pick a candidate uniformly, retry when it is
// drawn already (no further value used), else accept it when a draw below 1000 is below its
// rating weight. Throws DrawPackError when no candidate is left or after kMaxAttempts attempts.
cards::CardPtr drawCardFromList(const std::vector<cards::CardPtr>& candidates,
                                const std::vector<cards::CardPtr>& drawn, base::Random& random);
// The same without the rating test (the undroppable slot's equal-chance draw).
cards::CardPtr drawCardEqualChance(const std::vector<cards::CardPtr>& candidates,
                                   const std::vector<cards::CardPtr>& drawn, base::Random& random);
// A club not yet among `drawn`, each with equal chance (clubs without id count as the same club).
std::shared_ptr<const cards::Club>
drawBadgeFromList(const std::vector<std::shared_ptr<const cards::Club>>& candidates,
                  const std::vector<std::shared_ptr<const cards::Club>>& drawn, base::Random& random);
// True when every card's id is owned (and for no cards).
bool allCardsOwned(const std::unordered_set<std::int64_t>& ownedCardIds,
                   const std::vector<cards::CardPtr>& cards);

// Turns one catalogue pack into the cards and club badges the player receives. Construction sorts
// the catalogue into candidate lists once; drawPack may then run any number of times with the
// app's seeded source. The order in which random values are used is fixed (see drawRawPack), so a
// scripted source pins a draw exactly.
class DrawPackService {
public:
    // A guard against a rejection loop that could only end by luck; a normal draw needs a few
    // dozen attempts at most.
    static constexpr std::int64_t kMaxAttempts = 10'000'000;

    using CardLists = std::unordered_map<const cards::CardFilter*, std::vector<cards::CardPtr>>;
    using BadgeLists =
        std::unordered_map<const BadgeFilter*, std::vector<std::shared_ptr<const cards::Club>>>;

    // The references must outlive the service. Throws DrawPackError for a pack without its slot
    // tables, restrictions or size.
    DrawPackService(const cards::CardDao& cardDao, const cards::ClubDao& clubDao, const Pack& pack,
                    base::Random& random);

    // The whole draw, sorted: cards first (pro-player card, then higher rating, kind and id), then
    // badges in club order; each entry marked new unless its card (club) is owned.
    std::vector<cards::CardInfo> drawPack(const std::unordered_set<std::int64_t>& ownedCardIds,
                                          const std::unordered_set<std::int64_t>& ownedBadgeIds);

    // The slot draw alone, in this order: the extra card slot's uniform value, the extra badge
    // slot's, the guaranteed slots, the undroppable slot, the rare-only filters, the rare slots,
    // the ordinary slots, the badge slots.
    DrawPack drawRawPack();
    // A basic card of a player with droppable in-form cards becomes one of them (equal chance).
    std::vector<cards::CardPtr> postProcessCards(const std::vector<cards::CardPtr>& cards);
    cards::CardPtr drawNotOwnedCard(const std::unordered_set<std::int64_t>& ownedCardIds);
    // Takes one slot from the bag: a bronze one if any, else silver, else gold, else a weighted pick.
    void pickCardFilter(base::CounterBag<const cards::CardFilter*>& bag);

    const CardLists& rareCardLists() const { return m_rareCardLists; }
    const CardLists& nonRareCardLists() const { return m_nonRareCardLists; }
    const BadgeLists& badgeLists() const { return m_badgeLists; }
    const std::vector<cards::CardPtr>& overallPlusList() const { return m_overallPlusList; }
    const std::vector<cards::CardPtr>& withUndroppableCards() const { return m_withUndroppableCards; }

private:
    void prepareCardLists();
    const std::vector<cards::CardPtr>& listFor(const CardLists& lists, const cards::CardFilter* filter,
                                               const char* what) const;

    const cards::CardDao& m_cardDao;
    const cards::ClubDao& m_clubDao;
    const Pack& m_pack;
    base::Random& m_random;
    CardLists m_rareCardLists;
    CardLists m_nonRareCardLists;
    BadgeLists m_badgeLists;
    std::vector<cards::CardPtr> m_overallPlusList;
    std::vector<cards::CardPtr> m_withUndroppableCards;
};

} // namespace zorv::packs
