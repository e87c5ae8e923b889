import QtQuick
import Zorv.Ui

// A tournament tile: the cup's art behind its name, a line about it, its picture and the action.
Item {
    id: root

    property string background: ""
    property string picture: ""
    property string title: ""
    property string subtitle: ""
    property string action: ""
    signal clicked

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "#101a3a"
        clip: true
        Image {
            anchors.fill: parent
            source: root.background ? "image://art/" + root.background : ""
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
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
    // The art's stars reach under the texts: a plate of the tile's blue keeps them readable.
    Rectangle {
        objectName: "textPlate"
        x: texts.x - 8
        y: texts.y - 6
        width: texts.width + 16
        height: texts.height + 12
        radius: 10
        color: "#c8101a3a"
    }
    Column {
        id: texts
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.6
        spacing: 6
        ShadowText {
            width: parent.width
            text: root.title
            font: Fonts.dinBold(26)
            elide: Text.ElideRight
        }
        Text {
            objectName: "tileSubtitle"
            width: parent.width
            visible: text.length > 0
            text: root.subtitle
            color: "#d8def5"
            wrapMode: Text.WordWrap
            font: Fonts.dinRegular(15)
        }
        Rectangle {
            visible: root.action.length > 0
            width: actionText.implicitWidth + 28
            height: 34
            radius: 17
            color: "#2ecc71"
            Text {
                id: actionText
                anchors.centerIn: parent
                text: root.action.toUpperCase()
                color: "white"
                font: Fonts.dinBold(16)
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
