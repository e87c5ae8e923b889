#include "packworld.h"
#include "screentest.h"
#include "tournaments/tournamentscontext.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace zorv::tournaments {
namespace {

class TournamentScreens : public test::ScreenTest {
protected:
    TournamentScreens() {
        context.scoreSeed = 11;
        context.finished = [this](int, bool) { ++finishes; };
        TournamentsContext::install(&context);
    }
    ~TournamentScreens() override {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        TournamentsContext::install(nullptr);
    }
    static QQuickItem* findIn(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findIn(child, name)) return found;
        return nullptr;
    }
    QQuickItem* find(const QString& name) { return findIn(harness.window().contentItem(), name); }
    void tap(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    testing::PackWorld packs;
    TournamentsContext context;
    int finishes = 0;
};

TEST_F(TournamentScreens, TheTournamentsScreenOffersTheOfflineRunAndTheCup) {
    QQuickItem* view = harness.load("ActiveTournamentsView", {}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(find("offlineTile"), nullptr);
    EXPECT_NE(find("cupTile"), nullptr);
}

TEST_F(TournamentScreens, TheOfflineRunIsPlayedToItsEndAndPaysOnce) {
    QQuickItem* view = harness.load("OfflineTournamentView", {}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    auto* prizes = find("prizes");
    ASSERT_NE(prizes, nullptr);
    for (int round = 0; round < 4 && !prizes->isVisible(); ++round) {
        const QString before = find("statusText")->property("text").toString();
        tap(find("playButton"));
        ASSERT_TRUE(harness.settleUntil([&] {
            return prizes->isVisible() || find("statusText")->property("text").toString() != before;
        }));
    }
    ASSERT_TRUE(prizes->isVisible());
    // The paid text lists the three packs; the refused one has no list.
    EXPECT_TRUE(prizes->property("text").toString().contains(QStringLiteral(", ")))
        << prizes->property("text").toString().toStdString();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(packs.storedPacks(), 3);
}

} // namespace
} // namespace zorv::tournaments
