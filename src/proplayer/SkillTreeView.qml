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

    readonly property var laid: width > 0 ? (root.model.objectVersion, root.model.layout(root.treeId, width)) : ({})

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
            // The pieces are drawn from plain shapes: a bar for lines and corners, a wedge for the head.
            Rectangle {
                anchors.centerIn: parent
                visible: piece.modelData.resId !== "arrow_end"
                width: piece.modelData.resId === "arrow_line_horizontal" ? parent.width : parent.width * 0.3
                height: piece.modelData.resId === "arrow_line_vertical" ? parent.height : parent.height * 0.3
                color: piece.modelData.colored ? "#08f35c" : "#3f4241"
            }
            Rectangle {
                anchors.centerIn: parent
                visible: piece.modelData.resId === "arrow_end"
                width: parent.width * 0.5
                height: parent.height * 0.5
                rotation: 45
                color: piece.modelData.colored ? "#08f35c" : "#3f4241"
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
