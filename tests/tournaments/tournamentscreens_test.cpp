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
        context.finished = [this](int, bool) { ++finishes; }; // online runs only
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

TEST_F(TournamentScreens, TheOfflineRunIsPlayedToItsEndAndPaysNothing) {
    QQuickItem* view = harness.load("OfflineTournamentView", {}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    auto* note = find("practiceNote");
    ASSERT_NE(note, nullptr);
    for (int round = 0; round < 4 && !note->isVisible(); ++round) {
        const QString before = find("statusText")->property("text").toString();
        tap(find("playButton"));
        ASSERT_TRUE(harness.settleUntil(
            [&] { return note->isVisible() || find("statusText")->property("text").toString() != before; }));
    }
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(packs.storedPacks(), 0);
}

} // namespace
} // namespace zorv::tournaments
