/*
 * Drives the evolution views of the "Zorv.Evolutions" QML module against a small club held in
 * memory. The fixture places a runtime in the harness's services before a view is loaded, and the
 * runtime reads the club through two callbacks. The tests then act through taps, typed keys,
 * properties or invoked model methods, let the harness settle, and read the result back from the
 * view or its model. Expected group counts depend on the built-in catalogue, so adding or removing
 * a group there changes the numbers here.
 */
#include "screentest.h"

#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionsruntime.h"
#include "evolutions/qml/evolutionmodels.h"
#include "testsupport.h"

#include "../evofixture.h"

#include <QFont>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

#include <map>
#include <string>

using namespace zorv;
using namespace zorv::evolutions;

namespace {

// A club of two cards over the built-in catalogue.
class EvolutionScreens : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        // The map key equals the inventory id given to the card, so looking up id 1 finds the card
        // whose catalogue id is 100. With overalls of 80 and 70, both cards fit under group 1's
        // limit of 82.
        club[1] = evolutions::test::owned(evolutions::test::card(100, 80, "ST"), 1);
        club[2] = evolutions::test::owned(evolutions::test::card(101, 70, "CB"), 2);
        // Assigning into the member keeps the address handed to the services below stable. The
        // callbacks capture the fixture and read the map when called. The count check matters
        // because operator[] alone would insert an empty entry for an unknown id, which the second
        // callback would then list as a card.
        runtime = EvolutionsRuntime(
            &manager, [this](std::int64_t id) { return club.count(id) ? club[id] : nullptr; },
            [this] {
                std::vector<packs::InventoryCardPtr> out;
                for (auto& [id, c] : club)
                    out.push_back(c);
                return out;
            });
        harness.services().put(&runtime);
    }
    void TearDown() override {
        // The harness belongs to the base class and outlives this fixture's members, so the
        // pointer is withdrawn while the runtime still exists. The template argument is spelled
        // out because nullptr carries no type to deduce.
        harness.services().put<EvolutionsRuntime>(nullptr);
        ScreenTest::TearDown();
    }
    // Members are built in this order and destroyed in reverse, so the temporary home exists
    // before the manager and runtime and goes after them.
    zorv::test::TempHome home;
    EvolutionsManager manager;
    EvolutionsRuntime runtime;
    std::map<std::int64_t, std::shared_ptr<packs::InventoryCard>> club;
};

TEST_F(EvolutionScreens, GroupsListShowsAndSearches) {
    QQuickItem* view = harness.load("EvolutionGroupsView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    harness.settle();
    EXPECT_EQ(view->property("groupCount").toInt(), 243); // the camp groups have their own screen
    view->setProperty("searchText", "free-kick");
    EXPECT_EQ(view->property("groupCount").toInt(), 1);
}

// A search typed in the list is there again, and filters the list, when the list is left and
// opened again while the game runs.
TEST_F(EvolutionScreens, TheSearchIsKeptWhenTheListIsOpenedAgain) {
    QQuickItem* view = harness.load("EvolutionGroupsView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    harness.settle();
    QQuickItem* field = harness.item("evoSearch");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(harness.tap("evoSearch"));
    // The keys go to the window rather than to the field, so the tap above has to give the field
    // focus first.
    for (const char c : std::string("free-kick"))
        QTest::keyClick(&harness.window(), c);
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("groupCount").toInt() == 1; }));
    // Destroying the view shows that the search is kept outside it: the next instance starts from
    // fresh QML objects. The field pointer must not be used after this, so the field is looked up
    // again by name.
    delete view;

    view = harness.load("EvolutionGroupsView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("groupCount").toInt() == 1; }))
        << view->property("groupCount").toInt();
    EXPECT_EQ(harness.textOf("evoSearch"), "free-kick");
    // Cleared again, the next opening lists every group.
    QQmlProperty::write(harness.item("evoSearch"), "text", QString());
    // Writing the text from code does not emit textEdited, which Qt Quick reserves for user edits.
    // Without invoking it by hand, the view's edit handler would not run and the old search would
    // be kept.
    QMetaObject::invokeMethod(harness.item("evoSearch"), "textEdited");
    delete view;
    view = harness.load("EvolutionGroupsView", {}, "Zorv.Evolutions");
    harness.settle();
    EXPECT_EQ(view->property("groupCount").toInt(), 243);
}

