/*
 * Drives AdditionalPackService through complete content updates: a check sends the known version,
 * the test delivers the answer and then the images, and the service stores, applies and announces
 * the packages. ContentUpdateTest plays the outside world with callbacks that record each request
 * and hold the reply, so a test decides when a run moves on. Results are read back from the
 * catalogue, the content store and Sinks. Whether a run is in progress is static state shared by
 * service instances, so a test has to deliver its pending replies before it ends. The
 * ContentChecks tests cover the name, link, version and encoding helpers on their own.
 */
#include "packs/additionalpackservice.h"

#include "../fixtures/packs/drawfixture.h"
#include "../fixtures/storage/devicefaults.h"
#include "base/paths.h"
#include "cards/cardpresentation.h"
#include "cards/catalogue.h"
#include "storage/connection.h"
#include "testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace zorv::packs {
namespace {

using nlohmann::json;
using Status = CheckForUpdateStatus;

// Builds just the first 24 bytes of a PNG (signature, IHDR length and tag, width, height) followed
// by zero padding, so the result is 24 + padding bytes long. It carries no pixel data and no
// checksum; code that fully decoded the image would reject it.
QByteArray png(std::uint32_t w = 64, std::uint32_t h = 96, int padding = 100) {
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    // The explicit length 8 is needed because the text starts with zero bytes; without it
    // QByteArray would stop at the first one and come out empty.
    b += QByteArray("\x00\x00\x00\x0dIHDR", 8);
    // Width and height go out with the highest byte first, as PNG stores them: 300 is 0x12c and
    // becomes 00 00 01 2c.
    for (const std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8)
            b += char((v >> s) & 0xff);
    b += QByteArray(padding, '\0');
    return b;
}

// Parses the file anew on each call, so a test may alter the returned answer without touching
// another test's copy. A failed open does not stop the function, but parsing the empty text then
// throws.
json fixtureAnswer() {
    QFile file(zorv::test::fixturesDir() + "/packs/content/answer.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return json::parse(file.readAll().toStdString());
}

// Records what the service hands to the other features. The add methods append, so calls from
// several packages pile up, while the card setters replace their list and keep the last one given.
// The service gets the address of the fixture's instance, so assigning a fresh Sinks to it clears
// the records without breaking that pointer.
struct Sinks : ContentChallengesSink, ContentObjectivesSink, ContentEvolutionsSink, ContentToasts {
    void check(const std::vector<AdditionalSBC>&) override {}
    void add(const std::vector<AdditionalSBC>& s) override { sbcs.insert(sbcs.end(), s.begin(), s.end()); }
    void check(std::int64_t, const std::vector<AdditionalObjective>&) override {}
    // One season is pushed per call, whatever the number of objectives, so the length of seasons
    // also tells how many times objectives were handed over.
    void add(std::int64_t season, const std::vector<AdditionalObjective>& o) override {
        seasons.push_back(season);
        objs.insert(objs.end(), o.begin(), o.end());
    }
    void check(const json& e) override {
        // Stands for a feature that rejects its content during the checking step. Since add is a
        // separate call, a test can tell whether the service applied anything after a refusal.
        if (refuseEvolutions) throw ContentError("unknown EvolutionBonusType");
        (void)e;
    }
    void add(const json& e) override { evos.push_back(e); }
    void setNewCards(const std::vector<cards::CardPtr>& c) override { newCards = c; }
    void setChallengeCards(const std::vector<cards::CardPtr>& c) override { sbcCards = c; }
    void setObjectiveCards(const std::vector<cards::CardPtr>& c) override { objCards = c; }
    void showTopToast() override { shown.push_back("top"); }
    void showTopSBCToast() override { shown.push_back("sbc"); }
    void showTopObjsToast() override { shown.push_back("objs"); }
    void showEvoToast() override { shown.push_back("evo"); }

    bool refuseEvolutions = false;
    std::vector<AdditionalSBC> sbcs;
    std::vector<std::int64_t> seasons;
    std::vector<AdditionalObjective> objs;
    std::vector<json> evos;
    std::vector<cards::CardPtr> newCards, sbcCards, objCards;
    std::vector<std::string> shown;
};

// The content run against the card fixture catalogue, a fake cloud and fake storage whose answers
// the test delivers when it chooses.
class ContentUpdateTest : public ::testing::Test {
protected:
    ContentUpdateTest() {
        // The bundle directory is a process-wide setting and has to point at the fixture before
        // the catalogue is loaded from it in the next statement.
        base::Paths::setBundleDir(zorv::test::fixturesDir() + "/cards/bundle");
        catalogue = std::make_unique<cards::ShippedCatalogue>(cards::ShippedCatalogue::load({}));
        goldPack = test::packBuilder("GOLD_PACK").gold(9).build();
        // The image names the fixture answer refers to, with the bytes the fake cloud returns for
        // them. A test makes a download fail by erasing an entry and spoils an image by replacing
        // its bytes.
        files = {
            {"totw_big.png", png()}, {"totw_mini.png", png(32, 48)}, {"winter_message.png", png(300, 200)}};
    }
    // Puts the process-wide bundle directory back for later tests. The check on isUpdating catches
    // a run left open here, where it would otherwise make the next test's check return without
    // sending a request.
    ~ContentUpdateTest() override {
        base::Paths::setBundleDir(QString());
        EXPECT_FALSE(AdditionalPackService::isUpdating()) << "every run must end";
    }

    // The targets are taken from the catalogue as it is now, so a test that replaces the catalogue
    // must call this again and drop the old service. Stored content survives that, because the
    // instances share the one store.
    std::unique_ptr<AdditionalPackService> makeService(std::int64_t appVersion = 142) {
        AdditionalPackService::Targets targets{
            *catalogue->cardDao,
            catalogue->references(),
            [this](const QString& code) -> PackPtr { return code == "GOLD_PACK" ? goldPack : nullptr; },
            &sinks,
            &sinks,
            &sinks};
        return std::make_unique<AdditionalPackService>(
            targets, store, AdditionalPackService::Settings{"checkForCardsStaging", appVersion},
            [this](const QString& function, const json& payload,
                   std::function<void(std::optional<json>)> done) {
                calls.emplace_back(function, payload);
                // Holds one callback, the latest. That is enough because a second check during a
                // run sends no request.
                pendingAnswer = std::move(done);
            },
            [this](const QString& name, qint64 max,
                   std::function<void(std::optional<QByteArray>, QString)> done) {
                // 102400 bytes is 100 KiB. The limit is only compared here; the bytes delivered
                // later are not cut to it.
                EXPECT_EQ(max, 102400);
                downloads.emplace_back(name, std::move(done));
            },
            &sinks,
            [this](int delay, std::function<void()> task) {
                // Runs the task at once and keeps just its delay, so toasts appear during run in
                // the order they were scheduled and no test has to wait.
                delays.push_back(delay);
                task();
            });
    }

    // Runs a check whose answer is `answer`, delivering every download from `files`.
    Status run(AdditionalPackService& service, std::optional<json> answer) {
        // The status callback writes to this local by reference and may be called more than once;
        // the last value wins. This works because run delivers the answer and the queued downloads
        // before it returns.
        std::optional<Status> status;
        service.checkForCards([&](Status s) { status = s; });
        EXPECT_FALSE(status) << "the answer comes later";
        pendingAnswer(std::move(answer));
        // Takes the queue out before delivering, so a callback that asked for another download
        // would not change the list being walked. Delivery goes on after a failed file, which
        // means the service also gets replies for a run that has already failed.
        for (auto& [name, done] : std::exchange(downloads, {})) {
            const auto it = files.find(name);
            if (it == files.end()) {
                done(std::nullopt, "no such file: " + name);
            } else {
                done(it->second, {});
            }
        }
        EXPECT_TRUE(status);
        return status.value_or(Status::error);
    }

    // Looks at each place an import leaves traces: the store, the catalogue, the sinks and the
    // toasts. Card 102 is rated 80 before the fixture package and 81 after it, so it shows an
    // update in place that slipped through, while card 201 shows an added card.
    void expectNothingChanged(const char* name) {
        EXPECT_EQ(store.findMaxVersion(), 0) << name;
        EXPECT_FALSE(store.lastMessage()) << name;
        EXPECT_FALSE(catalogue->cardDao->cardLookup(201)) << name;
        EXPECT_EQ(catalogue->cardDao->cardLookup(102)->overall, 80) << name;
        EXPECT_FALSE(catalogue->cardDao->cardLookup(104)->usedInSBC) << name;
        EXPECT_TRUE(sinks.sbcs.empty() && sinks.objs.empty() && sinks.evos.empty()) << name;
        EXPECT_TRUE(sinks.shown.empty()) << name;
        EXPECT_TRUE(catalogue->cardDao->latestGroupList().empty()) << name;
    }

    // Declared first, so the temporary home exists before the store is constructed and is removed
    // after the store is gone.
    zorv::test::TempHome home;
    std::unique_ptr<cards::ShippedCatalogue> catalogue;
    PackPtr goldPack;
    SqliteContentStore store;
    Sinks sinks;
    std::map<QString, QByteArray> files;
    std::vector<std::pair<QString, json>> calls;
    std::function<void(std::optional<json>)> pendingAnswer;
    std::vector<std::pair<QString, std::function<void(std::optional<QByteArray>, QString)>>> downloads;
    std::vector<int> delays;
};

TEST_F(ContentUpdateTest, AFixturePackageIsDownloadedStoredAppliedAndAnnounced) {
    auto service = makeService();
    const Status status = run(*service, fixtureAnswer());
    EXPECT_EQ(status, Status::cardsUpdating);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "checkForCardsStaging") << "the function name is a setting";
    // Nothing is stored yet, so the request carries the app's own version. Once content is stored,
    // its highest version is sent, as the end of this test shows.
    EXPECT_EQ(calls[0].second, (json{{"version", 142}}));

    cards::CardDao& dao = *catalogue->cardDao;
    ASSERT_TRUE(dao.cardLookup(201));
    EXPECT_EQ(dao.cardLookup(201)->overall, 88);
    EXPECT_EQ(dao.cardLookup(102)->overall, 81) << "a known id is updated in place";
    EXPECT_TRUE(dao.droppableInforms().empty()) << "the second package's empty list wins";
    EXPECT_TRUE(dao.cardLookup(104)->undroppable && dao.cardLookup(104)->usedInSBC);
    EXPECT_TRUE(dao.cardLookup(105)->undroppable && dao.cardLookup(106)->undroppable);
    ASSERT_EQ(dao.latestGroupList().size(), 1u);
    EXPECT_EQ(dao.latestGroupList()[0].name, "Winter drop");
    EXPECT_EQ(dao.latestGroupList()[0].cardIds, (std::vector<std::int64_t>{201, 102}));
    EXPECT_EQ(cards::findPresentation(cards::CardType::TOTW_GOLD).name, "Team of the week");

    ASSERT_EQ(sinks.sbcs.size(), 1u);
    ASSERT_TRUE(sinks.sbcs[0].childrenSBCs);
    EXPECT_EQ(sinks.sbcs[0].childrenSBCs->at(0).minPlayersNation, 11);
    ASSERT_EQ(sinks.objs.size(), 1u) << "two groups of one code: the later one";
    EXPECT_EQ(sinks.objs[0].cardId, 106);
    EXPECT_EQ(sinks.seasons, (std::vector<std::int64_t>{4}));
    EXPECT_EQ(sinks.evos.size(), 1u);

    // Toasts: the best new card first; both objective reward cards; the last package had evolutions.
    ASSERT_EQ(sinks.newCards.size(), 2u);
    EXPECT_EQ(sinks.newCards[0]->id, 201);
    // Two reward cards although one objective was handed to the sink: the earlier of the two
    // groups with the same code is replaced, yet its card is still announced.
    EXPECT_EQ(sinks.objCards.size(), 2u);
    EXPECT_EQ(sinks.shown, (std::vector<std::string>{"top", "sbc", "objs", "evo"}));
    // The recording scheduler does not wait, so the spacing of the toasts is visible only in these
    // numbers. After the three zeros come four delays, as many as there are toasts, set 5500, 4500
    // and 4500 apart.
    EXPECT_EQ(delays, (std::vector<int>{0, 0, 0, 1000, 6500, 11000, 15500}));

    EXPECT_EQ(store.findMaxVersion(), 151);
    const auto message = store.lastMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->image, files["winter_message.png"]);
    EXPECT_EQ(message->link, QString("https://example.org/winter"));
    const auto stored = store.loadPackages();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored[0].messageImg || stored[0].messageLink) << "the message is stored apart";
    EXPECT_EQ(stored[0].informs, (std::vector<std::int64_t>{201}));
    // Card looks are filed under the version of the package that brought them, which lets them be
    // deleted together with that package.
    EXPECT_EQ(store.loadCardTypes().at(150).bigCard, files["totw_big.png"]);

    // The next check asks for what is newer than the stored content.
    run(*service, json{{"upgrade", false}, {"data", json::array()}});
    EXPECT_EQ(calls[1].second, (json{{"version", 151}}));
}

