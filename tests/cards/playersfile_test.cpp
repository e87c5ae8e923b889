/*
 * Checks how lines of the players file become cards, and how a whole catalogue is built from a
 * bundle folder. A line is resolved against the nations, leagues, clubs and prices, which
 * therefore have to be loaded first; the fixture does this once per test from the small fixture
 * bundle. Three ways of handling a faulty line are told apart: parseLine throws, parse throws with
 * the line number added, and parseDownloaded collects the message and goes on. The last two tests
 * leave the fixture class aside and drive ShippedCatalogue itself.
 */
#include "base/runtimeerror.h"
#include "cards/catalogue.h"
#include "cards/playersfile.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

namespace zorv::cards {
namespace {

using base::RuntimeError;

class PlayersFileTest : public ::testing::Test {
protected:
    // Must stay above refs: members are initialised in declaration order, and the loaders below
    // read from the folder that this one sets.
    test::BundleDir bundle{test::fixtureBundle()};
    ShippedCatalogue refs = [] {
        ShippedCatalogue c;
        c.nationDao = shipped::loadNations();
        c.leagueDao = shipped::loadLeagues();
        c.clubDao = shipped::loadClubs();
        c.priceDao = shipped::loadPrices();
        return c;
    }();

    // Gives a null pointer for an empty line and throws RuntimeError for a faulty one, so tests of
    // good lines may dereference the result directly.
    CardPtr line(const char* text) { return PlayersFile::parseLine(QByteArrayView(text), refs.references()); }
    // Turns the exception into text so that cases can be compared in a table; a line that parses
    // gives "no error", which matches none of the expected messages.
    std::string error(const char* text) {
        try {
            line(text);
        } catch (const RuntimeError& e) {
            return e.what();
        }
        return "no error";
    }
};

// The 14 fields are id, reversed name, positions parted by blanks, overall, six attributes, kind,
// player, nation and club. The league is not in the line: 1 comes from club 44. The empty kind
// with overall 80 gives RARE_GOLD.
TEST_F(PlayersFileTest, ReadsEveryFieldOfALine) {
    const CardPtr c = line("102,llennaD,ST LW,80,85,82,70,81,40,75,,8,14,44");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, 102);
    EXPECT_EQ(c->name, "Dannell");
    EXPECT_EQ(c->cleanName, "dannell");
    EXPECT_EQ(c->position, "ST");
    EXPECT_EQ(c->additionalPositions, QStringList{"LW"});
    EXPECT_EQ(c->overall, 80);
    // File order is pace, shooting, passing, dribbling, defending, physical.
    EXPECT_EQ(c->pace(), 85);
    EXPECT_EQ(c->shooting(), 82);
    EXPECT_EQ(c->passing(), 70);
    EXPECT_EQ(c->dribbling(), 81);
    EXPECT_EQ(c->defending(), 40);
    EXPECT_EQ(c->physical(), 75);
    EXPECT_EQ(c->cardType, CardType::RARE_GOLD);
    EXPECT_EQ(c->playerId, 8);
    EXPECT_EQ(c->nation->id, 14);
    EXPECT_EQ(c->clubId, 44);
    EXPECT_EQ(c->leagueId, 1);
    EXPECT_EQ(c->league->code, "ENG1");
    EXPECT_EQ(c->price, refs.priceDao->priceFor(CardType::RARE_GOLD, 80));
    EXPECT_TRUE(c->male);
    EXPECT_FALSE(c->inActionPhotoOnServer);
}

// Seven fields are empty here: the six attributes and the kind. An attribute that is no number,
// such as x, also becomes 0, whereas a bad overall is an error.
TEST_F(PlayersFileTest, MissingAttributesCountAsZeroSoEveryCardHasSix) {
    const CardPtr c = line("101,navoT,GK,70,,,,,,,,7,3,44");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "Tovan");
    EXPECT_EQ(c->cardType, CardType::RARE_SILVER);
    EXPECT_EQ(c->vals.size(), 6);
    EXPECT_EQ(c->pace(), 0);
    EXPECT_EQ(line("1,a,ST,70,x,1,2,3,4,5,,7,3,44")->pace(), 0);
}

// An empty kind, NR, IF and RED pick their type by overall: 75 and up is gold, 65 to 74 silver, 64
// and below bronze. A code that names a full type ignores the band, so TOTS_GOLD stays gold at 70.
TEST_F(PlayersFileTest, KindCodesByBand) {
    struct Case {
        const char* code;
        int overall;
        CardType expected;
    };
    const Case cases[] = {{"", 75, CardType::RARE_GOLD},        {"", 64, CardType::RARE_BRONZE},
                          {"NR", 75, CardType::NONRARE_GOLD},   {"NR", 74, CardType::NONRARE_SILVER},
                          {"NR", 64, CardType::NONRARE_BRONZE}, {"IF", 65, CardType::TOTW_SILVER},
                          {"RED", 90, CardType::RED_GOLD},      {"RED", 50, CardType::RED_BRONZE},
                          {"LEGEND", 45, CardType::LEGEND},     {"TOTS_GOLD", 70, CardType::TOTS_GOLD}};
    for (const Case& c : cases) {
        const std::string text = "1,a,ST," + std::to_string(c.overall) + ",1,2,3,4,5,6," + c.code + ",7,3,44";
        EXPECT_EQ(line(text.c_str())->cardType, c.expected) << c.code << " " << c.overall;
    }
}

