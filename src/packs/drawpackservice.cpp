/*
 * Turns a pack's slot tables into concrete cards and club badges. The constructor checks the pack
 * and sorts the catalogue into one candidate list per slot filter, with rare and non-rare cards
 * kept apart. Each draw then works on fresh counter bags: every filled slot is taken out of its
 * bag, and cards already drawn steer the later picks away from duplicates. The raw cards next pass
 * through the in-form swap and the new-card guarantee before being marked new or owned and sorted.
 * Every random value comes from one shared source, so adding, dropping or reordering a pick shifts
 * all later results.
 */
#include "packs/drawpackservice.h"

#include "base/counterbag.h"

#include <algorithm>
#include <string>

namespace zorv::packs {

using cards::Card;
using cards::CardFilter;
using cards::CardPtr;
using cards::Club;
using ClubPtr = std::shared_ptr<const Club>;
using CardBag = base::CounterBag<const CardFilter*>;
using BadgeBag = base::CounterBag<const BadgeFilter*>;

namespace {

// Only the three plain non-rare kinds count; every other kind, special ones included, is treated
// as rare and lands in the rare lists.
bool isNonRare(const Card& card) {
    using cards::CardType;
    return card.cardType == CardType::NONRARE_BRONZE || card.cardType == CardType::NONRARE_SILVER ||
           card.cardType == CardType::NONRARE_GOLD;
}

// The six kinds that postProcessCards may swap for an in-form card; special kinds fall to the
// default and stay as drawn.
bool isBasicKind(cards::CardType type) {
    using cards::CardType;
    switch (type) {
    case CardType::RARE_BRONZE:
    case CardType::NONRARE_BRONZE:
    case CardType::RARE_SILVER:
    case CardType::NONRARE_SILVER:
    case CardType::RARE_GOLD:
    case CardType::NONRARE_GOLD:
        return true;
    default:
        return false;
    }
}

bool containsCard(const std::vector<CardPtr>& drawn, const Card& card) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const CardPtr& c) { return c->id == card.id; });
}

bool containsClub(const std::vector<ClubPtr>& drawn, const Club& club) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const ClubPtr& c) { return c->id == club.id; });
}

// Being noreturn lets callers end on this call without a return value.
[[noreturn]] void fail(const std::string& message) {
    throw DrawPackError(message);
}

// Runs before each rejection loop and tells an empty list apart from an exhausted one, so the
// message shows whether the filter or the number of slots is to blame.
template <typename T, typename Contains>
void requireUndrawn(const std::vector<T>& candidates, const std::vector<T>& drawn, Contains contains,
                    const char* what) {
    // Without this test the rejection loop below would spin for ever once every candidate is drawn.
    if (candidates.empty()) fail(std::string("no ") + what + " passes the slot's filter");
    const bool any =
        std::any_of(candidates.begin(), candidates.end(), [&](const T& c) { return !contains(drawn, *c); });
    if (!any)
        fail(std::string("no ") + what + " left to draw (" + std::to_string(candidates.size()) +
             " candidates, all drawn)");
}

// Turns an empty bag into a DrawPackError before the bag is asked for a pick. The picked slot
// stays in the bag; the caller removes it.
template <typename T> T pickWeighted(const base::CounterBag<T>& bag, base::Random& random, const char* what) {
    if (bag.total() <= 0) fail(std::string("no ") + what + " slot left to pick");
    return bag.pickWeighted(random);
}

// Rejection sampling: a duplicate costs one random value, a weighted candidate two, an unweighted
// one a single value. Scripted sources depend on these numbers.
CardPtr drawCard(const std::vector<CardPtr>& candidates, const std::vector<CardPtr>& drawn,
                 base::Random& random, bool weighted) {
    requireUndrawn(candidates, drawn, containsCard, "card");
    const auto n = static_cast<qint64>(candidates.size());
    for (std::int64_t attempt = 0; attempt < DrawPackService::kMaxAttempts; ++attempt) {
        const CardPtr& card = candidates[static_cast<size_t>(random.nextInt(n))];
        if (containsCard(drawn, *card)) continue;
        // With weight 150 the values 0 to 149 accept and 150 to 999 send the loop round again. A
        // weight of 1000 accepts every time but still uses up a value.
        if (!weighted || random.nextInt(1000) < overallWeight(card->overall)) return card;
    }
    fail("no card accepted after " + std::to_string(DrawPackService::kMaxAttempts) + " attempts");
}

} // namespace

