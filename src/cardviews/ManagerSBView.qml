import QtQuick
import Zorv.Ui

// The manager slot of a squad: gold colours on whatever artwork its kind has.
Item {
    id: root

    required property var face // CardFaces.manager(...)
    property real smallPhotoWidth: 0.6
    property real smallPhotoPositionX: 0.6
    property real smallPhotoPositionY: 0.455

    readonly property bool valid: face !== undefined && face !== null && face.valid === true
    readonly property real w: width
    readonly property real h: height
    readonly property color goldColor: Colors.fromHex(valid ? face.overallColor : "#ffffff")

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
        Image {
            width: 0.16 * root.w
            height: width
            x: 0.25 * root.w - width / 2
            y: 0.64 * root.h - height / 2
            source: root.valid ? root.face.leagueImage : ""
            fillMode: Image.PreserveAspectFit
        }
        Image {
            width: 0.16 * root.w
            height: width
            x: 0.25 * root.w - width / 2
            y: 0.48 * root.h - height / 2
            source: root.valid ? root.face.flagImage : ""
            fillMode: Image.PreserveAspectFit
        }
        Text {
            anchors.horizontalCenter: parent.left
            anchors.horizontalCenterOffset: 0.25 * root.w
            y: 0.3 * root.h - height / 2
            text: root.valid ? root.face.letter : ""
            color: root.goldColor
            font: Fonts.cardFont(Math.max(1, 0.15 * root.h))
        }
        Text {
            width: 0.8 * root.w
            height: 0.11 * root.h
            x: 0.5 * root.w - width / 2
            y: 0.83 * root.h - height / 2
            text: root.valid ? root.face.upperName : ""
            color: Colors.fromHex(root.valid ? root.face.nameColor : "#ffffff")
            font: Fonts.dinRegular(Math.max(1, 0.1 * root.h))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Image {
            width: root.smallPhotoWidth * root.w
            height: width
            x: root.smallPhotoPositionX * root.w - width / 2
            y: root.smallPhotoPositionY * root.h - height / 2
            source: root.valid ? root.face.photo : ""
            fillMode: Image.PreserveAspectFit
        }
    }
}
