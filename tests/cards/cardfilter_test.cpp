/*
 * Checks which cards the shared filters of CardFilter accept, and that these filters can serve as
 * lookup keys. A filter is called with a CardDao and a card, since an answer can depend on lists
 * the dao holds. The first test runs a table of boundary cases against a dao built from empty
 * lists, the second changes the dao's inform list between two calls, and the third compares
 * filters by address, by equality and as map keys.
 */
#include "cards/carddao.h"
#include "cards/cardfilter.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_map>

namespace zorv::cards {
namespace {

using test::makeCard;
using T = CardType;

// One row of the table below. The filter is held by reference, so it must outlive the row; the
// text is printed when the row fails.
struct Case {
    const char* what;
    const CardFilter& filter;
    CardPtr card;
    bool expected;
};

// Writes the three fields into the card it was given and hands the same pointer back, so the call
// can wrap makeCard inside a table row. Flags left out are set to false, whatever they were
// before.
CardPtr with(CardPtr card, std::int64_t leagueId, bool ancient = false, bool usedInSBC = false) {
    card->leagueId = leagueId;
    card->ancient = ancient;
    card->usedInSBC = usedInSBC;
    return card;
}

TEST(CardFilter, EdgeCases) {
    const CardDao dao({}, {}, {}, {});
    // A card without a position must fail the position filters rather than match by default; two
    // rows share this one.
    auto noPosition = makeCard(9, T::RARE_GOLD, 80);
    noPosition->position.reset();
    const Case cases[] = {
        {"80 passes rated80", CardFilter::rated80(), makeCard(1, T::RARE_GOLD, 80), true},
        {"80 fails rated81", CardFilter::rated81(), makeCard(1, T::RARE_GOLD, 80), false},
        {"ancient 90 fails rated80", CardFilter::rated80(), with(makeCard(1, T::RARE_GOLD, 90), 1, true),
         false},
        {"64 bronze", CardFilter::bronze(), makeCard(1, T::RARE_BRONZE, 64), true},
        {"65 silver", CardFilter::silver(), makeCard(1, T::RARE_SILVER, 65), true},
        {"74 silver", CardFilter::silver(), makeCard(1, T::RARE_SILVER, 74), true},
        {"75 not silver", CardFilter::silver(), makeCard(1, T::RARE_GOLD, 75), false},
        {"75 gold", CardFilter::gold(), makeCard(1, T::RARE_GOLD, 75), true},
        {"icon CF", CardFilter::attackingIcon(), makeCard(1, T::LEGEND, 90, 1, 1, "CF"), false},
        {"icon LM", CardFilter::attackingIcon(), makeCard(1, T::LEGEND, 90, 1, 1, "LM"), false},
        {"icon LW", CardFilter::attackingIcon(), makeCard(1, T::LEGEND, 90, 1, 1, "LW"), true},
        {"no position", CardFilter::goalkeeper(), noPosition, false},
        {"no position defender", CardFilter::defender(), noPosition, false},
        {"midfielder RW", CardFilter::midfielder(), makeCard(1, T::RARE_GOLD, 80, 1, 1, "RW"), true},
        {"RB kind", CardFilter::totwNotInform(), makeCard(1, T::RB, 80), true},
        {"tots 2222", CardFilter::totsLeague2(), with(makeCard(1, T::TOTS_HIGHLIGHTS, 90), 2222), true},
        {"tots 11 at 74", CardFilter::totsLeague11(), with(makeCard(1, T::TOTS_GOLD, 74), 11), false},
        {"tots 2221 at 75", CardFilter::totsLeague11(), with(makeCard(1, T::TOTS_GOLD, 75), 2221), true},
        {"champions 14 narrow", CardFilter::totsChampionsOtherLeagues(),
         with(makeCard(1, T::TOTS_CHAMPIONS, 90), 14), false},
        {"champions 14 wide", CardFilter::totsChampionsOtherLeaguesWide(),
         with(makeCard(1, T::TOTS_CHAMPIONS, 90), 14), true},
        {"tots minor league", CardFilter::totsOtherLeagues(), with(makeCard(1, T::TOTS_GOLD, 90), 317),
         false},
        {"sbc 61", CardFilter::sbcRewardAbove60(), with(makeCard(1, T::SBC, 61), 1, false, true), true},
        {"sbc 60", CardFilter::sbcRewardAbove60(), with(makeCard(1, T::SBC, 60), 1, false, true), false},
        {"inform id", CardFilter::totsInforms(), makeCard(323154, T::TOTS_GOLD, 90), true},
        {"non-inform id", CardFilter::totsInforms(), makeCard(323155, T::TOTS_GOLD, 90), false},
        {"champions inform", CardFilter::totsChampionsInforms(), makeCard(326849, T::TOTS_CHAMPIONS, 95),
         true},
        {"ancient regular", CardFilter::ancientRegular(), with(makeCard(1, T::NONRARE_GOLD, 80), 1, true),
         true},
        {"otw ancient", CardFilter::otw(), with(makeCard(1, T::OTW, 80), 1, true), false},
        {"red plus", CardFilter::red(), makeCard(1, T::RED_GOLD_PLUS, 88), true},
        {"futties premium", CardFilter::futties(), makeCard(1, T::FUTTIES_PREMIUM, 88), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.filter(dao, *c.card), c.expected) << c.what;
    // Both bounds are inclusive: 80 lies in the range 80 to 80, 81 does not.
    EXPECT_TRUE(CardFilter::isOverallInRange(*makeCard(1, T::RARE_GOLD, 80), 80, 80));
    EXPECT_FALSE(CardFilter::isOverallInRange(*makeCard(1, T::RARE_GOLD, 81), 80, 80));
}

TEST(CardFilter, TotwNotInformFollowsTheCurrentInformList) {
    CardDao dao({makeCard(5, T::TOTW_GOLD, 85, 1), makeCard(6, T::TOTW_GOLD, 85, 2)}, {}, {}, {5});
    const CardPtr card = dao.cardLookup(5);
    EXPECT_FALSE(CardFilter::totwNotInform()(dao, *card));
    // The new list replaces the old one. With 5 gone from it the same card object now passes, so
    // the filter has to ask the dao at each call and may not remember an earlier answer.
    dao.setDroppableInform({6});
    EXPECT_TRUE(CardFilter::totwNotInform()(dao, *card));
}

TEST(CardFilter, SharedFiltersAreDistinctKeysMadeOnce) {
    const auto all = CardFilter::sharedFilters();
    EXPECT_EQ(all.size(), 94u);
    // A set of addresses drops repeats, so 94 here means that no filter is listed twice.
    EXPECT_EQ(std::set<const CardFilter*>(all.begin(), all.end()).size(), 94u);
    EXPECT_EQ(&CardFilter::fcPro(), &CardFilter::fcPro());
    EXPECT_FALSE(CardFilter::fcPro() == CardFilter::fcProSecond());
    const CardDao dao({}, {}, {}, {});
    const auto card = makeCard(1, T::FC_PRO, 85);
    // Two filters can accept the same card and still be unequal, so equality must not be based on
    // what they match.
    EXPECT_TRUE(CardFilter::fcPro()(dao, *card) && CardFilter::fcProSecond()(dao, *card));
    std::unordered_map<const CardFilter*, int, CardFilterIdentityHash> weights{
        {&CardFilter::fcPro(), 1}, {&CardFilter::fcProSecond(), 2}};
    EXPECT_EQ(weights.size(), 2u);
}

} // namespace
} // namespace zorv::cards
