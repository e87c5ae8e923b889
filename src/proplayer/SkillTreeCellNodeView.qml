import QtQuick
import QtQuick.Shapes
import Zorv.Base
import Zorv.Ui

// One node's cell: a hexagon (lit when bought, ringed in gold for the archetype capstones) with
// the node's icon, over a quarter of free space where the arrows run down from it. The icon is
// the node's picture name drawn as its short sign (the words after "skill_icon_").
Item {
    id: root

    property string image: ""
    property bool bought: false
    property bool archetype: false

    readonly property string sign: {
        const words = root.image.replace("skill_icon_", "").split("_")
        return words.map(w => w.length > 0 ? w[0].toUpperCase() : "").join("").slice(0, 3)
    }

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
        Text {
            objectName: "skillNodeIcon"
            anchors.centerIn: parent
            text: root.sign
            color: root.bought ? "#000000" : "#ffffff"
            font: Fonts.dinBold(Math.max(1, hex.width * 0.3))
        }
    }
}
