import QtQuick

// One offered card with its reaction and its controls: the arrows judge a card of the partner's
// offer (up: liked, down: not), the remove button takes one's own card back. A control shows only
// when its handler is given.
Item {
    id: root

    required property var card
    property var arrowAction: null   // function(bool up)
    property var removeAction: null  // function()

    implicitWidth: 110
    implicitHeight: 88
    readonly property real control: Math.min(30, root.width * 0.34, root.height / 2 - 3)

    TradeCardTile {
        id: tile
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.height * 64 / 88, root.width * 0.6)
        height: width * 88 / 64
        card: root.card
        emoji: root.card.emoji || ""
    }

    Column {
        objectName: "arrows"
        visible: root.arrowAction !== null
        anchors.left: tile.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Repeater {
            model: [true, false]
            Image {
                required property bool modelData
                objectName: modelData ? "arrowUp" : "arrowDown"
                width: root.control
                height: root.control
                source: modelData ? "image://art/arrow_up" : "image://art/arrow_down"
                sourceSize.width: Math.ceil(width * 2)
                sourceSize.height: Math.ceil(height * 2)
                fillMode: Image.PreserveAspectFit
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (root.arrowAction) root.arrowAction(parent.modelData)
                }
            }
        }
    }

    Image {
        objectName: "removeButton"
        visible: root.removeAction !== null
        anchors.left: tile.right
        anchors.leftMargin: 4
        anchors.top: parent.top
        width: root.control
        height: root.control
        source: "image://art/icon_cancel"
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
        fillMode: Image.PreserveAspectFit
        MouseArea {
            anchors.fill: parent
            // The callback is held in a var property; Qt 6.4's qmllint cannot tell that it holds a function.
            onClicked: if (root.removeAction) root.removeAction() // qmllint disable type
        }
    }
}
