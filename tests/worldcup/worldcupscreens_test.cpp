#include "base/localization.h"
#include "cuptestutil.h"
#include "matchview/matchclock.h"
#include "matchview/matchobservableobject.h"
#include "screentest.h"
#include "testsupport.h"
#include "worldcup/cupcatalogue.h"
#include "worldcup/worldcupcontext.h"
#include "worldcupmanager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace zorv::worldcup {
namespace {

using test::contrastRatio;
using test::sceneRect;

// The stand-alone cup over the shipped catalogues, its store in the test's folder and its other
// matches played by a script (the first team wins 2:1), so a whole cup plays in moments.
class WorldCupScreens : public test::ScreenTest {
protected:
    WorldCupScreens() {
        context = WorldCupContext::of(nullptr);
        context.folder = home.path();
        context.seed = 3;
        const auto* cards = context.catalogue.cards;
        context.engine = [cards]() -> std::unique_ptr<CupEngine> {
            auto e = std::make_unique<testing::ScriptedEngine>();
            e->cards = [cards](std::int64_t id) -> match::CardPtr { return cards->cardLookup(id); };
            e->script = [](const Match&, std::int64_t, bool) { return std::pair<int, int>(2, 1); };
            return e;
        };
        harness.services().put(&context);
    }
    ~WorldCupScreens() override {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.services().put<WorldCupContext>(nullptr);
        // The managers a test made on the window outlive the fixture's context.
        for (auto* manager : harness.window().findChildren<WorldCupManager*>())
            manager->setContext(nullptr);
    }
    static std::int64_t club(int position) {
        return CupManagerConfigDao::shared()
            .configFor(kLeaguePhaseCupCode)
            .groups[0][static_cast<size_t>(position)];
    }
    // A live match of my next fixture on a hand-run clock.
    matchview::MatchObservableObject* liveMatch(WorldCupManager& manager) {
        EXPECT_TRUE(manager.playNextMatch());
        return kickOff(manager);
    }
    // The live match of the match already set up, on a hand-run clock.
    matchview::MatchObservableObject* kickOff(WorldCupManager& manager) {
        auto* match = new matchview::MatchObservableObject(&harness.window());
        match->setManualClock(true);
        match->setSetup(manager.matchSetup());
        match->startMatch();
        return match;
    }
    // The substitutions panel over the paused first match of a new cup; none when the cup does
    // not start.
    matchview::MatchObservableObject* subsPanelOfANewCup() {
        auto& manager = *new WorldCupManager(context, &harness.window());
        if (!manager.startCup(club(10))) return nullptr;
        auto* match = liveMatch(manager);
        match->setPaused(true);
        harness.load("WCFieldSubsView", {{"match", QVariant::fromValue<QObject*>(match)}}, "Zorv.Worldcup");
        return match;
    }
    // Plays the match out, taking every interactive chance by its odds.
    static void playOut(matchview::MatchObservableObject& match) {
        auto& clock = static_cast<matchview::ManualMatchClock&>(match.clock());
        for (int guard = 0; guard < 200 && !match.finished(); ++guard) {
            clock.runUntil(
                [&] { return match.finished() || match.showInteractiveAction() || match.paused(); });
            if (match.showInteractiveAction()) match.playInteractiveByChance();
            if (match.paused()) match.setPaused(false);
        }
    }

    // Taps the card of `slot` on the substitutions panel's pitch as a player does: a starter on the
    // pitch, a substitute in the bench drawer, opened first when it is closed.
    bool tapSubsSlot(int slot) {
        if (slot < 11) return harness.tap(QStringLiteral("fieldSlot%1").arg(slot).toUtf8().constData());
        const QByteArray name = QStringLiteral("benchSlot%1").arg(slot).toUtf8();
        if (!harness.settleUntil([&] { return harness.item(name.constData()) != nullptr; }, 300)) {
            if (!harness.tap("benchToggle")) return false;
            if (!harness.settleUntil([&] { return harness.item(name.constData()) != nullptr; })) return false;
        }
        return harness.tap(name.constData());
    }

