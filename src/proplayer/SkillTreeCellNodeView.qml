import QtQuick
import Zorv.Ui

// One node's cell: a hexagon (lit when bought, in the archetype style for capstones) with the
// node's icon, over a quarter of free space where the arrows run down from it.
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
            anchors.fill: parent
            source: "image://art/" + (root.bought ? (root.archetype ? "skill_tree_hex_on_archetype" : "skill_tree_hex_on")
                                                  : (root.archetype ? "skill_tree_hex_off_archetype" : "skill_tree_hex_off"))
        }
        Image {
            anchors.centerIn: parent
            width: root.width * 0.9
            height: root.height * 0.9
            fillMode: Image.PreserveAspectFit
            source: root.image === "" ? "" : "image://art/" + root.image
        }
    }
}
