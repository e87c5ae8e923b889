pragma ComponentBehavior: Bound
import QtQuick
import Zorv.Base
import Zorv.Clans

// The clan's rank and its four upgrade levels as a row of five boxes; the rank's box is 0.2 of the
// width, the levels share the rest.
Row {
    id: root

    property int rank: 0
    property int upgrade1Lvl: 0
    property int upgrade2Lvl: 0
    property int upgrade3Lvl: 0
    property int upgrade4Lvl: 0

    spacing: 0

    Repeater {
        model: [
            { str: root.rank === 0 ? L10n.text("unranked") : "#" + root.rank, str2: L10n.text("rank").toUpperCase(), name: "rankValue" },
            { str: String(root.upgrade1Lvl), str2: L10n.text("stadium_lvl").toUpperCase(), name: "stadiumValue" },
            { str: String(root.upgrade2Lvl), str2: L10n.text("coach_lvl").toUpperCase(), name: "coachValue" },
            { str: String(root.upgrade3Lvl), str2: L10n.text("fans_lvl").toUpperCase(), name: "fansValue" },
            { str: String(root.upgrade4Lvl), str2: L10n.text("packs_lvl").toUpperCase(), name: "packsValue" }
        ]
        delegate: ClanInfoBoxView {
            required property var modelData
            required property int index
            width: index === 0 ? root.width * 0.2 : root.width * 0.8 / 4
            height: root.height
            str: modelData.str
            str2: modelData.str2
            valueName: modelData.name
        }
    }
}
