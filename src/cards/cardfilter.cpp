/*
 * Implements the shared card filters and the list that gathers them. Small helpers test a card's
 * kind, position, league and rating, and one macro turns a name and a boolean expression into a
 * static accessor that owns a single filter object. A caller takes a filter from its accessor and
 * runs it with a catalogue and a card. Nearly every test reads the card alone; totwNotInform also
 * asks the catalogue, so its answer can differ between catalogues. Filters overlap freely, so one
 * card may pass many of them.
 */
#include "cards/cardfilter.h"

#include "cards/carddao.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

namespace zorv::cards {

namespace {

using T = CardType;

// Scans the short list from front to back; an empty list matches no card. The braces at the call
// sites let one filter span several kinds without a chain of comparisons.
bool kindIn(const Card& card, std::initializer_list<CardType> kinds) {
    return std::find(kinds.begin(), kinds.end(), card.cardType) != kinds.end();
}

bool positionIn(const Card& card, std::initializer_list<const char*> positions) {
    // A card without a position fails every position test, and this check has to come before the
    // dereference in the loop.
    if (!card.position) return false;
    // The match is exact and case-sensitive against Latin-1 literals, so "CM" does not match "CAM"
    // or "cm".
    for (const char* p : positions)
        if (*card.position == QLatin1String(p)) return true;
    return false;
}

// Callers also negate this to mean every league except those listed. A league id nobody has listed
// therefore passes the negated filters by default.
bool leagueIn(const Card& card, std::initializer_list<std::int64_t> leagues) {
    return std::find(leagues.begin(), leagues.end(), card.leagueId) != leagues.end();
}

// Covers two kinds but not TOTS_CHAMPIONS, which isChampions tests. A card has one cardType, so
// the filters built on these two helpers never accept the same card.
bool isTots(const Card& card) {
    return kindIn(card, {T::TOTS_GOLD, T::TOTS_HIGHLIGHTS});
}
bool isChampions(const Card& card) {
    return card.cardType == T::TOTS_CHAMPIONS;
}
// The bound is inclusive and there is no upper limit. A card rated 84 that is not ancient passes
// for minimums 80 to 84 and fails for 85, while an ancient card fails whatever its rating.
bool ratedAtLeast(const Card& card, std::int64_t minimum) {
    return card.overall >= minimum && !card.ancient;
}

// An exclusion list: totsOtherLeagues and totsChampionsOtherLeaguesWide accept a card only when
// its league is not here. Leagues with a filter of their own, such as 29 or 7, are not listed, so
// their cards pass these wide filters too. Adding an id narrows both filters at once.
constexpr std::initializer_list<std::int64_t> kMinorLeagues = {9,   28,   30,   34,   36,   37,
                                                               317, 1003, 1014, 2149, 20001};

// Turns the built-in list into a set so that the filter does not scan a vector for every card.
const std::unordered_set<std::int64_t>& informSet() {
    // Filled on the first call and never refreshed. CardDao::setDroppableInform does not reach
    // this copy, so totsInforms keeps testing the built-in ids while totwNotInform follows the
    // catalogue's current ones. The begin and end calls must refer to the same vector, which holds
    // as long as the built-in function returns one lasting object.
    static const std::unordered_set<std::int64_t> ids(builtin::initialDroppableInforms().begin(),
                                                      builtin::initialDroppableInforms().end());
    return ids;
}

// The same scheme as informSet over a separate id list, read only by totsChampionsInforms.
const std::unordered_set<std::int64_t>& championsInformSet() {
    static const std::unordered_set<std::int64_t> ids(builtin::totsChampionsInforms().begin(),
                                                      builtin::totsChampionsInforms().end());
    return ids;
}

} // namespace

// Defines one accessor. The function-local static is built on the first call, safely even with
// several threads, and later calls return the same object, whose address serves as the filter's
// key. The body may use the names dao and card, and the void cast silences the unused-parameter
// warning where dao is not needed. Commas in a body must sit inside parentheses, as in the kindIn
// calls, because braces alone do not stop the preprocessor from splitting the argument.
#define ZORV_FILTER(name, body)                                                                              \
    const CardFilter& CardFilter::name() {                                                                   \
        static const CardFilter filter([](const CardDao& dao, const Card& card) -> bool {                    \
            (void)dao;                                                                                       \
            return body;                                                                                     \
        });                                                                                                  \
        return filter;                                                                                       \
    }

// Rating bands, most position filters and otw reject ancient cards, while filters that test only
// the kind accept them. The ancient flag is set when CardDao is built, so cards need to come from
// a built catalogue. Bronze, silver and gold split the other cards at 64/65 and 74/75, so each
// falls in exactly one. The two champions filters for other leagues exclude different ids: league
// 9 passes totsChampionsOtherLeagues but not the wide one, and league 12 the reverse.
ZORV_FILTER(grassroot, card.cardType == T::GRASSROOT)
ZORV_FILTER(birthday, card.cardType == T::BIRTHDAY)
ZORV_FILTER(fantasy, card.cardType == T::FANTASY)
ZORV_FILTER(thunderstruck, card.cardType == T::THUNDERSTRUCK)
ZORV_FILTER(redMastery, card.cardType == T::RED_MASTERY)
ZORV_FILTER(blueMastery, card.cardType == T::BLUE_MASTERY)
ZORV_FILTER(yellowMastery, card.cardType == T::YELLOW_MASTERY)
ZORV_FILTER(rated86, ratedAtLeast(card, 86))
ZORV_FILTER(rated85, ratedAtLeast(card, 85))
ZORV_FILTER(rated84, ratedAtLeast(card, 84))
ZORV_FILTER(rated83, ratedAtLeast(card, 83))
ZORV_FILTER(rated82, ratedAtLeast(card, 82))
ZORV_FILTER(rated81, ratedAtLeast(card, 81))
ZORV_FILTER(rated80, ratedAtLeast(card, 80))
ZORV_FILTER(shapeshifters, card.cardType == T::SHAPESHIFTERS)
ZORV_FILTER(attackingIcon, positionIn(card, {"RW", "LW", "ST"}) && isIcon(card.cardType))
ZORV_FILTER(hero, isHero(card.cardType))
ZORV_FILTER(heroClub, card.cardType == T::HERO_CLUB)
ZORV_FILTER(golazo, kindIn(card, {T::GOLAZO_ICON, T::GOLAZO_HERO}))
ZORV_FILTER(copaTott, card.cardType == T::COPA_TOTT)
ZORV_FILTER(euroTott, card.cardType == T::EURO_TOTT)
ZORV_FILTER(futties, kindIn(card, {T::FUTTIES, T::FUTTIES_ICON, T::FUTTIES_HEROES, T::FUTTIES_PREMIUM}))
ZORV_FILTER(euroMym, card.cardType == T::EURO_MYM)
ZORV_FILTER(copaMym, card.cardType == T::COPA_MYM)
ZORV_FILTER(versus, kindIn(card, {T::VERSUS_ICE, T::VERSUS_FIRE}))
ZORV_FILTER(lib, card.cardType == T::LIB)
ZORV_FILTER(libSuda, card.cardType == T::LIB_SUDA)
ZORV_FILTER(promo, isPromo(card.cardType))
ZORV_FILTER(motm, card.cardType == T::MOTM)
ZORV_FILTER(rttk, kindIn(card, {T::RTTK, T::CONFERENCE_RTTK, T::EURO_RTTK, T::WOMEN_RTTK}))
ZORV_FILTER(trailblazers, card.cardType == T::TRAILBLAZERS)
ZORV_FILTER(toty, card.cardType == T::TOTY)
ZORV_FILTER(totyAndHonourableMentions, kindIn(card, {T::TOTY, T::TOTY_HM}))
ZORV_FILTER(rush, card.cardType == T::RUSH)
ZORV_FILTER(silver, card.overall >= 65 && card.overall <= 74 && !card.ancient)
ZORV_FILTER(gold, card.overall >= 75 && !card.ancient)
ZORV_FILTER(bronze, card.overall <= 64 && !card.ancient)
ZORV_FILTER(icon, isIcon(card.cardType))
ZORV_FILTER(otw, card.cardType == T::OTW && !card.ancient)
ZORV_FILTER(totwNotInform, isTotw(card.cardType) && !dao.isDroppableInform(card.id))
ZORV_FILTER(defender, positionIn(card, {"RB", "CB", "LB"}) && !card.ancient)
ZORV_FILTER(striker, positionIn(card, {"ST"}) && !card.ancient)
ZORV_FILTER(goalkeeper, positionIn(card, {"GK"}) && !card.ancient)
ZORV_FILTER(midfielder, positionIn(card, {"CDM", "CM", "CAM", "RM", "LM", "RW", "LW"}) && !card.ancient)
ZORV_FILTER(ancientRegular, card.ancient&& isBasic(card.cardType))
ZORV_FILTER(red, isRed(card.cardType))
ZORV_FILTER(centurions, card.cardType == T::CENTURIONS)
ZORV_FILTER(tripleThreat, kindIn(card, {T::TRIPLE_THREAT, T::TRIPLE_THREAT_HERO}))
ZORV_FILTER(sbcRewardAbove60, card.usedInSBC&& card.overall >= 61)
ZORV_FILTER(fcPro, card.cardType == T::FC_PRO)
ZORV_FILTER(radioactive, card.cardType == T::RADIOACTIVE)
ZORV_FILTER(dynasties, kindIn(card, {T::DYNASTIES, T::DYNASTIES_ICON}))
ZORV_FILTER(totgs,
            kindIn(card, {T::TOTGS_UCL, T::TOTGS_UCL_WOMEN, T::TOTGS_EUROPA_LEAGUE, T::TOTGS_CONFERENCE}))
ZORV_FILTER(immortals, kindIn(card, {T::IMMORTALS_HERO, T::IMMORTALS_ICON}))
ZORV_FILTER(dreamchasers, kindIn(card, {T::DREAMCHASERS_UCL, T::DREAMCHASERS_UEL, T::DREAMCHASERS_UECL,
                                        T::DREAMCHASERS_UWCL}))
ZORV_FILTER(futureStars, card.cardType == T::FUTURE_STARS)
ZORV_FILTER(futureStarsEvo, card.cardType == T::FUTURE_STARS_EVO)
ZORV_FILTER(rttf, kindIn(card, {T::RTTF, T::RTTF_CONFERENCE, T::RTTF_EUROPA, T::RTTF_WOMEN}))
ZORV_FILTER(tots, isTots(card))
ZORV_FILTER(totsChampions, isChampions(card))
ZORV_FILTER(totsLeague29, isTots(card) && card.leagueId == 29)
ZORV_FILTER(totsLeague7, isTots(card) && card.leagueId == 7)
ZORV_FILTER(totsLeague2, isTots(card) && leagueIn(card, {2, 2222}))
ZORV_FILTER(totsOtherLeagues, isTots(card) && !leagueIn(card, kMinorLeagues))
ZORV_FILTER(totsLeague3, isTots(card) && card.leagueId == 3)
ZORV_FILTER(totsLeague11, isTots(card) && leagueIn(card, {11, 2221}) && card.overall >= 75)
ZORV_FILTER(totsLeague8, isTots(card) && card.leagueId == 8)
ZORV_FILTER(totsLeague31, isTots(card) && card.leagueId == 31)
ZORV_FILTER(totsLeague1, isTots(card) && leagueIn(card, {1, 2216}))
ZORV_FILTER(totsLeague5, isTots(card) && leagueIn(card, {5, 2218}))
ZORV_FILTER(totsInforms, isTots(card) && informSet().count(card.id) != 0)
ZORV_FILTER(totsChampionsLeague29, isChampions(card) && card.leagueId == 29)
ZORV_FILTER(totsChampionsOtherLeagues,
            isChampions(card) && !leagueIn(card, {12, 14, 15, 16, 20, 21, 27, 40, 318, 2236}))
ZORV_FILTER(totsChampionsLeague7, isChampions(card) && card.leagueId == 7)
ZORV_FILTER(totsChampionsLeague2, isChampions(card) && leagueIn(card, {2, 2222}))
ZORV_FILTER(totsChampionsOtherLeaguesWide, isChampions(card) && !leagueIn(card, kMinorLeagues))
ZORV_FILTER(totsChampionsLeague3, isChampions(card) && card.leagueId == 3)
ZORV_FILTER(totsChampionsLeague11, isChampions(card) && leagueIn(card, {11, 2221}) && card.overall >= 75)
ZORV_FILTER(totsChampionsLeague8, isChampions(card) && card.leagueId == 8)
ZORV_FILTER(totsChampionsLeague31, isChampions(card) && card.leagueId == 31)
ZORV_FILTER(totsChampionsLeague1, isChampions(card) && leagueIn(card, {1, 2216}))
ZORV_FILTER(totsChampionsLeague5, isChampions(card) && leagueIn(card, {5, 2218}))
ZORV_FILTER(totsChampionsInforms, isChampions(card) && championsInformSet().count(card.id) != 0)
ZORV_FILTER(gotg, kindIn(card, {T::HERO_GOTG, T::ICON_GOTG}))
ZORV_FILTER(euroPtg, card.cardType == T::EURO_PTG)
ZORV_FILTER(copaPtg, card.cardType == T::COPA_PTG)
ZORV_FILTER(trackStar, card.cardType == T::TRACK_STAR)
ZORV_FILTER(heroOriginPrime, kindIn(card, {T::HERO_ORIGIN, T::HERO_PRIME}))
ZORV_FILTER(fcProSecond, card.cardType == T::FC_PRO)
ZORV_FILTER(balon, card.cardType == T::BALON)
ZORV_FILTER(globetrotters, card.cardType == T::GLOBETROTTERS)
ZORV_FILTER(succession, kindIn(card, {T::SUCCESSION, T::SUCCESSION_HERO}))
ZORV_FILTER(winterWildcard, kindIn(card, {T::WINTER_WILDCARD, T::WINTER_WILDCARD_HERO}))
ZORV_FILTER(numerofut, card.cardType == T::NUMEROFUT)

#undef ZORV_FILTER

std::vector<const CardFilter*> CardFilter::sharedFilters() {
    // Calling each accessor here builds any filter not yet used. The pointers refer to static
    // objects, so they stay valid until program exit and must not be deleted; the vector itself is
    // new on each call. The list is kept by hand: a new filter needs a declaration, a ZORV_FILTER
    // line and an entry here, and forgetting the entry still compiles. fcPro and fcProSecond both
    // appear, since equal tests remain separate keys.
    return {&grassroot(),
            &birthday(),
            &fantasy(),
            &thunderstruck(),
            &redMastery(),
            &blueMastery(),
            &yellowMastery(),
            &rated86(),
            &rated85(),
            &rated84(),
            &rated83(),
            &rated82(),
            &rated81(),
            &rated80(),
            &shapeshifters(),
            &attackingIcon(),
            &hero(),
            &heroClub(),
            &golazo(),
            &copaTott(),
            &euroTott(),
            &futties(),
            &euroMym(),
            &copaMym(),
            &versus(),
            &lib(),
            &libSuda(),
            &promo(),
            &motm(),
            &rttk(),
            &trailblazers(),
            &toty(),
            &totyAndHonourableMentions(),
            &rush(),
            &silver(),
            &gold(),
            &bronze(),
            &icon(),
            &otw(),
            &totwNotInform(),
            &defender(),
            &striker(),
            &goalkeeper(),
            &midfielder(),
            &ancientRegular(),
            &red(),
            &centurions(),
            &tripleThreat(),
            &sbcRewardAbove60(),
            &fcPro(),
            &radioactive(),
            &dynasties(),
            &totgs(),
            &immortals(),
            &dreamchasers(),
            &futureStars(),
            &futureStarsEvo(),
            &rttf(),
            &tots(),
            &totsChampions(),
            &totsLeague29(),
            &totsLeague7(),
            &totsLeague2(),
            &totsOtherLeagues(),
            &totsLeague3(),
            &totsLeague11(),
            &totsLeague8(),
            &totsLeague31(),
            &totsLeague1(),
            &totsLeague5(),
            &totsInforms(),
            &totsChampionsLeague29(),
            &totsChampionsOtherLeagues(),
            &totsChampionsLeague7(),
            &totsChampionsLeague2(),
            &totsChampionsOtherLeaguesWide(),
            &totsChampionsLeague3(),
            &totsChampionsLeague11(),
            &totsChampionsLeague8(),
            &totsChampionsLeague31(),
            &totsChampionsLeague1(),
            &totsChampionsLeague5(),
            &totsChampionsInforms(),
            &gotg(),
            &euroPtg(),
            &copaPtg(),
            &trackStar(),
            &heroOriginPrime(),
            &fcProSecond(),
            &balon(),
            &globetrotters(),
            &succession(),
            &winterWildcard(),
            &numerofut()};
}

} // namespace zorv::cards
