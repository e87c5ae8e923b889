import QtQuick
import Zorv.Ui

// One saved squad of the load list: its score, its name and a bin.
Item {
    id: root

    property string code: ""
    property int rating: 0
    property string name: ""

    signal deleteRequested
    signal chosen

    MouseArea {
        objectName: "savedSquadRow"
        anchors.fill: parent
        onClicked: root.chosen()
    }
    Row {
        anchors.fill: parent
        spacing: root.width * 0.01
        Text {
            width: root.width * 0.2
            anchors.verticalCenter: parent.verticalCenter
            text: root.rating
            color: "white"
            font: Fonts.dinRegular(18)
        }
        Text {
            width: root.width * 0.6
            anchors.verticalCenter: parent.verticalCenter
            text: root.name
            color: "white"
            elide: Text.ElideRight
            font: Fonts.dinRegular(18)
        }
    }
    // The bin at the row's right end: a tap deletes the squad at once and never loads it.
    Image {
        objectName: "savedSquadBin"
        readonly property real side: root.height * 0.55
        x: root.width * 0.95 - side / 2
        y: (root.height - side) / 2
        width: side
        height: side
        source: "image://art/icon_trash"
        sourceSize.height: 64
        fillMode: Image.PreserveAspectFit
        MouseArea {
            objectName: "savedSquadDelete"
            anchors.fill: parent
            anchors.margins: -6
            onClicked: root.deleteRequested()
        }
    }
}