// The tests run from the highest rating down and the first match wins, so their order matters: 85
// fails every test down to 86, passes the one for 83 and gets 150. Anything below 81 gets 1000.
int overallWeight(std::int64_t overall) {
    if (overall >= 97) return 2;
    if (overall == 96) return 4;
    if (overall >= 91) return 16;
    if (overall >= 88) return 50;
    if (overall >= 86) return 80;
    if (overall >= 83) return 150;
    if (overall == 82) return 300;
    if (overall == 81) return 600;
    return 1000;
}

CardPtr drawCardFromList(const std::vector<CardPtr>& candidates, const std::vector<CardPtr>& drawn,
                         base::Random& random) {
    return drawCard(candidates, drawn, random, true);
}

CardPtr drawCardEqualChance(const std::vector<CardPtr>& candidates, const std::vector<CardPtr>& drawn,
                            base::Random& random) {
    return drawCard(candidates, drawn, random, false);
}

ClubPtr drawBadgeFromList(const std::vector<ClubPtr>& candidates, const std::vector<ClubPtr>& drawn,
                          base::Random& random) {
    requireUndrawn(candidates, drawn, containsClub, "club badge");
    const auto n = static_cast<qint64>(candidates.size());
    for (std::int64_t attempt = 0; attempt < DrawPackService::kMaxAttempts; ++attempt) {
        const ClubPtr& club = candidates[static_cast<size_t>(random.nextInt(n))];
        if (!containsClub(drawn, *club)) return club;
    }
    fail("no club badge accepted after " + std::to_string(DrawPackService::kMaxAttempts) + " attempts");
}

bool allCardsOwned(const std::unordered_set<std::int64_t>& owned, const std::vector<CardPtr>& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](const CardPtr& c) { return owned.count(c->id) != 0; });
}

DrawPackService::DrawPackService(const cards::CardDao& cardDao, const cards::ClubDao& clubDao,
                                 const Pack& pack, base::Random& random)
    : m_cardDao(cardDao)
    , m_clubDao(clubDao)
    , m_pack(pack)
    , m_random(random) {
    // The code is optional, so messages show "?" for a pack without one.
    const std::string code = pack.code ? pack.code->toStdString() : std::string("?");
    // The rest of the class dereferences these four without testing them again, so this check has
    // to come before prepareCardLists.
    if (!pack.packContent || !pack.packBadgeContent || !pack.cardFilters || !pack.cardCount)
        fail("pack " + code + " lacks its slots, restrictions or size");
    if (pack.guaranteedOverallCnt < 0) fail("pack " + code + " has a negative guaranteed count");
    // An extra slot puts its filter into a bag when the chance hits, so a positive chance without
    // a filter is refused here and not in the middle of some later draw.
    if (pack.additionalChance > 0 && !pack.additionalChanceCardFilter)
        fail("pack " + code + " has an extra card chance without its filter");
    if (pack.additionalBadgeChance > 0 && !pack.additionalChanceBadgeFilter)
        fail("pack " + code + " has an extra badge chance without its filter");
    prepareCardLists();
}

