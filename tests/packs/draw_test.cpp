/*
 * Drives the pack draw with scripted random values and checks both the cards that come out and the
 * exact sequence of values requested. A test builds a small catalogue, a club list and a pack,
 * hands them to a DrawPackService, and then either inspects the candidate lists made at
 * construction or calls drawPack. ScriptedRandom answers from its script and logs each request,
 * "u" for a uniform value and "i" plus the bound for an integer, so a log entry such as "i6" also
 * shows how long the candidate list was. Tests about odds or repeated draws use base::Random
 * instead and check ranges, fixed results or errors.
 */
#include "packs/drawpackservice.h"

#include "../fixtures/packs/drawfixture.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv::packs {
namespace {

using cards::CardFilter;
using cards::CardType;
using test::card;
using test::club;
using test::ScriptedRandom;

// Badges are written as the negated club id, so one list can hold both kinds in result order
// without club 101 being taken for a card 101.
std::vector<std::int64_t> ids(const std::vector<cards::CardInfo>& infos) {
    std::vector<std::int64_t> out;
    for (const auto& info : infos)
        out.push_back(info.isBadge() ? -*info.club->id : info.card->id);
    return out;
}

// Same idea for plain candidate lists, which hold no badges. The order is kept, because a scripted
// index only means something against a known order.
std::vector<std::int64_t> ids(const std::vector<cards::CardPtr>& cards) {
    std::vector<std::int64_t> out;
    for (const auto& c : cards)
        out.push_back(c->id);
    return out;
}

// One pack that uses every step of the draw, on a catalogue small enough to follow by hand.
class DrawOrderTest : public ::testing::Test {
protected:
    // Catalogue order matters here, since the candidate lists keep it and the scripted indexes
    // point into them. Card 8 is the one undroppable card, and its rating of 84 also keeps it
    // below the guarantee's 85.
    DrawOrderTest() {
        dao = test::cardDao({card(1, CardType::NONRARE_BRONZE, 60), card(2, CardType::NONRARE_BRONZE, 62),
                             card(3, CardType::RARE_SILVER, 70), card(4, CardType::NONRARE_SILVER, 68),
                             card(5, CardType::RARE_GOLD, 86), card(6, CardType::NONRARE_GOLD, 80),
                             card(7, CardType::LEGEND, 90), card(8, CardType::RARE_GOLD, 84),
                             card(9, CardType::LEGEND, 92), card(10, CardType::NONRARE_GOLD, 78)},
                            /*undroppable*/ {8});
        clubs = std::make_unique<cards::ClubDao>(
            std::vector<cards::Club>{club(100, 0, "Alpha"), club(101, 4, "Beta")});
        // The five counted slots plus the undroppable one make the card count of 6. The guarantee
        // adds no slot: it uses up one of the counted ones. The additional chance turns a bronze
        // slot into a gold one, so it does not change the size either.
        pack = test::packBuilder("ORDER", /*rares*/ 2)
                   .bronze(1)
                   .silver(1)
                   .gold(1)
                   .icons(1)
                   .badges(1)
                   .guaranteed(85, 1)
                   .withUndroppable(CardFilter::gold())
                   .additionalChance(0.5f, CardFilter::gold())
                   .cardCount(6)
                   .build();
    }
    std::unique_ptr<cards::CardDao> dao;
    std::unique_ptr<cards::ClubDao> clubs;
    PackPtr pack;
};

TEST_F(DrawOrderTest, CandidateListsFollowTheCatalogueOrderAndLeaveUndroppableCardsToTheirSlot) {
    ScriptedRandom random;
    DrawPackService service(*dao, *clubs, *pack, random);
    // The lists are keyed by the address of the filter, so a lookup needs the very object the
    // accessor returns, not an equal copy.
    EXPECT_EQ(ids(service.nonRareCardLists().at(&CardFilter::bronze())), (std::vector<std::int64_t>{1, 2}));
    // Icons pass the gold filter and count as rare, so 7 and 9 stand beside 5. Card 8 is rare gold
    // too but undroppable, hence absent.
    EXPECT_EQ(ids(service.rareCardLists().at(&CardFilter::gold())), (std::vector<std::int64_t>{5, 7, 9}));
    EXPECT_EQ(ids(service.rareCardLists().at(&CardFilter::icon())), (std::vector<std::int64_t>{7, 9}));
    // A filter without non-rare candidates has no entry in the map, not an empty list, so calling
    // at() for it would throw.
    EXPECT_FALSE(service.nonRareCardLists().count(&CardFilter::icon()));
    EXPECT_EQ(ids(service.overallPlusList()), (std::vector<std::int64_t>{5, 7, 9}));
    // This list takes droppable and undroppable cards alike, rare or not, as long as they pass the
    // slot's filter. It is the only list here that holds card 8.
    EXPECT_EQ(ids(service.withUndroppableCards()), (std::vector<std::int64_t>{5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(random.log().empty()) << "construction draws nothing";
}

// Pins the order of random requests, not just the result. Adding, dropping or moving a single
// request shifts the later scripted values onto the wrong step, and the log comparison shows where
// it happened.
TEST_F(DrawOrderTest, EveryRandomValueIsTakenInTheFixedOrder) {
    ScriptedRandom random({
        {'u', 0.1},            // extra card slot hit: a bronze slot becomes gold
        {'u', 0.9},            // extra badge slot (chance 0) still takes its value
        {'i', 1},   {'i', 49}, // guaranteed: card 7 (90, weight 50) accepted
        {'i', 2},   {'i', 3},  {'i', 150}, {'i', 3},
        {'i', 0},                                      // undroppable: 7 drawn already, 8 refused, 8 taken
        {'i', 0},   {'i', 1},  {'i', 15},              // icon (rare only): 7 drawn, 9 (92, weight 16)
        {'u', 0.3}, {'i', 0},  {'i', 999},             // ordinary gold: card 6
        {'u', 0.7}, {'i', 0},  {'i', 1},   {'i', 500}, // ordinary gold: 6 drawn, card 10
        {'u', 0.5}, {'i', 1},                          // badge: club 101
    });
    DrawPackService service(*dao, *clubs, *pack, random);
    const auto result = service.drawPack({6}, {});

    // A card draw normally logs an index bound and then "i1000" for acceptance. Two index entries
    // in a row, such as "i6", "i6", mean the first index hit a card already in the pack, which is
    // passed over without an acceptance value. The refused card 8 does show its "i1000" and is
    // followed by a fresh index. The badge takes an index but no acceptance value.
    const std::vector<std::string> expected = {"u",     "u",     "i3", "i1000", "i6",    "i6", "i1000",
                                               "i6",    "i1000", "i2", "i2",    "i1000", "u",  "i2",
                                               "i1000", "u",     "i2", "i2",    "i1000", "u",  "i2"};
    EXPECT_EQ(random.log(), expected);
    // Comparing the log alone would not notice values left over at the end of the script.
    EXPECT_TRUE(random.scriptUsedUp());
    // Best card first, badges last; the icon guarantee lowered the rares to 0, so no rare slot
    // followed and both ordinary slots went to the bag's only filter left.
    EXPECT_EQ(ids(result), (std::vector<std::int64_t>{9, 7, 8, 6, 10, -101}));
    // Card 6 is the one id passed as owned, so only the fourth entry is not new. The flags follow
    // the sorted result, not the order of drawing.
    std::vector<bool> isNew;
    for (const auto& info : result)
        isNew.push_back(info.isNew);
    EXPECT_EQ(isNew, (std::vector<bool>{true, true, true, false, true, true}));
}

// Mostly tests the edges of the rating bands, where an off-by-one would show: 95 and 91 share
// weight 16, while 96 gives 4 and 90 gives 50. A weight is the chance in 1000 that a picked card
// is accepted, so ratings of 80 and 45 are not refused.
TEST(DrawPack, RatingWeights) {
    const std::pair<int, int> table[] = {{99, 2},   {97, 2},   {96, 4},   {95, 16},   {91, 16},
                                         {90, 50},  {88, 50},  {87, 80},  {86, 80},   {85, 150},
                                         {83, 150}, {82, 300}, {81, 600}, {80, 1000}, {45, 1000}};
    for (const auto& [overall, weight] : table)
        EXPECT_EQ(overallWeight(overall), weight) << overall;
}

TEST(DrawPack, AcceptanceIsADrawBelowTheWeight) {
    const std::vector<cards::CardPtr> list = {card(1, CardType::RARE_GOLD, 83)}; // weight 150
    // The comparison is strict: with weight 150 the value 149 is accepted and 150 is refused,
    // which leaves exactly 150 accepting values out of 1000.
    ScriptedRandom accepted({{'i', 0}, {'i', 149}});
    EXPECT_EQ(drawCardFromList(list, {}, accepted)->id, 1);
    // A refusal starts over with a new index instead of rolling again for the same card, so one
    // refusal costs four values: index, acceptance, index, acceptance.
    ScriptedRandom refusedOnce({{'i', 0}, {'i', 150}, {'i', 0}, {'i', 0}});
    EXPECT_EQ(drawCardFromList(list, {}, refusedOnce)->id, 1);
    EXPECT_EQ(refusedOnce.log().size(), 4u);
    // The equal-chance draw ignores the rating, so the script holds an index and no acceptance
    // value.
    ScriptedRandom equal({{'i', 0}});
    EXPECT_EQ(drawCardEqualChance(list, {}, equal)->id, 1);
}

// Both cards are equally likely to be picked by index, so the ratio of the results comes from the
// acceptance step alone.
TEST(DrawPack, LowRatingsComeFarMoreOften) {
    const std::vector<cards::CardPtr> list = {card(1, CardType::RARE_GOLD, 97),
                                              card(2, CardType::RARE_SILVER, 70)};
    base::Random random(2026);
    int top = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i)
        top += drawCardFromList(list, {}, random)->id == 1;
    // 2 against 1000: about 399 in 200000.
    EXPECT_GT(top, 300);
    EXPECT_LT(top, 500);
}

// Checks which slot gives way when one has to be taken from the bag: bronze, then silver, then
// gold, and only after those a random choice among the remaining filters.
TEST(DrawPack, SlotPreferenceBronzeSilverGoldThenWeighted) {
    struct Case {
        const char* name;
        std::vector<std::pair<const CardFilter*, int>> bag;
        const CardFilter* taken;
        // Number of random values the pick may use. The fixed preferences must use none, or every
        // later step of a draw would shift.
        size_t uniforms;
    };
    const CardFilter* bronze = &CardFilter::bronze();
    const CardFilter* silver = &CardFilter::silver();
    const CardFilter* gold = &CardFilter::gold();
    const CardFilter* icon = &CardFilter::icon();
    // The bags list their filters out of preference order on purpose, so taking the first entry
    // would fail. A filter with count 0 is treated as absent. In the last case icon and promo
    // weigh 1 each, and 0.25 falls in the first half, which is the icon's.
    const Case cases[] = {
        {"bronze first", {{gold, 3}, {silver, 3}, {bronze, 3}}, bronze, 0},
        {"silver when no bronze is left", {{gold, 2}, {bronze, 0}, {silver, 1}}, silver, 0},
        {"gold before other filters", {{icon, 5}, {gold, 1}}, gold, 0},
        {"a weighted pick among the others", {{icon, 1}, {&CardFilter::promo(), 1}}, icon, 1},
    };
    auto dao = test::cardDao({card(1, CardType::NONRARE_GOLD, 80)});
    cards::ClubDao clubs({});
    // The pack only serves to construct the service; the bag under test is built by hand for each
    // case.
    const auto pack = test::packBuilder("P").gold(1).cardCount(1).build();
    for (const Case& c : cases) {
        ScriptedRandom random({{'u', 0.25}});
        DrawPackService service(*dao, clubs, *pack, random);
        auto bag = base::CounterBag<const CardFilter*>::fromCounts(c.bag);
        // pickCardFilter takes the slot out of the bag passed to it, so the choice is read from
        // which count went down by one.
        const qint64 before = bag.count(c.taken);
        service.pickCardFilter(bag);
        EXPECT_EQ(bag.count(c.taken), before - 1) << c.name;
        EXPECT_EQ(random.log().size(), c.uniforms) << c.name;
    }
}

// Counts the drawn cards by the pool they came from.
std::map<std::string, int> pools(const std::vector<cards::CardInfo>& infos) {
    // A pool with no cards gets no key at all, so the expected maps must leave it out instead of
    // listing it with 0.
    std::map<std::string, int> out;
    for (const auto& info : infos) {
        // Badges have to be handled first because the later branches read info.card.
        if (info.isBadge()) {
            // Icons are tested by type before the rating is looked at; the icons rated 86 in the
            // catalogue below would otherwise be counted as gold.
            ++out["badge"];
        } else if (info.card->cardType == CardType::LEGEND) {
            ++out["icon"];
        } else if (info.card->overall >= 75) {
            ++out["gold"];
        } else if (info.card->overall >= 65) {
            ++out["silver"];
        } else {
            ++out["bronze"];
        }
    }
    return out;
}

TEST(DrawPack, ExtraChancesTakeTheirSlotFromABronzeOne) {
    std::vector<cards::CardPtr> catalogue;
    // Twenty cards per pool are far more than the slots need, so no draw can run out. The ratings
    // stay inside their band: 55 to 63 bronze, 66 to 73 silver, 75 to 79 gold.
    for (int i = 0; i < 20; ++i) {
        catalogue.push_back(card(100 + i, CardType::NONRARE_BRONZE, 55 + i % 9));
        catalogue.push_back(card(200 + i, CardType::NONRARE_SILVER, 66 + i % 8));
        catalogue.push_back(card(300 + i, CardType::NONRARE_GOLD, 75 + i % 5));
        catalogue.push_back(card(400 + i, CardType::LEGEND, 86));
    }
    auto dao = test::cardDao(catalogue);
    cards::ClubDao clubs({club(1, 0, "A"), club(2, 1, "B"), club(3, 2, "C")});
    struct Case {
        const char* name;
        float cardRoll, badgeRoll;
        std::map<std::string, int> expected;
    };
    // With both chances at 0.5, a roll of 0.1 hits and 0.9 misses. Each hit costs one bronze slot,
    // so the total stays 9: with both hits, 1 + 3 + 3 + 1 + 1.
    const Case cases[] = {
        {"no hit", 0.9f, 0.9f, {{"bronze", 3}, {"silver", 3}, {"gold", 3}}},
        {"extra card slot", 0.1f, 0.9f, {{"bronze", 2}, {"silver", 3}, {"gold", 3}, {"icon", 1}}},
        {"extra badge slot", 0.9f, 0.1f, {{"bronze", 2}, {"silver", 3}, {"gold", 3}, {"badge", 1}}},
        {"both", 0.1f, 0.1f, {{"bronze", 1}, {"silver", 3}, {"gold", 3}, {"icon", 1}, {"badge", 1}}},
    };
    const auto pack = test::packBuilder("X")
                          .gold(3)
                          .silver(3)
                          .bronze(3)
                          .additionalChance(0.5f, CardFilter::icon())
                          .additionalBadgeChance(0.5f, BadgeFilter::topRarity())
                          .build();
    for (const Case& c : cases) {
        // Only the two chance rolls are scripted. With strict off, the draw may ask for more
        // values than the script holds.
        ScriptedRandom random({{'u', c.cardRoll}, {'u', c.badgeRoll}}, /*strict*/ false);
        DrawPackService service(*dao, clubs, *pack, random);
        const auto result = service.drawPack({}, {});
        EXPECT_EQ(pools(result), c.expected) << c.name;
        // Badges come last in the result, so back() is the badge when its roll hit. Club C with
        // rarity 2 must not be drawn for the top-rarity filter.
        if (c.badgeRoll < 0.5f) {
            EXPECT_LE(*result.back().club->rarity, 1) << c.name;
        }
    }
}

TEST(DrawPack, RareCountsAndGuarantees) {
    std::vector<cards::CardPtr> catalogue;
    // The icons are rated 87, one below the guarantee of 88 used further down, so that guarantee
    // can only choose between cards 500 and 501.
    for (int i = 0; i < 10; ++i) {
        catalogue.push_back(card(100 + i, CardType::NONRARE_GOLD, 76 + i % 4));
        catalogue.push_back(card(200 + i, CardType::RARE_GOLD, 76 + i % 4));
        catalogue.push_back(card(300 + i, CardType::LEGEND, 87));
    }
    catalogue.push_back(card(500, CardType::NONRARE_GOLD, 88)); // the only non-rare at 88+
    catalogue.push_back(card(501, CardType::RARE_GOLD, 88));    // the only rare at 88+ but icons
    auto dao = test::cardDao(catalogue);
    cards::ClubDao clubs({});
    // Counts icons as rare too. It reads info.card without a badge check, so it is fit only for
    // packs without badges, as here.
    const auto rareCount = [](const std::vector<cards::CardInfo>& r) {
        int n = 0;
        for (const auto& i : r)
            n += i.card->cardType != CardType::NONRARE_GOLD;
        return n;
    };
    struct Case {
        const char* name;
        PackPtr pack;
        int leastRares, mostRares;
    };
    const Case cases[] = {
        {"rares are met", test::packBuilder("R", 3).gold(5).cardCount(5).build(), 3, 5},
        // An icon slot counts as rare; with 2 icon slots and rares 1, raresLeft goes to -1 and no
        // further rare slot is drawn, so the gold slots can all come out non-rare.
        {"rare-only filter beyond the rares", test::packBuilder("I", 1).gold(3).icons(2).cardCount(5).build(),
         2, 5},
    };
    for (const Case& c : cases) {
        base::Random random(11);
        DrawPackService service(*dao, clubs, *c.pack, random);
        // The range check alone would also pass if extra slots were always filled with rares, so
        // at least one of the 200 packs must hold exactly the lower bound.
        bool sawLeast = false;
        for (int i = 0; i < 200; ++i) {
            const auto result = service.drawPack({}, {});
            const int n = rareCount(result);
            EXPECT_GE(n, c.leastRares) << c.name;
            EXPECT_LE(n, c.mostRares) << c.name;
            sawLeast |= n == c.leastRares;
        }
        EXPECT_TRUE(sawLeast) << c.name << ": the rest are drawn by the odds, not forced rare";
    }

    // A guaranteed non-rare card leaves the rare count to the rare slots; a rare one counts.
    const auto guaranteed = test::packBuilder("G", 1).gold(2).guaranteed(88, 1).cardCount(2).build();
    // Pack G has two gold slots and one rare. The guarantee uses one slot, and whether its card is
    // rare decides from which list the other is filled.
    for (const auto& [index, expectRareSlot] : {std::pair{0, true}, std::pair{1, false}}) {
        // overallPlusList is [500, 501] (icons are 87): index 0 is the non-rare one.
        ScriptedRandom random({{'u', 0.9}, {'u', 0.9}, {'i', double(index)}, {'i', 0}}, /*strict*/ false);
        DrawPackService service(*dao, clubs, *guaranteed, random);
        service.drawPack({}, {});
        // After the guarantee the one slot left is a rare slot (21 rare gold candidates) only when
        // the guaranteed card was not rare; else an ordinary one (11 non-rare candidates).
        ASSERT_GE(random.log().size(), 6u);
        // Entries 0 to 3 are the two chance rolls, the guarantee's index and its acceptance; entry
        // 5 is the index for the remaining slot. The bound of 21 is ten rare golds, ten icons and
        // card 501; 11 is ten non-rares and card 500.
        EXPECT_EQ(random.log()[5], expectRareSlot ? "i21" : "i11") << index;
    }
}

TEST(DrawPack, RaresBeyondTheSlotsLeftKeepThePackItsSize) {
    // Both guaranteed cards are non-rare, so two rares remain with no slot left for them.
    auto dao = test::cardDao({card(1, CardType::NONRARE_GOLD, 85), card(2, CardType::NONRARE_GOLD, 86),
                              card(3, CardType::RARE_GOLD, 76)});
    cards::ClubDao clubs({});
    const auto pack = test::packBuilder("RG", 2).gold(2).guaranteed(85, 2).cardCount(2).build();
    base::Random random(8);
    DrawPackService service(*dao, clubs, *pack, random);
    // Both cards rated 85 or more are used up by one pack. Drawing again from the same service
    // works only because the record of drawn cards starts empty for each pack. The order is 2
    // before 1 whichever was drawn first, since 86 sorts above 85.
    for (int i = 0; i < 20; ++i) {
        const auto result = service.drawPack({}, {});
        EXPECT_EQ(ids(result), (std::vector<std::int64_t>{2, 1}));
    }
}

// The women-only option keeps cards 2 and 4, whose flag is false, in the ordinary and guarantee
// lists. The undroppable slot's list ignores the option, so it still holds cards 1 and 3.
TEST(DrawPack, GenderOptionLeavesTheUndroppableSlotAlone) {
    auto dao =
        test::cardDao({card(1, CardType::NONRARE_GOLD, 80, true), card(2, CardType::NONRARE_GOLD, 81, false),
                       card(3, CardType::RARE_GOLD, 85, true), card(4, CardType::RARE_GOLD, 86, false)},
                      {3});
    cards::ClubDao clubs({});
    const auto pack = test::packBuilder("W")
                          .gold(1)
                          .onlyWomen()
                          .guaranteed(80, 1)
                          .withUndroppable(CardFilter::gold())
                          .cardCount(2)
                          .build();
    base::Random random(1);
    DrawPackService service(*dao, clubs, *pack, random);
    EXPECT_EQ(ids(service.nonRareCardLists().at(&CardFilter::gold())), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(ids(service.rareCardLists().at(&CardFilter::gold())), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(ids(service.overallPlusList()), (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(ids(service.withUndroppableCards()), (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST(DrawPack, BasicCardsBecomeTheirPlayersDroppableInforms) {
    auto dao =
        test::cardDao({card(1, CardType::NONRARE_GOLD, 80, true, 50), card(2, CardType::MOTM, 84, true, 50),
                       card(3, CardType::TOTW_GOLD, 82, true, 50), card(4, CardType::RTTK, 86, true, 50),
                       card(5, CardType::RARE_GOLD, 79, true, 60)},
                      {}, /*informs*/ {2, 3});
    cards::ClubDao clubs({});
    const auto pack = test::packBuilder("F").gold(1).cardCount(1).build();
    // One index per replaced card and no acceptance value: index 1 of the informs {2, 3} gives
    // card 3, index 0 gives card 2. Card 1 is passed twice and each copy is replaced on its own.
    // Cards that stay use no value, so the log has two entries for four cards.
    ScriptedRandom random({{'i', 1}, {'i', 0}});
    DrawPackService service(*dao, clubs, *pack, random);
    const auto out = service.postProcessCards(
        {dao->cardLookup(1), dao->cardLookup(4), dao->cardLookup(5), dao->cardLookup(1)});
    // Card 1 is basic and its player has informs 2 and 3; the promo card 4 of the same player and
    // card 5 of a player without informs stay.
    EXPECT_EQ(ids(out), (std::vector<std::int64_t>{3, 4, 5, 2}));
    EXPECT_EQ(random.log(), (std::vector<std::string>{"i2", "i2"}));
}

// The guarantee acts only if the player owns every drawn card and the catalogue still has one they
// lack. If they own the whole catalogue, the pack stays as drawn and no error is raised.
TEST(DrawPack, NotOwnedGuaranteeReplacesTheSecondCard) {
    std::vector<cards::CardPtr> catalogue;
    for (int i = 1; i <= 4; ++i)
        catalogue.push_back(card(i, CardType::NONRARE_GOLD, 80));
    auto dao = test::cardDao(catalogue);
    cards::ClubDao clubs({});
    const auto pack = test::packBuilder("N").gold(2).cardCount(2).dontHaveGuaranteed().build();
    struct Case {
        const char* name;
        std::unordered_set<std::int64_t> owned;
        bool replaced;
    };
    const Case cases[] = {
        {"every drawn card owned", {1, 2, 3}, true},
        {"whole catalogue owned", {1, 2, 3, 4}, false},
        {"one drawn card new", {1}, false},
    };
    for (const Case& c : cases) {
        // Draws cards 1 and 2; the replacement is the first candidate the player does not own.
        ScriptedRandom random(
            {{'u', 0.9}, {'u', 0.9}, {'u', 0.1}, {'i', 0}, {'i', 0}, {'u', 0.1}, {'i', 1}, {'i', 0}},
            /*strict*/ false);
        DrawPackService service(*dao, clubs, *pack, random);
        const auto result = service.drawPack(c.owned, {});
        std::set<std::int64_t> got;
        for (const auto& info : result)
            got.insert(info.card->id);
        // Card 4 is never drawn by the script, so its presence shows that the replacement took
        // place.
        EXPECT_EQ(got.count(4) == 1, c.replaced) << c.name;
        EXPECT_EQ(result.size(), 2u);
    }
}

// A draw repeats when it hits a card already taken, so a list whose cards are all in the pack
// would repeat forever. These packs must end in DrawPackError instead.
TEST(DrawPack, ExhaustedCandidatesFailThePackInsteadOfHanging) {
    auto dao = test::cardDao({card(1, CardType::NONRARE_GOLD, 80), card(2, CardType::NONRARE_GOLD, 81),
                              card(3, CardType::LEGEND, 90)},
                             /*undroppable*/ {3});
    cards::ClubDao clubs({club(1, 0, "A")});
    struct Case {
        const char* name;
        PackPtr pack;
        const char* message;
    };
    // Only cards 1 and 2 can drop, and both are non-rare. Pack A runs out at its third gold slot
    // and pack C at its second badge. Packs B and D fail because the one rare card is the
    // undroppable icon, which leaves their rare slots without candidates.
    const Case cases[] = {
        {"more gold slots than gold cards", test::packBuilder("A").gold(3).cardCount(3).build(), "all drawn"},
        {"a filter no droppable card passes", test::packBuilder("B", 1).gold(1).icons(1).cardCount(2).build(),
         "no rare card passes"},
        {"two badges from one club", test::packBuilder("C").gold(1).badges(2).cardCount(3).build(),
         "all drawn"},
        {"more rares than slots", test::packBuilder("D", 3).gold(2).cardCount(2).build(),
         "no rare card passes"},
    };
    for (const Case& c : cases) {
        base::Random random(3);
        DrawPackService service(*dao, clubs, *c.pack, random);
        try {
            service.drawPack({}, {});
            // Reached only when drawPack returns normally; without it, a pack that was drawn after
            // all would pass unnoticed.
            ADD_FAILURE() << c.name;
        } catch (const DrawPackError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

} // namespace
} // namespace zorv::packs
