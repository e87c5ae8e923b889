// The career screens over scripted services: the daily tasks from loading to the deck, a chosen
// task's claim, the end-of-day panel, and the skill trees with their buy dialog.
#include "../careerfakes.h"
#include "screentest.h"

#include "art/artpainter.h"
#include "base/random.h"
#include "proplayer/catalogue.h"
#include "proplayer/parttype.h"
#include "proplayer/qml/careerscreens.h"

#include <QQuickItem>

#include <cmath>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using backend::Json;
using test::FakeCloud;
using test::FakeState;

namespace {

// A scripted answer to the daily refresh. `res` 0 stands for an accepted request in these tests,
// `count` is how many tasks are already done, and the remaining time is fixed because no test here
// reads it.
Json refresh(std::int64_t res, std::int64_t count) {
    return Json{{"res", res}, {"count", count}, {"remainingSeconds", 600}};
}

// Each test fills the fakes first, then calls `install()`, then loads a view. The view starts its
// own requests as it loads, so answers scripted after that would come too late.
class CareerScreens : public test::ScreenTest {
protected:
    // The services hold plain pointers to the fixture's members, so a test can go on changing
    // `cloud`, `state` or `table` after this call and the screens work on the changed objects.
    void install() {
        CareerScreenServices s;
        s.cloud = &cloud;
        s.state = &state;
        s.table = &table;
        s.random = &random;
        // Reads `adReady` through `this` at each call, so a test may flip the flag after
        // installing.
        s.rewardedReady = [this] { return adReady; };
        // Grants the reward inside the call itself, so an advert is over by the time the click
        // that started it returns.
        s.showRewarded = [](std::function<void()> reward) { reward(); };
        context = std::make_unique<CareerScreenContext>(std::move(s));
        // The harness gets a raw pointer; ownership stays with `context`, which therefore has to
        // outlive its registration.
        harness.services().put(context.get());
    }
    void TearDown() override {
        test::ScreenTest::TearDown();
        // Empties the harness's entry before the fixture's members are destroyed, so no dangling
        // pointer to the context stays registered.
        harness.services().put<CareerScreenContext>(nullptr);
    }
    // An absent item counts as not visible. In Qt Quick `isVisible()` takes hidden parents into
    // account, but `opacity()` is the item's own value, so a faded-out item needs the second
    // check.
    bool visible(QQuickItem* root, const char* name) {
        auto* item = test::findItem(root, name);
        return item && item->isVisible() && item->opacity() > 0;
    }
    // The pro points the screen's bar shows, or a null string when it shows none.
    QString barPoints(QQuickItem* root) {
        // Looks for the text inside the visible balance, so a hidden bar elsewhere in the tree
        // cannot supply the figure.
        QQuickItem* balance = test::findVisibleItem(root, "pointsBalance");
        QQuickItem* text = balance ? test::findItem(balance, "pointsText") : nullptr;
        return text ? text->property("text").toString() : QString();
    }

    FakeCloud cloud;
    FakeState state;
    MemoryTaskTable table;
    // The fixed seed makes random choices repeat from run to run.
    base::Random random{5};
    bool adReady = true;
    // Declared last, so destroyed first: the fakes and the table it points to are still alive at
    // that moment.
    std::unique_ptr<CareerScreenContext> context;
};

} // namespace

TEST_F(CareerScreens, TheDeckDealsFourCardsAndAChosenTaskIsClaimed) {
    cloud.refreshAnswers = {refresh(0, 0)};
    state.pts = 420;
    install();
    auto* view = harness.load("DailyTasksStartView", {}, "Zorv.Proplayer");
    ASSERT_TRUE(view);
    EXPECT_EQ(barPoints(view), "420") << "the pro points stand in the bar while the tasks load";
    // Cards are numbered from zero, so `taskCard3` is the fourth and its presence means the whole
    // deck has been built.
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "taskCard3") != nullptr; }));
    EXPECT_EQ(barPoints(view), "420") << "and over the deck";
    EXPECT_TRUE(test::findItems(view, "coinBalance", true).isEmpty());
    EXPECT_EQ(table.rows.size(), 4u);
    auto* card = test::findItem(view, "taskCard1");
    ASSERT_TRUE(harness.settleUntil([&] { return card->x() < view->width(); })) << "slid in";
    // The QML function is called by name. Its untyped parameter is a QVariant to Qt's meta-object
    // system, hence the `Q_ARG` type; the 1 picks `taskCard1`.
    QMetaObject::invokeMethod(test::findItem(view, "dailyTasksView"), "tapTaskCard", Q_ARG(QVariant, 1));
    // Choosing drops the other three tasks from the table, 4 rows to 1, so the row at the front is
    // now the chosen task.
    ASSERT_TRUE(harness.settleUntil([&] { return table.rows.size() == 1; }));
    EXPECT_TRUE(harness.settleUntil([&] { return visible(view, "skipButton"); }));
    harness.grab();

    // The task is done: its claim is sent and the card leaves for the next deal.
    table.rows.front().cnt = table.rows.front().total;
    // Scripted before the tap, because the deal that follows the claim asks for a refresh again.
    cloud.refreshAnswers.push_back(refresh(0, 0));
    auto& tasks = *context->tasksState();
    // The stored row and the task held by the tasks state are both raised to their total, so they
    // agree that the task is done when the tap is handled.
    tasks.chosenTask->cnt = tasks.chosenTask->total;
    cloud.claimAnswers = {Json{{"res", 0}, {"count", 1}, {"points", 30}, {"exp", 12}}};
    QMetaObject::invokeMethod(test::findItem(view, "dailyTasksView"), "tapChosenTask");
    // Checked without settling first: the claim goes out within the tap's own call.
    EXPECT_EQ(cloud.claimPayloads.size(), 1u);
    // Waits for both signs of a new deal, since a full table alone would not show that the claimed
    // task was let go.
    EXPECT_TRUE(harness.settleUntil([&] { return table.rows.size() == 4 && !tasks.chosenTask; }));
    EXPECT_EQ(state.exp, 12);
    EXPECT_EQ(barPoints(view), QString::number(state.pts)) << "the bar follows the claimed points";
}

