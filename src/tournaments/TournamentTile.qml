import QtQuick
import Zorv.Ui

// One tournament's tile: its picture, its name and a line about it.
Item {
    id: root

    property string picture: ""
    property string title: ""
    property string subtitle: ""
    signal clicked

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "#101a3a"
        border.color: "#3a4a8a"
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height * 0.8
        width: height * 0.7
        source: root.picture ? "image://art/" + root.picture : ""
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
    }
    Column {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.6
        spacing: 6
        // Long names take a second line rather than losing their end.
        ShadowText {
            width: parent.width
            text: root.title
            font: Fonts.dinBold(20)
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: root.subtitle
            color: "white"
            font: Fonts.dinRegular(15)
            wrapMode: Text.WordWrap
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
