/*
 * Loads the bundled data and holds it against expectations written out here. The formation tests
 * compare names, slots and links with fixed lists, then turn each formation into places on the
 * pitch and check zones and distances. The club tests need the large players file, so they share
 * one catalogue for the whole suite and are skipped when the bundle lacks it.
 */
#include "art/artpainter.h"
#include "base/paths.h"
#include "cards/catalogue.h"
#include "squad/bestsquad.h"
#include "squad/fieldrules.h"
#include "squad/formation.h"
#include "squad/managers.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <set>

// Checks of the shipped squad content against what the game relies on: the formations file, the
// coordinate table the pitch places cards by, the managers' references and the clubs a random
// opponent comes from.
namespace zorv::squad {
namespace {

// The names are compared as exact text, suffixes such as "(2)" included. Their order here does not
// matter, since the test compares sets.
const QStringList kFormationNames = {
    "3-1-4-2",   "3-4-1-2", "3-4-2-1",   "3-4-3",     "3-5-2",       "4-1-2-1-2",   "4-1-2-1-2 (2)",
    "4-1-3-2",   "4-1-4-1", "4-2-2-2",   "4-2-3-1",   "4-2-3-1 (2)", "4-2-4",       "4-3-1-2",
    "4-3-2-1",   "4-3-3",   "4-3-3 (2)", "4-3-3 (3)", "4-3-3 (4)",   "4-4-1-1 (2)", "4-4-2",
    "4-4-2 (2)", "4-5-1",   "4-5-1 (2)", "5-2-1-2",   "5-3-2",       "5-2-3",       "4-2-1-3"};

TEST(ShippedFormationsTest, TheTwentyEightNamesWithElevenKnownPositions) {
    auto dao = FormationDao::loadShipped();
    QStringList codes = dao->formationCodes();
    // Counted apart from the comparison below, because a set would hide a code that is listed
    // twice.
    EXPECT_EQ(codes.size(), 28);
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()),
              QSet<QString>(kFormationNames.begin(), kFormationNames.end()));
    for (const auto& formation : dao->formationList()) {
        SCOPED_TRACE(formation->formationName().toStdString());
        // Stops the test here, as the loop below reads positions 0 to 10.
        ASSERT_EQ(formation->positionsNames->size(), 11);
        for (int i = 0; i < 11; ++i) {
            const QString& p = formation->positionName(i);
            // An unknown position gives -1, while "GK" gives 0 and passes.
            EXPECT_GE(SquadBuilder::positionOrderIndex(p), 0) << p.toStdString();
            // Works both ways: the goalkeeper's slot must hold "GK", and no other slot may.
            EXPECT_EQ(p == "GK", i == SquadBuilder::kGoalkeeperSlot) << "slot " << i;
        }
        // Links are slot numbers from 0 to 10, and a slot may not link to itself.
        for (const auto& position : *formation->positions)
            for (int link : *position.links)
                EXPECT_TRUE(link >= 0 && link < 11 && link != *position.positionNum);
    }
}

// Where a position may stand on the pitch drawing (x from the left, y from the attacking end).
struct Zone {
    const char* code;
    // Percent of the pitch's height, both ends included.
    double minY, maxY;
    int side; // -1 left half, 1 right half, 0 anywhere
};
const Zone kZones[] = {
    {"GK", 85, 100, 0}, {"CB", 60, 70, 0},  {"LB", 50, 70, -1}, {"RB", 50, 70, 1},
    {"CDM", 43, 52, 0}, {"CM", 28, 50, 0},  {"CAM", 15, 43, 0}, {"LM", 24, 45, -1},
    {"RM", 24, 45, 1},  {"LW", 15, 30, -1}, {"RW", 15, 30, 1},  {"ST", 9, 10, 0},
};

TEST(ShippedFormationsTest, PositionsAgreeWithTheCoordinateTable) {
    auto dao = FormationDao::loadShipped();
    EXPECT_EQ(FieldSquadGenerator::layoutNames().size(), 28);
    for (const auto& formation : dao->formationList()) {
        SCOPED_TRACE(formation->formationName().toStdString());
        const auto field = FieldSquadGenerator::makeFieldCards(*formation);
        ASSERT_EQ(field.size(), 11u) << "no row in the coordinate table";
        // The picker shows the art's picture of the same shape.
        EXPECT_TRUE(art::ArtPainter::knowsName(formationImageName(formation->formationName())));
        // The start values let a formation without one of the two roles pass: with no "CDM" the
        // limit stays at 100, and with no "CAM" the depth stays at 0. As y grows towards the own
        // goal, the deepest "CAM" has the largest y and the highest "CDM" the smallest.
        double deepestAttackingMid = 0, highestHolder = 100;
        for (const FieldCard& place : field) {
            // Points into kZones and so outlives the search loop; a position without an entry
            // leaves it null and stops the test.
            const Zone* zone = nullptr;
            for (const Zone& z : kZones)
                if (place.position == z.code) zone = &z;
            ASSERT_TRUE(zone);
            // The places are fractions of the pitch, the zones percent: 0.43 becomes 43.
            const double x = place.x * 100, y = place.y * 100;
            EXPECT_TRUE(y >= zone->minY && y <= zone->maxY) << zone->code << " at y " << y;
            if (zone->side != 0) {
                // For a left-hand role x < 50 has to be true, for a right-hand role false, so
                // exactly 50 counts as right.
                EXPECT_EQ(x < 50, zone->side < 0) << zone->code << " at x " << x;
            }
            if (place.position == "CAM") deepestAttackingMid = std::max(deepestAttackingMid, y);
            if (place.position == "CDM") highestHolder = std::min(highestHolder, y);
        }
        // Strictly less: the zones of "CAM" and "CDM" meet at 43, and two players both on that
        // line would fail.
        EXPECT_LT(deepestAttackingMid, highestHolder) << "an attacking midfielder behind a holding one";
    }
}

