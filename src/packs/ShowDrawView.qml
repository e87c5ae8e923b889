import QtQuick
import Zorv.Packs
import Zorv.Ui

// What follows an opening: the player pick's choice, or the walkout and the opened-pack screen.
Rectangle {
    id: root

    required property var session
    signal closeRequested

    color: AppColors.appBackground

    Loader {
        anchors.fill: parent
        sourceComponent: root.session.playerPick ? pickScreen : walkoutScreen
    }

    Component {
        id: pickScreen
        PlayerPickPlaceholderView {
            session: root.session
            onCloseRequested: root.closeRequested()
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
