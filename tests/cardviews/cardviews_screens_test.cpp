/*
 * Drives the card screens through the QML harness of ScreenTest: a test loads a component or
 * fixture, lets the event loop settle, then taps items, calls QML functions or reads properties
 * and pixels. Expected values often come from the catalogue of CardSource::unwired(), so they
 * follow its data. The registered card source, the image fetcher and the documents folder are
 * shared beyond a single screen, so the tests that replace them reset them at their end.
 */
#include "artpicture.h"
#include "downloadedlook.h"
#include "screentest.h"
#include "testsupport.h"

#include "app/appmanager.h"
#include "base/paths.h"
#include "base/userdefaults.h"
#include "cards/additionalcardtype.h"
#include "cards/cardpresentation.h"
#include "cardviews/cardphoto.h"
#include "cardviews/cardsource.h"
#include "cardviews/cardviewsqml.h"
#include "storage/databaseutils.h"
#include "storage/firebaseimagecache.h"
#include "storage/ledger.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zorv::cardviews {
namespace {

// The opened-pack count is kept in the game database.
void setOpenedPacks(qint64 count) {
    auto db = zorv::storage::DatabaseUtils::openConnection();
    zorv::storage::Counters::set(db, QStringLiteral("opened_packs"), count);
}

class CardViewsScreens : public test::ScreenTest {
protected:
    QString fixture(const char* name) {
        return test::fixturesDir() + QStringLiteral("/cardviews/") + QString::fromLatin1(name);
    }
};

TEST_F(CardViewsScreens, EveryGalleryDrawsWithoutWarnings) {
    for (const char* name : {"cells_gallery.qml", "big_special.qml", "filters_gallery.qml",
                             "big_cards_looks.qml", "squad_cells_looks.qml"}) {
        QQuickItem* root = harness.loadFile(fixture(name));
        // A file that fails to load ends the whole test, while an empty grab is recorded and the
        // loop goes on to the next gallery.
        ASSERT_NE(root, nullptr) << name;
        harness.settle(200);
        EXPECT_FALSE(harness.grab().isNull()) << name;
    }
}

// A mark is the art's picture of its name, a template mark inked in its tint; a place holder
// ("dummy") shows nothing. No character stands in for a picture.
TEST_F(CardViewsScreens, AMarkIsTheArtsPictureOfItsName) {
    QQuickItem* mark =
        harness.load("CardMark", {{"name", "tick"}, {"tint", QColor("#ff8800")}}, "Zorv.Cardviews");
    ASSERT_NE(mark, nullptr);
    QQuickItem* picture = test::findItem(mark, "markPicture");
    ASSERT_NE(picture, nullptr);
    // Reads the property anew on each call, so it follows the name changes below.
    const auto source = [&] { return picture->property("source").toUrl().toString(); };
    EXPECT_EQ(source(), "image://art/tick");
    mark->setProperty("name", "stamina_icon");
    // The tint was set from the start, yet the address for "tick" carried none: only a template
    // mark gets the query, with the colour written without its hash sign.
    EXPECT_EQ(source(), "image://art/stamina_icon?tint=ff8800");
    mark->setProperty("name", "dummy");
    EXPECT_FALSE(picture->isVisible());
    harness.settle(50);
}

// The "new" mark is the art's picture at the width the cells give it, 0.19 of the card across
// whatever the picture's shape, centred on its corner point: on a pack result, on an owned card and
// on the big card (whose height once halved it).
TEST_F(CardViewsScreens, TheNewMarkIsTheArtsPictureAFifthOfTheCardAcross) {
    // An owned gold card's face, as the screens' engine makes it.
    QQmlComponent maker(&harness.engine());
    // The face is built inside QML because CardFaces is reached through the engine's module. The
    // object exists only to hold the result: the sample RARE_GOLD card's id is passed to
    // inventory, and the map that comes back is read from the property.
    maker.setData("import QtQml\nimport Zorv.Cardviews\nQtObject { property var face: "
                  "CardFaces.inventory(CardFaces.sampleOfKind(\"RARE_GOLD\").cardId) }",
                  QUrl());
    std::unique_ptr<QObject> holder(maker.create());
    ASSERT_NE(holder, nullptr) << maker.errorString().toStdString();
    const QVariantMap owned = holder->property("face").toMap();
    ASSERT_TRUE(owned.value("valid").toBool());
    const struct {
        const char* type;
        QVariantMap props;
        // A fraction, so the check holds at any window size. On a card 400 wide, 0.905 puts the
        // centre at 362 and 0.865 puts it at 346.
        double centreX; // of the card's width
    } cases[] = {
        {"CardInfoView", {{"cardFace", owned}, {"isNew", true}}, 0.905},
        {"CardView", {{"face", owned}, {"isNew", true}}, 0.905},
        {"BigCardViewAnim", {{"face", owned}, {"isNew", true}}, 0.865},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The harness gives the card the whole window.
        QQuickItem* card =
            harness.load(QString::fromLatin1(c.type), c.props, QStringLiteral("Zorv.Cardviews"));
        ASSERT_NE(card, nullptr) << harness.warnings().join('\n').toStdString();
        harness.settle(100);
        QQuickItem* picture = nullptr;
        // A card can hold several marks under the same object name, so the one wanted is picked by
        // its image source.
        for (QQuickItem* p : test::findItems(card, "markPicture", true))
            if (p->property("source").toUrl().toString() == QStringLiteral("image://art/new_card"))
                picture = p;
        ASSERT_NE(picture, nullptr) << "no new mark on the card";
        // Status 1 is Image.Ready. The painted size measured below depends on the loaded picture,
        // so measuring earlier could give a wrong width.
        ASSERT_TRUE(harness.settleUntil([&] { return picture->property("status").toInt() == 1; }));
        test::expectArtPicture(picture, QStringLiteral("new_card"));
        const qreal w = card->width(), h = card->height();
        // Uses the painted width rather than the item's width, since an image can be drawn smaller
        // than its item. On a card 400 wide the mark must paint 76 across, within half a pixel.
        EXPECT_NEAR(picture->property("paintedWidth").toReal(), 0.19 * w, 0.5) << "across";
        // Mapping into the card's coordinates takes in the offsets and scales of the items in
        // between, so the centre can be compared with the card's own size.
        const QRectF r = picture->mapRectToItem(card, QRectF(0, 0, picture->width(), picture->height()));
        EXPECT_NEAR(r.center().x(), c.centreX * w, 0.5);
        EXPECT_NEAR(r.center().y(), 0.2 * h, 0.5);
        // Removed before the next case loads its card into the same window.
        delete card;
    }
}

TEST_F(CardViewsScreens, FilterBarOpensChoosersAndClearsSetFilters) {
    QQuickItem* root = harness.loadFile(fixture("filters_gallery.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    QQuickItem* freeBar = test::findItem(root, "freeBar");
    QQuickItem* setBar = test::findItem(root, "setBar");
    ASSERT_TRUE(freeBar && setBar);

    // The free bar's buttonNum goes from "overall" to "nation" to "none": tapping another filter
    // switches straight to its chooser, and tapping the open one closes it.
    test::tapItem(freeBar->findChild<QQuickItem*>("filter_overall"));
    harness.settle(50);
    EXPECT_EQ(freeBar->property("buttonNum").toString(), QStringLiteral("overall"));
    test::tapItem(freeBar->findChild<QQuickItem*>("filter_nation"));
    harness.settle(50);
    EXPECT_EQ(freeBar->property("buttonNum").toString(), QStringLiteral("nation"))
        << "switches without refresh";
    test::tapItem(freeBar->findChild<QQuickItem*>("filter_nation"));
    harness.settle(50);
    EXPECT_EQ(freeBar->property("buttonNum").toString(), QStringLiteral("none")) << "second tap closes";

    auto* filters = setBar->property("filters").value<CardFiltersInfo*>();
    ASSERT_NE(filters, nullptr);
    ASSERT_TRUE(filters->club());
    // This bar already has a club set, so the tap clears that value instead of opening a chooser.
    // Nation and the overall of 85 must survive, which shows that only the tapped filter is reset.
    test::tapItem(setBar->findChild<QQuickItem*>("filter_club"));
    harness.settle(50);
    EXPECT_EQ(filters->club(), nullptr);
    EXPECT_TRUE(filters->nation()) << "the other filters stay";
    EXPECT_EQ(filters->overall(), 85);

    // The club field writes the folded text into the club-name filter.
    QQuickItem* clubSearch = test::findItem(root, "clubSearch");
    ASSERT_NE(clubSearch, nullptr);
    auto* clubs = clubSearch->property("filters").value<ClubFiltersInfo*>();
    ASSERT_NE(clubs, nullptr);
    QQuickItem* field = test::findItem(clubSearch, "searchField");
    ASSERT_NE(field, nullptr);
    // Folding lowers the case, drops the accent and turns the hyphen into a space, so
    // "SpÓrting-CL" becomes "sporting cl".
    field->setProperty("text", QStringLiteral("Sp\u00d3rting-CL"));
    EXPECT_EQ(clubs->clubName(), QStringLiteral("sporting cl"));
    // Clearing must empty both the filter and the visible text. In Qt a null QString equals an
    // empty one, so either form passes the checks below.
    QMetaObject::invokeMethod(clubSearch, "clear");
    EXPECT_EQ(clubs->clubName(), QString());
    EXPECT_EQ(field->property("text").toString(), QString());
}

TEST_F(CardViewsScreens, TheBrowserFiltersSortsAndSearchesTheWholeCatalogue) {
    QQuickItem* root = harness.load(QStringLiteral("AllCardsView"), {}, QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* browser = root->property("browser").value<AllCardsBrowserModel*>();
    ASSERT_NE(browser, nullptr);
    CardListModel* cards = browser->cards();
    // The unfiltered size, kept as the baseline for the search below and for the return to the
    // full list.
    const int all = cards->count();
    EXPECT_GT(all, 10000) << "the whole catalogue";

    // Search: typed capitals and accents find the folded name, after one turn of the event loop.
    const QString typed = QStringLiteral("\u00c9");
    browser->search(typed);
    harness.settle(50);
    const int found = cards->count();
    EXPECT_GT(found, 0);
    EXPECT_LT(found, all);
    EXPECT_EQ(browser->filters()->cardName(), QStringLiteral("e"));
    int expected = 0;
    // Counts the matches independently of the model: a card matches when its cleanName contains
    // "e" at any position.
    for (const auto& card : CardSource::unwired().catalogue().cardDao->cards())
        expected += card->cleanName.contains(QStringLiteral("e")) ? 1 : 0;
    EXPECT_EQ(found, expected);
    browser->clearSearch();
    EXPECT_EQ(cards->count(), all);

    // A chooser hides the grid; choosing a rating narrows the list to it.
    QQuickItem* grid = test::findItem(root, "cardGrid");
    QQuickItem* bar = test::findItem(root, "filterBar");
    ASSERT_TRUE(grid && bar);
    test::tapItem(bar->findChild<QQuickItem*>("filter_overall"));
    harness.settle(50);
    EXPECT_EQ(root->property("buttonNum").toString(), QStringLiteral("overall"));
    EXPECT_FALSE(grid->isVisible());
    // Sets the rating on the model directly, in place of a tap inside the chooser. Setting
    // buttonNum to "none" then closes the chooser, which brings the grid back.
    browser->choose(QStringLiteral("overall"), 85);
    root->setProperty("buttonNum", QStringLiteral("none"));
    harness.settle(50);
    EXPECT_TRUE(grid->isVisible());
    // Without this guard an empty list would pass the loop below without checking a single row.
    ASSERT_GT(cards->count(), 0);
    for (int row = 0; row < cards->count(); ++row)
        ASSERT_EQ(cards->index(row).data(CardListModel::OverallRole).toInt(), 85);

    // The sort item opens the sort chooser, then clears the sort.
    EXPECT_FALSE(browser->sortItemClears(false));
    browser->filters()->selectSort(QStringLiteral("PAC"));
    EXPECT_TRUE(browser->quickOptionActive());
    EXPECT_TRUE(browser->sortItemClears(false));
    EXPECT_EQ(browser->filters()->makeGridSort().gridSortType, cards::GridSortType::OVR);

    // Gender cycles men, women, all; the quick-menu button lights for men or women only.
    browser->cycleGender();
    EXPECT_EQ(browser->filters()->genderOption(), GenderOption::ONLY_MEN);
    EXPECT_TRUE(browser->quickOptionActive());
    // The gender is still ONLY_MEN here, so hiding the option is enough to put the light out. The
    // sort was cleared above and no longer keeps it lit.
    browser->filters()->setHideGenderOption(true);
    EXPECT_FALSE(browser->quickOptionActive());
    // Two more steps complete the cycle, from men through women to both.
    browser->cycleGender();
    browser->cycleGender();
    EXPECT_EQ(browser->filters()->genderOption(), GenderOption::BOTH_GENDERS);

    // Zoom changes the look only.
    const int refreshes = browser->refreshCount();
    browser->toggleZoom();
    EXPECT_EQ(browser->refreshCount(), refreshes);
}

// The rows of the all-cards browser draw their faces from the catalogue of the screen's engine, not
// from a stand-in of their own.
TEST_F(CardViewsScreens, TheBrowserRowsDrawFromTheScreensCatalogue) {
    // Shares the catalogue of the unwired source but is a separate object. The data could not tell
    // the two apart, so the check below compares addresses.
    CardSource source(CardSource::unwired().catalogue());
    // Registered before the model is created, so the source is already in place when the model is
    // made by this engine.
    harness.services().put(&source);
    QQmlComponent component(&harness.engine());
    component.setData("import Zorv.Cardviews\nAllCardsBrowserModel {}", QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* browser = qobject_cast<AllCardsBrowserModel*>(made.get());
    ASSERT_NE(browser, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(&CardSource::of(browser->cards()), &source);
    // The services hold a pointer to a local object, so it is replaced before that object goes out
    // of scope. The type is spelled out because it cannot be deduced from nullptr.
    harness.services().put<CardSource>(nullptr);
}

TEST_F(CardViewsScreens, TappingACardOpensTheDetailAndItsPriceCheck) {
    QQuickItem* root = harness.load(QStringLiteral("AllCardsView"), {}, QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    // QML functions with untyped parameters take QVariant arguments, hence the wrapping. Row 0 is
    // whichever card the browser lists first.
    QMetaObject::invokeMethod(root, "tapCard", Q_ARG(QVariant, 0));
    harness.settle(50);
    EXPECT_EQ(root->property("buttonNum").toString(), QStringLiteral("inspect"));
    const QVariantMap face = root->property("inspectedFace").toMap();
    QMetaObject::invokeMethod(root, "detailAction", Q_ARG(QVariant, 0));
    harness.settle(50);
    // The first card depends on the catalogue, so both outcomes are covered: a tradeable card
    // opens the price check, another one shows the toast.
    if (face.value("tradeable").toBool())
        EXPECT_TRUE(root->property("modalCheckPriceDisplayed").toBool());
    else
        EXPECT_TRUE(root->property("showUntreadableToast").toBool());
    // Action 3 closes the detail, which puts buttonNum back to "none".
    QMetaObject::invokeMethod(root, "detailAction", Q_ARG(QVariant, 3));
    EXPECT_EQ(root->property("buttonNum").toString(), QStringLiteral("none"));
}

TEST_F(CardViewsScreens, PickModeHandsTheCardToTheCaller) {
    QQuickItem* root =
        harness.load(QStringLiteral("AllCardsView"), {{"pickMode", true}}, QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    // The signal is declared in QML and has no C++ member to point to, so the spy names it by its
    // text signature. It is attached before the tap and must record exactly one emission.
    QSignalSpy picked(root, SIGNAL(cardClicked(QVariant)));
    QMetaObject::invokeMethod(root, "tapCard", Q_ARG(QVariant, 0));
    ASSERT_EQ(picked.count(), 1);
    const QVariantMap face = picked.at(0).at(0).toMap();
    EXPECT_TRUE(face.value("valid").toBool());
    EXPECT_GT(face.value("cardId").toLongLong(), 0);
    EXPECT_NE(root->property("buttonNum").toString(), QStringLiteral("inspect"))
        << "pick mode never opens the detail";
}

TEST_F(CardViewsScreens, TheMarketTileOpensTheMarketMenu) {
    QTemporaryDir home;
    // Switched before the count is written and the menu is loaded, so both run with the temporary
    // folder in place.
    base::Paths::setDocumentsDir(home.path());
    setOpenedPacks(4); // past the starter screen
    QQuickItem* menu = harness.load(QStringLiteral("MainMenuView"), {}, QStringLiteral("Zorv.App"));
    ASSERT_NE(menu, nullptr);
    harness.settle(100);
    // On an empty list value(0) gives a null pointer, so a missing item fails the assertion
    // instead of reading out of range.
    QQuickItem* tabs = test::findItems(menu, "mainTabs", true).value(0);
    ASSERT_NE(tabs, nullptr);
    QVariant screen;
    // The return type has to be QVariant, as that is what an untyped QML function returns; the
    // assertion checks that the call itself went through.
    ASSERT_TRUE(QMetaObject::invokeMethod(tabs, "open", Q_RETURN_ARG(QVariant, screen),
                                          Q_ARG(QVariant, QStringLiteral("transferMarket"))));
    harness.settle(400);
    QQuickItem* market = test::findItems(menu, "transferMarketMenuView", true).value(0);
    ASSERT_NE(market, nullptr) << "pushed on the navigation stack and shown";
    // Its cards tile opens the catalogue browser over the browsers' wallpaper.
    ASSERT_TRUE(test::tapItem(test::findItems(market, "tile_cards", true).value(0)));
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItems(menu, "allCardsView", true).size() == 1; }));
    // Searched for inside the browser only, so the background of a screen beneath it on the stack
    // cannot be picked up by mistake.
    QQuickItem* wallpaper =
        test::findItems(test::findItems(menu, "allCardsView", true).value(0), "screenBackground", true)
            .value(0);
    ASSERT_NE(wallpaper, nullptr);
    EXPECT_EQ(wallpaper->property("source").toString(), "image://art/tlotest");
    // The menu is destroyed while its documents folder is still set; the folder setting is reset
    // only afterwards.
    delete menu;
    base::Paths::setDocumentsDir({});
}

// Serves one PNG for every path, or fails, as the backend's file storage would.
class FakeFetcher : public storage::ImageFetcher {
public:
    explicit FakeFetcher(bool ok)
        : m_ok(ok) {}
    // Records the path before deciding the outcome, so failed requests are logged too. The
    // callback runs before fetch returns, with either the PNG bytes or an error text. The size
    // limit expected from the caller is 102400 bytes, which is 100 times 1024.
    void fetch(const QString& path, qint64 maxBytes, std::function<void(Result)> done) override {
        paths.append(path);
        EXPECT_EQ(maxBytes, 102400);
        if (!m_ok) return done({std::nullopt, QStringLiteral("not found")});
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        done({png, {}});
    }
    // The request log: the test reads the first path from it and compares its length to detect a
    // repeated download.
    QStringList paths;

private:
    bool m_ok;
};

TEST_F(CardViewsScreens, AnInActionPhotoIsDownloadedOnceAndReplacesTheShippedPhoto) {
    test::TempHome home; // a fresh photo cache on disk
    const qint64 cardId = CardSource::unwired().catalogue().cardDao->cards().front()->id;
    // The test keeps its own shared pointer, so it can still read the recorded paths after handing
    // the fetcher to the cache.
    auto failing = std::make_shared<FakeFetcher>(false);
    storage::FirebaseImageCache::shared().setFetcher(failing);
    QQuickItem* root = harness.loadFile(fixture("inaction_cell.qml"), {{"cardId", cardId}});
    ASSERT_NE(root, nullptr);
    harness.settle(50);
    harness.clearWarnings(); // the failed download is logged by the cache
    for (InActionPhoto* photo : root->findChildren<InActionPhoto*>())
        EXPECT_TRUE(photo->source().isEmpty()) << "a failed download keeps the shipped photo";
    // If nothing was requested, value(0) yields a null string and the comparison fails cleanly.
    EXPECT_EQ(failing->paths.value(0), QStringLiteral("players/%1.png").arg(cardId));
    delete root;

    // The same card is loaded again with a fetcher that succeeds. Its photos can only appear if
    // the earlier failure was not remembered as a final answer.
    auto serving = std::make_shared<FakeFetcher>(true);
    storage::FirebaseImageCache::shared().setFetcher(serving);
    root = harness.loadFile(fixture("inaction_cell.qml"), {{"cardId", cardId}});
    harness.settle(50);
    const auto photos = root->findChildren<InActionPhoto*>();
    ASSERT_EQ(photos.size(), 2);
    for (InActionPhoto* photo : photos)
        EXPECT_EQ(photo->source(), QStringLiteral("image://cardphoto/inaction/%1").arg(cardId));
    // The number of requests is not fixed by the test; it only has to stay the same when the cell
    // is destroyed and loaded again.
    const qsizetype fetched = serving->paths.size();
    delete root;
    root = harness.loadFile(fixture("inaction_cell.qml"), {{"cardId", cardId}});
    harness.settle(50);
    EXPECT_EQ(serving->paths.size(), fetched) << "shown again, the photo comes from the cache";
    // The cache is shared, so the test's fetcher is taken out before the test ends.
    storage::FirebaseImageCache::shared().setFetcher(nullptr);
}

// The backgrounds a card's views draw, as their image sources, with whether each has loaded.
QList<std::pair<QString, bool>> backgrounds(QQuickItem* root) {
    QList<std::pair<QString, bool>> found;
    for (QQuickItem* item : root->findChildren<QQuickItem*>()) {
        // The class is checked by name because QQuickImage is declared in Qt's private headers.
        if (!item->inherits("QQuickImage")) continue;
        const QString source = item->property("source").toUrl().toString();
        if (source.startsWith(QLatin1String("image://cardphoto/look/")) ||
            source.contains(QLatin1String("card_")) || source.contains(QLatin1String("mini_")))
            found.append({source, item->property("status").toInt() == 1 /* Image.Ready */});
    }
    return found;
}

// A downloaded card design restyles its kind's look as the content update applies it: the big
// card draws the design's own picture; a mini picture that is no image leaves the shipped one, told
// once in the log, and nothing stops.
TEST_F(CardViewsScreens, ADownloadedLooksPicturesAreDrawnAndABrokenOneFallsBack) {
    const cards::Card& card = *CardSource::unwired().catalogue().cardDao->cards().front();
    // Created before the views load, so they are drawn with the design already applied, and kept
    // until the test ends. Its mini picture is deliberately broken.
    const test::DownloadedLook design(card.cardType, QColor("#ff00ff"), /*brokenMini=*/true);
    const cards::CardPresentation& shipped = design.shipped();

    QQuickItem* root =
        harness.loadFile(fixture("look_cells.qml"), {{"cardId", QVariant::fromValue<qint64>(card.id)}});
    ASSERT_NE(root, nullptr);
    QQuickItem* big = test::findItem(root, "big");
    QQuickItem* cell = test::findItem(root, "cell");
    ASSERT_TRUE(big && cell);
    // Images may load after the component does, so this waits until a background exists and is
    // ready; grabbing the window earlier could miss it.
    ASSERT_TRUE(harness.settleUntil([&] {
        const auto shown = backgrounds(big);
        return !shown.isEmpty() && shown.front().second;
    })) << "the big card's background never loaded";
    const auto bigShown = backgrounds(big);
    ASSERT_EQ(bigShown.size(), 1);
    EXPECT_TRUE(bigShown.front().first.startsWith("image://cardphoto/look/"))
        << bigShown.front().first.toStdString();
    // The design's colour where the card's own pictures leave the background bare (its left edge).
    const QImage shot = harness.grab();
    // The grab covers the window, so the point is mapped from the card to the scene first. On a
    // card 300 high it is 4 from the left edge and 150 down.
    const QPointF edge = big->mapToScene(QPointF(4, big->height() / 2));
    EXPECT_EQ(shot.pixelColor(edge.toPoint()), QColor("#ff00ff"));

    const auto cellShown = backgrounds(cell);
    ASSERT_EQ(cellShown.size(), 1);
    // The small cell must name the shipped picture, not the look address, since the design's mini
    // picture cannot be decoded.
    EXPECT_EQ(cellShown.front().first, "image://art/" + shipped.miniCardImage);
    // Discards the messages gathered so far, among them the expected one about the broken picture.
    harness.clearWarnings();
}

} // namespace
} // namespace zorv::cardviews
