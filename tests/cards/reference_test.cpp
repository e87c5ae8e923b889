/*
 * Checks the reference data behind the cards: leagues, clubs, nations, prices and the players'
 * body statistics. Data passes two stages, and each has its own errors: the decode functions
 * reject JSON of the wrong shape, then the Dao constructors reject missing keys and, for leagues
 * and clubs, duplicates. Most tests feed short JSON literals through both stages, so no bundle is
 * needed; only the last one reads the fixture folder. Club rules such as badge code, quick-sell
 * value and sort order are tested on hand-built objects.
 */
#include "base/runtimeerror.h"
#include "cards/playerstats.h"
#include "cards/reference.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

namespace zorv::cards {
namespace {

using base::RuntimeError;

// Compares the whole message, not a prefix, and fails if nothing is thrown. Another exception type
// is not caught here and fails the test by itself. The do-while makes the macro a single
// statement, so it can take a semicolon anywhere.
#define EXPECT_RUNTIME_ERROR(statement, text)                                                                \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "expected RuntimeError: " << (text);                                            \
        } catch (const RuntimeError& e) {                                                                    \
            EXPECT_EQ(std::string(e.what()), std::string(text));                                             \
        }                                                                                                    \
    } while (0)

TEST(ReferenceFiles, DecodeOptionalKeysAndRejectWrongTypes) {
    // A key that is absent and one that is null both decode to an empty optional, and an unknown
    // key such as "extra" is ignored.
    const auto leagues =
        decodeLeagues(R"([{"id": 1, "code": "A", "png": true, "extra": [1]}, {"id": 2, "code": null}])");
    ASSERT_EQ(leagues.size(), 2u);
    EXPECT_EQ(leagues[0].png, true);
    EXPECT_FALSE(leagues[0].women.has_value());
    EXPECT_FALSE(leagues[1].code.has_value());
    // In turn: text for a number, a number for a flag, an object in place of the list, a list of
    // bare numbers, and JSON that breaks off.
    for (const char* bad : {R"([{"id": "1"}])", R"([{"id": 1, "png": 1}])", R"({"id": 1})", "[1]", "[{"}) {
        try {
            decodeLeagues(bad);
            ADD_FAILURE() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("error: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(decodeClubs(R"([{"id": 1, "rarity": 1.5}])"), RuntimeError);
    EXPECT_EQ(decodePrices(R"([{"rank": 80, "price": 3000}])").at(0).price, 3000);
}

// The messages are compared exactly, including the blank that the league text has after the colon
// and the club text has not.
TEST(ReferenceFiles, CatalogueClassesReportDuplicatesAndGaps) {
    EXPECT_RUNTIME_ERROR(LeagueDao(decodeLeagues(R"([{"id":1,"code":"A"},{"id":2,"code":"A"}])")),
                         "Duplicate: A");
    EXPECT_RUNTIME_ERROR(LeagueDao(decodeLeagues(R"([{"id":1,"code":"A"},{"id":1,"code":"B"}])")),
                         "Duplicate: 1");
    EXPECT_RUNTIME_ERROR(ClubDao(decodeClubs(R"([{"id":5,"shortName":"A"},{"id":5,"shortName":"B"}])")),
                         "Duplicate:5");
    // Decoding accepts these entries because every key is optional there; the constructors are
    // what insist on a league code, a short name, a nation id and a rank.
    EXPECT_THROW(LeagueDao(decodeLeagues(R"([{"id":1}])")), RuntimeError);
    EXPECT_THROW(ClubDao(decodeClubs(R"([{"id":1}])")), RuntimeError);
    EXPECT_THROW(NationDao(decodeNations(R"([{"name":"x"}])")), RuntimeError);
    EXPECT_THROW(PriceDao(decodePrices(R"([{"price":1}])")), RuntimeError);
    EXPECT_THROW(ClubDao(decodeClubs(R"([{"id":1,"shortName":"A"}])")).fallbackClub(), RuntimeError);

    // Nations are the lenient case: a repeated id is no error and the later entry wins.
    const NationDao nations(decodeNations(R"([{"id":3,"name":"a"},{"id":3,"name":"b"}])"));
    EXPECT_EQ(nations.findById(3)->name, "b");
    EXPECT_EQ(nations.findById(3)->flagImageName(), "f_3");
    EXPECT_EQ(nations.findById(4), nullptr);
}

TEST(ReferenceFiles, ClubCleanNameComesFromTheShortName) {
    // The clean name in the file is overwritten. Accents are dropped, the full-width letter
    // becomes a plain one, and hyphen and dot turn into blanks.
    const ClubDao clubs(decodeClubs(R"([{"id":1,"shortName":"São-Paulo Ａ.C","cleanName":"stale"}])"));
    EXPECT_EQ(clubs.findById(1)->cleanName, "sao paulo a c");
}

TEST(ReferenceFiles, PricesAndPercentages) {
    // Rank 80 appears twice and the second entry has no price; the later entry wins, so 80 ends up
    // without a price and priceFor throws.
    const PriceDao prices(decodePrices(
        R"([{"rank":80,"price":1000},{"rank":81,"price":999},{"rank":80},{"rank":82,"price":5000}])"));
    EXPECT_FALSE(prices.basePrice(80).has_value());
    EXPECT_THROW(prices.priceFor(CardType::RARE_GOLD, 80), RuntimeError);
    // A rare gold card costs a tenth more, rounded down: 999 * 1.1 = 1098.9 gives 1098. From the
    // base of 5000 below, the factors are 1.3 for LEGEND and PRO, 1.2 for HERO_CLUB, 1.1 for
    // TOTW_GOLD and 1 for NONRARE_SILVER.
    EXPECT_EQ(prices.priceFor(CardType::RARE_GOLD, 81), 1098);
    EXPECT_EQ(prices.priceFor(CardType::LEGEND, 82), 6500);
    EXPECT_EQ(prices.priceFor(CardType::PRO, 82), 6500);
    EXPECT_EQ(prices.priceFor(CardType::HERO_CLUB, 82), 6000);
    EXPECT_EQ(prices.priceFor(CardType::NONRARE_SILVER, 82), 5000);
    EXPECT_EQ(prices.priceFor(CardType::TOTW_GOLD, 82), 5500);
    // 9.0e18 fits a 64-bit integer, but a tenth more is 9.9e18, above the limit of about 9.22e18;
    // this must throw rather than wrap round.
    const PriceDao huge(decodePrices(R"([{"rank":99,"price":9000000000000000000}])"));
    EXPECT_THROW(huge.priceFor(CardType::RARE_GOLD, 99), RuntimeError);
}

TEST(ReferenceFiles, ClubBadgeRules) {
    Club club;
    club.shortName = QStringLiteral("a.b c d");
    // Without a code the badge text is built from the short name: separators are dropped and three
    // capitals are kept, so the "d" is lost.
    club.code = QString();
    EXPECT_EQ(club.displayCode(), "ABC");
    club.code = QStringLiteral("XYZ");
    EXPECT_EQ(club.displayCode(), "XYZ");
    struct Case {
        std::optional<std::int64_t> rarity;
        std::int64_t value;
        CardType look;
    };
    // Rarity 0 is the best. Numbers past the table, like 7, and a missing rarity fall into the
    // lowest class.
    const Case cases[] = {{0, 5000, CardType::RARE_GOLD},
                          {1, 2000, CardType::NONRARE_GOLD},
                          {2, 500, CardType::RARE_SILVER},
                          {3, 300, CardType::NONRARE_SILVER},
                          {4, 200, CardType::RARE_BRONZE},
                          {7, 100, CardType::NONRARE_BRONZE},
                          {std::nullopt, 100, CardType::NONRARE_BRONZE}};
    for (const Case& c : cases) {
        club.rarity = c.rarity;
        EXPECT_EQ(club.computeQuickSellValue(), c.value);
        EXPECT_EQ(club.rarityCardType(), c.look);
    }
    club.womenLeagueId = 2216;
    club.leagueId = 1;
    club.id = 44;
    // The copy keeps the id, takes womenLeagueId as its league, and leaves womenLeagueId and the
    // clean name empty.
    const auto women = club.makeWomenClub();
    EXPECT_EQ(women->leagueId, 2216);
    EXPECT_FALSE(women->womenLeagueId || women->cleanName);
    EXPECT_EQ(women->id, 44);
}

TEST(ReferenceFiles, ClubOrderByRarityThenShortName) {
    Club a, b, c;
    a.rarity = 1, a.shortName = QStringLiteral("Zed"), a.id = 1;
    b.rarity = 0, b.shortName = QStringLiteral("Zed"), b.id = 2;
    c.rarity = 1, c.shortName = QStringLiteral("Abe"), c.id = 3;
    // The lower rarity number goes first even with equal names; the name decides only within one
    // rarity. A club must not sort before itself, as std::sort requires a strict order.
    EXPECT_TRUE(clubSortsBefore(b, a));
    EXPECT_TRUE(clubSortsBefore(c, a));
    EXPECT_FALSE(clubSortsBefore(a, a));
}

TEST(PlayerStats, ParsesDaysFromTheEpochAndFindsBirthdays) {
    // Fields are player, birth day, height and weight, with day 0 being 29 July 1856. Blank lines,
    // a lone number, a fifth field and a trailing carriage return all pass without an error.
    const PlayerFutStatDao dao(parseStatLines("1,0,180,75\n2,1,170,70\n\n7\n"
                                              "3,52444,190,80\n4,50983,175,70,extra\n5,52079,180,70\n"
                                              "6,48898,181,76\n8,52916,182,77\r\n1,0,181,76"));
    const auto& map = dao.statMap();
    EXPECT_EQ(map.at(1).birthDay, QDate(1856, 7, 29));
    EXPECT_EQ(map.at(1).heigth, 181); // the later line wins
    EXPECT_EQ(map.at(2).birthDay, QDate(1856, 7, 30));
    EXPECT_EQ(map.at(8).weight, 77);
    // Days 52444 and 50983 are 29 February of 2000 and 1996. Player 5, born on 1 March 1999, must
    // not be found with them. The year plays no part in the match.
    EXPECT_EQ(dao.findPlayersBornOn(29, 2), (std::unordered_set<std::int64_t>{3, 4}));
    EXPECT_EQ(dao.findPlayersBornOn(15, 6), (std::unordered_set<std::int64_t>{6, 8}));
    EXPECT_TRUE(dao.findPlayersBornOn(31, 12).empty());
}

TEST(PlayerStats, ShortOrNonNumericLinesFail) {
    // Two or three fields are too few, although a line with a single number passes in the test
    // above.
    for (const char* bad : {"1,2", "1,2,3", "1,x,3,4", "1,2,3,4.5"})
        EXPECT_THROW(parseStatLines(bad), RuntimeError) << bad;
}

TEST(PlayerStats, LoadsFromTheBundle) {
    test::BundleDir bundle(test::fixtureBundle());
    EXPECT_EQ(loadPlayerFutStats().statMap().size(), 4u);
}

} // namespace
} // namespace zorv::cards
