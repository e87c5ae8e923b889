import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Storage
import Zorv.Ui

// The packs of one source in a grid. A tap shows the odds; buying there checks the coins (and the
// advert for an ad pack), opens the pack and shows the opening over the list.
Item {
    id: root

    property var packs: []
    property var counts: null          // code -> packs left; null shows no counts
    property int packSource: PackOpeningSession.Shop
    property string title: ""
    property string backgroundImage: "" // an image URL; empty: the navigation bar's own
    property bool isPad: false
    // Shown inside another screen (the lightning round's), which gives the frame.
    property bool embedded: false
    // Room kept free above the grid for the host's own row; the opened pack still covers it.
    property real topInset: 0
    signal packOpened(string code)
    signal backRequested

    property bool showToast: false
    property bool showModal: false
    property bool isActive: false
    property var pack: null
    property bool showToastAdNotReady: false

    function countOf(code) {
        return root.counts ? (root.counts[code] ?? 0) : -1
    }

    // Set while an opening started here is on its way: `packOpened` reports only those, since a
    // further pack opened from the opened-pack screen reports itself.
    property bool _openingFromList: false

    function openAction() {
        root._openingFromList = true
        const status = openingSession.openFromList(root.pack.code, root.packSource)
        if (status !== "ok" && status !== "pending") root._openingFromList = false
        if (status === "not_enough_coins") root.showToast = true
        else if (status === "ads_not_ready") root.showToastAdNotReady = true
        else if (status === "no_lighting_round") toastText.text = L10n.text(status)
        else if (status === "ok") root.isActive = true
    }

    PackStoreModel {
        id: storeModel
    }

    PackOpeningSession {
        id: openingSession
        onOpened: {
            root.isActive = true
            if (!root._openingFromList) return
            root._openingFromList = false
            root.packOpened(openingSession.packCode)
        }
        onToast: key => toastText.text = L10n.text(key)
    }

    StdNavigationBar {
        anchors.fill: parent
        title: root.title
        backgroundImage: root.backgroundImage
        framed: !root.embedded
        onBackRequested: root.backRequested()

        OmbrelGridView {
            id: grid
            objectName: "packGrid"
            anchors.fill: parent
            anchors.topMargin: 10 + root.topInset
            items: root.packs
            cols: root.isPad ? 3 : 2
            rowsPadding: 5
            colsPadding: 5
            ratio: 1.0
            viewBuilder: Component {
                Item {
                    id: cell
                    property var cellItem
                    readonly property int count: cellItem ? root.countOf(cellItem.code) : -1

                    SubMenuButtonStyle {
                        anchors.centerIn: parent
                        visible: cell.count !== 0
                        size: Qt.size(grid.width * (root.isPad ? 0.3 : 0.44), grid.width * (root.isPad ? 0.3 : 0.44))
                        overlayPercent: 0.7
                        enabled: false
                        PackCellView {
                            anchors.fill: parent
                            pack: cell.cellItem || ({})
                            count: cell.count > 0 ? cell.count : -1
                        }
                    }
                }
            }
            onClicked: item => {
                if (root.countOf(item.code) === 0) return
                root.pack = item
                root.showModal = true
            }
        }
    }

    ModalBottomNoGlassView {
        isPresented: root.showModal
        cancellable: true
        onDismissRequested: root.showModal = false

        PackChancesView {
            viewWidth: root.width
            pack: root.pack || ({})
            store: storeModel
            showModal: root.showModal
            onBuy: root.openAction()
            onCloseRequested: root.showModal = false
        }
    }

    Loader {
        id: drawLoader
        anchors.fill: parent
        z: 50
        active: root.isActive
        sourceComponent: ShowDrawView {
            session: openingSession
            onCloseRequested: root.isActive = false
        }
    }

    Popup {
        isPresented: root.showToast
        autohideIn: 3
        onDismissRequested: root.showToast = false
        ToastView {
            objectName: "notEnoughCoinsToast"
            text: L10n.text("not_enough_coins")
        }
    }
    Popup {
        isPresented: root.showToastAdNotReady
        autohideIn: 3
        onDismissRequested: root.showToastAdNotReady = false
        ToastView {
            objectName: "adNotReadyToast"
            text: L10n.text("ads_not_ready")
        }
    }
    Popup {
        isPresented: toastText.text.length > 0
        autohideIn: 3
        onDismissRequested: toastText.text = ""
        ToastView {
            id: toastText
            objectName: "packListToast"
        }
    }
}
