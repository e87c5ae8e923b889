import QtQuick
import Zorv.Base
import Zorv.Storage
import Zorv.Ui
import Zorv.Customization

// The player's kits, newest first, with the button that creates one. A tapped kit opens in the
// radial menu (set as club kit, delete, edit); the creator opens over the list.
StdNavigationBar {
    id: root

    property bool showKit: false
    property var customKit: null
    property bool showKitInfoToast: false
    property bool showKitInfoAlreadyToast: false
    property int editId: 0
    readonly property alias kitList: store

    title: L10n.text("kits").toUpperCase()
    backgroundImage: "image://art/tlotest"
    objectName: "customKitListView"

    CustomKitList {
        id: store
        Component.onCompleted: reload()
    }

    function handle(code) {
        switch (code) {
        case 0:
            root.customKit = null
            break
        case 3:
            store.deleteKit(root.customKit.id)
            root.customKit = null
            break
        case 4:
            if (store.setAsClubKit(root.customKit.id)) root.showKitInfoToast = true
            else root.showKitInfoAlreadyToast = true
            break
        case 5:
            root.editId = root.customKit.id
            root.customKit = null
            root.showKit = true
            break
        }
    }

    Column {
        anchors.fill: parent
        spacing: 10

        Item {
            width: parent.width
            height: parent.height - buttonRow.height - 10

            InfoText {
                objectName: "noKitsText"
                anchors.centerIn: parent
                visible: store.kits.length === 0
                text: L10n.text("you_have_no_kits")
                size: 20
            }
            OmbrelGridView {
                objectName: "kitGrid"
                anchors.fill: parent
                visible: store.kits.length > 0
                cols: root.width > 600 ? 5 : 3 // a tablet's wider window takes five kits a row
                ratio: 916 / 1273
                items: store.kits
                viewBuilder: Component {
                    CustomKitView {
                        property var cellItem
                        data1: cellItem ? cellItem.data1 : 1095233437695
                        data2: cellItem ? cellItem.data2 : 16777215
                        clubId: GameEnvironment.badge
                    }
                }
                onClicked: kit => root.customKit = kit
            }
        }

        Row {
            id: buttonRow
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 10
            StdButtonStyle {
                objectName: "createKitButton"
                width: 100
                text: L10n.text("create_kit").toUpperCase()
                onClicked: {
                    root.editId = 0
                    root.showKit = true
                }
            }
        }
    }

    Loader {
        parent: root
        anchors.fill: parent
        // Over the list's bar as well: the overlay covers the whole screen and has its own bar.
        z: 100
        active: root.customKit !== null
        sourceComponent: InspectCustomKitView {
            kit: root.customKit
            onAction: code => root.handle(code)
        }
    }

    Loader {
        parent: root
        anchors.fill: parent
        z: 100
        active: root.showKit
        sourceComponent: KitCreatorView {
            model: CustomKitObservableObject {
                kitId: root.editId
            }
            onBackRequested: {
                root.showKit = false
                store.reload()
            }
        }
    }

    TextToast {
        parent: root
        z: 200
        isPresented: root.showKitInfoToast
        text: L10n.text("change_kit_info")
        onDismissRequested: root.showKitInfoToast = false
    }
    TextToast {
        parent: root
        z: 200
        isPresented: root.showKitInfoAlreadyToast
        text: L10n.text("kit_already_set_info")
        onDismissRequested: root.showKitInfoAlreadyToast = false
    }
}
