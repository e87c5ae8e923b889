/*
 * Runs the evolution planner, its card selector and its saved plans screen through a QML stack
 * loaded from a fixture file. The stack's currentItem tells which screen is on top, and the
 * planner's model is read directly to confirm what the screen shows. The main path is choosing a
 * card, adding an evolution, saving, then reopening the plan from the saved list. The fixture
 * first picks a shipped card that group 1 accepts.
 */
#include "screentest.h"

#include "cards/carddao.h"
#include "cardviews/cardsource.h"
#include "evolutions/evolutionsruntime.h"
#include "evolutions/planedevolutionsdao.h"
#include "evolutions/qml/evolutionplannermodels.h"
#include "testsupport.h"

#include <QQuickItem>

using namespace zorv;
using namespace zorv::evolutions;

namespace {

// Absent, hidden and fully transparent items all count as not shown, so a false result does not
// prove that the item exists. isVisible also takes hidden ancestors into account, while opacity is
// the item's own.
bool shown(QQuickItem* root, const char* name) {
    auto* item = root->findChild<QQuickItem*>(name);
    return item && item->isVisible() && item->opacity() > 0;
}

// The planner over the shipped catalogue, on a fresh database.
class PlannerScreens : public zorv::test::ScreenTest {
protected:
    void SetUp() override {
        // Both club callbacks are left empty, because these tests take their cards from the
        // shipped catalogue and not from an inventory.
        runtime = EvolutionsRuntime(&manager, {}, {});
        harness.services().put(&runtime);
        // A shipped outfield card that group 1 (any card up to 82) accepts.
        for (const auto& card : cardviews::CardSource::unwired().catalogue().cardDao->cards())
            if (!card->isGoalkeeper() && card->overall <= 80 && card->overall >= 70) {
                cardId = card->id;
                break;
            }
        // An id of 0 means that no shipped card matched. A fatal failure in SetUp makes GoogleTest
        // skip the test body, while TearDown still runs.
        ASSERT_NE(cardId, 0);
    }
    void TearDown() override {
        harness.services().put<EvolutionsRuntime>(nullptr);
        ScreenTest::TearDown();
    }
    zorv::test::TempHome home;
    EvolutionsManager manager;
    EvolutionsRuntime runtime;
    qint64 cardId = 0;
};

TEST_F(PlannerScreens, PlanSaveAndReopen) {
    QQuickItem* stack = harness.loadFile(zorv::test::fixturesDir() + "/evolutions/planner_stack.qml");
    ASSERT_NE(stack, nullptr);
    harness.settle();
    auto* planner = stack->property("currentItem").value<QQuickItem*>();
    ASSERT_NE(planner, nullptr);
    auto* model = planner->findChild<EvoPlannerModel*>();
    ASSERT_NE(model, nullptr);

    // No card: the outline invites a choice; no save, no chain, no grid.
    EXPECT_TRUE(shown(planner, "chooseHint"));
    EXPECT_FALSE(shown(planner, "saveButton"));
    EXPECT_TRUE(shown(planner, "noUsedEvolutions"));
    EXPECT_FALSE(shown(planner, "eligibleGrid"));
    // Before a card is chosen the screen must not claim that nothing is eligible; that message is
    // separate from the hint to choose.
    EXPECT_FALSE(shown(planner, "noEligibleEvolutions"));
    // The selector leaves the goalkeepers out.
    const auto excluded = model->excludedCardIds();
    ASSERT_FALSE(excluded.isEmpty());
    // The model itself turns down an excluded id, so the rule holds even when the call does not
    // come through the selector.
    EXPECT_FALSE(model->chooseCard(excluded.front().toLongLong()));

    ASSERT_TRUE(model->chooseCard(cardId));
    harness.settle();
    EXPECT_TRUE(shown(planner, "chosenCard"));
    EXPECT_TRUE(shown(planner, "eligibleGrid"));
    // A card alone is not a plan yet: saving becomes possible only once the chain holds an
    // evolution.
    EXPECT_FALSE(shown(planner, "saveButton"));
    ASSERT_TRUE(model->addEvolution(1));
    harness.settle();
    EXPECT_TRUE(shown(planner, "saveButton"));
    EXPECT_TRUE(shown(planner, "plannedList"));
    for (const auto& entry : model->eligible()) // what the grid offers next never repeats the chain
        EXPECT_NE(entry.toMap().value("groupId").toLongLong(), 1);

    QMetaObject::invokeMethod(planner, "savePlan");
    // The second save has the same card and chain, and is kept as a plan of its own; the count of
    // two further down relies on this.
    QMetaObject::invokeMethod(planner, "savePlan");
    harness.settle(700);
    EXPECT_TRUE(planner->property("showSavedPopup").toBool());
    // Emptying the planner ensures that the card and chain seen at the end come from the saved
    // plan and not from what was left on screen.
    model->resetCard();
    harness.settle();
    EXPECT_TRUE(shown(planner, "chooseHint"));

    // The saved plans: two of them; deleting one in bin mode keeps the screen, a tap in normal
    // mode closes it and the planner shows that plan.
    QMetaObject::invokeMethod(planner, "openSaved");
    harness.settle(700);
    auto* saved = stack->property("currentItem").value<QQuickItem*>();
    ASSERT_NE(saved, planner);
    auto* plans = saved->findChild<EvoPlansModel*>();
    ASSERT_NE(plans, nullptr);
    ASSERT_EQ(plans->count(), 2);
    saved->setProperty("trashTicked", true);
    // One handler serves both modes, and trashTicked decides whether a tap deletes or opens. The
    // plan is passed as a QVariant because the QML function takes an untyped argument.
    QMetaObject::invokeMethod(saved, "planTapped", Q_ARG(QVariant, plans->plans().front()));
    harness.settle();
    EXPECT_EQ(plans->count(), 1);
    EXPECT_EQ(stack->property("currentItem").value<QQuickItem*>(), saved);
    saved->setProperty("trashTicked", false);
    // The list is fetched again, since the plan that used to be in front has just been deleted.
    QMetaObject::invokeMethod(saved, "planTapped", Q_ARG(QVariant, plans->plans().front()));
    harness.settle(700);
    EXPECT_EQ(stack->property("currentItem").value<QQuickItem*>(), planner);
    EXPECT_TRUE(model->hasCard());
    EXPECT_EQ(model->usedEvoIds(), (QVariantList{qint64(1)}));
    EXPECT_TRUE(shown(planner, "saveButton"));
}

// The selector is the card browser without goalkeepers; a tap there chooses the card and closes it.
TEST_F(PlannerScreens, ChoosingFromTheSelector) {
    QQuickItem* stack = harness.loadFile(zorv::test::fixturesDir() + "/evolutions/planner_stack.qml");
    ASSERT_NE(stack, nullptr);
    harness.settle();
    auto* planner = stack->property("currentItem").value<QQuickItem*>();
    auto* model = planner->findChild<EvoPlannerModel*>();
    QMetaObject::invokeMethod(planner, "openSelector");
    harness.settle(700);
    auto* selector = stack->property("currentItem").value<QQuickItem*>();
    ASSERT_NE(selector, planner);
    EXPECT_EQ(selector->objectName(), "allCardsView");
    // The argument 0 is the position of the card in the browser, not a card id.
    QMetaObject::invokeMethod(selector, "tapCard", Q_ARG(QVariant, 0));
    harness.settle(700);
    EXPECT_EQ(stack->property("currentItem").value<QQuickItem*>(), planner);
    ASSERT_TRUE(model->hasCard());
    EXPECT_FALSE(model->planner().chosenCard()->catalogueCard().isGoalkeeper());
    // A newly chosen card starts with an empty chain.
    EXPECT_TRUE(model->usedEvoIds().isEmpty());
}

TEST_F(PlannerScreens, SavedPlansScreenEmptyAndCells) {
    QQuickItem* view = harness.load("MyPlannedEvosCardsViews", {}, "Zorv.Evolutions");
    ASSERT_NE(view, nullptr);
    harness.settle();
    EXPECT_TRUE(shown(view, "noPlans"));
    // These types are loaded with no initial properties, so they have to build without a plan or
    // card being set.
    for (const char* type :
         {"TrashEvolutionButton", "OnePlannedEvoCellView", "EligibleEvoCardView", "EvoCardView"})
        EXPECT_NE(harness.load(type, {}, "Zorv.Evolutions"), nullptr) << type;
    harness.settle();
}

} // namespace
