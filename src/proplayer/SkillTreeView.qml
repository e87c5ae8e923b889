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
            required property var modelData
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            z: modelData.colored ? 50 : 0
            color: "transparent"
            // The pieces are drawn from plain shapes: a bar for lines and corners, a wedge for the head.
            Rectangle {
                anchors.centerIn: parent
                visible: modelData.resId !== "arrow_end"
                width: modelData.resId === "arrow_line_horizontal" ? parent.width : parent.width * 0.3
                height: modelData.resId === "arrow_line_vertical" ? parent.height : parent.height * 0.3
                color: modelData.colored ? "#08f35c" : "#3f4241"
            }
            Rectangle {
                anchors.centerIn: parent
                visible: modelData.resId === "arrow_end"
                width: parent.width * 0.5
                height: parent.height * 0.5
                rotation: 45
                color: modelData.colored ? "#08f35c" : "#3f4241"
            }
        }
    }
    Repeater {
        model: root.laid.nodes ?? []
        delegate: SkillTreeCellNodeView {
            required property var modelData
            objectName: "skillNode" + root.treeId + "_" + modelData.nodeNum
            x: modelData.left
            y: modelData.top
            z: 100
            width: root.laid.cellWidth
            height: root.laid.cellHeight
            image: modelData.image
            bought: modelData.bought
            archetype: modelData.archetype
            TapHandler { onTapped: root.nodeClicked(modelData.nodeNum) }
        }
    }
}
