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
        Item {
            width: root.height * 0.55
            height: root.height
            Image {
                objectName: "savedSquadTrash"
                anchors.centerIn: parent
                width: parent.width
                height: width
                source: "image://art/icon_trash"
                sourceSize.width: Math.ceil(width * 2)
                sourceSize.height: Math.ceil(height * 2)
                fillMode: Image.PreserveAspectFit
            }
            MouseArea {
                objectName: "savedSquadDelete"
                anchors.fill: parent
                onClicked: root.deleteRequested()
            }
        }
    }
}
