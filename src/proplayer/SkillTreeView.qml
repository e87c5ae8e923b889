pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Ui
import Zorv.Proplayer

// One skill tree as a scrolling picture: grey or green arrows between the node cells, laid out
// for the width it is given. A tap hands the node's number to the caller.
Flickable {
    id: root

    required property SkillTreeModel model
    required property int treeId
    signal nodeClicked(int nodeNum)

    readonly property var laid: width > 0 ? root.model.layout(root.treeId, width, root.model.objectVersion) : ({})

    objectName: "skillTreeView" + treeId
    clip: true
    contentWidth: width
    contentHeight: laid.contentHeight ?? 0

    Repeater {
        model: root.laid.arrows ?? []
        delegate: Rectangle {
            id: piece
            required property var modelData
            x: piece.modelData.x
            y: piece.modelData.y
            width: piece.modelData.width
            height: piece.modelData.height
            z: piece.modelData.colored ? 50 : 0
            color: "transparent"
            readonly property color tint: piece.modelData.colored ? "#08f35c" : "#3f4241"
            readonly property string kind: piece.modelData.resId
            // The pieces are drawn from plain shapes: bars for the lines, two half bars meeting in
            // the middle for a corner (from the top, out to the right, mirrored as the piece says),
            // and a wedge for the head.
            transform: Scale {
                origin.x: piece.width / 2
                origin.y: piece.height / 2
                xScale: piece.modelData.scaleX
                yScale: piece.modelData.scaleY
            }
            Rectangle {
                visible: piece.kind === "arrow_line_vertical"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.3
                height: parent.height
                color: piece.tint
            }
            Rectangle {
                visible: piece.kind === "arrow_line_horizontal"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: parent.height * 0.3
                color: piece.tint
            }
            Rectangle {
                visible: piece.kind === "arrow_corner"
                x: parent.width * 0.35
                width: parent.width * 0.3
                height: parent.height * 0.65
                color: piece.tint
            }
            Rectangle {
                visible: piece.kind === "arrow_corner"
                x: parent.width * 0.35
                y: parent.height * 0.35
                width: parent.width * 0.65
                height: parent.height * 0.3
                color: piece.tint
            }
            Rectangle {
                visible: piece.kind === "arrow_end"
                anchors.centerIn: parent
                width: parent.width * 0.5
                height: parent.height * 0.5
                rotation: 45
                color: piece.tint
            }
        }
    }
    Repeater {
        model: root.laid.nodes ?? []
        delegate: SkillTreeCellNodeView {
            id: cell
            required property var modelData
            objectName: "skillNode" + root.treeId + "_" + cell.modelData.nodeNum
            x: cell.modelData.left
            y: cell.modelData.top
            z: 100
            width: root.laid.cellWidth
            height: root.laid.cellHeight
            image: cell.modelData.image
            bought: cell.modelData.bought
            archetype: cell.modelData.archetype
            TapHandler { onTapped: root.nodeClicked(cell.modelData.nodeNum) }
        }
    }
}
