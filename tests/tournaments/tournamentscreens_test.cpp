#include "../online/onlinefixture.h"
#include "art/artpainter.h"
#include "base/localization.h"
#include "cards/catalogue.h"
#include "cloud/gamekithelper.h"
#include "faketransport.h"
#include "matchview/matchviewcontext.h"
#include "menus/menupicture.h"
#include "offlinetournament.h"
#include "online/onlinecontext.h"
#include "online/proentry.h"
#include "packs/inventorycard.h"
#include "packs/playerstats.h"
#include "packworld.h"
#include "proplayer/proplayer.h"
#include "sbc/sbcmodels.h"
#include "sbc/sbcservice.h"
#include "screentest.h"
#include "squad/qml/squadscreens.h"
#include "squad/savedsquads.h"
#include "squad/squadcontext.h"
#include "tournamentmodels.h"
#include "tournaments/tournamentcloud.h"
#include "tournaments/tournamentscontext.h"
#include "ui/appcolors.h"

#include <QDateTime>
#include <QQuickItem>
#include <QScopeGuard>

#include <cmath>
#include <set>

#include <gtest/gtest.h>

namespace zorv::tournaments {
namespace {

using test::contrastRatio;
using test::sceneRect;

class TournamentScreens : public test::ScreenTest {
protected:
    TournamentScreens() {
        context.scoreSeed = 11;
        // The objectives hear of online runs only: practice reports nothing.
        context.run.tournamentFinished = [this](std::int64_t) { ++finishes; };
        context.cloud = &tournamentCloud;
        context.run.rewards = packs.services;
        harness.services().put(&context);
    }
    // The screen's objects outlive the fixture's members: they find no context once it goes.
    ~TournamentScreens() override {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.services().put<TournamentsContext>(nullptr);
    }
    // The tournaments list in a stack, for a signed-in player, once it has asked `fake` for the open
    // tournaments of `catalogue`; null when it never asked.
    QQuickItem* openTheListAsking(const std::shared_ptr<testing::FakeTransport>& fake,
                                  const TournamentDao& catalogue) {
        tournamentCloud.setTransport(fake);
        tournamentCloud.setCatalogue(&catalogue);
        cloud::GameKitHelper::shared().authenticateLocalPlayer();
        if (!harness.settleUntil([] { return cloud::GameKitHelper::isLocalPlayerIdentified(); }))
            return nullptr;
        auto* stack =
            harness.loadInStack(QStringLiteral("ActiveTournamentsView"), QStringLiteral("Zorv.Tournaments"));
        if (!stack || !harness.settleUntil([&] { return !fake->calls.empty(); })) return nullptr;
        return stack;
    }

    testing::PackWorld packs;
    // The screens' cloud access; each test hands it the transport it plays.
    FirebaseTournamentDao tournamentCloud;
    TournamentsContext context;
    int finishes = 0;
};

TEST_F(TournamentScreens, TheTournamentsScreenOffersTheOfflineRunAndTheCup) {
    QQuickItem* view = harness.load("ActiveTournamentsView", {}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(harness.anyItem("offlineTile"), nullptr);
    EXPECT_NE(harness.anyItem("cupTile"), nullptr);
}

// The tournaments list stands on the stadium picture and both brackets on the seasons one: beside
// their content the page is no longer the plain background colour.
TEST_F(TournamentScreens, TheListAndTheBracketStandOnTheirPictures) {
    const QColor plain = QColor::fromRgba(ui::AppColors::appBackground());
    const std::vector<std::pair<const char*, QVariantMap>> screens{
        {"ActiveTournamentsView", {}},
        {"KnockoutBracketView",
         {{"tournament",
           QVariantMap{{"num", 2}, {"name", "Men's Tournament"}, {"status", 1}, {"room", "roomB"}}}}},
        {"OfflineTournamentView", {}}};
    for (const auto& [type, properties] : screens) {
        QQuickItem* view = harness.load(QString::fromLatin1(type), properties, "Zorv.Tournaments");
        ASSERT_NE(view, nullptr) << type;
        // A point of the page left of the content, below the bar, once the picture has loaded.
        EXPECT_TRUE(harness.settleUntil([&] { return harness.grab().pixelColor(2, 420) != plain; }, 5000))
            << type;
        delete view;
    }
}

// Every match is replayed on the match screen with the bracket's score; at the end the header says
// how far the player got, and nothing is paid.
TEST_F(TournamentScreens, TheOfflineRunIsPlayedToItsEndAndPaysNothing) {
    QQuickItem* view = harness.load("OfflineTournamentView", {}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    auto* run = view->findChild<OfflineTournament*>();
    ASSERT_NE(run, nullptr);
    auto* note = harness.anyItem("practiceNote");
    ASSERT_NE(note, nullptr);
    int matches = 0;
    for (int round = 0; round < 4 && !note->isVisible(); ++round) {
        test::tapItem(harness.anyItem("playButton"));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("offlineMatchView") != nullptr; }))
            << round;
        const auto* setup = run->matchSetup();
        ASSERT_NE(setup, nullptr);
        ASSERT_TRUE(setup->result && setup->simulation);
        // The local side first, eleven generated strikers on both sides.
        EXPECT_EQ(setup->simulation->myTeam.teamName, QStringLiteral("Your team"));
        for (const auto* team : {&setup->simulation->myTeam, &setup->simulation->opponentTeam})
            EXPECT_EQ(team->squadBuilder->cardAt(0)->sbOverall(), 80);
        EXPECT_NE(setup->result->goals1, setup->result->goals2);
        ++matches;
        run->finishMatch();
        run->finishMatch(); // the end of one replay counts once
        run->setMatchStart(false);
        ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("offlineMatchView") == nullptr; }));
    }
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(run->currentRound(), 4);
    EXPECT_EQ(
        harness.anyItem("statusText")->property("text").toString(),
        base::Localization::text(QStringLiteral("tour_placement_%1").arg(matches - (run->won() ? 0 : 1))));
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(packs.storedPacks(), 0);
}

// From the tournaments screen's offline tile, every match watched to its final whistle until a
// loss or the final ends the run: the bracket records the score each replay showed.
TEST_F(TournamentScreens, TheOfflineRunIsWatchedFromItsTileToTheEnd) {
    // Practice shows no advert when a replay is left, won or lost.
    auto matchContext = matchview::MatchViewContext::standAlone();
    int adverts = 0;
    matchContext.showInterstitialIfDue = [&adverts] {
        ++adverts;
        return true;
    };
    harness.services().put(&matchContext);
    const auto release =
        qScopeGuard([this] { harness.services().put<matchview::MatchViewContext>(nullptr); });
    ASSERT_NE(harness.loadInStack("ActiveTournamentsView", "Zorv.Tournaments"), nullptr);
    ASSERT_TRUE(harness.tap("offlineTile"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("bracket") && !harness.item("offlineTile"); }));
    // The screen's run, for what the test cannot read off the screen (who won the run).
    OfflineTournament* run = nullptr;
    for (QQuickItem* item = harness.item("bracket"); item && !run; item = item->parentItem())
        run = item->findChild<OfflineTournament*>();
    ASSERT_NE(run, nullptr);
    int matches = 0;
    while (!harness.item("practiceNote") && matches < 4) {
        const QString opponent = run->opponentName();
        EXPECT_TRUE(harness.textOf("playButton").endsWith(opponent.toUpper()))
            << harness.textOf("playButton").toStdString();
        ASSERT_TRUE(harness.tap("playButton"));
        const QString score = test::watchMatchToFullTime(harness);
        ASSERT_FALSE(score.isEmpty()) << "match " << matches;
        ++matches;
        ASSERT_TRUE(harness.tap("fullTimeContinue"));
        ASSERT_TRUE(
            harness.settleUntil([&] { return harness.item("bracket") && !harness.item("scoreText"); }));
        const QStringList goals = score.split(':');
        ASSERT_EQ(goals.size(), 2);
        EXPECT_EQ(harness.textOf("lastResult"),
                  QStringLiteral("Your team %1 - %2 %3").arg(goals[0], goals[1], opponent));
    }
    ASSERT_NE(harness.item("practiceNote"), nullptr) << "a loss or the final ends the run";
    EXPECT_EQ(
        harness.textOf("statusText"),
        base::Localization::text(QStringLiteral("tour_placement_%1").arg(matches - (run->won() ? 0 : 1))));
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(packs.storedPacks(), 0) << "practice pays nothing";
    EXPECT_EQ(adverts, 0) << "after " << matches << " replays, the run " << (run->won() ? "won" : "lost");
}