TEST_F(ContentUpdateTest, StoredContentIsAppliedAgainAtStartUpAndABrokenPackageIsSetAside) {
    run(*makeService(), fixtureAnswer());
    // A package that no longer applies (its in-form card is gone) and a row that is no package.
    UpgradeRequestPack stale;
    stale.version = 152;
    stale.informs = std::vector<std::int64_t>{987654};
    // Writes straight to the store, past the checks of a normal run, which would refuse both rows.
    // This is how content that was once valid but no longer fits can be met at start-up.
    store.storeImport({{152, encodeUpgradeRequestPack(stale), std::nullopt}}, std::nullopt);
    store.storeImport({{153, "{not json", std::nullopt}}, std::nullopt);

    // A fresh start: a new catalogue, the stored packages applied again.
    catalogue = std::make_unique<cards::ShippedCatalogue>(cards::ShippedCatalogue::load({}));
    // The first run has already filled the sinks; without the reset the counts below would mix its
    // records with those of the start-up.
    sinks = Sinks{};
    makeService(142)->applyStoredContent();
    EXPECT_TRUE(catalogue->cardDao->cardLookup(201));
    EXPECT_EQ(sinks.sbcs.size(), 1u);
    EXPECT_EQ(sinks.evos.size(), 1u);
    EXPECT_TRUE(sinks.shown.empty()) << "no toasts at start-up";

    // After an update to version 151 the older packages go; the newer ones stay.
    catalogue = std::make_unique<cards::ShippedCatalogue>(cards::ShippedCatalogue::load({}));
    // Versions up to and including the app's own are dropped, so 150 and 151 go. The two rows that
    // cannot be applied, 152 and 153, are kept and still count towards the highest stored version.
    makeService(151)->applyStoredContent();
    EXPECT_FALSE(catalogue->cardDao->cardLookup(201)) << "package 150 was deleted";
    EXPECT_EQ(store.loadCardTypes().count(150), 0u);
    EXPECT_EQ(store.findMaxVersion(), 153);
}

