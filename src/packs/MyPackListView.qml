import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// The stored packs, one cell per code with its count. A tap opens one pack of the code free of
// charge (whatever the balance) and shows its opening; coming back reloads the counts.
Item {
    id: root

    property bool isPad: false
    property bool openPackActive: false

    PackStoreModel {
        id: store
    }

    PackOpeningSession {
        id: openingSession
    }

    Component.onCompleted: store.reloadStored()

    function open(code, rowId) {
        if (root.openPackActive) return
        root.openPackActive = true
        const status = openingSession.openStored(code, rowId)
        if (status !== "ok") {
            root.openPackActive = false
            store.reloadStored()
        }
    }

    InfoText {
        objectName: "noPacks"
        visible: store.storedPacks.length === 0
        anchors.fill: parent
        size: Math.max(1, root.height / 30)
        text: L10n.text("no_packs")
    }

    OmbrelGridView {
        objectName: "storedGrid"
        visible: store.storedPacks.length > 0
        anchors.fill: parent
        anchors.topMargin: 10
        items: store.storedPacks
        cols: root.isPad ? 5 : 3
        rowsPadding: 12
        colsPadding: 5
        ratio: 0.75
        viewBuilder: Component {
            Item {
                id: cell
                property var cellItem
                objectName: cellItem ? "storedPack_" + cellItem.code : ""
                Column {
                    anchors.centerIn: parent
                    spacing: 5
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: cell.height * 0.75
                        width: height * 0.66
                        source: cell.cellItem ? cell.cellItem.image : ""
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 160
                        sourceSize.height: 240
                    }
                    ShadowText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: cell.width
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.cellItem ? cell.cellItem.name : ""
                        font: Fonts.dinBold(Math.max(1, cell.height * 0.1))
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 1
                    }
                }
                Item {
                    width: cell.width * 0.2
                    height: width
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "#e53935"
                        border.color: "white"
                        border.width: 1
                    }
                    ShadowText {
                        anchors.centerIn: parent
                        text: cell.cellItem ? String(cell.cellItem.count) : ""
                        font: Fonts.dinBold(Math.max(1, cell.height * 0.1))
                    }
                }
            }
        }
        onClicked: item => root.open(item.code, item.rowId)
    }

    Loader {
        anchors.fill: parent
        z: 10
        active: root.openPackActive
        sourceComponent: ShowDrawView {
            session: openingSession
            onCloseRequested: {
                root.openPackActive = false
                store.reloadStored()
            }
        }
    }
}
