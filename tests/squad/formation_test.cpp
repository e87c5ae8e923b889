/*
 * Checks how formations get from JSON to positions with links and to places on the pitch, and
 * tests the built-in managers. Text is decoded into records, FormationDao turns these into
 * formations with zero-based links, and the field generator combines a formation's positions with
 * coordinates stored under its name. Input is broken on purpose at several stages to show which
 * errors can be caught and which ones stop the program. The manager test checks the fixed list,
 * random draws and equality.
 */
#include "base/paths.h"
#include "base/random.h"
#include "base/runtimeerror.h"
#include "squad/formation.h"
#include "squad/managers.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::squad {
namespace {

const QByteArray kElevenPositions = R"(["ST","ST","LM","CM","CM","RM","LB","CB","CB","RB","GK"])";

TEST(FormationDaoTest, LinksBecomeZeroBasedPerPosition) {
    // Keys and values in the JSON count from 1, so "1":[2,5] becomes {1, 4} at position 0. The
    // keys "12" and "x" name none of the eleven positions and are ignored without an error.
    const QByteArray json = R"([{"name":"4-4-2","positions":)" + kElevenPositions +
                            R"(,"links":{"1":[2,5],"2":[1],"12":[3],"x":[4]}}])";
    FormationDao dao(decodeFormations(json));
    const auto& positions = *dao.formation("4-4-2")->positions;
    ASSERT_EQ(positions.size(), 11u);
    EXPECT_EQ(*positions[0].links, (std::vector<int>{1, 4}));
    EXPECT_EQ(*positions[1].links, (std::vector<int>{0}));
    for (size_t j = 2; j < 11; ++j)
        EXPECT_TRUE(positions[j].links->empty()) << j;
    EXPECT_EQ(*positions[10].positionName, "GK");
    EXPECT_EQ(*positions[3].positionNum, 3);
}

TEST(FormationDaoTest, FileOrderAndLaterDuplicateInTheMap) {
    const QByteArray twelve = R"(["ST","ST","LM","CM","CM","RM","LB","CB","CB","RB","GK","CF"])";
    const QByteArray json = R"([{"name":"4-4-2","positions":)" + kElevenPositions + R"(,"links":{}},)" +
                            R"({"name":"3-4-3","positions":)" + twelve + R"(,"links":{}},)" +
                            R"({"name":"4-4-2","positions":)" + twelve + R"(,"links":{}}])";
    FormationDao dao(decodeFormations(json));
    // The list keeps all three records in file order. In the map, the later "4-4-2" replaces the
    // value of the first but stays in its place, so lookup by name returns the third record.
    EXPECT_EQ(dao.formationCodes(), QStringList({"4-4-2", "3-4-3", "4-4-2"}));
    EXPECT_EQ(dao.formationList().size(), 3u);
    EXPECT_EQ(dao.formation("4-4-2").get(), dao.formationList()[2].get());
    EXPECT_EQ(dao.formationMap().keys(), (std::vector<QString>{"4-4-2", "3-4-3"}));
    // All twelve names are kept, but only the first eleven become positions.
    EXPECT_EQ(dao.formation("3-4-3")->positionsNames->size(), 12);
    EXPECT_EQ(dao.formation("3-4-3")->positions->size(), 11u);
    // find is the call for names that may be unknown. formation treats an unknown name as fatal.
    EXPECT_FALSE(dao.find("5-5-0"));
    EXPECT_FATAL_STOP(dao.formation("5-5-0"), "5-5-0");
}

TEST(FormationDaoTest, BrokenRecordsStop) {
    // Missing fields and short position lists are fatal stops. Text that is not JSON, or a name of
    // the wrong type, throws a RuntimeError that a caller can catch.
    const std::pair<QByteArray, const char*> cases[] = {
        {R"([{"positions":)" + kElevenPositions + R"(,"links":{}}])", "without a name"},
        {R"([{"name":"a","positions":)" + kElevenPositions + "}]", "without links"},
        {R"([{"name":"a","positions":["GK"],"links":{}}])", "fewer than eleven"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_FATAL_STOP(FormationDao(decodeFormations(json)), message);
    EXPECT_THROW(decodeFormations("{not json"), base::RuntimeError);
    EXPECT_THROW(decodeFormations(R"([{"name":3}])"), base::RuntimeError);
}

TEST(FieldLayoutTest, CoordinatesComeFromTheTablePositionsFromTheFormation) {
    Formation record;
    record.name = "4-4-2";
    // The letters are no real positions, so the coordinates can only have come from the table
    // entry for the formation's name. The letters themselves must pass through unchanged, as "D"
    // does at index 3.
    record.positions = QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"});
    record.links = std::map<QString, std::vector<int>>();
    FormationDao dao({record});
    const auto cards = FieldSquadGenerator::makeFieldCards(*dao.formation("4-4-2"));
    ASSERT_EQ(cards.size(), 11u);
    EXPECT_DOUBLE_EQ(cards[0].x, 0.33);
    EXPECT_DOUBLE_EQ(cards[0].y, 0.095);
    EXPECT_DOUBLE_EQ(cards[10].x, 0.5);
    EXPECT_DOUBLE_EQ(cards[10].y, 0.88);
    EXPECT_EQ(cards[3].id, 3);
    EXPECT_EQ(cards[3].index, 3);
    EXPECT_EQ(cards[3].position, "D");

    // Only the name changes, and the last slot moves from 0.88 to 0.89.
    record.name = "4-1-4-1";
    EXPECT_DOUBLE_EQ(FieldSquadGenerator::makeFieldCards(*FormationDao({record}).formation("4-1-4-1"))[10].y,
                     0.89);
    // A name without a table entry gives an empty list instead of a stop, so callers have to
    // expect a pitch without cards.
    record.name = "9-0-1";
    EXPECT_TRUE(FieldSquadGenerator::makeFieldCards(*FormationDao({record}).formation("9-0-1")).empty());
}

TEST(ManagersTest, BuiltInListAndDraws) {
    const auto& all = ManagersDao::allManagers();
    ASSERT_EQ(all.size(), 43u);
    std::map<cards::CardType, int> kinds;
    std::set<std::int64_t> ids;
    for (const auto& m : all) {
        ++kinds[m->cardType()];
        ids.insert(m->id());
        // Names have the form of one initial, a dot, a space and at least one more character.
        EXPECT_TRUE(m->name().size() > 3 && m->name()[1] == '.' && m->name()[2] == ' ')
            << m->name().toStdString();
    }
    EXPECT_EQ(ids.size(), 43u);
    using cards::CardType;
    // The six counts add up to the 43 managers, so no other card type can be in the list.
    EXPECT_EQ(kinds, (std::map<CardType, int>{{CardType::RARE_GOLD, 27},
                                              {CardType::NONRARE_GOLD, 5},
                                              {CardType::RARE_SILVER, 7},
                                              {CardType::NONRARE_SILVER, 1},
                                              {CardType::RARE_BRONZE, 2},
                                              {CardType::NONRARE_BRONZE, 1}}));
    for (std::int64_t id : {1181465, 1008885, 1268352, 13, 1249422})
        EXPECT_TRUE(ManagersDao::findManager(id)) << id;
    EXPECT_FALSE(ManagersDao::findManager(2));

    // The fixed seed makes the fifty rounds repeatable. Each draw must give five managers with no
    // repeats within it, though the same manager may return in a later round.
    base::Random random(7);
    for (int round = 0; round < 50; ++round) {
        const auto drawn = ManagersDao::drawManagers(random);
        std::set<std::int64_t> distinct;
        for (const auto& m : drawn)
            distinct.insert(m->id());
        EXPECT_EQ(drawn.size(), 5u);
        EXPECT_EQ(distinct.size(), 5u);
    }

    // Managers are equal when their ids match, whatever their name, league, nation or card type.
    // The hash has to agree, or equal managers would be kept twice in a hashed container.
    const SBManager a(1, "A. One", 1, 1, CardType::RARE_GOLD), b(1, "B. Two", 2, 2, CardType::RARE_BRONZE);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashValue(), b.hashValue());
}

} // namespace
} // namespace zorv::squad