// New content that a full device will not keep is not applied either: no card, no toast, and the
// next check asks for it again and applies it once space is freed.
TEST_F(ContentUpdateTest, AnImportTheDeviceRefusesAppliesNothingAndComesAgainOnTheNextCheck) {
    zorv::test::DeviceFaults::install();
    // A home of its own, so its database is opened through the fault layer.
    zorv::test::TempHome faultyHome;
    storage::Connection::setLoneWritesRefusable(true);
    // The setting is process-wide. A destructor resets it even when an ASSERT leaves the test
    // early, so it cannot leak into other tests.
    struct Playing {
        ~Playing() { storage::Connection::setLoneWritesRefusable(false); }
    } playing;
    // Establishes that the new home starts without content, so the 0 found after the refused
    // import means that nothing was added.
    EXPECT_EQ(store.findMaxVersion(), 0);

    zorv::test::DeviceFaults::setFull(true);
    // The returned status is not compared, because cardsUpdating is reported before the downloads
    // arrive and so says nothing about whether the import was kept.
    run(*makeService(), fixtureAnswer());
    zorv::test::DeviceFaults::setFull(false);
    EXPECT_FALSE(catalogue->cardDao->cardLookup(201));
    EXPECT_TRUE(sinks.shown.empty());
    EXPECT_EQ(store.findMaxVersion(), 0);

    run(*makeService(), fixtureAnswer());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].second, calls[0].second) << "the next check asks for the same content";
    EXPECT_TRUE(catalogue->cardDao->cardLookup(201));
    EXPECT_EQ(store.findMaxVersion(), 151);
}

