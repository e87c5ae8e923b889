import QtQuick
import Zorv.Cardviews
import Zorv.Packs

// A single awarded card is revealed the way a pack reveals its best card: the walkout, then a tap
// anywhere closes it. `cardId` 0: nothing shown.
Item {
    id: root

    property int cardId: 0
    property bool revealed: false
    signal closeRequested

    visible: root.cardId > 0
    onCardIdChanged: root.revealed = false

    Rectangle {
        anchors.fill: parent
        color: "#101018"
    }

    Loader {
        anchors.fill: parent
        active: root.cardId > 0
        sourceComponent: WalkoutView {
            card: CardFaces.card(root.cardId)
            showSkip: true
            onCompleted: root.revealed = true
            onSkipped: root.revealed = true
        }
    }

    MouseArea {
        objectName: "walkoutClose"
        anchors.fill: parent
        enabled: root.revealed
        onClicked: root.closeRequested()
    }
}