TEST_F(CareerScreens, ThreeTasksDoneShowTheAdvertPanelAndNoNetworkShowsTheError) {
    // With three tasks reported done, the view brings in the end-of-day panel where a count of 0
    // gave the deck.
    cloud.refreshAnswers = {refresh(0, 3)};
    install();
    auto* view = harness.load("DailyTasksStartView", {}, "Zorv.Proplayer");
    ASSERT_TRUE(harness.settleUntil([&] {
        auto* panel = test::findItem(view, "thirdTaskPanel");
        // The panel slides in, so its existence is not enough; it has to have passed the middle of
        // the view.
        return panel && panel->x() < view->width() / 2;
    }));
    // Emits the button's signal directly, which needs no tap position. The fake advert rewards at
    // once, and that reward is what fills the table.
    QMetaObject::invokeMethod(test::findItem(view, "watchAdButton"), "clicked");
    EXPECT_TRUE(harness.settleUntil([&] { return table.rows.size() == 4; })) << "the advert deals a fourth";
    harness.grab();
}

TEST_F(CareerScreens, WithoutAnAnswerTheLoadFailureShows) {
    // No refresh answer is scripted, so the request the view makes on loading gets none.
    install();
    auto* view = harness.load("DailyTasksStartView", {}, "Zorv.Proplayer");
    EXPECT_TRUE(harness.settleUntil([&] { return visible(view, "tasksLoadError"); }));
}

TEST_F(CareerScreens, SkillTreesOpenTheBuyDialogAndAPurchaseEnds) {
    state.exp = 100;
    state.pts = 75;
    cloud.buyAnswers = {Json{{"res", 0}, {"skillPoints", 4}}};
    install();
    auto* view = harness.load("SkillTreeTabsView", {}, "Zorv.Proplayer");
    ASSERT_TRUE(view);
    EXPECT_EQ(barPoints(view), "75") << "the skill trees' bar shows the pro points";
    // Nodes are named `skillNode<tree>_<node>`, with trees counted from 1 and nodes from 0.
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "skillNode1_0") != nullptr; }));
    // The header writes the unspent points on the hexagon picture the drawer shows too.
    QQuickItem* hex = test::findItem(view, "skillPointsHex");
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->property("source").toUrl().toString(), QStringLiteral("image://art/skill_points_hex"));
    // The URL check alone would pass for a name the painter cannot draw, so the name is looked up
    // as well.
    EXPECT_TRUE(art::ArtPainter::knowsName("skill_points_hex"));
    // The arguments are the node's number and then the page counted from zero, so this opens the
    // item `skillNode1_0`.
    QMetaObject::invokeMethod(view, "openNode", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0));
    ASSERT_TRUE(harness.settleUntil([&] { return visible(view, "buySkillBuy"); }));
    harness.grab();
    QMetaObject::invokeMethod(test::findItem(view, "buySkillBuy"), "clicked");
    EXPECT_EQ(cloud.buyCalls, 1);
    EXPECT_EQ(state.nodes.size(), 1u);
    EXPECT_TRUE(harness.settleUntil([&] { return visible(view, "skillTreeToast"); }));
    // The lookup has to come back null: the dialog is gone from the item tree, not merely hidden.
    EXPECT_FALSE(test::findItem(view, "buySkillDialog")) << "the dialog closed";

    // A locked node offers only OK.
    QMetaObject::invokeMethod(view, "openNode", Q_ARG(QVariant, 2), Q_ARG(QVariant, 0));
    // Waiting for the close button first gives the next check its meaning; before the dialog
    // opens, the buy button would be missing anyway.
    ASSERT_TRUE(harness.settleUntil([&] { return visible(view, "buySkillClose"); }));
    EXPECT_FALSE(visible(view, "buySkillBuy"));
}

