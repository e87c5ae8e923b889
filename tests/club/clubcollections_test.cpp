/*
 * Checks the lists behind the collection screens against a small club with a known catalogue.
 * Owned copies and badges are first reduced to counts per id, and those counts then decide what a
 * list shows as owned, what it shows as missing and which progress it reports. The model tests
 * follow the same path through the classes used by the screens, up to paying a reward. The last
 * two tests fix which fields decide whether two progress tiles or two badge rows are equal.
 */
#include "club/clubcollections.h"

#include "../fixtures/club/clubworld.h"
#include "base/localization.h"
#include "cards/cardpresentation.h"
#include "club/clubcollectionsqml.h"
#include "club/collectionprogress.h"
#include "club/collectionrewards.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::club {
namespace {

using cards::CardType;

class CollectionListsTest : public ::testing::Test {
protected:
    // Seven gold cards have different overalls, so a best-first order has no ties. Card 3 is the
    // lone silver one and sits in nation 2 and league 8, which lets the type filter leave out an
    // owned card.
    CollectionListsTest()
        : world({test::clubCard(1, CardType::RARE_GOLD, 88, 880),
                 test::clubCard(2, CardType::RARE_GOLD, 85, 850),
                 test::clubCard(3, CardType::NONRARE_SILVER, 70, 300, 2, 8),
                 test::clubCard(4, CardType::RARE_GOLD, 86, 860),
                 test::clubCard(5, CardType::RARE_GOLD, 84, 840),
                 test::clubCard(6, CardType::RARE_GOLD, 83, 830),
                 test::clubCard(7, CardType::RARE_GOLD, 82, 820),
                 test::clubCard(8, CardType::RARE_GOLD, 81, 810)}) {}

    // Keeps the order of the input, so comparing the result checks sorting as well as content.
    static std::vector<std::int64_t> ids(const std::vector<cards::CardPtr>& cards) {
        std::vector<std::int64_t> out;
        for (const auto& c : cards)
            out.push_back(c->id);
        return out;
    }

    test::TempHome home;
    test::ClubWorld world;
};

TEST_F(CollectionListsTest, OwnedCopiesFollowTheFavouritesOptionAndTheMissingListNeverShowsAnOwnedCard) {
    // The flag belongs to one copy, not to the card: the next line adds a second copy of card 1
    // that is no favourite.
    world.service->setFavorite(world.own(1), true);
    world.own(1);
    world.own(3);
    cardviews::CardFiltersInfo filter;
    const auto owned = [&] {
        std::vector<cards::InventoryCardPtr> out;
        for (const auto& copy : world.service->listInventoryCards())
            out.push_back(copy);
        return out;
    };
    auto counts = countOwnedCopies(owned(), filter);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[3], 1);

    filter.setFavorites(cardviews::FavouritesOption::ONLY_FAVOURITES);
    counts = countOwnedCopies(owned(), filter);
    // Uses count() because operator[] would insert a zero for card 3 and hide that the key is
    // absent.
    EXPECT_EQ(counts.count(3), 0u) << "not a favourite, so missing under this option";
    EXPECT_EQ(counts[1], 1);

    cardviews::CardFiltersInfo gold;
    gold.setCardType(CardType::RARE_GOLD);
    const auto goldCounts = countOwnedCopies(owned(), gold);
    const auto all = makeCardList(false, gold, goldCounts, world.cardDao->cards());
    // Overalls run 88, 86, 85, 84, 83, 82, 81, so card 4 comes before card 2 although its id is
    // higher.
    EXPECT_EQ(ids(all), (std::vector<std::int64_t>{1, 4, 2, 5, 6, 7, 8})) << "best first";
    // Counts cards, not copies: card 1 is owned twice and still adds one.
    EXPECT_EQ(countOwnedOf(all, goldCounts), 1);
    const auto missing = makeCardList(true, gold, goldCounts, world.cardDao->cards());
    // Both copies of card 1 are owned, so it drops out and the other six keep their order.
    EXPECT_EQ(ids(missing), (std::vector<std::int64_t>{4, 2, 5, 6, 7, 8}));

