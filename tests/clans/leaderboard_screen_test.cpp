// The two clan leaderboard screens load without a QML warning, request when they come on screen
// and show the spinner, the error or the list as their model says.
#include "faketransport.h"
#include "screentest.h"

#include "base/localization.h"
#include "clans/clanleaderboard.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

// One clan's row in the season's answer. Rows differ by rank alone. Scored 40 with a diff of -5
// means 40 - (-5) = 45 conceded, so the screen's goals text for any of them is "(40:45)".
Json entry(std::int64_t rank) {
    return Json{{"clanId", "C"},     {"badge1", "0"},     {"badge2", "0"},    {"badge3", "0"},
                {"kit1", "0"},       {"kit2", "0"},       {"name1", 3},       {"name2", 4},
                {"membersCount", 5}, {"leaderId", "Ann"}, {"upgrade1Lvl", 0}, {"upgrade2Lvl", 0},
                {"upgrade3Lvl", 0},  {"upgrade4Lvl", 0},  {"rank", rank},     {"wins", 12},
                {"scored", 40},      {"diff", -5}};
}

// Ranks run on across pages of ten: page 2 starts at 2 * 10 + 0 + 1 = 21. `clans` may be below
// ten, or 0 for a page past the end. The default 30 seconds remaining is what the screen is
// expected to word as "SOON".
Json seasonAnswer(std::int64_t page, int clans, std::int64_t remaining = 30) {
    Json list = Json::array();
    for (int i = 0; i < clans; ++i)
        list.push_back(entry(page * 10 + i + 1));
    return Json{
        {"res", 0}, {"clans", list}, {"pageNum", page}, {"seasonNum", 3}, {"remainingSeconds", remaining}};
}

class ClanLeaderboardScreens : public test::ScreenTest {
protected:
    // The cloud has to be among the harness's services before a screen loads, since the screens
    // find it there. The members are already built when this body runs, so the pointer is good.
    ClanLeaderboardScreens() { harness.services().put(&cloud); }
    // `cloud` is destroyed before the base class's harness, so the services must let go of it
    // first. The type is spelled out because nullptr gives the template nothing to deduce from.
    ~ClanLeaderboardScreens() override { harness.services().put<ClanCloud>(nullptr); }

    // A missing item counts as not shown. isVisible() takes hidden parents into account, but
    // opacity() is the item's own value, so a parent faded to 0 goes unnoticed here.
    static bool shown(QQuickItem* root, const char* name) {
        QQuickItem* item = test::findItem(root, name);
        return item && item->isVisible() && item->opacity() > 0;
    }
    // A missing item reads as an empty text, so a comparison fails with a message instead of
    // crashing on null.
    static QString textOf(QQuickItem* root, const char* name) {
        QQuickItem* item = test::findItem(root, name);
        return item ? item->property("text").toString() : QString();
    }
    // Review pictures, written only when ZORV_CLAN_SHOTS names a folder.
    void shot(const QString& name) {
        const QString dir = qEnvironmentVariable("ZORV_CLAN_SHOTS");
        // Leaving here also skips the extra settling, so a run without pictures is not slowed by
        // it.
        if (dir.isEmpty()) return;
        harness.settle(400);
        harness.grab().save(dir + "/" + name + ".png");
    }
    // The board's note runs from edge to edge no more: it keeps clear of the screen's sides.
    static void expectNoteClearOfEdges(QQuickItem* view) {
        QQuickItem* note = test::findItem(view, "leaderboardNote");
        // A fatal failure leaves just this helper; the calling test carries on with its next line.
        ASSERT_NE(note, nullptr);
        // The box is in scene coordinates while the limits come from the view's width, so the
        // check relies on the view starting at the scene's left edge. In a view 800 wide the note
        // must lie between 8 and 792.
        const QRectF box = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
        EXPECT_GE(box.left(), 8);
        EXPECT_LE(box.right(), view->width() - 8);
    }
    void expectNoWarnings() {
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
    }

    // Declared before `cloud`, whose initializer reads it; swapped, the cloud would be built from
    // a pointer not yet constructed.
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    // The screens, and the clan objects made under the harness's engine, call the fake.
    ClanCloud cloud{transport};
};