// The shooting tree with its first path bought up to the archetype capstone (nodes 0, 1, 6, 7 and
// 8): every hexagon and every arrow piece is the art's picture of its name, loaded, the pieces
// between two bought nodes inked green and the others dark grey, each of the four hexagons and of
// the four pieces in both inks found on the page the player turns to.
TEST_F(CareerScreens, TheSkillTreeIsDrawnFromTheArtsHexagonsAndArrows) {
    // The tree's stored id, one more than its page: tab 1 opens `skillTreeView2`.
    constexpr int kShooting = 2;
    for (const std::int64_t node : {0, 1, 6, 7, 8})
        state.nodes.push_back({kShooting, node});
    install();
    auto* view = harness.load("SkillTreeTabsView", {}, "Zorv.Proplayer");
    ASSERT_TRUE(view);
    ASSERT_TRUE(harness.tap("skillTreeTab1"));
    QQuickItem* tree = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] {
        tree = test::findVisibleItem(view, "skillTreeView2");
        // Besides being visible, the page must hold its node 8 and lie within half a pixel of the
        // left edge, which tells a page at rest from one still sliding. `tree` keeps the found
        // page for the rest of the test.
        return tree && test::findItem(tree, "skillNode2_8") && std::abs(test::sceneRect(tree).left()) < 0.5;
    })) << "the shooting page never came to rest on screen";
    // Every picture of the page has come in, whatever the machine's load.
    harness.settleUntil([&] {
        // Status 2 is `Image.Loading` in Qt Quick. A picture that failed to load also ends this
        // wait, and the `showsArtPicture` checks below are what report it.
        for (const char* name : {"skillNodeHex", "skillNodeIcon", "arrowPiece"})
            for (QQuickItem* picture : test::findItems(tree, name))
                if (picture->property("status").toInt() == 2) return false;
        return true;
    });

    harness.keepShot("skill_tree_shooting");
    // The four combinations of bought and archetype, each with the one picture it must show. Node
    // 8, the bought capstone, supplies the third row.
    const struct {
        bool bought;
        bool archetype;
        const char* picture;
    } hexes[] = {{true, false, "skill_tree_hex_on"},
                 {false, false, "skill_tree_hex_off"},
                 {true, true, "skill_tree_hex_on_archetype"},
                 {false, true, "skill_tree_hex_off_archetype"}};
    for (const auto& h : hexes) {
        SCOPED_TRACE(h.picture);
        int cells = 0;
        // Walks the direct children of the tree's content item; the name prefix leaves out those
        // that are not nodes, such as arrows.
        for (QQuickItem* cell : tree->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (!cell->objectName().startsWith("skillNode2_") ||
                cell->property("bought").toBool() != h.bought ||
                cell->property("archetype").toBool() != h.archetype)
                continue;
            ++cells;
            EXPECT_TRUE(test::showsArtPicture(test::findItem(cell, "skillNodeHex"), h.picture))
                << cell->objectName().toStdString();
        }
        // Without this count a combination that matches no cell would pass with nothing checked.
        EXPECT_GT(cells, 0) << "no such node on the tree";
    }

    const auto pieces = test::findItems(tree, "arrowPiece", true);
    for (const char* kind : {"arrow_line_vertical", "arrow_line_horizontal", "arrow_corner", "arrow_end"})
        for (const bool colored : {true, false}) {
            SCOPED_TRACE(std::string(kind) + (colored ? " green" : " grey"));
            // The ink is the end of the picture's URL, so a green piece's source ends in
            // `?tint=08f35c` and a grey one's in `?tint=3f4241`.
            const QString tint = QStringLiteral("?tint=") + (colored ? "08f35c" : "3f4241");
            int found = 0;
            for (QQuickItem* piece : pieces) {
                const QString source = piece->property("source").toString();
                if (test::artNameOf(piece) != kind || !source.endsWith(tint)) continue;
                ++found;
                EXPECT_TRUE(test::showsArtPicture(piece, kind));
            }
            // Four kinds in two inks make eight combinations, and each must occur at least once.
            EXPECT_GT(found, 0) << "no such piece on the tree";
        }
    // The loop above skips a piece whose name is none of the four kinds; this pass takes every
    // piece, so a wrongly named one fails here.
    for (QQuickItem* piece : pieces)
        EXPECT_TRUE(test::showsArtPicture(piece, test::artNameOf(piece)) &&
                    test::artNameOf(piece).startsWith("arrow_"))
            << piece->property("source").toString().toStdString();
}