void DrawPackService::prepareCardLists() {
    const Pack& pack = m_pack;
    const auto& badgeContent = *pack.packBadgeContent;
    // The clubs are scanned only when the pack can yield a badge at all.
    if (!badgeContent.isEmpty() || pack.additionalBadgeChance > 0) {
        for (const ClubPtr& club : m_clubDao.clubs()) {
            for (const BadgeFilter* filter : badgeContent.keys())
                if ((*filter)(m_clubDao, *club)) m_badgeLists[filter].push_back(club);
        }
    }
    // This list is built from the whole catalogue with its own filter alone; the gender option,
    // the restrictions and the undroppable flag tested below do not apply to it.
    if (pack.withUndroppableCardFilter) {
        const CardFilter& filter = *pack.withUndroppableCardFilter;
        for (const CardPtr& card : m_cardDao.cards())
            if (filter(m_cardDao, *card)) m_withUndroppableCards.push_back(card);
    }
    const auto& contentKeys = pack.packContent->keys();
    const auto& restrictions = *pack.cardFilters;
    const bool guaranteed = pack.guaranteedOverallCnt >= 1;
    for (const CardPtr& card : m_cardDao.cards()) {
        if (pack.genderOption == GenderOption::ONLY_MEN && !card->male) continue;
        if (pack.genderOption == GenderOption::ONLY_WOMEN && card->male) continue;
        if (card->undroppable) continue;
        // A card must pass all restrictions; a pack with none lets every card through.
        const bool passes = std::all_of(restrictions.begin(), restrictions.end(),
                                        [&](const CardFilterPtr& f) { return (*f)(m_cardDao, *card); });
        if (!passes) continue;
        const bool nonRare = isNonRare(*card);
        // One card can enter several lists. A filter gets a key only with its first passing card,
        // so a missing key means that no card passes; listFor and the rare-only step in
        // drawRawPack rely on this.
        for (const CardFilter* filter : contentKeys) {
            if ((*filter)(m_cardDao, *card))
                (nonRare ? m_nonRareCardLists : m_rareCardLists)[filter].push_back(card);
        }
        // The guaranteed list asks for no slot filter, only for the rating and a card that is not
        // ancient, on top of the tests above.
        if (guaranteed && card->overall >= pack.guaranteedOverall && !card->ancient)
            m_overallPlusList.push_back(card);
    }
}

// A list that is found has at least one card, because keys are created together with their first
// entry.
const std::vector<CardPtr>& DrawPackService::listFor(const CardLists& lists, const CardFilter* filter,
                                                     const char* what) const {
    const auto it = lists.find(filter);
    if (it == lists.end()) {
        fail("pack " + (m_pack.code ? m_pack.code->toStdString() : std::string("?")) + ": no " + what +
             " card passes one of its slot filters");
    }
    return it->second;
}

void DrawPackService::pickCardFilter(CardBag& bag) {
    const CardFilter* chosen = nullptr;
    // Filters are matched by address, so only slots that use these shared instances are preferred.
    // With 3 bronze and 2 gold slots, the first three calls take bronze and the next two gold.
    for (const CardFilter* preferred : {&CardFilter::bronze(), &CardFilter::silver(), &CardFilter::gold()}) {
        if (bag.count(preferred) > 0) {
            chosen = preferred;
            break;
        }
    }
    // An empty bag ends up here and throws, so a pack with more extras than card slots fails.
    if (!chosen) chosen = pickWeighted(bag, m_random, "card");
    bag.remove(chosen);
}

