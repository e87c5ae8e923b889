import QtQuick
import Zorv.Ui

// A club badge drawn as a big card on the artwork of its rarity.
Item {
    id: root

    required property var face

    readonly property bool valid: face !== undefined && face !== null && face.valid === true
    readonly property real w: width
    readonly property real h: height

    Item {
        anchors.fill: parent
        visible: root.valid

        Image {
            anchors.fill: parent
            source: root.valid ? root.face.cardImage : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
        }
        Image {
            width: 0.54 * root.w
            height: width
            x: 0.5 * root.w - width / 2
            y: 0.4 * root.h - height / 2
            source: root.valid ? root.face.badgeImage : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
        }
        CardMark {
            name: "club_style"
            width: 0.071 * root.h
            height: width
            x: 0.5 * root.w - width / 2
            y: 0.93 * root.h - height / 2
        }
        Text {
            width: 0.75 * root.w
            height: 0.08 * root.h
            x: 0.5 * root.w - width / 2
            y: 0.71 * root.h - height / 2
            text: root.valid ? root.face.name : ""
            color: Colors.fromHex(root.valid ? root.face.nameColor : "#ffffff")
            font: Fonts.cardFont(Math.max(1, 0.07 * root.h))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
