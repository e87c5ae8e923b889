#include "screentest.h"
#include "testsupport.h"

#include "cardviews/cardsource.h"
#include "cardviews/cardviewsqml.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zorv::cardviews {
namespace {

class CardViewsScreens : public test::ScreenTest {
protected:
    QString fixture(const char* name) {
        return test::fixturesDir() + QStringLiteral("/cardviews/") + QString::fromLatin1(name);
    }
    static QQuickItem* child(QQuickItem* root, const char* name) {
        return root->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    void tap(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centre.toPoint());
        harness.settle(50);
    }
};

TEST_F(CardViewsScreens, EveryGalleryDrawsWithoutWarnings) {
    for (const char* name : {"cells_gallery.qml", "big_special.qml", "filters_gallery.qml",
                             "big_cards_looks.qml", "squad_cells_looks.qml"}) {
        QQuickItem* root = harness.loadFile(fixture(name));
        ASSERT_NE(root, nullptr) << name;
        harness.settle(200);
        EXPECT_FALSE(harness.grab().isNull()) << name;
    }
}

TEST_F(CardViewsScreens, LatestCardsShowsItsGroups) {
    QQuickItem* root = harness.load(QStringLiteral("LatestCardsView"), {}, QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* list = child(root, "latestList");
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->property("count").toInt(), 0);
}

TEST_F(CardViewsScreens, FilterBarOpensChoosersAndClearsSetFilters) {
    QQuickItem* root = harness.loadFile(fixture("filters_gallery.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    QQuickItem* freeBar = child(root, "freeBar");
    QQuickItem* setBar = child(root, "setBar");
    ASSERT_TRUE(freeBar && setBar);

    tap(freeBar->findChild<QQuickItem*>("filter_overall"));
    EXPECT_EQ(freeBar->property("buttonNum").toString(), QStringLiteral("overall"));
    tap(freeBar->findChild<QQuickItem*>("filter_nation"));
    EXPECT_EQ(freeBar->property("buttonNum").toString(), QStringLiteral("nation"))
        << "switches without refresh";
    tap(freeBar->findChild<QQuickItem*>("filter_nation"));
    EXPECT_EQ(freeBar->property("buttonNum").toString(), QStringLiteral("none")) << "second tap closes";

    auto* filters = setBar->property("filters").value<CardFiltersInfo*>();
    ASSERT_NE(filters, nullptr);
    ASSERT_TRUE(filters->club());
    tap(setBar->findChild<QQuickItem*>("filter_club"));
    EXPECT_EQ(filters->club(), nullptr);
    EXPECT_TRUE(filters->nation()) << "the other filters stay";
    EXPECT_EQ(filters->overall(), 85);
}

TEST_F(CardViewsScreens, TheBrowserFiltersSortsAndSearchesTheWholeCatalogue) {
    QQuickItem* root = harness.load(QStringLiteral("AllCardsView"), {}, QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    auto* browser = root->property("browser").value<AllCardsBrowserModel*>();
    ASSERT_NE(browser, nullptr);
    CardListModel* cards = browser->cards();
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
    for (const auto& card : CardSource::catalogue().cardDao->cards())
        expected += card->cleanName.contains(QStringLiteral("e")) ? 1 : 0;
    EXPECT_EQ(found, expected);
    browser->clearSearch();
    EXPECT_EQ(cards->count(), all);

    // A chooser hides the grid; choosing a rating narrows the list to it.
    QQuickItem* grid = child(root, "cardGrid");
    QQuickItem* bar = child(root, "filterBar");
    ASSERT_TRUE(grid && bar);
    tap(bar->findChild<QQuickItem*>("filter_overall"));
    EXPECT_EQ(root->property("buttonNum").toString(), QStringLiteral("overall"));
    EXPECT_FALSE(grid->isVisible());
    browser->choose(QStringLiteral("overall"), 85);
    root->setProperty("buttonNum", QStringLiteral("none"));
    harness.settle(50);
    EXPECT_TRUE(grid->isVisible());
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
    browser->filters()->setHideGenderOption(true);
    EXPECT_FALSE(browser->quickOptionActive());
    browser->cycleGender();
    browser->cycleGender();
    EXPECT_EQ(browser->filters()->genderOption(), GenderOption::BOTH_GENDERS);

    // Zoom changes the look only.
    const int refreshes = browser->refreshCount();
    browser->toggleZoom();
    EXPECT_EQ(browser->refreshCount(), refreshes);
}

TEST_F(CardViewsScreens, TappingACardOpensTheDetailAndItsPriceCheck) {
    QQuickItem* root = harness.load(QStringLiteral("AllCardsView"), {}, QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(200);
    QMetaObject::invokeMethod(root, "tapCard", Q_ARG(QVariant, 0));
    harness.settle(50);
    EXPECT_EQ(root->property("buttonNum").toString(), QStringLiteral("inspect"));
    const QVariantMap face = root->property("inspectedFace").toMap();
    QMetaObject::invokeMethod(root, "detailAction", Q_ARG(QVariant, 0));
    harness.settle(50);
    if (face.value("tradeable").toBool())
        EXPECT_TRUE(root->property("modalCheckPriceDisplayed").toBool());
    else
        EXPECT_TRUE(root->property("showUntreadableToast").toBool());
    QMetaObject::invokeMethod(root, "detailAction", Q_ARG(QVariant, 3));
    EXPECT_EQ(root->property("buttonNum").toString(), QStringLiteral("none"));
}

TEST_F(CardViewsScreens, PickModeHandsTheCardToTheCaller) {
    QQuickItem* root =
        harness.load(QStringLiteral("AllCardsView"), {{"pickMode", true}}, QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    QSignalSpy picked(root, SIGNAL(cardClicked(QVariant)));
    QMetaObject::invokeMethod(root, "tapCard", Q_ARG(QVariant, 0));
    ASSERT_EQ(picked.count(), 1);
    const QVariantMap face = picked.at(0).at(0).toMap();
    EXPECT_TRUE(face.value("valid").toBool());
    EXPECT_GT(face.value("cardId").toLongLong(), 0);
    EXPECT_NE(root->property("buttonNum").toString(), QStringLiteral("inspect"))
        << "pick mode never opens the detail";
}

} // namespace
} // namespace zorv::cardviews