// A room of 16 where the local player (seat 15) wins every match 1-0 (the room writes 0-1: the
// local player is player 2). Without card ids every seat plays with cards unknown here.
void fillRoom(testing::FakeTransport& fake, const QString& room,
              const std::vector<std::int64_t>& cardIds = {}, int seats = 16) {
    std::vector<std::pair<QString, nlohmann::json>> docs;
    for (int i = 16 - seats; i < 16; ++i)
        docs.emplace_back(QString::number(i),
                          nlohmann::json{{"u", i == 15 ? "me" : "u" + std::to_string(i)},
                                         {"n", "Team " + std::to_string(i)},
                                         {"f", "4-4-2"},
                                         {"c", 5},
                                         {"p", cardIds.empty() ? std::vector<std::int64_t>(11, 1) : cardIds},
                                         {"seed", 100 + i},
                                         {"i", true}});
    std::vector<int> flat;
    for (int m = 0; m < 15; ++m)
        flat.insert(flat.end(), {m == 7 || m == 11 || m == 13 || m == 14 ? 0 : 2, 1});
    if (seats == 16) docs.emplace_back(QStringLiteral("s"), nlohmann::json{{"scores", flat}});
    // The whole room at once, as a listener's first snapshot brings it.
    fake.push(QStringLiteral("TourRoom/%1/players").arg(room), {{}, std::nullopt, docs, true});
}

TEST_F(TournamentScreens, TheOnlineBracketFillsAndIsPlayedToTheCup) {
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    dao.setServerUid(QStringLiteral("me"));
    int unlocked = 0;
    context.run.unlockWeekendLeague = [&] { ++unlocked; };
    QVariantMap t{{"num", 2}, {"name", "Men's Tournament"}, {"status", 1}, {"room", "roomS"}};
    QQuickItem* view = harness.load("KnockoutBracketView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(fake->liveListeners(), 1);
    fillRoom(*fake, QStringLiteral("roomS"));
    auto* play = harness.anyItem("playButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return play->isVisible(); }));
    auto* cup = harness.anyItem("cupDialog");
    ASSERT_NE(cup, nullptr);
    const auto cupShown = [&] { return cup->property("isPresented").toBool(); };
    for (int round = 0; round < 4 && !cupShown(); ++round) {
        const QString before = harness.anyItem("lastResult")->property("text").toString() +
                               harness.anyItem("statusText")->property("text").toString();
        test::tapItem(play);
        ASSERT_TRUE(harness.settleUntil([&] {
            return cupShown() || harness.anyItem("lastResult")->property("text").toString() +
                                         harness.anyItem("statusText")->property("text").toString() !=
                                     before;
        }));
    }
    ASSERT_TRUE(cupShown());
    EXPECT_EQ(packs.storedPacks(), 3);
    EXPECT_EQ(unlocked, 1);
    dao.setTransport(cloudTournamentTransport());
}

// The final's row on the dark page: both scores read against it, the loser's too, and however long
// a finalist's name, it shrinks so that badge, name and score stay apart and inside the bracket's
// drawing (here as a phone's, and as a narrow, tall phone's).
TEST_F(TournamentScreens, TheFinalRowKeepsBothScoresReadableAndOnScreen) {
    const QColor page = QColor::fromRgba(ui::AppColors::appBackground());
    struct Case {
        const char* name1;
        const char* name2;
        bool win1;
        QSizeF drawing;
    };
    for (const Case& c :
         {Case{"Team 3", "WILLIAMS", false, {374, 690}}, Case{"Team 3", "WILLIAMS", false, {344, 820}},
          Case{"RICHARDSON", "WILLIAMS", true, {374, 690}},
          Case{"Ab", "Richardson-Williams Athletic", false, {344, 820}}}) {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        const QVariantMap final{{"visible1", true},         {"visible2", true},
                                {"name1", c.name1},         {"name2", c.name2},
                                {"flag1", "club_0"},        {"flag2", "club_0"},
                                {"scoreVisible", true},     {"goals1", c.win1 ? 10 : 0},
                                {"goals2", c.win1 ? 0 : 1}, {"win1", c.win1}};
        QQuickItem* view = harness.load("FinalMatchView", {{"match", final}}, "Zorv.Tournaments");
        ASSERT_NE(view, nullptr);
        view->setSize(c.drawing);
        harness.settle(100);
        const QRectF bounds = sceneRect(view);
        for (const char* side : {"1", "2"}) {
            const auto* goals = harness.item(QByteArray("finalGoals") + side);
            const auto* name = harness.item(QByteArray("finalName") + side);
            const auto* badge = harness.item(QByteArray("finalBadge") + side);
            ASSERT_TRUE(goals && name && badge) << side;
            const QString where = QStringLiteral("%1 v %2 on %3 x %4, side %5")
                                      .arg(c.name1, c.name2)
                                      .arg(c.drawing.width())
                                      .arg(c.drawing.height())
                                      .arg(side);
            for (const auto* item : {goals, name, badge}) {
                const QRectF r = sceneRect(item);
                EXPECT_GE(r.left(), bounds.left())
                    << where.toStdString() << " " << item->objectName().toStdString();
                EXPECT_LE(r.right(), bounds.right())
                    << where.toStdString() << " " << item->objectName().toStdString();
            }
            EXPECT_FALSE(sceneRect(name).intersects(sceneRect(goals))) << where.toStdString();
            EXPECT_FALSE(sceneRect(name).intersects(sceneRect(badge))) << where.toStdString();
            EXPECT_GE(contrastRatio(goals->property("color").value<QColor>(), page), 4.5)
                << where.toStdString();
        }
    }
}

// A bracket box keeps its badges inside its border: nothing of them sits under the top edge.
TEST_F(TournamentScreens, ABracketBoxHoldsItsBadgesInsideItsBorder) {
    const QVariantMap match{{"visible1", true},     {"visible2", true},  {"code1", "ABC"},
                            {"code2", "YOU"},       {"flag1", "club_0"}, {"flag2", "club_0"},
                            {"scoreVisible", true}, {"goals1", 1},       {"goals2", 2},
                            {"win1", false},        {"mine", true}};
    // As wide as the bracket draws it on a phone.
    auto* box = harness.load("MatchBox", {{"match", match}}, "Zorv.Tournaments");
    ASSERT_NE(box, nullptr);
    box->setWidth(70);
    box->setHeight(70 * 0.14 / 0.18);
    harness.settle(100);
    const QRectF inner = sceneRect(box).adjusted(2, 2, -2, -2); // inside the 2-point border
    for (const char* name : {"badge1", "badge2", "code1", "code2", "scoreRow"}) {
        auto* item = test::findItem(box, name);
        ASSERT_NE(item, nullptr) << name;
        QRectF r = sceneRect(item);
        if (item->inherits("QQuickImage")) {
            // Where the picture is painted within the image's box.
            const qreal w = item->property("paintedWidth").toReal(),
                        h = item->property("paintedHeight").toReal();
            r = QRectF(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
        }
        EXPECT_GT(r.top(), inner.top()) << name;
        EXPECT_LE(r.bottom(), inner.bottom() + 0.5) << name;
    }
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
    auto* list = harness.anyItem("tierList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return list->property("count").toInt() == 5; }));
    // Titled "rewards" over the seasons' picture, its rows 2.5 times as wide as they are high.
    EXPECT_EQ(view->property("title").toString(), base::Localization::text("rewards"));
    EXPECT_EQ(view->property("backgroundImage").toString(), "image://art/background_seasons");
    const auto rows = test::findItems(list, "tierRow", true);
    ASSERT_FALSE(rows.isEmpty());
    for (QQuickItem* row : rows)
        EXPECT_NEAR(row->width() / row->height(), 2.5, 0.01);
    // Each prize names itself once, in the line under its picture.
    harness.settle(300);
    const auto names = test::findItems(list, "prizeName", true);
    ASSERT_FALSE(names.isEmpty());
    const QString first = names.front()->property("text").toString();
    int shown = 0;
    std::function<void(QQuickItem*)> count = [&](QQuickItem* at) {
        if (!at->isVisible()) return;
        if (at->property("text").toString() == first) ++shown;
        for (auto* child : at->childItems())
            count(child);
    };
    count(names.front()->parentItem());
    EXPECT_EQ(shown, 1) << first.toStdString();

    // The rows from the first round's exit up to the winner, whose row alone shows the cup.
    const char* const placements[] = {"final_1_8", "quarterfinal", "semi_final", "second_place", "winner"};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        QQuickItem* shownRow = nullptr;
        ASSERT_TRUE(harness.settleUntil([&] {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shownRow),
                                      Q_ARG(int, row));
            return shownRow != nullptr;
        }));
        const QVariantMap reward = shownRow->property("reward").toMap();
        EXPECT_EQ(reward.value("name").toString(),
                  base::Localization::text(QString::fromLatin1(placements[row])));
        EXPECT_EQ(reward.value("img").toString(), row == 4 ? "tournaments_menu" : "");
    }
}

TEST_F(TournamentScreens, TheOpenListClearsAnOldErrorAndCountsDown) {
    std::int64_t now = 1000;
    ActiveTournamentsObservableObject::clock() = [&] { return now; };
    ActiveTournamentsObservableObject list;
    list.setContext(&context);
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
    EXPECT_EQ(tournamentCloud.serverUid(), QStringLiteral("me"));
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
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    dao.setServerUid(QStringLiteral("me"));
    TournamentObservableObject run;
    run.setContext(&context);
    // Made here, it finds the rest of the harness's services as the objects of its engine do.
    QQmlEngine::setContextForObject(&run, harness.engine().rootContext());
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

// The shipped catalogues installed for the replays, and eleven of their cards for every seat.
struct ReplayCatalogues {
    explicit ReplayCatalogues(base::ScreenServices& services)
        : services(services) {
        auto& shipped = test::OnlineCatalogues::shared();
        context.catalogues = shipped.squadCatalogues();
        context.cardDao = shipped.cards.cardDao.get();
        services.put(&context);
        const auto squad = shipped.friendlySquad(QStringLiteral("4-4-2"), 0);
        for (int slot = 0; slot < 11; ++slot)
            cardIds.push_back(squad->cardAt(slot)->sbCardId());
    }
    ~ReplayCatalogues() { services.put<online::OnlineContext>(nullptr); }
    base::ScreenServices& services;
    online::OnlineContext context;
    std::vector<std::int64_t> cardIds;
};

TEST_F(TournamentScreens, TheOwnMatchIsReplayedOnTheMatchScreenWithTheRoomsScore) {
    ReplayCatalogues catalogues{harness.services()};
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    dao.setServerUid(QStringLiteral("me"));
    QVariantMap t{{"num", 2}, {"status", 1}, {"room", "roomM"}};
    QQuickItem* view = harness.load("KnockoutBracketView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    fillRoom(*fake, QStringLiteral("roomM"), catalogues.cardIds);
    auto* play = harness.anyItem("playButton");
    ASSERT_TRUE(harness.settleUntil([&] { return play->isVisible(); }));
    test::tapItem(play);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("tournamentMatchView") != nullptr; }));
    auto* run = view->findChild<TournamentObservableObject*>();
    ASSERT_NE(run, nullptr);
    const auto* setup = run->matchSetup();
    ASSERT_NE(setup, nullptr);
    // The local player's goals first, as the room decided, and nothing recorded before the end.
    EXPECT_EQ(setup->result->goals1, 1);
    EXPECT_EQ(setup->result->goals2, 0);
    EXPECT_FALSE(setup->result->interactive);
    EXPECT_EQ(run->currentRound(), 0);
    EXPECT_FALSE(run->showAdOnDisappear()); // a won round of 16
    // Leaving the match screen brings the bracket back with the round still to record.
    run->setMatchStart(false);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("tournamentMatchView") == nullptr; }));
    dao.setTransport(cloudTournamentTransport());
}

