/*
 * Estimates how good a squad a fixed offer allows on one formation. It first resolves the offered
 * ids, then computes an upper bound by ignoring the squad's placement rules, and finally builds a
 * real squad greedily and improves it by single swaps. Both squads are separate builders, so the
 * bound never affects the search.
 */
#include "draft/draftsearch.h"

#include "cards/carddao.h"
#include "draft/draftsummary.h"
#include "squad/squadbuilder.h"

namespace zorv::draft {

OfferReach searchOffer(const OneDraftDrawer& offer, const squad::SBFormationPtr& formation,
                       const cards::CardLookupProvider& cardDao) {
    OfferReach reach;
    std::array<CardList, 23> options;
    // Ids the catalogue doesn't know are dropped, so a slot may end up with fewer options or none,
    // in which case it stays empty in the bound.
    for (size_t s = 0; s < 23; ++s)
        for (auto id : offer.cards[s])
            if (auto c = cardDao.cardLookup(id)) options[s].push_back(c);
    std::vector<SBManagerPtr> managers;
    for (auto id : offer.managers)
        if (auto m = squad::ManagersDao::findManager(id)) managers.push_back(m);

    // The rating only grows with any card's overall, so the best option everywhere bounds it.
    auto top = squad::SquadBuilder::makeDraftSquad(formation);
    squad::SquadSlots slots{};
    for (size_t s = 0; s < 23; ++s) {
        cards::CardPtr best;
        for (const auto& c : options[s])
            if (!best || c->overall > best->overall) best = c;
        if (best) slots[s] = top->makeSlotCard(static_cast<int>(s), *best);
    }
    top->setCards(slots); // one player may stand twice here: this is a bound, not a squad
    // The 33 is the full-chemistry part of the bound: a top rating of 90 gives 123.
    reach.upperBound = top->rating() + 33;

    // Local search: start from the strongest options, then change one slot (or the manager) at a
    // time while the score grows.
    auto squad = squad::SquadBuilder::makeDraftSquad(formation);
    for (size_t s = 0; s < 23; ++s) {
        auto sorted = options[s];
        // A copy is sorted, so the search below still tries options in offer order. The stable
        // sort keeps equally rated cards in that order too, which makes the starting squad
        // repeatable.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->overall > b->overall; });
        for (const auto& c : sorted)
            if (squad->placeCardUnsaved(static_cast<int>(s), squad->makeSlotCard(static_cast<int>(s), *c)))
                break;
    }
    if (!managers.empty()) squad->setManager(managers.front());
    int best = draftScore(*squad);
    for (int round = 0; round < 6; ++round) {
        bool improved = false;
        for (size_t s = 0; s < 23; ++s) {
            const auto keep = squad->cardAt(static_cast<int>(s));
            for (const auto& c : options[s]) {
                if (keep && keep->sbCardId() == c->id) continue;
                // The slot has to be emptied before the trial card goes in, so each path that
                // doesn't keep the trial must put the old card back.
                squad->removeCardUnsaved(static_cast<int>(s));
                if (!squad->placeCardUnsaved(static_cast<int>(s),
                                             squad->makeSlotCard(static_cast<int>(s), *c))) {
                    if (keep) squad->placeCardUnsaved(static_cast<int>(s), keep);
                    continue;
                }
                const int score = draftScore(*squad);
                // Only a strictly higher score is kept, so equal squads can't be swapped back and
                // forth.
                if (score > best) {
                    best = score;
                    improved = true;
                    // The old card held in keep is now out of date, so the slot is left at once;
                    // its other options get their turn in the next round.
                    break;
                }
                squad->removeCardUnsaved(static_cast<int>(s));
                if (keep) squad->placeCardUnsaved(static_cast<int>(s), keep);
            }
        }
        for (const auto& m : managers) {
            // The current manager is read again for each candidate, so after an improvement a
            // later failure goes back to the better manager, not to the first one.
            const auto keep = squad->manager();
            squad->setManager(m);
            const int score = draftScore(*squad);
            if (score > best) {
                best = score;
                improved = true;
            } else {
                squad->setManager(keep);
            }
        }
        // A round without a gain would repeat itself exactly, so the search ends before its limit
        // of six.
        if (!improved) break;
    }
    // An incomplete squad or one without a manager reports 0, though the squad itself is still
    // returned.
    reach.found = squad->isFull() && squad->manager() ? best : 0;
    reach.squad = squad;
    return reach;
}

} // namespace zorv::draft
