#pragma once

#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"

#include <QString>

#include <optional>

namespace zorv::proplayer {

// "+ 30 DRI + 10 PAS": the first two bonuses of a part, with the goalkeeper's names in goal.
QString bonusText(const ProPlayerPart& part, bool isGoalkeeper);
// The localisation key of a bonus kind's short name.
QString bonusShortKey(ProPlayerBonusType type, bool isGoalkeeper);

// The career menu's selection and the moves between the avatar and the six inventory slots. At
// most one of a worn kind and a slot is selected; every accepted move ends with no selection and
// has asked for a save.
class MenuSelection {
public:
    enum class Outcome { Nothing, Selected, Moved, WrongKind, InventoryFull };

    MenuSelection(ProPlayer& player, ProPlayerInventory& inventory)
        : m_player(player)
        , m_inventory(inventory) {}

    Outcome tapInventorySlot(int slot);
    Outcome tapPartType(ProPlayerPartType type);
    Outcome applyChosenPart();
    void clearSelection();
    // The selected slot's part, else the catalogue part worn for the selected kind.
    PartPtr getChosenPart() const;
    PartPtr wornPart(ProPlayerPartType type) const;

    std::optional<ProPlayerPartType> chosenPartType() const { return m_chosenType; }
    std::optional<ProPlayerPartType> suggestedPartType() const { return m_suggested; }
    int chosenInventorySlot() const { return m_chosenSlot; }

private:
    void wear(const PartPtr& part);
    ProPlayer& m_player;
    ProPlayerInventory& m_inventory;
    std::optional<ProPlayerPartType> m_chosenType;
    std::optional<ProPlayerPartType> m_suggested;
    int m_chosenSlot = -1;
};

} // namespace zorv::proplayer
