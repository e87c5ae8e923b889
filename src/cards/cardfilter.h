/*
 * Wraps a predicate over a catalogue and a card in an object whose address is its identity. Static
 * accessors hand out the shared instances, and equality and the hash functor both work on that
 * address, so filters can key hash tables. Copying is disabled to keep each key unique.
 */
#pragma once

#include "cards/card.h"

#include <functional>
#include <vector>

namespace zorv::cards {

// A forward declaration is enough because only references to it appear here.
class CardDao;

// A named test over catalogue cards. Filters are keys of the packs' weight tables, so they are
// compared by identity: two filters with the same test are still different keys.
class CardFilter {
public:
    using Fun = std::function<bool(const CardDao&, const Card&)>;
    // An empty function is accepted here, but running the filter would then throw
    // std::bad_function_call.
    explicit CardFilter(Fun fun)
        : m_fun(std::move(fun)) {}
    // A copy would have a new address and so be a different key. This also rules out moves, so a
    // filter stays where it was built.
    CardFilter(const CardFilter&) = delete;
    // Assignment would swap the test under a key already in use.
    CardFilter& operator=(const CardFilter&) = delete;

    // Copying the returned function keeps the test but loses the filter's identity.
    const Fun& fun() const { return m_fun; }
    bool operator()(const CardDao& dao, const Card& card) const { return m_fun(dao, card); }
    // fcPro() == fcProSecond() is false although their tests are the same.
    bool operator==(const CardFilter& other) const { return this == &other; }

    // Both ends are inclusive: for 65 to 74, a 74 passes and a 75 fails. A minimum above the
    // maximum matches nothing. Unlike the rating filters, this ignores the ancient flag.
    static bool isOverallInRange(const Card& card, std::int64_t minimum, std::int64_t maximum) {
        return card.overall >= minimum && card.overall <= maximum;
    }

    // The shared filters, each made once on first use.
    static const CardFilter& grassroot();
    static const CardFilter& birthday();
    static const CardFilter& fantasy();
    static const CardFilter& thunderstruck();
    static const CardFilter& redMastery();
    static const CardFilter& blueMastery();
    static const CardFilter& yellowMastery();
    // The rated filters are nested: a card passing this one passes rated85 down to rated80 too.
    static const CardFilter& rated86();
    static const CardFilter& rated85();
    static const CardFilter& rated84();
    static const CardFilter& rated83();
    static const CardFilter& rated82();
    static const CardFilter& rated81();
    static const CardFilter& rated80();
    static const CardFilter& shapeshifters();
    static const CardFilter& attackingIcon();
    static const CardFilter& hero();
    static const CardFilter& heroClub();
    static const CardFilter& golazo();
    static const CardFilter& copaTott();
    static const CardFilter& euroTott();
    static const CardFilter& futties();
    static const CardFilter& euroMym();
    static const CardFilter& copaMym();
    static const CardFilter& versus();
    static const CardFilter& lib();
    static const CardFilter& libSuda();
    static const CardFilter& promo();
    static const CardFilter& motm();
    static const CardFilter& rttk();
    static const CardFilter& trailblazers();
    static const CardFilter& toty();
    // A superset of toty.
    static const CardFilter& totyAndHonourableMentions();
    static const CardFilter& rush();
    static const CardFilter& silver();
    static const CardFilter& gold();
    static const CardFilter& bronze();
    static const CardFilter& icon();
    static const CardFilter& otw();
    // Depends on the catalogue passed in, so a result should not be kept across
    // setDroppableInform.
    static const CardFilter& totwNotInform();
    static const CardFilter& defender();
    static const CardFilter& striker();
    static const CardFilter& goalkeeper();
    // Includes RW and LW, which attackingIcon also accepts for icons.
    static const CardFilter& midfielder();
    // Requires the ancient flag that the rating bands reject.
    static const CardFilter& ancientRegular();
    static const CardFilter& red();
    static const CardFilter& centurions();
    static const CardFilter& tripleThreat();
    // Starts at 61, so a 60 fails.
    static const CardFilter& sbcRewardAbove60();
    static const CardFilter& fcPro();
    static const CardFilter& radioactive();
    static const CardFilter& dynasties();
    static const CardFilter& totgs();
    static const CardFilter& immortals();
    static const CardFilter& dreamchasers();
    static const CardFilter& futureStars();
    static const CardFilter& futureStarsEvo();
    static const CardFilter& rttf();
    static const CardFilter& tots();
    static const CardFilter& totsChampions();
    static const CardFilter& totsLeague29();
    static const CardFilter& totsLeague7();
    static const CardFilter& totsLeague2();
    static const CardFilter& totsOtherLeagues();
    static const CardFilter& totsLeague3();
    // Also requires an overall of at least 75, unlike the other single-league filters.
    static const CardFilter& totsLeague11();
    static const CardFilter& totsLeague8();
    static const CardFilter& totsLeague31();
    static const CardFilter& totsLeague1();
    static const CardFilter& totsLeague5();
    static const CardFilter& totsInforms();
    static const CardFilter& totsChampionsLeague29();
    static const CardFilter& totsChampionsOtherLeagues();
    static const CardFilter& totsChampionsLeague7();
    static const CardFilter& totsChampionsLeague2();
    static const CardFilter& totsChampionsOtherLeaguesWide();
    static const CardFilter& totsChampionsLeague3();
    static const CardFilter& totsChampionsLeague11();
    static const CardFilter& totsChampionsLeague8();
    static const CardFilter& totsChampionsLeague31();
    static const CardFilter& totsChampionsLeague1();
    static const CardFilter& totsChampionsLeague5();
    static const CardFilter& totsChampionsInforms();
    static const CardFilter& gotg();
    static const CardFilter& euroPtg();
    static const CardFilter& copaPtg();
    static const CardFilter& trackStar();
    static const CardFilter& heroOriginPrime();
    static const CardFilter& fcProSecond();
    static const CardFilter& balon();
    static const CardFilter& globetrotters();
    static const CardFilter& succession();
    static const CardFilter& winterWildcard();
    static const CardFilter& numerofut();

    // All shared filters in declaration order.
    static std::vector<const CardFilter*> sharedFilters();

private:
    // Set by the constructor and not changed afterwards, so a key keeps its test.
    Fun m_fun;
};

// For unordered containers keyed by filter pointer. Hashing the address agrees with the default
// pointer equality, and the filter is never dereferenced.
struct CardFilterIdentityHash {
    size_t operator()(const CardFilter* filter) const { return std::hash<const CardFilter*>()(filter); }
};

} // namespace zorv::cards
