import QtQuick
import Zorv.Packs
import Zorv.Ui

// One pack of a pack list: picture, name, the items / shield / rares figures, the price bar and,
// when the list passes one, the count badge.
Item {
    id: root

    property var pack: ({})
    property int count: -1   // negative: no count shown

    readonly property real w: width
    readonly property real h: height
    readonly property real figureSize: Math.max(11, root.w * 0.065)
    readonly property real labelSize: Math.max(9, root.w * 0.05)

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.h * 0.55
            height: root.h * 0.55
            source: root.pack.image || ""
            fillMode: Image.PreserveAspectFit
            // Painted at twice its size on screen: the painter leaves out a name it could only
            // print too small to read (the name stands in words below).
            sourceSize.width: Math.ceil(width * 2)
            sourceSize.height: Math.ceil(height * 2)
        }
        Item {
            width: root.w
            height: root.h * 0.15
            ShadowText {
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: (root.pack.name || "").toUpperCase()
                font: Fonts.dinBold(Math.max(1, root.h * 0.1))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
            }
        }
        // The figures: items, the best kind and the rares, each a number over its label, at
        // sizes a phone player reads.
        Row {
            objectName: "packFigures"
            anchors.horizontalCenter: parent.horizontalCenter
            height: root.h * 0.2
            spacing: 0

            ShieldTextView {
                width: root.h * 0.26
                height: parent.height
                textSize: root.figureSize
                lowerTextSize: root.labelSize
                upperText: String(root.pack.cardCount ?? "")
                lowerText: "ITEMS"
            }
            // The separator picture lies along its length; here it stands upright in its slot,
            // fitted to the slot's height.
            Item {
                width: root.h * 0.05
                height: parent.height
                Image {
                    objectName: "packSeparator"
                    anchors.centerIn: parent
                    width: parent.height
                    height: parent.width
                    rotation: 90
                    source: "image://art/separator_pack_cell?tint=ffffff"
                    fillMode: Image.PreserveAspectFit
                    // Its length alone: the art keeps the picture's own proportions.
                    sourceSize.width: Math.ceil(width * 2)
                }
            }
            ShieldView {
                width: root.h * 0.26
                height: parent.height
                textSize: root.figureSize
                lowerTextSize: root.labelSize
                textColor: Colors.fromHex(root.pack.shieldColor || "#ffffff")
                shieldImg: root.pack.shieldImage || ""
                upperText: root.pack.shieldText || ""
                lowerText: root.pack.shieldLabel || ""
            }
            ShieldView {
                width: root.h * 0.26
                height: parent.height
                textSize: root.figureSize
                lowerTextSize: root.labelSize
                textColor: "white"
                shieldImg: "image://art/rare_pack_cell"
                upperText: String(root.pack.rares ?? 0)
                lowerText: "RARES"
            }
        }
        Rectangle {
            width: root.w
            height: root.h * 0.1
            color: Colors.fromHex("#878f9b")

            CoinsValuePackView {
                anchors.centerIn: parent
                adPack: root.pack.adPack === true
                value: root.pack.price ?? 0
                fontSize: Math.max(1, root.h * 0.07)
                paddingTopBottom: root.h * 0.01
            }
        }
    }

    Item {
        visible: root.count >= 0
        x: root.w * 0.9 - width / 2
        y: root.w * 0.4 - height / 2
        width: root.w * 0.12
        height: root.w * 0.12

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Colors.fromHex("#108ffa")
        }
        ShadowText {
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: String(root.count)
            font: Fonts.dinBold(Math.max(1, root.w * 0.08))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 1
        }
    }
}
