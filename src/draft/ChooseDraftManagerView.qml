import QtQuick
import Zorv.Draft

// Five managers, one a row; the first tap on a row chooses it.
Item {
    id: root
    // A choice is made over the pitch, which waits under the rows.
    readonly property bool liesOver: true

    property var managers: [] // {id, name, nationId, leagueId, cardType}
    property bool chosen: false

    signal managerChoosen(var manager)

    function tapRow(index) {
        if (root.chosen) return false
        root.chosen = true
        root.managerChoosen(root.managers[index])
        return true
    }

    ChooserTitleBar {
        id: bar
        width: root.width
        screenHeight: root.height
        titleKey: "choose_a_manager"
    }

    Column {
        y: bar.height
        width: root.width
        Repeater {
            model: 5
            Rectangle {
                id: row
                required property int index
                objectName: "managerRow" + index
                width: root.width
                height: (root.height - bar.height) / 5
                color: index % 2 === 1 ? "#242b30" : "#1c2326"

                ManagerOptionView {
                    anchors.fill: parent
                    managerNum: row.index
                    manager: root.managers[row.index] !== undefined ? root.managers[row.index] : ({})
                }
                TapHandler { onTapped: root.tapRow(row.index) }
            }
        }
    }
}
