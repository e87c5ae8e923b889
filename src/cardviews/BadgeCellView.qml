import QtQuick
import Zorv.Ui

// A club badge as a small card, on the artwork of the club's rarity.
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
            source: root.valid ? root.face.miniCardImage : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
        }
        Text {
            width: 0.8 * root.w
            height: 0.1 * root.h
            x: 0.5 * root.w - width / 2
            y: 0.82 * root.h - height / 2
            text: root.valid ? root.face.upperName : ""
            color: Colors.fromHex(root.valid ? root.face.nameColor : "#ffffff")
            font: Fonts.cardFont(Math.max(1, 0.09 * root.h))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Image {
            width: 0.44 * root.h
            height: width
            x: 0.5 * root.w - width / 2
            y: 0.442 * root.h - height / 2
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
            y: 0.91 * root.h - height / 2
        }
    }
}
