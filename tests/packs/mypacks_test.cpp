/*
 * Runs a MyPacksDao through adding and deleting stock and compares the groups it reports, one per
 * pack code with its count and latest id. The fixture answers the dao's price lookups from its own
 * map, so a test steers the sort order through that map, and a code missing from it has no price.
 */
#include "packs/mypacksdao.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv::packs {
namespace {

struct Group {
    QString code;
    std::int64_t count, lastId;
    bool operator==(const Group&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Group& g) {
    return os << "(" << g.code.toStdString() << ", " << g.count << ", " << g.lastId << ")";
}

class MyPacksTest : public ::testing::Test {
protected:
    std::vector<Group> groups() const {
        std::vector<Group> out;
        for (const auto& p : dao.getAllPacks())
            out.push_back({p->packCode, p->count, p->lastInventoryPackId});
        return out;
    }
    zorv::test::TempHome home;
    std::map<QString, std::int64_t> prices{{"A", 1000}, {"B", 5000}, {"C", 1000}};
    MyPacksDao dao{[this](const QString& code) -> std::optional<std::int64_t> {
        const auto it = prices.find(code);
        return it == prices.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
    }};
};

TEST_F(MyPacksTest, ConsumingTheLatestPackOfAGroupAndNeverReusingIds) {
    EXPECT_TRUE(groups().empty());
    EXPECT_EQ(dao.addPack("A"), 1);
    EXPECT_EQ(dao.addPack("A"), 2);
    EXPECT_EQ(groups(), (std::vector<Group>{{"A", 2, 2}}));
    dao.deletePack(2);
    EXPECT_EQ(groups(), (std::vector<Group>{{"A", 1, 1}}));
    // Id 2 was the highest and is gone, yet the next pack gets 3.
    EXPECT_EQ(dao.addPack("A"), 3);
    dao.deletePack(2); // already gone
    dao.deletePack(3);
    dao.deletePack(1);
    EXPECT_TRUE(groups().empty());
}

TEST_F(MyPacksTest, DearerPacksFirstThenCodesDescendingAndUnknownCodesLast) {
    for (const char* code : {"A", "ZZ_WITHDRAWN", "B", "A", "C", "A"})
        dao.addPack(code);
    // Ids follow the adding order: A has 1, 4 and 6, B has 3. C and A tie at 1000, so the higher
    // code goes first.
    EXPECT_EQ(groups(), (std::vector<Group>{{"B", 1, 3}, {"C", 1, 5}, {"A", 3, 6}, {"ZZ_WITHDRAWN", 1, 2}}));
}

} // namespace
} // namespace zorv::packs