TEST_F(ClanLeaderboardScreens, TheSeasonScreenPagesThroughTheClans) {
    QQuickItem* view = harness.load("ClanLeaderboardView", {}, "Zorv.Clans");
    ASSERT_NE(view, nullptr) << harness.warnings().join("\n").toStdString();
    // The screen's own model, which lives and dies with it.
    auto* model = qobject_cast<ClanLeaderboardObservableObject*>(view->property("model").value<QObject*>());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(transport->sent.size(), 1u) << "one request when it comes on screen";
    // The fake holds the call until answer() is called, so the loading state stays put and can be
    // checked without a race.
    EXPECT_TRUE(shown(view, "leaderboardLoading"));

    struct Case {
        std::int64_t page;
        int rows;
        bool previous, first, next;
    };
    // Previous shows from page 1 and first from page 2. Next depends on the rows: a full page of
    // 10 offers it, while 9 on page 1 and 0 on page 3 hide it.
    for (const auto& c : std::vector<Case>{{0, 10, false, false, true},
                                           {1, 9, true, false, false},
                                           {2, 10, true, true, true},
                                           {3, 0, true, true, false}}) {
        SCOPED_TRACE(c.page);
        // Replies to the newest call in `sent`, then runs whatever timers that queued at once, so
        // no real delay has to pass before the screen is checked.
        transport->answer(seasonAnswer(c.page, c.rows));
        ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "clanLeaderboardInner"); }));
        harness.settle(50);
        EXPECT_EQ(shown(view, "previousPageButton"), c.previous);
        EXPECT_EQ(shown(view, "firstPageButton"), c.first);
        EXPECT_EQ(shown(view, "nextPageButton"), c.next);
        EXPECT_EQ(textOf(view, "remainingTime"), "SOON");
        expectNoteClearOfEdges(view);
        EXPECT_EQ(shown(view, "leaderboardEmpty"), c.rows == 0)
            << "paging past the end keeps the paging row, with the empty text below";
        if (c.rows > 0) {
            EXPECT_TRUE(shown(view, "leaderboardRow"));
            // The second figure is goals conceded, worked out as scored minus diff, not the diff
            // itself.
            EXPECT_EQ(textOf(view, "clanGoals"), "(40:45)");
        }
        shot(QStringLiteral("clan_leaderboard_page%1").arg(c.page));
        // Called on the model rather than by tapping, so the walk goes on from page 1, where the
        // next button is hidden. After the last round it leaves the request that the failure below
        // answers.
        model->nextPage();
    }
    expectNoWarnings();

    // A failed page shows its error, with no way on but back.
    transport->answer(std::nullopt);
    ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "leaderboardError"); }));
    EXPECT_EQ(textOf(view, "leaderboardError"), base::Localization::text("network_error"));
    EXPECT_FALSE(shown(view, "clanLeaderboardInner"));
    expectNoWarnings();
}

TEST_F(ClanLeaderboardScreens, YesterdaysScreenShowsItsListOrItsEmptyText) {
    // The two rounds are a list of one clan and an empty list; `rows` says whether a row or the
    // empty text is expected. These rows carry their place as `pos`, where the season's carry
    // `rank`.
    for (const auto& [top100, rows] : std::vector<std::pair<Json, bool>>{{Json::array({Json{{"name1", 3},
                                                                                            {"name2", 4},
                                                                                            {"badge1", "0"},
                                                                                            {"badge2", "0"},
                                                                                            {"badge3", "0"},
                                                                                            {"wins", 12},
                                                                                            {"scored", 40},
                                                                                            {"diff", 15},
                                                                                            {"pos", 1}}}),
                                                                          true},
                                                                         {Json::array(), false}}) {
        SCOPED_TRACE(rows);
        // The fake keeps answered calls too. Without clearing, the second round would count two
        // and sent[0] would still be the first round's request.
        transport->sent.clear();
        QQuickItem* view = harness.load("ClanTop100YesterdayView", {}, "Zorv.Clans");
        ASSERT_NE(view, nullptr) << harness.warnings().join("\n").toStdString();
        ASSERT_EQ(transport->sent.size(), 1u);
        EXPECT_EQ(transport->sent[0].name, "champGetDailyClansTop100");
        transport->answer(Json{{"ranks", {{"top100", top100}}}});
        ASSERT_TRUE(harness.settleUntil([&] { return shown(view, "clanTop100Inner"); }));
        harness.settle(50);
        // Exactly one of the two may show, so each round also proves that the other is hidden.
        EXPECT_EQ(shown(view, "leaderboardRow"), rows);
        EXPECT_EQ(shown(view, "leaderboardEmpty"), !rows);
        expectNoteClearOfEdges(view);
        shot(rows ? QStringLiteral("clan_top100_yesterday") : QStringLiteral("clan_top100_yesterday_empty"));
        if (rows) {
            EXPECT_EQ(textOf(view, "clanRank"), "1");
            // 40 scored with a diff of 15 leaves 40 - 15 = 25 conceded.
            EXPECT_EQ(textOf(view, "clanGoals"), "(40:25)");
        }
        expectNoWarnings();
    }
}

