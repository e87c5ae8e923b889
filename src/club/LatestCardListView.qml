pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Ui

// The newest catalogue cards group by group, lines built as they scroll in: a title line 30 points
// high, card lines a third of the line width (÷ 3.1) high. Only for looking: taps do nothing.
Item {
    id: root

    // [{id, name, isTitle, cards}]
    property var cardGroups: []
    property real rowsPadding: 5 // accepted; the lines keep the default spacing
    property real colsPadding: 5
    readonly property real cellWidth: width - 2 * colsPadding

    ListView {
        id: list
        objectName: "latestLines"
        anchors.fill: parent
        clip: true
        spacing: 4
        cacheBuffer: 400
        model: root.cardGroups
        delegate: Item {
            id: line
            required property var modelData
            width: list.width
            height: modelData.isTitle ? 30 : root.cellWidth / 3.1
            LatestGroupView {
                x: root.colsPadding
                width: root.cellWidth
                height: line.height
                latestGroup: line.modelData
            }
        }
    }
    ScrollBarIndicator {
        flickable: list
    }
}
