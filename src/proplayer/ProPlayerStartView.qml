import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Proplayer

// The career's entry: the check's error, its loading, then the career menu or, for a first-time
// player, the creator.
Item {
    id: root

    objectName: "proPlayerStart"
    property var navigation: null
    readonly property var model: ProPlayerStartObservableObject
    // The shared state goes away only with the process (or a test's stand-in).
    readonly property bool ready: model !== null && model !== undefined
    signal backRequested

    Component.onCompleted: if (root.ready) root.model.appear()
    StackView.onActivated: if (root.ready) root.model.appear()

    StdNavigationBar {
        anchors.fill: parent
        visible: root.ready && (root.model.hasError || root.model.inProgress)
        title: L10n.text("pro_player").toUpperCase()
        onBackRequested: root.backRequested()

        MenuPicture {
            anchors.fill: parent
            name: "background_seasons"
            stretch: true
        }
        InfoText {
            objectName: "startError"
            anchors.centerIn: parent
            width: parent.width - 40
            visible: root.ready && root.model.hasError
            text: root.ready ? root.model.error : ""
            size: Math.max(1, root.height / 35)
        }
        ZorvActivityIndicatorView {
            objectName: "startLoading"
            anchors.centerIn: parent
            width: 50
            height: 50
            visible: root.ready && !root.model.hasError && root.model.inProgress
        }
    }

    Loader {
        id: content
        objectName: "startContent"
        anchors.fill: parent
        active: root.ready && !root.model.hasError && !root.model.inProgress
        sourceComponent: root.ready && root.model.found ? menuComponent : creatorComponent
    }

    Component {
        id: menuComponent
        ProPlayerMenuView {
            navigation: root.navigation
            onBackRequested: root.backRequested()
        }
    }
    Component {
        id: creatorComponent
        ProPlayerCreatorView {
            navigation: root.navigation
            firstCustomization: true
            onBackRequested: root.backRequested()
            onFinished: root.model.creatorFinished()
        }
    }
}