TEST_F(ContentUpdateTest, AMalformedAnswerIsRefusedWithNothingChanged) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
    };
    // Each entry spoils one thing in an otherwise good answer, so a refusal can be traced to that
    // one rule. Several spoil the second package or a nested challenge, which shows that a late
    // fault also holds back the good content before it.
    const Case cases[] = {
        {"no upgrade flag", [](json& a) { a.erase("upgrade"); }},
        {"data is no list", [](json& a) { a["data"] = json::object(); }},
        {"a package without a version", [](json& a) { a["data"][1].erase("version"); }},
        {"a version given as text", [](json& a) { a["data"][1]["version"] = "151"; }},
        {"a package without informs", [](json& a) { a["data"][1].erase("informs"); }},
        {"an in-form card nobody adds", [](json& a) { a["data"][1]["informs"] = {424242}; }},
        {"a card kind without its mini image",
         [](json& a) { a["data"][0]["cardType"].erase("miniCardFileName"); }},
        {"a card kind that does not exist",
         [](json& a) { a["data"][0]["cardType"]["code"] = "NO_SUCH_KIND"; }},
        {"a file name that is a path", [](json& a) { a["data"][0]["messageImg"] = "../../defaults.json"; }},
        {"a link that is no web page", [](json& a) { a["data"][0]["messageLink"] = "javascript:alert(1)"; }},
        {"a challenge rewarding an unknown card",
         [](json& a) { a["data"][0]["sbcs"][0]["cardId"] = 999999; }},
        {"a child challenge without reward",
         [](json& a) { a["data"][0]["sbcs"][0]["childrenSBCs"][0].erase("pack"); }},
        {"an unknown challenge group", [](json& a) { a["data"][0]["sbcs"][0]["sbcSubType"] = "SECRET"; }},
        {"a challenge value of the wrong type", [](json& a) { a["data"][0]["sbcs"][0]["minRating"] = "80"; }},
        {"an objective count of 0", [](json& a) { a["data"][0]["objs"][1]["count"] = 0; }},
        {"an unknown objective type", [](json& a) { a["data"][0]["objs"][0]["type"] = "DANCE"; }},
        {"an unknown reward pack", [](json& a) { a["data"][0]["objs"][0]["pack"] = "NO_PACK"; }},
        {"a card line of an unknown club",
         [](json& a) {
             // The bad value sits inside a comma-separated text and not in a JSON field of its
             // own, so refusing it takes parsing the line and looking its ids up in the catalogue.
             a["data"][0]["players"] = "201,niatsahT,ST,88,90,85,80,86,40,78,TOTW_GOLD,20,14,4444";
         }},
    };
    // The cases share one catalogue, store and sinks, so anything a refused answer left behind
    // would fail its own case by name and the ones after it.
    for (const Case& c : cases) {
        json answer = fixtureAnswer();
        c.spoil(answer);
        EXPECT_EQ(run(*makeService(), answer), Status::error) << c.name;
        expectNothingChanged(c.name);
    }

    // Refusals that come after the downloads (the run had reported cardsUpdating already).
    struct Late {
        const char* name;
        std::function<void()> spoil;
    };
    // These faults show only in the delivered bytes. The fake cloud ignores the limit it was
    // given, so the first image arrives with 24 + 110000 = 110024 bytes and the service must
    // measure it itself. The picture of absurd size is a file of 124 bytes, so it has to be
    // refused by the dimensions in its header.
    const Late late[] = {
        {"an image over 100 KiB", [this] { files["totw_big.png"] = png(64, 96, 110000); }},
        {"an image that is no picture",
         [this] { files["totw_mini.png"] = QByteArray("<html>hello</html>"); }},
        {"a picture of absurd size", [this] { files["winter_message.png"] = png(100000, 100000); }},
        {"a failed download", [this] { files.erase("totw_mini.png"); }},
    };
    const auto good = files;
    for (const Late& c : late) {
        files = good;
        c.spoil();
        // The caller hears nothing further when an import fails after its downloads began, so the
        // unchanged state checked next is the only sign of the refusal.
        EXPECT_EQ(run(*makeService(), fixtureAnswer()), Status::cardsUpdating) << c.name;
        expectNothingChanged(c.name);
    }

    // Good images again, so that the evolutions are the sole reason for the refusal. The status is
    // error and not cardsUpdating, which places this check before the downloads, unlike the cases
    // above.
    files = good;
    sinks.refuseEvolutions = true;
    EXPECT_EQ(run(*makeService(), fixtureAnswer()), Status::error) << "evolutions their feature refuses";
    expectNothingChanged("evolutions their feature refuses");
}

