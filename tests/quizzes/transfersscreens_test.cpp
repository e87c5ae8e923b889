#include "transfersmodels.h"

#include "art/artpainter.h"
#include "base/localization.h"
#include "cards/carddao.h"
#include "cardviews/cardsource.h"
#include "screentest.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::quizzes;

namespace {

class TransfersScreensTest : public test::ScreenTest {
protected:
    test::TempHome home;

    QQuickItem* show(const QString& type, const QVariantMap& props = {}) {
        QQuickItem* view = harness.load(type, props, QStringLiteral("Zorv.Quizzes"));
        if (!view) ADD_FAILURE() << type.toStdString() << ": " << harness.warnings().join("\n").toStdString();
        return view;
    }

    // A card of the footballer at a level's position, and one of somebody else.
    static std::pair<qint64, qint64> rightAndWrong(int level, int position) {
        const auto player = TransfersManager::shared().playersForLevel(level)[static_cast<size_t>(position)];
        const auto& dao = *cardviews::CardSource::unwired().catalogue().cardDao;
        const auto offered = GuessThePlayerCardsPresenter::offeredCards(dao);
        qint64 wrong = 0;
        for (const auto& c : offered)
            if (c->playerId != player->playerId) {
                wrong = c->id;
                break;
            }
        return {GuessThePlayerCardsPresenter::answerCard(offered, player->playerId)->id, wrong};
    }
};

TEST_F(TransfersScreensTest, EveryScreenLoads) {
    TransfersDao().save(0, 1, true);
    const std::vector<std::pair<QString, QVariantMap>> screens = {
        {"TransfersLevelListView", {}},
        {"TransferListView", {{"level", 0}}},
        {"TransfersTabView", {{"level", 0}, {"currentIndex", 3}}},
        {"TransfersOnePlayerView", {{"level", 0}, {"logoNumber", 1}}},
        {"TransfersOneClubView", {{"image", "club_1"}, {"year", 2011}}},
        {"TransfersLevelCellView", {{"levelNumber", 3}, {"challengesToUnlock", 4}}},
        {"TransferCellView", {{"firstClub", 1}, {"lastClub", 2}, {"completed", true}}},
    };
    for (const auto& [type, props] : screens) {
        SCOPED_TRACE(type.toStdString());
        QQuickItem* view = show(type, props);
        ASSERT_NE(view, nullptr);
        harness.settle(100);
        delete view;
    }
}

// Every footballer's club stops stand in rows centred on the page, a short last row too.
TEST_F(TransfersScreensTest, TheClubStopsStandInCentredRows) {
    int shortRows = 0;
    for (int player = 0; player < 20; ++player) {
        SCOPED_TRACE(player);
        QQuickItem* view = show("TransfersOnePlayerView", {{"level", 0}, {"logoNumber", player}});
        ASSERT_NE(view, nullptr);
        harness.settle(50);
        const qreal middle = test::sceneRect(view).center().x();
        for (int r = 0; QQuickItem* row = test::findVisibleItem(view, QStringLiteral("stopRow%1").arg(r));
             ++r)
            EXPECT_NEAR(test::sceneRect(row).center().x(), middle, 1.0) << "row " << r;
        const int stops = view->property("stops").toList().size();
        // Each stop names its club under the badge, which alone may be the neutral one.
        const QList<QQuickItem*> names = test::findItems(view, "clubName", true);
        ASSERT_EQ(names.size(), stops);
        for (QQuickItem* name : names)
            EXPECT_FALSE(name->property("text").toString().isEmpty());
        shortRows += stops > 3 && stops % 3 != 0 ? 1 : 0;
        delete view;
    }
    EXPECT_GT(shortRows, 0) << "no footballer of the level has a short last row";
}

TEST_F(TransfersScreensTest, ARightPickIsStoredAfterThePageIsGoneAndTheListFollows) {
    // Made here rather than by the engine: the list and the pages are handed their one store.
    TransfersSolveStore store;
    TransferObservableObject list{store};
    QAbstractItemModelTester tester(&list);
    list.setLevel(0);
    const auto [right, wrong] = rightAndWrong(0, 2);
    {
        OneTransferObservableObject page;
        page.useStore(store);
        page.setLevel(0);
        page.setLogoNumber(2);
        EXPECT_TRUE(page.pick(wrong));
        EXPECT_FALSE(page.pick(right)) << "judging the wrong pick";
    }
    OneTransferObservableObject page;
    page.useStore(store);
    page.setLevel(0);
    page.setLogoNumber(2);
    ASSERT_TRUE(page.pick(right));
    EXPECT_TRUE(page.rightPick());
    EXPECT_EQ(page.chosenFace().value("cardId").toLongLong(), right);
    ASSERT_TRUE(harness.settleUntil([&] { return page.tada() == 1; }));
    // The player leaves before the store step: the store still stores.
    page.setLogoNumber(3);
    ASSERT_TRUE(harness.settleUntil([&] { return TransfersDao().completedPositions(0).count(2) == 1; }));
    EXPECT_TRUE(list.data(list.index(2), TransferObservableObject::CompletedRole).toBool());
    EXPECT_EQ(list.solvedCount(), 1);
    page.setLogoNumber(2);
    EXPECT_TRUE(page.completed());
    EXPECT_EQ(page.answerFace().value("cardId").toLongLong(), right);
}

// The transfers quiz as a player plays it: from the level to a footballer's page, the card outline
// opens the browser of the quiz's cards; a wrong card tapped there shakes and leaves the outline,
// the right one shows as the answer and the level's list marks the footballer named.
TEST_F(TransfersScreensTest, AFootballerIsNamedByTappingHisCardInTheBrowser) {
    QQuickItem* stack =
        harness.loadInStack(QStringLiteral("TransfersLevelListView"), QStringLiteral("Zorv.Quizzes"));
    ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
    const auto depth = [&] { return stack->property("depth").toInt(); };
    const auto settled = [&](int d) {
        return harness.settleUntil([&] { return depth() == d && !stack->property("busy").toBool(); });
    };
    ASSERT_TRUE(harness.tap("level0"));
    ASSERT_TRUE(settled(2));
    ASSERT_TRUE(harness.tap("player2"));
    ASSERT_TRUE(settled(3));
    // The page of footballer 2 (its neighbours are built beside it).
    const auto pageOf = [&]() -> QQuickItem* {
        for (QQuickItem* page : test::findItems(harness.window().contentItem(), "transfersOnePlayer"))
            if (page->property("logoNumber").toInt() == 2) return page;
        return nullptr;
    };
    QQuickItem* page = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] { return (page = pageOf()) != nullptr; }));
    const auto inPage = [&](const char* name) { return test::findVisibleItem(page, name); };
    // The club stops read in rows centred on the page, a drawn arrow before every club but the
    // first, whose arrow keeps its room unseen.
    ASSERT_TRUE(harness.settleUntil([&] { return inPage("stopRow0") != nullptr; }));
    harness.settle(100);
    const qreal middle = test::sceneRect(page).center().x();
    int rows = 0;
    for (QQuickItem* row = inPage("stopRow0"); row;
         row = inPage(("stopRow" + std::to_string(++rows)).c_str()))
        EXPECT_NEAR(test::sceneRect(row).center().x(), middle, 1.0) << "row " << rows;
    EXPECT_GE(rows, 1);
    ASSERT_NE(test::findItem(page, "arrow0"), nullptr);
    EXPECT_EQ(test::findItem(page, "arrow0")->opacity(), 0.0);
    for (int stop = 1; QQuickItem* arrow = inPage(("arrow" + std::to_string(stop)).c_str()); ++stop)
        EXPECT_EQ(arrow->property("source").toString(), QStringLiteral("image://art/arrow_right")) << stop;
    EXPECT_TRUE(art::ArtPainter::knowsName("arrow_right"));
    const auto [right, wrong] = rightAndWrong(0, 2);
    const auto pickInBrowser = [&](qint64 cardId) {
        ASSERT_TRUE(harness.tapWhenResting([&] { return inPage("cardOutline"); }));
        ASSERT_TRUE(settled(4)) << "the browser opens";
        QQuickItem* grid = harness.item("cardGrid");
        ASSERT_NE(grid, nullptr);
        auto* cards = grid->property("model").value<QAbstractItemModel*>();
        ASSERT_NE(cards, nullptr);
        int row = -1;
        ASSERT_TRUE(harness.settleUntil([&] {
            for (int r = 0; r < cards->rowCount() && row < 0; ++r)
                if (cards->index(r, 0).data(cards->roleNames().key("cardId")).toLongLong() == cardId) row = r;
            return row >= 0;
        })) << "the card is offered";
        QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        ASSERT_TRUE(harness.tapWhenResting([&] {
            QQuickItem* cell = nullptr;
            QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, row));
            return cell;
        }));
        ASSERT_TRUE(settled(3)) << "the browser closes with the pick";
    };

    pickInBrowser(wrong);
    auto* play = page->property("model").value<OneTransferObservableObject*>();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return play->shake() == 1; })) << "a wrong card shakes";
    // The miss is told in words over the shaking card, on top of the page.
    QQuickItem* wrongBanner = inPage("wrongAnswerBanner");
    ASSERT_NE(wrongBanner, nullptr) << "a wrong card only shakes and fades";
    EXPECT_EQ(test::findItem(wrongBanner, "wrongAnswerText")->property("text").toString(),
              base::Localization::text("quiz_wrong_answer"));
    EXPECT_TRUE(harness.seenOnTop("wrongAnswerBanner"));
    ASSERT_TRUE(harness.settleUntil([&] { return inPage("cardOutline") != nullptr; }))
        << "and the outline returns";
    EXPECT_EQ(inPage("wrongAnswerBanner"), nullptr) << "the word goes with the shaking card";
    EXPECT_EQ(inPage("answerCard"), nullptr);
    EXPECT_TRUE(TransfersDao().completedPositions(0).empty());

    pickInBrowser(right);
    ASSERT_TRUE(harness.settleUntil([&] { return inPage("answerCard") != nullptr; })) << "the answer shows";
    EXPECT_EQ(inPage("cardOutline"), nullptr);
    EXPECT_EQ(inPage("answerCard")->property("face").toMap().value("cardId").toLongLong(), right);
    ASSERT_TRUE(harness.settleUntil([&] { return TransfersDao().completedPositions(0).count(2) == 1; }));
    // The level's list under the page follows the store its engine's pages store into: back on
    // the list, its cell shows the tick picture at its right-hand side.
    ASSERT_TRUE(harness.tap("backButton"));
    ASSERT_TRUE(settled(2));
    QQuickItem* tick = test::findItem(test::findItem(stack, "player2"), "tick");
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(harness.settleUntil([&] { return tick->isVisible(); }));
    // The footballers stand in their grid alone: no count line above it, no tile behind a cell,
    // the clubs in the cell's corners.
    QQuickItem* list = stack->property("currentItem").value<QQuickItem*>();
    harness.keepShot("transfer_list");
    for (QQuickItem* item : test::findItems(list, u"", true))
        EXPECT_FALSE(item->property("text").toString().contains("/20")) << "a count line on the list";
    QQuickItem* cell = test::findItem(stack, "player2");
    EXPECT_FALSE(cell->inherits("QQuickRectangle")) << "a tile behind the clubs";
    const QRectF box = test::sceneRect(cell);
    EXPECT_NEAR(test::sceneRect(test::findItem(cell, "firstClub")).topLeft().x(), box.left(), 0.5);
    EXPECT_NEAR(test::sceneRect(test::findItem(cell, "lastClub")).bottom(), box.bottom(), 0.5);
    EXPECT_NEAR(test::sceneRect(test::findItem(cell, "lastClub")).width(), box.width() * 0.65, 0.5);
    EXPECT_EQ(tick->property("source").toString(), QStringLiteral("image://art/tick"));
    EXPECT_TRUE(art::ArtPainter::knowsName("tick"));
}