    test::TempHome home;
    WorldCupContext context;
};

struct SmokeCase {
    const char* type;
    const char* props; // JSON
};

class WorldCupSmoke : public WorldCupScreens, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(WorldCupSmoke, LoadsWithoutWarnings) {
    if (std::string(GetParam().type) != "WorldCupEntryView") WorldCupManager(context).startCup(club(4));
    QVariantMap props = QJsonDocument::fromJson(GetParam().props).object().toVariantMap();
    QQuickItem* item = harness.load(QString::fromLatin1(GetParam().type), props, "Zorv.Worldcup");
    ASSERT_NE(item, nullptr);
    harness.settle(300);
    EXPECT_FALSE(harness.grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WorldCupSmoke,
    ::testing::Values(SmokeCase{"WorldCupEntryView", "{}"}, SmokeCase{"WorldCupView", "{}"},
                      SmokeCase{"WCTrophiesView", "{}"},
                      SmokeCase{"WinnerCupDialog",
                                R"({"title": "Champions!", "description": "Won", "cupImage": "w1",
                                    "prizePacks": ["86+", "icon_pack", "all_82"], "width": 340})"}),
    [](const auto& info) { return std::string(info.param.type); });

TEST_F(WorldCupScreens, ChoosingAClubStartsTheCupAndTheHubShowsItsTable) {
    QQuickItem* view = harness.load("WorldCupView", {}, "Zorv.Worldcup");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("club_0") != nullptr; }));
    test::tapItem(harness.anyItem("club_0"));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("cupHub") && harness.anyItem("cupHub")->isVisible(); }));
    auto* manager = view->property("manager").value<WorldCupManager*>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->run()->cup().myTeamId(), club(0));
    EXPECT_EQ(manager->table()->rowCount(), 36);
    EXPECT_EQ(manager->fixtures().size(), 8) << "the eight league rounds before any knockout";
    // The rounds not drawn yet name where their teams come from; the later ones stay open.
    const auto bracket = manager->bracket();
    ASSERT_EQ(bracket.size(), 5);
    const auto tie = [&](int round, int index) {
        return bracket[round].toMap()["ties"].toList().value(index).toMap();
    };
    const auto [a, b] = UCLScoresManager::playOffPairs()[0];
    EXPECT_EQ(tie(0, 0)["team1"], QStringLiteral("G %1").arg(a + 1));
    EXPECT_EQ(tie(0, 0)["team2"], QStringLiteral("G %1").arg(b + 1));
    EXPECT_TRUE(tie(1, 0)["team1"].toString().startsWith("G 1 · "));
    EXPECT_EQ(tie(1, 7)["team2"], "P 8");
    EXPECT_EQ(tie(2, 1)["team1"], "S3");
    EXPECT_EQ(tie(2, 1)["team2"], "S4");
    EXPECT_TRUE(bracket[3].toMap()["ties"].toList().isEmpty());
    // A second manager (the screen opened again) finds the same cup in the store.
    EXPECT_TRUE(WorldCupManager(context).hasCup());
}

TEST_F(WorldCupScreens, ALiveMatchTakesFiveSubstitutionsRefusesTheRestAndRecordsItsResult) {
    auto& manager = *new WorldCupManager(context, &harness.window());
    ASSERT_TRUE(manager.startCup(club(10)));
    auto* match = liveMatch(manager);
    ASSERT_FALSE(match->isReplay());
    WCFieldSubsModel subs;
    subs.setModel(match);
    const auto slots = subs.slotValues();
    ASSERT_GE(slots.size(), 17) << "a bench to bring on";

    // Starters swap freely; the first move from the bench is a substitution.
    EXPECT_TRUE(subs.trySubstitution(0, 1));
    EXPECT_EQ(subs.subs(), 0);
    EXPECT_TRUE(subs.trySubstitution(0, 11));
    EXPECT_EQ(subs.subs(), 1);
    EXPECT_EQ(subs.subsText(), "SUBS: 1/5");
    // The player taken off now sits in slot 11 and may not return.
    EXPECT_FALSE(subs.trySubstitution(11, 2));
    EXPECT_TRUE(subs.showError());
    EXPECT_EQ(subs.errorMsg(), base::Localization::text("player_cant_return"));
    for (int bench = 12; bench < 16; ++bench)
        EXPECT_TRUE(subs.trySubstitution(bench - 10, bench)) << bench;
    EXPECT_EQ(subs.subs(), 5);
    EXPECT_FALSE(subs.trySubstitution(7, 16));
    EXPECT_EQ(subs.errorMsg(), base::Localization::text("used_all_subs"));

    // The panel shows over the match without a warning, and closing it lets the match run on.
    match->setPaused(true);
    QQuickItem* panel =
        harness.load("WCFieldSubsView", {{"match", QVariant::fromValue<QObject*>(match)}}, "Zorv.Worldcup");
    ASSERT_NE(panel, nullptr);
    harness.settle(200);
    test::tapItem(harness.anyItem("resumeButton"));
    EXPECT_FALSE(match->paused());

    playOut(*match);
    ASSERT_TRUE(match->finished());
    EXPECT_EQ(manager.myPlayedMatchCount(), 1);
    EXPECT_FALSE(manager.run()->store().aborted()) << "a finished match leaves no aborted mark";
}

