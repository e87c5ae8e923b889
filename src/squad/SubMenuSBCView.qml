import QtQuick

// A challenge tile: one card above the caption (only the caption without a card).
Item {
    id: root

    property string text: ""
    property size size: Qt.size(1, 1)
    property real tileHeight: 1
    property var card: null // {name, overall, position, look}
    readonly property real tileH: size.height * tileHeight

    implicitWidth: size.width
    height: tileH

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        SBCardView {
            visible: root.card !== null
            anchors.horizontalCenter: parent.horizontalCenter
            height: root.tileH * 0.65
            width: height * 0.9174311926605505
            filled: root.card !== null
            name: root.card ? root.card.name : ""
            overall: root.card ? root.card.overall : 0
            position: root.card ? root.card.position : ""
            look: root.card ? root.card.look : "gold"
            emptyCardIcon: "empty_card_draft"
        }
        SubMenuCaption {
            width: root.width
            height: root.tileH * 0.25
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            bold: false
            pixelSize: root.tileH * 0.18
        }
        Item { width: 1; height: root.tileH * 0.05 }
    }
}
