import QtQuick
import Zorv.Ui

// One option of a group: a ring with a dot when chosen and an optional label. A tap asks to be
// selected; keeping the group exclusive is the owner's business.
//
// Import Zorv.Ui after QtQuick.Controls, which has a type of the same name.
Item {
    id: root

    property bool isSelected: false
    property string label: ""
    property color textColor: "white"
    signal selectRequested

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 10

        Item {
            width: 20
            height: 20

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: root.isSelected ? "#007aff" : "#8e8e93"
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: width / 2
                color: root.isSelected ? "#007aff" : "transparent"
            }
        }

        Text {
            visible: root.label.length > 0
            text: root.label
            textFormat: Text.PlainText
            color: root.textColor
            font: Fonts.dinRegular(15)
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.selectRequested()
    }
}
