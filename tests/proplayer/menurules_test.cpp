/*
 * Drives the pro menu's selection rules without any screen: MenuSelection works on a player and an
 * inventory given to it, and taps change both in place. A first tap selects a slot or a worn kind,
 * and a second tap or the apply button moves, swaps, deselects or refuses. The table test replays
 * tap sequences and compares the outcome, the worn parts, the slots and the remaining selection.
 * Smaller tests cover colours, a full inventory and the bonus text.
 */
#include "base/localization.h"
#include "proplayer/catalogue.h"
#include "proplayer/menurules.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using T = ProPlayerPartType;
using O = MenuSelection::Outcome;

namespace {

// A name missing from the catalogue fails the test but does not stop it; the null part is still
// returned.
PartPtr part(const char* name) {
    auto p = ProPlayerPartDao::shared().findPartByName(name);
    EXPECT_TRUE(p) << name;
    return p;
}

// One tap is a slot number 0..5, or a worn kind; "apply" is the put-on / take-off button.
struct Tap {
    // Decides which field counts: slot is read for Slot and type for Worn. The helpers below fill
    // the unused one with a placeholder.
    enum Kind { Slot, Worn, Apply } kind;
    int slot = 0;
    T type = T::BALL;
};
Tap slot(int s) {
    return {Tap::Slot, s, T::BALL};
}
Tap worn(T t) {
    return {Tap::Worn, 0, t};
}
Tap apply() {
    return {Tap::Apply, 0, T::BALL};
}

struct Case {
    const char* what;
    std::vector<Tap> taps;
    // Outcome of the last tap only; earlier taps just set up the selection.
    O lastOutcome;
    // After the taps: what is worn as jersey and shorts, and what slots 0, 3 and 5 hold ("" empty).
    const char* jersey;
    // Empty when the kind is not worn at all, as after taking the shorts off.
    const char* shorts;
    // Only slots 0, 3 and 5 are compared. A jersey taken off with apply goes to slot 1, the first
    // free one, so these three stay as they were.
    std::array<const char*, 3> slots035;
    // -1 when no slot is selected. After a refused move from a slot the slot stays selected, so
    // the player can try another target.
    int chosenSlot;
};

TEST(ProMenuMoves, TapsMoveThePartsAsOneTable) {
    // Start: the default kit worn; slot 0 a jersey, slot 3 shorts, the rest empty.
    const std::vector<Case> cases = {
        {"nothing selected, empty slot",
         {slot(1)},
         O::Nothing,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"JERSEY_1", "SHORTS_5", ""},
         -1},
        {"select a slot",
         {slot(0)},
         O::Selected,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"JERSEY_1", "SHORTS_5", ""},
         0},
        {"the same slot again deselects",
         {slot(3), slot(3)},
         O::Selected,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"JERSEY_1", "SHORTS_5", ""},
         -1},
        {"slot to empty slot moves",
         {slot(3), slot(5)},
         O::Moved,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"JERSEY_1", "", "SHORTS_5"},
         -1},
        {"slot to filled slot swaps",
         {slot(0), slot(3)},
         O::Moved,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"SHORTS_5", "JERSEY_1", ""},
         -1},
        {"slot onto its kind puts on",
         {slot(0), worn(T::JERSEY)},
         O::Moved,
         "JERSEY_1",
         "MALE_SHORTS",
         {"MALE_JERSEY", "SHORTS_5", ""},
         -1},
        {"slot onto another kind refused",
         {slot(0), worn(T::SHORTS)},
         O::WrongKind,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"JERSEY_1", "SHORTS_5", ""},
         0},
        {"worn into an empty slot takes off",
         {worn(T::SHORTS), slot(5)},
         O::Moved,
         "MALE_JERSEY",
         "",
         {"JERSEY_1", "SHORTS_5", "MALE_SHORTS"},
         -1},
        {"worn onto its kind in a slot swaps",
         {worn(T::SHORTS), slot(3)},
         O::Moved,
         "MALE_JERSEY",
         "SHORTS_5",
         {"JERSEY_1", "MALE_SHORTS", ""},
         -1},
        {"worn onto another kind refused",
         {worn(T::JERSEY), slot(3)},
         O::WrongKind,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"JERSEY_1", "SHORTS_5", ""},
         -1},
        {"apply takes off into the first free slot",
         {worn(T::JERSEY), apply()},
         O::Moved,
         "",
         "MALE_SHORTS",
         {"JERSEY_1", "SHORTS_5", ""},
         -1},
        {"apply puts a slot's part on",
         {slot(3), apply()},
         O::Moved,
         "MALE_JERSEY",
         "SHORTS_5",
         {"JERSEY_1", "MALE_SHORTS", ""},
         -1},
        {"the same worn kind twice deselects",
         {worn(T::JERSEY), worn(T::JERSEY)},
         O::Selected,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"JERSEY_1", "SHORTS_5", ""},
         -1},
        {"a kind not worn ignores the tap",
         {worn(T::GLOVES)},
         O::Nothing,
         "MALE_JERSEY",
         "MALE_SHORTS",
         {"JERSEY_1", "SHORTS_5", ""},
         -1},
    };
    // Every case gets its own player and inventory, because the taps of the previous one have
    // rearranged theirs.
    for (const auto& c : cases) {
        auto player = ProPlayer::makeDefault(true);
        ProPlayerInventory inventory;
        inventory.setSlot(part("JERSEY_1"), 0);
        inventory.setSlot(part("SHORTS_5"), 3);
        MenuSelection menu(*player, inventory);
        O last = O::Nothing;
        // Replays the taps in order on one menu, since the meaning of a tap depends on what the
        // earlier ones selected. Two taps on slot 3 select and then deselect it, and both answer
        // Selected.
        for (const auto& tap : c.taps)
            last = tap.kind == Tap::Slot   ? menu.tapInventorySlot(tap.slot)
                   : tap.kind == Tap::Worn ? menu.tapPartType(tap.type)
                                           : menu.applyChosenPart();
        EXPECT_EQ(last, c.lastOutcome) << c.what;
        // A kind without an entry in the worn map reads as an empty name, which matches the "" in
        // the table.
        const auto wornName = [&](T t) {
            const auto it = player->proPlayerPartsOnMyPlayer.find(t);
            return it == player->proPlayerPartsOnMyPlayer.end() ? QString() : it->second->proPlayerPartName;
        };
        EXPECT_EQ(wornName(T::JERSEY), c.jersey) << c.what;
        EXPECT_EQ(wornName(T::SHORTS), c.shorts) << c.what;
        const auto slotName = [&](int s) {
            // Read from the inventory handed to the menu, which shows that the move reached the
            // caller's object.
            const auto& p = inventory.getParts()[static_cast<std::size_t>(s)];
            return p ? p->name : QString();
        };
        EXPECT_EQ(slotName(0), c.slots035[0]) << c.what;
        EXPECT_EQ(slotName(3), c.slots035[1]) << c.what;
        EXPECT_EQ(slotName(5), c.slots035[2]) << c.what;
        EXPECT_EQ(menu.chosenInventorySlot(), c.chosenSlot) << c.what;
        // A finished move must clear the whole selection, the suggested kind included; otherwise
        // the next tap would be taken as the second half of another move.
        if (c.lastOutcome == O::Moved) {
            EXPECT_FALSE(menu.chosenPartType()) << c.what;
            EXPECT_FALSE(menu.suggestedPartType()) << c.what;
        }
    }
}

