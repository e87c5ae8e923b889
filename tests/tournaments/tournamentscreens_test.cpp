#include "packworld.h"
#include "screentest.h"
#include "faketransport.h"
#include "tournaments/tournamentcloud.h"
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

// A room of 16 where the local player (seat 15) wins every match.
void fillRoom(testing::FakeTransport& fake, const QString& room) {
    std::vector<std::pair<QString, nlohmann::json>> docs;
    for (int i = 0; i < 16; ++i)
        docs.emplace_back(QString::number(i),
                          nlohmann::json{{"u", i == 15 ? "me" : "u" + std::to_string(i)},
                                         {"n", "Team " + std::to_string(i)},
                                         {"f", "4-4-2"},
                                         {"c", 5},
                                         {"p", std::vector<int>(11, 1)},
                                         {"seed", 100 + i},
                                         {"i", true}});
    std::vector<int> flat;
    for (int m = 0; m < 15; ++m)
        flat.insert(flat.end(), {m == 7 || m == 11 || m == 13 || m == 14 ? 0 : 2, 1});
    docs.emplace_back(QStringLiteral("s"), nlohmann::json{{"scores", flat}});
    fake.push(QStringLiteral("TourRoom/%1/players").arg(room), {{}, std::nullopt, docs});
}

TEST_F(TournamentScreens, TheOnlineBracketFillsAndIsPlayedToTheCup) {
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = FirebaseTournamentDao::shared();
    dao.setTransport(fake);
    dao.setServerUid(QStringLiteral("me"));
    int unlocked = 0;
    context.run.unlockWeekendLeague = [&] { ++unlocked; };
    QVariantMap t{{"num", 2}, {"name", "Men's Tournament"}, {"status", 1}, {"room", "roomS"}};
    QQuickItem* view = harness.load("KnockoutBracketView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(fake->liveListeners(), 1);
    fillRoom(*fake, QStringLiteral("roomS"));
    auto* play = find("playButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return play->isVisible(); }));
    auto* cup = find("cupText");
    for (int round = 0; round < 4 && !cup->isVisible(); ++round) {
        const QString before = find("lastResult")->property("text").toString() + find("statusText")->property("text").toString();
        tap(play);
        ASSERT_TRUE(harness.settleUntil([&] {
            return cup->isVisible() ||
                   find("lastResult")->property("text").toString() + find("statusText")->property("text").toString() != before;
        }));
    }
    ASSERT_TRUE(cup->isVisible());
    EXPECT_EQ(packs.storedPacks(), 3);
    EXPECT_EQ(unlocked, 1);
    dao.setTransport(cloudTournamentTransport());
}

TEST_F(TournamentScreens, ThePrizeOverviewListsEveryPlacement) {
    QQuickItem* view = harness.load("TournamentRewardListView", {}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    auto* list = find("tierList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return list->property("count").toInt() == 5; }));
}

TEST_F(TournamentScreens, TheEntryScreenShowsTheRequirements) {
    QVariantMap t{{"num", 20}, {"name", "Women's Tournament"}, {"status", 0}};
    QQuickItem* view = harness.load("TournamentEntryView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(find("requirementsDialog"), nullptr);
    EXPECT_FALSE(find("connectingWindow")->isVisible());
    EXPECT_FALSE(find("startButton")->property("enabled").toBool()) << "no saved squad, no start";
}

} // namespace
} // namespace zorv::tournaments