// A refusal on the substitutions panel, made by taps, shows its reason in the kit's toast on top of
// the panel and goes after its moment; the same refusal again shows it afresh.
TEST_F(WorldCupScreens, ARefusedSubstitutionShowsItsReasonInAToastThatGoes) {
    auto* match = subsPanelOfANewCup();
    ASSERT_NE(match, nullptr) << "the cup starts";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("fieldSlot0") != nullptr; }));
    const QString reason = base::Localization::text("player_cant_return");
    const auto readsReason = [&](const QQuickItem* item) {
        return item->property("text").toString() == reason;
    };
    // The line that draws the reason (the innermost item reading it), when it shows; else null.
    const auto shownReason = [&]() -> QQuickItem* {
        QQuickItem* toast = harness.anyItem("subsError");
        if (!toast) return nullptr;
        QList<QQuickItem*> items = toast->findChildren<QQuickItem*>();
        items.prepend(toast);
        for (auto* item : items) {
            const auto inner = item->findChildren<QQuickItem*>();
            if (readsReason(item) && std::none_of(inner.begin(), inner.end(), readsReason))
                return item->isVisible() && item->width() > 0 ? item : nullptr;
        }
        return nullptr;
    };
    const auto refuse = [&] {
        // The player just taken off (now in slot 11) may not come back on.
        ASSERT_TRUE(tapSubsSlot(11));
        ASSERT_TRUE(tapSubsSlot(2));
    };

    ASSERT_TRUE(tapSubsSlot(0));
    ASSERT_TRUE(tapSubsSlot(11));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("subsCounter") == "SUBS: 1/5"; }));
    EXPECT_EQ(shownReason(), nullptr);
    refuse();
    ASSERT_TRUE(harness.settleUntil([&] { return shownReason() != nullptr; }));
    EXPECT_EQ(harness.textOf("subsCounter"), "SUBS: 1/5");
    harness.settle(700); // slid in
    QQuickItem* line = shownReason();
    ASSERT_NE(line, nullptr);
    const QRectF where = sceneRect(line);
    EXPECT_TRUE(QRectF(QPointF(0, 0), harness.window().size()).contains(where));
    const QQuickItem* top = harness.topItemAt(where.center());
    EXPECT_TRUE(top == line || (top && line->isAncestorOf(top))) << "the reason lies on top of the panel";

    EXPECT_TRUE(harness.settleUntil([&] { return shownReason() == nullptr; }, 8000)) << "the toast goes";
    refuse();
    EXPECT_TRUE(harness.settleUntil([&] { return shownReason() != nullptr; })) << "and comes back";
    EXPECT_FALSE(match->finished());
}