// Slot 2 is used here so that the chosen part comes from the tapped slot and not simply from the
// first one.
TEST(ProMenuMoves, APartPutOnIsWornWithoutColoursAndSelectingASlotSuggestsItsKind) {
    auto player = ProPlayer::makeDefault(true);
    ProPlayerInventory inventory;
    inventory.setSlot(part("JERSEY_1"), 2);
    MenuSelection menu(*player, inventory);
    menu.tapInventorySlot(2);
    // Selecting a stored part points to the kind it can be worn as, which is where the next tap
    // should go.
    EXPECT_EQ(menu.suggestedPartType(), T::JERSEY);
    EXPECT_EQ(menu.getChosenPart()->name, "JERSEY_1");
    menu.tapPartType(T::JERSEY);
    // The jersey put on starts with no colours of its own, and takes none over from the default
    // jersey it replaces.
    EXPECT_TRUE(player->proPlayerPartsOnMyPlayer.at(T::JERSEY)->colors.empty());
}

TEST(ProMenuMoves, TakingOffWithAFullInventoryIsRefused) {
    auto player = ProPlayer::makeDefault(true);
    ProPlayerInventory inventory;
    // One part may fill several slots, so six copies of the same socks are enough to leave no
    // room.
    for (int s = 0; s < ProPlayerInventory::kSlotCount; ++s)
        inventory.setSlot(part("SOCKS_32"), s);
    MenuSelection menu(*player, inventory);
    menu.tapPartType(T::BALL);
    // Taking off needs a free slot, so the ball stays worn and no part is lost.
    EXPECT_EQ(menu.applyChosenPart(), O::InventoryFull);
    EXPECT_EQ(player->proPlayerPartsOnMyPlayer.at(T::BALL)->proPlayerPartName, "BALL1");
    EXPECT_EQ(menu.chosenPartType(), T::BALL); // the selection stays
}

TEST(ProBonusText, FirstTwoBonusesWithTheGoalkeepersNames) {
    ProPlayerPart p;
    // A part without bonuses gives an empty text.
    EXPECT_EQ(bonusText(p, false), "");
    p.bonuses = std::vector<ProPlayerBonus>{{ProPlayerBonusType::DRI_REF, 30}};
    // The same bonus type reads "dri" for an outfield player and "ref" for a goalkeeper; the flag
    // picks the name.
    EXPECT_EQ(bonusText(p, false), "+ 30 " + base::Localization::text("dri").toUpper());
    p.bonuses->push_back({ProPlayerBonusType::PAS_KIC, 10});
    // A third bonus is added only to show that it is left out of the text.
    p.bonuses->push_back({ProPlayerBonusType::PHY_POS, 5});
    // Both bonuses are joined by a space in their stored order, and the whole text is in capitals.
    EXPECT_EQ(
        bonusText(p, true),
        ("+ 30 " + base::Localization::text("ref") + " + 10 " + base::Localization::text("kic")).toUpper());
}

} // namespace