// The online bracket of a full room played as the player plays it: each round's replay watched to
// its final whistle, the final won, the cup dialog closed and the prizes claimed.
TEST_F(TournamentScreens, TheOnlineRunIsWatchedRoundByRoundToTheCup) {
    ReplayCatalogues catalogues{harness.services()};
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    // The shared client goes back to the game's transport however the test ends, so a failed step
    // leaves no fake behind for the next test.
    const std::shared_ptr<void> restore(nullptr,
                                        [&dao](void*) { dao.setTransport(cloudTournamentTransport()); });
    dao.setServerUid(QStringLiteral("me"));
    context.networkAvailable = [] { return true; };
    std::vector<std::int64_t> reported;
    context.run.tournamentFinished = [&](std::int64_t wins) { reported.push_back(wins); };
    QVariantMap t{{"num", 2}, {"name", "Men's Tournament"}, {"status", 1}, {"room", "roomJ"}};
    ASSERT_NE(harness.load("KnockoutBracketView", {{"tournament", t}}, "Zorv.Tournaments"), nullptr);
    fillRoom(*fake, QStringLiteral("roomJ"), catalogues.cardIds);
    int rounds = 0;
    while (!harness.item("claimRewardButton") && rounds < 4) {
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("playButton") != nullptr; })) << rounds;
        ASSERT_TRUE(harness.tap("playButton"));
        // The room says the local player wins 1-0 every time, and so does the replay.
        EXPECT_EQ(test::watchMatchToFullTime(harness), "1:0") << "round " << rounds;
        ++rounds;
        if (rounds == 4) {
            // The won final raises the cup over the match on the cups' winner card: "winner",
            // the tournament's picture and its name; its "ok" uncovers the way back.
            ASSERT_TRUE(harness.settleUntil([&] { return harness.item("winnerOk") != nullptr; }));
            auto* card = harness.item("cupCard");
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->property("title").toString(), base::Localization::text("winner"));
            EXPECT_EQ(card->property("description").toString(), QStringLiteral("Men's Tournament"));
            EXPECT_EQ(harness.textOf("winnerOk"), base::Localization::text("ok"));
            ASSERT_TRUE(harness.tap("winnerOk"));
            ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("winnerOk"); }));
        }
        ASSERT_TRUE(harness.tap("fullTimeContinue"));
        ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("scoreText"); })) << "round " << rounds;
        if (rounds < 4) {
            EXPECT_EQ(harness.textOf("lastResult"), "1 - 0");
            // Named as the round played, so it does not read as the score of the match below it.
            EXPECT_EQ(harness.textOf("lastResultCaption"),
                      base::Localization::text("tour_last_round").toUpper())
                << "the last round's score stands alone";
        }
    }
    EXPECT_EQ(rounds, 4);
    harness.settle();
    EXPECT_FALSE(harness.item("winnerOk")) << "the cup was shown once";
    EXPECT_EQ(harness.textOf("placementText"), base::Localization::text("winner"));
    ASSERT_TRUE(harness.settleUntil([&] {
        if (harness.item("claimRewardButton")) harness.tap("claimRewardButton");
        return test::findItem(harness.window().contentItem(), "prizeScreen")->property("active").toBool();
    }));
    EXPECT_EQ(packs.storedPacks(), 3);
    EXPECT_EQ(reported, std::vector<std::int64_t>{4}) << "the run is reported once, with its four wins";
}

// The server's store restarts while the player watches his match: the room's listener starts over
// and reports every seat and the scores again. The bracket takes that as the room it is, the match
// counts when it ends, and the next round is played.
TEST_F(TournamentScreens, ARoomHeardAgainAfterTheStoreRestartedPlaysOn) {
    ReplayCatalogues catalogues{harness.services()};
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    const std::shared_ptr<void> restore(nullptr,
                                        [&dao](void*) { dao.setTransport(cloudTournamentTransport()); });
    dao.setServerUid(QStringLiteral("me"));
    context.networkAvailable = [] { return true; };
    int played = 0;
    context.run.matchPlayed = [&](const squad::SquadBuilder&, const match::MatchSimulationResult& result) {
        played += result.goals1;
    };
    QVariantMap t{{"num", 2}, {"name", "Men's Tournament"}, {"status", 1}, {"room", "roomX"}};
    ASSERT_NE(harness.load("KnockoutBracketView", {{"tournament", t}}, "Zorv.Tournaments"), nullptr);
    fillRoom(*fake, QStringLiteral("roomX"), catalogues.cardIds);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("playButton") != nullptr; }));
    ASSERT_TRUE(harness.tap("playButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("scoreText") != nullptr; }, 30000));
    fillRoom(*fake, QStringLiteral("roomX"), catalogues.cardIds);
    EXPECT_EQ(test::watchMatchToFullTime(harness), "1:0");
    ASSERT_TRUE(harness.tap("fullTimeContinue"));
    ASSERT_TRUE(harness.settleUntil([&] { return !harness.item("scoreText"); }));
    EXPECT_NE(harness.textOf("statusText"), base::Localization::text("tour_room_error"));
    EXPECT_EQ(harness.textOf("lastResult"), "1 - 0") << "the won round counts";
    EXPECT_EQ(played, 1) << "the match's goal reaches the player's tasks";
    // And the quarter-final is there to play.
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("playButton") != nullptr; }));
}