// The substitutions panel is the squad pitch of my live eleven with its bench drawer: a starter and
// a substitute tapped swap places as a substitution, the player taken off carries its mark on the
// bench, and the corner icon turns every card into its six statistics and back.
TEST_F(WorldCupScreens, TheSubstitutionsPanelIsThePitchOfMyElevenWithItsStatistics) {
    auto* match = subsPanelOfANewCup();
    ASSERT_NE(match, nullptr) << "the cup starts";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("subsPitch") != nullptr; }));
    const auto& squad = *match->setup()->simulation->myTeam.squadBuilder;
    const auto shownName = [&](int slot) {
        QQuickItem* cell = harness.item(QStringLiteral("fieldSlot%1").arg(slot).toUtf8().constData());
        return cell ? cell->property("name").toString() : QStringLiteral("<no place %1>").arg(slot);
    };
    for (int slot = 0; slot < 11; ++slot)
        EXPECT_EQ(shownName(slot), squad.cardAt(slot)->sbPlayerName()) << slot;
    harness.keepShot("wc_subs_pitch");

    const QString comingOn = squad.cardAt(11)->sbPlayerName();
    ASSERT_TRUE(tapSubsSlot(0));
    ASSERT_TRUE(tapSubsSlot(11));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.textOf("subsCounter") == "SUBS: 1/5"; }));
    EXPECT_TRUE(harness.settleUntil([&] { return shownName(0) == comingOn; })) << "he plays in the place";
    // The card face drawn in a place of the pitch or the bench.
    const auto faceIn = [&](const char* name) {
        QQuickItem* cell = harness.item(name);
        const auto faces = cell ? cell->findChildren<QQuickItem*>() : QList<QQuickItem*>{};
        for (QQuickItem* face : faces)
            if (face->property("showsStats").isValid()) return face;
        return static_cast<QQuickItem*>(nullptr);
    };
    ASSERT_NE(faceIn("benchSlot11"), nullptr);
    EXPECT_EQ(faceIn("benchSlot11")->property("subsIcon").toInt(), 0) << "the mark of the player taken off";

    // The statistics: the six of each card in place of its overall and position, and back.
    const auto statsShown = [&](int slot) {
        QQuickItem* face = faceIn(QStringLiteral("fieldSlot%1").arg(slot).toUtf8().constData());
        const auto items = face ? face->findChildren<QQuickItem*>() : QList<QQuickItem*>{};
        for (QQuickItem* item : items) {
            const QVariantList stats = item->property("face").toMap().value("stats").toList();
            if (stats.size() == 6 && item->isVisible()) {
                QStringList shown;
                for (const QVariant& v : stats)
                    shown << v.toString();
                return shown.join(' ');
            }
        }
        return QString();
    };
    const auto& fifth = *squad.cardAt(5);
    QStringList six;
    for (const auto stat : {cards::Stat::Pace, cards::Stat::Shooting, cards::Stat::Passing,
                            cards::Stat::Dribbling, cards::Stat::Defending, cards::Stat::Physical})
        six << QString::number(fifth.sbStat(stat));
    const QString expected = six.join(' ');
    EXPECT_EQ(statsShown(5), QString());
    ASSERT_TRUE(harness.tap("statsToggle"));
    EXPECT_TRUE(harness.settleUntil([&] { return statsShown(5) == expected; }))
        << "the cards show their statistics: " << statsShown(5).toStdString();
    harness.keepShot("wc_subs_stats");
    ASSERT_TRUE(harness.tap("statsToggle"));
    EXPECT_TRUE(harness.settleUntil([&] { return statsShown(5).isEmpty(); }));
    EXPECT_FALSE(match->finished());
}

TEST_F(WorldCupScreens, WinningTheFinalRaisesTheWinnerDialogAndFillsTheCabinet) {
    // Owned by the window, so it outlives the view that shows it.
    auto& manager = *new WorldCupManager(context, &harness.window());
    ASSERT_TRUE(manager.startCup(club(0)));
    match::MatchSimulationResult win(1);
    win.goals1 = 3;
    for (int i = 0; i < 40 && !manager.isOver(); ++i)
        manager.matchFinished(win);
    ASSERT_TRUE(manager.isOver());
    EXPECT_TRUE(manager.hasWonCup());
    EXPECT_TRUE(manager.showWinner());
    EXPECT_EQ(manager.prizePacks().size(), 3);
    QQuickItem* view =
        harness.load("WorldCupView", {{"manager", QVariant::fromValue<QObject*>(&manager)}}, "Zorv.Worldcup");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("winnerOk") && harness.anyItem("winnerOk")->isVisible(); }));
    test::tapItem(harness.anyItem("winnerOk"));
    EXPECT_FALSE(manager.showWinner());
    EXPECT_FALSE(WorldCupManager(context).showWinner())
        << "the cup is paid: opening it again shows no dialog";

    WCTrophiesModel trophies;
    trophies.setContext(&context);
    trophies.loadTrophies();
    ASSERT_FALSE(trophies.trophies().isEmpty());
    EXPECT_EQ(trophies.trophies().front().toMap()["trophyFile"], "w1");
}

