/*
 * Drives a squad builder through its edits and checks slots, card positions, saves and signals.
 * Cards are shared objects, so placing one or changing the formation can change the position its
 * other holders see; a copied eleven has cards of its own. A counting persistor shows which calls
 * save. Calls that break a precondition, such as a slot outside 0 to 22, stop the program, while a
 * refused card only returns false.
 */
#include "cards/carddao.h"
#include "squadtestutil.h"
#include "testsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zorv::squad {
namespace {

using test::card;
using test::CountingPersistor;
using test::f433;
using test::f442;

class SquadBuilderTest : public ::testing::Test {
protected:
    // Declared before squad, whose initializer passes it on; members are built in this order.
    std::shared_ptr<CountingPersistor> persistor = std::make_shared<CountingPersistor>();
    SquadBuilder squad{f433(), true, persistor};
};

TEST_F(SquadBuilderTest, NewSquadIsEmpty) {
    EXPECT_EQ(squad.chosenIndex(), -1);
    EXPECT_EQ(squad.rating(), 0);
    EXPECT_EQ(squad.teamChemistry(), 0);
    EXPECT_TRUE(squad.startersEmpty());
    EXPECT_TRUE(squad.chemistryRows().empty());
    EXPECT_EQ(squad.cardIds(), std::vector<std::int64_t>(23, 0));
    EXPECT_EQ(persistor->saves, 0);
}

TEST_F(SquadBuilderTest, APlayerStandsInOneSlotUnlessFreeMode) {
    ASSERT_TRUE(squad.setCard(1, card({.id = 10, .player = 5})));
    // The card ids differ, 10 and 11, but the player is the same: the rule goes by player, and it
    // covers the bench too.
    EXPECT_FALSE(squad.setCard(12, card({.id = 11, .player = 5})));
    EXPECT_FALSE(squad.hasCardAt(12));
    EXPECT_EQ(persistor->saves, 1); // a refused card saves nothing
    EXPECT_TRUE(squad.setCard(1, card({.id = 11, .player = 5}))) << "same slot, same player: a replacement";
    // Lifts the rule for setCard only; placeCardUnsaved below still refuses the same player.
    squad.setFreeMode(true);
    EXPECT_TRUE(squad.setCard(12, card({.id = 12, .player = 5})));
    EXPECT_FALSE(squad.placeCardUnsaved(13, card({.id = 13, .player = 5}))) << "unsaved placing always tests";
}

TEST_F(SquadBuilderTest, StarterTakesItsSlotPositionOnlyWhenItCanPlayIt) {
    auto cb = card({.id = 1, .position = "CB"});
    // A card that cannot play the slot is still accepted. It keeps its own position, and
    // isInPosition reports the mismatch.
    squad.setCard(6, cb); // slot 6 of 4-3-3 is "LB"
    EXPECT_EQ(cb->position(), "CB");
    EXPECT_FALSE(squad.isInPosition(6));
    auto versatile = card({.id = 2, .position = "CB", .further = {"LB"}});
    squad.setCard(6, versatile);
    EXPECT_EQ(versatile->position(), "LB");
    EXPECT_TRUE(squad.isInPosition(6));
    // The squad card is the same object the caller holds: every holder sees the move.
    EXPECT_EQ(squad.cardAt(6).get(), versatile.get());
}

TEST_F(SquadBuilderTest, ChangeFormationMovesStartersThatCanPlayAndLeavesTheBench) {
    // Both wingers could play elsewhere, so the bench one stays "LW" because of its slot and not
    // for want of another position.
    auto winger = card({.id = 1, .position = "LW", .further = {"ST", "LM"}});
    auto benchWinger = card({.id = 2, .position = "LW", .further = {"LM"}});
    squad.setCard(0, winger);
    squad.setCard(12, benchWinger);
    const int before = persistor->saves;
    squad.changeFormation(f442()); // slot 0 becomes "ST"
    EXPECT_EQ(winger->position(), "ST");
    EXPECT_EQ(benchWinger->position(), "LW");
    EXPECT_EQ(persistor->saves, before + 1);
}

TEST_F(SquadBuilderTest, CopiedElevenNeverMovesTheOriginal) {
    // Every starter can also play "ST", so the card in slot 0 is able to move from "LW" to "ST"
    // when the copy changes to 4-4-2.
    for (int i = 0; i < 11; ++i)
        squad.setCard(i, card({.id = i + 1, .position = f433()->positionName(i), .further = {"ST", "CM"}}));
    auto copy = squad.copyStartingEleven();
    EXPECT_FALSE(copy->useBench());
    copy->changeFormation(f442());
    EXPECT_EQ(squad.cardAt(0)->position(), "LW");
    EXPECT_EQ(copy->cardAt(0)->position(), "ST");
    // All 11 saves come from the setCard calls above: neither making the copy nor changing its
    // formation reaches this squad's persistor.
    EXPECT_EQ(persistor->saves, 11);

    // Copying needs all eleven starters; the stop names the empty slot.
    squad.removeCard(4);
    EXPECT_FATAL_STOP(squad.copyStartingEleven(), "slot 4");
}

TEST_F(SquadBuilderTest, SwapMovesACardToAnEmptyBenchSlot) {
    auto st = card({.id = 1, .position = "ST"});
    squad.setCard(1, st);
    squad.swapCards(1, 15);
    EXPECT_FALSE(squad.hasCardAt(1));
    EXPECT_EQ(squad.cardAt(15).get(), st.get());
    EXPECT_EQ(st->position(), "ST");
    // One save for setCard and one for the swap, although the swap touches two slots.
    EXPECT_EQ(persistor->saves, 2);
}

TEST_F(SquadBuilderTest, EveryEditSavesExactlyOnce) {
    auto spy = QSignalSpy(&squad, &SquadBuilder::cardsChanged);
    struct Step {
        const char* what;
        std::function<void()> edit;
        int saves;
    };
    // The steps run in this order on one squad and build on each other: the swap moves card 1 from
    // slot 0 to slot 3, where removeCard then finds it. setOrRemoveCard with null saves even
    // though slot 2 is already empty.
    const Step steps[] = {
        {"setCard", [&] { squad.setCard(0, card({.id = 1})); }, 1},
        {"placeCardUnsaved", [&] { squad.placeCardUnsaved(1, card({.id = 2})); }, 0},
        {"removeCardUnsaved", [&] { squad.removeCardUnsaved(1); }, 0},
        {"swapCards", [&] { squad.swapCards(0, 3); }, 1},
        {"removeCard", [&] { squad.removeCard(3); }, 1},
        {"setOrRemoveCard", [&] { squad.setOrRemoveCard(2, nullptr); }, 1},
        {"setManager", [&] { squad.setManager(ManagersDao::allManagers().front()); }, 1},
        {"changeFormation", [&] { squad.changeFormation(f442()); }, 1},
        {"clear", [&] { squad.clear(); }, 1},
        {"settings",
         [&] {
             // These three change what the squad shows or has selected, but no save follows.
             squad.setMasks({{1, 2}});
             squad.setStamina({{1, 50}});
             squad.setChosenIndex(3);
         },
         0},
    };
    for (const Step& step : steps) {
        // Taken anew for each step, so a wrong count in one step does not spoil the next.
        const int before = persistor->saves;
        step.edit();
        EXPECT_EQ(persistor->saves - before, step.saves) << step.what;
    }
    EXPECT_FALSE(squad.manager());
    EXPECT_GT(spy.count(), 0);
}

TEST(SquadBuilderDraftTest, ManagerPromptOnTheTwentyThirdSlotOnly) {
    auto squad = SquadBuilder::makeDraftSquad(f433());
    QSignalSpy spy(squad.get(), &SquadBuilder::managerShownChanged);
    // Fills slots 0 to 21, which leaves slot 22 as the last empty one.
    for (int i = 0; i < 22; ++i)
        squad->setCard(i, card({.id = i + 1}));
    EXPECT_FALSE(squad->managerShown());
    squad->setCard(22, card({.id = 23}));
    EXPECT_TRUE(squad->managerShown());
    // Emptying and refilling the last slot must not prompt again, so the signal count stays at 1.
    squad->removeCard(22);
    squad->setCard(22, card({.id = 24}));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(SquadBuilderTest, MasksAreKeyedByInventoryIdElseCardId) {
    squad.setCard(0, card({.id = 500, .inventoryId = 7}));
    squad.setCard(1, card({.id = 501, .player = 9}));
    // Key 7 is the inventory id of the copy in slot 0; key 501 is the card id in slot 1, which has
    // no inventory id.
    squad.replaceMasks({{7, 2}, {501, 4}});
    EXPECT_EQ(squad.maskOfCard(0), 2);
    EXPECT_EQ(squad.maskOfCard(1), 4);
    EXPECT_EQ(squad.maskOfCard(2), std::nullopt);
    squad.replaceMasks({{500, 3}}); // the owned copy is not found under its card id
    EXPECT_EQ(squad.maskOfCard(0), std::nullopt);
    squad.setStamina({{501, 40}});
    EXPECT_EQ(squad.staminaOfCard(1), 40);
    // A card without a stamina entry gives -1, an empty slot 0, so callers can tell the two apart.
    EXPECT_EQ(squad.staminaOfCard(0), -1);
    EXPECT_EQ(squad.staminaOfCard(5), 0);
}

TEST_F(SquadBuilderTest, IdListsHoldZeroForEmptyAndCatalogueSlots) {
    squad.setCard(0, card({.id = 100, .inventoryId = 1}));
    squad.setCard(4, card({.id = 101})); // a catalogue card
    auto inventory = squad.startingInventoryIds();
    EXPECT_EQ(inventory[0], 1);
    // Slot 4 holds a card and slot 5 none, yet both give 0 here; only the card ids below show the
    // difference.
    EXPECT_EQ(inventory[4], 0);
    EXPECT_EQ(inventory[5], 0);
    EXPECT_EQ(squad.startingCardIds()[4], 101);
    // The first argument is an inventory id, the second a card id, and a match on either is
    // enough. The -5 matches nothing.
    EXPECT_TRUE(squad.containsInventoryCard(1, -5));
    EXPECT_TRUE(squad.containsInventoryCard(-5, 101));
    // Unlike startingInventoryIds, this call does not put 0 for a catalogue card: it stops and
    // names card 101.
    EXPECT_FATAL_STOP(squad.allInventoryIds(), "101");
    EXPECT_EQ(squad.cardWithId(101).get(), squad.cardAt(4).get());
}

TEST_F(SquadBuilderTest, ChosenCardCanPlayMarksReachableStarterSlots) {
    // Nothing is chosen yet, so no slot is marked.
    EXPECT_FALSE(squad.chosenCardCanPlay(3));
    squad.setCard(12, card({.id = 1, .position = "CM", .further = {"CDM"}}));
    // The chosen card sits on the bench; what counts is whether it can play the position of the
    // starter slot asked about.
    squad.setChosenIndex(12);
    EXPECT_TRUE(squad.chosenCardCanPlay(3));
    EXPECT_FALSE(squad.chosenCardCanPlay(0));
    EXPECT_FALSE(squad.chosenCardCanPlay(13)) << "bench slots are never marked";
}

TEST(SquadBuilderStaticTest, PositionGroupsAndOrder) {
    EXPECT_EQ(SquadBuilder::positionOrderIndex("CAM"), 6);
    // "CF" has no place in the order and gives -1, which must not be mixed up with the 0 of "GK".
    EXPECT_EQ(SquadBuilder::positionOrderIndex("CF"), -1);
    EXPECT_EQ(SquadBuilder::positionOrderIndex("GK"), 0);
    // The groups overlap: "LW" is a midfielder and a winger at once, so they cannot serve as
    // separate classes.
    EXPECT_TRUE(SquadBuilder::isMidfielder("LW"));
    EXPECT_TRUE(SquadBuilder::isWinger("LW"));
    EXPECT_FALSE(SquadBuilder::isDefender("GK"));
    EXPECT_FALSE(SquadBuilder::isMidfielder("GK"));
    EXPECT_FALSE(SquadBuilder::isAttacker("st")) << "case-sensitive";
}

TEST(SquadBuilderStaticTest, SlotOutsideTheSquadStops) {
    SquadBuilder squad(f433(), true);
    // Valid slots run from 0 to 22, so 23 is the first one past the end.
    EXPECT_FATAL_STOP(squad.setCard(23, card({})), "23");
    EXPECT_FATAL_STOP(squad.cardAt(-1), "-1");
}

TEST(SquadBuilderStaticTest, MakeFromCardIdsSkipsZeroAndUnknownIds) {
    cards::SimpleCardDao dao({test::catalogueCard(5, 80, "LW"), test::catalogueCard(6, 81, "ST")});
    // The place in the list is the slot. The 0 and the unknown 999 leave slots 1 and 2 empty, and
    // card 6 still lands in slot 3 and does not move up.
    auto squad = SquadBuilder::makeFromCardIds(f433(), {5, 0, 999, 6}, dao);
    EXPECT_EQ(squad->cardIds()[0], 5);
    EXPECT_FALSE(squad->hasCardAt(1));
    EXPECT_FALSE(squad->hasCardAt(2));
    EXPECT_EQ(squad->cardIds()[3], 6);
}

} // namespace
} // namespace zorv::squad
