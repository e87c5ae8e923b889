import QtQuick
import Zorv.Ui

// One chemistry group: the team's picture, its member marks in three steps, and its points.
Item {
    id: root

    required property var chemistryRow

    readonly property real h: height

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        spacing: 5

        // The group: the nation's flag, the club's badge or the league's logo.
        Image {
            objectName: "chemistryTeamImage"
            anchors.verticalCenter: parent.verticalCenter
            width: root.h * 0.85
            height: width
            source: root.chemistryRow.image ?? ""
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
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