TEST_F(WorldCupScreens, ADamagedSaveIsReportedOnceAndTheTeamChoiceOpens) {
    WorldCupManager(context).startCup(club(1));
    CupStore(home.path(), kLeaguePhaseCupCode).defaults().setIntegerList(CupStore::kTeams, {1, 2, 3});
    WorldCupManager manager(context);
    EXPECT_FALSE(manager.hasCup());
    EXPECT_FALSE(manager.restoreError().isEmpty());
    EXPECT_TRUE(WorldCupManager(context).restoreError().isEmpty()) << "set aside, so reported once";
}

TEST_F(WorldCupScreens, PrizesAKillKeptBackArePaidOnceWhenTheCupScreenOpens) {
    {
        WorldCupManager manager(context);
        ASSERT_TRUE(manager.startCup(club(7)));
        // The last match is stored, then the run ends before its prizes.
        while (manager.run()->cup().nextMatch())
            manager.run()->cup().recordMyMatch(0, 1, 0, 0, {});
    }
    WorldCupManager reopened(context);
    EXPECT_FALSE(reopened.showWinner()) << "the tile's look at the cup pays nothing";
    reopened.settlePrizes();
    EXPECT_TRUE(reopened.showWinner());
    EXPECT_EQ(reopened.prizePacks().size(), 3);
    WorldCupManager again(context);
    again.settlePrizes();
    EXPECT_FALSE(again.showWinner());
}

