/*
 * Checks how published content packages reach a started game. The fixture runs the embedded
 * backend over a temporary content folder. A test writes package files there with publish and
 * builds a Game, whose constructor applies what is already stored; run then asks for news and
 * waits for the outcome. Building a second Game over the same home acts as a restart and shows
 * what was really kept. The last test calls the backend's file function directly, without a game.
 */
#include "testsupport.h"

#include "app/contentupdate.h"
#include "backend/builtinfunctions.h"
#include "cards/catalogue.h"
#include "cloud/backendapp.h"
#include "cloud/cloudconfiguration.h"
#include "evolutions/evolutionsmanager.h"
#include "packs/packdao.h"
#include "sbc/sbcservice.h"
#include "seasons/seasonobjectivesbuilder.h"
#include "seasons/seasonsservice.h"
#include "storage/stateservice.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using nlohmann::json;

namespace {

// Encodes a real one-colour picture in memory, so the tests need no image files of their own.
QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// ASSERT_TRUE returns from the function it stands in, which is why this one returns void. A failed
// open is recorded as a failure, but the calling test carries on. The file is flushed and closed
// when it goes out of scope, so its bytes are on disk once the call returns.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A package over the shipped catalogue: one new card of a kind with its own look, a challenge
// paying a shipped card, and a message.
json package(std::int64_t version, const std::string& bigImage = "drop_big.png") {
    // The parts refer to each other: informs repeats the id that opens the players line, and
    // TOTW_GOLD in that line is the code of the cardType. The two image names have to be files of
    // the content folder for the package to come in, so passing another bigImage is enough to
    // spoil an otherwise good package.
    return {{"version", version},
            {"caption", "Winter drop"},
            {"players", "999001,tseT yelA,ST,90,90,85,80,86,40,78,TOTW_GOLD,999001,14,120034\n"},
            {"informs", json::array({999001})},
            {"cardType",
             {{"code", "TOTW_GOLD"},
              {"name", "Team of the week"},
              {"nameColor", "#ffffff"},
              {"overallAndPositionColor", "#ffffff"},
              {"propertiesColor", "#eeeeee"},
              {"sbPositionColor", "#dddddd"},
              {"bannerColor", "#000000"},
              {"textColorBanner", "#ffffff"},
              {"dynamic", false},
              {"konfettiColors", json::array({"#ff0000"})},
              {"bigCardFileName", bigImage},
              {"miniCardFileName", "drop_mini.png"}}},
            {"sbcs", json::array({{{"code", "SBC_WINTER_DROP"}, {"minRating", 80}, {"cardId", 150003}}})}};
}

// Keeps the cards handed over and the order in which the toasts are asked for, so a test can
// compare both afterwards. Objective cards are dropped, as no test here looks at them.
class RecordedToasts : public packs::ContentToasts {
public:
    void setNewCards(const std::vector<cards::CardPtr>& cards) override { newCards = cards; }
    void setChallengeCards(const std::vector<cards::CardPtr>& cards) override { sbcCards = cards; }
    void setObjectiveCards(const std::vector<cards::CardPtr>&) override {}
    void showTopToast() override { shown.push_back("top"); }
    void showTopSBCToast() override { shown.push_back("sbc"); }
    void showTopObjsToast() override { shown.push_back("objs"); }
    void showEvoToast() override { shown.push_back("evo"); }

    std::vector<cards::CardPtr> newCards, sbcCards;
    std::vector<std::string> shown;
};

// The running game's content update over the shipped catalogue and the embedded backend, whose
// content folder the test fills.
class GameContentUpdate : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so each one starts with its own home, its
    // own pack list and a content folder holding the two pictures that package names by default.
    // The configuration is made current before configureDefault sets up the backend, because that
    // call takes no arguments and has to find it there.
    void SetUp() override {
        contentDir = home.file("content");
        QDir().mkpath(contentDir);
        writeFile(contentDir + "/drop_big.png", png(120, 160));
        writeFile(contentDir + "/drop_mini.png", png(30, 40));
        cloud::CloudConfiguration configuration;
        configuration.backendDir = home.file("backend");
        configuration.backend.contentDir = contentDir.toStdString();
        cloud::BackendApp::resetAll();
        cloud::CloudConfiguration::setCurrent(configuration);
        cloud::BackendApp::configureDefault();
        packDao.initWithList(packs::PackDao::createPacks());
    }
    // Backend and configuration are shared by the whole process, so leaving them set would let a
    // later test run against this test's folders.
    void TearDown() override {
        cloud::BackendApp::resetAll();
        cloud::CloudConfiguration::resetCurrent();
    }

