import QtQuick
import Zorv.Ui
import Zorv.Menus

// A ring filling up from the top, clockwise, over the collection picture, with the percentage inside.
Item {
    id: root

    property int value: 0
    property int maxValue: 1000
    property string image: ""
    property bool showPercent: true
    property real strokeWidth: 3

    readonly property real ringSize: height * 0.55

    // The art's collection picture behind the ring, stretched over the whole cell.
    Image {
        objectName: "collectionPicture"
        anchors.fill: parent
        source: "image://art/collection"
        fillMode: Image.Stretch
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
    }

    // The ring and its arc are a drawing: a black outline and the share in green from the top.

    Canvas {
        id: ring
        anchors.centerIn: parent
        width: root.ringSize + root.strokeWidth * 2
        height: width
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const c = width / 2, r = root.ringSize / 2
            ctx.lineWidth = 2
            ctx.strokeStyle = "black"
            ctx.beginPath(); ctx.arc(c, c, r, 0, 2 * Math.PI); ctx.stroke()
            const share = root.maxValue > 0 ? Math.max(0, Math.min(1, root.value / root.maxValue)) : 0
            if (share > 0) {
                ctx.lineWidth = root.strokeWidth
                ctx.strokeStyle = "#08f35c"
                ctx.beginPath(); ctx.arc(c, c, r, -Math.PI / 2, -Math.PI / 2 + share * 2 * Math.PI); ctx.stroke()
            }
        }
        Connections {
            target: root
            function onValueChanged() { ring.requestPaint() }
            function onMaxValueChanged() { ring.requestPaint() }
        }
    }

    MenuTitle {
        visible: root.showPercent
        anchors.centerIn: parent
        width: root.ringSize * 0.9
        horizontalAlignment: Text.AlignHCenter
        pixelSize: root.height * 0.21
        minimumPixelSize: Math.max(1, root.height * 0.21 * 0.2)
        text: MenuCatalogue.formatPerMille(root.value)
    }

    MenuPicture {
        visible: root.image.length > 0
        anchors.centerIn: parent
        width: root.height * 0.36
        height: width
        name: root.image
    }
}