TEST_F(WorldCupScreens, TheMatchScreenShowsTheOpponentThenKicksOffTheLiveMatch) {
    auto& manager = *new WorldCupManager(context, &harness.window());
    ASSERT_TRUE(manager.startCup(club(12)));
    ASSERT_TRUE(manager.playNextMatch());
    QQuickItem* view =
        harness.load("WCMatchView", {{"manager", QVariant::fromValue<QObject*>(&manager)}}, "Zorv.Worldcup");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("kickOffButton") && harness.anyItem("kickOffButton")->isVisible(); }));
    test::tapItem(harness.anyItem("kickOffButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.anyItem("changesButton") != nullptr; }));
    EXPECT_TRUE(manager.run()->store().aborted()) << "a kill now counts the match as lost";
    view->setProperty("showSubs", true);
    EXPECT_TRUE(harness.settleUntil([&] { return harness.anyItem("resumeButton") != nullptr; }));
}

// From the tournaments screen's cup tile: a club chosen, its first match kicked off and played
// live to the final whistle, every duel taken by a tap on the goal, and the hub shows the result.
TEST_F(WorldCupScreens, AChosenClubPlaysItsFirstMatchLiveToFullTime) {
    ASSERT_NE(harness.loadInStack("WorldCupEntryView", "Zorv.Worldcup"), nullptr);
    ASSERT_TRUE(harness.tap("cupTile"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("club_0") != nullptr; }));
    ASSERT_TRUE(harness.tap("club_0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("cupHub") && harness.item("playButton"); }));
    EXPECT_EQ(harness.textOf("cupPoints"), QStringLiteral("0 pts · 0 goals"));

    ASSERT_TRUE(harness.tap("playButton"));
    ASSERT_TRUE(
        harness.settleUntil([&] { return harness.item("kickOffButton") && !harness.item("cupHub"); }));
    ASSERT_TRUE(harness.tap("kickOffButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("scoreText") != nullptr; }));
    int duels = 0;
    ASSERT_TRUE(harness.settleUntil(
        [&] {
            if (harness.item("goalPlace_1") && harness.tap("goalPlace_1")) ++duels;
            return harness.item("fullTimeContinue") != nullptr;
        },
        240000));
    const QStringList score = harness.textOf("scoreText").split(':');
    ASSERT_EQ(score.size(), 2) << harness.textOf("scoreText").toStdString();
    const int mine = score[0].toInt(), theirs = score[1].toInt();

    // NEXT brings the hub back with the match counted.
    ASSERT_TRUE(harness.tap("fullTimeContinue"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("cupHub") != nullptr; }));
    const int points = mine > theirs ? 3 : mine == theirs ? 1 : 0;
    // A count of one reads in the singular ("1 pt · 1 goal").
    EXPECT_EQ(harness.textOf("cupPoints"), QStringLiteral("%1 %2 · %3 %4")
                                               .arg(points)
                                               .arg(points == 1 ? "pt" : "pts")
                                               .arg(mine)
                                               .arg(mine == 1 ? "goal" : "goals"))
        << "after " << mine << ":" << theirs << " with " << duels << " duels";
    EXPECT_EQ(WorldCupManager(context).myPlayedMatchCount(), 1);
}

// The hub's line of my points and goals after fixed results, on the hub the cup tile opens: a
// count of one reads in the singular, each count by its own number.
struct HubCountsCase {
    const char* name;
    std::vector<std::pair<int, int>> results; // my goals, theirs
    const char* shown;
    friend void PrintTo(const HubCountsCase& c, std::ostream* os) { *os << c.name; }
};

class WorldCupHubCounts : public WorldCupScreens, public ::testing::WithParamInterface<HubCountsCase> {};

TEST_P(WorldCupHubCounts, TheHubCountsMyPointsAndGoals) {
    {
        WorldCupManager manager(context);
        ASSERT_TRUE(manager.startCup(club(0)));
        for (const auto& [mine, theirs] : GetParam().results)
            manager.run()->playMyMatch(mine, theirs, 0, 0, {}, {});
    }
    ASSERT_NE(harness.loadInStack("WorldCupEntryView", "Zorv.Worldcup"), nullptr);
    ASSERT_TRUE(harness.tap("cupTile"));
    ASSERT_TRUE(
        harness.settleUntil([&] { return harness.item("cupHub") && harness.item("cupHub")->isVisible(); }));
    EXPECT_EQ(harness.textOf("cupPoints").toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Results, WorldCupHubCounts,
                         ::testing::Values(HubCountsCase{"OneDraw", {{1, 1}}, "1 pt · 1 goal"},
                                           HubCountsCase{"TwoDraws", {{1, 1}, {1, 1}}, "2 pts · 2 goals"},
                                           HubCountsCase{"OneWinByOne", {{1, 0}}, "3 pts · 1 goal"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cup's preview: the opponent's eleven, the keeper too, stay clear of LINEUP and PLAY MATCH.
TEST_F(WorldCupScreens, ThePreviewsButtonsCoverNoneOfTheOpponentsEleven) {
    auto& manager = *new WorldCupManager(context, &harness.window());
    ASSERT_TRUE(manager.startCup(club(12)));
    ASSERT_TRUE(manager.playNextMatch());
    harness.load("WCMatchView", {{"manager", QVariant::fromValue<QObject*>(&manager)}}, "Zorv.Worldcup");
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.item("opponentCard_10") && harness.item("kickOffButton"); }));
    for (int i = 0; i < 11; ++i) {
        const auto* card = harness.item(QStringLiteral("opponentCard_%1").arg(i).toLatin1());
        ASSERT_NE(card, nullptr) << i;
        for (const char* button : {"lineupButton", "kickOffButton"})
            EXPECT_FALSE(sceneRect(card).intersects(sceneRect(harness.item(button))))
                << button << " over card " << i;
    }
}

// Over a duel of a live match the substitutions button stays in reach and clear of both players'
// cards, the goal and the compared attribute.
TEST_F(WorldCupScreens, TheSubstitutionsButtonKeepsClearOfTheDuel) {
    auto& manager = *new WorldCupManager(context, &harness.window());
    ASSERT_TRUE(manager.startCup(club(10)));
    auto* match = liveMatch(manager);
    auto& clock = static_cast<matchview::ManualMatchClock&>(match->clock());
    clock.runUntil([&] { return match->finished() || match->showInteractiveAction(); });
    if (!match->showInteractiveAction()) GTEST_SKIP() << "this match has no duel";
    ASSERT_TRUE(match->showChangesButton());
    harness.load("MatchSimulationView", {{"matchObservableObject", QVariant::fromValue<QObject*>(match)}},
                 "Zorv.Matchview");
    ASSERT_TRUE(
        harness.settleUntil([&] { return harness.item("duelCard2") && harness.item("changesButton"); }));
    const QRectF button = sceneRect(harness.item("changesButton"));
    EXPECT_TRUE(QRectF(QPointF(0, 0), harness.window().size()).contains(button));
    for (const char* part : {"duelCard1", "duelCard2", "penaltyGoal", "attributePanel"})
        if (const auto* item = harness.item(part)) {
            EXPECT_FALSE(button.intersects(sceneRect(item))) << part;
        }
}

// The cup tile's line reads against the art behind it: no star of the background is left as
// bright as the text where the text stands.
TEST_F(WorldCupScreens, TheCupTilesLineReadsOverItsArt) {
    ASSERT_NE(harness.load("WorldCupEntryView", {}, "Zorv.Worldcup"), nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("tileSubtitle") != nullptr; }));
    auto* line = harness.item("tileSubtitle");
    const QColor ink = line->property("color").value<QColor>();
    const QRect area = sceneRect(line).toAlignedRect();
    line->setOpacity(0); // what lies behind the text
    harness.settle(300);
    const QImage shot = harness.grab();
    const qreal dpr = shot.devicePixelRatio();
    double worst = 21;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            const QColor behind = shot.pixelColor(QPoint(int(x * dpr), int(y * dpr)));
            worst = std::min(worst, contrastRatio(ink, behind));
        }
    EXPECT_GE(worst, 3.0);
}

// The lineup's picker offers every catalogue card of my club, its women's cards too, which the
// cup's own squad leaves out.
TEST_F(WorldCupScreens, TheLineupPickerOffersEveryCardOfMyClub) {
    const auto* cards = context.catalogue.cards;
    // A club of the cup with a women's card.
    std::int64_t mine = 0;
    for (int position = 0; position < 6 && !mine; ++position)
        for (const auto& card : cards->cards())
            if (!card->male && card->clubId == club(position)) {
                mine = club(position);
                break;
            }
    if (!mine) GTEST_SKIP() << "no club of the cup has a women's card";
    auto& manager = *new WorldCupManager(context, &harness.window());
    ASSERT_TRUE(manager.startCup(mine));
    ASSERT_TRUE(manager.playNextMatch());
    QQuickItem* view =
        harness.load("WCSquadView", {{"manager", QVariant::fromValue<QObject*>(&manager)}}, "Zorv.Worldcup");
    ASSERT_NE(view, nullptr);
    std::set<std::int64_t> offered;
    for (const auto& id : harness.anyItem("lineupField")->property("choosableCardIds").toList())
        offered.insert(id.toLongLong());
    std::set<std::int64_t> expected;
    for (const auto& card : NationCardsPresenter(*cards, mine, false).choosableCards())
        expected.insert(card->id);
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                            [&](std::int64_t id) { return !cards->cardLookup(id)->male; }));
}