DrawPack DrawPackService::drawRawPack() {
    const Pack& pack = m_pack;
    DrawPack raw;
    int raresLeft = pack.rares;
    // The bags are copies of the pack's counts; removing slots leaves the pack untouched for the
    // next draw.
    BadgeBag badgeBag = BadgeBag::fromCounts(*pack.packBadgeContent);
    CardBag cardBag = CardBag::fromCounts(*pack.packContent);

    // Both uniform values are always taken, also for a chance of 0, so every pack uses the same
    // positions of the sequence for its extra slots.
    if (m_random.nextUniform() < pack.additionalChance) {
        // The extra card replaces an existing slot, so the bag's total stays the same.
        pickCardFilter(cardBag);
        cardBag.add(pack.additionalChanceCardFilter.get());
    }
    if (m_random.nextUniform() < pack.additionalBadgeChance) {
        // The badge takes the place of a card: one card slot goes, one badge slot comes, and the
        // pack keeps its size.
        pickCardFilter(cardBag);
        badgeBag.add(pack.additionalChanceBadgeFilter);
    }

    for (int i = 0; i < pack.guaranteedOverallCnt; ++i) {
        CardPtr card = drawCardFromList(m_overallPlusList, raw.cards, m_random);
        // A rare card drawn here uses up one of the pack's rares; once none are left, further rare
        // ones are still allowed.
        if (!isNonRare(*card) && raresLeft > 0) --raresLeft;
        // Which slot is given up does not depend on the card, which may not even pass that slot's
        // filter.
        pickCardFilter(cardBag);
        raw.cards.push_back(std::move(card));
    }

    // Filters that no non-rare card passes. Their slots must be filled with rares first, since an
    // ordinary pick from them would fail in listFor.
    std::vector<const CardFilter*> rareOnly;
    for (const CardFilter* filter : pack.packContent->keys())
        if (!m_nonRareCardLists.count(filter)) rareOnly.push_back(filter);

    // This card takes no slot out of the bag. It lowers the ordinary count below through the
    // number of cards drawn, so one slot of the bag is left over.
    if (pack.withUndroppableCardFilter) {
        raw.cards.push_back(pack.withUndroppableCardFilterEqualChance
                                ? drawCardEqualChance(m_withUndroppableCards, raw.cards, m_random)
                                : drawCardFromList(m_withUndroppableCards, raw.cards, m_random));
    }

    for (const CardFilter* filter : rareOnly) {
        // The count is read once, because the loop removes slots while it runs.
        const auto n = cardBag.count(filter);
        for (qint64 i = 0; i < n; ++i) {
            raw.cards.push_back(
                drawCardFromList(listFor(m_rareCardLists, filter, "rare"), raw.cards, m_random));
            cardBag.remove(filter);
        }
        // This can go below zero when the rare-only slots outnumber the rares; the next loop then
        // does not run.
        raresLeft -= static_cast<int>(n);
    }

    // Guaranteed cards that were not rare can leave fewer slots than rares; the pack then keeps
    // its size and fills the slots it has.
    const qint64 rareSlots = std::min<qint64>(raresLeft, cardBag.total());
    for (qint64 i = 0; i < rareSlots; ++i) {
        const CardFilter* filter = pickWeighted(cardBag, m_random, "rare card");
        raw.cards.push_back(drawCardFromList(listFor(m_rareCardLists, filter, "rare"), raw.cards, m_random));
        cardBag.remove(filter);
    }

    // What remains after position changes, badges and the cards drawn so far: size 12 with 1
    // position change, 1 badge and 4 cards leaves 12 - 1 - 1 - 4 = 6. Zero is fine, a negative
    // result means the slots do not fit.
    const qint64 ordinary =
        *pack.cardCount - pack.posChanges - badgeBag.total() - static_cast<qint64>(raw.cards.size());
    if (ordinary < 0) {
        fail("pack " + pack.code.value_or(QString()).toStdString() + ": its slots exceed its size by " +
             std::to_string(-ordinary));
    }
    for (qint64 i = 0; i < ordinary; ++i) {
        const CardFilter* filter = pickWeighted(cardBag, m_random, "card");
        raw.cards.push_back(
            drawCardFromList(listFor(m_nonRareCardLists, filter, "non-rare"), raw.cards, m_random));
        cardBag.remove(filter);
    }

    // The total is fixed before the loop, as each round removes one badge slot.
    for (qint64 i = 0, n = badgeBag.total(); i < n; ++i) {
        const BadgeFilter* filter = pickWeighted(badgeBag, m_random, "badge");
        const auto it = m_badgeLists.find(filter);
        if (it == m_badgeLists.end())
            fail("pack " + pack.code.value_or(QString()).toStdString() + ": no club passes a badge filter");
        raw.clubs.push_back(drawBadgeFromList(it->second, raw.clubs, m_random));
        badgeBag.remove(filter);
    }
    return raw;
}

