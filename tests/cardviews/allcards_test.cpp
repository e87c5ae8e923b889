/*
 * Tests the list behind the screen of all cards, from the data set that filters and sorts to the
 * Qt model that hands cards to the view. AllCardsDataSet pulls its cards and the owned ids through
 * callbacks, applies a CardFiltersInfo on refresh(), and then calls onChanged. Nothing updates by
 * itself: after a filter is changed, the result stays as it was until the next refresh.
 */
#include "cardviews/allcardsdataset.h"
#include "cardviews/cardlistmodel.h"

#include "cards/catalogue.h"
#include "cardviewstestutil.h"

#include <QAbstractItemModelTester>

#include <algorithm>

#include <gtest/gtest.h>

namespace zorv::cardviews {
namespace {

using cards::CardType;
using test::makeCard;

std::vector<std::int64_t> ids(const std::vector<cards::CardPtr>& cards) {
    std::vector<std::int64_t> out;
    for (const auto& c : cards)
        out.push_back(c->id);
    return out;
}

TEST(AllCardsDataSet, LeavesOutExcludedAndOwnedCardsAndSortsHighestFirst) {
    const std::vector<cards::CardPtr> source = {
        makeCard(1, CardType::RARE_GOLD, 80, 10), makeCard(2, CardType::RARE_GOLD, 90, 11),
        makeCard(3, CardType::RARE_GOLD, 85, 12), makeCard(4, CardType::TOTW_GOLD, 86, 12),
        makeCard(5, CardType::RARE_GOLD, 70, 13)};
    std::unordered_set<std::int64_t> owned = {3};
    // The arguments are the card source, the excluded players, the excluded cards and the owned
    // card ids. Owned cards matter only once the filter for cards not owned is on.
    AllCardsDataSet set([&] { return source; }, {13}, {1}, [&] { return owned; });
    int notified = 0;
    set.onChanged = [&](const auto&) { ++notified; };

    CardFiltersInfo filters;
    set.refresh(filters);
    EXPECT_EQ(ids(set.data()), (std::vector<std::int64_t>{2, 4, 3})) << "player 13 and card 1 are excluded";
    filters.setOnlyNotOwned(true);
    set.refresh(filters);
    EXPECT_EQ(ids(set.data()), (std::vector<std::int64_t>{2, 4}))
        << "owned card 3 left out, card 4 of its player kept";
    // The first call picks the key with the highest first, the second reverses it, so 86 (card 4)
    // now comes before 90 (card 2).
    filters.selectSort(cards::GridSortType::OVR);
    filters.selectSort(cards::GridSortType::OVR); // ascending
    set.refresh(filters);
    EXPECT_EQ(ids(set.data()), (std::vector<std::int64_t>{4, 2}));
    EXPECT_EQ(notified, 3);
}

TEST(AllCardsDataSet, WholeCatalogueFilteredAndSortedByTheCardOrder) {
    // No bundle folder is set, so this reads the default bundle. The catalogue must outlive the
    // data set, whose source refers to its card list.
    const cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
    const auto& all = catalogue.cardDao->cards();
    AllCardsDataSet set([&] { return all; });
    CardFiltersInfo filters;
    set.refresh(filters);
    ASSERT_EQ(set.data().size(), all.size());
    // Built from the same filter state as the data set, so the check follows the full card order
    // with its tie-breaks, not just the rating.
    const cards::CardComparator order(filters.makeGridSort());
    EXPECT_TRUE(std::is_sorted(set.data().begin(), set.data().end(),
                               [&](const auto& a, const auto& b) { return order.compareCards(*a, *b); }));

    filters.setPosition(QStringLiteral("ST"));
    filters.selectSort(cards::GridSortType::PAC);
    set.refresh(filters);
    ASSERT_FALSE(set.data().empty());
    for (const auto& c : set.data())
        EXPECT_TRUE(c->mainPosition() == QLatin1String("ST") || c->additionalPositions->contains("ST"));
    EXPECT_GE(set.data().front()->pace(), set.data().back()->pace());
}

TEST(CardListModel, PassesTheModelTesterThroughResets) {
    CardListModel model;
    // Attached before the first cards arrive, so it watches both resets; in Fatal mode the first
    // breach of the model rules aborts the run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setCards({makeCard(1), makeCard(2, CardType::ICON_THUNDERSTRUCK)});
    EXPECT_EQ(model.rowCount(), 2);
    const QVariantMap face = model.data(model.index(1), CardListModel::FaceRole).toMap();
    EXPECT_EQ(face.value("cardId").toInt(), 2);
    EXPECT_EQ(face.value("cardType").toString(), QStringLiteral("ICON_THUNDERSTRUCK"));
    model.setCards({});
    EXPECT_EQ(model.rowCount(), 0);
    // index(0) of an empty model is invalid, and data() must answer it with an empty variant
    // instead of reading a row.
    EXPECT_FALSE(model.data(model.index(0), CardListModel::FaceRole).isValid());
}

} // namespace
} // namespace zorv::cardviews