TEST_F(TournamentScreens, TheEndOfAReplayIsRecordedOnceAndOnlyOnline) {
    ReplayCatalogues catalogues{harness.services()};
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    dao.setServerUid(QStringLiteral("me"));
    bool online = true;
    context.networkAvailable = [&] { return online; };
    int played = 0;
    context.run.matchPlayed = [&](const squad::SquadBuilder&, const match::MatchSimulationResult&) {
        ++played;
    };
    // The owned copies of the starters: their statistics count every watched match.
    catalogues.context.inventoryIdOfCard = [](std::int64_t cardId) -> std::optional<std::int64_t> {
        return cardId + 900000;
    };
    const packs::PlayerStatsService stats(catalogues.context.inventoryIdOfCard);
    const auto appearances = [&] { return stats.findStats(catalogues.cardIds[0] + 900000).appearances; };
    TournamentObservableObject run;
    run.setContext(&context);
    // Made here, it finds the rest of the harness's services as the objects of its engine do.
    QQmlEngine::setContextForObject(&run, harness.engine().rootContext());
    run.open({{"num", 2}, {"name", "Men's Tournament"}, {"status", 1}, {"room", "roomF"}});
    fillRoom(*fake, QStringLiteral("roomF"), catalogues.cardIds);

    // Offline at the start: the toast and no match; offline at the end: the toast, and the round
    // stays as it was.
    online = false;
    run.playNext();
    EXPECT_TRUE(run.showNetworkErrorToast());
    EXPECT_FALSE(run.matchStart());
    run.setShowNetworkErrorToast(false);
    online = true;
    run.playNext();
    ASSERT_TRUE(run.matchStart());
    online = false;
    run.finishMatch();
    EXPECT_TRUE(run.showNetworkErrorToast());
    EXPECT_EQ(run.currentRound(), 0);
    EXPECT_EQ(played, 0);
    EXPECT_EQ(appearances(), 0);
    // Online again: recorded once, however often the end is reported.
    online = true;
    run.finishMatch();
    run.finishMatch();
    EXPECT_EQ(run.currentRound(), 1);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(appearances(), 1);

    // Only a won quarter-final asks for the advert; the cup waits for the won final.
    for (int round = 1; round < 4; ++round) {
        run.setMatchStart(false);
        run.playNext();
        ASSERT_TRUE(run.matchStart()) << round;
        EXPECT_EQ(run.showAdOnDisappear(), round == 1) << round;
        EXPECT_FALSE(run.showCup()) << round;
        run.finishMatch();
    }
    EXPECT_TRUE(run.showCup());
    EXPECT_EQ(run.tournamentName(), QStringLiteral("Men's Tournament"));
    EXPECT_EQ(packs.storedPacks(), 3);
    // A late second end of the final shows nothing new and pays nothing.
    run.setShowCup(false);
    run.finishMatch();
    EXPECT_FALSE(run.showCup());
    EXPECT_EQ(packs.storedPacks(), 3);
    EXPECT_EQ(played, 4);
    EXPECT_EQ(appearances(), 4);
    dao.setTransport(cloudTournamentTransport());
}

// The footer follows the run: waiting (also with 15 of 16 seats) with its indicator, then the
// coming match with both badges, and at the end the placement with the claim button, which opens
// the prize screen once. Boxes show codes and badges, the winner's number white.
TEST_F(TournamentScreens, TheBracketScreenFollowsTheRunToThePrizes) {
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    dao.setServerUid(QStringLiteral("me"));
    QVariantMap t{{"num", 2}, {"name", "Men's Tournament"}, {"status", 1}, {"room", "roomP"}};
    QQuickItem* view = harness.load("KnockoutBracketView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    const auto shown = [&](const char* name) {
        auto* item = harness.anyItem(QString::fromLatin1(name));
        return item && item->isVisible();
    };
    EXPECT_TRUE(shown("waitingIndicator"));
    // Fifteen seats: the first-round opponent is known, the match is not ready.
    fillRoom(*fake, QStringLiteral("roomP"), {}, 15);
    harness.settle(50);
    EXPECT_TRUE(shown("waitingIndicator"));
    EXPECT_FALSE(shown("playButton"));
    // Seat 0 completes the room and the scores follow.
    fake->push(QStringLiteral("TourRoom/roomP/players"),
               {{},
                std::nullopt,
                {{QStringLiteral("0"), nlohmann::json{{"u", "u0"},
                                                      {"n", "Ab. Cd"},
                                                      {"f", "4-4-2"},
                                                      {"c", 7},
                                                      {"p", std::vector<std::int64_t>(11, 1)},
                                                      {"seed", 1},
                                                      {"i", true}}}}});
    std::vector<int> flat;
    for (int m = 0; m < 15; ++m)
        flat.insert(flat.end(), {m == 7 || m == 11 || m == 13 || m == 14 ? 0 : 2, 1});
    fake->push(QStringLiteral("TourRoom/roomP/players"),
               {{}, std::nullopt, {{QStringLiteral("s"), nlohmann::json{{"scores", flat}}}}});
    ASSERT_TRUE(harness.settleUntil([&] { return shown("playButton"); }));
    EXPECT_FALSE(shown("waitingIndicator"));
    EXPECT_EQ(harness.anyItem("nextName2")->property("text").toString(), QStringLiteral("Team 15"));
    EXPECT_EQ(harness.anyItem("nextName1")->property("text").toString(), QStringLiteral("Team 14"));
    // The boxes are made again with every change of the run.
    const auto firstBox = [&] { return harness.anyItem(QStringLiteral("match_0")); };
    EXPECT_EQ(test::findItem(firstBox(), "code1")->property("text").toString(), QStringLiteral("ABC"));
    EXPECT_EQ(test::findItem(firstBox(), "badge1")->property("source").toString(),
              QStringLiteral("image://art/club_7"));
    auto* play = harness.anyItem("playButton");
    for (int round = 0; round < 4 && !shown("claimRewardButton"); ++round) {
        test::tapItem(play);
        harness.settle(50);
    }
    ASSERT_TRUE(shown("claimRewardButton"));
    // Match 0 ended 2-1 and is shown now: the winner's number is white, the loser's black.
    EXPECT_EQ(test::findItem(firstBox(), "goals1")->property("color").value<QColor>(), QColor("#ffffff"));
    EXPECT_EQ(test::findItem(firstBox(), "goals2")->property("color").value<QColor>(), QColor("black"));
    EXPECT_EQ(harness.anyItem("placementText")->property("text").toString(),
              base::Localization::text("winner"));
    // The final across the middle: the local player won it 1-0 as player 2.
    EXPECT_EQ(harness.anyItem("finalName2")->property("text").toString(), QStringLiteral("Team 15"));
    EXPECT_EQ(harness.anyItem("finalGoals2")->property("text").toString(), QStringLiteral("1"));
    EXPECT_EQ(harness.anyItem("finalGoals2")->property("color").value<QColor>(), QColor("#ffffff"));
    const QColor loser = harness.anyItem("finalGoals1")->property("color").value<QColor>();
    EXPECT_NE(loser, QColor("#ffffff"));
    EXPECT_GE(contrastRatio(loser, QColor::fromRgba(ui::AppColors::appBackground())), 4.5)
        << "read on the page";
    EXPECT_TRUE(harness.anyItem("confetti")->property("active").toBool()) << "the winner's confetti";
    auto* run = view->findChild<TournamentObservableObject*>();
    ASSERT_TRUE(run->showCup());
    // The cup dialog goes first; a tap reaches the button once its dimming has faded out.
    run->setShowCup(false);
    ASSERT_TRUE(harness.settleUntil([&] {
        if (!view->property("rewardClaimed").toBool()) test::tapItem(harness.anyItem("claimRewardButton"));
        return harness.anyItem("prizeScreen")->property("active").toBool();
    }));
    EXPECT_FALSE(shown("claimRewardButton"));
    view->setProperty("isRewardActive", false);
    harness.settle(50);
    EXPECT_FALSE(shown("claimRewardButton")) << "claimed once for the screen's life";
    EXPECT_EQ(packs.storedPacks(), 3) << "the prizes were stored by the run, not by the button";
    dao.setTransport(cloudTournamentTransport());
}