// The cup's pitches, the lineup before a match and the substitutions panel during one, lay out
// the eleven of every formation the lineup may take clear of each other: no card, nor its
// position label, drawn over another's.
TEST_F(WorldCupScreens, TheCupsPitchesDrawNoCardOverAnother) {
    auto& manager = *new WorldCupManager(context, &harness.window());
    ASSERT_TRUE(manager.startCup(club(10)));
    ASSERT_TRUE(manager.playNextMatch());
    // Every starter's card once it stands on its place (they fan out from the middle).
    const auto resting = [&] {
        for (int slot = 0; slot < 11; ++slot) {
            const QByteArray name = QStringLiteral("fieldSlot%1").arg(slot).toLatin1();
            // They move together, for 350 ms: once the first has stood longer, the others stand too.
            if (harness.restingCentre([&] { return harness.item(name.constData()); }, slot == 0 ? 450 : 0) ==
                QPoint(-1, -1))
                return false;
        }
        return true;
    };
    QQuickItem* lineup =
        harness.load("WCSquadView", {{"manager", QVariant::fromValue<QObject*>(&manager)}}, "Zorv.Worldcup");
    ASSERT_NE(lineup, nullptr);
    const QStringList formations = manager.lineup()->formations();
    ASSERT_FALSE(formations.isEmpty());
    for (const QString& formation : formations) {
        manager.lineup()->changeFormation(formation);
        ASSERT_TRUE(resting()) << formation.toStdString();
        harness.keepShot(QStringLiteral("cup_lineup_") + formation);
        const QStringList over = test::overlappingPitchCards(lineup);
        EXPECT_TRUE(over.isEmpty()) << "the lineup in " << formation.toStdString() << ":\n"
                                    << over.join('\n').toStdString();
    }
    manager.resetLineup();
    delete lineup;

    auto* match = kickOff(manager);
    match->setPaused(true);
    QQuickItem* subs =
        harness.load("WCFieldSubsView", {{"match", QVariant::fromValue<QObject*>(match)}}, "Zorv.Worldcup");
    ASSERT_NE(subs, nullptr);
    ASSERT_TRUE(resting());
    harness.keepShot(QStringLiteral("cup_subs"));
    const QStringList over = test::overlappingPitchCards(subs);
    EXPECT_TRUE(over.isEmpty()) << "the substitutions panel:\n" << over.join('\n').toStdString();
}