TEST_F(PlayersFileTest, HeroAndWomenClubs) {
    // With HERO_CLUB the last id is a league, not a club: 2216 becomes the league and the club is
    // set to 10000. The error table below shows the same with 77, reported as an unknown league.
    const CardPtr hero = line("105,yarG,RW,86,1,2,3,4,5,6,HERO_CLUB,11,14,2216,FP");
    EXPECT_EQ(hero->clubId, 10000);
    EXPECT_EQ(hero->club->id, 10000);
    EXPECT_EQ(hero->leagueId, 2216);
    EXPECT_FALSE(hero->male);
    EXPECT_TRUE(hero->inActionPhotoOnServer);

    // F moves the card to the women's league of its club. As club 44 is shared by the men's cards,
    // the card gets a copy with league 2216 instead of a change to the shared object.
    const CardPtr woman = line("106,aniM,CM,78,1,2,3,4,5,6,,12,14,44,F");
    EXPECT_FALSE(woman->male);
    EXPECT_EQ(woman->leagueId, 2216);
    EXPECT_EQ(woman->club->leagueId, 2216);
    EXPECT_NE(woman->club, refs.clubDao->findById(44)); // a copy of its own
    EXPECT_EQ(refs.clubDao->findById(44)->leagueId, 1); // the catalogue club is unchanged

    // Club 112658 is an exception: F leaves the card with the shared club and its league 1,
    // without a copy.
    const CardPtr pro = line("9,orp,ST,78,1,2,3,4,5,6,,13,14,112658,F");
    EXPECT_EQ(pro->club, refs.clubDao->findById(112658));
    EXPECT_EQ(pro->leagueId, 1);
    // An unknown flag in the fifteenth field is no error and leaves the card male.
    EXPECT_TRUE(line("1,a,ST,70,1,2,3,4,5,6,,7,3,44,X")->male);
}

TEST_F(PlayersFileTest, SkipsOnlyEmptyLinesAndReportsFaults) {
    EXPECT_EQ(line(""), nullptr);
    // A lone carriage return counts as empty, so blank lines in a file with Windows line ends are
    // skipped too.
    EXPECT_EQ(line("\r"), nullptr);
    struct Case {
        const char* line;
        const char* message; // prefix
    };
    const Case cases[] = {
        {"1,a,ST lw,70,1,2,3,4,5,6,,7,3,44", "Unknown po: [lw]"},
        {"1,a,XX,70,1,2,3,4,5,6,,7,3,44", "Unknown po: [XX]"},
        {"1,a,ST,70,1,2,3,4,5,6,,7,3,4", "Unknown club: [4]"},
        {"1,a,ST,70,1,2,3,4,5,6,,7,3,45,F", "player.club.womanLeagueId == nil for club: [45]"},
        {"1,a,ST,70,1,2,3,4,5,6,HERO_CLUB,7,3,77", "Unknown league: [77]"},
        {"7,x", "Expected at least 14 fields"},
        {"10", "Expected at least 14 fields, found 1"}, // a file cut after a card id
        {"1,a,ST,70,1,2,3,4,5,6,,7", "Expected at least 14 fields, found 12"},
        {"1,a,ST,x,1,2,3,4,5,6,,7,3,44", "Not a number (overall)"},
        {"1,a,ST,70,1,2,3,4,5,6,GOLDISH,7,3,44", "Unknown card kind: [GOLDISH]"},
        {"1,a,ST,70,1,2,3,4,5,6,,7,999,44", "Unknown nation: [999]"},
        {"1,a,ST,30,1,2,3,4,5,6,,7,3,44", "No price for overall: [30]"},
    };
    // rfind with position 0 can match only at the start, so this is a prefix test; the text after
    // the prefix is left open.
    for (const Case& c : cases)
        EXPECT_EQ(error(c.line).rfind(c.message, 0), 0u) << error(c.line);
}

TEST_F(PlayersFileTest, NamesReverseByCharacterAndCleanPerSeparator) {
    // The file holds names backwards. Reversal goes by character, not by byte, or the two bytes of
    // each accented letter would be swapped into invalid UTF-8.
    const CardPtr accented = line("1,zéluqnáS,ST,70,1,2,3,4,5,6,,7,3,44");
    EXPECT_EQ(accented->name, QString::fromUtf8("Sánquléz"));
    EXPECT_EQ(accented->cleanName, "sanqulez");
    // The accent must stay behind its own "e" when the name is turned round. The literal is split
    // because "d" is a hex digit and would otherwise be read as part of the \x81 escape.
    const CardPtr combining = line("1,e\xCC\x81"
                                   "d,ST,70,1,2,3,4,5,6,,7,3,44"); // "e" + combining acute
    EXPECT_EQ(combining->name, QString::fromUtf8("de\xCC\x81"));
    EXPECT_EQ(line("1,oravlek,ST,70,1,2,3,4,5,6,,7,3,44")->name, "kelvaro");
    // Each separator becomes its own blank, so two hyphens give two blanks rather than one.
    EXPECT_EQ(line("1,orav--lek,ST,70,1,2,3,4,5,6,,7,3,44")->cleanName, "kel  varo");
}

