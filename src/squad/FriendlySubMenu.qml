import QtQuick
import Zorv.Ui
import Zorv.Squad

// The club's squad tile: three cards of the squad (placeholders for missing ones) over the
// caption; it opens the squad screen.
SubMenuButtonStyle {
    id: root

    property bool isActive: false
    property var cardImgs: []      // up to three {name, overall, position, look}
    property int navigatePadding: 20
    property SquadModel squad: null

    signal activated

    overlayPercent: 0.6
    // The face draws its own caption; the style's centred label stays unseen.
    upColor: "transparent"
    heldColor: "transparent"
    onClicked: {
        isActive = true;
        activated();
    }

    component Slot: Item {
        id: slotItem
        property int pos: 0
        property string placeholder: "mini_rare_gold"
        readonly property var card: root.cardImgs && root.cardImgs.length > pos ? root.cardImgs[pos] : null
        SBCardView {
            anchors.fill: parent
            visible: slotItem.card !== null
            filled: true
            name: slotItem.card ? slotItem.card.name : ""
            overall: slotItem.card ? slotItem.card.overall : 0
            position: slotItem.card ? slotItem.card.position : ""
            look: slotItem.card ? slotItem.card.look : ""
        }
        // A squad short of a card shows the card picture of its place instead.
        Image {
            objectName: "placeholderCard"
            anchors.fill: parent
            visible: slotItem.card === null
            source: slotItem.card === null ? "image://art/" + slotItem.placeholder : ""
            sourceSize.height: 256
            fillMode: Image.PreserveAspectFit
        }
    }

    Item {
        width: root.tileW
        height: root.tileH
        Item {
            id: group
            width: parent.width
            height: root.tileH * 0.7
            readonly property real backH: root.tileH * 0.62
            readonly property real frontH: height
            Slot {
                pos: 1
                placeholder: "mini_rare_silver"
                height: group.backH
                width: height * 0.9174311926605505
                y: group.height - height
                x: group.width / 2 - group.frontH * 0.9174311926605505 / 2 - width + root.navigatePadding
            }
            Slot {
                pos: 2
                placeholder: "mini_rare_bronze"
                height: group.backH
                width: height * 0.9174311926605505
                y: group.height - height
                x: group.width / 2 + group.frontH * 0.9174311926605505 / 2 - root.navigatePadding
            }
            Slot {
                pos: 0
                placeholder: "mini_rare_gold"
                height: group.frontH
                width: height * 0.9174311926605505
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
        SubMenuCaption {
            y: group.height
            width: root.tileW
            height: root.tileH * 0.25
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            pixelSize: root.tileH * 0.18
        }
    }
}
