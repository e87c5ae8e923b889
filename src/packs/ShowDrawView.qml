import QtQuick
import Zorv.Packs
import Zorv.Ui

// What follows an opening: the player pick's choice, or the walkout and the opened-pack screen.
Rectangle {
    id: root

    required property var session
    signal closeRequested

    color: AppColors.appBackground
    // Keeping the picked card clears the session's offer; the pick screen stays to show the card.
    property bool pickShown: false

    Loader {
        anchors.fill: parent
        sourceComponent: root.session.playerPick || root.pickShown ? pickScreen : walkoutScreen
    }

    Component {
        id: pickScreen
        // The pick-one screen belongs to the draft module, above this one: loaded by its URL.
        Loader {
            id: pick
            Component.onCompleted: {
                root.pickShown = true
                setSource("qrc:/qt/qml/Zorv/Draft/PlayerPickView.qml", { session: root.session })
            }
            Connections {
                target: pick.item
                function onCloseRequested() { root.closeRequested() }
            }
        }
    }

    Component {
        id: walkoutScreen
        WalkoutPackView {
            session: root.session
            onCloseRequested: root.closeRequested()
        }
    }
}