// Badges are club_0 while the real content is not allowed; an opponent card unknown here refuses
// the match with the error dialog and leaves the round as it is.
TEST_F(TournamentScreens, AnUnknownOpponentCardShowsTheDialogAndPlaysNothing) {
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    dao.setServerUid(QStringLiteral("me"));
    context.fullContent = [] { return false; };
    context.run.knownCard = [](std::int64_t id) { return id != 1; };
    QVariantMap t{{"num", 2}, {"status", 1}, {"room", "roomU"}};
    QQuickItem* view = harness.load("KnockoutBracketView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    fillRoom(*fake, QStringLiteral("roomU"));
    auto* play = harness.anyItem("playButton");
    ASSERT_TRUE(harness.settleUntil([&] { return play->isVisible(); }));
    EXPECT_EQ(
        test::findItem(harness.anyItem(QStringLiteral("match_0")), "badge1")->property("source").toString(),
        QStringLiteral("image://art/club_0"));
    auto* dialog = harness.anyItem("unknownCardDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->property("isPresented").toBool());
    test::tapItem(play);
    ASSERT_TRUE(harness.settleUntil([&] { return dialog->property("isPresented").toBool(); }));
    auto* run = view->findChild<TournamentObservableObject*>();
    EXPECT_EQ(run->currentRound(), 0);
    EXPECT_FALSE(run->matchStart());
    EXPECT_TRUE(run->error().isEmpty()) << "the room itself stays sound";
    dao.setTransport(cloudTournamentTransport());
}

TEST_F(TournamentScreens, TheEntryScreenShowsTheRequirements) {
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    QVariantMap t{{"num", 20}, {"name", "Women's Tournament"}, {"status", 0}};
    QQuickItem* view = harness.load("TournamentEntryView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(harness.anyItem("entryPitch"), nullptr);
    auto* sheet = harness.anyItem("requirementsSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->property("isPresented").toBool());
    EXPECT_FALSE(harness.anyItem("connectingWindow")->isVisible());
    // An empty pitch: PLAY opens the requirements, whose button only closes them.
    test::tapItem(harness.anyItem("playButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("startButton")->isVisible(); }));
    EXPECT_EQ(harness.anyItem("startButton")->property("text").toString(), QStringLiteral("OK"))
        << "no squad, no start";
    test::tapItem(harness.anyItem("startButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return !sheet->property("isPresented").toBool(); }));
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_FALSE(harness.anyItem("connectingWindow")->isVisible());
    dao.setTransport(cloudTournamentTransport());
}

// A club of owned cards made for the test, lent to the squad screens: what the entry pitch's
// picker offers and what its kept squad is loaded from.
struct EntryClub {
    explicit EntryClub(base::ScreenServices& screens)
        : screens(screens) {
        auto& shipped = test::OnlineCatalogues::shared();
        context.formations = shipped.formations.get();
        context.cardDao = shipped.cards.cardDao.get();
        context.ownedCards = [this] {
            return std::vector<std::shared_ptr<const cards::SBCard>>(owned.begin(), owned.end());
        };
        context.ownedCard = [this](std::int64_t id) -> std::shared_ptr<const cards::SBCard> {
            for (const auto& card : owned)
                if (card->inventoryId == id) return card;
            return nullptr;
        };
        context.isOnSale = [](const cards::SBCard& card) {
            const auto* copy = dynamic_cast<const packs::InventoryCard*>(&card);
            return copy && copy->onSale;
        };
        screens.put(&context);
    }
    ~EntryClub() { screens.put<squad::SquadContext>(nullptr); }

    packs::InventoryCardPtr own(cards::CardPtr card, bool onSale = false) {
        auto copy = std::make_shared<packs::InventoryCard>(std::move(card));
        copy->inventoryId = static_cast<std::int64_t>(owned.size()) + 1;
        copy->onSale = onSale;
        owned.push_back(copy);
        return copy;
    }
    // A new player of that nation and position.
    packs::InventoryCardPtr own(std::int64_t nationId, const QString& position, bool onSale = false) {
        auto card =
            test::clubCard(900000 + static_cast<std::int64_t>(owned.size()), cards::CardType::RARE_GOLD,
                           70 + static_cast<std::int64_t>(owned.size()), 1000, nationId);
        card->position = position;
        return own(card, onSale);
    }

    base::ScreenServices& screens;
    squad::SquadContext context;
    std::vector<packs::InventoryCardPtr> owned;
};

TEST_F(TournamentScreens, AFullPitchEntersAndLocksItselfWhileConnecting) {
    ReplayCatalogues catalogues{harness.services()};
    // The squad kept for this tournament: eleven owned cards.
    EntryClub club(harness.services());
    const auto eleven = test::OnlineCatalogues::shared().friendlySquad(QStringLiteral("4-4-2"), 0);
    std::vector<std::int64_t> kept;
    for (int slot = 0; slot < 11; ++slot)
        kept.push_back(
            *club.own(catalogues.context.cardDao->cardLookup(eleven->cardAt(slot)->sbCardId()))->inventoryId);
    squad::SquadInventoryDao::insertSquad(QStringLiteral("tournament_Men's Tournament"),
                                          QStringLiteral("4-4-2"), kept, 0, squad::kModeSquads, QString());
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    QVariantMap t{{"num", 2}, {"name", "Men's Tournament"}, {"status", 0}};
    QQuickItem* view = harness.load("TournamentEntryView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    auto* sheet = harness.anyItem("requirementsSheet");
    auto* pitch = harness.anyItem("entryPitch");
    EXPECT_TRUE(pitch->property("useTrash").toBool());
    test::tapItem(harness.anyItem("playButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("startButton")->isVisible(); }));
    EXPECT_EQ(harness.anyItem("startButton")->property("text").toString(), QStringLiteral("PLAY"));
    test::tapItem(harness.anyItem("startButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("connectingWindow")->isVisible(); }));
    EXPECT_FALSE(sheet->property("isPresented").toBool());
    EXPECT_FALSE(fake->calls.empty());
    EXPECT_FALSE(pitch->property("useTrash").toBool());
    EXPECT_FALSE(pitch->property("useSwap").toBool());
    // PLAY does nothing while connecting; CANCEL unlocks the pitch and PLAY works again.
    QMetaObject::invokeMethod(view, "openRequirements");
    EXPECT_FALSE(sheet->property("isPresented").toBool());
    test::tapItem(harness.anyItem("cancelButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return !harness.anyItem("connectingWindow")->isVisible(); }));
    EXPECT_TRUE(pitch->property("useTrash").toBool());
    QMetaObject::invokeMethod(view, "openRequirements");
    EXPECT_TRUE(sheet->property("isPresented").toBool());
    dao.setTransport(cloudTournamentTransport());
}

// Opened from the list, the entry screen gets the bracket screen it pushes once the server names the
// room. The list keeps that component under a name of its own: the entry's property of the same
// name would bind to itself, stay empty, and leave the player on the pitch after a good entry.
TEST_F(TournamentScreens, TheEntryOpenedFromTheListCanOpenTheBracket) {
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    const auto leagues = cards::shipped::loadLeagues();
    const TournamentDao tournaments(*leagues);
    dao.setCatalogue(&tournaments);
    // The list loads for a player signed in to the game service.
    cloud::GameKitHelper::shared().authenticateLocalPlayer();
    ASSERT_TRUE(harness.settleUntil([] { return cloud::GameKitHelper::isLocalPlayerIdentified(); }));
    auto* stack =
        harness.loadInStack(QStringLiteral("ActiveTournamentsView"), QStringLiteral("Zorv.Tournaments"));
    ASSERT_TRUE(stack);
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    ASSERT_TRUE(harness.settleUntil([&] { return !fake->calls.empty(); }));
    EXPECT_EQ(fake->answer(nlohmann::json{
                  {"version", 1}, {"secondsLeft", 3600}, {"uid", "me"}, {"tournaments", {{{"n", 2}}}}}),
              QStringLiteral("getTournaments"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("onlineTile_2") != nullptr; }));
    test::tapItem(harness.anyItem("onlineTile_2"));
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() == "tournamentEntryView"; }));
    EXPECT_TRUE(top()->property("bracketScreen").value<QObject*>());
    dao.setCatalogue(nullptr);
    dao.setTransport(cloudTournamentTransport());
}

// A finished run's cell opens the entry again (the status reads "ready to add" at once), a running
// one its bracket; the cell shows its first requirement and the mini cards of its card kinds, and
// without the full content the prize and cabinet buttons are gone.
TEST_F(TournamentScreens, AFinishedTournamentIsEnteredAgainFromItsCell) {
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    const auto leagues = cards::shipped::loadLeagues();
    const TournamentDao tournaments(*leagues);
    dao.setCatalogue(&tournaments);
    cloud::GameKitHelper::shared().authenticateLocalPlayer();
    ASSERT_TRUE(harness.settleUntil([] { return cloud::GameKitHelper::isLocalPlayerIdentified(); }));
    bool full = true;
    context.fullContent = [&] { return full; };
    auto* stack =
        harness.loadInStack(QStringLiteral("ActiveTournamentsView"), QStringLiteral("Zorv.Tournaments"));
    ASSERT_TRUE(stack);
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    ASSERT_TRUE(harness.settleUntil([&] { return !fake->calls.empty(); }));
    fake->answer(nlohmann::json{
        {"version", 1},
        {"secondsLeft", 3600},
        {"uid", "me"},
        {"tournaments", {{{"n", 23}, {"s", 5}, {"r", "roomZ"}}, {{"n", 2}, {"s", 1}, {"r", "roomY"}}}}});
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("onlineTile_23") != nullptr; }));
    EXPECT_TRUE(harness.anyItem("prizesButton")->isVisible());
    auto* cell = harness.anyItem("onlineTile_23");
    EXPECT_EQ(test::findItem(cell, "cellRequirement")->property("text").toString(),
              tournaments.findTournament(23)->requirement->description(nullptr));
    EXPECT_FALSE(test::findItem(cell, "cellRequirement")->property("text").toString().isEmpty());
    EXPECT_EQ(test::findItem(cell, "cellMiniCards")->childItems().size(), 3)
        << "two mini cards and their repeater";
    EXPECT_EQ(test::findItem(harness.anyItem("onlineTile_2"), "cellMiniCards")->childItems().size(), 1)
        << "no kinds, no cards";
    // The grid lays its cells out after the answer.
    harness.settle(300);
    test::tapItem(cell);
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() == "tournamentEntryView"; }));
    EXPECT_EQ(top()->property("tournament").toMap().value("status").toInt(), 0);
    QMetaObject::invokeMethod(top(), "closeRequested");
    // The entry screen slides out over the list: tap the list only once the stack is still.
    ASSERT_TRUE(harness.settleUntil([&] {
        return top() && top()->objectName() != "tournamentEntryView" && !stack->property("busy").toBool();
    }));
    EXPECT_EQ(test::findItem(harness.anyItem("onlineTile_23"), "cellStatus")->property("text").toString(),
              base::Localization::text("add_your_team").toUpper());
    ASSERT_TRUE(harness.tapWhenResting([&] { return harness.anyItem("onlineTile_2"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() == "knockoutBracketView"; }));
    QMetaObject::invokeMethod(top(), "closeRequested");
    ASSERT_TRUE(harness.settleUntil([&] { return top() && top()->objectName() != "knockoutBracketView"; }));
    // Without the full content: only the time left in the header.
    full = false;
    QMetaObject::invokeMethod(top()->findChild<ActiveTournamentsObservableObject*>(), "changed");
    harness.settle(50);
    EXPECT_FALSE(harness.anyItem("prizesButton")->isVisible());
    EXPECT_FALSE(harness.anyItem("cabinetButton")->isVisible());
    dao.setCatalogue(nullptr);
    dao.setTransport(cloudTournamentTransport());
}

// While the open tournaments load, the list turns the game's own spinner of painted frames, not a
// stock control; the answer puts the grid in its place.
TEST_F(TournamentScreens, TheOpenListTurnsTheGamesSpinnerWhileItLoads) {
    auto fake = std::make_shared<testing::FakeTransport>();
    const auto leagues = cards::shipped::loadLeagues();
    const TournamentDao tournaments(*leagues);
    ASSERT_TRUE(openTheListAsking(fake, tournaments));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("listLoading") != nullptr; }));
    EXPECT_TRUE(test::turnsAsTheGamesSpinner(harness, harness.item("listLoading")));
    harness.keepShot("tournaments_loading");
    fake->answer(nlohmann::json{{"version", 1},
                                {"secondsLeft", 3600},
                                {"uid", "me"},
                                {"tournaments", {{{"n", 2}, {"s", 0}, {"r", "roomY"}}}}});
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("onlineTile_2") != nullptr; }));
    EXPECT_EQ(harness.item("listLoading"), nullptr);
}

