/*
 * Builds squads from a pool of cards in two ways and keeps the one that scores highest over the
 * formations tried. The first way fills the starting slots one by one, trying each card of the
 * slot's exact position in the squad and keeping the one that lifts chemistry plus rating most.
 * The second ignores chemistry while filling: it takes the highest-rated free player who fits,
 * with looser position rules as fallback, and leaves the scoring to the finished squad. Both rely
 * on candidates being sorted by overall first, and both give each squad its own card objects.
 */
#include "squad/bestsquad.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "base/randomgenerator.h"
#include "cards/carddao.h"

#include <QDebug>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace zorv::squad {

namespace {

// Highest overall first. Takes shared and raw pointers alike, as only sbOverall() is called
// through them.
template <typename Ptr> void sortByOverall(std::vector<Ptr>& cards) {
    // The stable sort keeps cards of equal overall in the order they came in, so the "first match
    // wins" loops further down pick the same card for the same input.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Ptr& a, const Ptr& b) { return a->sbOverall() > b->sbOverall(); });
}

} // namespace

// ---- greedy fill ----

BestSquadFinder::BestSquadFinder(std::vector<SBCardImplPtr> cards, SBFormationPtr formation)
    : m_cards(std::move(cards))
    , m_formation(std::move(formation)) {}

// Greedy: a slot is settled before the next is looked at and is never reopened, so the result
// depends on slot order and need not be the best possible squad. It is never null, but slots
// without a fitting card stay empty.
std::shared_ptr<SquadBuilder> BestSquadFinder::findBest() {
    auto squad = std::make_shared<SquadBuilder>(m_formation, false);
    for (int i = 0; i < SquadBuilder::kStartingSlots; ++i)
        fillSlot(*squad, i);
    return squad;
}

// Tries each candidate in the real squad, because its worth depends on the cards already placed in
// earlier slots. With score/overall pairs 80/85, 82/80 and 82/84 in that order, the second beats
// the first on score and the third beats the second on overall, so the third is kept.
void BestSquadFinder::fillSlot(SquadBuilder& squad, int slot) const {
    const QString& position = m_formation->positionName(slot);
    SBCardImplPtr best;
    int bestScore = 0;
    std::int64_t bestOverall = 0;
    for (const auto& card : m_cards) {
        if (card->position() != position) continue;
        // A card the squad refuses was not placed, so there is nothing to take out again before
        // moving on.
        if (!squad.placeCardUnsaved(slot, card)) continue;
        const int score = squad.teamChemistry() + squad.rating();
        // On a full tie the earlier candidate stays. Both bests start at 0, so a card that scores
        // 0 with an overall of 0 is not picked.
        if (score > bestScore || (score == bestScore && card->overall() > bestOverall)) {
            best = card;
            bestScore = score;
            bestOverall = card->overall();
        }
        // The slot must be empty again before the next trial, and after the last one, since only
        // the winner's copy may remain.
        squad.removeCardUnsaved(slot);
    }
    // The squad gets its own copy, so squads built on other formations from the same candidates
    // never move this one's positions.
    if (best) squad.setCard(slot, SBCardImpl::initCopy(*best));
}

// ---- executor ----

