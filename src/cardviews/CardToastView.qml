import QtQuick
import Zorv.Ui

// The news toast of new cards (or challenges, or objectives): a title and up to three cards, the
// first one in the middle and larger.
Item {
    id: root

    property string title: ""
    property var card1: null
    property var card2: null
    property var card3: null
    property real topNotchHeight: 0

    width: parent ? parent.width : 390
    height: topNotchHeight + 160

    TopSheet {
        x: root.width * 0.01
        y: root.topNotchHeight
        width: root.width * 0.98
        height: 160

        Column {
            anchors.centerIn: parent
            topPadding: 5
            bottomPadding: 5
            spacing: 6

            ShadowText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.title
                font: Fonts.dinBold(20)
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Item { width: 69; height: 90; ToastCardTile { anchors.centerIn: parent; height: 75; card: root.card2 } }
                Item { width: 83; height: 90; ToastCardTile { anchors.centerIn: parent; height: 90; card: root.card1 } }
                Item { width: 69; height: 90; ToastCardTile { anchors.centerIn: parent; height: 75; card: root.card3 } }
            }
        }
    }
}