    // The version is part of the file name, as in package_300.json. Packages of different versions
    // lie side by side, while publishing a version again overwrites the earlier file.
    void publish(const json& p) {
        writeFile(contentDir + QStringLiteral("/package_%1.json").arg(p["version"].get<std::int64_t>()),
                  QByteArray::fromStdString(p.dump()));
    }

    // One start of the game: a fresh catalogue with the stored content applied again.
    struct Game {
        // Declared first because the services below borrow its DAOs. Members are destroyed in
        // reverse order, so the catalogue outlives its borrowers.
        cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
        std::unique_ptr<sbc::SBCService> sbc;
        std::unique_ptr<evolutions::EvolutionsManager> evolutions;
        seasons::SeasonsService seasons;
        std::unique_ptr<seasons::SeasonObjectivesContentSink> objectives;
        std::unique_ptr<app::ContentUpdate> content;

        // The pack list comes from the fixture and is shared by the Games of one test, whereas the
        // catalogue, challenges, evolutions and seasons start anew with each Game. Content found
        // in those after a restart must therefore have come from storage.
        explicit Game(packs::PackDao& packs) {
            sbc = std::make_unique<sbc::SBCService>(*catalogue.nationDao, *catalogue.leagueDao,
                                                    *catalogue.clubDao, *catalogue.simpleCardDao, false);
            evolutions = std::make_unique<evolutions::EvolutionsManager>();
            objectives = std::make_unique<seasons::SeasonObjectivesContentSink>(
                seasons, *catalogue.cardDao, catalogue.nationDao.get(), catalogue.leagueDao.get(),
                catalogue.clubDao.get());
            // Built last because it works on the services above; being the last member, it is also
            // the first to be destroyed.
            content = std::make_unique<app::ContentUpdate>(
                app::ContentUpdate::Services{*catalogue.cardDao, catalogue.references(), packs, *sbc,
                                             *evolutions},
                objectives.get());
            // Runs before any check, so a test sees stored content without having asked the
            // backend for it.
            content->applyStoredContent();
        }
    };

    // Asks for news and keeps the Qt event loop turning until the callback delivers a status, for
    // at most 5 seconds. With images to fetch, the status can arrive before the import has ended,
    // so the second wait holds until the pack service is idle; looking at the catalogue earlier
    // could miss the new card. On a timeout the failure is recorded and the test goes on, with an
    // empty status if none came.
    QString run(Game& game) {
        QString status;
        game.content->check([&](const QString& s) { status = s; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !status.isEmpty(); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([] { return !packs::AdditionalPackService::isUpdating(); }, 5000));
        return status;
    }

    test::TempHome home;
    QString contentDir;
    packs::PackDao packDao;
};

TEST_F(GameContentUpdate, APublishedPackageReachesTheGameAndSurvivesARestart) {
    {
        Game game(packDao);
        // The content folder holds pictures but no package yet, so there is nothing to update to.
        EXPECT_EQ(run(game), "upToDate");
    }
    publish(package(300));
    {
        Game game(packDao);
        RecordedToasts toasts;
        game.content->setToasts(&toasts);
        EXPECT_EQ(run(game), "cardsUpdating");
        const cards::CardPtr card = game.catalogue.cardDao->cardLookup(999001);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->overall, 90);
        EXPECT_TRUE(game.sbc->uniqueCodes().contains("SBC_WINTER_DROP"));
        // The toasts may follow after run has returned, so the test waits for both before it
        // compares their order.
        ASSERT_TRUE(QTest::qWaitFor([&] { return toasts.shown.size() >= 2; }, 9000));
        EXPECT_EQ(toasts.shown, (std::vector<std::string>{"top", "sbc"}));
        // The new card is the one listed in informs; the challenge card is the reward of
        // SBC_WINTER_DROP, 150003.
        ASSERT_EQ(toasts.newCards.size(), 1u);
        EXPECT_EQ(toasts.newCards[0]->id, 999001);
        ASSERT_EQ(toasts.sbcCards.size(), 1u);
        EXPECT_EQ(toasts.sbcCards[0]->id, 150003);
        // Nothing newer: the next run asks from the stored version and finds nothing.
        EXPECT_EQ(run(game), "upToDate");
    }
    // Next start, without the network: the stored package applies again.
    cloud::BackendApp::resetAll();
    // The catalogue is loaded afresh and the backend is gone, so card 999001 can come from storage
    // alone.
    Game restarted(packDao);
    EXPECT_TRUE(restarted.catalogue.cardDao->cardLookup(999001));
    EXPECT_TRUE(restarted.sbc->uniqueCodes().contains("SBC_WINTER_DROP"));
    EXPECT_EQ(run(restarted), "error") << "no backend: a clear error, nothing lost";
    EXPECT_TRUE(restarted.catalogue.cardDao->cardLookup(999001));
}