std::shared_ptr<SquadBuilder> BestSquadFinderExecutor::findBestSquad(std::vector<SBCardImplPtr> cards) const {
    // Sorting once here is enough: the per-position lists and the candidate lists built from them
    // keep this order within each position.
    sortByOverall(cards);
    qCInfo(lc::squad).noquote() << "start";
    // Each formation only looks at the candidates of its own positions: index them once.
    std::unordered_map<QString, std::vector<SBCardImplPtr>> byPosition;
    for (const auto& card : cards)
        byPosition[card->position()].push_back(card);
    std::shared_ptr<SquadBuilder> best;
    int bestScore = 0;
    for (const auto& [name, formation] : m_formationDao.formationMap()) {
        std::vector<SBCardImplPtr> candidates;
        QStringList seen;
        for (int i = 0; i < SquadBuilder::kStartingSlots; ++i) {
            const QString& p = formation->positionName(i);
            // A position can fill several slots of a formation. Without this check its cards would
            // be added once per slot and each of them tried repeatedly.
            if (seen.contains(p)) continue;
            seen.append(p);
            auto it = byPosition.find(p);
            if (it != byPosition.end())
                candidates.insert(candidates.end(), it->second.begin(), it->second.end());
        }
        auto squad = BestSquadFinder(std::move(candidates), formation).findBest();
        const int score = squadScore(*squad);
        // The first formation's squad is taken whatever its score; later ones must score strictly
        // more, so the earlier formation in map order wins a tie. The result is therefore null
        // only when there are no formations.
        if (!best || score > bestScore) {
            best = squad;
            bestScore = score;
        }
    }
    if (best)
        qCInfo(lc::squad).noquote() << "Najlepszy możliwy squad to: " + QString::number(bestScore);
    else
        qCInfo(lc::squad).noquote() << "Nie znalazłem nic lepszego... Sorry";
    return best;
}

std::shared_ptr<SquadBuilder>
BestSquadFinderExecutor::findBestSquad(const std::vector<cards::CardPtr>& cards) const {
    // Works on a copy, so the caller's list keeps its order, unlike in buildBestSquad.
    std::vector<cards::CardPtr> sorted = cards;
    sortByOverall(sorted);
    std::vector<SBCardImplPtr> squadCards;
    squadCards.reserve(sorted.size());
    for (const auto& card : sorted)
        squadCards.push_back(SBCardImpl::initFromCard(*card));
    return findBestSquad(std::move(squadCards));
}

// Fills a single randomly drawn formation instead of comparing them all. The caller's vector is
// left sorted by overall. The cards need no index by position here, as fillSlot skips those of
// other positions itself.
std::shared_ptr<SquadBuilder> BestSquadFinderExecutor::buildBestSquad(std::vector<cards::CardPtr>& cards,
                                                                      base::RandomGenerator& random) const {
    sortByOverall(cards);
    std::vector<SBCardImplPtr> squadCards;
    squadCards.reserve(cards.size());
    for (const auto& card : cards)
        squadCards.push_back(SBCardImpl::initFromCard(*card));
    qCInfo(lc::squad).noquote() << "start";
    const auto& list = m_formationDao.formationList();
    // Checked before the draw, because an empty list has no valid index to pick.
    if (list.empty()) base::fatalStop("No formations to build a squad on");
    const auto& formation = list[static_cast<size_t>(random.nextInt(static_cast<qint64>(list.size())))];
    auto squad = BestSquadFinder(std::move(squadCards), formation).findBest();
    qCInfo(lc::squad).noquote() << "Squad rating: " + QString::number(squadScore(*squad));
    return squad;
}

// ---- club squads ----

const std::vector<std::int64_t>& ClubSquadFinder::clubList() {
    // 73 is listed twice, so a uniform draw over the 12 entries lands on it twice as often as on
    // any other club.
    static const std::vector<std::int64_t> list = {1, 10, 11, 5, 18, 9, 240, 241, 243, 73, 45, 73};
    return list;
}