// The ways in: the weekend league's leaderboards menu opens either screen by its menu id, and the
// clan side menu's league row opens the season's.
TEST_F(ClanLeaderboardScreens, TheLeagueMenuAndTheClanMenuOpenTheLeaderboards) {
    // Removes the folder when the test ends, so it must outlive the last load of the fixture.
    QTemporaryDir dir;
    const QString fixture = dir.filePath("Stack.qml");
    QFile file(fixture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A bare stack whose bottom page is picked by `clanMenu` once the component completes, so the
    // property has to be set as the stack is created. Each menu gets the stack as its
    // `navigation`, which is where the screens it opens are looked for.
    file.write(R"(import QtQuick
import QtQuick.Controls
import Zorv.Weekendleague
import Zorv.Clans
StackView {
    id: stack
    property bool clanMenu: false
    Component {
        id: league
        FutChampionsLeaderboardsView { navigation: stack }
    }
    Component {
        id: clan
        MyClanMenuView { navigation: stack }
    }
    Component.onCompleted: push(clanMenu ? clan : league)
}
)");
    // Closing flushes the buffered text to disk; loading before that could read an incomplete
    // file.
    file.close();

    for (const auto& [tile, screen] : std::vector<std::pair<const char*, const char*>>{
             {"clansSeasonTile", "clanLeaderboardView"}, {"clansYesterdayTile", "clanTop100YesterdayView"}}) {
        SCOPED_TRACE(tile);
        QQuickItem* stack = harness.loadFile(fixture);
        ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
        QQuickItem* button = test::findItem(stack, tile);
        ASSERT_NE(button, nullptr);
        // Emits the tile's signal directly, so this checks what the tile opens and not whether a
        // pointer can reach it.
        QMetaObject::invokeMethod(button, "clicked");
        ASSERT_TRUE(harness.settleUntil([&] {
            auto* top = stack->property("currentItem").value<QQuickItem*>();
            return top && top->objectName() == screen;
        }));
        // The next round starts from a fresh stack with the menu on top, and the screen opened in
        // this one goes away with it.
        delete stack;
    }

    QQuickItem* stack = harness.loadFile(fixture, {{"clanMenu", true}});
    ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(stack, "myClanMenuView") != nullptr; }));
    QQuickItem* row = test::findItem(stack, "sideRow_league");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->opacity(), 1.0) << "the league row is not dimmed";
    // An untyped parameter of a QML function is a QVariant to the meta-object system, so the
    // argument must be passed as one or the method is not found.
    QMetaObject::invokeMethod(test::findItem(stack, "myClanMenuView"), "openRow", Q_ARG(QVariant, "league"));
    ASSERT_TRUE(harness.settleUntil([&] {
        auto* top = stack->property("currentItem").value<QQuickItem*>();
        return top && top->objectName() == "clanLeaderboardView";
    }));
    // Looks at the last call alone because the screens opened in the loop above have left their
    // own requests in `sent`.
    EXPECT_EQ(transport->sent.back().name, "getClanLeaderboardPage");
    expectNoWarnings();
}

} // namespace