// The pitch draws each card 23.5 % of its width wide (FieldView): two places side by side stand at
// least that far apart, and two that overlap across stand far enough apart up the pitch that at
// most a corner touches, so no card hides another's name or position.
TEST(ShippedFormationsTest, NoCardCoversAnotherOnThePitch) {
    for (const QString& name : FieldSquadGenerator::layoutNames()) {
        Formation record;
        record.name = name;
        // Places are found by the formation's name, so eleven equal positions and no links are
        // enough for a record that only measures distances.
        record.positions = QStringList(11, QStringLiteral("CM"));
        record.links = std::map<QString, std::vector<int>>();
        // The temporary dao lives until the end of this statement, long enough for makeFieldCards
        // to read the formation it owns.
        const auto field = FieldSquadGenerator::makeFieldCards(*FormationDao({record}).formation(name));
        ASSERT_EQ(field.size(), 11u) << name.toStdString();
        for (std::size_t i = 0; i < field.size(); ++i)
            for (std::size_t j = i + 1; j < field.size(); ++j) {
                const double across = std::abs(field[i].x - field[j].x),
                             up = std::abs(field[i].y - field[j].y);
                // One of the two distances is enough: 0.20 across with 0.16 up passes, 0.20 with
                // 0.10 fails. The small tolerance accepts a difference that rounding leaves just
                // under 0.16.
                EXPECT_TRUE(across >= 0.235 || up >= 0.16 - 1e-9)
                    << name.toStdString() << ": places " << i << " and " << j << " overlap";
            }
    }
}

class ShippedClubsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Without the file it returns early and leaves
    // catalogue null, which SetUp takes as the sign to skip.
    static void SetUpTestSuite() {
        if (base::Paths::bundleResource(QStringLiteral("players"), QStringLiteral("json")).isEmpty()) return;
        catalogue = new cards::ShippedCatalogue(cards::ShippedCatalogue::load());
    }
    static void TearDownTestSuite() {
        delete catalogue;
        // Reset to null, so the pointer never refers to the deleted catalogue.
        catalogue = nullptr;
    }
    void SetUp() override {
        if (!catalogue) GTEST_SKIP() << "no shipped players file in the bundle";
    }
    static cards::ShippedCatalogue* catalogue;
};

cards::ShippedCatalogue* ShippedClubsTest::catalogue = nullptr;

TEST_F(ShippedClubsTest, EveryRandomOpponentClubFieldsASquadWithSubstitutes) {
    auto formations = FormationDao::loadShipped();
    ClubSquadFinder finder(*catalogue->cardDao);
    const auto& cards = catalogue->cardDao->cards();
    // The set drops repeated ids, so a club listed more than once is checked once.
    for (std::int64_t clubId :
         std::set<std::int64_t>(ClubSquadFinder::clubList().begin(), ClubSquadFinder::clubList().end())) {
        // Collects player ids and not cards: a man with three cards at the club counts once, as he
        // can fill only one slot.
        std::set<std::int64_t> men;
        for (const auto& card : cards)
            if (card->clubId == clubId && card->male) men.insert(card->playerId);
        EXPECT_GE(men.size(), 18u) << "club " << clubId << " has " << men.size() << " distinct men";
        // The head count says nothing about positions, so the finder also has to build at least
        // one squad from the club's cards.
        EXPECT_FALSE(finder.bestClubSquads(cards, formations->formationMap(), clubId, true).empty())
            << "club " << clubId << " cannot field a squad with substitutes";
    }
}

TEST_F(ShippedClubsTest, ManagersReferToCatalogueNationsAndLeagues) {
    for (const auto& manager : ManagersDao::allManagers()) {
        EXPECT_TRUE(catalogue->nationDao->findById(manager->nationId())) << manager->id();
        EXPECT_TRUE(catalogue->leagueDao->findById(manager->leagueId())) << manager->id();
    }
}

} // namespace
} // namespace zorv::squad
