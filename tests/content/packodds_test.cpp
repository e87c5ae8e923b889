// Every pack's shown odds are what the game's own draw gives with the shipped cards.
#include "cards/catalogue.h"
#include "packs/packdao.h"
#include "packs/packoddssampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace zorv::packs {
namespace {

// A few thousand draws of each pack, from a seed of its own (not the table's), by a player who
// owns nothing. A shown value may differ from the sample by half its last shown digit (the odds
// screen shows tenths of a per cent) plus four standard errors of the sample, so a chance shown as
// certain or as none allows only a draw or two in a thousand the other way.
TEST(ShownPackOdds, EveryPackGivesTheOddsItShows) {
    const cards::ShippedCatalogue shipped = cards::ShippedCatalogue::load();
    const std::vector<PackPtr> packs = PackDao::createPacks();
    constexpr int kDraws = 4000;
    const int threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    const std::vector<SampledOdds> sampled =
        sampleCatalogueOdds(packs, *shipped.cardDao, *shipped.clubDao, kDraws, /*seed*/ 20261231, threads);
    ASSERT_EQ(sampled.size(), packs.size());

    const auto tolerance = [](int shownPerMille) {
        // The noise of a true chance at the edge of what the shown value rounds from.
        const double p = std::clamp(shownPerMille / 1000.0, 0.0005, 0.9995);
        return 0.5 + 4.0 * 1000.0 * std::sqrt(p * (1 - p) / kDraws);
    };
    for (size_t i = 0; i < packs.size(); ++i) {
        const Pack& pack = *packs[i];
        SCOPED_TRACE(pack.code.value_or(QString()).toStdString());
        ASSERT_TRUE(sampled[i].error.empty()) << sampled[i].error;
        size_t rating = 0;
        for (const ChanceOddsPtr& row : pack.getChancesList()) {
            if (!row->isOverallRow()) {
                EXPECT_NEAR(sampled[i].totwGold, row->getPercent(), tolerance(row->getPercent()))
                    << "kind row";
                continue;
            }
            ASSERT_LT(rating, sampled[i].ratings.size());
            const auto [overall, perMille] = sampled[i].ratings[rating++];
            ASSERT_EQ(overall, row->getOverall());
            EXPECT_NEAR(perMille, row->getPercent(), tolerance(row->getPercent()))
                << "a card of " << overall << " or better: shown " << row->getPercent()
                << " per mille, drawn " << perMille;
        }
    }
}

} // namespace
} // namespace zorv::packs
