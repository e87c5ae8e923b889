import QtQuick
import Zorv.Draft

// Five formations, one a row; the first tap on a row chooses it.
Item {
    id: root
    // A choice is made over the pitch, which waits under the rows.
    readonly property bool liesOver: true

    property var formationList: []
    property bool chosen: false

    signal formationChoosen(string formation)

    function tapRow(index) {
        if (root.chosen) return false
        root.chosen = true
        root.formationChoosen(root.formationList[index])
        return true
    }

    ChooserTitleBar {
        id: bar
        width: root.width
        screenHeight: root.height
        titleKey: "choose_a_formation"
    }

    Column {
        y: bar.height
        width: root.width
        Repeater {
            model: 5
            Rectangle {
                id: row
                required property int index
                objectName: "formationRow" + index
                width: root.width
                height: (root.height - bar.height) / 5
                color: index % 2 === 1 ? "#242b30" : "#1c2326"

                FormationOptionView {
                    anchors.fill: parent
                    formationNum: row.index
                    formation: root.formationList[row.index] !== undefined ? root.formationList[row.index] : ""
                }
                TapHandler { onTapped: root.tapRow(row.index) }
            }
        }
    }
}