TEST_F(ContentUpdateTest, OnlyVersionsAboveTheAppAndTheStoredContentAreAccepted) {
    // The smallest package that is accepted, with nothing to download. The extra pair of braces
    // makes data a list holding one object; with one pair fewer it would be an object and be
    // refused for its shape.
    const auto bare = [](std::int64_t version) {
        return json{{"upgrade", false}, {"data", {{{"version", version}, {"informs", json::array()}}}}};
    };
    // The app is version 142 and nothing is stored yet.
    for (const std::int64_t version : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{100},
                                       std::int64_t{142}, std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(run(*makeService(), bare(version)), Status::error) << version;
        EXPECT_EQ(store.findMaxVersion(), 0) << version << " must change nothing";
    }
    // The largest version refused, a later ordinary package still comes in.
    EXPECT_EQ(run(*makeService(), bare(143)), Status::cardsUpdating);
    EXPECT_EQ(store.findMaxVersion(), 143);

    // Now the stored maximum is the bar, for a plain package and for one with downloads.
    EXPECT_EQ(run(*makeService(), bare(143)), Status::error);
    json late = fixtureAnswer();
    // 140 lies below the stored 143 while the second package, 151, lies above it. The newer one
    // must not be imported alone.
    late["data"][0]["version"] = 140;
    EXPECT_EQ(run(*makeService(), late), Status::error) << "one stale package refuses the whole answer";
    json swapped = fixtureAnswer();
    // Gives 151 followed by 150. Both are above the stored 143, so the order alone causes the
    // refusal.
    std::swap(swapped["data"][0]["version"], swapped["data"][1]["version"]);
    EXPECT_EQ(run(*makeService(), swapped), Status::error) << "packages of one answer ascend";
    EXPECT_EQ(store.findMaxVersion(), 143);
    EXPECT_FALSE(catalogue->cardDao->cardLookup(201));

    EXPECT_EQ(run(*makeService(), fixtureAnswer()), Status::cardsUpdating);
    EXPECT_EQ(store.findMaxVersion(), 151);
}

