#pragma once

#include <QString>

namespace zorv::squad {

// What a tap on a pitch or bench slot does, from the pitch's switches and its selection.
struct FieldTap {
    enum class Action { Nothing, Select, Deselect, Swap, CardClicked };
    Action action = Action::Nothing;
    int slot = -1;  // the slot tapped
    int other = -1; // the selected slot, for a swap
};

// `selected` is the selected slot or -1; `canTap` is the caller's verdict on the tap.
FieldTap fieldTap(bool useSwap, bool useTrash, int selected, int slot, bool slotFilled, bool canTap = true);

// The picture name of a formation's drawing: "4-3-3 (2)" -> "formation_4_3_3_2".
QString formationImageName(const QString& formationName);

// The position label of a slot: "pos_" + the code in lower case.
inline QString positionKey(const QString& position) {
    return QStringLiteral("pos_") + position.toLower();
}

} // namespace zorv::squad