TEST_F(GameContentUpdate, AnImageThatCannotBeFetchedImportsNothing) {
    // A name with a folder is refused before any download; a missing file fails its download.
    const std::pair<std::string, QString> cases[] = {
        {"../drop_big.png", "error"}, {"missing.png", "cardsUpdating"}, {"sub/drop_big.png", "error"}};
    for (const auto& [image, status] : cases) {
        SCOPED_TRACE(image);
        // The folder is emptied and given the small picture alone, so none of the three big images
        // exists. The status is then what tells the two kinds of refusal apart: a bad name gives
        // an error at once, a plain name gets as far as the download.
        QDir(contentDir).removeRecursively();
        QDir().mkpath(contentDir);
        writeFile(contentDir + "/drop_mini.png", png(30, 40));
        // Version 300 serves all three cases, since a refused package leaves no stored version
        // behind that would make the next one look old.
        publish(package(300, image));
        Game game(packDao);
        // For missing.png the status is reported before the download fails and still reads
        // cardsUpdating. That the import was given up shows in the look-ups below.
        EXPECT_EQ(run(game), status);
        EXPECT_FALSE(game.catalogue.cardDao->cardLookup(999001));
        EXPECT_FALSE(game.sbc->uniqueCodes().contains("SBC_WINTER_DROP"));
        Game restarted(packDao);
        EXPECT_FALSE(restarted.catalogue.cardDao->cardLookup(999001)) << "nothing was stored";
    }
}

TEST_F(GameContentUpdate, AMalformedPackageChangesNothing) {
    json broken = package(300);
    // The second id has no line in players. The card and the challenge are otherwise the ones that
    // import well in the first test, so an import that stopped halfway would leave one of them
    // behind.
    broken["informs"] = json::array({999001, 123456789});
    publish(broken);
    Game game(packDao);
    // The status is not compared; the call is needed for its waiting, so that the checks below see
    // the finished outcome.
    run(game);
    EXPECT_FALSE(game.catalogue.cardDao->cardLookup(999001));
    EXPECT_FALSE(game.sbc->uniqueCodes().contains("SBC_WINTER_DROP"));
    Game restarted(packDao);
    EXPECT_FALSE(restarted.catalogue.cardDao->cardLookup(999001)) << "nothing was stored";
}

// A package without images, so an answer of it is imported before its status is reported.
json plainPackage(std::int64_t version, std::int64_t cardId) {
    // The id fills both places of the card's line that carry it, so calls with 999001 and 999002
    // give two separate cards that fit into one answer. No cardType is sent, and with it no image
    // names.
    return {{"version", version},
            {"players", std::to_string(cardId) + ",tseT yelA,ST,90,90,85,80,86,40,78,TOTW_GOLD," +
                            std::to_string(cardId) + ",14,120034\n"},
            {"informs", json::array({cardId})}};
}

// One requirement and one level with one bonus: the rows below change a single value of it through
// index 0, so a refusal points at that value.
json evolution(std::int64_t id) {
    return {
        {"id", id},
        {"name", "evo_downloaded"},
        {"trainingCamp", false},
        {"requirements", json::array({{{"type", "EvolutionRareRequirement"}, {"data", json::object()}}})},
        {"evolutionLevels",
         json::array({{{"cardType", "EVOLUTIONS1"},
                       {"bonuses", json::array({{{"points", 2}, {"evolutionBonusType", "SHO_HAN"}}})}}})}};
}

