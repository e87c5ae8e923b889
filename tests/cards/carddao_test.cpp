/*
 * Checks the card catalogue: how it indexes a list of cards, works out flags and per-player tables
 * while it is built, and answers searches and grouped listings afterwards. The dao helper builds a
 * small catalogue from makeCard cards and the id lists a test needs. Later calls such as
 * setDroppableInform, addCardOnTheFly and prependLatestGroups change that catalogue, so in those
 * tests the order of calls is part of what is checked. The last test pins the built-in id lists.
 */
#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

namespace zorv::cards {
namespace {

using test::makeCard;
using T = CardType;

// The two id lists are easy to swap in a call: reward ids come first, undroppable ids second. The
// constructor's last argument stays empty in these tests.
CardDao dao(std::vector<CardPtr> cards, std::unordered_set<std::int64_t> rewards = {},
            std::vector<std::int64_t> undroppable = {}) {
    return CardDao(std::move(cards), rewards, undroppable, {});
}

TEST(CardDao, DuplicateIdsFail) {
    try {
        dao({makeCard(7, T::RARE_GOLD, 80), makeCard(7, T::LEGEND, 90)});
        ADD_FAILURE();
    } catch (const base::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Duplicate:7");
    }
    // The simple catalogue accepts the duplicate that CardDao refuses: both cards stay in the
    // list, and a lookup by id finds the later one.
    const SimpleCardDao simple({makeCard(7, T::RARE_GOLD, 80), makeCard(7, T::LEGEND, 90)});
    EXPECT_EQ(simple.cards().size(), 2u);
    EXPECT_EQ(simple.cardLookup(7)->cardType, T::LEGEND);
}

TEST(CardDao, FlagsFromKindsAndIdLists) {
    // Card 4 is passed as a reward and card 3 as undroppable; cards 1, 2 and 5 get their flags
    // from their type alone.
    const CardDao d =
        dao({makeCard(1, T::TOTW_GOLD, 80, 1), makeCard(2, T::SBC, 80, 2), makeCard(3, T::RARE_GOLD, 80, 3),
             makeCard(4, T::RARE_GOLD, 80, 4), makeCard(5, T::TOTY, 95, 5)},
            {4}, {3});
    EXPECT_TRUE(d.cardLookup(1)->ancient && !d.cardLookup(1)->undroppable);
    EXPECT_TRUE(d.cardLookup(2)->undroppable && !d.cardLookup(2)->usedInSBC);
    EXPECT_TRUE(d.cardLookup(3)->undroppable && !d.cardLookup(3)->usedInSBC);
    // A reward card cannot drop either, but it stays usable in an SBC, unlike cards 2 and 3.
    EXPECT_TRUE(d.cardLookup(4)->undroppable && d.cardLookup(4)->usedInSBC);
    EXPECT_TRUE(d.cardLookup(5)->ancient);
    // Cards 2, 3 and 4 are undroppable, which leaves 1 and 5. Both are ancient, so being ancient
    // does not keep a card from dropping.
    EXPECT_EQ(d.droppableCards().size(), 2u);
}

TEST(CardDao, CurrentClubAndLastRegularCard) {
    struct Case {
        const char* name;
        std::int64_t firstId, firstClub, secondId, secondClub;
        std::int64_t clubCard, lastCard;
        bool firstAncient, secondAncient;
    };
    // The club card changes only when a higher id brings another club, so in the second row it
    // stays 100 although 200 is the last card. The last regular card follows the listing order
    // instead, which is why the third row gives 100. In these rows a card avoids being ancient
    // only if it is the last one and its club matches the club card's; in the third row 200 fails
    // the first condition and 100 the second.
    const Case cases[] = {
        {"newer card at a new club", 100, 1, 200, 2, 200, 200, true, false},
        {"newer card at the same club", 100, 1, 200, 1, 100, 200, true, false},
        {"newer card listed first", 200, 2, 100, 1, 200, 100, true, true},
    };
    for (const Case& c : cases) {
        const CardDao d = dao({makeCard(c.firstId, T::RARE_GOLD, 80, 9, c.firstClub),
                               makeCard(c.secondId, T::NONRARE_GOLD, 80, 9, c.secondClub)});
        EXPECT_EQ(d.cardClubs().at(9)->id, c.clubCard) << c.name;
        EXPECT_EQ(d.lastRegularCards().at(9)->id, c.lastCard) << c.name;
        EXPECT_EQ(d.cardLookup(c.firstId)->ancient, c.firstAncient) << c.name;
        EXPECT_EQ(d.cardLookup(c.secondId)->ancient, c.secondAncient) << c.name;
    }
}

TEST(CardDao, PhotoRedirections) {
    const CardDao d = dao({makeCard(1, T::TOTW_GOLD, 85, 5), makeCard(2, T::RED_GOLD, 85, 5),
                           makeCard(3, T::RED_GOLD, 86, 5), makeCard(10, T::TOTS_GOLD, 90, 6),
                           makeCard(11, T::TOTS_HIGHLIGHTS, 91, 6), makeCard(12, T::TOTS_CHAMPIONS, 93, 6),
                           makeCard(20, T::RED_GOLD, 80, 7)});
    // Card 2 borrows the photo of card 1, an inform of the same player with the same rating, 85.
    // Card 3 is rated 86, finds no such partner and keeps its own.
    EXPECT_EQ(d.photoCardId(2), 1);
    EXPECT_EQ(d.photoCardId(3), 3);
    EXPECT_EQ(d.photoCardId(12), 11); // the later of the player's TOTS cards
    EXPECT_EQ(d.photoCardId(20), 20);
    // An id the catalogue does not hold is handed back unchanged, so callers need not check it
    // first.
    EXPECT_EQ(d.photoCardId(999), 999);
}

TEST(CardDao, DroppableInformsReplaceTheListButKeepThePlayers) {
    CardDao d = dao({makeCard(1, T::TOTW_GOLD, 85, 11), makeCard(2, T::TOTW_GOLD, 85, 12),
                     makeCard(3, T::TOTW_GOLD, 85, 13)});
    d.setDroppableInform({1, 2, 3});
    // The second call replaces the card list, so card 2 is no longer droppable. The player list is
    // only appended to: 11, 12, 13 and then 13, 11, with repeats kept and in the order of the ids
    // given.
    d.setDroppableInform({3, 1});
    EXPECT_EQ(d.droppableInforms(), (std::vector<std::int64_t>{3, 1}));
    EXPECT_EQ(d.regularPlayersWithInform(), (std::vector<std::int64_t>{11, 12, 13, 13, 11}));
    EXPECT_FALSE(d.isDroppableInform(2));
    EXPECT_FATAL_STOP(d.setDroppableInform({4}), "setDroppableInform: cardId not found: 4");
}

TEST(CardDao, OnTheFlyAdditionUpdatesInPlaceOrAppends) {
    CardDao d = dao({makeCard(1, T::RARE_GOLD, 80, 1)});
    // Kept across the update to show that addCardOnTheFly writes into the existing object: whoever
    // already holds the pointer sees the new values.
    const CardPtr held = d.cardLookup(1);
    // Set by hand, since a RARE_GOLD card with no id list would not have it; if the update worked
    // the flags out again, this one would be lost.
    held->undroppable = true;
    auto update = makeCard(1, T::TOTW_GOLD, 86, 2, 5, QStringLiteral("CM"), 70);
    update->name = QStringLiteral("Ömer Kay");
    d.addCardOnTheFly({update, makeCard(2, T::SBC, 84, 3)});
    ASSERT_EQ(d.cards().size(), 2u);
    EXPECT_EQ(held, d.cardLookup(1));
    EXPECT_EQ(held->overall, 86);
    EXPECT_EQ(held->cardType, T::TOTW_GOLD);
    // The search name is derived again from the new name, in lower case and with the accent
    // removed.
    EXPECT_EQ(held->cleanName, "omer kay");
    EXPECT_EQ(held->pace(), 70);
    EXPECT_TRUE(held->undroppable); // flags stay as built
    // A TOTW_GOLD card is ancient when the catalogue is built with it, but changing the type of an
    // existing card does not bring that flag along.
    EXPECT_FALSE(held->ancient);
    EXPECT_EQ(d.cards().back()->id, 2);
    // A card with a new id is appended and does get its flags from its type, as at construction.
    EXPECT_TRUE(d.cardLookup(2)->undroppable);
}

TEST(CardDao, FindCardsAppliesOnlyGivenCriteria) {
    auto noPosition = makeCard(3, T::RARE_GOLD, 80, 3);
    noPosition->position.reset();
    const CardDao d = dao({makeCard(1, T::RARE_GOLD, 80, 1),
                           makeCard(2, T::LEGEND, 80, 2, 1, QStringLiteral("GK")), noPosition});
    // An empty optional means "do not filter on this". Only the rating is given, so all three
    // cards match, including the one without a position.
    EXPECT_EQ(d.findCards(std::nullopt, 80, std::nullopt, std::nullopt, std::nullopt, std::nullopt).size(),
              3u);
    // With a position asked for, card 3 is passed over quietly, although listPositions would throw
    // on it. Card 1 matches through makeCard's default position.
    const auto st = d.findCards(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                QStringLiteral("ST"));
    ASSERT_EQ(st.size(), 1u);
    EXPECT_EQ(st[0]->id, 1);
    // The trailing list holds card ids to leave out; in findCardsExcludingPlayers it holds player
    // ids instead.
    EXPECT_TRUE(d.findCards(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                            std::nullopt, {1, 2, 3})
                    .empty());
    EXPECT_EQ(d.findCardsExcludingPlayers(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, {2})
                  .size(),
              2u);
    EXPECT_EQ(d.legendCards().size(), 1u);
}

TEST(CardDao, LatestGroupsEndWithTheTotsGroup) {
    // The first two ids belong to the built-in TOTS group pinned in the last test, so that group
    // shows up without being added.
    CardDao d = dao({makeCard(326929, T::TOTS_GOLD, 90, 1), makeCard(326930, T::TOTS_GOLD, 90, 2),
                     makeCard(1, T::RARE_GOLD, 80, 3), makeCard(2, T::RARE_GOLD, 80, 4),
                     makeCard(3, T::RARE_GOLD, 80, 5), makeCard(4, T::RARE_GOLD, 80, 6)});
    auto rows = d.makeLatestGroups();
    // A group takes one row for its name, followed by rows of cards.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "TOTS");
    EXPECT_EQ(rows[1].cards.size(), 2u);
    // Four known cards are split into rows of three and one. With the name row that makes three
    // rows, and the two TOTS rows behind them bring the total to five.
    d.prependLatestGroups({{QStringLiteral("NEW"), {1, 2, 999, 3, 4}}});
    rows = d.makeLatestGroups();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].name, "NEW");
    EXPECT_EQ(rows[1].cards.size(), 3u);
    EXPECT_EQ(rows[2].cards.size(), 1u); // the unknown id is skipped
    // Rows of the same group still need ids of their own.
    EXPECT_NE(rows[1].id, rows[2].id);
    // Inside a group the best card comes first, equal cards by the higher id.
    std::vector<std::int64_t> order;
    for (const auto& row : {rows[1], rows[2]})
        for (const auto& card : row.cards)
            order.push_back(card->id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{4, 3, 2, 1}));
    EXPECT_EQ(rows[4].cards.front()->id, 326930);
}

