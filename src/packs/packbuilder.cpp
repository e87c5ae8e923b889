/*
 * Assembles a catalogue pack through chained calls and releases it from build() once its numbers
 * agree. The constructor fills in the base data and a card count by pack type; the slot setters
 * then enter filters with counts, and the restrictions add further filters that take no slot. Most
 * rules that span several settings wait for build(), so the setters can come in nearly free order.
 * All setters reach the pack through live(), which stops once build() has given it away.
 */
#include "packs/packbuilder.h"

#include "base/fatal.h"
#include "cards/carddao.h"

#include <string>

namespace zorv::packs {

using base::fatalStop;
using base::require;
using cards::Card;
using cards::CardDao;
using cards::CardFilter;

namespace {

// Used for the stop messages; a pack without a code shows up there as empty text.
std::string codeOf(const Pack& pack) {
    return pack.code.value_or(QString()).toStdString();
}

// Every call makes a new filter, owned by whoever holds the returned pointer. As filters are
// compared by identity, two filters with the same test are still different ones.
CardFilterPtr makeFilter(CardFilter::Fun fun) {
    return std::make_shared<const CardFilter>(std::move(fun));
}

// A statistic of 70 or more on an outfield card.
CardFilterPtr stat70(cards::Stat stat) {
    // A card lacking the statistic fails, and so does a goalkeeper whatever the value. A value of
    // 70 passes, 69 does not. The statistic is captured by value, so the filter can outlive this
    // call.
    return makeFilter([stat](const CardDao&, const Card& card) {
        const auto value = card.vals.get(stat);
        return value && *value >= 70 && !card.isGoalkeeper();
    });
}

int sum(const CardContent& content) {
    int total = 0;
    for (const auto& [filter, n] : content)
        total += n;
    return total;
}

int sum(const BadgeContent& content) {
    int total = 0;
    for (const auto& [filter, n] : content)
        total += n;
    return total;
}

} // namespace

PackBuilder::PackBuilder(PackType packType, const QString& code, const QString& name, const QString& fileName,
                         qint64 price, std::optional<PackSubType> packSubType, bool hidden, ShieldPtr shield,
                         int rares, std::vector<ChanceOddsPtr> chancesList)
    : m_pack(std::make_shared<Pack>()) {
    Pack& p = *m_pack;
    p.packType = packType;
    p.code = code;
    p.name = name;
    // Zero is allowed, and adPack() even demands it.
    if (price < 0) fatalStop("Pack " + code.toStdString() + " has a negative price");
    p.price = price;
    p.rares = rares;
    // The three containers are created empty here because the setters and build() dereference them
    // without a test.
    p.cardFilters.emplace();
    p.packContent.emplace();
    p.packBadgeContent.emplace();
    p.fileName = fileName;
    p.packSubType = packSubType;
    p.hidden = hidden;
    p.shield = std::move(shield);
    // Replaces the ONLY_MEN default of Pack, so a built pack draws from both genders unless
    // onlyMen() or onlyWomen() is called.
    p.genderOption = GenderOption::BOTH_GENDERS;
    // An empty list still counts as set: getChancesList then returns no rows instead of stopping,
    // while chancesForDisplay stops on fewer than five.
    p.setChancesList(std::move(chancesList));
    // These counts are starting values that cardCount() can replace, except for a player pick,
    // whose count build() works out from its slots. A type without a case here would keep an empty
    // count, and build() stops on that.
    switch (packType) {
    case PackType::PACK:
        p.cardCount = defaultCardCount;
        break;
    case PackType::SCRATCH:
        p.cardCount = 4;
        break;
    case PackType::CASE:
    case PackType::PACK16:
        p.cardCount = 1;
        break;
    case PackType::LLAMA:
        p.cardCount = 3;
        break;
    case PackType::PLAYER_PICK:
        p.cardCount = 5;
        break;
    }
}

// The pointer is null after build(), so a builder kept and used again stops here instead of
// changing a finished pack.
Pack& PackBuilder::live() {
    require(m_pack != nullptr, "PackBuilder used after build");
    return *m_pack;
}

PackBuilder& PackBuilder::content(const CardFilter& filter, int n) {
    Pack& p = live();
    if (n < 0) fatalStop("Pack " + codeOf(p) + " has a negative slot count");
    // The key is the address of the filter, so two calls meet in one entry only when they pass the
    // same object, and that object must outlive the pack. A count of 0 is accepted and still
    // creates an entry.
    p.packContent->set(&filter, n);
    return *this;
}

PackBuilder& PackBuilder::badgeContent(const BadgeFilter& filter, int n) {
    Pack& p = live();
    if (n < 0) fatalStop("Pack " + codeOf(p) + " has a negative badge count");
    // Badge slots live in their own table, but outside player picks build() adds them to the card
    // slots when it checks the card count.
    p.packBadgeContent->set(&filter, n);
    return *this;
}

PackBuilder& PackBuilder::restrict(CardFilterPtr filter) {
    // Restrictions pile up in call order and the pack shares ownership of them. They add nothing
    // to the slot sum: gold(3) with nation(1) still fills 3 slots.
    live().cardFilters->push_back(std::move(filter));
    return *this;
}

// Like the named slot setters that follow, this passes one shared filter to content(), which
// checks the count. Shared filters live for the whole run, so their addresses stay valid as keys.
PackBuilder& PackBuilder::gold(int n) {
    return content(CardFilter::gold(), n);
}

PackBuilder& PackBuilder::silver(int n) {
    return content(CardFilter::silver(), n);
}

PackBuilder& PackBuilder::bronze(int n) {
    return content(CardFilter::bronze(), n);
}

PackBuilder& PackBuilder::shapeshifters(int n) {
    return content(CardFilter::shapeshifters(), n);
}

PackBuilder& PackBuilder::gotg(int n) {
    return content(CardFilter::gotg(), n);
}

PackBuilder& PackBuilder::copaTott(int n) {
    return content(CardFilter::copaTott(), n);
}

PackBuilder& PackBuilder::euroTott(int n) {
    return content(CardFilter::euroTott(), n);
}

PackBuilder& PackBuilder::copaPtg(int n) {
    return content(CardFilter::copaPtg(), n);
}

PackBuilder& PackBuilder::euroPtg(int n) {
    return content(CardFilter::euroPtg(), n);
}

// The filter here is the Wide one for other leagues; totsRest uses a different filter and
// therefore fills a separate entry.
PackBuilder& PackBuilder::totsChampionsRest(int n) {
    return content(CardFilter::totsChampionsOtherLeaguesWide(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague1(int n) {
    return content(CardFilter::totsChampionsLeague1(), n);
}

PackBuilder& PackBuilder::totsLeague1(int n) {
    return content(CardFilter::totsLeague1(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague2(int n) {
    return content(CardFilter::totsChampionsLeague2(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague3(int n) {
    return content(CardFilter::totsChampionsLeague3(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague5(int n) {
    return content(CardFilter::totsChampionsLeague5(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague11(int n) {
    return content(CardFilter::totsChampionsLeague11(), n);
}

PackBuilder& PackBuilder::icons(int n) {
    return content(CardFilter::icon(), n);
}

PackBuilder& PackBuilder::otw(int n) {
    return content(CardFilter::otw(), n);
}

// The filter has another name than the method. To give these slots an additional chance, pass
// CardFilter::totwNotInform() itself, since only the same object meets this entry.
PackBuilder& PackBuilder::oldInforms(int n) {
    return content(CardFilter::totwNotInform(), n);
}

PackBuilder& PackBuilder::ancientBasic(int n) {
    return content(CardFilter::ancientRegular(), n);
}

PackBuilder& PackBuilder::rttf(int n) {
    return content(CardFilter::rttf(), n);
}

PackBuilder& PackBuilder::futureStars(int n) {
    return content(CardFilter::futureStars(), n);
}

PackBuilder& PackBuilder::birthday(int n) {
    return content(CardFilter::birthday(), n);
}

PackBuilder& PackBuilder::dreamchasers(int n) {
    return content(CardFilter::dreamchasers(), n);
}

PackBuilder& PackBuilder::immortals(int n) {
    return content(CardFilter::immortals(), n);
}

PackBuilder& PackBuilder::grassroot(int n) {
    return content(CardFilter::grassroot(), n);
}

PackBuilder& PackBuilder::fantasy(int n) {
    return content(CardFilter::fantasy(), n);
}

PackBuilder& PackBuilder::futureStarsEvo(int n) {
    return content(CardFilter::futureStarsEvo(), n);
}

PackBuilder& PackBuilder::rttk(int n) {
    return content(CardFilter::rttk(), n);
}

PackBuilder& PackBuilder::toty(int n) {
    return content(CardFilter::toty(), n);
}

PackBuilder& PackBuilder::totsLeague29(int n) {
    return content(CardFilter::totsLeague29(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague29(int n) {
    return content(CardFilter::totsChampionsLeague29(), n);
}

PackBuilder& PackBuilder::totsLeague31(int n) {
    return content(CardFilter::totsLeague31(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague31(int n) {
    return content(CardFilter::totsChampionsLeague31(), n);
}

PackBuilder& PackBuilder::totsLeague2(int n) {
    return content(CardFilter::totsLeague2(), n);
}

PackBuilder& PackBuilder::totsLeague8(int n) {
    return content(CardFilter::totsLeague8(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague8(int n) {
    return content(CardFilter::totsChampionsLeague8(), n);
}

PackBuilder& PackBuilder::totsLeague7(int n) {
    return content(CardFilter::totsLeague7(), n);
}

PackBuilder& PackBuilder::totsLeague3(int n) {
    return content(CardFilter::totsLeague3(), n);
}

PackBuilder& PackBuilder::tots(int n) {
    return content(CardFilter::tots(), n);
}

PackBuilder& PackBuilder::redKinds(int n) {
    return content(CardFilter::red(), n);
}

PackBuilder& PackBuilder::heroClub(int n) {
    return content(CardFilter::heroClub(), n);
}

PackBuilder& PackBuilder::motm(int n) {
    return content(CardFilter::motm(), n);
}

PackBuilder& PackBuilder::promo(int n) {
    return content(CardFilter::promo(), n);
}

PackBuilder& PackBuilder::libSuda(int n) {
    return content(CardFilter::libSuda(), n);
}

PackBuilder& PackBuilder::lib(int n) {
    return content(CardFilter::lib(), n);
}

PackBuilder& PackBuilder::totsLeague5(int n) {
    return content(CardFilter::totsLeague5(), n);
}

PackBuilder& PackBuilder::totsLeague11(int n) {
    return content(CardFilter::totsLeague11(), n);
}

// Fills the entry of totsInforms, while totsChampionsSelected below fills that of
// totsChampionsInforms; the two counts are kept apart and both add to the slot sum.
PackBuilder& PackBuilder::totsSelected(int n) {
    return content(CardFilter::totsInforms(), n);
}

PackBuilder& PackBuilder::totsChampionsSelected(int n) {
    return content(CardFilter::totsChampionsInforms(), n);
}

PackBuilder& PackBuilder::totsChampionsLeague7(int n) {
    return content(CardFilter::totsChampionsLeague7(), n);
}

PackBuilder& PackBuilder::totsRest(int n) {
    return content(CardFilter::totsOtherLeagues(), n);
}

PackBuilder& PackBuilder::attackingIcons(int n) {
    return content(CardFilter::attackingIcon(), n);
}

PackBuilder& PackBuilder::futties(int n) {
    return content(CardFilter::futties(), n);
}

PackBuilder& PackBuilder::euroMym(int n) {
    return content(CardFilter::euroMym(), n);
}

PackBuilder& PackBuilder::copaMym(int n) {
    return content(CardFilter::copaMym(), n);
}

PackBuilder& PackBuilder::trailblazers(int n) {
    return content(CardFilter::trailblazers(), n);
}

PackBuilder& PackBuilder::trackStar(int n) {
    return content(CardFilter::trackStar(), n);
}

PackBuilder& PackBuilder::fcPro(int n) {
    return content(CardFilter::fcPro(), n);
}

PackBuilder& PackBuilder::balon(int n) {
    return content(CardFilter::balon(), n);
}

PackBuilder& PackBuilder::heroes(int n) {
    return content(CardFilter::hero(), n);
}

PackBuilder& PackBuilder::centurions(int n) {
    return content(CardFilter::centurions(), n);
}

PackBuilder& PackBuilder::dynasties(int n) {
    return content(CardFilter::dynasties(), n);
}

PackBuilder& PackBuilder::radioactive(int n) {
    return content(CardFilter::radioactive(), n);
}

PackBuilder& PackBuilder::winterWildcard(int n) {
    return content(CardFilter::winterWildcard(), n);
}

PackBuilder& PackBuilder::tripleThreat(int n) {
    return content(CardFilter::tripleThreat(), n);
}

PackBuilder& PackBuilder::versus(int n) {
    return content(CardFilter::versus(), n);
}

// This combined filter is a different key from the one toty() uses, so a pack calling both gets
// two entries whose counts add up.
PackBuilder& PackBuilder::totyWithHonourable(int n) {
    return content(CardFilter::totyAndHonourableMentions(), n);
}

PackBuilder& PackBuilder::thunderstruck(int n) {
    return content(CardFilter::thunderstruck(), n);
}

PackBuilder& PackBuilder::totgs(int n) {
    return content(CardFilter::totgs(), n);
}

PackBuilder& PackBuilder::fcPro2(int n) {
    return content(CardFilter::fcProSecond(), n);
}

PackBuilder& PackBuilder::golazo(int n) {
    return content(CardFilter::golazo(), n);
}

PackBuilder& PackBuilder::usedInSbc(int n) {
    return content(CardFilter::sbcRewardAbove60(), n);
}

// The min setters with a number in their name add slots, unlike minOverall, which only restricts:
// min86(2) takes 2 slots, minOverall(86) takes none.
PackBuilder& PackBuilder::min86(int n) {
    return content(CardFilter::rated86(), n);
}

PackBuilder& PackBuilder::min84(int n) {
    return content(CardFilter::rated84(), n);
}

PackBuilder& PackBuilder::min85(int n) {
    return content(CardFilter::rated85(), n);
}

PackBuilder& PackBuilder::min83(int n) {
    return content(CardFilter::rated83(), n);
}

PackBuilder& PackBuilder::min82(int n) {
    return content(CardFilter::rated82(), n);
}

PackBuilder& PackBuilder::min81(int n) {
    return content(CardFilter::rated81(), n);
}

PackBuilder& PackBuilder::min80(int n) {
    return content(CardFilter::rated80(), n);
}

PackBuilder& PackBuilder::heroOrigin(int n) {
    return content(CardFilter::heroOriginPrime(), n);
}

PackBuilder& PackBuilder::rush(int n) {
    return content(CardFilter::rush(), n);
}

PackBuilder& PackBuilder::redMastery(int n) {
    return content(CardFilter::redMastery(), n);
}

PackBuilder& PackBuilder::blueMastery(int n) {
    return content(CardFilter::blueMastery(), n);
}

PackBuilder& PackBuilder::yellowMastery(int n) {
    return content(CardFilter::yellowMastery(), n);
}

PackBuilder& PackBuilder::succession(int n) {
    return content(CardFilter::succession(), n);
}

PackBuilder& PackBuilder::numerofut(int n) {
    return content(CardFilter::numerofut(), n);
}

PackBuilder& PackBuilder::globetrotters(int n) {
    return content(CardFilter::globetrotters(), n);
}

PackBuilder& PackBuilder::totsChampions(int n) {
    return content(CardFilter::totsChampions(), n);
}

// Accepts every club, including one without a rarity, which the three rarity setters below never
// match.
PackBuilder& PackBuilder::badges(int n) {
    return badgeContent(BadgeFilter::anyClub(), n);
}
PackBuilder& PackBuilder::badgesRarity2to3(int n) {
    return badgeContent(BadgeFilter::midRarity(), n);
}
PackBuilder& PackBuilder::badgesRarityAbove3(int n) {
    return badgeContent(BadgeFilter::lowRarity(), n);
}
// Covers rarity 0 and 1, so together with the two setters above each non-negative rarity belongs
// to exactly one of the three.
PackBuilder& PackBuilder::badgesRarityBelow2(int n) {
    return badgeContent(BadgeFilter::topRarity(), n);
}

// The id is captured by value and the filter is owned by the pack, so nothing has to be kept alive
// by the caller.
PackBuilder& PackBuilder::nation(std::int64_t nationId) {
    return restrict(
        makeFilter([nationId](const CardDao&, const Card& card) { return card.nationId == nationId; }));
}
PackBuilder& PackBuilder::league(std::int64_t leagueId) {
    return restrict(
        makeFilter([leagueId](const CardDao&, const Card& card) { return card.leagueId == leagueId; }));
}
// The handle put in the list does not own the filter, so destroying the pack leaves the shared
// filter in place.
PackBuilder& PackBuilder::onlyGoalkeepers() {
    return restrict(sharedFilter(CardFilter::goalkeeper()));
}
PackBuilder& PackBuilder::onlyMidfielders() {
    return restrict(sharedFilter(CardFilter::midfielder()));
}
PackBuilder& PackBuilder::onlyStrikers() {
    return restrict(sharedFilter(CardFilter::striker()));
}
PackBuilder& PackBuilder::onlyDefenders() {
    return restrict(sharedFilter(CardFilter::defender()));
}
// Goalkeepers fail this test as they do the other three built on stat70, so combined with
// onlyGoalkeepers() no card can meet both.
PackBuilder& PackBuilder::physical70() {
    return restrict(stat70(cards::Stat::Physical));
}
PackBuilder& PackBuilder::dribbling70() {
    return restrict(stat70(cards::Stat::Dribbling));
}
PackBuilder& PackBuilder::shooting70() {
    return restrict(stat70(cards::Stat::Shooting));
}
PackBuilder& PackBuilder::pace70() {
    return restrict(stat70(cards::Stat::Pace));
}
// Both ends are included: overallRange(80, 85) accepts 80 and 85. With low above high no card
// passes. The rating tested is that of the catalogue card.
PackBuilder& PackBuilder::overallRange(int low, int high) {
    return restrict(makeFilter([low, high](const CardDao&, const Card& card) {
        return card.overall >= low && card.overall <= high;
    }));
}
PackBuilder& PackBuilder::minOverall(int low) {
    // The range needs an upper end, so minOverall(85) accepts ratings from 85 to 1000.
    return overallRange(low, 1000);
}

// The number is not compared with the slots until build(), so this may come before or after the
// slot setters. For a player pick build() overwrites it.
PackBuilder& PackBuilder::cardCount(int n) {
    live().cardCount = n;
    return *this;
}

// A later call replaces both values. Whether the pack holds that many cards is tested in build(),
// because the card count can still change: guaranteed(85, 2) on a case of one card stops there.
PackBuilder& PackBuilder::guaranteed(int overall, int count) {
    Pack& p = live();
    if (count < 0) fatalStop("Pack " + codeOf(p) + " guarantees a negative number of cards");
    p.guaranteedOverall = overall;
    p.guaranteedOverallCnt = count;
    return *this;
}

// Takes no slot of its own; build() adds the filter to the slot table with 0 when it has no entry
// yet. A second call replaces the first.
PackBuilder& PackBuilder::additionalChance(float probability, const CardFilter& filter) {
    Pack& p = live();
    p.additionalChance = probability;
    p.additionalChanceCardFilter = sharedFilter(filter);
    return *this;
}

PackBuilder& PackBuilder::additionalBadgeChance(float probability, const BadgeFilter& filter) {
    Pack& p = live();
    p.additionalBadgeChance = probability;
    // Only the address is kept, so the filter must live as long as the pack, as the shared badge
    // filters do.
    p.additionalChanceBadgeFilter = &filter;
    return *this;
}

// Each position change takes one slot of the pack: a scratch pack of 4 is filled by silver(3) and
// posChanges(1).
PackBuilder& PackBuilder::posChanges(int n) {
    live().posChanges = n;
    return *this;
}

// The pack has room for one such filter, so a later call replaces it. While one is set, build()
// counts exactly one slot for it. The equal-chance flag is left as it is.
PackBuilder& PackBuilder::withUndroppable(const CardFilter& filter) {
    live().withUndroppableCardFilter = sharedFilter(filter);
    return *this;
}

PackBuilder& PackBuilder::withUndroppableEqualChance(const CardFilter& filter) {
    Pack& p = live();
    p.withUndroppableCardFilter = sharedFilter(filter);
    p.withUndroppableCardFilterEqualChance = true;
    return *this;
}

// Sets the flag alone; the values from guaranteed() stay, and build() still checks their count
// against the card count.
PackBuilder& PackBuilder::dontHaveGuaranteed() {
    live().dontHaveGuaranteed = true;
    return *this;
}

// The last of the three gender calls decides, as each overwrites the same option.
PackBuilder& PackBuilder::onlyWomen() {
    live().genderOption = GenderOption::ONLY_WOMEN;
    return *this;
}
PackBuilder& PackBuilder::onlyMen() {
    live().genderOption = GenderOption::ONLY_MEN;
    return *this;
}
PackBuilder& PackBuilder::bothGenders() {
    live().genderOption = GenderOption::BOTH_GENDERS;
    return *this;
}

PackBuilder& PackBuilder::adPack() {
    Pack& p = live();
    // Testing for a price first keeps the dereference on the next line valid. No setter changes
    // the price after construction, so checking it at this call is enough.
    if (!p.price) fatalStop("adsPack without price: " + codeOf(p));
    if (*p.price != 0) fatalStop("adsPack price != 0");
    p.adPack = true;
    return *this;
}

PackBuilder& PackBuilder::instaPack() {
    live().instaPack = true;
    return *this;
}

PackPtr PackBuilder::build() {
    Pack& p = live();
    // The sums are taken before the additional-chance filters enter the tables further down; those
    // come in with 0 and would not change them.
    const int cardSlots = sum(*p.packContent);
    const int badgeSlots = sum(*p.packBadgeContent);
    const int undroppable = p.withUndroppableCardFilter ? 1 : 0;
    if (p.isPlayerPick()) {
        // A pick counts its card slots and the undroppable one, not badges or position changes.
        // With gold(3) and an undroppable filter it offers 4 cards, and 4 becomes the card count.
        const int offered = cardSlots + undroppable;
        if (offered < 2 || offered > 5) {
            fatalStop("Player pick " + codeOf(p) + " offers " + std::to_string(offered) +
                      " cards; a pick offers 2 to 5");
        }
        p.cardCount = offered;
    } else {
        if (!p.cardCount) fatalStop("Pack " + codeOf(p) + " has no card count");
        // All four sources must add up exactly: a scratch pack of 4 passes with gold(2), badges(1)
        // and posChanges(1), while 3 or 5 slots stop.
        const int slots = cardSlots + badgeSlots + p.posChanges + undroppable;
        if (slots != *p.cardCount) {
            fatalStop("Pack " + codeOf(p) + " slots add up to " + std::to_string(slots) + ", card count is " +
                      std::to_string(*p.cardCount));
        }
    }
    // This has to follow the branch above, since a player pick gets its final card count only
    // there.
    if (p.guaranteedOverallCnt > *p.cardCount) {
        fatalStop("Pack " + codeOf(p) + " guarantees more cards than it holds");
    }
    // The entry with 0 makes the filter known to the slot table without reserving a card. The
    // contains test protects a filter that already has slots, whose count would otherwise be set
    // to 0. The pack keeps its own handle on the filter, so the raw key stays valid.
    if (p.additionalChanceCardFilter && !p.packContent->contains(p.additionalChanceCardFilter.get())) {
        p.packContent->set(p.additionalChanceCardFilter.get(), 0);
    }
    if (p.additionalChanceBadgeFilter && !p.packBadgeContent->contains(p.additionalChanceBadgeFilter)) {
        p.packBadgeContent->set(p.additionalChanceBadgeFilter, 0);
    }
    // The explicit move empties m_pack, which live() relies on; returning a copy of the pointer
    // would let the builder go on changing a pack already in use.
    return std::move(m_pack);
}

} // namespace zorv::packs
