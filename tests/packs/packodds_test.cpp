/*
 * Checks the pack odds table from three sides: against the catalogue it describes, against the
 * chance rows the built packs carry, and against a fresh sample drawn from the shipped cards. An
 * entry holds five ratings with their odds per mille, then one TOTW_GOLD value. The fixture's
 * tests share one catalogue built before the first of them, so they must only read it.
 */
#include "packs/packodds.h"

#include "packs/packoddssampler.h"
#include "shippedcatalogue.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <thread>

namespace zorv::packs {
namespace {

using cards::CardType;

class PackOddsTest : public ::testing::Test {
protected:
    // release() leaves the suite with a raw pointer that nothing else frees, so TearDownTestSuite
    // has to delete it.
    static void SetUpTestSuite() { dao = PackDao::create().release(); }
    static void TearDownTestSuite() {
        delete dao;
        dao = nullptr;
    }
    // getPercent yields per mille here, so a certain row reads 1000. The rows keep their order,
    // which lets callers compare whole lists.
    static std::vector<int> percents(const std::vector<ChanceOddsPtr>& rows) {
        std::vector<int> out;
        for (const ChanceOddsPtr& row : rows)
            out.push_back(row->getPercent());
        return out;
    }
    static PackDao* dao;
};
PackDao* PackOddsTest::dao = nullptr;

TEST_F(PackOddsTest, OneEntryPerPackInCatalogueOrderWithinTheBounds) {
    const auto& table = packOddsTable();
    // The loop indexes the catalogue by the table's positions, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(table.size(), dao->list.size());
    const std::set<std::string> fullKindRow = {"old_totw10", "old_totw", "pick_totw"};
    for (size_t i = 0; i < table.size(); ++i) {
        const PackOddsEntry& e = table[i];
        SCOPED_TRACE(e.code);
        EXPECT_EQ(QString::fromLatin1(e.code), *dao->list[i]->code);
        for (size_t r = 0; r < 5; ++r) {
            EXPECT_GE(e.ratings[r].first, 60);
            EXPECT_LE(e.ratings[r].first, 98);
            EXPECT_GE(e.ratings[r].second, 0);
            EXPECT_LE(e.ratings[r].second, 1000);
            // Ratings must strictly rise while odds may stay level, as for sbc_pack, whose five
            // rows are all 1000. The first row has no predecessor to compare with.
            if (r) {
                EXPECT_LT(e.ratings[r - 1].first, e.ratings[r].first);
                EXPECT_GE(e.ratings[r - 1].second, e.ratings[r].second) << "odds never rise with the rating";
            }
        }
        const int kind = fullKindRow.count(e.code) ? 1000 : std::string(e.code) == "sbc_pack" ? 3 : 0;
        EXPECT_EQ(e.totwGold, kind);
    }
}

TEST_F(PackOddsTest, FixedEntriesAreKeptVerbatim) {
    ASSERT_FALSE(givenOdds().empty());
    for (const PackOddsEntry& given : givenOdds()) {
        SCOPED_TRACE(given.code);
        const PackPtr pack = dao->getPack(QString::fromLatin1(given.code));
        ASSERT_NE(pack, nullptr);
        std::vector<int> expected;
        for (const auto& [rating, perMille] : given.ratings) {
            EXPECT_EQ(pack->chancesOverallMap->at(rating)->getPercent(), perMille);
            expected.push_back(perMille);
        }
        // The kind value goes last because the pack lists it after its rating rows; comparing
        // whole vectors also catches an extra or missing row.
        expected.push_back(given.totwGold);
        EXPECT_EQ(percents(pack->getChancesList()), expected);
    }
}

TEST_F(PackOddsTest, AfterABuildEveryRowHoldsItsEntry) {
    for (const PackOddsEntry& e : packOddsTable()) {
        const PackPtr pack = dao->getPack(QString::fromLatin1(e.code));
        ASSERT_NE(pack, nullptr) << e.code;
        std::vector<int> expected;
        for (const auto& [rating, perMille] : e.ratings)
            expected.push_back(perMille);
        expected.push_back(e.totwGold);
        EXPECT_EQ(percents(pack->getChancesList()), expected) << e.code;
    }
}

TEST_F(PackOddsTest, DisplayedRows) {
    auto shown = [](const char* code) {
        std::vector<std::pair<int, int>> out; // (rating or -1 for the kind row, per mille)
        for (const ChanceOddsPtr& row : dao->getPack(QString::fromLatin1(code))->chancesForDisplay())
            out.emplace_back(row->isOverallRow() ? row->getOverall() : -1, row->getPercent());
        return out;
    };
    using Rows = std::vector<std::pair<int, int>>;
    // "94+" shows its rating row of 98 too; "old_totw" its kind row in place of its lowest rating row.
    EXPECT_EQ(shown("94+"), (Rows{{94, 1000}, {95, 518}, {96, 88}, {97, 14}, {98, 5}}));
    EXPECT_EQ(shown("old_totw"), (Rows{{80, 1000}, {82, 824}, {84, 631}, {87, 284}, {-1, 1000}}));
    // The entry's kind value is 3, yet only rating rows are expected: a nonzero kind value alone
    // does not bring in the kind row.
    EXPECT_EQ(shown("sbc_pack"), (Rows{{75, 1000}, {78, 1000}, {80, 1000}, {82, 1000}, {84, 1000}}));
    int withKindRow = 0;
    for (const PackPtr& p : dao->list)
        if (!p->chancesForDisplay().back()->isOverallRow()) ++withKindRow;
    EXPECT_EQ(withKindRow, 3);
}

// The shown odds are true for the shipped data: a fresh sample of every pack agrees with its entry
// (the fixed entries excepted) within 5 per mille plus the sample's own noise. A failure means the
// catalogue or the cards changed without a new table: rerun tools/packodds.
TEST_F(PackOddsTest, EntriesMatchASampleOfTheShippedCatalogue) {
    const cards::ShippedCatalogue* shipped = test::shippedCatalogue();
    if (!shipped) GTEST_SKIP() << "the bundle has no players file";
    constexpr int kDraws = 10000;
    // hardware_concurrency() may return 0 when the count is unknown; the lower bound still gives
    // two threads.
    const int threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    const auto sampled =
        sampleCatalogueOdds(dao->list, *shipped->cardDao, *shipped->clubDao, kDraws, /*seed*/ 777, threads);
    std::set<std::string> fixed;
    for (const PackOddsEntry& e : givenOdds())
        fixed.insert(e.code);
    const auto& table = packOddsTable();
    ASSERT_EQ(sampled.size(), table.size());
    auto tolerance = [](int perMille) {
        const double p = perMille / 1000.0;
        // Allows four standard deviations of a sampled share on top of the fixed 5. At 500 per
        // mille the deviation is sqrt(0.25 / 10000) = 0.005, so the tolerance is 5 + 20 = 25. At 0
        // or 1000 the variance would be zero; the 1 / kDraws floor keeps 0.4 for noise, giving
        // 5.4.
        return 5.0 + 4.0 * 1000.0 * std::sqrt(std::max(p * (1 - p), 1.0 / kDraws) / kDraws);
    };
    for (size_t i = 0; i < table.size(); ++i) {
        const PackOddsEntry& e = table[i];
        if (fixed.count(e.code) || !sampled[i].error.empty())
            continue; // drawing failures are the draw test's
        SCOPED_TRACE(e.code);
        for (size_t r = 0; r < 5; ++r) {
            // Odds of different ratings cannot be compared, so a mismatch here ends the test
            // before the next check.
            ASSERT_EQ(sampled[i].ratings[r].first, e.ratings[r].first)
                << "the table's ratings are the pack's";
            EXPECT_NEAR(sampled[i].ratings[r].second, e.ratings[r].second, tolerance(e.ratings[r].second))
                << "rating " << e.ratings[r].first;
        }
        EXPECT_NEAR(sampled[i].totwGold, e.totwGold, tolerance(e.totwGold)) << "TOTW_GOLD row";
    }
}

TEST(PackOddsApplyTest, ATableCodeMissingFromTheCatalogueStops) {
    PackMap empty;
    EXPECT_FATAL_STOP(PackDaoGenerated::applyOdds(empty), "Odds for a pack not in the catalogue: ");
}

} // namespace
} // namespace zorv::packs
