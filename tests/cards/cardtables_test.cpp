/*
 * Stores card designs, card packages and true names in a database and reads them back through
 * their daos. Designs and packages are filed under a version number: a second insert replaces the
 * first, and deleting old versions keeps the version given. Incomplete designs are refused on
 * insert, while unreadable packages are stored but skipped on load. The fixture gives each test
 * its own temporary home.
 */
#include "cards/cardtables.h"
#include "storage/connection.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::cards {
namespace {

AdditionalCardType design(const char* name) {
    AdditionalCardType d;
    d.code = QStringLiteral("CUSTOM_3");
    d.name = QString::fromLatin1(name);
    d.nameColor = d.overallAndPositionColor = d.propertiesColor = d.sbPositionColor =
        QStringLiteral("#ffffff");
    d.bannerColor = QStringLiteral("#000000");
    d.textColorBanner = QStringLiteral("#eeeeee");
    d.dynamic = false;
    // The length is given explicitly, and the first byte lies outside ASCII, so a column that
    // treated the image as text would show up in the comparison.
    d.bigCard = QByteArray("\x89PNG big", 8);
    d.miniCard = QByteArray("mini");
    d.konfettiColors = QStringList{QStringLiteral("#ffffff"), QStringLiteral("#000000")};
    return d;
}

class CardTablesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object per test, so rows from one test are not there in the
    // next.
    zorv::test::TempHome home;
};

TEST_F(CardTablesTest, DesignsKeepOnePerVersionAndDropOlderOnes) {
    const AdditionalCardTypeDao dao;
    EXPECT_TRUE(dao.loadAll().empty());
    ASSERT_TRUE(dao.insertCardType(2531, design("FIRST")));
    ASSERT_TRUE(dao.insertCardType(2531, design("SECOND")));
    ASSERT_TRUE(dao.insertCardType(2540, design("THIRD")));
    auto all = dao.loadAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at(2531), design("SECOND"));
    EXPECT_EQ(all.at(2540).konfettiColors, (QStringList{"#ffffff", "#000000"}));
    // The version given is the lowest one kept: 2531 goes, 2540 stays.
    dao.deleteCardType(2540);
    all = dao.loadAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.begin()->first, 2540);
}

TEST_F(CardTablesTest, OptionalPartsOfADesignRoundTripAndIncompleteOnesLoseNothing) {
    const AdditionalCardTypeDao dao;
    AdditionalCardType bare = design("BARE");
    bare.bannerColor.reset();
    bare.textColorBanner.reset();
    bare.bigCard.reset();
    bare.miniCard.reset();
    // An empty list, not an absent one; the comparison below tells them apart, so the table has to
    // as well.
    bare.konfettiColors = QStringList();
    ASSERT_TRUE(dao.insertCardType(7, bare));
    EXPECT_EQ(dao.loadAll().at(7), bare); // banner colours and images absent, confetti empty

    AdditionalCardType broken = design("BROKEN");
    broken.nameColor.reset();
    // The refusal must come before the old row is replaced, or version 7 would be left without a
    // design.
    EXPECT_FALSE(dao.insertCardType(7, broken));
    EXPECT_EQ(dao.loadAll().at(7).name, "BARE"); // the stored design of that version is still there
}

TEST_F(CardTablesTest, HostileTextIsStoredAsData) {
    const AdditionalCardTypeDao dao;
    // The name contains a quote and SQL of its own. It has to come back character for character,
    // which works when it is bound as a value and not pasted into the statement.
    AdditionalCardType d = design("x'); DROP TABLE \"AdditionalCards\"; --");
    ASSERT_TRUE(dao.insertCardType(1, d));
    EXPECT_EQ(dao.loadAll().at(1).name, *d.name);
}

TEST_F(CardTablesTest, PackagesLoadInVersionOrderAndSkipUnreadableRows) {
    const AdditionalCardsDao dao;
    EXPECT_EQ(dao.findMaxVersion(), 0);
    EXPECT_TRUE(dao.loadAll().empty());
    // Inserted out of order, so the ascending result has to come from the load and not from the
    // order of insertion.
    for (std::int64_t v : {2540, 2531, 2545}) {
        UpgradeRequestPack pack;
        pack.version = v;
        pack.informs = std::vector<std::int64_t>{1, 2};
        pack.players = QStringLiteral("1,a,ST,70,1,2,3,4,5,6,,7,3,44");
        pack.sbcs = nlohmann::json::array({{{"code", "x"}}});
        dao.insertCards(v, QString::fromStdString(nlohmann::json(pack).dump()));
    }
    dao.insertCards(2535, QStringLiteral("not json"));
    // Valid JSON, but the version is a text instead of a number. Like the row before it, this one
    // is skipped without spoiling the three good packages.
    dao.insertCards(2536, QStringLiteral(R"({"version": "7", "informs": []})"));
    const auto packs = dao.loadAll();
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].version, 2531);
    EXPECT_EQ(packs[1].version, 2540);
    EXPECT_EQ(packs[2].version, 2545);
    EXPECT_EQ(packs[2].informs, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(packs[2].sbcs->at(0).at("code"), "x");
    EXPECT_EQ(dao.findMaxVersion(), 2545);

    dao.deleteOldVersions(2540);
    const auto kept = dao.loadAll();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].version, 2540);

    dao.insertCards(2545, QStringLiteral(R"({"version": 2545, "caption": "again"})"));
    EXPECT_EQ(dao.loadAll().back().caption, "again"); // same version replaces
}

TEST_F(CardTablesTest, TrueNamesReadTheWholeSet) {
    const TrueNameDao dao;
    EXPECT_TRUE(dao.loadAll().empty());
    auto db = storage::DatabaseUtils::openConnection();
    // Rows are written directly through a connection, and the dao opened earlier must see them on
    // its next load.
    db.execute(QStringLiteral("INSERT INTO \"TrueNames\" (\"playerId\") VALUES (?), (?)"),
               {qint64(5), qint64(9)});
    EXPECT_EQ(dao.loadAll(), (std::unordered_set<std::int64_t>{5, 9}));
}

} // namespace
} // namespace zorv::cards
