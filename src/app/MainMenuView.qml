import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Storage
import Zorv.App
import Zorv.Ui
import Zorv.Audio
import Zorv.Cloud
import Zorv.Platform
import Zorv.Menus
import Zorv.Packs

// The frame of the whole game: a navigation stack holding the starter screen or the main tabs, the
// banner under it, the new-version modal over the stack and the downloaded message over all.
// Screens open further screens with `navigation.push(component)`.
Rectangle {
    id: root

    property alias navigation: navigation

    color: Colors.fromHex("#ff18172c")

    MainMenuViewModel {
        id: model
    }

    Component.onCompleted: {
        model.mainMenuOnAppear();
        GameCenter.authenticate();
        MusicService.start();
    }

    Item {
        id: stackArea

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: banner.top

        StackView {
            id: navigation

            anchors.fill: parent
            initialItem: Item {
                Loader {
                    anchors.fill: parent
                    sourceComponent: model.showStarterPack ? starterScreen : mainTabs
                }
            }
            // Screens cross-fade into each other.
            pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
            pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }
            popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
            popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }
        }

        ModalBottomView {
            isPresented: model.modalNewVersionVisible
            cancellable: true
            onDismissRequested: model.modalNewVersionVisible = false

            NewVersionDialogView {
                width: stackArea.width
                isDisplayed: model.modalNewVersionVisible
                onDismissRequested: model.modalNewVersionVisible = false
            }
        }
    }

    // The banner under the stack; it stays empty while no advert fills it.
    Item {
        id: banner

        objectName: "banner"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        height: 50

        AdView {
            anchors.fill: parent
            bannerId: AdService.bannerUnitId
        }
    }

    ModalBottomView {
        isPresented: model.showMessage
        cancellable: true
        onDismissRequested: model.showMessage = false

        AdditionalMessageDialog {
            objectName: "messageDialog"
            width: root.width
            height: root.height / 2
            isDisplayed: model.showMessage
            imgData: model.messageImage
            link: model.messageLink
            onDismissRequested: model.showMessage = false
            onLinkRequested: link => Qt.openUrlExternally(link)
        }
    }

    Component {
        id: starterScreen

        StarterView {
            objectName: "starterScreen"
            onFinished: model.showStarterPack = false
        }
    }

    Component {
        id: mainTabs

        // The home screen's tabs, pages and dialogs live in the menus module.
        MainTabsView {
            objectName: "mainTabs"
            navigation: root.navigation
        }
    }
}