TEST_F(ContentUpdateTest, ALookForAKindWithoutOneLeavesTheFallbackLook) {
    const auto& kinds = cards::allCardTypes();
    // Finds a kind by its property instead of naming one, so the test holds when built-in looks
    // are added, as long as one kind is left without.
    const auto bare = std::find_if(kinds.begin(), kinds.end(),
                                   [](cards::CardType t) { return !cards::hasBuiltInPresentation(t); });
    ASSERT_NE(bare, kinds.end());
    const QString fallbackName = cards::findPresentation(*bare).name;
    json answer = fixtureAnswer();
    // The kind exists, so the answer is accepted, unlike the unknown code in the malformed cases.
    // Its look is simply not used.
    answer["data"][0]["cardType"]["code"] = cards::rawValueString(*bare).toStdString();
    EXPECT_EQ(run(*makeService(), answer), Status::cardsUpdating);
    EXPECT_TRUE(catalogue->cardDao->cardLookup(201)) << "the rest of the package applies";
    EXPECT_EQ(cards::findPresentation(*bare).name, fallbackName);
}

// Does not use run, because that would deliver the downloads and end the first run before the
// second check could be made.
TEST_F(ContentUpdateTest, OneRunAtATime) {
    auto service = makeService();
    std::vector<Status> statuses;
    service->checkForCards([&](Status s) { statuses.push_back(s); });
    pendingAnswer(fixtureAnswer()); // downloads now under way
    // While a run is in progress the caller is told cardsUpdating straight away, with no request
    // sent and no answer needed.
    service->checkForCards([&](Status s) { statuses.push_back(s); });
    EXPECT_EQ(calls.size(), 1u) << "no second request while downloading";
    EXPECT_EQ(statuses, (std::vector<Status>{Status::cardsUpdating, Status::cardsUpdating}));
    EXPECT_TRUE(AdditionalPackService::isUpdating());
    // The run ends with the last delivery. Until then the static flag would turn away a check from
    // any other instance too.
    for (auto& [name, done] : std::exchange(downloads, {}))
        done(files.at(name), {});
    EXPECT_FALSE(AdditionalPackService::isUpdating());
}

