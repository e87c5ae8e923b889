pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui

// The end of a cup: its trophy, a title, a text, the prize packs and "ok".
Rectangle {
    id: root

    property string cupImage: ""
    property string title: ""
    property string description: ""
    property var prizePacks: []
    signal closed

    height: column.height + 28
    radius: 16
    color: "#1a2452"
    border.color: "#f6d10e"
    border.width: 2

    Column {
        id: column
        y: 14
        width: parent.width
        spacing: 10
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            color: "white"
            font: Fonts.dinRegular(20)
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 120
            width: 90
            source: root.cupImage ? "image://art/" + root.cupImage : ""
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        Text {
            width: parent.width - 24
            x: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.description
            color: "#d8def5"
            font: Fonts.dinRegular(16)
        }
        Text {
            width: parent.width
            visible: root.prizePacks.length > 0
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("wc_prizes")
            color: "#f6d10e"
            font: Fonts.dinBold(16)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: root.prizePacks
                Image {
                    required property string modelData
                    width: 64
                    height: 88
                    source: "image://art/pack_" + modelData
                    sourceSize.width: Math.round(width)
                    sourceSize.height: Math.round(height)
                }
            }
        }
        StdButtonStyle {
            objectName: "winnerOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            text: L10n.text("ok")
            onClicked: root.closed()
        }
    }
}
