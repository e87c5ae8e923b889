/*
 * Decides what a tap on a slot means without touching the squad itself, and passes picture names
 * on to the art module.
 */
#include "squad/fieldrules.h"

#include "art/formationplaces.h"

namespace zorv::squad {

FieldTap fieldTap(bool useSwap, bool useTrash, int selected, int slot, bool slotFilled, bool canTap) {
    using A = FieldTap::Action;
    if (!canTap) return {A::Nothing, slot, selected};
    if (slotFilled) {
        if (!useSwap && !useTrash) return {A::Nothing, slot, selected};
        if (selected < 0) return {A::Select, slot, -1};
        if (selected == slot) return {A::Deselect, slot, -1};
        return {A::Swap, slot, selected};
    }
    // With slot 3 selected and both switches on, tapping empty slot 7 gives {Swap, 7, 3}.
    if (selected >= 0 && useSwap && useTrash) return {A::Swap, slot, selected};
    return {A::CardClicked, slot, selected};
}

QString formationImageName(const QString& formationName) {
    return art::formationPictureName(formationName);
}

} // namespace zorv::squad
