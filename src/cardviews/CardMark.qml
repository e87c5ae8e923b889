import QtQuick
import Zorv.Ui
import Zorv.Cardviews

// One named mark or icon of the card views. Names the painted art knows come from it; the small
// marks (corner marks, status icons, filter icons) are drawn here in code.
Item {
    id: root

    property string name: ""
    // Template marks take this colour (stamina icon, first-owner mark).
    property color tint: "white"

    readonly property var looks: CardMarkLooks.looks
    readonly property var look: looks[name] !== undefined ? looks[name] : null
    readonly property bool fromArt: look === null && name.length > 0 && CardFaces.knowsArt(name)
    readonly property color fg: look === null ? "transparent" : (look.fg === "tint" ? tint : look.fg)

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.fill: parent
        visible: root.fromArt
        source: root.fromArt ? "image://art/" + root.name : ""
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(root.width * 2)
        sourceSize.height: Math.ceil(root.height * 2)
        cache: true
        smooth: true
    }

    // Square marks sit in the middle of whatever box they are given.
    Item {
        id: box

        readonly property real side: Math.min(root.width, root.height)
        anchors.centerIn: parent
        width: root.look && root.look.shape === "pill" ? root.width : (root.look && root.look.shape === "fill" ? root.width : side)
        height: root.look && root.look.shape === "pill" ? Math.min(root.height, root.width * 0.5) : (root.look && root.look.shape === "fill" ? root.height : side)
        visible: root.look !== null

        Rectangle {
            anchors.fill: parent
            visible: root.look !== null && ["circle", "square", "pill", "fill"].indexOf(root.look.shape) >= 0
            radius: !root.look ? 0 : root.look.shape === "circle" ? width / 2
                    : root.look.shape === "pill" ? height / 2 : root.look.shape === "square" ? width * 0.18 : 4
            color: root.look ? root.look.bg : "transparent"
            border.width: root.look && root.look.border ? Math.max(1, width / 12) : (root.look && root.look.shape === "circle" ? Math.max(1, width / 16) : 0)
            border.color: root.look && root.look.border ? root.look.border : Qt.rgba(1, 1, 1, 0.85)
        }

        Rectangle {
            objectName: "markCardBack"
            visible: root.look !== null && (root.look.shape === "card" || root.look.shape === "card2")
            width: parent.width * 0.5
            height: parent.height * 0.7
            x: parent.width * (root.look && root.look.shape === "card2" ? 0.15 : 0.25)
            y: parent.height * 0.15
            radius: width * 0.12
            color: root.look ? root.look.bg : "transparent"
            border.width: root.look && root.look.border ? Math.max(1.5, width / 7) : 1
            border.color: root.look && root.look.border ? root.look.border : Qt.darker(color, 1.4)
        }
        Rectangle {
            objectName: "markCardFront"
            visible: root.look !== null && root.look.shape === "card2"
            width: parent.width * 0.5
            height: parent.height * 0.7
            x: parent.width * 0.35
            y: parent.height * 0.2
            radius: width * 0.12
            color: root.look ? root.look.bg : "transparent"
            border.width: root.look && root.look.border ? Math.max(1.5, width / 7) : 1
            border.color: root.look && root.look.border ? root.look.border : Qt.darker(color, 1.4)
        }

        Text {
            objectName: "markGlyph"
            anchors.fill: parent
            text: root.look ? root.look.glyph : ""
            color: root.fg
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Math.max(1, root.look && root.look.shape === "pill" ? parent.height * 0.62
                                     : root.look && root.look.shape === "none" ? parent.height * 0.9 : parent.height * 0.66)
            font.family: Fonts.symbolFamily
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
        }
    }
}