    cardviews::CardFiltersInfo none;
    // No catalogue card has overall 60, so the filter leaves nothing even when missing cards are
    // not singled out.
    none.setOverall(60);
    EXPECT_TRUE(makeCardList(false, none, {}, world.cardDao->cards()).empty());
    EXPECT_EQ(perMille(0, 0), 1000) << "an empty collection shows 100%";
}

TEST_F(CollectionListsTest, BadgesCountPerClubAndTheMissingClubsKeepTheClubOrder) {
    // Two badges of the same club must give one entry with count 2, not two entries.
    world.service->addItem(world.clubDao->findById(46));
    world.service->addItem(world.clubDao->findById(46));
    const auto counts = countOwnedBadges(world.service->inventoryItemDao().loadAll());
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.at(46), 2);
    std::vector<std::int64_t> order, missing;
    for (const auto& c : sortedClubs(*world.clubDao))
        order.push_back(*c->id);
    for (const auto& c : sortedClubs(*world.clubDao, counts, true))
        missing.push_back(*c->id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{45, 46, 47})) << "rarity first";
    EXPECT_EQ(missing, (std::vector<std::int64_t>{45, 47}));

    BadgeCollectionModel model(world.services());
    // One club of three is owned: 1 * 1000 / 3 is cut to 333, and the second badge of club 46 does
    // not raise it.
    EXPECT_EQ(model.promils(), 333);
    // Index 1 is club 46 in the order 45, 46, 47. Once only missing clubs are shown the indices
    // shift, so a position must not be kept across that switch.
    EXPECT_EQ(model.countAt(1), 2);
    model.setNotOwnedChecked(true);
    EXPECT_EQ(model.indices().size(), 2);
    EXPECT_EQ(model.countAt(0), 0);
}

TEST_F(CollectionListsTest, LatestRowsAreBestFirstInThreesAndSkipUnknownIds) {
    // Id 999 is not in the catalogue and is dropped. The other seven are sorted to 1, 4, 2, 5, 6,
    // 7, 8 and cut into rows of 3, 3 and 1 after a title row, which makes four rows.
    const auto rows = makeLatestRows({QStringLiteral("New"), {7, 999, 1, 8, 2, 6, 5, 4}}, *world.cardDao);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "New");
    EXPECT_TRUE(rows[0].cards.empty());
    EXPECT_EQ(ids(rows[1].cards), (std::vector<std::int64_t>{1, 4, 2}));
    EXPECT_EQ(ids(rows[2].cards), (std::vector<std::int64_t>{5, 6, 7}));
    EXPECT_EQ(ids(rows[3].cards), (std::vector<std::int64_t>{8}));
    // Six cards fill two rows exactly, so the size of 3 shows that no empty card row follows. That
    // matters because a row without cards is what marks a title.
    EXPECT_EQ(makeLatestRows({QStringLiteral("Six"), {1, 2, 4, 5, 6, 7}}, *world.cardDao).size(), 3u);
    // With no known id left, the title row still stays.
    EXPECT_EQ(makeLatestRows({QStringLiteral("None"), {999}}, *world.cardDao).size(), 1u);

    world.cardDao->prependLatestGroups({{QStringLiteral("Update"), {1}}});
    const auto all = makeAllLatestRows(*world.cardDao);
    std::vector<QString> titles;
    for (const auto& row : all)
        if (row.cards.empty()) titles.push_back(row.name);
    EXPECT_EQ(titles.back(), "TOTS");
    EXPECT_EQ(titles.front(), "Update");
}