TEST_F(PlayersFileTest, TheFirstFaultyLineDiscardsTheWholeParseAndIsNamed) {
    const auto parseError = [&](const QByteArray& text) {
        try {
            PlayersFile::parse(text, refs.references());
        } catch (const RuntimeError& e) {
            return e.message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(parseError("1,a,ST,70,1,2,3,4,5,6,,7,3,44\n2,b,QQ,70,1,2,3,4,5,6,,7,3,44"),
              "Line 2: Unknown po: [QQ]");
    // A file cut in the middle of its last line: the blank line before it is fine, the stub is not.
    EXPECT_EQ(
        parseError("1,a,ST,70,1,2,3,4,5,6,,7,3,44\n\n10").rfind("Line 3: Expected at least 14 fields", 0),
        0u);
    EXPECT_EQ(PlayersFile::parse("1,a,ST,70,1,2,3,4,5,6,,7,3,44\r\n\n", refs.references()).size(), 1u);

    // Takes lines that are already split: the empty one yields no card, and one bad line throws
    // away the good ones too.
    EXPECT_EQ(
        PlayersFile::makeCardsFromPlayers({"1,a,ST,70,1,2,3,4,5,6,,7,3,44", ""}, refs.references()).size(),
        1u);
    EXPECT_THROW(
        PlayersFile::makeCardsFromPlayers({"1,a,ST,70,1,2,3,4,5,6,,7,3,44", "", "x"}, refs.references()),
        RuntimeError);
}

// Here a bad line costs only itself. Of the four lines, the second is reported, the blank third
// gives neither card nor error, and cards[1] is therefore the card with id 3.
TEST_F(PlayersFileTest, DownloadedLinesKeepTheGoodOnesAndNameTheBadOnes) {
    const auto result = PlayersFile::parseDownloaded(
        QStringLiteral(
            "1,a,ST,70,1,2,3,4,5,6,,7,3,44\n2,b,QQ,70,1,2,3,4,5,6,,7,3,44\n\n3,c,CB,71,1,2,3,4,5,6,,8,3,44"),
        refs.references());
    ASSERT_EQ(result.cards.size(), 2u);
    EXPECT_EQ(result.cards[1]->id, 3);
    EXPECT_EQ(result.errors, QStringList{"Line 2: Unknown po: [QQ]"});
}

TEST(ShippedCatalogueFixture, LoadsTheBundleInStartUpOrder) {
    test::BundleDir bundle(test::fixtureBundle());
    // The fixture lacks the pinned informs: start-up stops on the first one.
    EXPECT_FATAL_STOP(ShippedCatalogue::load(), "setDroppableInform: cardId not found: 323154");
    // The argument replaces the default list of pinned informs, so loading can get past that check
    // with the eight cards of the fixture.
    const ShippedCatalogue c = ShippedCatalogue::load({104});
    EXPECT_EQ(c.cardDao->regularPlayersWithInform(), std::vector<std::int64_t>{10});
    EXPECT_EQ(c.simpleCardDao->cards().size(), 8u);
    EXPECT_EQ(c.cardDao->cards().size(), 8u);
    EXPECT_EQ(c.cardDao->cardLookup(104)->cardType, CardType::LEGEND);
    // Player 8 has a regular and a team-of-the-week card; only the latter is ancient.
    EXPECT_FALSE(c.cardDao->cardLookup(102)->ancient);
    EXPECT_TRUE(c.cardDao->cardLookup(108)->ancient);
}

TEST(ShippedCatalogueFixture, MissingFileOrBrokenJsonIsAClearError) {
    // Declared before the bundle object, so the bundle path is reset before the folder is deleted.
    QTemporaryDir dir;
    test::BundleDir bundle(dir.path());
    try {
        ShippedCatalogue::load();
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(std::string(e.what()), "Missing bundle resource: nations.json");
    }
    // The same fault reaches the caller in two ways: load() throws, loadOrStop() ends in a fatal
    // stop with the same text.
    EXPECT_FATAL_STOP(ShippedCatalogue::loadOrStop(), "Missing bundle resource: nations.json");
    QFile nations(dir.filePath("nations.json"));
    ASSERT_TRUE(nations.open(QIODevice::WriteOnly));
    nations.write("[{\"id\": 1,");
    // Closing flushes the buffered bytes; without it the next load could still see an empty file.
    nations.close();
    try {
        ShippedCatalogue::load();
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("error: ", 0), 0u);
    }
}

} // namespace
} // namespace zorv::cards