// A task that pays a part shows the part as the shop does, with the picture of its first look
// (not its catalogue name); a task without a part type shows an empty tile, and a points task the
// points.
TEST_F(CareerScreens, APartRewardShowsThePartsOwnPicture) {
    const auto& parts = ProPlayerPartDao::shared();
    // Builds one table row; a null `partName` leaves both part numbers unset, which makes it a
    // points task.
    const auto task = [&](std::int64_t i, const char* partName) {
        TaskRecord t;
        t.index = i;
        t.code = QStringLiteral("TASK1");
        t.total = 3;
        t.xp = 10;
        t.points = 20;
        t.guid = QStringLiteral("g%1").arg(i);
        if (partName) {
            const auto part = parts.findPartByName(QString::fromLatin1(partName));
            // `EXPECT` and not `ASSERT`, because a fatal assertion returns without a value and
            // this lambda returns a record. The `if` below then guards the null part.
            EXPECT_NE(part, nullptr) << partName;
            if (part) {
                t.partNum = part->index;
                t.partTypeNum = rawValue(part->proPlayerPartType);
            }
        }
        return t;
    };
    // The table already holds four tasks, so the deck shows these instead of dealing new ones, row
    // 0 on `taskCard0` and so on.
    table.rows = {task(0, "BALL7"), task(1, "MALE_SHOES2"), task(2, nullptr), task(3, nullptr)};
    table.rows[3].partNum = 4; // a part without its kind
    cloud.refreshAnswers = {refresh(0, 0)};
    install();
    auto* view = harness.load("DailyTasksStartView", {}, "Zorv.Proplayer");
    ASSERT_TRUE(view);
    ASSERT_TRUE(harness.settleUntil([&] { return test::findItem(view, "taskCard3") != nullptr; }));
    harness.settle(400);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QQuickItem* reward =
            test::findItem(test::findItem(view, QStringLiteral("taskCard%1").arg(i)), "taskPartReward");
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(reward->isVisible());
        QQuickItem* picture = test::findItem(reward, "itemPicture");
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        const QString source = picture->property("source").toUrl().toString();
        // The expected part is resolved from the row's two stored numbers, the same data the card
        // has to work from.
        const auto part = table.rows[size_t(i)].rewardPart();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(source, "image://art/" + part->images.front()) << "the picture of the man's look";
        EXPECT_TRUE(art::ArtPainter::knowsName(part->images.front())) << part->images.front().toStdString();
    }
    QQuickItem* points = test::findItem(test::findItem(view, "taskCard2"), "taskPointsReward");
    ASSERT_NE(points, nullptr);
    EXPECT_TRUE(points->isVisible());
    // Points and experience each stand beside their own picture, on every card.
    for (const char* icon : {"taskPointsIcon", "taskXpIcon"}) {
        QQuickItem* picture = test::findItem(test::findItem(view, "taskCard2"), icon);
        ASSERT_NE(picture, nullptr) << icon;
        EXPECT_TRUE(picture->isVisible()) << icon;
        const QString source = picture->property("source").toUrl().toString();
        ASSERT_TRUE(source.startsWith("image://art/")) << icon;
        EXPECT_TRUE(art::ArtPainter::knowsName(source.mid(12))) << source.toStdString();
    }
    QQuickItem* kindless = test::findItem(test::findItem(view, "taskCard3"), "taskPartReward");
    ASSERT_NE(kindless, nullptr);
    EXPECT_TRUE(kindless->isVisible());
    // The tile itself stays visible while its picture is hidden, so both halves are checked.
    EXPECT_FALSE(test::findItem(kindless, "itemPicture")->isVisible()) << "an empty tile";
}

// A task card's words agree with its goal: one match, one game, one pack; several matches.
TEST(CareerTaskCards, TheTaskTextAgreesWithItsGoal) {
    // Pairs with the same code pin where the wording changes: `TASK12` gives "game" for 1 and
    // "games" for 2. Challenges and tournament matches are checked in the singular, friendly
    // matches in the plural.
    const std::vector<std::tuple<const char*, std::int64_t, QString>> cases{
        {"TASK15", 1, "Win 1 Draft Master match"},  {"TASK15", 3, "Win 3 Draft Master matches"},
        {"TASK6", 1, "Win 1 tournament match"},     {"TASK12", 1, "Win 1 Pack and Play game"},
        {"TASK12", 2, "Win 2 Pack and Play games"}, {"TASK13", 1, "Complete 1 squad building challenge"},
        {"TASK1", 2, "Win 2 friendly matches"},
    };
    for (const auto& [code, total, text] : cases) {
        TaskRecord task;
        task.code = QString::fromLatin1(code);
        task.total = total;
        EXPECT_EQ(DailyTasksModel::cardOf(task, true, false).value("description").toString(), text)
            << code << " " << total;
    }
}
