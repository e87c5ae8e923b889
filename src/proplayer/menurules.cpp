/*
 * Turns taps in the career menu into moves of parts between the avatar and the inventory slots,
 * and formats a part's bonuses as text. A tap either records a selection or completes a move
 * against the earlier one, so m_chosenType and m_chosenSlot decide what the same call does. Player
 * and inventory are held by reference and changed in place.
 */
#include "proplayer/menurules.h"

#include "base/localization.h"
#include "proplayer/catalogue.h"

namespace zorv::proplayer {

QString bonusShortKey(ProPlayerBonusType type, bool isGoalkeeper) {
    // Both tables follow the order of ProPlayerBonusType: DRI_REF is 3 and gives "dri" outfield
    // and "ref" in goal. Reordering the enum means reordering both.
    static const char* outfield[] = {"pac", "sho", "pas", "dri", "def", "phy"};
    static const char* keeper[] = {"div", "han", "kic", "ref", "spe", "pos"};
    const auto i = static_cast<std::size_t>(type);
    return QString::fromLatin1(isGoalkeeper ? keeper[i] : outfield[i]);
}

QString bonusText(const ProPlayerPart& part, bool isGoalkeeper) {
    if (!part.bonuses || part.bonuses->empty()) return {};
    const auto one = [&](const ProPlayerBonus& b) {
        return QString::number(b.points) + QLatin1Char(' ') +
               base::Localization::text(bonusShortKey(b.type, isGoalkeeper)).toUpper();
    };
    QString text = QStringLiteral("+ ") + one((*part.bonuses)[0]);
    if (part.bonuses->size() >= 2) text += QStringLiteral(" + ") + one((*part.bonuses)[1]);
    return text.toUpper();
}

// Gives nullptr when nothing of the kind is worn, when the catalogue does not know the worn name,
// and when that name belongs to a part of another kind.
PartPtr MenuSelection::wornPart(ProPlayerPartType type) const {
    const auto it = m_player.proPlayerPartsOnMyPlayer.find(type);
    if (it == m_player.proPlayerPartsOnMyPlayer.end()) return nullptr;
    const auto part = ProPlayerPartDao::shared().findPartByName(it->second->proPlayerPartName);
    return part && part->proPlayerPartType == type ? part : nullptr;
}

// Puts in a new record without colours instead of editing the old one, which another player may
// share after ProPlayer::assign().
void MenuSelection::wear(const PartPtr& part) {
    auto worn = std::make_shared<ProPlayerPartOnMyPlayer>();
    worn->proPlayerPartName = part->name;
    m_player.proPlayerPartsOnMyPlayer[part->proPlayerPartType] = worn;
}

void MenuSelection::clearSelection() {
    m_chosenSlot = -1;
    m_chosenType.reset();
    m_suggested.reset();
}

MenuSelection::Outcome MenuSelection::tapInventorySlot(int slot) {
    if (slot < 0 || slot >= ProPlayerInventory::kSlotCount) return Outcome::Nothing;
    // A copy, because setSlot() below overwrites the slot before this part is put on.
    const PartPtr part = m_inventory.getParts()[static_cast<std::size_t>(slot)];
    if (m_chosenType) {
        const auto type = *m_chosenType;
        // The selection stays, so the user can go on to tap a fitting slot.
        if (part && part->proPlayerPartType != type) return Outcome::WrongKind;
        // Read before wear() or erase() changes the map, or the part coming off would be lost. An
        // occupied slot gives an exchange, an empty one only takes the part off.
        const PartPtr worn = wornPart(type);
        m_inventory.setSlot(worn, slot);
        if (part)
            wear(part);
        else
            m_player.proPlayerPartsOnMyPlayer.erase(type);
        clearSelection();
        return Outcome::Moved;
    }
    if (m_chosenSlot >= 0) {
        if (slot == m_chosenSlot) {
            clearSelection();
            // Selected also reports a selection taken back.
            return Outcome::Selected;
        }
        m_inventory.swapSlots(slot, m_chosenSlot);
        clearSelection();
        return Outcome::Moved;
    }
    if (!part) return Outcome::Nothing;
    m_chosenSlot = slot;
    m_chosenType.reset();
    // The one kind that tapPartType() will accept for this slot.
    m_suggested = part->proPlayerPartType;
    return Outcome::Selected;
}

MenuSelection::Outcome MenuSelection::tapPartType(ProPlayerPartType type) {
    if (m_chosenSlot >= 0) {
        const PartPtr part = m_inventory.getParts()[static_cast<std::size_t>(m_chosenSlot)];
        if (!part || part->proPlayerPartType != type) return Outcome::WrongKind;
        // The slot takes the worn part first, as wear() then replaces that entry; with nothing
        // worn it is handed nullptr.
        m_inventory.setSlot(wornPart(type), m_chosenSlot);
        wear(part);
        clearSelection();
        return Outcome::Moved;
    }
    if (!wornPart(type)) return Outcome::Nothing;
    // An empty optional equals no kind, so a first tap goes to the else branch.
    if (m_chosenType == type) {
        m_chosenType.reset();
        m_suggested.reset();
    } else {
        m_chosenType = type;
        m_suggested.reset();
    }
    return Outcome::Selected;
}

// Finds the other end of the move itself and hands over to the tap methods, so their kind checks
// and exchange order hold here too.
MenuSelection::Outcome MenuSelection::applyChosenPart() {
    if (m_chosenType) {
        const int free = m_inventory.firstFreeSlot();
        if (free < 0) return Outcome::InventoryFull;
        return tapInventorySlot(free);
    }
    if (m_chosenSlot >= 0) {
        const PartPtr part = m_inventory.getParts()[static_cast<std::size_t>(m_chosenSlot)];
        if (!part) return Outcome::Nothing;
        return tapPartType(part->proPlayerPartType);
    }
    return Outcome::Nothing;
}

PartPtr MenuSelection::getChosenPart() const {
    if (m_chosenSlot >= 0) return m_inventory.getParts()[static_cast<std::size_t>(m_chosenSlot)];
    if (m_chosenType) return wornPart(*m_chosenType);
    return nullptr;
}

} // namespace zorv::proplayer