// A failed load shows its message alone, the kit's info text at a 35th of the screen's height in the
// middle of the page below the tiles.
TEST_F(TournamentScreens, TheListsFailureStandsAloneAndItsCellsShareTheRow) {
    auto fake = std::make_shared<testing::FakeTransport>();
    const auto leagues = cards::shipped::loadLeagues();
    const TournamentDao tournaments(*leagues);
    QQuickItem* stack = openTheListAsking(fake, tournaments);
    ASSERT_TRUE(stack);
    auto* view = stack->property("currentItem").value<QQuickItem*>();
    ASSERT_TRUE(view);
    fake->answer(std::nullopt);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("listError") != nullptr; }));
    harness.keepShot("tournaments_error");
    auto* message = harness.item("listError");
    EXPECT_TRUE(QString::fromLatin1(message->metaObject()->className()).startsWith("InfoText"));
    EXPECT_FALSE(message->property("text").toString().isEmpty());
    EXPECT_NEAR(message->property("size").toReal(), view->height() / 35, 0.01);
    const QRectF area = sceneRect(harness.item("listStateArea")), box = sceneRect(message);
    EXPECT_NEAR(box.center().x(), sceneRect(view).center().x(), 1);
    EXPECT_NEAR(box.center().y(), area.center().y(), 1);
    EXPECT_GT(area.bottom(), sceneRect(view).bottom() - 40) << "the rest of the page";
    EXPECT_FALSE(harness.item("onlineGrid"));
    EXPECT_FALSE(harness.item("listHeader"));
    EXPECT_FALSE(harness.item("listLoading"));
    tournamentCloud.setCatalogue(nullptr);
    tournamentCloud.setTransport(cloudTournamentTransport());
}

// A good answer lays the cells out two a row, each 0.4 of the screen's width, with three equal
// spaces around them and an odd last cell at the left.
TEST_F(TournamentScreens, TheOpenCellsShareTheRowBetweenEqualSpaces) {
    auto fake = std::make_shared<testing::FakeTransport>();
    const auto leagues = cards::shipped::loadLeagues();
    const TournamentDao tournaments(*leagues);
    QQuickItem* stack = openTheListAsking(fake, tournaments);
    ASSERT_TRUE(stack);
    auto* view = stack->property("currentItem").value<QQuickItem*>();
    fake->answer(nlohmann::json{{"version", 1},
                                {"secondsLeft", 3600},
                                {"uid", "me"},
                                {"tournaments",
                                 {{{"n", 1}, {"s", 0}, {"r", "a"}},
                                  {{"n", 2}, {"s", 0}, {"r", "b"}},
                                  {{"n", 23}, {"s", 0}, {"r", "c"}}}}});
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("onlineTile_23") != nullptr; }));
    harness.settle(300);
    EXPECT_FALSE(harness.item("listError"));
    harness.keepShot("tournaments_grid");
    const double w = sceneRect(view).width();
    const QRectF first = sceneRect(harness.anyItem("onlineTile_1")),
                 second = sceneRect(harness.anyItem("onlineTile_2")),
                 third = sceneRect(harness.anyItem("onlineTile_23"));
    for (const QRectF& cell : {first, second, third}) {
        EXPECT_NEAR(cell.width(), w * 0.4, 0.5);
        EXPECT_NEAR(cell.height(), w * 0.4, 0.5) << "square cells";
    }
    const double gap = w * 0.2 / 3;
    EXPECT_NEAR(first.left(), gap, 0.5);
    EXPECT_NEAR(second.left() - first.right(), gap, 0.5);
    EXPECT_NEAR(w - second.right(), gap, 0.5);
    EXPECT_NEAR(second.top(), first.top(), 0.5);
    EXPECT_NEAR(third.left(), first.left(), 0.5) << "the odd cell takes the first place of its row";
    EXPECT_GE(third.top(), first.bottom() - 0.5);
    tournamentCloud.setCatalogue(nullptr);
    tournamentCloud.setTransport(cloudTournamentTransport());
}