// Calls with the same code but counts 3 and 5 give groups that differ in content and clash by code
// alone.
json objective(const std::string& code, std::int64_t count) {
    return {
        {"code", code}, {"type", "FORWARD_GOALS"}, {"cardId", 150003}, {"pack", "gold"}, {"count", count}};
}

// Every feature a package feeds, each given what it cannot take: the whole answer is refused with
// its log line, nothing of it is applied or kept, and the game goes on to take the next good one.
TEST_F(GameContentUpdate, APackageNoFeatureCanTakeIsRefusedWholeAndTheGamePlaysOn) {
    // Takes the package by value and returns the changed copy, so a row can be written as one
    // expression.
    const auto with = [](json p, const char* key, json value) {
        p[key] = std::move(value);
        return p;
    };
    // Applies the row's change to a fresh evolution and wraps it in an array, the form evos takes.
    const auto evolutionWith = [](const std::function<void(json&)>& change) {
        json e = evolution(9107);
        change(e);
        return json::array({e});
    };
    const json sbc = {{"code", "SBC_TWICE"}, {"minRating", 80}, {"cardId", 150003}};
    struct Row {
        // The name of the feature that has to refuse, shown by SCOPED_TRACE, and the packages
        // published together for it.
        const char* sink;
        std::vector<json> answer;
    };
    const Row rows[] = {
        {"evolutions: a group without levels (the package met in play)",
         {with(plainPackage(1, 999001), "evos",
               json::array({{{"id", 9107},
                             {"name", "X"},
                             {"requirements", json::array()},
                             {"evolutionLevels", json::array()},
                             {"trainingCamp", false}}}))}},
        {"evolutions: a bonus of an unknown kind",
         {with(plainPackage(1, 999001), "evos", evolutionWith([](json& e) {
                   e["evolutionLevels"][0]["bonuses"][0]["evolutionBonusType"] = "FLYING";
               }))}},
        {"evolutions: a level of an unknown card kind",
         {with(plainPackage(1, 999001), "evos",
               evolutionWith([](json& e) { e["evolutionLevels"][0]["cardType"] = "NO_SUCH_KIND"; }))}},
        {"evolutions: a requirement of an unknown type",
         {with(plainPackage(1, 999001), "evos", evolutionWith([](json& e) {
                   e["requirements"][0]["type"] = "EvolutionTeleportRequirement";
               }))}},
        {"challenges: two packages of one answer take the same code",
         {with(plainPackage(1, 999001), "sbcs", json::array({sbc})),
          with(plainPackage(2, 999002), "sbcs", json::array({sbc}))}},
        {"objective groups: two packages of one answer take the same code",
         {with(plainPackage(1, 999001), "objs", json::array({objective("OBJ_TWICE", 3)})),
          with(plainPackage(2, 999002), "objs", json::array({objective("OBJ_TWICE", 5)}))}},
    };
    // Each row's versions lie above everything stored before it, so only its fault can refuse it.
    std::int64_t base = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sink);
        // The first row publishes version 1001 and its good package 1050, the second row starts at
        // 2001. Without the step, a later row's versions would not exceed the 1050 stored by the
        // first, and the package could be passed over as old instead of being refused.
        base += 1000;
        QDir(contentDir).removeRecursively();
        QDir().mkpath(contentDir);
        // Copied, because the rows are const and the version is rewritten from 1 or 2 to its place
        // above the base.
        for (json p : row.answer) {
            p["version"] = base + p["version"].get<std::int64_t>();
            publish(p);
        }
        {
            Game game(packDao);
            EXPECT_EQ(run(game), "error");
            // In the rows with two packages the first one is sound by itself, so its card being
            // absent shows that the answer is refused as a whole and not package by package.
            EXPECT_FALSE(game.catalogue.cardDao->cardLookup(999001));
            EXPECT_FALSE(game.catalogue.cardDao->cardLookup(999002));
            EXPECT_FALSE(game.evolutions->allGroups().count(9107));
            EXPECT_FALSE(game.sbc->uniqueCodes().contains("SBC_TWICE"));
            EXPECT_TRUE(game.seasons.additionalObjectivesGroups.empty());
        }
        // The next start asks again, is refused again, and a good package after it still comes in.
        const std::int64_t goodCard = 999100 + base / 1000;
        const json good = plainPackage(base + 50, goodCard);
        // Lies beside the faulty packages at first, and the check is still refused. After the
        // folder is emptied and only this package published again, the same running game takes it,
        // so a refusal leaves nothing that blocks later content. Its card id differs by row, from
        // 999101 to 999106, because the good cards of earlier rows are stored and come back with
        // each restart.
        publish(good);
        Game restarted(packDao);
        EXPECT_FALSE(restarted.catalogue.cardDao->cardLookup(999001)) << "nothing was stored";
        EXPECT_EQ(run(restarted), "error");
        QDir(contentDir).removeRecursively();
        QDir().mkpath(contentDir);
        publish(good);
        EXPECT_EQ(run(restarted), "cardsUpdating");
        EXPECT_TRUE(restarted.catalogue.cardDao->cardLookup(goodCard));
        EXPECT_FALSE(restarted.catalogue.cardDao->cardLookup(999001));
    }
}

