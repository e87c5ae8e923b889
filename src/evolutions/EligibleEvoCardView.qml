import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// One evolution the planned card may start next: the card as it would be with this evolution
// added to the chain, and the evolution's name below it.
Item {
    id: root

    // {groupId, name, face}; the grid hands it in as its cell item.
    property var cellItem: ({})
    readonly property var face: root.cellItem && root.cellItem.face ? root.cellItem.face : ({})

    CardSBView {
        id: cardView
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height * 0.9
        width: Math.min(root.width, height * 100 / 109)
        face: root.face
    }

    ShadowText {
        anchors.top: cardView.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 10
        height: root.height * 0.1
        text: root.cellItem && root.cellItem.name ? root.cellItem.name : ""
        font: Fonts.dinBold(Math.max(1, root.height * 0.08))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(root.height * 0.04))
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