TEST_F(TransfersScreensTest, OpeningLevelOneForTheFirstTimePaysItsPackOnceAndLevelZeroNothing) {
    for (int p = 0; p < 5; ++p)
        TransfersDao().save(0, p, true);
    QQuickItem* zero = show("TransferListView", {{"level", 0}});
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(zero->property("paidPack").toString().isEmpty());
    delete zero;
    QQuickItem* first = show("TransferListView", {{"level", 1}});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("paidPack").toString(), QStringLiteral("85+"));
    // The reward comes up in the bottom sheet, titled as every new reward is.
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] { return (dialog = test::findVisibleItem(first, "rewardDialog")); }));
    EXPECT_EQ(dialog->property("title").toString(), base::Localization::text("you_have_a_new_reward"));
    harness.settle(600);
    EXPECT_GT(test::sceneRect(dialog).top(), harness.window().height() / 3) << "a sheet at the bottom";
    delete first;
    QQuickItem* again = show("TransferListView", {{"level", 1}});
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->property("paidPack").toString().isEmpty());
    delete again;
}

} // namespace

namespace {

// The quiz's browser offers its own cards only, and no "only not owned" filter (it would empty the
// list: every offered card counts as owned to it).
TEST_F(TransfersScreensTest, TheQuizsBrowserListsItsOfferAndHidesTheNotOwnedFilter) {
    const auto [right, wrong] = rightAndWrong(0, 0);
    QQuickItem* view = harness.load(
        "AllCardsView",
        {{"pickMode", true}, {"onlyCardIds", QVariantList{right, wrong}}, {"showNotOwnedFilter", false}},
        QStringLiteral("Zorv.Cardviews"));
    ASSERT_NE(view, nullptr) << harness.warnings().join("\n").toStdString();
    auto* browser = view->property("browser").value<QObject*>();
    ASSERT_NE(browser, nullptr);
    auto* cards = browser->property("cards").value<QObject*>();
    ASSERT_TRUE(harness.settleUntil([&] { return cards->property("count").toInt() == 2; }));
    auto* menu = view->findChild<QObject*>(QStringLiteral("quickMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->property("items").toList().size(), 3);
    delete view;
}

} // namespace