// Gives each starting slot the first free card in three passes, from strict to loose: its main
// position, then an additional position from the catalogue, then any card that is not a
// goalkeeper. Returns null as soon as a slot finds nobody, so a squad that comes back has every
// requested slot given a card.
std::shared_ptr<SquadBuilder> ClubSquadFinder::buildSquad(const SBFormationPtr& formationPtr,
                                                          const std::vector<const cards::SBCard*>& cards,
                                                          bool withSubstitutes) const {
    const SBFormation& formation = *formationPtr;
    std::vector<const cards::SBCard*> sorted = cards;
    sortByOverall(sorted);
    // The loop below indexes positionsNames directly for every starting slot, so a missing or
    // short list has to stop here.
    if (!formation.positionsNames || formation.positionsNames->size() < SquadBuilder::kStartingSlots)
        base::fatalStop("Formation with fewer than eleven positions: " +
                        formation.name.value_or("").toStdString());
    auto squad = std::make_shared<SquadBuilder>(formationPtr, true);
    squad->setForDraft(withSubstitutes);
    std::unordered_set<std::int64_t> used;
    auto place = [&](int slot, const cards::SBCard* card) {
        used.insert(card->sbPlayerId());
        // Every squad gets its own cards: positions given here must not reach other squads.
        if (const auto* catalogue = dynamic_cast<const cards::Card*>(card))
            squad->setCard(slot, *catalogue);
        else
            squad->setCard(slot, SBCardImpl::initFromSBCard(*card));
    };
    // Taken players are tracked by player id, not card id: once a player's 90 card is placed, the
    // same player's 88 card is no longer free.
    auto free = [&](const cards::SBCard* card) { return used.count(card->sbPlayerId()) == 0; };
    for (int i = 0; i < SquadBuilder::kStartingSlots; ++i) {
        const QString& p = (*formation.positionsNames)[i];
        const cards::SBCard* chosen = nullptr;
        for (const auto* card : sorted)
            if (card->sbPosition() == p && free(card)) {
                chosen = card;
                break;
            }
        if (!chosen)
            for (const auto* card : sorted) {
                if (!free(card)) continue;
                // Additional positions are read from the catalogue's entry, not from the
                // candidate, so every candidate reached in this pass must exist there.
                auto catalogue = m_cardDao.cardLookup(card->sbCardId());
                if (!catalogue)
                    base::fatalStop("Squad candidate not in the catalogue: " +
                                    std::to_string(card->sbCardId()));
                if (catalogue->additionalPositions && catalogue->additionalPositions->contains(p)) {
                    chosen = card;
                    break;
                }
            }
        if (!chosen)
            for (const auto* card : sorted)
                if (card->sbPosition() != QLatin1String("GK") && free(card)) {
                    // Last resort, with the position ignored: an outfield player may even end up
                    // in goal, but a goalkeeper is never put in an outfield slot this way.
                    chosen = card;
                    break;
                }
        if (!chosen) return nullptr;
        place(i, chosen);
    }
    if (withSubstitutes) {
        for (int i = SquadBuilder::kStartingSlots;
             i < SquadBuilder::kStartingSlots + SquadBuilder::kSubstituteSlots; ++i) {
            const cards::SBCard* chosen = nullptr;
            // Substitutes have no position to match, so the bench takes the highest-rated players
            // left, goalkeepers included.
            for (const auto* card : sorted)
                if (free(card)) {
                    chosen = card;
                    break;
                }
            if (!chosen) return nullptr;
            place(i, chosen);
        }
    }
    return squad;
}

std::shared_ptr<SquadBuilder> ClubSquadFinder::buildSquad(const SBFormationPtr& formation,
                                                          const std::vector<cards::CardPtr>& cards,
                                                          bool withSubstitutes) const {
    // Borrowed pointers: the caller's vector keeps the cards alive for the length of the call, and
    // the squad gets cards of its own.
    std::vector<const cards::SBCard*> plain;
    plain.reserve(cards.size());
    for (const auto& c : cards)
        plain.push_back(c.get());
    return buildSquad(formation, plain, withSubstitutes);
}