// The header reads the time left beside a clock; the prize overview and the trophy cabinet open
// from round picture buttons at its edges.
TEST_F(TournamentScreens, TheHeaderOpensThePrizesAndTheCabinetFromItsPictures) {
    auto fake = std::make_shared<testing::FakeTransport>();
    const auto leagues = cards::shipped::loadLeagues();
    const TournamentDao tournaments(*leagues);
    context.fullContent = [] { return true; };
    QQuickItem* stack = openTheListAsking(fake, tournaments);
    ASSERT_TRUE(stack);
    const auto top = [&] { return stack->property("currentItem").value<QQuickItem*>(); };
    fake->answer(nlohmann::json{{"version", 1},
                                {"secondsLeft", 3600},
                                {"uid", "me"},
                                {"tournaments", {{{"n", 2}, {"s", 0}, {"r", "roomY"}}}}});
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("onlineTile_2") != nullptr; }));
    harness.settle(300);

    auto* clock = harness.anyItem("clockPicture");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(clock->property("name").toString(), QStringLiteral("clock_outline"));
    const QString left = harness.textOf("countdown");
    EXPECT_FALSE(left.isEmpty());
    EXPECT_FALSE(left.contains(base::Localization::text("tour_online_title"))) << "the time alone";
    const QRectF clockRect = sceneRect(clock), textRect = sceneRect(harness.anyItem("countdown"));
    EXPECT_LT(clockRect.right(), textRect.left() + 0.5) << "the clock stands before the time";
    EXPECT_NEAR(clockRect.center().y(), textRect.center().y(), 2.0);

    const std::vector<std::tuple<const char*, const char*, const char*>> buttons{
        {"prizesButton", "present_icon", "tierList"}, {"cabinetButton", "menu_icon_3", "trophyCabinet"}};
    for (const auto& [button, picture, opens] : buttons) {
        SCOPED_TRACE(button);
        auto* item = harness.anyItem(button);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        auto* face = test::findItem(item, "picture");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->property("name").toString(), QString::fromLatin1(picture));
        EXPECT_TRUE(face->isVisible());
        ASSERT_TRUE(harness.tapWhenResting([&] { return harness.anyItem(button); }));
        const auto opened = [&, opens = opens] {
            return top() && (top()->objectName() == QLatin1String(opens) || test::findItem(top(), opens));
        };
        ASSERT_TRUE(harness.settleUntil(opened));
        QMetaObject::invokeMethod(top(), "closeRequested");
        ASSERT_TRUE(harness.settleUntil([&] { return !opened() && !stack->property("busy").toBool(); }));
    }
    // The prize button left, the cabinet right, the time between them.
    EXPECT_LT(sceneRect(harness.anyItem("prizesButton")).right(), clockRect.left());
    EXPECT_GT(sceneRect(harness.anyItem("cabinetButton")).left(), textRect.right());
    tournamentCloud.setCatalogue(nullptr);
    tournamentCloud.setTransport(cloudTournamentTransport());
}

// The header's line pictures are drawn in the colour asked, as the tab icons are, and the present
// comes from the art: none of them is a stand-in disc.
TEST(TournamentArt, TheHeaderPicturesAreDrawnByName) {
    for (const char* name : {"clock_outline", "menu_icon_3"}) {
        const QImage img = menus::MenuPicture::render(QString::fromLatin1(name), {48, 48}, QColor(255, 0, 0));
        int inked = 0, offTint = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() < 40) continue;
                ++inked;
                // Premultiplied edges keep the hue: anything with green or blue is another colour.
                if (c.green() > 40 || c.blue() > 40) ++offTint;
            }
        EXPECT_GT(inked, 60) << name;
        EXPECT_EQ(offTint, 0) << name;
    }
    EXPECT_TRUE(art::ArtPainter::knowsName(QStringLiteral("present_icon")));
}

// Every tournament kind's cell line reads its first requirement without a squad, fully filled in.
TEST(TournamentCells, EveryKindHasARequirementLineWithoutPlaceholders) {
    const auto leagues = cards::shipped::loadLeagues();
    const TournamentDao tournaments(*leagues);
    for (const auto& def : tournaments.tournaments()) {
        const auto row = tournamentRow(ActiveTournament::fromDef(def));
        const auto line = row.value(QStringLiteral("requirementText")).toString();
        const bool ruled = def.requirement || def.genderOption != GenderOption::BOTH_GENDERS;
        EXPECT_EQ(line.isEmpty(), !ruled) << def.num;
        EXPECT_FALSE(line.contains(QLatin1Char('%'))) << def.num << ": " << line.toStdString();
        EXPECT_EQ(row.value(QStringLiteral("miniCards")).toList().size(),
                  static_cast<int>(def.allowedCards.size()))
            << def.num;
    }
}

TEST_F(TournamentScreens, ASquadWithTheProCardEntersWithIt) {
    ReplayCatalogues catalogues{harness.services()};
    EntryClub club(harness.services());
    auto pro = std::make_shared<cards::Card>(proplayer::ProPlayer::makeOpponentCard(
        80, 80, proplayer::ProPlayer::makeDefault(true)->serialize(), proplayer::CardReferences{}));
    club.context.proPlayerCard = [pro] { return pro; };
    // Ten owned cards and the pro player up front.
    const auto eleven = test::OnlineCatalogues::shared().friendlySquad(QStringLiteral("4-4-2"), 0);
    std::vector<std::int64_t> kept;
    for (int slot = 0; slot < 10; ++slot)
        kept.push_back(
            *club.own(catalogues.context.cardDao->cardLookup(eleven->cardAt(slot)->sbCardId()))->inventoryId);
    kept.push_back(online::kProCardId);
    squad::SquadInventoryDao::insertSquad(QStringLiteral("tournament_Men's Tournament"),
                                          QStringLiteral("4-4-2"), kept, 0, squad::kModeSquads, QString());
    auto fake = std::make_shared<testing::FakeTransport>();
    auto& dao = tournamentCloud;
    dao.setTransport(fake);
    QVariantMap t{{"num", 2}, {"name", "Men's Tournament"}, {"status", 0}};
    QQuickItem* view = harness.load("TournamentEntryView", {{"tournament", t}}, "Zorv.Tournaments");
    ASSERT_NE(view, nullptr);
    auto* entry = view->findChild<TournamentEntryObservableObject*>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->squadModel()->squad()->cardAt(10));
    ASSERT_TRUE(entry->squadModel()->squad()->cardAt(10)->proPlayer());
    EXPECT_TRUE(entry->requirementsMet()) << "the pro card is a starter like any other";
    entry->start();
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->answer(nlohmann::json{{"res", 0}}), QStringLiteral("checkTournamentStatus"));
    ASSERT_EQ(fake->calls.size(), 1u);
    const auto& queued = fake->calls.front();
    EXPECT_EQ(queued.name, QStringLiteral("addToQueueTournaments"));
    EXPECT_EQ(queued.payload["withPro"], true);
    EXPECT_EQ(queued.payload["players"][10], online::kProCardId);
    EXPECT_EQ(queued.payload["proPosition"], pro->sbPosition().toStdString());
    // The server holds another pro player: its record goes to the device's pro player, and the
    // start still waits for its room.
    std::optional<nlohmann::json> applied;
    context.applyProPlayerResult = [&](const nlohmann::json& answer) { applied = answer; };
    fake->answer(nlohmann::json{{"res", -1}, {"respKey", "k1"}, {"infos", "7"}, {"points", 3}});
    ASSERT_TRUE(applied);
    EXPECT_EQ((*applied)["infos"], "7");
    EXPECT_TRUE(entry->connecting());
    EXPECT_EQ(fake->liveListeners(), 1);
    entry->cancel();
    dao.setTransport(cloudTournamentTransport());
}