TEST_F(ContentUpdateTest, StatusesOfSimpleAnswers) {
    struct Case {
        const char* name;
        std::optional<json> answer;
        Status status;
    };
    // The order matters because the store is shared: the entry that imports version 160 comes
    // last, so the earlier ones run with nothing stored. An answer with upgrade set to true needs
    // no data list.
    const Case cases[] = {
        {"no answer", std::nullopt, Status::error},
        {"too old an app", json{{"upgrade", true}}, Status::upgrade},
        {"up to date", json{{"upgrade", false}, {"data", json::array()}}, Status::upToDate},
        {"a package with nothing to download, imported at once",
         json{{"upgrade", false}, {"data", {{{"version", 160}, {"informs", json::array()}}}}},
         Status::cardsUpdating},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(*makeService(), c.answer), c.status) << c.name;
    EXPECT_EQ(store.findMaxVersion(), 160);
    EXPECT_TRUE(downloads.empty());
}

// A name may lack an extension, but a leading dot, two dots in a row, a slash, a backslash or a
// space rules it out. A link needs https and a host, and must not carry a user name or password.
TEST(ContentChecks, NamesLinksAndVersions) {
    for (const char* name : {"totw_big.png", "a", "Card-2.v1.png"})
        EXPECT_TRUE(isSafeContentFileName(name)) << name;
    for (const char* name :
         {"", "../x.png", "a/b.png", "/etc/passwd", ".hidden", "a\\b", "x..png", "name with space"})
        EXPECT_FALSE(isSafeContentFileName(name)) << name;
    for (const char* link : {"https://example.org/a?b=1"})
        EXPECT_TRUE(isSafeContentLink(link)) << link;
    for (const char* link : {"http://example.org", "file:///etc/passwd", "javascript:alert(1)",
                             "https://u:p@example.org", "https://", "example.org"})
        EXPECT_FALSE(isSafeContentLink(link)) << link;
    // The parts 1, 4 and 2 give 142, the app version used by the fixture. Text with a part that is
    // no number gives 0 as a whole, so 1.4b does not count as 14.
    EXPECT_EQ(AdditionalPackService::appVersionNumber("1.4.2"), 142);
    EXPECT_EQ(AdditionalPackService::appVersionNumber(""), 0);
    EXPECT_EQ(AdditionalPackService::appVersionNumber("1.4b"), 0);
}

TEST(ContentChecks, AStoredPackageReadsBackTheSame) {
    // Some optional fields are set and others left unset, and a challenge is nested in another,
    // because the comparison at the end also fails if an unset field comes back with a value or a
    // child is lost.
    UpgradeRequestPack pack;
    pack.version = 7;
    pack.players = "1,a,ST,80,1,2,3,4,5,6,,1,1,1";
    pack.caption = "c";
    pack.informs = std::vector<std::int64_t>{1, 2};
    AdditionalSBC sbc;
    sbc.code = "S";
    sbc.cardId = 4;
    AdditionalSBC child;
    child.code = "S1";
    child.pack = "P";
    sbc.childrenSBCs = std::vector<AdditionalSBC>{child};
    pack.sbcs = std::vector<AdditionalSBC>{sbc};
    AdditionalObjective obj;
    obj.code = "O";
    obj.count = 3;
    pack.objs = std::vector<AdditionalObjective>{obj};
    pack.evos = json::array({{{"id", 3}}});
    EXPECT_EQ(decodeUpgradeRequestPack(encodeUpgradeRequestPack(pack)), pack);
    // Well-formed JSON of the wrong shape: a list where an object is expected must give
    // ContentError too, not an error from the JSON library.
    EXPECT_THROW(decodeUpgradeRequestPack("[1,2]"), ContentError);
}

} // namespace
} // namespace zorv::packs
