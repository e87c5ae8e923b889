import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// What follows an opening: the player pick's choice, or the walkout and the opened-pack screen.
// It covers the whole window (the store's tabs and the list it was opened from included) and takes
// every touch, so the opening is its own screen.
Item {
    id: root

    required property var session
    signal closeRequested

    // Keeping the picked card clears the session's offer; the pick screen stays to show the card.
    property bool pickShown: false
    // The session's refusal while the pick is on screen (a kept card the balance no longer covers):
    // the toasts of the list beneath lie under this cover, and the walkout shows its own.
    property string pickRefusal: ""

    Connections {
        target: root.session
        function onToast(key) {
            if (root.session.playerPick || root.pickShown) root.pickRefusal = L10n.text(key)
        }
    }

    ScreenCover {
        objectName: "drawCover"

        Rectangle {
            anchors.fill: parent
            color: AppColors.appBackground
        }

        Loader {
            anchors.fill: parent
            sourceComponent: root.session.playerPick || root.pickShown ? pickScreen : walkoutScreen
        }

        Popup {
            isPresented: root.pickRefusal !== ""
            autohideIn: 3
            onDismissRequested: root.pickRefusal = ""
            ToastView {
                objectName: "pickRefusalOnDraw"
                text: root.pickRefusal
            }
        }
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
