import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// The news toast of new cards (or challenges, or objectives): a title and up to three cards, the
// first one in the middle and larger, each drawn as a squad cell; an absent card leaves its place
// empty.
Item {
    id: root

    property string title: ""
    property var card1: null
    property var card2: null
    property var card3: null
    property real topNotchHeight: 0

    width: parent ? parent.width : 390
    height: topNotchHeight + 160

    component ToastCell: CardSBOrEmptyCardView {
        property var card: null
        readonly property bool present: card !== null && card !== undefined && card.present === true
        anchors.centerIn: parent
        width: height * 100 / 109
        visible: present
        face: present ? CardFaces.card(card.id) : ({})
    }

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

                Item { width: 69; height: 90; ToastCell { objectName: "toastCard2"; height: 75; card: root.card2 } }
                Item { width: 83; height: 90; ToastCell { objectName: "toastCard1"; height: 90; card: root.card1 } }
                Item { width: 69; height: 90; ToastCell { objectName: "toastCard3"; height: 75; card: root.card3 } }
            }
        }
    }
}