// The search field's clear button empties the search and the one kept for the run; the list
// shows its scroll bar; a tile's title and state stand at the sizes of the tile's fractions.
TEST_F(EvolutionScreens, TheGroupsSearchClearsAndTheTilesReadAtTheirSizes) {
    QQuickItem* view = harness.load("EvolutionGroupsView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    harness.settle();
    // The lookup gives null while the search is empty, so the button has to be absent by name here
    // and again after clearing.
    EXPECT_EQ(harness.item("searchClear"), nullptr) << "nothing to clear yet";
    ASSERT_TRUE(harness.tap("evoSearch"));
    for (const char c : std::string("free-kick"))
        QTest::keyClick(&harness.window(), c);
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("groupCount").toInt() == 1; }));
    ASSERT_TRUE(harness.tap("searchClear"));
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("groupCount").toInt() == 243; }));
    EXPECT_EQ(harness.textOf("evoSearch"), "");
    EXPECT_EQ(harness.item("searchClear"), nullptr);
    QQuickItem* bar = zorv::test::findItem(view, "evoGroupScrollBar");
    ASSERT_NE(bar, nullptr) << "the list shows where it stands";
    EXPECT_GT(bar->height(), 0);
    // A scroll bar's size is the visible share of the content, so 1 would mean that everything
    // fits.
    EXPECT_LT(bar->property("size").toReal(), 1) << "over a list longer than the screen";

    QQuickItem* title = harness.item("tileTitle");
    QQuickItem* state = harness.item("tileState");
    ASSERT_TRUE(title && state);
    // The title's direct parent is taken as the tile, so wrapping the title in another item would
    // change the reference for both checks. A tile 200 high and 150 wide expects a title of 30
    // pixels and a state of 12, give or take one.
    QQuickItem* tile = title->parentItem();
    EXPECT_NEAR(title->property("font").value<QFont>().pixelSize(), 0.15 * tile->height(), 1);
    EXPECT_NEAR(state->property("font").value<QFont>().pixelSize(), 0.08 * tile->width(), 1);
    delete view;

    // Cleared, the next opening lists every group again.
    view = harness.load("EvolutionGroupsView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    harness.settle();
    EXPECT_EQ(view->property("groupCount").toInt(), 243);
}

// A level's row heads with "LEVEL n" at a quarter of its height.
TEST_F(EvolutionScreens, TheLevelHeadingIsAQuarterOfItsRow) {
    QQuickItem* view = harness.load("EvolutionLevelsView", {{"groupId", 1}}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    harness.settle();
    QQuickItem* heading = harness.item("levelHeading");
    ASSERT_NE(heading, nullptr);
    QQuickItem* cell = heading;
    // A type defined in QML reports a class name with a generated suffix, so only the start is
    // compared. The walk ends on null if no ancestor matches, which the assertion below catches.
    while (cell && !QString::fromLatin1(cell->metaObject()->className()).startsWith("EvolutionLevelCellView"))
        cell = cell->parentItem();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(heading->property("text").toString(), "LEVEL 1");
    EXPECT_NEAR(heading->height(), cell->height() * 0.25, 1);
    EXPECT_NEAR(heading->property("font").value<QFont>().pixelSize(), cell->height() * 0.25, 1);
}

TEST_F(EvolutionScreens, LevelsScreenStartsAndClaims) {
    // Group 1 takes any card up to 82 and asks for friendly matches.
    QQuickItem* view = harness.load("EvolutionLevelsView", {{"groupId", 1}}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    harness.settle();
    QObject* model = view->findChild<EvolutionLevelsModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->property("candidates").toList().size(), 2);
    bool started = false;
    // The argument is the inventory id, not the catalogue id 100. If the method cannot be invoked,
    // the flag stays false and the assertion stops the test.
    QMetaObject::invokeMethod(model, "start", Q_RETURN_ARG(bool, started), Q_ARG(qint64, 1));
    ASSERT_TRUE(started);
    EXPECT_EQ(model->property("state").toInt(), 1);

    EvolutionsProgressDao dao;
    dao.addTaskProgress(1, 50, 0);
    dao.addTaskProgress(1, 50, 1);
    // The progress above was written through a separate DAO object, so the model is told to read
    // again before its state is expected to move from 1 to 2.
    QMetaObject::invokeMethod(model, "refresh");
    EXPECT_EQ(model->property("state").toInt(), 2);
    harness.settle();
    EXPECT_TRUE(view->findChild<QQuickItem*>("evoClaim")->isVisible());
    bool claimed = false;
    QMetaObject::invokeMethod(model, "claim", Q_RETURN_ARG(bool, claimed));
    ASSERT_TRUE(claimed);
    harness.settle();
    // The test never writes to the map after setup, so a higher overall here means the claim
    // changed the shared card object itself and not a copy.
    EXPECT_GT(club[1]->getOverall(), 80);
    EXPECT_EQ(view->property("walkoutCard").toMap().value("overall").toLongLong(), club[1]->getOverall())
        << "the walkout is handed the evolved card";
}

TEST_F(EvolutionScreens, CampGroupsLoad) {
    QQuickItem* view = harness.load("EvolutionGroupsView", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    QObject* model = view->findChild<EvolutionGroupsModel*>();
    ASSERT_NE(model, nullptr);
    // The same view serves both lists: this switch on its model replaces the regular groups with
    // the 19 camp groups.
    model->setProperty("trainingCamp", true);
    harness.settle();
    EXPECT_EQ(view->property("groupCount").toInt(), 19);
    QQuickItem* levels = harness.load("EvolutionLevelsView", {{"groupId", 917}}, "Zorv.Evolutions");
    ASSERT_NE(levels, nullptr);
    harness.settle();
}

} // namespace