std::vector<std::shared_ptr<SquadBuilder>>
ClubSquadFinder::bestOf(const std::vector<cards::CardPtr>& candidates, const FormationMap& formations,
                        bool withSubstitutes, bool completeOnly) const {
    // Returns every squad that shares the top score, not just one. Scores of 150, 160 and 160
    // leave the last two: 160 replaces the list, then the equal score is appended. Empty when no
    // formation can be filled.
    std::vector<std::shared_ptr<SquadBuilder>> result;
    int best = 0;
    for (const auto& [name, formation] : formations) {
        auto squad = buildSquad(formation, candidates, withSubstitutes);
        if (!squad) continue;
        // Dropped before scoring, so an incomplete squad cannot raise the bar for the complete
        // ones.
        if (completeOnly && !squad->startersComplete()) continue;
        const int score = squadScore(*squad);
        if (score > best) {
            result = {squad};
            best = score;
        } else if (score == best) {
            result.push_back(squad);
        }
    }
    return result;
}

std::vector<std::shared_ptr<SquadBuilder>>
ClubSquadFinder::bestClubSquads(const std::vector<cards::CardPtr>& cards, const FormationMap& formations,
                                std::int64_t clubId, bool withSubstitutes) const {
    std::vector<cards::CardPtr> candidates;
    for (const auto& card : cards)
        if (card->clubId == clubId && card->male) candidates.push_back(card);
    return bestOf(candidates, formations, withSubstitutes, false);
}

ClubSquadResult ClubSquadFinder::randomClubSquad(const std::vector<cards::CardPtr>& cards,
                                                 const FormationMap& formations, bool withSubstitutes,
                                                 base::RandomGenerator& random) const {
    const auto& list = clubList();
    // Duplicates are removed so that the count can match that of failed clubs: the list has 12
    // entries but 11 different clubs, and comparing with 12 would never end the loop early.
    const std::unordered_set<std::int64_t> distinct(list.begin(), list.end());
    std::unordered_set<std::int64_t> failed;
    // Ends at the first club that can field a squad, when every club has failed, or when the draws
    // run out. A club drawn again after failing is not rebuilt, but still costs a draw.
    for (int draw = 0; draw < kMaxClubDraws && failed.size() < distinct.size(); ++draw) {
        const std::int64_t clubId =
            list[static_cast<size_t>(random.nextInt(static_cast<qint64>(list.size())))];
        if (!failed.count(clubId)) {
            auto squads = bestClubSquads(cards, formations, clubId, withSubstitutes);
            // Formations tied on the top score are settled by a second draw, so the random source
            // advances once more on success than on a failed draw.
            if (!squads.empty())
                return {squads[static_cast<size_t>(random.nextInt(static_cast<qint64>(squads.size())))], {}};
            failed.insert(clubId);
        }
        qCInfo(lc::squad).noquote() << "No squad for: " + QString::number(clubId);
    }
    return {nullptr, QStringLiteral("No club of the opponent list can field a squad")};
}

std::shared_ptr<SquadBuilder> ClubSquadFinder::bestSquad(const std::vector<cards::CardPtr>& cards,
                                                         const FormationMap& formations,
                                                         bool withSubstitutes) const {
    std::shared_ptr<SquadBuilder> best;
    int bestScore = 0;
    for (const auto& [name, formation] : formations) {
        auto squad = buildSquad(formation, cards, withSubstitutes);
        if (!squad) continue;
        const int score = squadScore(*squad);
        // Keeps one squad where bestOf keeps all tied ones: the earliest formation in map order
        // wins a tie. Null when no formation can be filled.
        if (!best || score > bestScore) {
            best = squad;
            bestScore = score;
        }
    }
    return best;
}

std::vector<std::shared_ptr<SquadBuilder>>
ClubSquadFinder::bestSquadsForCardIds(const FormationDao& formationDao,
                                      const std::vector<std::int64_t>& cardIds) const {
    std::vector<cards::CardPtr> cards;
    // Ids the catalogue doesn't know are dropped silently. If fewer than eleven different players
    // remain, no formation can be filled and the result is empty.
    for (std::int64_t id : cardIds)
        if (auto card = m_cardDao.cardLookup(id)) cards.push_back(card);
    return bestOf(cards, formationDao.formationMap(), false, true);
}

} // namespace zorv::squad