// Claiming the hidden test code (the redeem screen marks it claimed) turns the next run to the
// test content, and only that run's content comes in.
TEST_F(GameContentUpdate, TheClaimedTestCodeAsksForTheTestContent) {
    const QString testDir = home.file("backend/content-test");
    QDir().mkpath(testDir);
    writeFile(testDir + "/package_600.json", QByteArray::fromStdString(plainPackage(600, 999005).dump()));
    // Newer than the 600 in the test folder, so if the ordinary folder were asked as well, its
    // card 999006 would come in and fail the last check.
    publish(plainPackage(601, 999006));
    // Works on a copy of what SetUp made current. The backend has been configured already, so it
    // is reset and configured again to pick up the test folder.
    cloud::CloudConfiguration configuration = cloud::CloudConfiguration::current();
    configuration.backend.testContentDir = testDir.toStdString();
    cloud::BackendApp::resetAll();
    cloud::CloudConfiguration::setCurrent(configuration);
    cloud::BackendApp::configureDefault();

    // Marked through a temporary object, so the claim has to be found in storage by the later
    // check.
    storage::StateService().markCodeClaimed(storage::StateService::kTestModeCode);
    Game game(packDao);
    EXPECT_EQ(run(game), "cardsUpdating");
    EXPECT_TRUE(game.catalogue.cardDao->cardLookup(999005));
    EXPECT_FALSE(game.catalogue.cardDao->cardLookup(999006));
}

TEST(ContentFiles, TheBackendServesOnlyPlainNamesOfItsFolderWithinTheCap) {
    test::TempHome home;
    const QString folder = home.file("content");
    QDir().mkpath(folder + "/sub");
    writeFile(folder + "/ok.png", "12345");
    writeFile(folder + "/sub/inner.png", "1");
    writeFile(home.file("secret.txt"), "secret");
    struct Case {
        const char* name;
        std::int64_t maxBytes;
        bool served;
    };
    // ok.png holds 5 bytes, so it passes a cap of 100 and fails one of 4. The secret and the inner
    // picture do exist at the paths given, which shows that they are refused for their names and
    // not for being absent; sub exists too, but as a folder.
    const Case cases[] = {{"ok.png", 100, true},         {"ok.png", 4, false},
                          {"../secret.txt", 100, false}, {"sub/inner.png", 100, false},
                          {".hidden", 100, false},       {"", 100, false},
                          {"missing.png", 100, false},   {"sub", 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result =
            backend::contentFile(folder.toStdString(), {{"name", c.name}, {"maxBytes", c.maxBytes}});
        EXPECT_EQ(result.ok(), c.served);
        if (result.ok()) {
            // The bytes travel as base64 text inside JSON and are decoded before the comparison.
            // ok.png is the one file served, hence the fixed content.
            EXPECT_EQ(
                QByteArray::fromBase64(QByteArray::fromStdString(result.data()["data"].get<std::string>())),
                "12345");
        }
    }
}

} // namespace
