// The shipped draft content: every draft challenge reaches its minimum score from its own pool in
// its formation, by at most five points; every drafts line parses, resolves and reaches 120.

#include "draft/draftchallenges.h"
#include "draft/draftdrawer.h"
#include "draft/draftlines.h"
#include "draft/draftsearch.h"

#include "cards/catalogue.h"
#include "squad/formation.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::draft;

namespace {

// Holds the card catalogue and formations that the three tests read. get() builds them on its
// first call and keeps them for the rest of the process, so they are loaded once; callers get a
// const reference.
struct Shipped {
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::loadOrStop();
    std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    static const Shipped& get() {
        static const Shipped s;
        return s;
    }
};

TEST(DraftContent, ChallengeTableAndDraftPoolAreSound) {
    const auto& s = Shipped::get();
    const auto problems =
        DraftChallengeTable::check(DraftChallengeTable::shared(), *s.catalogue.cardDao, *s.formations);
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
    const DraftPool pool(s.catalogue.cardDao->cards());
    const auto dataProblems = checkDraftData(pool, *s.formations);
    EXPECT_TRUE(dataProblems.isEmpty()) << dataProblems.join("\n").toStdString();
    // The first challenge's given options.
    const auto& first = DraftChallengeTable::shared().front()->players;
    // Only the leading fifteen ids are pinned, values and order both; options after them can
    // change without failing this check.
    EXPECT_EQ(std::vector<std::int64_t>(first.begin(), first.begin() + 15),
              (std::vector<std::int64_t>{1181465, 1008885, 1268352, 13, 1249422, 300214, 318553, 319375,
                                         300156, 319283, 319374, 300144, 320643, 300282, 319024}));
}

// C7
TEST(DraftContent, EveryChallengeReachesItsMinimumByAtMostFive) {
    const auto& s = Shipped::get();
    for (const auto& c : DraftChallengeTable::shared()) {
        const auto reach = searchOffer(OneDraftDrawer::fromList(c->players),
                                       s.formations->formation(c->formation), *s.catalogue.cardDao);
        // The floor is checked on found and the ceiling on upperBound. For a challenge whose
        // overall is 125, found has to be at least 125 and upperBound at most 130.
        EXPECT_GE(reach.found, c->overall) << c->name.toStdString();
        EXPECT_LE(reach.upperBound, c->overall + 5) << c->name.toStdString();
    }
}

// C8
TEST(DraftContent, EveryDraftsLineParsesResolvesAndReaches120) {
    const auto& s = Shipped::get();
    const auto lines = DraftLines::loadShippedLines();
    // A wrong count stops the test before the loop, while the EXPECT checks inside it let the
    // remaining lines still be reported.
    ASSERT_EQ(lines.size(), 280);
    for (int i = 0; i < lines.size(); ++i) {
        const auto offer = DraftLines::parseDraftLine(lines, i);
        const auto problems = checkOffer(offer, *s.catalogue.cardDao);
        EXPECT_TRUE(problems.isEmpty()) << "line " << i << ": " << problems.join("; ").toStdString();
        for (auto id : offer.captains)
            EXPECT_GE(s.catalogue.cardDao->cardLookup(id)->overall, 86) << "line " << i;
        // The formation depends on the line's index, and the same one serves the position checks
        // and the search, so reordering the lines can change what each is checked against.
        const auto formation = s.formations->formation(DraftLines::formationForLine(i, *s.formations));
        for (size_t slot = 0; slot < 23; ++slot)
            for (auto id : offer.cards[slot]) {
                const auto card = s.catalogue.cardDao->cardLookup(id);
                EXPECT_GT(card->overall, 72);
                // Slots 0 to 10 need exactly the position the formation names there; slots 11 to
                // 22 have only the rating rule, where 72 fails and 73 passes.
                if (slot < 11) {
                    EXPECT_EQ(*card->position, formation->positionName(static_cast<int>(slot)))
                        << "line " << i;
                }
            }
        EXPECT_GE(searchOffer(offer, formation, *s.catalogue.cardDao).found, 120) << "line " << i;
    }
}

} // namespace