TEST(CardDao, LatestRegularCardsInCatalogueOrder) {
    const CardDao d = dao({makeCard(5, T::RARE_GOLD, 80, 2), makeCard(1, T::RARE_GOLD, 80, 1),
                           makeCard(6, T::RARE_GOLD, 81, 2), makeCard(7, T::LEGEND, 90, 3)});
    std::vector<std::int64_t> ids;
    for (const auto& c : d.latestRegularCards())
        ids.push_back(c->id);
    // Player 2 is represented by the later card 6, and the legend is left out. The order is that
    // of the chosen cards in the catalogue: card 1 precedes card 6, even though player 2 was
    // listed first through card 5.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 6}));
}

TEST(BuiltInIdLists, PinnedRanges) {
    // The sizes catch an id dropped or added by accident while editing the long lists; the short
    // TOTS list is compared in full, order included.
    EXPECT_EQ(builtin::initialDroppableInforms().size(), 54u);
    EXPECT_EQ(builtin::totsChampionsInforms().size(), 55u);
    EXPECT_EQ(builtin::unusedIds().size(), 19u);
    EXPECT_EQ(builtin::totsGroupIds(), (std::vector<std::int64_t>{326929, 326930, 326931, 326932, 326933}));
}

} // namespace
} // namespace zorv::cards
