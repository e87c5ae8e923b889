import QtQuick
import Zorv.Ui
import Zorv.Menus

// One tile of a menu page, from a row of the menu table: placed on fractions of `size`, drawn with
// the face of its kind, and reporting taps through `activated`.
MenuButtonStyle {
    id: root

    required property var tile
    property var pictures: []
    property int collectionValue: 0
    signal activated(var tile)

    readonly property string kind: tile.kind
    readonly property real faceW: tileW
    readonly property real faceH: tileH

    objectName: "tile_" + tile.id
    tileLeft: tile.left
    tileTop: tile.top
    tileWidth: tile.width
    tileHeight: tile.height
    overlayPercent: tile.overlayPercent
    onClicked: root.activated(root.tile)

    Loader {
        width: root.faceW
        height: root.faceH
        sourceComponent: {
            switch (root.kind) {
            case "OneMenu": return menuView
            case "OneMenuNewStyle": return newStyle
            case "OneMenuCards": return cardsFace
            case "OneMenuThreeImages": return imagesFace
            case "OneMenuProCard": return proFace
            case "OneMenuCollectionPercent": return percentFace
            default: return smallView
            }
        }
    }

    Component {
        id: menuView

        Column {
            MenuPicture {
                width: root.faceW
                height: root.faceH * 0.7
                name: root.tile.img
            }
            MenuTitle {
                width: root.faceW
                height: root.faceH * 0.25
                leftPadding: 16
                rightPadding: 16
                horizontalAlignment: Text.AlignHCenter
                pixelSize: root.faceH * 0.18
                text: root.tile.title
            }
        }
    }

    Component {
        id: smallView

        Column {
            readonly property real hPad: 0.03 * root.tile.width * root.size.height
            topPadding: root.faceH * 0.06
            bottomPadding: root.faceH * 0.06
            spacing: root.faceH * 0.03

            MenuPicture {
                x: parent.hPad
                width: root.faceW - 2 * parent.hPad
                height: root.faceH * 0.6
                name: root.tile.img
            }
            MenuTitle {
                x: parent.hPad
                width: root.faceW - 2 * parent.hPad
                height: root.faceH * 0.25
                horizontalAlignment: Text.AlignHCenter
                pixelSize: root.faceH * 0.2
                text: root.tile.title
            }
        }
    }

    Component {
        id: newStyle

        Item {
            MenuPicture {
                id: newStylePicture
                anchors.right: parent.right
                anchors.rightMargin: root.faceW * 0.03
                width: root.faceH * 1.2
                height: root.faceH
                name: root.tile.img
            }
            // The title keeps to the left of the picture, never under it.
            MenuTitle {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: Math.max(0, newStylePicture.x - 16 - 6)
                horizontalAlignment: Text.AlignLeft
                pixelSize: root.faceH * 0.25
                text: root.tile.title
            }
        }
    }

    // Three cards: the centre one in front, the side ones smaller and tucked behind it.
    Component {
        id: cardsFace

        Column {
            id: cardsColumn
            readonly property bool checked: MenuCatalogue.versionCheckPassed
            Item {
                width: root.faceW
                height: root.faceH * 0.7

                readonly property real centreW: height * 0.72
                readonly property real sideH: height * 0.62 / 0.7 * 0.7

                CardOrCardImageView {
                    anchors.bottom: parent.bottom
                    x: parent.width / 2 - parent.centreW / 2 - width + root.tile.padding
                    width: parent.centreW * 0.62 / 0.7
                    height: root.faceH * 0.62
                    cards: root.pictures
                    pos: 1
                    def: cardsColumn.checked ? "mini_rare_silver" : "mini_greycard"
                }
                CardOrCardImageView {
                    anchors.bottom: parent.bottom
                    x: parent.width / 2 + parent.centreW / 2 - root.tile.padding
                    width: parent.centreW * 0.62 / 0.7
                    height: root.faceH * 0.62
                    cards: root.pictures
                    pos: 2
                    marksOnRight: root.tile.padding > 0
                    def: cardsColumn.checked ? "mini_rare_bronze" : "mini_greycard"
                }
                CardOrCardImageView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.centreW
                    height: parent.height
                    cards: root.pictures
                    pos: 0
                    def: cardsColumn.checked ? "mini_rare_gold" : "mini_greycard"
                }
            }
            MenuTitle {
                width: root.faceW
                height: root.faceH * 0.25
                horizontalAlignment: Text.AlignHCenter
                pixelSize: root.faceH * 0.2
                text: root.tile.title
            }
        }
    }

    // Three images in the same fan; a negative padding tucks the side ones under the centre.
    Component {
        id: imagesFace

        Column {
            Item {
                width: root.faceW
                height: root.faceH * 0.7

                readonly property real centreW: height * 0.67

                function nameAt(i) {
                    return root.pictures && i < root.pictures.length ? String(root.pictures[i]) : ""
                }

                MenuPicture {
                    anchors.bottom: parent.bottom
                    x: parent.width / 2 - parent.centreW / 2 - width - root.tile.padding
                    width: parent.centreW * 0.62 / 0.7
                    height: root.faceH * 0.62
                    name: parent.nameAt(1)
                }
                MenuPicture {
                    anchors.bottom: parent.bottom
                    x: parent.width / 2 + parent.centreW / 2 + root.tile.padding
                    width: parent.centreW * 0.62 / 0.7
                    height: root.faceH * 0.62
                    name: parent.nameAt(2)
                }
                MenuPicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.centreW
                    height: parent.height
                    name: parent.nameAt(0)
                }
            }
            MenuTitle {
                width: root.faceW
                height: root.faceH * 0.25
                horizontalAlignment: Text.AlignHCenter
                pixelSize: root.faceH * 0.2
                text: root.tile.title
            }
        }
    }

    Component {
        id: proFace

        Column {
            CardOrCardImageView {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.faceH * 0.7 * 0.72
                height: root.faceH * 0.7
                cards: root.pictures
                pos: 0
                def: "mini_pro"
            }
            MenuTitle {
                width: root.faceW
                height: root.faceH * 0.25
                horizontalAlignment: Text.AlignHCenter
                pixelSize: root.faceH * 0.2
                text: root.tile.title
            }
        }
    }

    Component {
        id: percentFace

        Row {
            PercentProgressCellView {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(root.faceW * 0.4, root.faceH)
                height: width
                value: root.collectionValue
                maxValue: 1000
                showPercent: true
                strokeWidth: 3
            }
            Item {
                width: root.faceW * 0.04
                height: 1
            }
            MenuTitle {
                anchors.verticalCenter: parent.verticalCenter
                width: root.faceW * 0.52
                height: root.faceH
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                horizontalAlignment: Text.AlignLeft
                pixelSize: root.faceH * 0.25
                text: root.tile.title
            }
        }
    }
}
