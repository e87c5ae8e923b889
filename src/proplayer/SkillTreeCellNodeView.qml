import QtQuick

// One node's cell: the art's hexagon (lit when bought, the archetype capstones in their own
// frame) with the node's icon, over a quarter of free space where the arrows run down from it.
// The icon is a white pictogram, inked black on a lit hexagon.
Item {
    id: root

    property string image: ""
    property bool bought: false
    property bool archetype: false

    Item {
        id: hex
        width: root.width
        height: root.width

        Image {
            objectName: "skillNodeHex"
            anchors.fill: parent
            fillMode: Image.Stretch
            sourceSize.width: Math.max(1, Math.round(hex.width))
            sourceSize.height: Math.max(1, Math.round(hex.height))
            source: "image://art/skill_tree_hex_" + (root.bought ? "on" : "off") + (root.archetype ? "_archetype" : "")
            smooth: true
        }
        Image {
            objectName: "skillNodeIcon"
            anchors.centerIn: parent
            width: Math.max(1, Math.round(hex.width * 0.6))
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: root.image === "" ? "" : "image://art/" + root.image + "?tint=" + (root.bought ? "000000" : "ffffff")
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
}
