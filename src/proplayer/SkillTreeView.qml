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
        // Each piece is the art's picture of its name, stretched over the piece and inked green
        // when both ends are bought, dark grey otherwise, mirrored as the layout says.
        delegate: Image {
            id: piece
            required property var modelData
            objectName: "arrowPiece"
            // A piece runs from a node's centre line under its cell, a head over the line it ends,
            // and green pieces over grey ones where paths share a lane: each lies under what is
            // drawn above it by design.
            readonly property bool tucked: true
            x: piece.modelData.x
            y: piece.modelData.y
            width: piece.modelData.width
            height: piece.modelData.height
            z: piece.modelData.colored ? 50 : 0
            fillMode: Image.Stretch
            sourceSize.width: Math.max(1, Math.round(piece.width))
            sourceSize.height: Math.max(1, Math.round(piece.height))
            source: "image://art/" + piece.modelData.resId + "?tint=" + (piece.modelData.colored ? "08f35c" : "3f4241")
            smooth: true
            transform: Scale {
                origin.x: piece.width / 2
                origin.y: piece.height / 2
                xScale: piece.modelData.scaleX
                yScale: piece.modelData.scaleY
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