TEST_F(WorldCupScreens, TheLineupStartsAsTheAutomaticPickAndAnInjuredStarterHoldsTheKickOff) {
    auto& manager = *new WorldCupManager(context, &harness.window());
    ASSERT_TRUE(manager.startCup(club(14)));
    // My first match leaves a starter injured for the next two.
    const auto* cards = context.catalogue.cards;
    const std::int64_t mine = manager.run()->cup().myTeamId();
    const std::int64_t hurt = manager.run()->liveSquad(mine)->cardAt(3)->sbCardId();
    auto injury = std::make_shared<match::MatchEvent>(match::MatchEventType::INJURY);
    injury->player = cards->cardLookup(hurt);
    injury->forFirstTeam = true;
    injury->injuryMatches = 2;
    auto minute = std::make_shared<match::OneMatchMinute>(20);
    minute->addEvent(injury);
    manager.run()->playMyMatch(1, 0, 0, 0, {minute}, {});

    ASSERT_TRUE(manager.playNextMatch());
    auto& lineup = *manager.lineup()->squad();
    EXPECT_EQ(lineup.cardWithId(hurt), nullptr) << "the automatic pick leaves him out";
    EXPECT_TRUE(manager.lineupValid());
    EXPECT_EQ(manager.unavailablePlayers().size(), 1);
    EXPECT_EQ(lineup.cardIds(), manager.matchSetup()->simulation->myTeam.squadBuilder->cardIds())
        << "the live match plays the lineup";

    QQuickItem* view =
        harness.load("WCMatchView", {{"manager", QVariant::fromValue<QObject*>(&manager)}}, "Zorv.Worldcup");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("kickOffButton") && harness.anyItem("kickOffButton")->isEnabled(); }));
    test::tapItem(harness.anyItem("lineupButton"));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return harness.anyItem("lineupField") && harness.anyItem("requirement_1"); }));

    // Putting him back in the eleven breaks the healthy rule only, and holds the kick-off.
    ASSERT_TRUE(lineup.setCard(3, *cards->cardLookup(hurt)));
    const auto rows = manager.lineupRequirements();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].toMap()["fulfilled"].toBool());
    EXPECT_TRUE(rows[1].toMap()["fulfilled"].toBool());
    EXPECT_FALSE(manager.lineupValid());
    EXPECT_TRUE(harness.settleUntil([&] { return !harness.anyItem("kickOffButton")->isEnabled(); }));

    test::tapItem(harness.anyItem("autoLineupButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return manager.lineupValid(); }));
    EXPECT_EQ(lineup.cardWithId(hurt), nullptr);

    // On the bench he does not hold the kick-off, and the live match keeps him off the pitch.
    lineup.removeCard(22);
    ASSERT_TRUE(lineup.setCard(22, *cards->cardLookup(hurt)));
    ASSERT_TRUE(manager.kickOff());
    WCFieldSubsModel subs;
    subs.setModel(kickOff(manager));
    EXPECT_FALSE(subs.trySubstitution(22, 3));
    EXPECT_EQ(subs.errorMsg(), base::Localization::text("player_injury_cant_go_pitch"));
    EXPECT_EQ(subs.subs(), 0);
}

} // namespace
} // namespace zorv::worldcup