std::vector<CardPtr> DrawPackService::postProcessCards(const std::vector<CardPtr>& cards) {
    std::unordered_map<std::int64_t, std::vector<CardPtr>> informs;
    const auto& ids = m_cardDao.cardIds();
    // Groups the in-form cards by player; ids the catalogue does not hold are skipped.
    for (const std::int64_t id : m_cardDao.droppableInforms()) {
        const auto it = ids.find(id);
        if (it != ids.end()) informs[it->second->playerId].push_back(it->second);
    }
    std::vector<CardPtr> out;
    out.reserve(cards.size());
    for (const CardPtr& card : cards) {
        // Cards of other kinds take the end iterator and are kept, like basic cards whose player
        // has no in-form card. Only an actual swap uses a random value.
        const auto it = isBasicKind(card->cardType) ? informs.find(card->playerId) : informs.end();
        if (it == informs.end()) {
            out.push_back(card);
        } else {
            const auto& list = it->second;
            out.push_back(list[static_cast<size_t>(m_random.nextInt(static_cast<qint64>(list.size())))]);
        }
    }
    return out;
}

// Picks from the entire catalogue with equal chance, without the pack's filters or the rating
// weight. Null when every card is owned.
CardPtr DrawPackService::drawNotOwnedCard(const std::unordered_set<std::int64_t>& owned) {
    std::vector<CardPtr> candidates;
    for (const CardPtr& card : m_cardDao.cards())
        if (!owned.count(card->id)) candidates.push_back(card);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(m_random.nextInt(static_cast<qint64>(candidates.size())))];
}

std::vector<cards::CardInfo>
DrawPackService::drawPack(const std::unordered_set<std::int64_t>& ownedCardIds,
                          const std::unordered_set<std::int64_t>& ownedBadgeIds) {
    DrawPack raw;
    try {
        raw = drawRawPack();
    } catch (const DrawPackError& e) {
        const std::string prefix = "pack " + m_pack.code.value_or(QString()).toStdString();
        // Messages that already name the pack pass unchanged; the others gain the prefix, so "no
        // card slot left to pick" also says which pack failed.
        if (std::string_view(e.what()).starts_with(prefix)) throw;
        throw DrawPackError(prefix + ": " + e.what());
    }
    std::vector<CardPtr> cards = postProcessCards(raw.cards);
    // Tested after the in-form swap, so it judges the cards the player really gets. If nothing
    // unowned exists, the pack stays as drawn.
    if (m_pack.dontHaveGuaranteed && allCardsOwned(ownedCardIds, cards)) {
        if (CardPtr card = drawNotOwnedCard(ownedCardIds)) {
            if (cards.size() < 2)
                fail("pack " + m_pack.code.value_or(QString()).toStdString() +
                     " guarantees a new card but draws fewer than two");
            // Replaces the second card in draw order; the sort below decides where the new one
            // appears.
            cards[1] = std::move(card);
        }
    }
    std::vector<cards::CardInfo> out;
    out.reserve(cards.size() + raw.clubs.size());
    for (CardPtr& card : cards) {
        cards::CardInfo info;
        // Must come before the move below, which leaves the pointer null.
        info.isNew = !ownedCardIds.count(card->id);
        info.card = std::move(card);
        out.push_back(std::move(info));
    }
    for (const ClubPtr& club : raw.clubs) {
        // Ids are optional and the ownership test dereferences this one.
        if (!club->id) fail("a drawn club badge has no id");
        cards::CardInfo info;
        info.isNew = !ownedBadgeIds.count(*club->id);
        info.club = club;
        out.push_back(std::move(info));
    }
    const cards::CardComparator comparator(cards::GridSort{cards::GridSortType::OVR, false});
    // Stable, so entries the comparator holds equal keep their draw order.
    std::stable_sort(out.begin(), out.end(), [&](const cards::CardInfo& a, const cards::CardInfo& b) {
        return comparator.compareCardInfos(a, b);
    });
    return out;
}

} // namespace zorv::packs
