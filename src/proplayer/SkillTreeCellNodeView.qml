import QtQuick
import QtQuick.Shapes

// One node's cell: a hexagon (lit when bought, ringed in gold for the archetype capstones) with
// the node's icon, over a quarter of free space where the arrows run down from it. The icon is a
// painted white pictogram, inked dark on a lit hexagon.
Item {
    id: root

    property string image: ""
    property bool bought: false
    property bool archetype: false

    Item {
        id: hex
        objectName: root.bought ? (root.archetype ? "skill_tree_hex_on_archetype" : "skill_tree_hex_on")
                                : (root.archetype ? "skill_tree_hex_off_archetype" : "skill_tree_hex_off")
        width: root.width
        height: root.width

        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: root.archetype ? Math.max(2, hex.width * 0.06) : Math.max(1, hex.width * 0.03)
                strokeColor: root.archetype ? "#f5c542" : (root.bought ? "#08f35c" : "#5b6170")
                fillColor: root.bought ? "#08f35c" : "#181d2a"
                startX: hex.width * 0.5; startY: hex.height * 0.04
                PathLine { x: hex.width * 0.92; y: hex.height * 0.27 }
                PathLine { x: hex.width * 0.92; y: hex.height * 0.73 }
                PathLine { x: hex.width * 0.5; y: hex.height * 0.96 }
                PathLine { x: hex.width * 0.08; y: hex.height * 0.73 }
                PathLine { x: hex.width * 0.08; y: hex.height * 0.27 }
                PathLine { x: hex.width * 0.5; y: hex.height * 0.04 }
            }
        }
        Image {
            objectName: "skillNodeIcon"
            anchors.centerIn: parent
            width: Math.max(1, Math.round(hex.width * 0.6))
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: root.image === "" ? "" : "image://art/" + root.image + (root.bought ? "?tint=000000" : "")
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
}