// The entry pitch of a tournament from the built-in catalogue, over a club made for the test.
class EntryPitch : public TournamentScreens {
protected:
    EntryPitch()
        : catalogue(*shipped().leagueDao) {
        context.catalogue = &catalogue;
        harness.services().put(&challenges);
        harness.services().put(&runFilterStates);
    }
    ~EntryPitch() override {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.services().put<sbc::Challenges>(nullptr);
        harness.services().put<cardviews::FilterStates>(nullptr);
    }
    static const cards::ShippedCatalogue& shipped() { return test::OnlineCatalogues::shared().cards; }
    QQuickItem* enter(int num) {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        QQuickItem* view =
            harness.load("TournamentEntryView", {{"tournament", QVariantMap{{"num", num}, {"status", 0}}}},
                         "Zorv.Tournaments");
        if (!view) return nullptr;
        entry = view->findChild<TournamentEntryObservableObject*>();
        picker = view->findChild<squad::CardPickerModel*>();
        return entry && picker ? view : nullptr;
    }
    // Taps a slot of the pitch, which opens the picker on it.
    void openPicker(int slot) {
        QQuickItem* pitch = harness.anyItem("entryPitch");
        ASSERT_NE(pitch, nullptr);
        QQuickItem* field = nullptr;
        for (QQuickItem* child : pitch->childItems())
            if (QString::fromLatin1(child->metaObject()->className()).startsWith("FieldWithScoreView"))
                field = child;
        ASSERT_NE(field, nullptr);
        QMetaObject::invokeMethod(field, "cardClicked", Q_ARG(int, slot));
        ASSERT_TRUE(pitch->property("showCards").toBool());
        harness.settle(200);
    }
    std::set<std::int64_t> offered() const {
        std::set<std::int64_t> ids;
        for (int row = 0; row < picker->count(); ++row)
            for (const auto& card : club.owned)
                if (picker->data(picker->index(row), squad::CardPickerModel::NameRole).toString() ==
                    card->sbPlayerName())
                    ids.insert(*card->inventoryId);
        return ids;
    }
    void shot(const char* name) { harness.keepShot(QLatin1String(name)); }
    std::int64_t slotInventoryId(int slot) const {
        const auto& card = entry->squadModel()->squad()->cardAt(slot);
        return card ? card->inventoryId().value_or(0) : 0;
    }

    TournamentDao catalogue;
    // The filter states the game keeps for the run, which each visit of a pitch finds again.
    cardviews::FiltersCache runFilters;
    // The challenge service lends the screens its nation, league and club catalogues.
    sbc::SBCService sbcService{*shipped().nationDao, *shipped().leagueDao, *shipped().clubDao,
                               *shipped().cardDao, false};
    sbc::Challenges challenges{&sbcService};
    cardviews::FilterStates runFilterStates{&runFilters};
    EntryClub club{harness.services()};
    TournamentEntryObservableObject* entry = nullptr;
    squad::CardPickerModel* picker = nullptr;
};

TEST_F(EntryPitch, ThePickerOffersOnlyOwnedCardsOffTheMarketThatMeetTheTournament) {
    // The Spain tournament: eleven players of nation 45.
    ASSERT_NE(enter(10), nullptr) << harness.warnings().join('\n').toStdString();
    const QString keeper = entry->squadModel()->slotPosition(0);
    const auto a = club.own(45, keeper);
    const auto b = club.own(45, keeper);
    club.own(45, keeper, true); // on the market
    club.own(18, keeper);       // another nation
    club.own(45, QStringLiteral("ZZ"));
    openPicker(0);
    shot("tournament_entry_picker");
    EXPECT_FALSE(harness.anyItem("playButton")->isVisible()) << "the list covers the pitch and its PLAY";
    EXPECT_EQ(offered(), (std::set<std::int64_t>{*a->inventoryId, *b->inventoryId}));

    // The chosen card goes onto the pitch and leaves the list.
    ASSERT_TRUE(picker->pick(0, 0));
    EXPECT_EQ(slotInventoryId(0), *b->inventoryId) << "best first";
    EXPECT_EQ(picker->count(), 1);
    harness.anyItem("entryPitch")->setProperty("showCards", false);
    harness.settle(200);
    shot("tournament_entry_pitch");
    EXPECT_TRUE(harness.anyItem("playButton")->isVisible());
    // A change of the tournament's filters lists the cards again.
    entry->filters()->setFavorites(cardviews::FavouritesOption::ONLY_FAVOURITES);
    EXPECT_EQ(picker->count(), 0);
    entry->filters()->setFavorites(cardviews::FavouritesOption::BOTH_FAVOURITES);
    EXPECT_EQ(picker->count(), 1);
}

TEST_F(EntryPitch, TheFiltersAndTheSquadOfEachTournamentComeBackOnTheNextVisit) {
    // Italy (nation 27) and France (nation 18).
    const auto italian = club.own(27, QString());
    ASSERT_NE(enter(12), nullptr);
    auto* filters = entry->filters();
    ASSERT_NE(filters, nullptr);
    ASSERT_TRUE(filters->nation());
    EXPECT_EQ(filters->nation()->id, 27);
    EXPECT_TRUE(filters->nation()->name) << "the nation of the catalogue";
    ASSERT_TRUE(entry->squadModel()->squad()->setCard(3, *italian));
    // The player's own choice and a cleared requirement filter.
    filters->setOverall(80);
    filters->clearFilter(QStringLiteral("nation"));

    ASSERT_NE(enter(37), nullptr);
    EXPECT_NE(entry->filters(), filters);
    EXPECT_EQ(entry->filters()->nation()->id, 18);
    EXPECT_TRUE(entry->squadModel()->squad()->startersEmpty()) << "every tournament keeps its own squad";

    ASSERT_NE(enter(12), nullptr);
    EXPECT_EQ(entry->filters(), filters);
    EXPECT_EQ(filters->overall(), 80);
    ASSERT_TRUE(filters->nation()) << "the requirement narrows the list again";
    EXPECT_EQ(filters->nation()->id, 27);
    EXPECT_EQ(slotInventoryId(3), *italian->inventoryId);

    // A kept card since put on the market is left out of the pitch.
    italian->onSale = true;
    ASSERT_NE(enter(12), nullptr);
    EXPECT_EQ(slotInventoryId(3), 0);
    filters->setOverall(std::nullopt);
}

// A tournament with nothing kept yet starts from the player's saved squad (its cards on the market
// left out); the first edit keeps it under the tournament's code and leaves the saved squad alone.
TEST_F(EntryPitch, TheFirstVisitStartsFromTheSavedSquad) {
    const auto a = club.own(27, QStringLiteral("ST"));
    const auto b = club.own(18, QStringLiteral("GK"));
    const auto listed = club.own(14, QStringLiteral("CB"), true);
    std::vector<std::int64_t> saved(11, 0);
    saved[0] = *a->inventoryId;
    saved[1] = *b->inventoryId;
    saved[2] = *listed->inventoryId;
    squad::SquadInventoryDao::insertSquad(QStringLiteral("friendly"), QStringLiteral("4-4-2"), saved, 0,
                                          squad::kModeSquads, QString());
    ASSERT_NE(enter(26), nullptr);
    EXPECT_EQ(slotInventoryId(0), *a->inventoryId);
    EXPECT_EQ(slotInventoryId(1), *b->inventoryId);
    EXPECT_EQ(slotInventoryId(2), 0) << "a card on the market is not offered";
    const QString code = TournamentEntryObservableObject::savedSquadCode(QStringLiteral("Mixed Tournament"));
    EXPECT_FALSE(squad::SquadInventoryDao::findSquad(code)) << "loading writes nothing";
    entry->squadModel()->squad()->removeCard(1);
    const auto kept = squad::SquadInventoryDao::findSquad(code);
    ASSERT_TRUE(kept);
    const auto friendly = squad::SquadInventoryDao::findSquad(QStringLiteral("friendly"));
    ASSERT_TRUE(friendly);
    EXPECT_EQ(friendly->cards.at(1), *b->inventoryId) << "the saved squad stays as it was";
    // The next visit opens the tournament's own squad.
    ASSERT_NE(enter(26), nullptr);
    EXPECT_EQ(slotInventoryId(0), *a->inventoryId);
    EXPECT_EQ(slotInventoryId(1), 0);
}

} // namespace
} // namespace zorv::tournaments
