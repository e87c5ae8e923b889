#include "art/artpainter.h"
#include "cards/catalogue.h"
#include "faketransport.h"
#include "packworld.h"
#include "screentest.h"
#include "tournamentmodels.h"
#include "tournaments/tournamentcloud.h"
#include "tournaments/tournamentscontext.h"

#include <QDateTime>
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
        docs.emplace_back(QString::number(i), nlohmann::json{{"u", i == 15 ? "me" : "u" + std::to_string(i)},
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
        const QString before =
            find("lastResult")->property("text").toString() + find("statusText")->property("text").toString();
        tap(play);
        ASSERT_TRUE(harness.settleUntil([&] {
            return cup->isVisible() || find("lastResult")->property("text").toString() +
                                               find("statusText")->property("text").toString() !=
                                           before;
        }));
    }
    ASSERT_TRUE(cup->isVisible());
    EXPECT_EQ(packs.storedPacks(), 3);
    EXPECT_EQ(unlocked, 1);
    dao.setTransport(cloudTournamentTransport());
}

TEST(TournamentArt, EveryTrophyAndTileHasAPicture) {
    const auto leagues = cards::shipped::loadLeagues();
    const TournamentDao dao(*leagues);
    QStringList names{QStringLiteral("t0")};
    for (const auto& d : dao.tournaments())
        names << ActiveTournament::fromDef(d).cardImg.value_or(QString());
    for (const auto& name : names)
        EXPECT_TRUE(art::ArtPainter::knowsName(name)) << name.toStdString();
    EXPECT_FALSE(art::ArtPainter::knowsName(QStringLiteral("t07")));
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

TEST_F(TournamentScreens, TheOpenListClearsAnOldErrorAndCountsDown) {
    std::int64_t now = 1000;
    ActiveTournamentsObservableObject::clock() = [&] { return now; };
    ActiveTournamentsObservableObject list;
    EXPECT_TRUE(list.isRefreshNeeded());
    list.applyList(RetrieveTournamentResult::ERROR, std::nullopt, 0, {});
    EXPECT_FALSE(list.error().isEmpty());
    EXPECT_TRUE(list.isRefreshNeeded());
    ActiveTournament men, gold;
    men.num = 2;
    gold.num = 1;
    list.applyList(RetrieveTournamentResult::OK, std::vector<ActiveTournament>{gold, men}, 3700,
                   QStringLiteral("me"));
    EXPECT_TRUE(list.error().isEmpty()) << "a good answer replaces the failure";
    EXPECT_FALSE(list.inProgress());
    EXPECT_EQ(list.list().size(), 2u);
    EXPECT_EQ(FirebaseTournamentDao::shared().serverUid(), QStringLiteral("me"));
    EXPECT_FALSE(list.isRefreshNeeded());
    now += 3700;
    EXPECT_TRUE(list.isRefreshNeeded());
    ActiveTournamentsObservableObject::clock() = [] { return QDateTime::currentSecsSinceEpoch(); };

    // Without the full content only the men's and the women's tournaments are listed.
    const auto shown = filterForContent({gold, men}, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].num, 2);
}

TEST_F(TournamentScreens, TheBracketListensAgainWhenItReappears) {
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = FirebaseTournamentDao::shared();
    dao.setTransport(fake);
    dao.setServerUid(QStringLiteral("me"));
    TournamentObservableObject run;
    run.open({{"num", 2}, {"status", 1}, {"room", "roomR"}});
    EXPECT_EQ(fake->liveListeners(), 1);
    fillRoom(*fake, QStringLiteral("roomR"));
    run.playNext();
    EXPECT_EQ(run.currentRound(), 1);
    run.detach();
    EXPECT_EQ(fake->liveListeners(), 0);
    run.attach();
    EXPECT_EQ(fake->liveListeners(), 1);
    // The new listener hears the whole room again; the run carries on where it was.
    fillRoom(*fake, QStringLiteral("roomR"));
    EXPECT_TRUE(run.error().isEmpty());
    EXPECT_EQ(run.currentRound(), 1);
    EXPECT_FALSE(run.opponentName().isEmpty());
    dao.setTransport(cloudTournamentTransport());
}

} // namespace
} // namespace zorv::tournaments
