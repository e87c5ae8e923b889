import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Market

// One tab of the listings: the error, the loading indicator, or the list of its kind.
Item {
    id: root

    required property MyTransfersObservableObject model
    property bool forCard: true
    // What a listing's detail covers (the whole screen of the tabs); this view when not given.
    property Item cover: null

    Component.onCompleted: root.model.loadItems()
    onVisibleChanged: if (visible) root.model.loadItems()

    InfoText {
        objectName: "listingsError"
        anchors.centerIn: parent
        visible: root.model.error !== undefined
        text: root.model.error !== undefined ? root.model.error : ""
        size: Math.max(1, root.height / 35)
    }
    ZorvActivityIndicatorView {
        anchors.centerIn: parent
        visible: root.model.error === undefined && root.model.inProgress
        width: 50
        height: 50
    }
    Loader {
        anchors.fill: parent
        active: root.model.error === undefined && !root.model.inProgress
        sourceComponent: root.forCard ? cardList : clubList
    }
    Component {
        id: cardList
        MyTransfersListView { model: root.model; cover: root.cover ? root.cover : this }
    }
    Component {
        id: clubList
        MyClubTransfersListView { model: root.model; cover: root.cover ? root.cover : this }
    }
}
