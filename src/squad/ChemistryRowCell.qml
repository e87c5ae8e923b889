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
                Image {
                    objectName: "chemistryMark"
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.h * 0.35
                    height: root.h * 0.55
                    // A place the group's steps do not use keeps its room, unseen.
                    opacity: root.chemistryRow.marks[markCell.index].shown ? 1 : 0
                    source: root.chemistryRow.marks[markCell.index].filled ? "image://art/person_chemistry_on"
                                                                          : "image://art/person_chemistry_off"
                    sourceSize.width: Math.ceil(width * 2)
                    sourceSize.height: Math.ceil(height * 2)
                    fillMode: Image.PreserveAspectFit
                }
                Image {
                    objectName: "chemistryDot"
                    visible: markCell.index === 2 || markCell.index === 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.h * 0.12
                    height: width
                    source: root.chemistryRow.dots[markCell.index === 2 ? 0 : 1] ? "image://art/chemistry_dot_on"
                                                                                 : "image://art/chemistry_dot_off"
                    sourceSize.width: Math.ceil(width * 2)
                    sourceSize.height: Math.ceil(height * 2)
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
        // The separator picture lies along its length; here it stands upright, h × 0.5 high.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(2, root.h * 0.5 * 8 / 240)
            height: root.h * 0.5
            Image {
                objectName: "chemistrySeparator"
                anchors.centerIn: parent
                width: parent.height
                height: parent.width
                rotation: 90
                source: "image://art/separator_pack_cell"
                sourceSize.width: Math.ceil(width * 2)
                sourceSize.height: Math.ceil(height * 2)
                fillMode: Image.Stretch
            }
        }
        Image {
            objectName: "chemistryPoints"
            anchors.verticalCenter: parent.verticalCenter
            width: root.h * 0.85
            height: width
            source: "image://art/chem_circle" + Math.max(0, Math.min(3, root.chemistryRow.points))
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
            fillMode: Image.PreserveAspectFit
        }
    }
}
