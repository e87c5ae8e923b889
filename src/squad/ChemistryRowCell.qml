import QtQuick
import Zorv.Ui

// One chemistry group: the team's mark, its member marks in three steps, and its points.
Item {
    id: root

    required property var chemistryRow

    readonly property real h: height

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        spacing: 5

        // The team: a badge drawn in code with its kind and id.
        Rectangle {
            width: root.h * 0.85
            height: width
            radius: root.chemistryRow.kind === "nation" ? 3 : width / 2
            color: root.chemistryRow.kind === "club" ? "#2d4fa3" : root.chemistryRow.kind === "league" ? "#6b3aa8" : "#3a8a4f"
            border.color: "white"
            border.width: 1
            Text {
                anchors.centerIn: parent
                text: root.chemistryRow.kind.charAt(0).toUpperCase() + root.chemistryRow.teamId
                color: "white"
                font: Fonts.dinBold(parent.height * 0.3)
                fontSizeMode: Text.HorizontalFit
                width: parent.width * 0.9
                horizontalAlignment: Text.AlignHCenter
                minimumPixelSize: 4
            }
        }
        Repeater {
            model: 9
            Row {
                id: markCell
                required property int index
                spacing: 2
                PersonMark {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.h * 0.35
                    height: root.h * 0.55
                    opacity: root.chemistryRow.marks[markCell.index].shown ? 1 : 0
                    filled: root.chemistryRow.marks[markCell.index].filled
                }
                Rectangle {
                    visible: markCell.index === 2 || markCell.index === 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.h * 0.12
                    height: width
                    radius: width / 2
                    color: root.chemistryRow.dots[markCell.index === 2 ? 0 : 1] ? "#108ffa" : "#4a4f57"
                }
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: root.h * 0.5
            color: "#80ffffff"
        }
        ChemistryCircle {
            width: root.h * 0.85
            height: width
            points: root.chemistryRow.points
        }
    }
}