TEST_F(CollectionListsTest, ACompleteCardKindOpensItsRewardAndPaysOnce) {
    // Owns each gold card but number 8, so the kind is one card short.
    for (int id : {1, 2, 4, 5, 6, 7})
        world.own(id);
    CardCollectionModel model(world.services());
    model.setProperty("collectionType", "cardTypes");
    model.setProperty("groupKey", "RARE_GOLD");
    // No QML engine creates this model, so the test makes the call that normally follows the
    // setting of the properties.
    model.componentComplete();
    EXPECT_EQ(model.title(), cards::findPresentation(CardType::RARE_GOLD).name);
    EXPECT_FALSE(model.canClaimReward()) << "card 8 is missing";
    EXPECT_FALSE(model.claim());

    world.own(8);
    // Card 8 was added after the model was built, so the model is rebuilt before its new state is
    // read.
    model.rebuild();
    EXPECT_EQ(model.promils(), 1000);
    EXPECT_TRUE(model.showRewardDialogOnStart());
    const qint64 before = world.wallet.coins();
    EXPECT_TRUE(model.claim());
    EXPECT_FALSE(model.claim());
    EXPECT_TRUE(model.rewardClaimed());
    EXPECT_FALSE(model.showRewardDialogOnStart());
    // The coins sit in the third reward entry. The difference is taken after both claims, so a
    // second payment would double it.
    EXPECT_EQ(world.wallet.coins() - before, cards::makeCollectionRewards(CardType::RARE_GOLD)[2].coins);
    auto db = world.myPacks->open();
    // Two packs are stored by the first claim, and the refused one adds none.
    EXPECT_EQ(packs::MyPacksDao::table().count(db), 2);
}

TEST_F(CollectionListsTest, GroupTitlesFollowTheirKind) {
    struct Case {
        const char* type;
        QVariant key;
        QString title;
    };
    // The key's meaning depends on the type: 85 is an overall, 8 is a league id, and an empty type
    // needs no key and gives the title for all cards.
    for (const Case& c : std::vector<Case>{{"overalls", 85, QStringLiteral("OVERALL 85")},
                                           {"leagues", 8, QStringLiteral("League Eight")},
                                           {"", {}, base::Localization::text(QStringLiteral("all_cards"))}}) {
        CardCollectionModel model(world.services());
        model.setProperty("collectionType", c.type);
        model.setProperty("groupKey", c.key);
        model.componentComplete();
        EXPECT_EQ(model.title(), c.title) << c.type;
        EXPECT_FALSE(model.forCardType());
    }
}

TEST(ProgressTiles, EqualByValueAndOwnedCountAlone) {
    const ProgressItem a{QVariant(85), 12, 30, std::nullopt, QStringLiteral("85"), QString()};
    // Differs from the first item in object, total, image and last string, and shares just the
    // value "85" and the owned count 12.
    const ProgressItem b{QVariant(QStringLiteral("other")),
                         12,
                         99,
                         QStringLiteral("club_1"),
                         QStringLiteral("85"),
                         QStringLiteral("Name")};
    EXPECT_EQ(a, b);
    // Equal items must hash alike, or a hashed container could hold both.
    EXPECT_EQ(ProgressItemHash{}(a), ProgressItemHash{}(b));
    EXPECT_FALSE(a == (ProgressItem{QVariant(85), 13, 30, std::nullopt, QStringLiteral("85"), QString()}));
    // An absent value is not equal to "85", even with the same owned count.
    EXPECT_FALSE(a == (ProgressItem{QVariant(85), 12, 30, std::nullopt, std::nullopt, QString()}));
}

TEST(OwnedBadge, EqualByRowIdAloneAndTheScreenSeesTheSaleFlag) {
    auto club = std::make_shared<cards::Club>(test::clubRecord(46, 2, "Beta", 7));
    cards::InventoryItem fresh, stored, other;
    fresh.club = club;
    stored.inventoryItemId = 4;
    stored.club = club;
    other.inventoryItemId = 4;
    // Two rows without an id count as the same although just one has a club, so unsaved badges
    // cannot be told apart by this comparison.
    EXPECT_TRUE(sameInventoryItem(fresh, cards::InventoryItem{}));
    EXPECT_FALSE(sameInventoryItem(fresh, stored));
    // Both have row id 4. The missing club on one side changes neither equality nor hash.
    EXPECT_TRUE(sameInventoryItem(stored, other));
    EXPECT_EQ(inventoryItemHash(stored), inventoryItemHash(other));
    EXPECT_NE(inventoryItemHash(fresh), inventoryItemHash(stored));

    ObservableInventoryItem badge(std::make_shared<cards::InventoryItem>(stored));
    int notified = 0;
    QObject::connect(&badge, &ObservableInventoryItem::onSaleChanged, [&] { ++notified; });
    badge.setOnSale(true);
    // Setting the same value again must not notify, so the counter stays at 1.
    badge.setOnSale(true);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(club->computeQuickSellValue(), 500);
}

} // namespace
} // namespace zorv::club
