pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Worldcup

// My lineup for the next cup match: the automatic pick on the pitch, to change by swapping cards
// or picking my other cup players into an empty place; the two cup requirements underneath say
// whether the match may kick off.
Item {
    id: root

    required property WorldCupManager manager

    signal backRequested

    FieldWithSelectorView {
        objectName: "lineupField"
        width: parent.width
        height: parent.height - panel.height
        squad: root.manager.lineup
        ownedCards: false
        choosableCardIds: root.manager.lineupPlayerIds
        hideChemistry: true
        showChemistryButton: false
        onBackRequested: root.backRequested()
    }

    Rectangle {
        id: panel
        anchors.bottom: parent.bottom
        width: parent.width
        height: rows.height + 16
        color: "#0b1233"

        Column {
            id: rows
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 4
            Repeater {
                model: root.manager.lineupRequirements
                Row {
                    id: requirement
                    required property var modelData
                    required property int index
                    objectName: "requirement_" + index
                    spacing: 6
                    Rectangle {
                        width: 12
                        height: 12
                        radius: 6
                        anchors.verticalCenter: parent.verticalCenter
                        color: requirement.modelData.fulfilled ? "#5fd068" : "#ff6b5b"
                    }
                    Text {
                        width: rows.width - 20
                        wrapMode: Text.WordWrap
                        text: requirement.modelData.text
                        color: "white"
                        font: Fonts.dinRegular(13)
                    }
                }
            }
            Text {
                visible: root.manager.unavailablePlayers.length > 0
                width: rows.width
                wrapMode: Text.WordWrap
                text: L10n.text("wc_unavailable") + ": "
                      // A list from C++ is a JavaScript array here; Qt 6.4's qmllint knows none of its methods.
                      + root.manager.unavailablePlayers.map(p => p.name + " · " + p.reason).join(", ") // qmllint disable type
                color: "#f6d10e"
                font: Fonts.dinRegular(12)
            }
            StdButtonStyle {
                objectName: "autoLineupButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(rows.width, 240)
                text: L10n.text("wc_lineup_auto").toUpperCase()
                onClicked: root.manager.resetLineup()
            }
        }
    }
}
