import QtQuick
import Zorv.Cardviews

// One saved plan: its card as it would be after the whole saved chain.
Item {
    id: root

    // {id, cardId, evolutionIds, face}; the grid hands it in as its cell item.
    property var cellItem: ({})

    CardSBView {
        anchors.centerIn: parent
        height: Math.min(root.height, root.width * 109 / 100)
        width: height * 100 / 109
        face: root.cellItem && root.cellItem.face ? root.cellItem.face : ({})
    }
}
